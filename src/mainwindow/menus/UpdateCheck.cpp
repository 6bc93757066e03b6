/*
 * Builds the program's version text, fetches the latest version from the update server and
 * compares the two. CheckForUpdates chains the steps: VersionFileUrl names the file,
 * GetLatestVersion fetches it through the injected fetch and screens it, CompareVersions orders it
 * against VersionText, and one message box reports the outcome.
 */
#include "mainwindow/menus/UpdateCheck.h"

#include <QRegularExpression>

#include "platform/CodePage.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/Settings.h"
#include "services/SystemHelpers.h"

QString VersionText() {
    return QString("%1.%2.%3").arg(kAppMajor).arg(kAppMinor).arg(kAppRevision);
}

QUrl VersionFileUrl(const Settings& settings) {
    QString server = settings.Get("UpdateServer", kDefaultUpdateServer).trimmed();
    while (server.endsWith('/')) server.chop(1);
    return QUrl(server + "/zev/version.txt");
}

QString GetLatestVersion(const VersionFetch& fetch, const QUrl& url) {
    // An empty fetch function counts as no connection, just like a failed fetch.
    const std::optional<QByteArray> bytes = fetch ? fetch(url) : std::nullopt;
    if (!bytes) return kNoConnection;
    // A proxy's or server's error page is no version: only digits and dots are.
    static const QRegularExpression version("^[0-9]+(\\.[0-9]+)*$");
    const QString text = DecodeAnsi(*bytes);
    // The accepted text is returned untrimmed; CheckForUpdates trims it.
    return version.match(text.trimmed()).hasMatch() ? text : QString(kNoConnection);
}

int CompareVersions(const QString& a, const QString& b) {
    const QStringList left = a.trimmed().split('.');
    const QStringList right = b.trimmed().split('.');
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        // A missing part counts as "0", so "2.0" equals "2.0.0"; "2.0.10" against "2.0.9" differs
        // only in the third part, 10 against 9, which gives 1.
        const QString x = left.value(i, "0");
        const QString y = right.value(i, "0");
        bool xNumber = false;
        bool yNumber = false;
        const qulonglong xValue = x.toULongLong(&xNumber);
        const qulonglong yValue = y.toULongLong(&yNumber);
        if (xNumber && yNumber) {
            if (xValue != yValue) return xValue < yValue ? -1 : 1;
        } else if (const int text = QString::compare(x, y); text != 0) {
            return text;
        }
    }
    return 0;
}

void CheckForUpdates(Prompts& prompts, Launcher& launcher, const Settings& settings,
                     const VersionFetch& fetch) {
    const QString own = VersionText();
    const QString latest = GetLatestVersion(fetch, VersionFileUrl(settings));
    // Only kNoConnection starts with "Unable", because an accepted version holds nothing but
    // digits and dots.
    if (latest.startsWith("Unable")) {
        prompts.MsgBox(latest, MsgButtons::OK, MsgIcon::Information, kAppTitle);
        return;
    }
    // A version file that ends with a line break still names the same version.
    const QString version = latest.trimmed();
    if (CompareVersions(version, own) > 0) {
        const QString site = settings.Get("WebSite", kDefaultWebSite);
        const MsgAnswer answer = prompts.MsgBox("Version " + version + " is available at " + site +
                                                    ".\nWould you like to go there now?",
                                                MsgButtons::YesNo, MsgIcon::Information, kAppTitle);
        if (answer == MsgAnswer::Yes) OpenWithAssociatedProgram(site, launcher, prompts);
        return;
    }
    prompts.MsgBox("Your version: " + own + "\n\nCurrent version: " + version, MsgButtons::OK,
                   MsgIcon::Information, kAppTitle);
}
