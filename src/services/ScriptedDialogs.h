#pragma once
// Test stand-in for DialogService: the test queues the user's answers in advance; every
// call is recorded with its arguments and with what the dialog would have shown. The
// rules of CommonDialogs apply as in the program (default titles, remembered folders in
// the settings, trailing separators). An empty queue, or an answer of the wrong kind,
// counts as a cancel.
#include <QList>
#include <QQueue>

#include "services/CommonDialogs.h"

struct DialogCall {
    QString Service;  // "OpenFileDialog", "OpenFilesDialog", "SaveFileDialog", "ColorDialog",
                      // "FolderDialog"
    // As the caller passed them (unused ones stay empty).
    QString Title;
    QString Filter;
    QString SettingName;
    QString DefaultName;
    QString StartFolder;
    bool AllowNewUI = false;
    ColorRef InitialColor = 0;
    // As the dialog was shown, after the defaults were applied.
    QString ShownTitle;
    QString ShownFolder;
};

class ScriptedDialogs : public DialogService {
public:
    explicit ScriptedDialogs(Settings& settings)
        : presenter_(*this), dialogs_(settings, presenter_) {}

    // A chosen file or folder (full path as the dialog gives it; folders without a
    // trailing separator).
    void QueuePath(const QString& path) { answers_.enqueue(Answer{{path}, std::nullopt}); }
    void QueuePaths(const QStringList& paths) { answers_.enqueue(Answer{paths, std::nullopt}); }
    void QueueColor(ColorRef color) { answers_.enqueue(Answer{{}, color}); }
    void QueueCancel() { answers_.enqueue(Answer{}); }

    const QList<DialogCall>& Calls() const { return calls_; }
    qsizetype PendingAnswers() const { return answers_.size(); }

    QString OpenFileDialog(const QString& title, const QString& filter,
                           const QString& settingName) override;
    void OpenFilesDialog(QStringList& files, const QString& title, const QString& filter,
                         const QString& settingName) override;
    QString SaveFileDialog(const QString& title, const QString& defaultName, const QString& filter,
                           const QString& startFolder) override;
    ColorRef ColorDialog(ColorRef initialColor) override;
    QString FolderDialog(const QString& title, bool allowNewUI,
                         const QString& startFolder) override;

private:
    struct Answer {
        QStringList paths;
        std::optional<ColorRef> color;
    };

    class Presenter : public DialogPresenter {
    public:
        explicit Presenter(ScriptedDialogs& owner) : owner_(owner) {}
        QStringList ShowOpen(const QString& title, const QString& filter,
                             const QString& startFolder, bool multiple) override;
        QString ShowSave(const QString& title, const QString& defaultName, const QString& filter,
                         const QString& startFolder) override;
        std::optional<ColorRef> ShowColor(ColorRef initialColor) override;
        QString ShowFolder(const QString& title, const QString& startFolder,
                           bool allowNewUI) override;

    private:
        ScriptedDialogs& owner_;
    };

    DialogCall& Record(const QString& service);
    Answer NextAnswer(const QString& title, const QString& folder);

    Presenter presenter_;
    CommonDialogs dialogs_;
    QQueue<Answer> answers_;
    QList<DialogCall> calls_;
};
