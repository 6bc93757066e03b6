#pragma once
// An up-down control bound to a text box, as the mission panel's cloud height uses it:
// two arrow buttons that step the number in the buddy box by Increment within
// [Minimum, Maximum]. A buddy text that is no number counts as the control's last value.
// The buddy's own change handling does the rest (the text is set like typing).
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, int increment, QWidget* parent = nullptr);

    int Minimum() const { return min_; }
    int Maximum() const { return max_; }
    int Increment() const { return inc_; }

    // One step up (+1) or down (-1), as a click on an arrow.
    void Step(int direction);

private:
    QPointer<QLineEdit> buddy_;
    int min_;
    int max_;
    int inc_;
    int value_;
};
