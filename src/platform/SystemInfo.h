#pragma once
// Names of the operating system and of the system's language, for the start-up log.
#include <QString>

QString OsVersionName();
QString SystemLanguageName();
