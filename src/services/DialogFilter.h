#pragma once
// Dialog filters: the callers' "Description|pattern|Description|pattern" texts in the
// name-filter form Qt's file dialogs take. Patterns ("*.wav", ";" between several) are
// made to match without regard to letter case, as on Windows: "*.wav" becomes
// "*.[wW][aA][vV]", which both the widget and the desktop's native dialogs understand.
#include <QString>
#include <QStringList>

// "Sound file (*.wav)|*.wav" gives {"Sound file (*.wav) (*.[wW][aA][vV])"}; "*.*" stands
// for every file ("*"). Show them with the details hidden, so the user reads the
// caller's description. An empty filter gives an empty list (every file).
QStringList QtNameFilters(const QString& filter);

QString CaseInsensitivePattern(const QString& pattern);
