/*
 * An integer value held in min_..max_ and stepped by a pair of auto-repeating arrow buttons,
 * optionally bound to a QLineEdit buddy. Each click runs Step. Step starts from the buddy's number
 * when the buddy holds one, writes the result into the buddy and only then calls SetValue, so the
 * box's own handlers see the text before valueChanged fires. SetValue and SetMaximum clamp the
 * value. TypedValue checks typed text against the range and the file's value, apart from the
 * buttons.
 */
#include "widgets/UpDown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "services/NumberRange.h"
#include "services/Numbers.h"

namespace flights {

UpDown::UpDown(int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent), min_(minimum), max_(maximum), step_(step), value_(minimum) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        // The arrows take no focus, so a click leaves the keyboard focus in the buddy box.
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetValue(int value) {
    // With a range of 0..59, SetValue(75) stores 59, and a value equal to the current one emits
    // nothing.
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    emit valueChanged(value_);
}

void UpDown::SetMaximum(int maximum) {
    // A maximum below min_ is raised to min_, so the range never turns over.
    max_ = std::max(maximum, min_);
    SetValue(value_);
}

void UpDown::Step(int direction) {
    int base = value_;
    if (buddy_ && IsNumeric(buddy_->text()))
        base = WholePart<int>(std::nearbyint(Val(buddy_->text())));
    // A number beyond an end is left as it is by a step away from the range.
    if ((base > max_ && direction > 0) || (base < min_ && direction < 0)) return;
    // With base 58, step 5 and a range of 0..59, 63 is clamped to 59. A buddy text of "7.6" rounds
    // to a base of 8.
    const int next = std::clamp(base + direction * step_, min_, max_);
    if (buddy_) buddy_->setText(QString::number(next));
    SetValue(next);
}

std::optional<QString> UpDown::TypedValue(const QString& typed,
                                          const std::optional<QString>& fileValue,
                                          bool whole) const {
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        if (fileValue && fileValue->isEmpty()) return QString();
        return std::nullopt;
    }
    // When SameNumber matches the text to the file's value, the file's own text is returned
    // unchanged and no range check is made.
    if (fileValue && SameNumber(text, *fileValue)) return *fileValue;
    const std::optional<double> value = NumberIn(text, FieldRange{double(min_), double(max_)});
    // Where whole is set, a number with a fraction such as 2.5 is refused.
    if (!value || (whole && *value != std::floor(*value))) return std::nullopt;
    return NumberToText(*value);
}

}  // namespace flights
