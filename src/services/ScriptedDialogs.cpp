/*
 * Answers dialog requests from a queue instead of a user and records each call. Each public method
 * first appends a DialogCall holding its arguments, then forwards to the CommonDialogs member,
 * which applies its defaults and calls back into Presenter. Presenter takes the next Answer
 * through NextAnswer, which also writes the shown title and folder onto the call just recorded, so
 * Record must run before the forward.
 */
#include "services/ScriptedDialogs.h"

// The returned reference points into calls_ and stays valid only until the next append, so callers
// fill it before forwarding.
DialogCall& ScriptedDialogs::Record(const QString& service) {
    calls_.append(DialogCall{});
    calls_.last().Service = service;
    return calls_.last();
}

ScriptedDialogs::Answer ScriptedDialogs::NextAnswer(const QString& title, const QString& folder) {
    // When Presenter is reached without a recorded call, the shown title and folder are dropped.
    if (!calls_.isEmpty()) {
        calls_.last().ShownTitle = title;
        calls_.last().ShownFolder = folder;
    }
    // An empty queue yields a default Answer with no paths and no colour, which every Show method
    // reads as a cancel.
    return answers_.isEmpty() ? Answer{} : answers_.dequeue();
}

QString ScriptedDialogs::OpenFileDialog(const QString& title, const QString& filter,
                                        const QString& settingName) {
    DialogCall& call = Record("OpenFileDialog");
    call.Title = title;
    call.Filter = filter;
    call.SettingName = settingName;
    return dialogs_.OpenFileDialog(title, filter, settingName);
}

void ScriptedDialogs::OpenFilesDialog(QStringList& files, const QString& title,
                                      const QString& filter, const QString& settingName) {
    DialogCall& call = Record("OpenFilesDialog");
    call.Title = title;
    call.Filter = filter;
    call.SettingName = settingName;
    dialogs_.OpenFilesDialog(files, title, filter, settingName);
}

QString ScriptedDialogs::SaveFileDialog(const QString& title, const QString& defaultName,
                                        const QString& filter, const QString& startFolder) {
    DialogCall& call = Record("SaveFileDialog");
    call.Title = title;
    call.DefaultName = defaultName;
    call.Filter = filter;
    call.StartFolder = startFolder;
    return dialogs_.SaveFileDialog(title, defaultName, filter, startFolder);
}

ColorRef ScriptedDialogs::ColorDialog(ColorRef initialColor) {
    Record("ColorDialog").InitialColor = initialColor;
    return dialogs_.ColorDialog(initialColor);
}

QString ScriptedDialogs::FolderDialog(const QString& title, bool allowNewUI,
                                      const QString& startFolder) {
    DialogCall& call = Record("FolderDialog");
    call.Title = title;
    call.AllowNewUI = allowNewUI;
    call.StartFolder = startFolder;
    return dialogs_.FolderDialog(title, allowNewUI, startFolder);
}

QStringList ScriptedDialogs::Presenter::ShowOpen(const QString& title, const QString&,
                                                 const QString& startFolder, bool multiple) {
    QStringList paths = owner_.NextAnswer(title, startFolder).paths;
    // A single-file open keeps only the first queued path: QueuePaths({"a", "b"}) answered here
    // gives {"a"}.
    if (!multiple && paths.size() > 1) paths = paths.mid(0, 1);
    return paths;
}

QString ScriptedDialogs::Presenter::ShowSave(const QString& title, const QString&, const QString&,
                                             const QString& startFolder) {
    // value(0) gives an empty text for an answer without paths, so a colour answer here reads as a
    // cancel.
    return owner_.NextAnswer(title, startFolder).paths.value(0);
}

std::optional<ColorRef> ScriptedDialogs::Presenter::ShowColor(ColorRef) {
    // No title or folder is passed, so ShownTitle and ShownFolder stay empty for a colour call; a
    // path answer has no colour and reads as a cancel.
    return owner_.NextAnswer({}, {}).color;
}

QString ScriptedDialogs::Presenter::ShowFolder(const QString& title, const QString& startFolder,
                                               bool) {
    return owner_.NextAnswer(title, startFolder).paths.value(0);
}
