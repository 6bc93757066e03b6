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
// The picture of key; a null icon when key is not in the list.
QIcon ChooserFlag(const QString& key);

}  // namespace chgac
