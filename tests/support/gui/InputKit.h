#pragma once
// A user's input on the window's lists and boxes: a choice in a drop-down list (counted
// even when it is the item shown) and a number typed into a box and entered.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The user picks item index of list, as from its drop-down.
inline void ChooseItem(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The user replaces the box's text by typing text, then presses Enter (or, with
// enter false, leaves it as typed).
inline void TypeInto(QLineEdit* box, const QString& text, bool enter = true) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    if (enter) QTest::keyClick(box, Qt::Key_Return);
}
