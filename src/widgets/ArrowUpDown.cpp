/*
 * Stacks two arrow buttons with no margins, keeps a value clamped to a range and writes it to the
 * buddy label; only Step emits stepped.
 */
#include "widgets/ArrowUpDown.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ArrowUpDown::ArrowUpDown(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName("updUp");
    down_->setObjectName("updDown");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setFixedSize(20, 12);
        layout->addWidget(button);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void ArrowUpDown::SetBuddy(QLabel* buddy) {
    buddy_ = buddy;
    ShowValue();
}

void ArrowUpDown::SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
    // Arrows are on only for two or more values, so a minimum equal to the maximum disables them
    // too; SetValue re-clamps the current value.
    up_->setEnabled(maximum > minimum);
    down_->setEnabled(maximum > minimum);
    SetValue(value_);
}

void ArrowUpDown::SetValue(int value) {
    value_ = max_ < min_ ? min_ : qBound(min_, value, max_);
    ShowValue();
}

void ArrowUpDown::Step(int direction) {
    if (max_ < min_) return;
    const int next = qBound(min_, value_ + direction, max_);
    // At a bound the clamped value equals the current one, so the click emits nothing: value 4
    // with maximum 4 stays silent on up.
    if (next == value_) return;
    value_ = next;
    ShowValue();
    emit stepped(value_);
}

void ArrowUpDown::ShowValue() {
    if (buddy_) buddy_->setText(QString::number(value_));
}
