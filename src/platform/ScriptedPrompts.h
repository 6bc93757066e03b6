#pragma once
// Test double for Prompts: answers come from queues that the test fills in advance;
// every prompt is recorded. With an empty queue a message box gets its first button
// and an input box its default text.
#include <QList>
#include <QQueue>

#include "platform/Prompts.h"

struct PromptRecord {
    bool isInput = false;
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString defaultText;
};

class ScriptedPrompts : public Prompts {
public:
    void QueueAnswer(MsgAnswer answer) { answers_.enqueue(answer); }
    void QueueInput(const QString& text) { inputs_.enqueue(text); }
    // The next input box is cancelled.
    void QueueInputCancel() { inputs_.enqueue(std::nullopt); }

    MsgAnswer MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override;
    std::optional<QString> AskInput(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;

    const QList<PromptRecord>& Records() const { return records_; }
    QStringList Texts() const;
    void Clear() {
        records_.clear();
        answers_.clear();
        inputs_.clear();
    }

private:
    QQueue<MsgAnswer> answers_;
    QQueue<std::optional<QString>> inputs_;
    QList<PromptRecord> records_;
};
