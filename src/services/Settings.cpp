/*
 * Maps settings reads and writes onto the RegistryStore, with "set path" standing for the key path
 * given to SetSettingsKeyPath. Get, GetBool and Save are shortcuts through GetRegSetting and
 * SaveRegSetting.
 */
#include "services/Settings.h"

#include "services/Numbers.h"

QString Settings::Resolve(const QString& subKey) const {
    return subKey == QLatin1String(kSetPath) ? keyPath_ : subKey;
}

QVariant Settings::GetRegSetting(const QString& valueName, const QString& subKey, RootKey root,
                                 const QVariant& defaultValue) const {
    // Before the key path is set this returns an invalid QVariant rather than defaultValue, and
    // Get turns that into an empty text.
    if (subKey == QLatin1String(kSetPath) && keyPath_.isEmpty()) return {};
    const QVariant value = store_.Read(root, Resolve(subKey), valueName);
    if (!value.isValid()) return defaultValue;
    // A stored empty text counts as missing and gives defaultValue.
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty()) return defaultValue;
    return value;
}

void Settings::SaveRegSetting(const QVariant& value, const QString& valueName,
                              const QString& subKey, RootKey root, int kind) {
    if (subKey == QLatin1String(kSetPath) && keyPath_.isEmpty()) return;
    const QString key = Resolve(subKey);
    // For kind 1, Val reads the text and WholePart holds it to qint64 before the cast to quint32
    // wraps it: "3.7" stores 3, "-1" stores 0xFFFFFFFF, "abc" stores 0.
    if (kind == 0)
        store_.WriteText(root, key, valueName, value.toString());
    else if (kind == 1)
        store_.WriteDword(root, key, valueName,
                          static_cast<quint32>(WholePart<qint64>(Val(value.toString()))));
    else
        store_.CreateKey(root, key);
}

void Settings::DeleteRegKeyTree(const QString& subKey, RootKey root) {
    // subKey goes to the store as given, without Resolve.
    store_.DeleteTree(root, subKey);
}

QString Settings::Get(const QString& valueName, const QString& defaultValue) const {
    return GetRegSetting(valueName, kSetPath, RootKey::CurrentUser, defaultValue).toString();
}

bool Settings::GetBool(const QString& valueName, bool defaultValue) const {
    // The default travels as "True" or "False", so a missing value parses back to it; an unset key
    // path gives "" and TextToBool falls back to defaultValue.
    return TextToBool(Get(valueName, BoolToText(defaultValue)), defaultValue);
}

void Settings::Save(const QString& valueName, const QString& value) {
    SaveRegSetting(value, valueName, kSetPath, RootKey::CurrentUser, 0);
}

bool TextToBool(const QString& text, bool fallback) {
    const QString t = text.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0) return false;
    // Numbers count by value: "0" and "0.0" give false, "2.5" gives true.
    if (IsNumeric(t)) return Val(t) != 0;
    return fallback;
}
