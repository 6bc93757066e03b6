#include "windows/frmWPEdit/frmWPEdit.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "services/AppInfo.h"
#include "services/NumberRange.h"
#include "services/Numbers.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "widgets/UpDown.h"
#include "windows/frmWPEdit/StepInput.h"

frmWPEdit::frmWPEdit(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmWPEdit");
    setWindowTitle(kAppTitle);
    BuildControls();
}

void frmWPEdit::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
    QDialog::showEvent(event);
}

void frmWPEdit::Load() {
    RestoreFormPosition(*this, ctx_.services.settings);
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    // The copies need wing names of the flight's regiment: no more than are free.
    const bool capped = maxCopies_ < std::numeric_limits<int>::max();
    udWP_[3]->SetMaximum(std::min(kMostCopies, maxCopies_));
    lblMaxCopies_->setVisible(capped);
    if (capped) lblMaxCopies_->setText(MaxCopiesText());
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
    for (int i = 0; i < 4; ++i) udWP_[i]->SetValue(startValue_[i]);
    altitude_ = udWP_[0]->Value();
    distance_ = udWP_[1]->Value();
    speed_ = udWP_[2]->Value();
    acNumber_ = udWP_[3]->Value();
    for (int i = 0; i < 4; ++i) txtInput_[i]->setText(QString::number(udWP_[i]->Value()));
    fra1_->setTitle(QStringLiteral("Duplicate Flight - ") + airCraftType_);
    txtInput_[2]->setToolTip(wpedit::MphTip(txtInput_[2]->text()));
    txtInput_[1]->setToolTip(wpedit::FeetTip(txtInput_[1]->text()));
    txtInput_[0]->setToolTip(wpedit::FeetTip(txtInput_[0]->text()));
}

namespace {
// The boxes by index, as their labels name them.
const char* const kBoxNames[] = {"Height", "Distance", "Speed", "Number of duplicate flights"};
}  // namespace

void frmWPEdit::OnBoxChanged(int index) {
    QLineEdit* box = txtInput_[index];
    const QString text = box->text();
    const bool negativeAllowed = udWP_[index]->Minimum() < 0;
    // A lone "-" waits for its digits; the value stays the last accepted one.
    if (wpedit::IsSignAlone(text, negativeAllowed)) return;
    const std::optional<qint16> value = wpedit::AcceptedNumber(text, negativeAllowed);
    // A number beyond the copies the regiment allows, or outside the steps' 16-bit range, is
    // refused like a letter, with a word why that names the box and the text.
    const QString why = value && index == 3 && *value > maxCopies_ ? MaxCopiesText()
                        : !value && IsNumeric(text) ? RangeMessage(FieldRange{-32768, 32767}, {})
                                                    : QString();
    if (!value || !why.isEmpty()) {
        if (!why.isEmpty())
            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                               TypedRefusal(kBoxNames[index], text, why), box);
        box->setText(accepted_[index]);
        return;
    }
    switch (index) {
        case 0:
            altitude_ = *value;
            box->setToolTip(wpedit::FeetTip(text));
            break;
        case 1:
            distance_ = *value;
            box->setToolTip(wpedit::FeetTip(text));
            break;
        case 2:
            box->setToolTip(wpedit::MphTip(text));
            speed_ = *value;
            break;
        default:
            acNumber_ = *value;
            break;
    }
    accepted_[index] = text;
}

// A box left with its sign alone shows its value again.
void frmWPEdit::OnBoxLeft(int index) {
    if (!wpedit::AcceptedNumber(txtInput_[index]->text()))
        txtInput_[index]->setText(accepted_[index]);
}

QString frmWPEdit::MaxCopiesText() const {
    return QString("At most %1: the free wing names of this flight's regiment.").arg(maxCopies_);
}

void frmWPEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setWindowTitle(kAppTitle);
    QDialog::changeEvent(event);
}

void frmWPEdit::keyPressEvent(QKeyEvent* event) {
    // Escape means "Cancel" here, not the close box (which counts as Apply).
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmWPEdit::done(int result) {
    SaveFormPosition(*this, ctx_.services.settings);
    loaded_ = false;  // a later showing loads afresh
    QDialog::done(result);
}
