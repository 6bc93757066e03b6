/*
 * Collects, per absolute folder path, the names that folder listings left out, and reports each
 * folder once per run. Note and NoteListing fill noted_. Tell empties noted_, logs the names under
 * their source, shows one message per folder and records the path in told_ so that a later Tell
 * skips it.
 */
#include "services/LeftOutFiles.h"

#include <QDir>

#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"

void LeftOutFiles::Note(const QString& folder, const QStringList& names, const QString& what,
                        const QString& source) {
    if (names.isEmpty()) return;
    // An absolute path lets two spellings of one folder share an entry; a repeated note replaces
    // the names but keeps the first what and source.
    const QString path = QDir(folder).absolutePath();
    for (Folder& noted : noted_)
        if (noted.path == path) {
            noted.names = names;
            return;
        }
    noted_.append({path, names, what, source});
}

void LeftOutFiles::NoteListing(const QString& folder, const QString& pattern,
                               const QString& source) {
    QStringList files, unlisted;
    // Only unlisted matters here: the listed names are dropped, and the empty what makes Tell say
    // "the folder <path>".
    GetFileList(files, folder, pattern, true, "", &unlisted);
    Note(folder, unlisted, {}, source);
}

void LeftOutFiles::Tell(Prompts& prompts, ErrorLog& log) {
    // Taken out before the loop, so noted_ is empty afterwards even for folders already told of.
    const QList<Folder> noted = std::exchange(noted_, {});
    for (const Folder& folder : noted) {
        if (told_.contains(folder.path)) continue;
        told_.insert(folder.path);
        if (!folder.source.isEmpty())
            for (const QString& name : folder.names)
                log.LogError("Not listed: " + QDir(folder.path).filePath(name) + " ",
                             folder.source);
        // Example: 13 names show the first 10, then "... and 3 more".
        QStringList shown = folder.names.mid(0, 10);
        if (folder.names.size() > 10)
            shown << QString("... and %1 more").arg(folder.names.size() - 10);
        const QString what = folder.what.isEmpty()
                                 ? "the folder " + QDir::toNativeSeparators(folder.path)
                                 : folder.what;
        prompts.MsgBox("These files of " + what + " are not listed:\n\n" + shown.join('\n'),
                       MsgButtons::OK, MsgIcon::Information, kAppTitle);
    }
}
