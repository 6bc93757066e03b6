/*
 * Plans and runs the folder-wide commands on missions and their briefings: the numbered rename,
 * the conversion into another folder and the copy of chosen missions into a folder. A plan is a
 * flat list in which each mission's entry is followed by the entries of its own briefings, and
 * Arrivals and the report bookkeeping rely on that order. The check functions (ExistingTargets,
 * CaseTwinTargets, NonFileTargets, ConversionForeignBriefings, BriefingsLeftBehind) only read the
 * plan, so the caller can ask its questions before RunConversion writes. CopyMissionPairs checks
 * and copies in one call.
 */
#include "mission/MissionPairs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <memory>
#include <vector>

#include "mission/BriefingOwners.h"
#include "mission/MissionFileCommands.h"
#include "mission/MissionUtilities.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"

namespace {

// For example, PlanRenameAll with start 5 gives its third mission (i = 2) the number 7, formatted
// here with the "0#" pattern.
QString Numbered(int number) { return FormatNumber(double(number), "0#"); }

// Paths are compared in this absolute form so that a relative and an absolute spelling of one path
// match; links are not resolved and letter case still counts.
QString Canonical(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QString BriefingOf(const QString& missionPath) {
    const QString found = FindBriefingFile(missionPath);
    return found.isEmpty() ? BriefingPathFor(missionPath) : found;
}

// The same names object is passed to every BriefingFilesOf call of the plan, across all missions.
QList<FileMove> PlanRenameAll(const QStringList& missionFiles, const QString& name, int start) {
    QList<FileMove> plan;
    FolderNamesByFolder names;
    for (int i = 0; i < missionFiles.size(); ++i) {
        const QString& mission = missionFiles.at(i);
        const QString folder = QFileInfo(mission).path();
        // The number follows the list index, so reordering missionFiles renumbers them.
        const QString target = JoinName(folder, name + Numbered(start + i) + ".mis");
        plan.append({mission, target});
        for (const QString& briefing : BriefingFilesOf(mission, names))
            plan.append({briefing, BriefingTargetFor(briefing, mission, target)});
    }
    return plan;
}

QList<CopyJob> PlanConversion(const QStringList& missions, const QString& destFolder,
                              const QString& name) {
    QList<CopyJob> jobs;
    FolderNamesByFolder names;
    for (int i = 0; i < missions.size(); ++i) {
        const QString& mission = missions.at(i);
        const QString missionName =
            name.isEmpty() ? QFileInfo(mission).fileName() : name + "-" + Numbered(1 + i) + ".mis";
        const QString target = JoinName(destFolder, missionName);
        jobs.append({mission, target, true});
        for (const QString& briefing : BriefingFilesOf(mission, names))
            jobs.append({briefing, BriefingTargetFor(briefing, mission, target), false});
    }
    return jobs;
}

QStringList ExistingTargets(const QList<CopyJob>& jobs) {
    QStringList existing;
    for (const CopyJob& job : jobs) {
        // A link counts as an existing file, a dangling one too.
        if (!EntryExists(job.To)) continue;
        // A briefing whose source and target are the same path is left in place by RunConversion,
        // so it replaces nothing; a mission job is still counted because it is rewritten without
        // its player lines.
        if (!job.Mission && Canonical(job.From) == Canonical(job.To)) continue;
        existing << job.To;
    }
    return existing;
}

QStringList CaseTwinTargets(const QList<CopyJob>& jobs) {
    QSet<QString> targets;
    for (const CopyJob& job : jobs) targets.insert(Canonical(job.To));
    QStringList twinned;
    for (const CopyJob& job : jobs)
        for (const QString& twin : CaseTwins(job.To))
            if (!targets.contains(Canonical(twin)) && !twinned.contains(job.To)) twinned << job.To;
    return twinned;
}

QStringList NonFileTargets(const QList<CopyJob>& jobs) {
    QStringList refusals;
    for (const CopyJob& job : jobs)
        if (const QString refusal = NonFileAtTarget(job.To); !refusal.isEmpty())
            refusals << refusal;
    return refusals;
}

namespace {
// Each mission job with the briefing jobs that follow it.
QList<Arrival> Arrivals(const QList<CopyJob>& jobs) {
    QList<Arrival> arrivals;
    for (const CopyJob& job : jobs) {
        // A briefing job that comes before any mission job has no mission to join and is dropped.
        if (job.Mission)
            arrivals.append({job.To, {}});
        else if (!arrivals.isEmpty())
            arrivals.last().Briefings << job.To;
    }
    return arrivals;
}
}  // namespace

QStringList ConversionForeignBriefings(const QList<CopyJob>& jobs) {
    return ForeignBriefings(Arrivals(jobs));
}

QStringList BriefingsLeftBehind(const QList<CopyJob>& jobs) {
    QSet<QString> targets;
    for (const CopyJob& job : jobs) targets.insert(Canonical(job.To));
    QStringList left;
    FolderNamesByFolder names;
    for (const CopyJob& job : jobs) {
        // Only mission targets that already exist can have briefings of their own to leave behind.
        if (!job.Mission || !EntryExists(job.To)) continue;
        for (const QString& old : BriefingFilesOf(job.To, names))
            if (!targets.contains(Canonical(old)) && !left.contains(old)) left << old;
    }
    return left;
}

PairOutcome RunConversion(const QList<CopyJob>& givenJobs, const QStringList& removed,
                          PairReport* report) {
    // A source that an earlier copy replaces (converting in place under a new name) is
    // read from a copy taken before anything is written.
    QList<CopyJob> jobs = givenJobs;
    // An empty target is refused before any file is touched, so this refusal leaves the folder as
    // it was.
    for (const CopyJob& job : jobs)
        if (job.To.isEmpty())  // a name that cannot stay in the folder
            return Refused(
                report, QFileInfo(job.From).fileName() + " has no name in the destination folder.");
    std::vector<std::unique_ptr<QTemporaryFile>> held;
    QSet<QString> written;
    // The whole loop runs before any write. A job whose source is an earlier job's target reads
    // from a temporary copy; otherwise the earlier copy would overwrite that source before it is
    // read.
    for (CopyJob& job : jobs) {
        if (written.contains(Canonical(job.From))) {
            auto copy = std::make_unique<QTemporaryFile>();
            const FileRead source = ReadRegularFile(job.From);
            if (!source.ok) return Refused(report, job.From + " " + source.refusal);
            if (!copy->open() || copy->write(source.bytes) < 0 || !copy->flush())
                return Refused(report,
                               "Cannot hold a copy of " + job.From + ": " + copy->errorString());
            job.From = copy->fileName();
            // held keeps each temporary file open until the function returns, so its copy stays on
            // disk while the writes use it.
            held.push_back(std::move(copy));
        }
        written.insert(Canonical(job.To));
    }
    // A briefing converted in place under its own name needs no copy.
    const auto writes = [](const CopyJob& job) {
        return job.Mission || Canonical(job.From) != Canonical(job.To);
    };
    QStringList done, notDone;
    // notDone lists the written targets in job order, followed by removed, so each successful copy
    // can move the front entry to done. For example, with jobs A and B and removed R, notDone
    // starts as [A, B, R] and becomes [B, R] after A.
    for (const CopyJob& job : jobs)
        if (writes(job)) notDone << job.To;
    notDone += removed;
    for (const CopyJob& job : jobs) {
        if (!writes(job)) continue;
        QString error;
        const bool copied =
            job.Mission ? CopyMissionNoPlayer(job.From, QFileInfo(job.To).path(), job.To, &error)
                        : CopyFileIntoFolder(job.From, job.To, IfExists::Replace, &error);
        // On a failed copy the later jobs and all removals stay in notDone, and nothing is
        // deleted.
        if (!copied) return Ended(report, done, notDone, error);
        done << notDone.takeFirst();
    }
    // Every source has been read: the replaced missions' own briefings go.
    const QString why = RemoveInTurn(removed, done, notDone);
    return Ended(report, done, notDone, why);
}

CopyFromResult CopyMissionPairs(const QStringList& files, const QString& destFolder) {
    CopyFromResult result;
    // Every file the command may copy, each mission with its briefings; a file skipped
    // leaves the list, a file copied moves to done.
    QList<QStringList> pairs;
    QStringList done, notDone;
    FolderNamesByFolder names;
    for (const QString& file : files) {
        // PairFilesOf puts the mission first and its briefings after it, which pair.first() and
        // pair.mid(1) below depend on.
        pairs << PairFilesOf(file, names);
        notDone += pairs.last();
    }
    const auto targetOf = [&destFolder](const QString& file) {
        return JoinName(destFolder, QFileInfo(file).fileName());
    };
    // Whatever holds the name, a dangling link too, keeps it; so does a name that differs
    // only in letter case, which would be the same file where the game runs.
    const auto held = [](const QString& target) {
        // A target is held when something exists at that path or when CaseTwins finds a name for
        // it that differs only in letter case.
        return EntryExists(target) || !CaseTwins(target).isEmpty();
    };
    // The pairs that would arrive, with the briefings whose names are free.
    QList<Arrival> arrivals;
    for (const QStringList& pair : pairs) {
        const QString mission = targetOf(pair.first());
        // A held or unnamable mission would be skipped, so neither it nor its briefings take part
        // in the foreign-briefing check.
        if (mission.isEmpty() || held(mission)) continue;
        arrivals.append({mission, {}});
        for (const QString& briefing : pair.mid(1))
            if (const QString target = targetOf(briefing); !target.isEmpty() && !held(target))
                arrivals.last().Briefings << target;
    }
    // This check runs before any copy, so a refusal copies nothing.
    if (const QStringList foreign = ForeignBriefings(arrivals); !foreign.isEmpty()) {
        result.Outcome = Refused(&result.Report, ForeignBriefingsText(foreign));
        return result;
    }
    enum class Copy { Done, Skipped, Failed };
    QString why;
    const auto copyInto = [&](const QString& file) {
        const QString name = QFileInfo(file).fileName();
        const QString target = targetOf(file);
        if (target.isEmpty()) {
            // An unnamable target fails the whole command rather than being skipped.
            why = NotAFileNameText(name);
            return Copy::Failed;
        }
        if (held(target)) {
            // Skipped lists bare file names, not paths, and a skipped file leaves notDone without
            // joining done.
            result.Skipped << name;
            notDone.removeOne(file);
            return Copy::Skipped;
        }
        if (!CopyFileIntoFolder(file, target, IfExists::Keep, &why)) return Copy::Failed;
        done << file;
        notDone.removeOne(file);
        return Copy::Done;
    };
    for (const QStringList& pair : pairs) {
        Copy outcome = copyInto(pair.first());
        // A skipped mission keeps its briefings back too: they would pair with the folder's own.
        if (outcome == Copy::Skipped)
            for (const QString& briefing : pair.mid(1)) notDone.removeOne(briefing);
        if (outcome == Copy::Done)
            for (const QString& briefing : pair.mid(1))
                if ((outcome = copyInto(briefing)) == Copy::Failed) break;
        // A failure ends all remaining pairs, and their files stay in notDone for the report.
        if (outcome == Copy::Failed) break;
    }
    result.Outcome = Ended(&result.Report, done, notDone, why);
    return result;
}
