#pragma once
// The stationary-aircraft editor: lists the parked aircraft of the mission whose name
// and lines it is given, lets the user give one or several of them a new type and
// country through the aircraft and squadron chooser in its stationary mode, and on Apply
// rewrites the changed lines in its copy. It stores nothing: when Modified() is true
// afterwards the caller applies FileLines() through the document.
//
// The chooser is reached through a seam (SetChooser), so tests and callers can supply
// their own; by default the real frmChgAC is shown in its stationary mode.
//
// Use: frmStatic w(ctx); w.SetMission(m.BaseName, m.FileLines); w.exec();
//      if (w.Modified()) ctx.document.ReplaceFileLines(w.FileLines());
#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

#include "mission/MissionRecord.h"
#include "mission/StationaryPlanes.h"

struct AppContext;
class QGroupBox;
class QPushButton;
class QTreeWidget;

// What the chooser gave: SelPlane is the chosen aircraft's display name, or "Cancel";
// SelSide the chosen country's stationary code ("" for none). KeptCountry: the user left
// the country as it was, so every changed line keeps its own code.
struct StationaryChoice {
    QString SelPlane;
    QString SelSide;
    bool KeptCountry = false;
};
// Shows the chooser for one stationary aircraft: its class (the chooser's Plane) and
// country code (its Squadron); the army is always "Static".
using StationaryChooser =
    std::function<StationaryChoice(const QString& plane, const QString& squadron, QWidget* parent)>;

class frmStatic : public QDialog {
    Q_OBJECT
public:
    explicit frmStatic(AppContext& ctx, QWidget* parent = nullptr);

    void SetChooser(StationaryChooser chooser) { chooser_ = std::move(chooser); }
    // The mission to edit: its name for the frame and its lines; set before showing.
    void SetMission(const QString& baseName, const QStringList& lines) {
        baseName_ = baseName;
        lines_ = lines;
    }
    // A mission shown read-only: the list can be looked at and sorted; there is no
    // Change and no Apply. Set before showing.
    void SetViewOnly(bool viewOnly);
    // True once Apply rewrote the stationary lines.
    bool Modified() const { return modified_; }
    const QList<StationaryPlaneRecord>& Records() const { return records_; }
    // The mission's lines with the applied changes.
    const QStringList& FileLines() const { return lines_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Load();
    void FillRows();
    // code: the new country code of every selected line; none keeps each line's own.
    void UpdateSelected(const QString& cls, const std::optional<QString>& code);
    void OnChange();
    void OnApply();
    void OnHeaderClicked(int column);

    AppContext& ctx_;
    StationaryChooser chooser_;
    QList<StationaryPlaneRecord> records_;
    QStringList lines_;
    QString baseName_;
    bool modified_ = false;
    bool loaded_ = false;
    bool viewOnly_ = false;
    bool sorting_ = false;
    int sortColumn_ = 3;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;

    QGroupBox* fra_ = nullptr;
    QTreeWidget* lstStatic_ = nullptr;
    QPushButton* cmd_[3] = {nullptr, nullptr, nullptr};
};
