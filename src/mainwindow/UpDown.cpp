/*
 * Lays out two auto-repeating arrow buttons, up above down, which call Step with +1 and -1. Step
 * takes the buddy box's number when it has one, else value_ (the minimum at first, then the last
 * result), adds the increment and clamps. With range 0 to 100 and increment 5, "98" stepped up
 * gives 100.
 */
#include "mainwindow/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "services/Numbers.h"

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, int increment, QWidget* parent)
    : QWidget(parent),
      buddy_(buddy),
      min_(minimum),
      max_(maximum),
      inc_(increment),
      value_(minimum) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int direction : {1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(direction > 0 ? "up" : "down");
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // The arrows take no focus, so the buddy box keeps it.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(18, 12);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { Step(direction); });
        layout->addWidget(arrow);
    }
}

void UpDown::Step(int direction) {
    if (!buddy_) return;
    const QString text = buddy_->text();
    if (IsNumeric(text)) value_ = static_cast<int>(Val(text));
    value_ = std::clamp(value_ + direction * inc_, min_, max_);
    buddy_->setText(QString::number(value_));
}
