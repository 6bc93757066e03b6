#pragma once
// The skin manager's files, without a window: the skins of an aircraft's skin folder, the
// photos in "Aircraft Images" (a linked photo is the skin's name followed by ".jpg", the
// cleared one "<skin>-bak.jpg") and the skin information files ("<aircraft display
// name>.ini", one section per skin). Names from skin files and the aircraft table become
// single file names inside their folder: a separator in them never reaches another folder.
// Failures return false or an empty result; nothing here shows a message.
#include <QList>
#include <QString>

#include "services/reference/ReferenceTables.h"

// One entry of the skin list: its shown name and its ".bmp" file ("" for "default" when
// the folder has no "default.bmp").
struct SkinEntry {
    QString Name;
    QString BitmapPath;
};

// The SkinTable row of the aircraft with this class name (its skin folder compared
// without regard to letter case), or nullptr when it has none.
const SkinRecord* FindSkinRow(const ReferenceTables& tables, const QString& className);

// The listed skins of a row in file order: "default" first, then each file's base name;
// a skin named "Void" is left out.
QList<SkinEntry> SkinEntries(const SkinRecord& row);

// folder joined with name + extension as one file of that folder; a "/" or "\" in name
// becomes "_", so the result always lies directly in folder.
QString FileInFolder(const QString& folder, const QString& name, const QString& extension);

QString LinkedPhotoPath(const QString& imagesFolder, const QString& skin);
QString ClearedPhotoPath(const QString& imagesFolder, const QString& skin);
QString InfoFilePath(const QString& imagesFolder, const QString& aircraftDisplayName);

// Copies source to the skin's linked photo. Never replaces an existing file: false when
// the linked photo exists already, when source is missing, or when the copy fails.
bool LinkPhoto(const QString& source, const QString& imagesFolder, const QString& skin);

// Moves the skin's linked photo to its cleared name, replacing an older cleared photo.
// False when there is no linked photo or the move fails.
bool UnlinkPhoto(const QString& imagesFolder, const QString& skin);

// The three notes of a skin.
struct SkinInfo {
    QString Skinner;
    QString Country;
    QString Comments;
};

// What the information file holds for a blank note; the boxes show it as their
// placeholder only.
inline constexpr const char* kEmptyNote = "Empty";

// The notes of a skin's section, whole; a missing file, section or key, and a note
// stored as kEmptyNote, give an empty note.
SkinInfo ReadSkinInfo(const QString& infoFile, const QString& skin);
// Writes the three notes into the skin's section (a blank note as "Empty"); line breaks
// are stored as the two characters "\n" so each value stays on one line. Returns why the
// file was not written ("" when it was): a file this user may not write (no write bit,
// another user's) is not touched, and the first note that could not be stops the rest.
QString WriteSkinInfo(const QString& infoFile, const QString& skin, const SkinInfo& info);
