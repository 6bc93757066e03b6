/*
 * Builds small reference tables for the aircraft chooser's tests and the helpers that drive it.
 * ChooserTables gives five aircraft rows, five squadron countries with their regiments, and four
 * countries. Open makes a new chooser, sets plane, army and squadron and shows it without a modal
 * loop. The click helpers find a tree node by its exact text, or a list row by its index, and
 * click its centre in the viewport.
 */
#include "ChooserFixture.h"

#include <QTest>

namespace {
// Sets only army, names and flyable; every other field keeps its default.
AircraftRecord Plane(const QString& army, const QString& display, const QString& cls, bool flyable) {
    AircraftRecord r;
    r.Army = army;
    r.DisplayName = display;
    r.ClassName = cls;
    r.Flyable = flyable;
    return r;
}
SquadronCountryRecord Country(const QString& code, const QString& name, const QString& army,
                              const QStringList& regiments) {
    SquadronCountryRecord r{army, code, name, {}};
    // Each regiment's second field is its code followed by " data", e.g. "r01 data".
    for (const QString& c : regiments) r.Regiments.append(RegimentRecord{c, c + " data"});
    return r;
}
}  // namespace

ReferenceTables ChooserTables() {
    ReferenceTables t;
    t.AircraftTable = {Plane("Red", "Yak-9", "Yak-9", true),
                       Plane("Red", "Pe-2 Series 84", "Pe-2series84", false),
                       Plane("Blue", "Bf-109G-6", "Bf-109G6", true),
                       Plane("Blue", "He-111 Red Tail", "He-111H2", false),
                       Plane("Blue", "Bf 109 G-6 late", "Bf-109G6", true)};
    t.SquadronTable = {Country("ru", "USSR", "red", {"r01", "1GvIAP"}),
                       Country("gb", "RAF", "red", {"No19Sqn"}),
                       Country("de", "Germany", "blue", {"g01", "I_JG52", "II_JG52"}),
                       Country("xx", "Atlantis", "green", {"AT1"}),
                       Country("nn", "Neutral", "white", {"n01"})};
    t.CountryTable = {CountryRecord{"ru", "USSR", "red", "ru"},
                      CountryRecord{"gb", "Great Britain", "red", "gb"},
                      CountryRecord{"de", "Germany", "blue", "de"},
                      CountryRecord{"nn", "Neutral", "white", "nn"}};
    return t;
}

frmChgAC& ChooserTest::Open(const QString& plane, const QString& army, const QString& squadron) {
    // Each Open replaces the previous chooser, which the unique_ptr then destroys.
    win = std::make_unique<frmChgAC>(ctx);
    win->SetPlane(plane);
    win->SetArmy(army);
    win->SetSquadron(squadron);
    win->show();
    return *win;
}

QTreeWidgetItem* ChooserTest::Node(const QString& text) const {
    const QList<QTreeWidgetItem*> found =
        Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

QString ChooserTest::SelectedNodeText() const {
    const QList<QTreeWidgetItem*> selected = Tree()->selectedItems();
    // Gives the first column of the first selected node, or an empty string when nothing is
    // selected.
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void ChooserTest::ClickNode(const QString& text) {
    QTreeWidgetItem* node = Node(text);
    // ASSERT_NE returns only from this helper when the node is missing.
    ASSERT_NE(node, nullptr) << text.toStdString();
    // Only the direct parent is expanded; a hidden child would give an empty rectangle to click
    // on.
    if (node->parent()) node->parent()->setExpanded(true);
    Tree()->scrollToItem(node);
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {},
                      Tree()->visualItemRect(node).center());
}

void ChooserTest::ClickRow(int row) {
    // The row must exist: a null item is passed on without a check.
    QListWidgetItem* item = List()->item(row);
    List()->scrollToItem(item);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
}
