/*
 * Prompts implementation backed by Qt dialogs; SetParent gives them the window they belong to.
 */
#pragma once
// Prompts on QMessageBox and QInputDialog, parented to the given window.
#include <QPointer>
#include <QWidget>

#include "platform/Prompts.h"

class WidgetPrompts : public Prompts {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override;
    std::optional<QString> AskInput(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;

private:
    // QPointer turns null once the widget is destroyed, so later dialogs open without a parent
    // instead of using a dangling pointer.
    QPointer<QWidget> parent_;
};
