/*
 * Runs the program's file, folder and colour dialogs as modal Qt dialogs. Each dialog is built on
 * the stack, run with exec(), and answered with an empty result when the user does not accept it.
 * Every dialog is parented through Parent(), and the file dialogs share SetFilters to install the
 * program's filter string.
 */
#include "services/gui/WidgetDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

#include "services/DialogFilter.h"
#include "services/gui/Colors.h"

namespace {
// Converts the program's filter string with QtNameFilters; when that yields no filters the dialog
// keeps its default filter. HideNameFilterDetails shows only each filter's label, without its
// patterns.
void SetFilters(QFileDialog& dialog, const QString& filter) {
    const QStringList filters = QtNameFilters(filter);
    if (filters.isEmpty()) return;
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
}
}  // namespace

QWidget* WidgetDialogs::Parent() const {
    // The parent is held as a QPointer, so a destroyed window reads as null and the active window
    // is used instead; that window can itself be null.
    return parent_ ? parent_.data() : QApplication::activeWindow();
}

QStringList WidgetDialogs::ShowOpen(const QString& title, const QString& filter,
                                    const QString& startFolder, bool multiple) {
    QFileDialog dialog(Parent(), title, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles lets the user pick several existing files; ExistingFile lets them pick exactly
    // one.
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    SetFilters(dialog, filter);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

QString WidgetDialogs::ShowSave(const QString& title, const QString& defaultName,
                                const QString& filter, const QString& startFolder) {
    QFileDialog dialog(Parent(), title, startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetFilters(dialog, filter);
    if (!defaultName.isEmpty()) dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string when an accepted dialog returns no file, where first() on an
    // empty list would not.
    return dialog.selectedFiles().value(0);
}

std::optional<ColorRef> WidgetDialogs::ShowColor(ColorRef initialColor) {
    // The colour goes in through ColorFromRef and comes back through RefFromColor. A cancelled
    // dialog gives nullopt, not the initial colour.
    QColorDialog dialog(ColorFromRef(initialColor), Parent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return RefFromColor(dialog.selectedColor());
}

QString WidgetDialogs::ShowFolder(const QString& title, const QString& startFolder,
                                  bool allowNewUI) {
    QFileDialog dialog(Parent(), title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The second argument also clears ReadOnly when allowNewUI is true.
    dialog.setOption(QFileDialog::ReadOnly, !allowNewUI);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}
