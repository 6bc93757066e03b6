#include "mainwindow/CommandLine.h"

#include <QFileInfo>

#include "app/AppContext.h"
#include "platform/RegularFile.h"
#include "services/FileHelpers.h"

QString ChkComLine(AppContext& ctx, const QStringList& args) {
    // The program was written against one command-line text split at ","; the system
    // hands us words, so put the text back together first (a path may hold blanks).
    const QString text = args.join(' ');
    if (text.isEmpty()) return {};
    // A path that exists is taken whole, "," and all: the desktop hands us such paths.
    const QStringList items = QFileInfo::exists(text) ? QStringList{text} : text.split(',');

    if (items.first().toLower() == "-restore") {
        ctx.services.settings.DeleteRegKeyTree(kProgramKey, RootKey::CurrentUser);
        return {};
    }

    const QString first = items.first();
    ctx.CmdLineFolder = first;
    ctx.OpenBriefing = first.toLower().contains("properties");
    const QFileInfo info(first);
    if (info.isFile()) {
        ctx.CmdLineFile = info.fileName();
        ctx.CmdLineFolder = GetFolderOfPath(info.absoluteFilePath());
    }
    QString refusal;
    if (!FolderExists(ctx.CmdLineFolder)) {
        ctx.CmdLineFolder.clear();
        if (!first.isEmpty()) refusal = first + " " + FileRefusal(first);
    } else if (!info.isFile()) {
        ctx.CmdLineFolder = WithTrailingSeparator(QFileInfo(first).absoluteFilePath());
    }

    if (items.size() > 1) ctx.ExcludeList = items.at(1);
    return refusal;
}
