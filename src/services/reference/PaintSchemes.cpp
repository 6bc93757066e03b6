/*
 * Loads the game's paint-scheme bitmaps: one SkinTable row per aircraft skin folder, plus flat
 * lists of pilot skins and nose art. Folders are found in the game folder without regard to letter
 * case, and listings go through GetFileList. Whatever a listing leaves out is passed to
 * LeftOutFiles under the name of the loader that asked. ReLoadSinglePlaneSkin, GetSkinIndex and
 * SkinRowAt read the rows LoadPlaneSkins built. GetGameFilePath turns the path named in a line of
 * text into a path inside the game folder.
 */
#include "services/reference/PaintSchemes.h"

#include <QDir>
#include <algorithm>

#include "platform/PathGuard.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"
#include "services/LeftOutFiles.h"
#include "services/Settings.h"

namespace {

// The ".bmp" files of folder, full paths; what the listing left out is noted.
void ListBitmaps(QStringList& files, const QString& folder, const char* source,
                 LeftOutFiles* leftOut) {
    // GetFileList collects in unlisted what it did not list. Note is called for every listing,
    // whether or not anything was left out; a null leftOut skips it.
    QStringList unlisted;
    GetFileList(files, folder, "*.bmp", false, "", &unlisted);
    if (leftOut) leftOut->Note(folder, unlisted, {}, source);
}

QStringList SkinFiles(const QString& folder, const char* source, LeftOutFiles* leftOut) {
    // "default" always comes first, so a folder without bitmaps still gives a one-entry list.
    QStringList files{"default"};
    ListBitmaps(files, folder, source, leftOut);
    return files;
}

// Underscores and hyphens are dropped ("Bf-109_G2" -> "Bf109G2"); SkinFolderOfClass in the
// aircraft table also drops dots.
QString FolderKeyOf(QString name) { return name.remove('_').remove('-'); }

// The game's sub-folder (letter case ignored), "" when the game folder has none.
QString GameFolder(const QString& gamePath, const QString& relative) {
    if (gamePath.isEmpty()) return {};
    const QString path = FindPathNoCase(gamePath, relative);
    // A path FindPathNoCase returns that is not an existing folder counts as none.
    return FolderExists(path) ? path : QString();
}

void LoadBitmaps(QStringList& files, const QString& gamePath, const QString& relative,
                 const char* source, LeftOutFiles* leftOut) {
    // Cleared first, so a reload replaces the old names. A missing folder passes "" on to the
    // listing.
    files.clear();
    ListBitmaps(files, GameFolder(gamePath, relative), source, leftOut);
}

}  // namespace

LoadResult LoadPlaneSkins(ReferenceTables& tables, const QString& gamePath, ErrorLog& log,
                          Prompts& prompts, Settings& settings, LeftOutFiles* leftOut) {
    // Cleared before any check, so a failed load leaves no rows from an earlier one.
    tables.SkinTable.clear();
    const char* const noFolders = "No aircraft skin folders found";
    const QString skinsPath = GameFolder(gamePath, "PaintSchemes/Skins");
    if (skinsPath.isEmpty()) {
        log.LogError(JoinGamePath(gamePath, "PaintSchemes/Skins/"),
                     "Path not found, ZEV with not run!");
        prompts.MsgBox("Check the error log file for errors.", MsgButtons::OK, MsgIcon::Critical,
                       kAppTitle);
        // The next start asks for the game folder again.
        settings.Save("GamePath", "");
        // The missing folder is logged twice over and the program is told to end, with no rows
        // built.
        log.LogError(noFolders, "LoadPlaneSkins");
        return LoadResult::EndProgram;
    }
    const QDir skins(skinsPath);
    // Hidden folders and files lying in the Skins folder give no rows.
    QStringList names = skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Names that differ only in letter case keep a fixed order too.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byName = a.compare(b, Qt::CaseInsensitive);
        // Order ignoring case first, with exact comparison to break ties: "b", "A", "a" sort as
        // "A", "a", "b".
        return byName != 0 ? byName < 0 : a < b;
    });
    for (const QString& name : names) {
        SkinRecord row;
        row.FolderPath = skins.filePath(name);
        row.Files = SkinFiles(row.FolderPath, "LoadPlaneSkins", leftOut);
        // FolderKey is what GetSkinIndex compares against.
        row.FolderKey = FolderKeyOf(name);
        tables.SkinTable.append(row);
    }
    // A Skins folder without sub-folders is only logged; the program goes on.
    if (tables.SkinTable.isEmpty()) log.LogError(noFolders, "LoadPlaneSkins");
    return LoadResult::Continue;
}

void ReLoadSinglePlaneSkin(ReferenceTables& tables, int index, ErrorLog& log,
                           LeftOutFiles* leftOut) {
    // An out-of-range index is logged and leaves the table untouched.
    if (index < 0 || index >= tables.SkinTable.size()) {
        log.LogError(QString("No skin folder row %1").arg(index), "ReLoadSinglePlaneSkin");
        return;
    }
    SkinRecord& row = tables.SkinTable[index];
    // Only the file list is rebuilt; FolderPath and FolderKey stay as loaded.
    row.Files = SkinFiles(row.FolderPath, "ReLoadSinglePlaneSkin", leftOut);
}

void LoadPilotSkins(QStringList& pilotSkinFiles, const QString& gamePath, LeftOutFiles* leftOut) {
    LoadBitmaps(pilotSkinFiles, gamePath, "PaintSchemes/Pilots", "LoadPilotSkins", leftOut);
}

void LoadNoseArt(QStringList& noseArtFiles, const QString& gamePath, LeftOutFiles* leftOut) {
    LoadBitmaps(noseArtFiles, gamePath, "PaintSchemes/Noseart", "LoadNoseArt", leftOut);
}

int GetSkinIndex(const ReferenceTables& tables, const QString& folderName) {
    // Both sides are lower-cased, but folderName keeps its underscores and hyphens, so it matches
    // only when given in FolderKey form.
    const QString wanted = folderName.toLower();
    for (qsizetype i = 0; i < tables.SkinTable.size(); ++i)
        if (tables.SkinTable.at(i).FolderKey.toLower() == wanted) return static_cast<int>(i);
    // No match, and an empty table, both give 0, so 0 also stands for no match.
    return 0;
}

const SkinRecord& SkinRowAt(const ReferenceTables& tables, int index) {
    // An out-of-range index gets a shared empty record, so the caller always receives a reference
    // it can read.
    static const SkinRecord none;
    if (index < 0 || index >= tables.SkinTable.size()) return none;
    return tables.SkinTable.at(index);
}

QString GetGameFilePath(const QString& gamePath, const QString& line) {
    // The path is the second space-separated word of the trimmed line. "skin 3do/Plane/a.bmp"
    // gives "3do/Plane/a.bmp"; two spaces in a row leave an empty second word and give "".
    const QStringList parts = line.trimmed().split(' ');
    if (parts.size() < 2 || parts.at(1).isEmpty()) return {};
    // Slashes become backslashes before the lookup that ignores letter case.
    const QString relative = QString(parts.at(1)).replace('/', '\\');
    const QString existing = gamePath.isEmpty() ? QString() : FindPathNoCase(gamePath, relative);
    // When no existing path matches, the path is still built by joining, so a file not yet present
    // gets a path too.
    const QString path = existing.isEmpty() ? JoinGamePath(gamePath, relative) : existing;
    // A name that leads out of the game folder ("..", a link) names no game file.
    return PathInsideFolder(path, gamePath) ? path : QString();
}
