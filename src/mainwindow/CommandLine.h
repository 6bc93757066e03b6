#pragma once
// The command line: "<folder or file>[,<exclusion list>[,...]]" or "-restore"; a text
// that names an existing file or folder is that path alone, even with "," in it.
// ChkComLine fills the main window's CmdLineFolder, CmdLineFile, OpenBriefing and
// ExcludeList in ctx, or deletes the program's settings key for "-restore". A path that
// is neither a file nor a folder leaves CmdLineFolder empty.
#include <QStringList>

struct AppContext;

// args are the arguments after the program's name, as the system passed them. Returns
// why the path named was not taken ("<path> doesn't exist"), "" when it was or none was.
QString ChkComLine(AppContext& ctx, const QStringList& args);
