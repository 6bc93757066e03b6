#pragma once
// "Check for Updates": fetches the version file "/zev/version.txt" from the update
// server (setting "UpdateServer") and tells the user whether a newer version is out; the
// web site (setting "WebSite") opens on request. The fetch comes in as a seam so that
// tests never touch the network; the real one gives up after a time limit, so no network
// is an answer, not a hang. Nothing here logs.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/gui/NetworkFetch.h"

class Launcher;
class Prompts;
class Settings;

// The bytes at url, or nothing when they could not be fetched.
using VersionFetch = std::function<std::optional<QByteArray>(const QUrl& url)>;

inline constexpr const char* kDefaultUpdateServer = "https://zev-edit.example.org";
inline constexpr const char* kDefaultWebSite = "https://zev-edit.example.org";
inline constexpr const char* kNoConnection = "Unable to make connection.";

// This program's version: major.minor.revision ("2.0.9").
QString VersionText();

// The version file's URL on the server named by the setting "UpdateServer".
QUrl VersionFileUrl(const Settings& settings);

// The version file's content (each byte a Windows-1252 character), or kNoConnection when
// it could not be fetched or is not a version (digits and dots, blanks around allowed).
QString GetLatestVersion(const VersionFetch& fetch, const QUrl& url);

// Compares two versions part by part, numbers as numbers ("2.0.10" after "2.0.9");
// parts that are not numbers compare as text. Negative, zero or positive.
int CompareVersions(const QString& a, const QString& b);

// The whole command: fetch, then one message (the failure, the newer version with the
// offer to open the web site, or both versions).
void CheckForUpdates(Prompts& prompts, Launcher& launcher, const Settings& settings,
                     const VersionFetch& fetch);
