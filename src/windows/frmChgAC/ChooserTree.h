#pragma once
// Nodes of the chooser's tree. Each node carries its key and tag beside its text: the key
// finds the node to preselect, the tag names the node's country as the country table
// spells it (a squadron node carries its country's tag).
#include <QColor>
#include <QString>

class QTreeWidgetItem;

namespace chgac {

QTreeWidgetItem* MakeNode(const QString& key, const QString& text, const QString& tag,
                          const QColor& colour);
QString NodeKey(const QTreeWidgetItem* node);
QString NodeTag(const QTreeWidgetItem* node);
// A squadron node is a country's child; only such a node gives a flight a wing name.
bool IsSquadronNode(const QTreeWidgetItem* node);

}  // namespace chgac
