#pragma once
// The home-base editor: the army colour, the area size and the aircraft of each home base
// of one dogfight mission. The window reloads the dogfight pool (DogfightTable) from
// "ZEV_DF.txt" when it loads, adds to its reserve the aircraft the bases list and it
// lacks, and works on the copy of the home bases it is given; it stores nothing. After
// Apply (frmCancel() is 0) the caller applies WorkingCopy() through the document.
//
// Use: frmDogFight w(ctx); w.SetBases(mission.BornPlaces); w.exec();
//      if (w.frmCancel() == 0) ctx.document.ReplaceBornPlaces(w.WorkingCopy());
// View-only (a mission shown read-only), the bases can be looked through but nothing
// changes them: no Apply, no Default, no moves, colour and size shown but off.
#include <QDialog>
#include <QList>

#include "mission/MissionRecord.h"

struct AppContext;
class ArrowUpDown;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;

class frmDogFight : public QDialog {
    Q_OBJECT
public:
    explicit frmDogFight(AppContext& ctx, QWidget* parent = nullptr);

    // The home bases to edit; set before showing.
    void SetBases(const QList<BornPlaceRecord>& bases) { given_ = bases; }
    void SetViewOnly(bool viewOnly);
    // 0 after Apply; -1 after Cancel or the close box (nothing was stored).
    int frmCancel() const { return frmCancel_; }

    // The window's copy of the bases, as edited so far.
    const QList<BornPlaceRecord>& WorkingCopy() const { return bases_; }
    int CurrentBase() const { return current_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Load();
    void InitHomeBases();
    void ShowHomeBase();
    void MoveSelected(int list, const QString& flag);
    void AfterMove();
    void ShowSwatch(int army);
    // The pool rows (DogfightTable indexes) of list's rows, in list order.
    QList<int> PoolRows(int list, bool selectedOnly) const;
    BornPlaceRecord* Base();

    void OnStep(int value);
    void OnColourChosen(int index);
    void OnSlider(int value);
    void OnDefault();
    void OnApply();

    AppContext& ctx_;
    QList<BornPlaceRecord> given_;
    int frmCancel_ = -1;
    bool loaded_ = false;
    bool filling_ = false;
    bool viewOnly_ = false;
    QList<BornPlaceRecord> bases_;
    int current_ = 0;

    QGroupBox* fra_ = nullptr;
    QLabel* lbl_ = nullptr;
    ArrowUpDown* upd_ = nullptr;
    QComboBox* cbo_ = nullptr;
    QLabel* lblColor_ = nullptr;
    QSlider* slide_ = nullptr;
    QTreeWidget* lstAC_[2] = {nullptr, nullptr};
    QPushButton* cmd1_[2] = {nullptr, nullptr};
    QPushButton* cmd2_ = nullptr;
    QPushButton* cmd_[2] = {nullptr, nullptr};
};
