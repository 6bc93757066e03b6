/*
 * Fills the chooser's aircraft list and tree and finds nodes in them, each node keeping its key
 * and tag as item data under two roles. FillTree sets preselectKey_ and stationaryNode_, which
 * selection, the captions and Apply read later. In the normal mode, country nodes get one child
 * per regiment. In the stationary mode they stay childless and a closing "Default" node is
 * appended.
 */
#include "windows/frmChgAC/ChooserTree.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "windows/frmChgAC/ChooserFlags.h"
#include "windows/frmChgAC/ChooserText.h"
#include "windows/frmChgAC/frmChgAC.h"

namespace chgac {

namespace {
// Both roles sit in column 0. MakeNode writes them and NodeKey and NodeTag read them, so the three
// must use the same values.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;
}  // namespace

QTreeWidgetItem* MakeNode(const QString& key, const QString& text, const QString& tag,
                          const QColor& colour) {
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, kKeyRole, key);
    node->setData(0, kTagRole, tag);
    node->setForeground(0, colour);
    return node;
}

QString NodeKey(const QTreeWidgetItem* node) {
    // A null node gives an empty string, so callers can pass SelectedNode() without checking it
    // first.
    return node ? node->data(0, kKeyRole).toString() : QString();
}
QString NodeTag(const QTreeWidgetItem* node) {
    return node ? node->data(0, kTagRole).toString() : QString();
}
bool IsSquadronNode(const QTreeWidgetItem* node) { return node && node->parent(); }

}  // namespace chgac

bool frmChgAC::FillPlaneList() {
    lstPlanes_->clear();
    int preselected = 0;
    int row = 0;
    for (const AircraftRecord& plane : ctx_.tables.AircraftTable) {
        // When no row matches, preselected stays 0 and the first aircraft is selected.
        if (plane.ClassName == planeField_) preselected = row;  // the last equal row wins
        lstPlanes_->addItem(chgac::PlaneLine(ctx_.tables, plane));
        ++row;
    }
    if (row == 0) return false;
    lstPlanes_->setCurrentRow(preselected);
    lstPlanes_->scrollToItem(lstPlanes_->currentItem());
    return true;
}

QTreeWidgetItem* frmChgAC::NodeByKey(const QString& key) const {
    // Only two levels are searched, countries and their direct children, which is all FillTree
    // builds.
    for (int i = 0; i < tview_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* country = tview_->topLevelItem(i);
        if (chgac::NodeKey(country) == key) return country;
        for (int j = 0; j < country->childCount(); ++j)
            if (chgac::NodeKey(country->child(j)) == key) return country->child(j);
    }
    return nullptr;
}

QTreeWidgetItem* frmChgAC::SelectedNode() const {
    const QList<QTreeWidgetItem*> selected = tview_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void frmChgAC::SelectNode(QTreeWidgetItem* node) {
    if (!node) return;
    // The parent is expanded first, so a squadron is visible before it becomes current and is
    // scrolled to.
    if (node->parent()) node->parent()->setExpanded(true);
    tview_->setCurrentItem(node);
    tview_->scrollToItem(node);
}

void frmChgAC::FillTree() {
    tview_->clear();
    preselectKey_.clear();
    const bool stationary = IsStationary();
    stationaryNode_ = nullptr;
    // The index is looked up once, before the loop. It is compared with rowIndex, which counts
    // every squadron table row in the same order.
    const int stationaryRow = stationary ? chgac::StationaryCountryRow(ctx_.tables, squadron_) : -1;
    int rowIndex = -1;
    for (const SquadronCountryRecord& row : ctx_.tables.SquadronTable) {
        ++rowIndex;
        const QString tag = chgac::CountryNameByCode(ctx_.tables, row.CountryCode.toLower());
        const QColor colour = chgac::ArmyColour(row.Army);
        QTreeWidgetItem* country = chgac::MakeNode(row.CountryName, row.CountryName, tag, colour);
        // A country without a flag is still listed, only without a picture.
        country->setIcon(0, chgac::ChooserFlag(row.CountryName));
        tview_->addTopLevelItem(country);
        if (stationary) {
            if (rowIndex == stationaryRow) stationaryNode_ = country;
            continue;
        }
        for (int j = 0; j < row.Regiments.size(); ++j) {
            const RegimentRecord& regiment = row.Regiments.at(j);
            // The key is the country name plus the regiment index, so a country with three
            // regiments gets keys ending in 0, 1 and 2. Each squadron node can therefore be found
            // apart from its country node.
            const QString key = row.CountryName + QString::number(j);
            country->addChild(chgac::MakeNode(key, regiment.Code, tag, colour));
            // This is a substring test: a wing name "ab12" contains a code "ab1" and so preselects
            // that regiment.
            if (preselectKey_.isEmpty() && squadron_.contains(regiment.Code.trimmed()))
                preselectKey_ = key;  // the first regiment in table order wins
        }
    }
    if (!stationary) {
        QTreeWidgetItem* node = preselectKey_.isEmpty() ? nullptr : NodeByKey(preselectKey_);
        SelectNode(node);
        // Without a squadron the flight would get no wing name of its own.
        cmdApply_->setEnabled(chgac::IsSquadronNode(node));
        return;
    }
    // The "Default" node is added after the loop, so it can never match stationaryRow. When no
    // country matched, SelectNode gets null and nothing is selected.
    tview_->addTopLevelItem(chgac::MakeNode("n", "Default", "Default", QColor(0, 0, 0)));
    SelectNode(stationaryNode_);
}
