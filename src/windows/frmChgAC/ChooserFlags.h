#pragma once
// The chooser's flag image list: one picture per country name of the squadron table.
// The pictures are the flight list's flags; "USA" is drawn here since the flight list
// has none.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace chgac {

// The 22 keys of the image list, in order.
const QStringList& ChooserFlagKeys();
// The picture of key; the neutral flag when key is not in the list, none for an empty key.
QIcon ChooserFlag(const QString& key);

}  // namespace chgac
