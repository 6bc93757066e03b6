#pragma once
// The up-down control bound to a label: two arrow buttons that step a whole number
// between a minimum and a maximum (no wrap at either end) and write it into the label.
// stepped fires after a user's arrow click moved the value; SetValue from code is silent.
#include <QWidget>

class QLabel;
class QToolButton;

class ArrowUpDown : public QWidget {
    Q_OBJECT
public:
    explicit ArrowUpDown(QWidget* parent = nullptr);

    void SetBuddy(QLabel* buddy);
    // An empty range (maximum below minimum) disables the arrows.
    void SetRange(int minimum, int maximum);
    void SetValue(int value);
    int Value() const { return value_; }
    int Maximum() const { return max_; }
    // One arrow click: +1 up, -1 down.
    void Step(int direction);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void stepped(int value);

private:
    void ShowValue();

    QToolButton* up_;
    QToolButton* down_;
    QLabel* buddy_ = nullptr;
    int min_ = 0;
    int max_ = 0;
    int value_ = 0;
};
