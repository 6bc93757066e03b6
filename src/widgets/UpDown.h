#pragma once
// A pair of arrow buttons bound to a text box (the Windows up-down control). A step
// starts from the box's number when it holds one, writes the new value into the box
// (so the box's own change handling runs) and then keeps its value in step. A number
// outside the range (the file's own) stays until a step goes toward the range.
// valueChanged fires for every change of the value, from a step or from SetValue: the
// delayed start stores the flight's start time on it.
#include <QWidget>
#include <optional>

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
    // What the bound box takes from typed text: a number within the range (a whole one
    // where whole is set) as the file writes numbers; the file's own value (fileValue, ""
    // when the file holds none) whenever the text names its number, even outside the range,
    // or is empty where the file holds none. Nothing for any other text, nor for an empty
    // one without a file value to go back to (fileValue nothing).
    std::optional<QString> TypedValue(const QString& typed, const std::optional<QString>& fileValue,
                                      bool whole) const;

signals:
    void valueChanged(int value);

private:
    int min_, max_, step_;
    int value_;
    QLineEdit* buddy_ = nullptr;
};

}  // namespace flights
