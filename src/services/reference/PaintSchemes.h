#pragma once
// The game's paint-scheme folders: one sub-folder of "PaintSchemes/Skins" per aircraft
// skin folder (SkinTable), and the flat folders "PaintSchemes/Pilots" and
// "PaintSchemes/Noseart" (the main window's PilotSkinFiles and NoseArtFiles). Folder and
// file names are found without regard to letter case, as on Windows; listings are sorted
// by name without regard to letter case.
#include <QString>
#include <QStringList>

#include "services/reference/ReferenceTables.h"

class ErrorLog;
class LeftOutFiles;
class Prompts;
class Settings;

// The loaders note in leftOut (when given) the files each folder's listing left out.

// Rebuilds SkinTable from gamePath. When the game folder has no "PaintSchemes/Skins" it
// logs the path with "Path not found, ZEV with not run!", shows "Check the error log file
// for errors.", empties the setting GamePath, logs under "LoadPlaneSkins" and returns
// EndProgram (the caller ends the program). A Skins folder without sub-folders leaves the
// table empty, is logged under "LoadPlaneSkins", and the program goes on.
LoadResult LoadPlaneSkins(ReferenceTables& tables, const QString& gamePath, ErrorLog& log,
                          Prompts& prompts, Settings& settings, LeftOutFiles* leftOut = nullptr);

// Rebuilds the Files of row index from its FolderPath (after a skin was copied into it).
// An index without a row is logged under "ReLoadSinglePlaneSkin".
void ReLoadSinglePlaneSkin(ReferenceTables& tables, int index, ErrorLog& log,
                           LeftOutFiles* leftOut = nullptr);

// Empty the list and fill it with the full paths of the folder's ".bmp" files; a missing
// folder leaves it empty.
void LoadPilotSkins(QStringList& pilotSkinFiles, const QString& gamePath,
                    LeftOutFiles* leftOut = nullptr);
void LoadNoseArt(QStringList& noseArtFiles, const QString& gamePath,
                 LeftOutFiles* leftOut = nullptr);

// Index of the first row whose FolderKey equals folderName ignoring letter case; 0 when no
// row matches, also when the table is empty: check the row exists (SkinRowAt) before use.
int GetSkinIndex(const ReferenceTables& tables, const QString& folderName);
// Row index of SkinTable, or an empty row (no files) when there is none.
const SkinRecord& SkinRowAt(const ReferenceTables& tables, int index);

// The full path of the game file named by a mission line "key relative/path" (leading and
// trailing blanks ignored, "/" or "\" separators). The existing file is found without
// regard to letter case; "" when the line has no path after its key, and when the path
// leads out of the game folder after resolving ".." and links.
QString GetGameFilePath(const QString& gamePath, const QString& line);
