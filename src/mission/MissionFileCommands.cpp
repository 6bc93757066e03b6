// File commands on a mission's pair of files. See the header for the rules on targets,
// replacing and undoing.
#include "mission/MissionFileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "mission/BriefingOwners.h"
#include "mission/LinePatterns.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"
#include "services/FileMove.h"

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

QString RemoveInTurn(const QStringList& files, QStringList& done, QStringList& notDone) {
    for (const QString& path : files) {
        QFile file(path);
        if (!file.remove()) return NameOf(path) + ": " + file.errorString();
        done << path;
        notDone.removeOne(path);
    }
    return {};
}

namespace {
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

namespace {
// The names of a mission's folder, the mission counted as there (a target may be new).
FolderNames NamesAround(const QString& missionPath) {
    FolderNames names(QFileInfo(missionPath).path());
    names.AddMission(NameOf(missionPath));
    return names;
}

QString Beside(const QString& missionPath, const QString& name) {
    return JoinName(QFileInfo(missionPath).path(), name);
}
}  // namespace

QString FindBriefingFile(const QString& missionPath) {
    const QString plain = NamesAround(missionPath).PlainBriefingOf(NameOf(missionPath));
    return plain.isEmpty() ? QString() : Beside(missionPath, plain);
}

QString NonFileAtTarget(const QString& path) {
    if (!EntryExists(path) || QFileInfo(path).isSymLink()) return {};
    const QString refusal = FileRefusal(path);
    return refusal.isEmpty() ? QString() : NameOf(path) + " " + refusal + ".";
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

namespace {
// Writes bytes at target as CopyFileIntoFolder writes a copy.
bool WriteCopy(const QByteArray& bytes, const QString& target, QString* error) {
    const WriteOutcome out =
        WriteFileAtomic(target, bytes, IfExists::Replace, nullptr, AtLink::Replace);
    if (!out.ok) *error = out.error;
    return out.ok;
}
}  // namespace

PairOutcome SaveMissionPairAs(const QString& missionPath, const QString& targetMission,
                              bool targetAgreed, const ConfirmReplace& confirm, PairReport* report,
                              const QByteArray* missionText) {
    if ((!missionText && !FileExists(missionPath)) || targetMission.isEmpty())
        return Refused(report);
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
        // A folder at a name would stop the copies part way.
        if (const QString refusal = NonFileAtTarget(copy.To); !refusal.isEmpty())
            return Refused(report, refusal);
        written << copy.To;
        if (EntryExists(copy.To)) replaced << copy.To;
    }
    if (const QStringList foreign = ForeignBriefings({{targetMission, written.mid(1)}});
        !foreign.isEmpty())
        return Refused(report, ForeignBriefingsText(foreign));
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
        const bool edited = missionText && copy.To == targetMission;
        if (!(edited ? WriteCopy(*missionText, copy.To, &error)
                     : CopyFileIntoFolder(copy.From, copy.To, IfExists::Replace, &error)))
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

// Other missions' files that the plan's mission (its first move) and its briefings would
// take; the plan's sources leave their names.
QStringList ForeignTargets(const QList<FileMove>& plan) {
    Arrival arrival{plan.first().To, {}};
    QStringList leaving;
    for (const FileMove& move : plan) {
        if (&move != &plan.first()) arrival.Briefings << move.To;
        leaving << move.From;
    }
    return ForeignBriefings({arrival}, leaving);
}
}  // namespace

PairOutcome MoveMissionPair(const QString& missionPath, const QString& folder, PairReport* report) {
    if (!FileExists(missionPath) || folder.isEmpty()) return Refused(report);
    if (!FolderExists(folder)) return Refused(report, "The folder " + folder + " is not there.");
    // A move into the mission's own folder is no move, under whatever path it is reached.
    if (SameFile(GetFolderOfPath(missionPath), folder))
        return Refused(report, "The mission is in that folder already.");
    // Each file keeps its name, whatever it holds: a backslash in it leads to no folder.
    const QString targetMission = JoinName(folder, QFileInfo(missionPath).fileName());
    QList<FileMove> plan{{missionPath, targetMission}};
    for (const QString& briefing : BriefingFilesOf(missionPath))
        plan.append({briefing, JoinName(folder, QFileInfo(briefing).fileName())});
    if (!AllTargetsNamed(plan)) return Refused(report);
    // Nothing is replaced, nor joined by a name that differs only in letter case.
    if (NameTaken(plan)) return PairOutcome::NameTaken;
    if (const QStringList foreign = ForeignTargets(plan); !foreign.isEmpty())
        return Refused(report, ForeignBriefingsText(foreign));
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
    if (const QStringList foreign = ForeignTargets(plan); !foreign.isEmpty())
        return Refused(report, ForeignBriefingsText(foreign));
    return RunRenamePlan(plan, report);
}

QStringList LocalisedBriefings(const QString& missionPath) {
    QStringList found;
    for (const QString& name : NamesAround(missionPath).TranslatedBriefingsOf(NameOf(missionPath)))
        found << Beside(missionPath, name);
    return found;
}

QStringList BriefingFilesOf(const QString& missionPath) {
    FolderNamesByFolder names;
    return BriefingFilesOf(missionPath, names);
}

QStringList BriefingFilesOf(const QString& missionPath, FolderNamesByFolder& names) {
    // A copy (it shares the names read): the mission counts as there for itself alone.
    FolderNames around = names.Of(missionPath);
    const QString mission = NameOf(missionPath);
    around.AddMission(mission);
    QStringList files;
    if (const QString plain = around.PlainBriefingOf(mission); !plain.isEmpty())
        files << Beside(missionPath, plain);
    for (const QString& name : around.TranslatedBriefingsOf(mission))
        files << Beside(missionPath, name);
    return files;
}

QStringList PairFilesOf(const QString& missionPath) {
    return QStringList{missionPath} + BriefingFilesOf(missionPath);
}

QStringList PairFilesOf(const QString& missionPath, FolderNamesByFolder& names) {
    return QStringList{missionPath} + BriefingFilesOf(missionPath, names);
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

namespace {
// Takes every landed copy away again, the sources being still there.
void RemoveCopies(const QList<FileMove>& plan, const QList<bool>& copied,
                  const QList<bool>& landed) {
    for (int i = 0; i < plan.size(); ++i)
        if (copied.at(i))
            UnplaceFile(plan.at(i).From, plan.at(i).To + (landed.at(i) ? "" : kTmp), true);
}
}  // namespace

bool RunRenames(const QList<FileMove>& plan, QString* why) {
    for (const FileMove& move : plan)
        if (move.From.isEmpty() || move.To.isEmpty()) return false;
    // The first failure is the one told.
    const auto failed = [why](const QString& from, const QString& error) {
        if (why && why->isEmpty()) *why = QFileInfo(from).fileName() + ": " + error;
        return false;
    };
    // A file copied to another file system keeps its source until every file has landed.
    QList<bool> copied;
    for (int i = 0; i < plan.size(); ++i) {
        const Placed placed = PlaceFile(plan.at(i).From, plan.at(i).To + kTmp);
        if (placed.error.isEmpty()) {
            copied << placed.copied;
            continue;
        }
        for (int k = i - 1; k >= 0; --k)
            UnplaceFile(plan.at(k).From, plan.at(k).To + kTmp, copied.at(k));
        return failed(plan.at(i).From, placed.error);
    }
    bool allDone = true;
    QList<bool> landed;
    for (int i = 0; i < plan.size(); ++i) {
        const FileMove& move = plan.at(i);
        // Beside the target, in its folder: a rename.
        const QString error = RenameFile(move.To + kTmp, move.To);
        landed << error.isEmpty();
        if (error.isEmpty()) continue;
        if (!copied.at(i)) UnplaceFile(move.From, move.To + kTmp, false);
        allDone = failed(move.From, error);
    }
    if (!copied.contains(true)) return allDone;
    if (!allDone) {
        RemoveCopies(plan, copied, landed);
        return false;
    }
    // Every file landed: the sources of the copies go, or, where one cannot, the copies
    // not yet finished go and their sources stay.
    for (int i = 0; i < plan.size(); ++i) {
        if (!copied.at(i)) continue;
        const QString error = RemoveCopiedSource(plan.at(i).From, plan.at(i).To);
        if (error.isEmpty()) continue;
        for (int k = i + 1; k < plan.size(); ++k)
            if (copied.at(k)) UnplaceFile(plan.at(k).From, plan.at(k).To, true);
        return failed(plan.at(i).From, error);
    }
    return true;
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
