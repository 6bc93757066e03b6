#include "windows/frmSkins/SkinFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"
#include "services/IniFiles.h"
#include "services/reference/AircraftTable.h"

namespace {
const char* const kSkinnerKey = "Skinner";
const char* const kCountryKey = "Country";
const char* const kCommentsKey = "Comments";

// Each value is one line of the information file: a line break is stored as "\n" and a
// typed backslash as "\\", so a typed "\n" comes back as typed.
QString OneLine(QString text) {
    text.replace("\r\n", "\n").replace('\r', '\n');
    return text.replace("\\", "\\\\").replace("\n", "\\n");
}

QString Lines(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (text.at(i) == '\\' && (next == 'n' || next == '\\')) {
            result += next == 'n' ? QChar('\n') : QChar('\\');
            ++i;
        } else {
            result += text.at(i);  // a lone backslash, as older files hold it
        }
    }
    return result;
}
}  // namespace

const SkinRecord* FindSkinRow(const ReferenceTables& tables, const QString& className) {
    const QString folder = GetPlaneFolder(tables, className);
    if (folder.isEmpty()) return nullptr;
    for (const SkinRecord& row : tables.SkinTable)
        if (row.FolderKey.compare(folder, Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}

QList<SkinEntry> SkinEntries(const SkinRecord& row) {
    QList<SkinEntry> entries;
    for (const QString& file : row.Files) {
        if (file == "default") {
            entries.append({file, FindPathNoCase(row.FolderPath, "default.bmp")});
            continue;
        }
        const QString name = QFileInfo(file).completeBaseName();
        if (name != "Void") entries.append({name, file});
    }
    return entries;
}

QString FileInFolder(const QString& folder, const QString& name, const QString& extension) {
    QString file = name + extension;
    file.replace('/', '_').replace('\\', '_');
    return QDir(folder).filePath(file);
}

QString LinkedPhotoPath(const QString& imagesFolder, const QString& skin) {
    return FileInFolder(imagesFolder, skin, ".jpg");
}

QString ClearedPhotoPath(const QString& imagesFolder, const QString& skin) {
    return FileInFolder(imagesFolder, skin + "-bak", ".jpg");
}

QString InfoFilePath(const QString& imagesFolder, const QString& aircraftDisplayName) {
    return FileInFolder(imagesFolder, aircraftDisplayName, ".ini");
}

bool LinkPhoto(const QString& source, const QString& imagesFolder, const QString& skin) {
    const QString target = LinkedPhotoPath(imagesFolder, skin);
    if (!QFileInfo(source).isFile() || QFileInfo::exists(target)) return false;
    QDir().mkpath(imagesFolder);
    // An existing target is kept, so a photo that appeared meanwhile survives.
    return CopyFileAtomically(source, target, IfExists::Keep);
}

bool UnlinkPhoto(const QString& imagesFolder, const QString& skin) {
    const QString linked = LinkedPhotoPath(imagesFolder, skin);
    if (!QFileInfo(linked).isFile()) return false;
    const QString cleared = ClearedPhotoPath(imagesFolder, skin);
    // Only the latest cleared photo of a skin is kept.
    if (QFileInfo::exists(cleared)) QFile::remove(cleared);
    return RenameFile(linked, cleared).isEmpty();
}

namespace {
// A note as the boxes hold it: whole, however long (the profile functions' cut at 255
// would lose the rest on the next write), and "" for the "Empty" that stands for a blank
// note, so that nothing typed is added to the placeholder.
QString SkinNote(const QString& infoFile, const QString& skin, const char* key) {
    const QString value = ReadIni(infoFile, skin, key, "", std::numeric_limits<int>::max());
    return value == QLatin1String(kEmptyNote) ? QString() : Lines(value);
}
}  // namespace

SkinInfo ReadSkinInfo(const QString& infoFile, const QString& skin) {
    return {SkinNote(infoFile, skin, kSkinnerKey), SkinNote(infoFile, skin, kCountryKey),
            SkinNote(infoFile, skin, kCommentsKey)};
}

QString WriteSkinInfo(const QString& infoFile, const QString& skin, const SkinInfo& info) {
    // The write replaces the file whole, which its folder allows even when the file itself
    // is protected: a file this user may not write is left as it is.
    if (IsRegularFile(infoFile))
        if (const QString refusal = WriteRefusal(infoFile); !refusal.isEmpty())
            return infoFile + " may not be written (" + refusal + ")";
    QDir().mkpath(QFileInfo(infoFile).absolutePath());
    const std::pair<const char*, const QString*> notes[] = {
        {kSkinnerKey, &info.Skinner}, {kCountryKey, &info.Country}, {kCommentsKey, &info.Comments}};
    for (const auto& [key, note] : notes)
        if (QString error = WriteIni(infoFile, skin, key, OneLine(*note)); !error.isEmpty())
            return error;
    return {};
}
