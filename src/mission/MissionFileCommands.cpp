// File commands on a mission's pair of files. See the header for the rules on targets,
// replacing and undoing.
#include "mission/MissionFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "mission/LinePatterns.h"
#include "platform/AtomicFile.h"
#include "services/FileHelpers.h"

namespace {
const QString kMis = QStringLiteral(".mis");
const QString kProperties = QStringLiteral(".properties");
const QString kTmp = QStringLiteral("tmp");

// A file that may be deleted: present and writable (a read-only file is not forced).
bool Deletable(const QString& path) {
    return FileExists(path) && (QFileInfo(path).permissions() & QFileDevice::WriteOwner);
}

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }
}  // namespace

PairOutcome Ended(PairReport* report, const QStringList& done, const QStringList& notDone,
                  const QString& reason) {
    if (report) *report = {done, notDone, reason};
    if (notDone.isEmpty()) return PairOutcome::Done;
    return done.isEmpty() ? PairOutcome::Unchanged : PairOutcome::Partial;
}

PairOutcome Refused(PairReport* report, const QString& reason) {
    if (report) *report = {{}, {}, reason};
    return PairOutcome::Unchanged;
}

namespace {

// Deletes files in turn, each moving from notDone to done; stops at the first that stays
// and returns why ("" when all went).
QString RemoveInTurn(const QStringList& files, QStringList& done, QStringList& notDone) {
    for (const QString& path : files) {
        QFile file(path);
        if (!file.remove()) return NameOf(path) + ": " + file.errorString();
        done << path;
        notDone.removeOne(path);
    }
    return {};
}

bool SamePath(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool AmongPaths(const QStringList& paths, const QString& path) {
    return std::any_of(paths.begin(), paths.end(),
                       [&path](const QString& each) { return SamePath(each, path); });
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
                              bool targetAgreed, const ConfirmReplace& confirm,
                              PairReport* report) {
    if (!FileExists(missionPath) || targetMission.isEmpty()) return Refused(report);
    if (SameFile(missionPath, targetMission))
        return Refused(report, NameOf(targetMission) + " is the mission's own file.");
    // A link counts as taken, a dangling one too, and is replaced, never written through.
    const bool targetExists = EntryExists(targetMission);
    // "Binary.mis" beside "binary.mis" would be one file where the game runs.
    if (!targetExists && !CaseTwins(targetMission).isEmpty()) return PairOutcome::NameTaken;

    // Each briefing goes to the target's name for it; an existing one of another letter
    // case is the one replaced.
    QList<FileMove> copies{{missionPath, targetMission}};
    QStringList sources{missionPath};
    for (const QString& briefing : BriefingFilesOf(missionPath)) {
        const QString target = BriefingTargetFor(briefing, missionPath, targetMission);
        if (target.isEmpty()) return Refused(report);
        const QString existing =
            FindNameNoCase(QFileInfo(target).path(), QFileInfo(target).fileName());
        const QString to = existing.isEmpty() ? target : existing;
        sources << briefing;
        if (!SameFile(briefing, to)) copies.append({briefing, to});
    }
    // The target's own briefings that no copy replaces would stay with the new mission and
    // speak of the old one: the whole pair is replaced.
    QStringList written, replaced, removed;
    for (const FileMove& copy : copies) {
        written << copy.To;
        if (EntryExists(copy.To)) replaced << copy.To;
    }
    for (const QString& old : BriefingFilesOf(targetMission))
        if (!AmongPaths(written, old) && !AmongPaths(sources, old)) removed << old;
    // The save dialog asked for the mission file only; anything more is asked for, all of it
    // in one question, before anything is written.
    const bool onlyAgreed =
        removed.isEmpty() && (replaced.isEmpty() || (targetAgreed && replaced.size() == 1 &&
                                                     replaced.first() == targetMission));
    if (!onlyAgreed && !confirm(replaced, removed)) return Refused(report);

    QStringList done, notDone = written + removed;
    for (const FileMove& copy : copies) {
        QString error;
        if (!CopyFileIntoFolder(copy.From, copy.To, IfExists::Replace, &error))
            return Ended(report, done, notDone, error);
        done << notDone.takeFirst();
    }
    const QString why = RemoveInTurn(removed, done, notDone);
    return Ended(report, done, notDone, why);
}

PairOutcome DeleteMissionPair(const QString& missionPath, PairReport* report) {
    if (!FileExists(missionPath)) return Refused(report, NameOf(missionPath) + " is not there.");
    const QStringList files = PairFilesOf(missionPath);
    // All are checked first, so that a briefing that cannot go keeps its mission too.
    for (const QString& file : files)
        if (!Deletable(file)) return Refused(report, NameOf(file) + " is write-protected.");
    QStringList done, notDone = files;
    const QString why = RemoveInTurn(files, done, notDone);
    return Ended(report, done, notDone, why);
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

}  // namespace

PairOutcome MoveMissionPair(const QString& missionPath, const QString& folder, PairReport* report) {
    if (!FileExists(missionPath) || folder.isEmpty()) return Refused(report);
    if (!FolderExists(folder)) return Refused(report, "The folder " + folder + " is not there.");
    // A move into the mission's own folder is no move.
    if (QFileInfo(GetFolderOfPath(missionPath)).canonicalFilePath() ==
        QFileInfo(folder).canonicalFilePath())
        return Refused(report, "The mission is in that folder already.");
    // Each file keeps its name, whatever it holds: a backslash in it leads to no folder.
    const QString targetMission = JoinName(folder, QFileInfo(missionPath).fileName());
    QList<FileMove> plan{{missionPath, targetMission}};
    for (const QString& briefing : BriefingFilesOf(missionPath))
        plan.append({briefing, JoinName(folder, QFileInfo(briefing).fileName())});
    if (!AllTargetsNamed(plan)) return Refused(report);
    // Nothing is replaced, nor joined by a name that differs only in letter case.
    if (NameTaken(plan)) return PairOutcome::NameTaken;
    return RunRenamePlan(plan, report);
}

PairOutcome RenameMissionPair(const QString& missionPath, const QString& newBaseName,
                              PairReport* report) {
    if (!IsEntryName(newBaseName) || !FileExists(missionPath)) return Refused(report);
    const QString newMission = JoinName(GetFolderOfPath(missionPath), newBaseName + kMis);
    const QList<FileMove> plan = PairPlan(missionPath, newMission);
    if (!AllTargetsNamed(plan)) return Refused(report);
    // The new names may only be held by the pair itself (a change of letter case).
    if (NameTaken(plan)) return PairOutcome::NameTaken;
    return RunRenamePlan(plan, report);
}

QStringList LocalisedBriefings(const QString& missionPath) {
    const QFileInfo mission(missionPath);
    const QString base = mission.completeBaseName();
    static const QRegularExpression suffix("^_([A-Za-z]{2})\\.properties$",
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

QStringList PairFilesOf(const QString& missionPath) {
    return QStringList{missionPath} + BriefingFilesOf(missionPath);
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

bool RunRenames(const QList<FileMove>& plan, QString* why) {
    for (const FileMove& move : plan)
        if (move.From.isEmpty() || move.To.isEmpty()) return false;
    // The first failure is the one told.
    const auto failed = [why](const QString& from, const QString& error) {
        if (why && why->isEmpty()) *why = QFileInfo(from).fileName() + ": " + error;
        return false;
    };
    for (int i = 0; i < plan.size(); ++i) {
        const QString error = RenameFile(plan.at(i).From, plan.at(i).To + kTmp);
        if (error.isEmpty()) continue;
        for (int k = i - 1; k >= 0; --k) RenameFile(plan.at(k).To + kTmp, plan.at(k).From);
        return failed(plan.at(i).From, error);
    }
    bool allDone = true;
    for (const FileMove& move : plan) {
        const QString error = RenameFile(move.To + kTmp, move.To);
        if (error.isEmpty()) continue;
        RenameFile(move.To + kTmp, move.From);
        allDone = failed(move.From, error);
    }
    return allDone;
}

PairOutcome RunRenamePlan(const QList<FileMove>& plan, PairReport* report) {
    QString why;
    const bool allDone = RunRenames(plan, &why);
    QStringList done, notDone;
    for (const FileMove& move : plan)
        (allDone || (!FileExists(move.From) && FileExists(move.To)) ? done : notDone) << move.From;
    return Ended(report, done, notDone, why);
}

QString FileNameLines(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names << NameOf(path);
    return names.join('\n');
}

QString ShortfallText(const QString& doing, PairOutcome outcome, const PairReport& report) {
    if (outcome == PairOutcome::Partial)
        return doing + " was done only in part.\n\nDone:\n" + FileNameLines(report.Done) +
               "\n\nNot done:\n" + FileNameLines(report.NotDone) + "\n\n" + report.Reason;
    if (outcome == PairOutcome::Unchanged && !report.Reason.isEmpty())
        return doing + " changed no file.\n\n" + report.Reason;
    return {};
}
