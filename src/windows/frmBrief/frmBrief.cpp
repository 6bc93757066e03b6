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

// The box's text as typed, each break as "\n": toPlainText() would turn no-break spaces
// into blanks.
QString BoxText(const QPlainTextEdit* box) {
    QString text = box->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text;
}

// A typed name is one line, as its box shows it: a pasted break is a blank.
QString NameText(const QLineEdit* box) {
    QString text = box->text();
    for (QChar& c : text)
        if (IsBriefingBreak(c)) c = u' ';
    return text;
}

// Why a paragraph of length characters is too long for the boxes.
QString LongParagraphText(qsizetype length) {
    return QString(
               "holds a paragraph of %1 characters; the editor lays out at most %2 in one "
               "paragraph")
        .arg(length)
        .arg(frmBrief::kLongestParagraph);
}

// The boxes' captions, in the order of the entries.
const char* const kBoxCaptions[] = {"Mission Name", "Short Mission Description",
                                    "Mission Briefing"};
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
    read_ = {};
    shown_ = {};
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
    // minutes while its box lays it out: that box stays empty, the others show their
    // entries, and the file is left alone.
    read_ = text;
    const std::array<QString*, 3> entries = {&text.Name, &text.Short, &text.Description};
    QStringList empty;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (LongestParagraph(*entries[i]) <= kLongestParagraph) continue;
        entries[i]->clear();
        empty << kBoxCaptions[i];
    }
    txtName_->setText(text.Name);
    txtShort_->setPlainText(text.Short);
    txtBrief_->setPlainText(text.Description);
    shown_ = {txtName_->text(), BoxText(txtShort_), BoxText(txtBrief_)};
    if (!empty.isEmpty()) {
        SetReadOnly(true);
        ctx_.services.prompts.MsgBox("The briefing file " + path + " " +
                                         LongParagraphText(LongestParagraph(read_)) +
                                         ".\nIt is not replaced: the editor is read-only, " +
                                         empty.join(" and ") + " left empty.",
                                     MsgButtons::OK, MsgIcon::Exclamation, kTitle);
    }
}

void frmBrief::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    cmd_[1]->setEnabled(!readOnly);
    txtName_->setReadOnly(readOnly);
    txtShort_->setReadOnly(readOnly);
    txtBrief_->setReadOnly(readOnly);
}

// An entry whose box still shows what was read keeps its value as read: a box cannot hold
// every character a file may (a CR of "\u000D" turns into a break in it).
BriefingText frmBrief::TextToSave() const {
    const QString now[] = {NameText(txtName_), BoxText(txtShort_), BoxText(txtBrief_)};
    const QString typed[] = {txtName_->text(), now[1], now[2]};
    const QString* read[] = {&read_.Name, &read_.Short, &read_.Description};
    QString value[3];
    for (int i = 0; i < 3; ++i) value[i] = typed[i] == shown_[i] ? *read[i] : now[i];
    return {value[0], value[1], value[2]};
}

bool frmBrief::SaveBriefing(QString* why) {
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
    return SaveBriefingFile(path, TextToSave(), backups_, ctx_.services.paths, ctx_.services.log,
                            QDateTime::currentDateTime(), atLink, why);
}

// The editor never writes what it would not open again: a paragraph too long for its box,
// as the file would read back, is refused with the box's name.
QString frmBrief::ApplyProblem() const {
    const BriefingText back = ParseBriefing(BriefingBytes(TextToSave()));
    const QString* entries[] = {&back.Name, &back.Short, &back.Description};
    for (int i = 0; i < 3; ++i) {
        const qsizetype longest = LongestParagraph(*entries[i]);
        if (longest > kLongestParagraph)
            return QString(kBoxCaptions[i]) + " " + LongParagraphText(longest) +
                   ".\nThe briefing is not saved: the editor could not open it again.";
    }
    return {};
}

void frmBrief::Apply() {
    if (readOnly_) return;
    if (const QString problem = ApplyProblem(); !problem.isEmpty()) {
        ctx_.services.prompts.MsgBox(problem, MsgButtons::OK, MsgIcon::Exclamation, kTitle);
        return;
    }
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
