#include "windows/frmBrief/frmBrief.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include "app/AppContext.h"
#include "mission/BriefingFile.h"
#include "mission/MissionUtilities.h"
#include "platform/Launcher.h"
#include "platform/PathGuard.h"
#include "platform/Prompts.h"
#include "services/AppInfo.h"
#include "services/FileHelpers.h"
#include "services/SystemHelpers.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/WindowPlacement.h"
#include "windows/frmBrief/BriefInserts.h"

namespace {
const QString kTitle = kAppTitle;
constexpr int kBriefHeight = 500;  // 7500 twips
constexpr int kBriefWidth = 580;

// A QTextCursor makes a paragraph of every CR as well as of every LF.
QString ForTextBox(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The box's text as typed: toPlainText() would turn no-break spaces into blanks.
QString BoxText(const QPlainTextEdit* box) { return box->document()->toRawText(); }
}  // namespace

frmBrief::frmBrief(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("frmBrief");
    setWindowTitle(kTitle);
    BuildControls();
    resize(kBriefWidth, kBriefHeight);
}

void frmBrief::showEvent(QShowEvent* event) {
    if (!loaded_) LoadForm();
    QDialog::showEvent(event);
}

void frmBrief::LoadForm() {
    loaded_ = true;
    Settings& settings = ctx_.services.settings;
    RestoreFormPosition(*this, settings);
    usMeasurement_ = settings.GetBool("UseUSMeasurement", false);
    RefreshLabelMenu();
    mnuConvert_->setChecked(usMeasurement_);
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    mnuLabel_->setChecked(settings.GetBool("LabelInsert", false));
    setWindowTitle(kTitle);
    LoadBriefing();
    resize(width(), kBriefHeight);
}

void frmBrief::done(int result) {
    if (loaded_) {
        ctx_.services.settings.Save("LabelInsert", BoolToText(mnuLabel_->isChecked()));
        SaveFormPosition(*this, ctx_.services.settings);
    }
    QDialog::done(result);
}

void frmBrief::RefreshLabelMenu() {
    labels_ = ReadBriefLabels(ctx_.services.settings);
    for (size_t i = 0; i < labels_.size(); ++i) {
        QString caption = labels_[i];
        mnuMod_[i]->setText(caption.replace('&', QStringLiteral("&&")));
    }
}

void frmBrief::LoadBriefing() {
    txtName_->clear();
    txtShort_->clear();
    txtBrief_->clear();
    SetReadOnly(false);
    BriefingText text;
    const QString path = ResolveBriefingPath(briefName_);
    QString why;
    const BriefingRead read = ReadBriefingFile(path, text, ctx_.services.log, &why);
    if (read == BriefingRead::Failed || read == BriefingRead::NoKeyLines) {
        // Apply would replace a file the user never saw as a briefing.
        SetReadOnly(true);
        ctx_.services.prompts.MsgBox("The briefing file " + path + " " + why +
                                         ".\nIt is not replaced: the editor is read-only.",
                                     MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
    // A paragraph of millions of characters (one huge word) would hold the window for
    // minutes while the box lays it out; such a file is told of and left alone.
    if (const qsizetype longest = LongestParagraph(text); longest > kLongestParagraph) {
        SetReadOnly(true);
        ctx_.services.prompts.MsgBox(
            QString("The briefing file %1 holds a paragraph of %2 characters; the editor lays "
                    "out at most %3 in one paragraph.\nIt is not replaced: the editor is "
                    "read-only.")
                .arg(path)
                .arg(longest)
                .arg(kLongestParagraph),
            MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
    txtName_->setText(text.Name);
    txtShort_->setPlainText(text.Short);
    txtBrief_->setPlainText(text.Description);
}

void frmBrief::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    cmd_[1]->setEnabled(!readOnly);
    txtName_->setReadOnly(readOnly);
    txtShort_->setReadOnly(readOnly);
    txtBrief_->setReadOnly(readOnly);
}

bool frmBrief::SaveBriefing(QString* why) {
    const BriefingText text{txtName_->text(), BoxText(txtShort_), BoxText(txtBrief_)};
    const QString path = ResolveBriefingPath(briefName_);
    // The briefing may have become a link since it was read: one that leads nowhere or
    // out of the mission's folder is never written through, only replaced when the user
    // says so.
    AtLink atLink = AtLink::Follow;
    if (const QString link = LinkRefusal(path, QFileInfo(path).absolutePath()); !link.isEmpty()) {
        if (ctx_.services.prompts.MsgBox(
                QFileInfo(path).fileName() + " " + link +
                    ".\nDo you want to replace the link with the briefing?",
                MsgButtons::YesNo, MsgIcon::Question, kTitle) != MsgAnswer::Yes)
            return false;
        atLink = AtLink::Replace;
    }
    return SaveBriefingFile(path, text, backups_, ctx_.services.paths, ctx_.services.log,
                            QDateTime::currentDateTime(), atLink, why);
}

void frmBrief::Apply() {
    if (readOnly_) return;
    QString why;
    if (SaveBriefing(&why)) {
        accept();
        return;
    }
    if (why.isEmpty()) return;  // the user kept the link: nothing was tried
    ctx_.services.prompts.MsgBox(
        "The briefing could not be saved: " + why + ".\nThe file was left as it was.",
        MsgButtons::OK, MsgIcon::Critical, kTitle);
}

QString frmBrief::InsertValue(int index) const {
    const bool labelled = mnuLabel_->isChecked();
    switch (static_cast<BriefInsert>(index)) {
        case BriefInsert::Map:
            return LabelledInsert(labels_[0], map_, labelled);
        case BriefInsert::Weather:
            return LabelledInsert(labels_[1], weather_, labelled);
        case BriefInsert::CloudHeight:
            return LabelledInsert(labels_[2], FormatCloudHeight(clouds_, usMeasurement_), labelled);
        case BriefInsert::Time:
            return LabelledInsert(labels_[3], FormatInsertTime(misTime_), labelled);
        case BriefInsert::AircraftCount: {
            const MissionRecord* mission = ctx_.document.Current();
            return mission ? BuildAircraftSummary(*mission, ctx_.tables) : QString();
        }
    }
    return {};
}

void frmBrief::InsertItem(int index) {
    if (readOnly_) return;
    const QWidget* active = focusWidget();
    const QString name = active ? active->objectName() : QString();
    QPlainTextEdit* box = name == QLatin1String("txtShort")   ? txtShort_
                          : name == QLatin1String("txtBrief") ? txtBrief_
                                                              : nullptr;
    if (!box) return;
    box->textCursor().insertText(ForTextBox(InsertValue(index)));
}

void frmBrief::ModifyLabel(int index) {
    if (index < 0 || index >= static_cast<int>(labels_.size())) return;
    const QString answer =
        ctx_.services.prompts.InputBox("Enter new label", kTitle, labels_[index]);
    if (answer.isEmpty()) return;
    ctx_.services.settings.Save(kBriefLabels[index].valueName, answer);
    RefreshLabelMenu();
}

void frmBrief::ConvertToggled(bool on) {
    usMeasurement_ = on;
    ctx_.services.settings.Save("UseUSMeasurement", BoolToText(on));
}

void frmBrief::CoopTag(int index) {
    if (readOnly_) return;
    QTextCursor cursor = txtBrief_->textCursor();
    if (!cursor.hasSelection()) {
        ctx_.services.prompts.MsgBox(
            "This option requires you to select the text in the mission\n"
            "briefing window so that the will tags will inclose the text.",
            MsgButtons::OK, MsgIcon::Information, kTitle);
        return;
    }
    cursor.insertText(WrapInArmyTag(index, cursor.selectedText()));
}

void frmBrief::ShowHelp() {
    ShowHelpFile(JoinName(ctx_.services.paths.AppFolder, "ZEV.HLP"), ctx_.services.launcher,
                 ctx_.services.prompts);
}

void frmBrief::PopUpInsertMenu(const QPoint& pos) {
    txtBrief_->setFocus(Qt::PopupFocusReason);
    mnuMain_->exec(txtBrief_->viewport()->mapToGlobal(pos));
}
