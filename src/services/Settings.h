#pragma once
// The program's settings over the registry store. The sub-key "set path" stands for the
// program's own key (SettingsKeyPath); any other sub-key is used as given. Reads give the
// caller's default for a missing or empty value; writes fail silently.
#include <QString>
#include <QVariant>

#include "platform/RegistryStore.h"

inline constexpr const char* kSetPath = "set path";
inline constexpr const char* kProgramKey = "Software\\Orlenwick\\ZEV Edit";

class Settings {
public:
    explicit Settings(RegistryStore& store) : store_(store) {}

    void SetSettingsKeyPath(const QString& path) { keyPath_ = path; }
    const QString& SettingsKeyPath() const { return keyPath_; }
    RegistryStore& Store() { return store_; }

    // Text values come back as QString, 32-bit values as quint32; an invalid QVariant
    // ("nothing") only when subKey is "set path" and the key path is not set yet.
    QVariant GetRegSetting(const QString& valueName, const QString& subKey, RootKey root,
                           const QVariant& defaultValue) const;
    // kind 0 writes text, kind 1 a 32-bit number, any other kind only creates the key.
    void SaveRegSetting(const QVariant& value, const QString& valueName, const QString& subKey,
                        RootKey root, int kind = 0);
    void DeleteRegKeyTree(const QString& subKey, RootKey root);

    // Shortcuts for the program's key under the current user.
    QString Get(const QString& valueName, const QString& defaultValue = {}) const;
    bool GetBool(const QString& valueName, bool defaultValue) const;
    void Save(const QString& valueName, const QString& value);

private:
    QString Resolve(const QString& subKey) const;

    RegistryStore& store_;
    QString keyPath_;
};

// "True"/"False" (any case) or a number (non-zero is true); other texts give fallback.
bool TextToBool(const QString& text, bool fallback);
inline QString BoolToText(bool value) { return value ? "True" : "False"; }
