#pragma once
// The mission pop-up's commands on the shown mission: the briefing editor, the text
// editor, the home-base editor, "Add Sound File", "SaveAs", "Delete", "Move" and the
// "Rename" sub-menu. Each works on the document's current mission and does nothing when
// the folder holds none. Before a command would drop unsaved edits it asks the keep rule
// (the window's save rule; false ends the command). A command that changed files ends
// with folderChanged(), on which the window loads the folder again; the secondary windows
// open over the window given.
#include <QObject>
#include <functional>

#include "mainwindow/MissionList.h"
#include "mission/MissionFileCommands.h"

struct AppContext;
struct MissionRecord;
class Prompts;

// A file command that stopped short says so (ShortfallText; doing: "Deleting alpha");
// one the user declined, or that had nothing to do, ends quietly. The Tools menu's file
// commands end the same way.
void TellShortfall(Prompts& prompts, const QString& doing, PairOutcome outcome,
                   const PairReport& report);

class MissionPopupCommands : public QObject {
    Q_OBJECT
public:
    MissionPopupCommands(AppContext& ctx, QWidget* window);

    // The rule returns false when the command is to end; saveFailed, when given, tells a
    // save that failed or was refused from Cancel.
    void SetKeepRule(std::function<bool(bool* saveFailed)> rule) { keepRule_ = std::move(rule); }

    void Run(MissionList::PopupItem item);
    void Rename(MissionList::RenameCase how);

    // The shown mission's file; "" when none is shown.
    static QString ShownMissionPath(const AppContext& ctx);

signals:
    void folderChanged();
    // The shown mission got a briefing sound.
    void soundFileAdded(const QString& fileName);
    // The letter case of the shown mission's name changed (row: its row in the list).
    void missionRenamed(int row, const QString& baseName);

private:
    enum class End { Done, Reload, Abort };
    bool KeepOrDropEdits(bool* saveFailed = nullptr) const {
        return !keepRule_ || keepRule_(saveFailed);
    }
    const MissionRecord& Shown() const;
    QString ShownPath() const { return ShownMissionPath(ctx_); }
    QString AskFolder(const QString& title, const QString& start) const;

    End EditMissionBrief();
    End OpenInTextEditor();
    End EditSpawnPoints();
    End AddSoundFile();
    End SaveMissionAs();
    End DeleteMission();
    End MoveMission();
    void ShowRenamedMission(const QString& newBaseName);

    AppContext& ctx_;
    QWidget* window_;
    std::function<bool(bool*)> keepRule_;
};
