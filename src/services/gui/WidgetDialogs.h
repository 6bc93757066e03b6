#pragma once
// The program's dialogs on QFileDialog and QColorDialog, parented to the given window
// (the active window while none is set). WidgetDialogService bundles them with the rules
// of CommonDialogs; it is what the application object hands to the windows.
#include <QPointer>
#include <QWidget>

#include "services/CommonDialogs.h"

class WidgetDialogs : public DialogPresenter {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

    QStringList ShowOpen(const QString& title, const QString& filter, const QString& startFolder,
                         bool multiple) override;
    // Asks before an existing file is replaced: the callers copy over the chosen file.
    QString ShowSave(const QString& title, const QString& defaultName, const QString& filter,
                     const QString& startFolder) override;
    std::optional<ColorRef> ShowColor(ColorRef initialColor) override;
    // Without the new style the dialog offers no folder creation.
    QString ShowFolder(const QString& title, const QString& startFolder, bool allowNewUI) override;

private:
    QWidget* Parent() const;

    QPointer<QWidget> parent_;
};

class WidgetDialogService : public CommonDialogs {
public:
    explicit WidgetDialogService(Settings& settings) : CommonDialogs(settings, dialogs_) {}
    void SetParent(QWidget* parent) { dialogs_.SetParent(parent); }

private:
    WidgetDialogs dialogs_;
};
