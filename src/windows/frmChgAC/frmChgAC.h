#pragma once
// The aircraft and squadron chooser: a list of every aircraft of the aircraft table and
// a tree of the squadron table's countries with their squadrons (or, in the stationary
// mode, countries only plus "Default"). Used by the flight pop-up's "Change Aircraft"
// and by the stationary-aircraft editor's "Change".
//
// The caller owns the window: it creates it, sets Plane, Army and Squadron, shows it
// with exec() and reads the results. The window changes no record and no table; it only
// reads ctx.tables. Loading happens when the window is first shown, not in the setters.
// A failure while loading is logged under "frmChgAC" and the window still opens.
#include <QDialog>
#include <QString>

#include "app/AppContext.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmChgAC : public QDialog {
    Q_OBJECT
public:
    explicit frmChgAC(AppContext& ctx, QWidget* parent = nullptr);

    // Inputs, set before exec().
    // Class name of the current aircraft, as written in mission files.
    void SetPlane(const QString& className) { planeField_ = className; }
    // "static" in any letter case selects the stationary mode; anything else (the
    // flight's army text) the normal mode.
    void SetArmy(const QString& army) { army_ = army; }
    // The flight's wing name (normal mode) or the stationary line's country code.
    void SetSquadron(const QString& squadron) { squadron_ = squadron; }

    QString Army() const { return army_; }
    QString Squadron() const { return squadron_; }

    // Results, read after exec() returned.
    // Display name of the chosen aircraft; "Cancel" when closed without Apply. Before
    // the window is shown it reads what SetPlane stored (one field serves both).
    QString SelPlane() const { return planeField_; }
    // Text of the chosen squadron node (normal mode); "" until an Apply sets it.
    QString SelSquad() const { return selSquad_; }
    // Normal mode: the army of the chosen node's country ("red", "blue", ...); "" when
    // the node names no country or until an Apply sets it. Stationary mode: the static
    // code of the country the user picked ("" for "Default" or one the tables lack);
    // the line's own code, as given to SetSquadron, when the user kept its country.
    QString SelSide() const { return selSide_; }
    // Stationary mode, after Apply: the user left the line's country as it was.
    bool KeptCountry() const { return keptCountry_; }
    // True once the user picked in the aircraft list during this showing.
    bool ChangedPlane() const { return changedPlane_; }

    bool IsStationary() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Load();
    bool FillPlaneList();  // false when the table gave no row to select
    void FillTree();
    QTreeWidgetItem* NodeByKey(const QString& key) const;
    QTreeWidgetItem* SelectedNode() const;
    void SelectNode(QTreeWidgetItem* node);
    void OnPlaneClicked();
    void OnPlaneRowChanged();
    void OnTreeClicked();
    void Apply();

    AppContext& ctx_;
    QString planeField_;
    QString army_;
    QString squadron_;
    QString selSquad_;
    QString selSide_;
    bool changedPlane_ = false;
    bool keptCountry_ = false;
    bool cancelFlag_ = true;
    bool loaded_ = false;
    bool filling_ = false;
    QString preselectKey_;
    // Stationary mode: the node of the country the line holds; null when none is known.
    QTreeWidgetItem* stationaryNode_ = nullptr;

    QGroupBox* fraPlane_ = nullptr;
    QListWidget* lstPlanes_ = nullptr;
    QGroupBox* fraSq_ = nullptr;
    QTreeWidget* tview_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
