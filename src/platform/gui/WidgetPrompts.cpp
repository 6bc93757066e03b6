/*
 * Turns the program's message-box and text-prompt requests into modal Qt dialogs and maps the
 * results back. MsgBox converts the button set and icon to Qt's and runs a QMessageBox. It then
 * translates the clicked button into a MsgAnswer, passing the button set along so a dismissed box
 * can be read as that set's escape answer. AskInput wraps QInputDialog::getText, and both dialogs
 * are parented to the window last given through SetParent.
 */
#include "platform/gui/WidgetPrompts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace {

// Button sets without a case here, MsgButtons::OK among them, show a single Ok button.
QMessageBox::StandardButtons ToQt(MsgButtons b) {
    switch (b) {
        case MsgButtons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        default:
            return QMessageBox::Ok;
    }
}

QMessageBox::Icon ToQt(MsgIcon i) {
    switch (i) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// button is the standard-button code that exec() returns; Cancel has no case of its own, so it
// reaches the default and yields MsgAnswer::Cancel for the sets that offer it.
MsgAnswer FromQt(int button, MsgButtons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return MsgAnswer::OK;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        case QMessageBox::Abort:
            return MsgAnswer::Abort;
        case QMessageBox::Ignore:
            return MsgAnswer::Ignore;
        default:
            // Closing the box counts as its escape button.
            return buttons == MsgButtons::YesNo ? MsgAnswer::No
                   : buttons == MsgButtons::OK  ? MsgAnswer::OK
                                                : MsgAnswer::Cancel;
    }
}

}  // namespace

MsgAnswer WidgetPrompts::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                const QString& title) {
    QMessageBox box(ToQt(icon), title, text, ToQt(buttons), parent_);
    return FromQt(box.exec(), buttons);
}

std::optional<QString> WidgetPrompts::AskInput(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // ok is false only on a cancel, so an accepted empty field returns an empty string, not
    // nullopt.
    if (!ok) return std::nullopt;
    return text;
}
