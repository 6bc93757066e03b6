/*
 * Records every message and input box in the order asked and answers each from a queue the test
 * filled ahead of time, falling back to a fixed answer when that queue is empty. MsgBox and
 * AskInput both append a PromptRecord before answering, so Records and Texts list every prompt,
 * whatever its answer.
 */
#include "platform/ScriptedPrompts.h"

#include <QStringList>

namespace {
// The answer with no queued one: Yes for the yes/no sets, Retry for RetryCancel, Abort for
// AbortRetryIgnore, OK for any other set.
MsgAnswer FirstButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        default:
            return MsgAnswer::OK;
    }
}
}  // namespace

MsgAnswer ScriptedPrompts::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                  const QString& title) {
    records_.append({false, text, title, buttons, icon, {}});
    // A queued answer is taken whatever the buttons, so a queued Retry also reaches a yes/no box.
    return answers_.isEmpty() ? FirstButton(buttons) : answers_.dequeue();
}

std::optional<QString> ScriptedPrompts::AskInput(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    records_.append({true, prompt, title, MsgButtons::OKCancel, MsgIcon::None, defaultText});
    // A queued nullopt is returned as a cancel; an empty queue returns the default text, as if
    // accepted.
    return inputs_.isEmpty() ? defaultText : inputs_.dequeue();
}

QStringList ScriptedPrompts::Texts() const {
    QStringList texts;
    for (const PromptRecord& r : records_) texts << r.text;
    return texts;
}
