#pragma once
// Items a drop-down list holds for values of the mission file that its own items do not
// name (a skin outside its folder, a skill beyond ace, six planes), so that such a value can
// always be chosen back by click, keys or wheel. Each stands after the list's own items,
// whose indexes keep their meaning; it shows the value as the file writes it, greyed, and
// its tip says why it is there. While a list shows one, the list draws its text greyed and
// its tip is the item's. Nothing here fails.
#include <QComboBox>
#include <optional>

namespace fileitems {

// Drops the list's file-value items.
void Clear(QComboBox* list);
// The index of the list's item for value: an existing file-value item for it, else a new
// one after all others, showing shown, with tip as its reason.
int Add(QComboBox* list, const QString& shown, const QString& value, const QString& tip);
// Makes the list's own item index a file-value item for value (a value the list's source
// was given for the mission, such as a load-out code added to its aircraft).
void MarkItem(QComboBox* list, int index, const QString& value, const QString& tip);
// The value that item index stands for when it is a file-value item; nothing for the list's
// own items (and for no item).
std::optional<QString> ValueOf(const QComboBox* list, int index);
// "<shown>" is not found among <where>: the reason of a file-value item.
QString NotFoundTip(const QString& shown, const QString& where);

// A value to show in a list: its own item for it (-1 for none) and, for a file-value
// item, its text (the value itself when empty).
struct ListValue {
    ListValue(QString v = {}, int i = -1, QString s = {})
        : value(std::move(v)), item(i), shown(std::move(s)) {}
    QString value;
    int item;
    QString shown;
};
// A whole number from low to high as the item it stands at in a list of those numbers
// (item 0 for low); any other text as a value without an item.
ListValue WholeNumberValue(const QString& text, int low, int high);

// Shows current in list: its own item, else a file-value item for it; nothing for an empty
// value without an item. The value the file holds (file, as read) gets a file-value item
// first when no own item stands for it, so that it can be chosen back. where names the
// list's items in the reason ("the pilot skins").
void ShowValue(QComboBox* list, const ListValue& current, const ListValue& file,
               const QString& where);

// Turns one of the list's own items on or off; one that is off says why in its tip.
void SetItemAllowed(QComboBox* list, int index, bool allowed, const QString& reason = {});

}  // namespace fileitems
