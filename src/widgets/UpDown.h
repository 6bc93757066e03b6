#pragma once
// A pair of arrow buttons bound to a text box (the Windows up-down control). A step
// starts from the box's number when it holds one, writes the new value into the box
// (so the box's own change handling runs) and then keeps its value in step.
// valueChanged fires for every change of the value, from a step or from SetValue: the
// delayed start stores the flight's start time on it.
#include <QWidget>

class QLineEdit;

namespace flights {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, int step, QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy) { buddy_ = buddy; }
    int Value() const { return value_; }
    int Minimum() const { return min_; }
    int Maximum() const { return max_; }
    // Clamped to the range; emits valueChanged when the value moves.
    void SetValue(int value);
    // A new top of the range (not below the bottom); the value is held to it.
    void SetMaximum(int maximum);
    // One step up (+1) or down (-1), as a click on an arrow.
    void Step(int direction);

signals:
    void valueChanged(int value);

private:
    int min_, max_, step_;
    int value_;
    QLineEdit* buddy_ = nullptr;
};

}  // namespace flights
