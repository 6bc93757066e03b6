/*
 * Builds and places the freedesktop files of the association: paths under the given data folder,
 * the text of the desktop entry and MIME package, and a write and a remove that each leave both
 * files or neither. The write puts the package first and deletes it if the entry fails. The remove
 * takes the entry first and writes it back from the bytes read beforehand if the package cannot be
 * removed.
 */
#include "services/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "services/Associations.h"

QString UserDataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DesktopEntryPath(const QString& dataHome) {
    return QDir(dataHome).filePath("applications/zev-edit.desktop");
}

QString MimePackagePath(const QString& dataHome) {
    return QDir(dataHome).filePath("mime/packages/zev-edit.xml");
}

// Example: /a$b gives "/a\$b" after the quoting step and "/a\\$b" in the file, since the string
// step then doubles each backslash.
QString DesktopExecArgument(const QString& argument) {
    // Inside double quotes the Exec key reserves '"', '`', '$' and '\'.
    QString quoted;
    for (const QChar c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted = '"' + quoted + '"';
    // A literal "%" would read as a field code.
    quoted.replace('%', "%%");
    // The key's value is a desktop-entry string, which escapes '\' and control characters
    // once more.
    QString value;
    for (const QChar c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\t')
            value += "\\t";
        else if (c == '\r')
            value += "\\r";
        else
            value += c;
    }
    return value;
}

QByteArray DesktopEntryText(const QString& programPath) {
    // arg with several values fills %1 to %4 in one pass without rescanning the inserted text, so
    // a "%%" from the path stays as it is; %f is no placeholder and is left for the launcher,
    // which puts the opened file there.
    const QString text = QString(
                             "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=%1\n"
                             "Exec=%2 %f\n"
                             "MimeType=%3;%4;\n"
                             "NoDisplay=true\n"
                             "Terminal=false\n")
                             .arg(kAppTitleForAssociation, DesktopExecArgument(programPath),
                                  kMissionMimeType, kBriefingMimeType);
    return text.toUtf8();
}

QByteArray MimePackageText() {
    const QString text =
        QString(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"%1\">\n"
            "    <comment>%2</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            "    <glob pattern=\"*.mis\"/>\n"
            "  </mime-type>\n"
            "  <mime-type type=\"%3\">\n"
            "    <comment>%4</comment>\n"
            "    <sub-class-of type=\"text/plain\"/>\n"
            // Below every other type's glob (50 by default): Java's and other programs'
            // ".properties" files stay theirs.
            "    <glob pattern=\"*.properties\" weight=\"10\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n")
            .arg(kMissionMimeType, kAppTitleForAssociation, kBriefingMimeType, kBriefingTypeName);
    return text.toUtf8();
}

namespace {
// Parent folders are made first, since a fresh data folder may lack applications/ or
// mime/packages/.
bool WriteOne(const QString& path, const QByteArray& bytes, QString* error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error) *error = "Cannot create the folder of " + path;
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}
}  // namespace

bool WriteDesktopAssociation(const QString& programPath, const QString& dataHome, QString* error) {
    // The package goes first so that a failed entry write can be undone by removing it.
    if (!WriteOne(MimePackagePath(dataHome), MimePackageText(), error)) return false;
    if (WriteOne(DesktopEntryPath(dataHome), DesktopEntryText(programPath), error)) return true;
    // A type that no program opens would only hide the files' plain-text handler.
    QFile::remove(MimePackagePath(dataHome));
    return false;
}

bool RemoveDesktopAssociation(const QString& dataHome, QString* error) {
    // A remove that fails on a file that does not exist counts as done, so removing twice
    // succeeds.
    const auto remove = [error](const QString& path) {
        QFile file(path);
        if (file.remove() || !QFileInfo::exists(path)) return true;
        if (error) *error = file.errorString() + ": cannot remove " + path;
        return false;
    };
    const QString entry = DesktopEntryPath(dataHome);
    // Put back if the package stays: an entry without its types is half an association.
    const QByteArray entryBytes = ReadRegularFile(entry).bytes;
    if (!remove(entry)) return false;
    if (remove(MimePackagePath(dataHome))) return true;
    // The caller receives the error already set by the failed package removal.
    if (!entryBytes.isEmpty()) WriteFileAtomically(entry, entryBytes);
    return false;
}
