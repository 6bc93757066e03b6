#pragma once
// frmBrief, the briefing editor: edits the name, short description and briefing of one
// mission's ".properties" file, inserts mission facts (optionally after their labels)
// and wraps a selection of the briefing in coop army tags.
// The caller sets the inputs below (Backups, BriefName, MisTime, Clouds, Map, Weather),
// runs exec() and deletes the window; nothing is read back and no mission record is
// touched. The file is read when the window is first shown and written only by "Apply";
// "Apply" closes the window only when the file was written (otherwise the user is told,
// the reason is logged and the text stays in the boxes). The label texts and the unit
// choice are stored when they change, the "Label and Inserts" tick and the position when
// the window closes.
#include <QDialog>
#include <QString>
#include <array>

#include "mission/BriefingFile.h"

struct AppContext;
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

class frmBrief : public QDialog {
    Q_OBJECT
public:
    explicit frmBrief(AppContext& ctx, QWidget* parent = nullptr);

    // Inputs, set before exec().
    void SetBackups(bool on) { backups_ = on; }
    void SetBriefName(const QString& path) { briefName_ = path; }  // the ".properties" path
    void SetMisTime(const QString& clock) { misTime_ = clock; }    // "H:MM"
    void SetClouds(const QString& meters) { clouds_ = meters; }    // whole metres as text
    void SetMap(const QString& mapName) { map_ = mapName; }
    void SetWeather(const QString& weather) { weather_ = weather; }

    bool Backups() const { return backups_; }
    const QString& BriefName() const { return briefName_; }
    const QString& MisTime() const { return misTime_; }
    const QString& Clouds() const { return clouds_; }
    const QString& Map() const { return map_; }
    const QString& Weather() const { return weather_; }

    // Reads the file named by BriefName into the boxes (empty boxes when there is none).
    // A file that cannot be read, is no regular file, holds no briefing line or a
    // paragraph longer than kLongestParagraph is told and the window turns read-only:
    // nothing can replace it. A box whose entry holds such a paragraph stays empty; the
    // others show theirs.
    void LoadBriefing();
    bool IsReadOnly() const { return readOnly_; }
    // The longest paragraph the boxes take; a file with a longer one is shown read-only.
    static constexpr qsizetype kLongestParagraph = 32767;
    // Writes the boxes to the file, after a backup when Backups is on; a box the user left
    // as shown writes its entry as read. A link at the file's name that leads nowhere or
    // out of the mission's folder is replaced only when the user agrees. False when the
    // file was left as it was: why (when given) then says why (logged under
    // "SaveBriefing"), "" when the user kept the link.
    bool SaveBriefing(QString* why = nullptr);
    // The captions of the "Modify Labels" items from the settings.
    void RefreshLabelMenu();

    // Menu and button handlers (the menu items trigger these).
    void InsertItem(int index);   // mnuInsert(0..4)
    void ModifyLabel(int index);  // mnuMod(0..3)
    void CoopTag(int index);      // mnuTags(0..2)
    void ShowHelp();              // cmd(2)
    void Apply();                 // cmd(1)

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    void BuildMenus(QMenuBar* bar);
    void LoadForm();
    void ConvertToggled(bool on);
    void PopUpInsertMenu(const QPoint& pos);
    QString InsertValue(int index) const;
    void SetReadOnly(bool readOnly);
    BriefingText TextToSave() const;
    // Why Apply must not write the boxes (a paragraph the editor could not open again);
    // "" when it may.
    QString ApplyProblem() const;

    AppContext& ctx_;
    bool backups_ = false;
    QString briefName_;
    QString misTime_;
    QString clouds_;
    QString map_;
    QString weather_;
    bool usMeasurement_ = false;
    std::array<QString, 4> labels_;
    bool loaded_ = false;
    bool readOnly_ = false;
    BriefingText read_;             // the entries as read from the file
    std::array<QString, 3> shown_;  // what the three boxes showed after the read

    QGroupBox* fraName_ = nullptr;
    QGroupBox* fraShort_ = nullptr;
    QGroupBox* fraBrief_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QPlainTextEdit* txtShort_ = nullptr;
    QPlainTextEdit* txtBrief_ = nullptr;
    std::array<QPushButton*, 3> cmd_{};
    QMenu* mnuMain_ = nullptr;
    QAction* mnuLabel_ = nullptr;
    QAction* mnuConvert_ = nullptr;
    std::array<QAction*, 4> mnuMod_{};
};
