#pragma once
// Which mission a briefing file belongs to. "<base>.properties" is the briefing of
// "<base>.mis"; "<base>_<lang>.properties" (a language of two letters) is the briefing of
// the mission "<base>_<lang>.mis" when that exists, else a translation of "<base>.mis".
// Names are matched as the game's file system matches them, without regard to letter
// case, but an exact name comes first: beside "A.mis", "A.properties" and
// "A_ru.properties" are A's and never the briefings of "a.mis".
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The entry names of one folder, read once, and the missions among them, for the
// questions of one command. A command asks about the folder as it will be by counting
// the missions it brings as there (AddMission) and the files it takes away as gone.
class FolderNames {
public:
    FolderNames() = default;
    explicit FolderNames(const QString& folder);

    const QString& Folder() const { return folder_; }
    void AddMission(const QString& name);
    void Remove(const QString& name);

    // The mission file (its name) that the briefing named briefing belongs to; "" when
    // no mission of the folder owns it.
    QString OwnerOf(const QString& briefing) const;
    // The briefings of the mission named mission, regular files only: the plain one
    // ("" when none; the exact name first), and the translated ones, sorted.
    QString PlainBriefingOf(const QString& mission) const;
    QStringList TranslatedBriefingsOf(const QString& mission) const;
    // Every file of the folder named as mission's plain or translated briefing, whoever
    // owns it now, regular files only.
    QStringList BriefingNamesFor(const QString& mission) const;

private:
    bool IsMission(const QString& name) const;
    QString MissionNamed(const QString& stem) const;
    bool IsFile(const QString& name) const;

    QString folder_;
    QStringList names_;                   // sorted
    QHash<QString, QStringList> folded_;  // case-folded name -> names, sorted
    QSet<QString> added_, removed_;
};

// The names of several folders, each read once: for a command that plans many missions.
class FolderNamesByFolder {
public:
    // The names of the folder of path (a file of it).
    FolderNames& Of(const QString& path);

private:
    QHash<QString, FolderNames> folders_;
};

// One mission arriving in a folder (by a rename, a move or a copy) with the paths its
// briefings take there.
struct Arrival {
    QString Mission;
    QStringList Briefings;
};

// Files of other missions that the arrivals would take: a briefing written under a name
// that is another mission's briefing ("Q_ru.properties" beside "Q_ru.mis"), and a file
// that is another mission's now and would become an arriving mission's own. Each as
// "<file> belongs to <mission>". leaving: paths that the same command takes away.
QStringList ForeignBriefings(const QList<Arrival>& arrivals, const QStringList& leaving = {});

// The message that refuses a command for them.
QString ForeignBriefingsText(const QStringList& foreign);
