/*
 * Answers which mission owns a briefing by name rules over one folder's listing. FolderNames reads
 * a folder's entries once, keeps them sorted and indexed by case-folded name, and lays a command's
 * planned arrivals and removals over that listing. OwnerOf finds the owning mission through
 * MissionNamed, and the briefing queries filter BriefingNamesFor through OwnerOf. ForeignBriefings
 * builds each affected folder twice, as it is and as it will be, and compares a briefing's owner
 * in both.
 */
#include "mission/BriefingOwners.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "services/FileHelpers.h"

namespace {
const QString kMisExtension = QStringLiteral(".mis");
const QString kBriefingExtension = QStringLiteral(".properties");

QString Folded(const QString& name) { return name.toCaseFolded(); }

// The name without its ".mis" (or ".properties") extension, of any letter case.
QString Stem(const QString& name, const QString& extension) {
    return name.endsWith(extension, Qt::CaseInsensitive) ? name.chopped(extension.size()) : name;
}

// "_ru" at the end of a stem: a translation's language.
bool EndsInLanguage(const QString& stem) {
    // Two letters of either case after a final underscore: "Q_ru" matches, "Q_rus" does not.
    static const QRegularExpression language("_[A-Za-z]{2}$");
    return language.match(stem).hasMatch();
}

bool IsTranslationRest(const QString& rest) {
    // What follows a mission's stem in a translation's name, in any letter case, e.g.
    // "_RU.Properties".
    static const QRegularExpression suffix("^_[A-Za-z]{2}\\.properties$",
                                           QRegularExpression::CaseInsensitiveOption);
    return suffix.match(rest).hasMatch();
}

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
}  // namespace

FolderNames::FolderNames(const QString& folder) : folder_(folder) {
    // Sorted by name, so each folded_ list built below is in sorted order too.
    names_ = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names_) folded_[Folded(name)] << name;
}

void FolderNames::AddMission(const QString& name) {
    // A mission counted as gone comes back, and a name already listed only gains the added mark,
    // so no name is listed twice.
    removed_.remove(name);
    if (added_.contains(name) || names_.contains(name)) {
        added_.insert(name);
        return;
    }
    added_.insert(name);
    // Kept sorted, as the constructor leaves them, so scans still meet names in sorted order.
    names_ << name;
    names_.sort();
    QStringList& same = folded_[Folded(name)];
    same << name;
    same.sort();
}

void FolderNames::Remove(const QString& name) {
    // The name stays in names_ and folded_; IsFile's check of removed_ hides it, and IsMission
    // then counts it only if AddMission brings it back.
    removed_.insert(name);
    added_.remove(name);
}

bool FolderNames::IsFile(const QString& name) const {
    return !removed_.contains(name) && FileExists(JoinName(folder_, name));
}

bool FolderNames::IsMission(const QString& name) const {
    // An added mission counts even before it exists on disk.
    return added_.contains(name) || IsFile(name);
}

// The mission "<stem>.mis": the stem exactly (the extension in any case) first, then one
// that differs from it in letter case.
QString FolderNames::MissionNamed(const QString& stem) const {
    // startsWith is case-sensitive, so the first pass takes a name with exactly stem's letters:
    // beside "A.mis" and "a.mis", stem "a" gives "a.mis" and stem "A" gives "A.mis". The second
    // pass takes any case variant, the first in sorted order.
    const QStringList candidates = folded_.value(Folded(stem + kMisExtension));
    for (const bool exact : {true, false})
        for (const QString& name : candidates)
            if (name.startsWith(stem) == exact && IsMission(name)) return name;
    return {};
}

QString FolderNames::OwnerOf(const QString& briefing) const {
    QString stem = Stem(briefing, kBriefingExtension);
    // "Q_ru.properties" belongs to "Q_ru.mis" when that mission is there; else the three
    // characters "_ru" are cut off and it is a translation of "Q.mis".
    if (EndsInLanguage(stem)) {
        const QString own = MissionNamed(stem);
        if (!own.isEmpty()) return own;
        stem.chop(3);
    }
    return MissionNamed(stem);
}

QStringList FolderNames::BriefingNamesFor(const QString& mission) const {
    const QString stem = Stem(mission, kMisExtension);
    QStringList found;
    for (const QString& name : names_) {
        // A case-insensitive prefix, so "a_RU.properties" is listed for "A.mis"; OwnerOf decides
        // whose it is.
        if (!name.startsWith(stem, Qt::CaseInsensitive)) continue;
        const QString rest = name.mid(stem.size());
        if ((rest.compare(kBriefingExtension, Qt::CaseInsensitive) == 0 ||
             IsTranslationRest(rest)) &&
            IsFile(name))
            found << name;
    }
    return found;
}

QString FolderNames::PlainBriefingOf(const QString& mission) const {
    const QString exact = Stem(mission, kMisExtension) + kBriefingExtension;
    QString other;
    for (const QString& name : BriefingNamesFor(mission)) {
        // A name as long as the plain one has no language part; the exact spelling wins at once,
        // else the first case variant in sorted order.
        if (name.size() != exact.size() || OwnerOf(name) != mission) continue;
        if (name == exact) return name;
        if (other.isEmpty()) other = name;
    }
    return other;
}

QStringList FolderNames::TranslatedBriefingsOf(const QString& mission) const {
    const QString plainName = Stem(mission, kMisExtension) + kBriefingExtension;
    QStringList found;
    for (const QString& name : BriefingNamesFor(mission))
        if (name.compare(plainName, Qt::CaseInsensitive) != 0 && OwnerOf(name) == mission)
            found << name;
    return found;
}

FolderNames& FolderNamesByFolder::Of(const QString& path) {
    const QString folder = QFileInfo(path).path();
    auto it = folders_.find(folder);
    if (it == folders_.end()) it = folders_.insert(folder, FolderNames(folder));
    return *it;
}

QStringList ForeignBriefings(const QList<Arrival>& arrivals, const QStringList& leaving) {
    QSet<QString> gone;
    for (const QString& path : leaving) gone.insert(Absolute(path));
    // Each folder as it is and as it will be.
    QHash<QString, FolderNames> now, then;
    for (const Arrival& arrival : arrivals) {
        const QString folder = QFileInfo(arrival.Mission).absolutePath();
        // Each folder is built once, at its first arrival, and every arrival is added to then
        // before any is checked, so each arrival sees the others.
        if (!now.contains(folder)) {
            now.insert(folder, FolderNames(folder));
            FolderNames after(folder);
            for (const QString& path : gone)
                if (QFileInfo(path).absolutePath() == folder)
                    after.Remove(QFileInfo(path).fileName());
            then.insert(folder, after);
        }
        then[folder].AddMission(QFileInfo(arrival.Mission).fileName());
    }
    QStringList found;
    const auto note = [&found](const QString& file, const QString& owner) {
        const QString line = file + " belongs to " + owner;
        // A file met by several arrivals is noted once.
        if (!found.contains(line)) found << line;
    };
    for (const Arrival& arrival : arrivals) {
        const QString folder = QFileInfo(arrival.Mission).absolutePath();
        const QString mission = QFileInfo(arrival.Mission).fileName();
        const FolderNames& before = *now.constFind(folder);
        const FolderNames& after = *then.constFind(folder);
        QSet<QString> written;
        for (const QString& briefing : arrival.Briefings) {
            const QString name = QFileInfo(briefing).fileName();
            written.insert(name);
            // A written name that another mission owns in the folder as it will be, e.g.
            // "Q_ru.properties" beside "Q_ru.mis", is noted.
            const QString owner = after.OwnerOf(name);
            if (owner != mission) note(name, owner);
        }
        // A file the mission would take over without writing it: beside "A.mis" alone,
        // "a_ru.properties" is A's; once "a.mis" arrives it becomes a.mis's, so it is noted as
        // belonging to A.mis. An owner leaving with the command is not noted.
        for (const QString& name : before.BriefingNamesFor(mission)) {
            if (written.contains(name) || gone.contains(Absolute(JoinName(folder, name))) ||
                after.OwnerOf(name) != mission)
                continue;
            const QString owner = before.OwnerOf(name);
            if (!owner.isEmpty() && owner != mission &&
                !gone.contains(Absolute(JoinName(folder, owner))))
                note(name, owner);
        }
    }
    return found;
}

QString ForeignBriefingsText(const QStringList& foreign) {
    return "The new name would mix the mission's files with other missions' briefings:\n" +
           foreign.join('\n');
}
