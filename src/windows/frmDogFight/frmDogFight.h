#pragma once
// The home-base editor: the army colour, the area size and the aircraft of each home base
// of one dogfight mission. The window reloads the dogfight pool (DogfightTable) from
// "ZEV_DF.txt" when it loads and works on its own copy of the home bases of mission Idx;
// it stores nothing. After Apply (frmCancel() is 0) the caller applies WorkingCopy()
// through the document.
//
// Use: frmDogFight w(ctx); w.SetIdx(ctx.document.CurMission()); w.exec();
//      if (w.frmCancel() == 0) ctx.document.ReplaceBornPlaces(w.WorkingCopy());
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

    // The mission (index in MissionArray) whose home bases are edited; set before showing.
    void SetIdx(int idx) { idx_ = idx; }
    int Idx() const { return idx_; }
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
    QStringList RowTexts(int list, bool selectedOnly) const;
    BornPlaceRecord* Base();

    void OnStep(int value);
    void OnColourChosen(int index);
    void OnSlider(int value);
    void OnDefault();
    void OnApply();

    AppContext& ctx_;
    int idx_ = 0;
    int frmCancel_ = -1;
    bool loaded_ = false;
    bool filling_ = false;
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
