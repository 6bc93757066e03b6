#pragma once
// The message box and input box. Windows use the real one (platform/gui/WidgetPrompts);
// tests hand in ScriptedPrompts, which answers from a queue and records every prompt.
#include <QString>
#include <optional>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title) = 0;
    // Returns the typed text; an empty text when cancelled.
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
        return AskInput(prompt, title, defaultText).value_or(QString());
    }
    // The typed text, which may be empty; nothing when the user cancelled. For boxes where
    // an empty answer means something of its own.
    virtual std::optional<QString> AskInput(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
};
