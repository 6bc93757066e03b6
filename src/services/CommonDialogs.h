#pragma once
// The dialog services' own rules (default titles, start folders, remembered folders,
// trailing separators, cancel results), over a DialogPresenter that only shows a dialog
// and reports the user's choice. Widget dialogs and the scripted test stand-in are two
// presenters, so both follow these rules.
#include <QString>
#include <QStringList>
#include <optional>

#include "services/DialogService.h"

class Settings;

class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    // Full paths of the chosen files, empty when cancelled. filter is as the caller gave it.
    virtual QStringList ShowOpen(const QString& title, const QString& filter,
                                 const QString& startFolder, bool multiple) = 0;
    virtual QString ShowSave(const QString& title, const QString& defaultName,
                             const QString& filter, const QString& startFolder) = 0;
    virtual std::optional<ColorRef> ShowColor(ColorRef initialColor) = 0;
    // The chosen folder as the dialog gives it, empty when cancelled.
    virtual QString ShowFolder(const QString& title, const QString& startFolder,
                               bool allowNewUI) = 0;
};

class CommonDialogs : public DialogService {
public:
    CommonDialogs(Settings& settings, DialogPresenter& presenter)
        : settings_(settings), presenter_(presenter) {}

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
    QString RememberedFolder(const QString& settingName) const;

    Settings& settings_;
    DialogPresenter& presenter_;
};

// The folder a dialog starts in when none is known: the user's home folder.
QString DefaultDialogFolder();
