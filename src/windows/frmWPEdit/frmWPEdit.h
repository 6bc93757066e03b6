#pragma once
// The duplicate-flight dialog: how many copies of the current flight "Create Duplicate
// Groups" makes and by how much each copy moves from the one before it (height and
// distance in metres, landing speed in km/h). It only collects the four numbers.
//
// The caller owns the window: it sets AirCraftType, shows it with exec(), reads
// frmCancel and, unless that is true, ACNumber, Altitude, Distance and Speed. The close
// box leaves frmCancel false, so the caller treats it like Apply. Nothing fails here: a
// box refuses a text that is no usable number by putting back its last accepted text;
// negative numbers only where the box's up-down goes below 0, and there a lone "-"
// stays while the user types on (the box is put back if it is left so).
#include <QDialog>
#include <QString>
#include <algorithm>
#include <array>
#include <limits>

#include "app/AppContext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace flights {
class UpDown;
}

class frmWPEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmWPEdit(AppContext& ctx, QWidget* parent = nullptr);

    // Input: the display name of the flight's aircraft, shown in the frame caption.
    void SetAirCraftType(const QString& name) { airCraftType_ = name; }
    // Input: how many copies the flight's wing names allow (DuplicateCapacity); the
    // window says so, its up-down stops there and a larger typed number is refused.
    void SetMaxCopies(int copies) { maxCopies_ = std::max(copies, 0); }
    int MaxCopies() const { return maxCopies_; }
    QString AirCraftType() const { return airCraftType_; }

    // Results, read after exec() returned.
    qint16 Altitude() const { return altitude_; }  // height step, metres
    qint16 Distance() const { return distance_; }  // east and north step, metres
    qint16 Speed() const { return speed_; }        // landing speed step, km/h
    qint16 ACNumber() const { return acNumber_; }  // number of copies
    bool frmCancel() const { return cancel_; }     // the user chose "Cancel"

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void Load();
    void OnBoxChanged(int index);
    void OnBoxLeft(int index);
    QString MaxCopiesText() const;
    static constexpr int kMostCopies = 25;  // the copies' up-down goes no higher

    AppContext& ctx_;
    QString airCraftType_;
    qint16 altitude_ = 10;
    qint16 distance_ = 10;
    qint16 speed_ = 10;
    qint16 acNumber_ = 1;
    bool cancel_ = false;
    bool loaded_ = false;
    int maxCopies_ = std::numeric_limits<int>::max();

    QGroupBox* fra1_ = nullptr;
    QLabel* lblMaxCopies_ = nullptr;
    std::array<QLineEdit*, 4> txtInput_{};
    std::array<flights::UpDown*, 4> udWP_{};
    std::array<QString, 4> accepted_;  // each box's last accepted text
    std::array<int, 4> startValue_{};  // the up-downs' values at each load
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
};
