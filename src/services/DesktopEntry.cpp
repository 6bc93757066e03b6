#include "services/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "services/Associations.h"
#include "platform/AtomicFile.h"

QString UserDataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString DesktopEntryPath(const QString& dataHome) {
    return QDir(dataHome).filePath("applications/zev-edit.desktop");
}

QString MimePackagePath(const QString& dataHome) {
    return QDir(dataHome).filePath("mime/packages/zev-edit.xml");
}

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
        if (c == '\\') value += "\\\\";
        else if (c == '\n') value += "\\n";
        else if (c == '\t') value += "\\t";
        else if (c == '\r') value += "\\r";
        else value += c;
    }
    return value;
}

QByteArray DesktopEntryText(const QString& programPath) {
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
bool WriteOne(const QString& path, const QByteArray& bytes, QString* error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error) *error = "Cannot create the folder of " + path;
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}
}  // namespace

bool WriteDesktopAssociation(const QString& programPath, const QString& dataHome, QString* error) {
    return WriteOne(MimePackagePath(dataHome), MimePackageText(), error) &&
           WriteOne(DesktopEntryPath(dataHome), DesktopEntryText(programPath), error);
}

void RemoveDesktopAssociation(const QString& dataHome) {
    QFile::remove(DesktopEntryPath(dataHome));
    QFile::remove(MimePackagePath(dataHome));
}
