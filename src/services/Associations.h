#pragma once
// The association of mission (".mis") and briefing (".properties") files with the
// program. Its record is the six keys of the emulated HKEY_CLASSES_ROOT in the settings
// store, whose ".mis" key the start-up and the preferences read back; on the desktop it
// is a desktop entry and a MIME package in the user's data folder (DesktopEntry.h).
// Both are written and removed together, and the desktop is told once afterwards. The
// program never becomes the handler of files that are not missions or briefings: an
// extension key that names another program's type is left to it, and the briefing type
// claims "*.properties" only where no other type does (a low-weight glob).
// Turning it on or off is done whole or not at all: when a desktop file cannot be written
// or removed, or the store does not keep the keys, everything stays as it was, and the
// reason is logged under the procedure's name and returned.
#include <QString>

#include "services/AppInfo.h"

class DesktopTools;
class ErrorLog;
class Settings;

// The application title as the association keys carry it.
inline constexpr const char* kAppTitleForAssociation = kAppTitle;
inline constexpr const char* kBriefingTypeName = "ZEV Briefing";

struct AssociationEnv {
    Settings& settings;
    ErrorLog& log;
    DesktopTools& tools;
    QString programPath;  // the executable's full path
    QString dataHome;     // the user's data folder (XDG_DATA_HOME)
};

// The command the keys hold: the program's folder joined with its executable's name
// without extension, then " %1" (not quoted: nothing runs it, it is our record).
QString AssociationCommand(const QString& programPath);

// True when the default value of the title's ".mis" key is not empty.
bool IsAssociated(const Settings& settings);

// Both return "" when done, else why nothing changed.
QString RegisterAssociations(const AssociationEnv& env);
// Takes the program's entry out of ".mis" and ".properties" (only when it still names
// our keys) and deletes the title's two keys with everything below them.
QString RemoveAssociations(const AssociationEnv& env);
