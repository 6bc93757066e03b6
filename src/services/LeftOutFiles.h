#pragma once
// The files that folder listings leave out (GetFileList's unlisted names: a pipe, a
// dangling link, a name that holds a line break or is not valid in the system's
// encoding), gathered by folder. A file that is not listed cannot be told from one that
// is not there, so the user is told of each folder's once a run, and the log names them.
// Owned by the application object; the loaders note, the window that ran them tells.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ErrorLog;
class Prompts;

class LeftOutFiles {
public:
    // Notes what the listing of folder left out (each name with its reason), to be told
    // as the files of what ("the mission folder"; "" says "the folder <folder>") and
    // logged under source ("" when the lister logs them itself). An empty list notes
    // nothing.
    void Note(const QString& folder, const QStringList& names, const QString& what = {},
              const QString& source = {});

    // Lists the files of folder matching pattern (GetFileList) only to note what is left
    // out: for a folder whose files are looked up by name (the photos of "Aircraft
    // Images").
    void NoteListing(const QString& folder, const QString& pattern, const QString& source);

    // For each folder noted and not told of yet in this run: logs its names and shows one
    // message, "These files of <what> are not listed:" and up to ten of them. Then forgets
    // what was noted.
    void Tell(Prompts& prompts, ErrorLog& log);

private:
    struct Folder {
        QString path;
        QStringList names;
        QString what;
        QString source;
    };
    QList<Folder> noted_;
    QSet<QString> told_;
};
