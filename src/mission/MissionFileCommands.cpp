// File commands on a mission's pair of files. See the header for the rules on targets,
// replacing and undoing.
#include "mission/MissionFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/AtomicFile.h"
#include "services/FileHelpers.h"

namespace {
const QString kMis = QStringLiteral(".mis");
const QString kProperties = QStringLiteral(".properties");
const QString kTmp = QStringLiteral("tmp");

bool Renamed(const QString& from, const QString& to) { return RenameFile(from, to).isEmpty(); }

// A file that may be deleted: present and writable (a read-only file is not forced).
bool Deletable(const QString& path) {
    return FileExists(path) && (QFileInfo(path).permissions() & QFileDevice::WriteOwner);
}
}  // namespace

QString BriefingPathFor(const QString& missionPath) {
    if (missionPath.endsWith(kMis, Qt::CaseInsensitive))
        return missionPath.left(missionPath.size() - kMis.size()) + kProperties;
    return missionPath + kProperties;
}

QString FindBriefingFile(const QString& missionPath) {
    const QString exact = BriefingPathFor(missionPath);
    if (FileExists(exact)) return exact;
    const QFileInfo info(exact);
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    return {};
}

bool IsPlainFileName(const QString& name) {
    if (name.trimmed().isEmpty() || name == "." || name == "..") return false;
    for (const QChar c : name)
        if (c == '/' || c == '\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

QString ProperCase(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        if (c == ' ') {
            wordStart = true;
            result += c;
            continue;
        }
        result += wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return result;
}

bool SameFile(const QString& a, const QString& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdString()),
                                                  std::filesystem::path(b.toStdString()), error);
    return !error && same;
}

bool CopyFileReplacing(const QString& source, const QString& target) {
    return CopyFileAtomically(source, target, IfExists::Replace);
}

PairOutcome SaveMissionPairAs(const QString& missionPath, const QString& targetMission,
                              bool targetAgreed, const ConfirmReplace& confirm) {
    if (!FileExists(missionPath) || targetMission.isEmpty() || SameFile(missionPath, targetMission))
        return PairOutcome::Unchanged;
    const bool targetExists = FileExists(targetMission);
    if (targetExists && !targetAgreed && !confirm(targetMission)) return PairOutcome::Unchanged;

    const QString briefing = FindBriefingFile(missionPath);
    QString targetBriefing = FindBriefingFile(targetMission);
    if (targetBriefing.isEmpty()) targetBriefing = BriefingPathFor(targetMission);
    const bool copyBriefing = !briefing.isEmpty() && !SameFile(briefing, targetBriefing);
    // The briefing of a mission the user agreed to replace goes with it; any other
    // existing briefing is asked for, before anything is written.
    if (copyBriefing && FileExists(targetBriefing) && !(targetExists && targetAgreed) &&
        !confirm(targetBriefing))
        return PairOutcome::Unchanged;

    if (!CopyFileReplacing(missionPath, targetMission)) return PairOutcome::Unchanged;
    if (copyBriefing && !CopyFileReplacing(briefing, targetBriefing)) return PairOutcome::Partial;
    return PairOutcome::Done;
}

PairOutcome DeleteMissionPair(const QString& missionPath) {
    const QString briefing = FindBriefingFile(missionPath);
    // Both are checked first, so that a briefing that cannot go keeps its mission too.
    if (!FileExists(missionPath) || !Deletable(missionPath)) return PairOutcome::Unchanged;
    if (!briefing.isEmpty() && !Deletable(briefing)) return PairOutcome::Unchanged;
    if (!QFile::remove(missionPath)) return PairOutcome::Unchanged;
    if (!briefing.isEmpty() && !QFile::remove(briefing)) return PairOutcome::Partial;
    return PairOutcome::Done;
}

PairOutcome MoveMissionPair(const QString& missionPath, const QString& folder) {
    if (!FileExists(missionPath) || folder.isEmpty() || !FolderExists(folder))
        return PairOutcome::Unchanged;
    const QString briefing = FindBriefingFile(missionPath);
    const QString targetMission = JoinPath(folder, QFileInfo(missionPath).fileName());
    const QString targetBriefing =
        briefing.isEmpty() ? QString() : JoinPath(folder, QFileInfo(briefing).fileName());
    // Nothing is replaced; this also keeps a move into the mission's own folder a no-op.
    if (FileExists(targetMission) || (!briefing.isEmpty() && FileExists(targetBriefing)))
        return PairOutcome::Unchanged;

    if (!Renamed(missionPath, targetMission)) return PairOutcome::Unchanged;
    if (briefing.isEmpty() || Renamed(briefing, targetBriefing)) return PairOutcome::Done;
    // Keep the pair together: the mission goes back beside its briefing.
    return Renamed(targetMission, missionPath) ? PairOutcome::Unchanged : PairOutcome::Partial;
}

PairOutcome RenameMissionPair(const QString& missionPath, const QString& newBaseName) {
    if (!IsPlainFileName(newBaseName) || !FileExists(missionPath)) return PairOutcome::Unchanged;
    const QString folder = GetFolderOfPath(missionPath);
    const QString newMission = folder + newBaseName + kMis;
    const QString newBriefing = folder + newBaseName + kProperties;
    const QString briefing = FindBriefingFile(missionPath);
    // The new names may only be taken by the pair itself (a change of letter case).
    if (FileExists(newMission) && !SameFile(newMission, missionPath)) return PairOutcome::NameTaken;
    if (FileExists(newBriefing) && (briefing.isEmpty() || !SameFile(newBriefing, briefing)))
        return PairOutcome::NameTaken;

    const QString tmpMission = newMission + kTmp;
    const QString tmpBriefing = newBriefing + kTmp;
    if (!Renamed(missionPath, tmpMission)) return PairOutcome::Unchanged;
    if (!briefing.isEmpty() && !Renamed(briefing, tmpBriefing))
        return Renamed(tmpMission, missionPath) ? PairOutcome::Unchanged : PairOutcome::Partial;

    if (!Renamed(tmpMission, newMission)) {
        // Both files go back to their old names rather than stay under "tmp" names.
        bool back = Renamed(tmpMission, missionPath);
        if (!briefing.isEmpty()) back = Renamed(tmpBriefing, briefing) && back;
        return back ? PairOutcome::Unchanged : PairOutcome::Partial;
    }
    if (!briefing.isEmpty() && !Renamed(tmpBriefing, newBriefing)) {
        const bool back = Renamed(tmpBriefing, briefing) && Renamed(newMission, missionPath);
        return back ? PairOutcome::Unchanged : PairOutcome::Partial;
    }
    return PairOutcome::Done;
}
