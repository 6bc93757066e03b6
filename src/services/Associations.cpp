#include "services/Associations.h"

#include <QFileInfo>

#include "platform/DesktopTools.h"
#include "services/DesktopEntry.h"
#include "services/ErrorLog.h"
#include "services/FileHelpers.h"
#include "services/Settings.h"

namespace {
const QString kTitle = kAppTitleForAssociation;
const QString kMisKey = kTitle + ".mis";
const QString kPropertiesKey = kTitle + ".properties";
const QString kCommandKey = "\\shell\\open\\command";

void SetDefault(Settings& settings, const QString& key, const QString& value) {
    settings.SaveRegSetting(value, "", key, RootKey::ClassesRoot, 0);
}

QString GetDefault(const Settings& settings, const QString& key) {
    return settings.GetRegSetting("", key, RootKey::ClassesRoot, "").toString();
}

// An extension that another program owns stays with it; the program takes only a free
// one (or its own), so removing the association gives back what was there.
void TakeIfFree(Settings& settings, const QString& extensionKey, const QString& ourKey) {
    const QString current = GetDefault(settings, extensionKey);
    if (current.isEmpty() || current.compare(ourKey, Qt::CaseInsensitive) == 0)
        SetDefault(settings, extensionKey, ourKey);
}

// The extension keys may serve other programs too: clear only our own entry.
void TakeOutOf(Settings& settings, const QString& extensionKey, const QString& ourKey) {
    if (GetDefault(settings, extensionKey).compare(ourKey, Qt::CaseInsensitive) == 0)
        SetDefault(settings, extensionKey, "");
}

void WriteKeys(const AssociationEnv& env) {
    const QString command = AssociationCommand(env.programPath);
    SetDefault(env.settings, kMisKey, kTitle);
    SetDefault(env.settings, kPropertiesKey, kBriefingTypeName);
    TakeIfFree(env.settings, ".mis", kMisKey);
    TakeIfFree(env.settings, ".properties", kPropertiesKey);
    SetDefault(env.settings, kMisKey + kCommandKey, command);
    SetDefault(env.settings, kPropertiesKey + kCommandKey, command);
}

void DeleteKeys(const AssociationEnv& env) {
    TakeOutOf(env.settings, ".mis", kMisKey);
    TakeOutOf(env.settings, ".properties", kPropertiesKey);
    env.settings.DeleteRegKeyTree(kMisKey, RootKey::ClassesRoot);
    env.settings.DeleteRegKeyTree(kPropertiesKey, RootKey::ClassesRoot);
}

QString Failed(const AssociationEnv& env, const QString& error, const char* procedure) {
    env.log.LogError(error, procedure);
    return error;
}

// The store fails silently; the keys read back tell whether it wrote them.
QString StoreFailure(const AssociationEnv& env) {
    return "Cannot write the settings file " + env.settings.Store().FilePath();
}
}  // namespace

QString AssociationCommand(const QString& programPath) {
    const QFileInfo program(programPath);
    return JoinName(program.absolutePath(), program.completeBaseName()) + " %1";
}

bool IsAssociated(const Settings& settings) { return !GetDefault(settings, kMisKey).isEmpty(); }

// The desktop files go first: when they cannot be written, the keys are left as they
// were, so the association reads back as it is.
QString RegisterAssociations(const AssociationEnv& env) {
    QString error;
    if (!WriteDesktopAssociation(env.programPath, env.dataHome, &error))
        return Failed(env, error, "RegisterAssociations");
    WriteKeys(env);
    if (!IsAssociated(env.settings)) {
        DeleteKeys(env);
        RemoveDesktopAssociation(env.dataHome);
        return Failed(env, StoreFailure(env), "RegisterAssociations");
    }
    NotifyAssocChanged(env.tools, env.dataHome);
    return {};
}

QString RemoveAssociations(const AssociationEnv& env) {
    QString error;
    if (!RemoveDesktopAssociation(env.dataHome, &error))
        return Failed(env, error, "RemoveAssociations");
    DeleteKeys(env);
    if (IsAssociated(env.settings)) {
        WriteKeys(env);
        WriteDesktopAssociation(env.programPath, env.dataHome, nullptr);
        return Failed(env, StoreFailure(env), "RemoveAssociations");
    }
    NotifyAssocChanged(env.tools, env.dataHome);
    return {};
}
