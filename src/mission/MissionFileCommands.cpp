// File commands on a mission's pair of files. See the header for the rules on targets,
// replacing and undoing.
#include "mission/MissionFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "mission/LinePatterns.h"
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

bool IsPlainFileName(const QString& name) { return FileNameProblem(name).isEmpty(); }

QString FileNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("is empty");
    if (name == "." || name == "..") return QStringLiteral("names a folder");
    if (name.contains('/')) return QStringLiteral("holds \"/\", which leads into another folder");
    return NameProblem(name);
}

QString NotAFileNameText(const QString& name) {
    return "\"" + ShownName(name) + "\" is not a valid file name: it " + FileNameProblem(name) +
           ".";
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

bool CopyFileIntoFolder(const QString& source, const QString& target, IfExists ifExists,
                        QString* error) {
    return CopyFileAtomically(source, target, ifExists, error, AtLink::Replace);
}

PairOutcome SaveMissionPairAs(const QString& missionPath, const QString& targetMission,
                              bool targetAgreed, const ConfirmReplace& confirm) {
    if (!FileExists(missionPath) || targetMission.isEmpty() || SameFile(missionPath, targetMission))
        return PairOutcome::Unchanged;
    // A link counts as taken, a dangling one too, and is replaced, never written through.
    const bool targetExists = EntryExists(targetMission);
    // "Binary.mis" beside "binary.mis" would be one file where the game runs.
    if (!targetExists && !CaseTwins(targetMission).isEmpty()) return PairOutcome::NameTaken;
    if (targetExists && !targetAgreed && !confirm(targetMission)) return PairOutcome::Unchanged;

    // Each briefing goes to the target's name for it; an existing one of another letter
    // case is the one replaced.
    QList<FileMove> copies;
    for (const QString& briefing : BriefingFilesOf(missionPath)) {
        const QString target = BriefingTargetFor(briefing, missionPath, targetMission);
        if (target.isEmpty()) return PairOutcome::Unchanged;
        const QString existing =
            FindNameNoCase(QFileInfo(target).path(), QFileInfo(target).fileName());
        const QString to = existing.isEmpty() ? target : existing;
        if (SameFile(briefing, to)) continue;
        // The briefings of a mission the user agreed to replace go with it; any other
        // existing briefing is asked for, before anything is written.
        if (EntryExists(to) && !(targetExists && targetAgreed) && !confirm(to))
            return PairOutcome::Unchanged;
        copies.append({briefing, to});
    }

    if (!CopyFileIntoFolder(missionPath, targetMission)) return PairOutcome::Unchanged;
    for (const FileMove& copy : copies)
        if (!CopyFileIntoFolder(copy.From, copy.To)) return PairOutcome::Partial;
    return PairOutcome::Done;
}

PairOutcome DeleteMissionPair(const QString& missionPath) {
    const QStringList briefings = BriefingFilesOf(missionPath);
    // All are checked first, so that a briefing that cannot go keeps its mission too.
    if (!FileExists(missionPath) || !Deletable(missionPath)) return PairOutcome::Unchanged;
    for (const QString& briefing : briefings)
        if (!Deletable(briefing)) return PairOutcome::Unchanged;
    if (!QFile::remove(missionPath)) return PairOutcome::Unchanged;
    for (const QString& briefing : briefings)
        if (!QFile::remove(briefing)) return PairOutcome::Partial;
    return PairOutcome::Done;
}

namespace {
// The mission and its briefings, each to its new path; the briefings follow the mission's
// new name.
QList<FileMove> PairPlan(const QString& missionPath, const QString& newMission) {
    QList<FileMove> plan{{missionPath, newMission}};
    for (const QString& briefing : BriefingFilesOf(missionPath))
        plan.append({briefing, BriefingTargetFor(briefing, missionPath, newMission)});
    return plan;
}

// Every file of the plan goes to a name in a folder ("" where a name could not be one).
bool AllTargetsNamed(const QList<FileMove>& plan) {
    for (const FileMove& move : plan)
        if (move.To.isEmpty()) return false;
    return true;
}

// A target of the plan that another file holds, exactly or in other letters' case.
bool NameTaken(const QList<FileMove>& plan) {
    for (const QString& blocked : BlockedTargets(plan))
        for (const FileMove& move : plan)
            if (move.To == blocked) return true;
    return false;
}

PairOutcome RunPairPlan(const QList<FileMove>& plan) {
    if (RunRenames(plan)) return PairOutcome::Done;
    for (const FileMove& move : plan)
        if (!FileExists(move.From)) return PairOutcome::Partial;
    return PairOutcome::Unchanged;
}
}  // namespace

PairOutcome MoveMissionPair(const QString& missionPath, const QString& folder) {
    if (!FileExists(missionPath) || folder.isEmpty() || !FolderExists(folder))
        return PairOutcome::Unchanged;
    // A move into the mission's own folder is no move.
    if (QFileInfo(GetFolderOfPath(missionPath)).canonicalFilePath() ==
        QFileInfo(folder).canonicalFilePath())
        return PairOutcome::Unchanged;
    // Each file keeps its name, whatever it holds: a backslash in it leads to no folder.
    const QString targetMission = JoinName(folder, QFileInfo(missionPath).fileName());
    QList<FileMove> plan{{missionPath, targetMission}};
    for (const QString& briefing : BriefingFilesOf(missionPath))
        plan.append({briefing, JoinName(folder, QFileInfo(briefing).fileName())});
    if (!AllTargetsNamed(plan)) return PairOutcome::Unchanged;
    // Nothing is replaced, nor joined by a name that differs only in letter case.
    if (NameTaken(plan)) return PairOutcome::NameTaken;
    return RunPairPlan(plan);
}

PairOutcome RenameMissionPair(const QString& missionPath, const QString& newBaseName) {
    if (!IsEntryName(newBaseName) || !FileExists(missionPath)) return PairOutcome::Unchanged;
    const QString newMission = JoinName(GetFolderOfPath(missionPath), newBaseName + kMis);
    const QList<FileMove> plan = PairPlan(missionPath, newMission);
    if (!AllTargetsNamed(plan)) return PairOutcome::Unchanged;
    // The new names may only be held by the pair itself (a change of letter case).
    if (NameTaken(plan)) return PairOutcome::NameTaken;
    return RunPairPlan(plan);
}

QStringList LocalisedBriefings(const QString& missionPath) {
    const QFileInfo mission(missionPath);
    const QString base = mission.completeBaseName();
    static const QRegularExpression suffix("^_([A-Za-z]{2,3})\\.properties$",
                                           QRegularExpression::CaseInsensitiveOption);
    const QDir folder = mission.dir();
    QStringList found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!name.startsWith(base, Qt::CaseInsensitive)) continue;
        const QRegularExpressionMatch match = suffix.match(name.mid(base.size()));
        if (!match.hasMatch()) continue;
        // "<base>_de.properties" beside "<base>_de.mis" is that mission's own briefing.
        const QString other = name.left(name.size() - QStringLiteral(".properties").size()) + kMis;
        if (!FindNameNoCase(folder.path(), other).isEmpty()) continue;
        found << folder.filePath(name);
    }
    return found;
}

QStringList BriefingFilesOf(const QString& missionPath) {
    QStringList files;
    const QString plain = FindBriefingFile(missionPath);
    if (!plain.isEmpty()) files << plain;
    return files + LocalisedBriefings(missionPath);
}

QString BriefingToEdit(const QString& missionPath, const QString& language) {
    const QString plain = FindBriefingFile(missionPath);
    if (!plain.isEmpty()) return plain;
    const QStringList localised = LocalisedBriefings(missionPath);
    for (const QString& path : localised)
        if (!language.isEmpty() && path.endsWith("_" + language + kProperties, Qt::CaseInsensitive))
            return path;
    return localised.isEmpty() ? BriefingPathFor(missionPath) : localised.first();
}

QString BriefingTargetFor(const QString& briefing, const QString& missionPath,
                          const QString& newMissionPath) {
    const QString name = QFileInfo(briefing).fileName();
    const QString rest = name.mid(QFileInfo(missionPath).completeBaseName().size());
    const QFileInfo target(newMissionPath);
    const QString base = target.fileName().endsWith(kMis, Qt::CaseInsensitive)
                             ? target.fileName().chopped(kMis.size())
                             : target.fileName();
    return JoinName(target.path(), base + rest);
}

QStringList CaseTwins(const QString& path) {
    const QFileInfo info(path);
    QStringList twins;
    const QDir folder = info.dir();
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name != info.fileName() && name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            twins << folder.filePath(name);
    return twins;
}

QStringList BlockedTargets(const QList<FileMove>& plan) {
    QStringList sources;
    for (const FileMove& move : plan) sources << QFileInfo(move.From).absoluteFilePath();
    const auto outsidePlan = [&sources](const QString& path) {
        return !sources.contains(QFileInfo(path).absoluteFilePath());
    };
    QStringList blocked;
    for (const FileMove& move : plan) {
        // A dangling link holds its name as much as a file does.
        if (EntryExists(move.To + kTmp)) blocked << move.To + kTmp;
        QStringList holders = CaseTwins(move.To);
        if (EntryExists(move.To)) holders << move.To;
        for (const QString& holder : holders)
            if (outsidePlan(holder) && !blocked.contains(move.To)) blocked << move.To;
    }
    return blocked;
}

bool RunRenames(const QList<FileMove>& plan) {
    for (const FileMove& move : plan)
        if (move.From.isEmpty() || move.To.isEmpty()) return false;
    for (int i = 0; i < plan.size(); ++i) {
        if (Renamed(plan.at(i).From, plan.at(i).To + kTmp)) continue;
        for (int k = i - 1; k >= 0; --k) RenameFile(plan.at(k).To + kTmp, plan.at(k).From);
        return false;
    }
    bool allDone = true;
    for (const FileMove& move : plan) {
        if (Renamed(move.To + kTmp, move.To)) continue;
        RenameFile(move.To + kTmp, move.From);
        allDone = false;
    }
    return allDone;
}
