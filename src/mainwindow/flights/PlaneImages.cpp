// The plane frames' file labels as links (view the image, report a missing file, import a
// skin into the game's folder) and the "Change Flight Skin" items.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "app/AppContext.h"
#include "mainwindow/flights/FlightLookups.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mission/MissionSections.h"
#include "platform/AtomicFile.h"
#include "platform/PathGuard.h"
#include "platform/Prompts.h"
#include "platform/RegularFile.h"
#include "services/AppInfo.h"
#include "services/DialogService.h"
#include "services/FileHelpers.h"
#include "services/Numbers.h"
#include "services/gui/BlockedSignals.h"
#include "services/reference/PaintSchemes.h"
#include "windows/frmView/frmView.h"

using namespace flights;

namespace {
// The file at path, found below folder: its path, or, when it is there but may not be
// opened, why not (it leads out of the folder through ".." or a link, or is no regular
// file). Both empty when there is no such file.
PlaneFileLookup CheckFound(const QString& path, const QString& folder, const QString& relative,
                           const QString& outside) {
    if (path.isEmpty()) return {};
    if (!PathInsideFolder(path, folder)) return {{}, outside, relative};
    if (const QString refusal = FileRefusal(path); !refusal.isEmpty())
        return {{}, refusal == u"doesn't exist" ? QString() : refusal, relative};
    return {path, {}, relative};
}

// A file named by the mission below folder, its path found without regard to letter case
// (nothing when there is no folder to look in).
PlaneFileLookup LookUpFile(const QString& folder, const QString& relative, const QString& outside) {
    if (folder.isEmpty() || relative.isEmpty()) return {};
    return CheckFound(FindPathNoCase(folder, relative), folder, relative, outside);
}

// The same for a name from a list (a skin's preview), kept whole: a backslash in it is a
// character of the name.
PlaneFileLookup LookUpNamedFile(const QString& folder, const QString& name,
                                const QString& outside) {
    if (folder.isEmpty() || name.isEmpty()) return {};
    return CheckFound(FindNameNoCase(folder, name), folder, name, outside);
}

// The refusal of a file that a mission names outside the folder it belongs in.
QString OutsideFolder(const QString& folder) {
    return "lies outside the folder " + QDir::toNativeSeparators(folder);
}
}  // namespace

void FlightsPane::WirePlaneImages() {
    for (PlaneFrameWidgets& w : frames_) {
        for (QLabel* l : {w.lbl2, w.lbl3, w.lbl4}) l->installEventFilter(this);
    }
    connect(list_.skinMenu, &QMenu::triggered, this, [this](QAction* a) {
        const int index = int(list_.mnuSkin.indexOf(a));
        if (index >= 0) ApplySkinItem(index);
    });
}

bool FlightsPane::OnImageLabelEvent(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease) return false;
    for (int i = 0; i < 4; ++i) {
        const PlaneFrameWidgets& w = frames_[i];
        const int row = watched == w.lbl2 ? 0 : watched == w.lbl3 ? 1 : watched == w.lbl4 ? 2 : -1;
        if (row < 0) continue;
        auto* label = static_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!label->isEnabled()) return false;
        if (press) return true;  // taken, so the release comes back to this label
        if (row == 0 && mouse->button() == Qt::RightButton)
            ImportSkin(i);
        else if (label->rect().contains(mouse->position().toPoint()))
            ViewPlaneImage(i, row);
        return true;
    }
    return false;
}

PlaneFileLookup FlightsPane::PlaneImagePath(int frame, int row, const QString& file) const {
    const PlaneFrameWidgets& w = frames_[frame];
    if (row == 0) {
        // The skin's photo when it can be shown, else the skin file itself.
        const PlaneFileLookup preview =
            LookUpNamedFile(ctx_.AircraftImagesPath, w.cboAPSkin->currentText() + ".jpg",
                            OutsideFolder(ctx_.AircraftImagesPath));
        if (!preview.path.isEmpty()) return preview;
        // A skin lies in its aircraft's skin folder, not anywhere else in the game folder.
        const PlaneFileLookup skin = LookUpFile(w.skinFolder, file, OutsideFolder(w.skinFolder));
        return skin.path.isEmpty() && skin.refusal.isEmpty() ? preview : skin;
    }
    if (ctx_.GamePath.isEmpty()) return {};
    const QString folder =
        FindPathNoCase(ctx_.GamePath, row == 1 ? "PaintSchemes/Pilots" : "PaintSchemes/Noseart");
    return LookUpFile(folder, file, OutsideFolder(folder));
}

void FlightsPane::ViewPlaneImage(int frame, int row) {
    const FlightRecord* f = CurFlightRecord();
    if (!f || frame < 0 || frame > 3 || frame >= f->Slots.size()) return;
    const PlaneFrameWidgets& w = frames_[frame];
    QLabel* label = row == 0 ? w.lbl2 : row == 1 ? w.lbl3 : w.lbl4;
    const QString field = f->Slots[frame].*SlotFileField(row);
    // The file as the mission writes it, for the messages.
    const QString written = ShownName(SlotFileAsWritten(*f, frame, SlotFileField(row)));
    using Field = MissionDocument::SlotField;

    if (ForeRef(label) == kBlue) {
        const PlaneFileLookup found = PlaneImagePath(frame, row, field);
        const QString& path = found.path;
        if (!found.refusal.isEmpty()) {
            // The file is there but may not be opened: it is not shown, and the mission
            // keeps naming it.
            const QString name = found.name == field ? written : ShownName(found.name);
            ctx_.services.prompts.MsgBox(name + " " + found.refusal + ".", MsgButtons::OK,
                                         MsgIcon::Exclamation, kAppTitle);
            return;
        }
        if (path.isEmpty()) {
            ctx_.services.prompts.MsgBox(
                "The file is not valid and it's reference will be removed.", MsgButtons::OK,
                MsgIcon::Exclamation, kAppTitle);
            Document().SetSlotField(curFlight(), frame,
                                    row == 0   ? Field::Skin
                                    : row == 1 ? Field::Pilot
                                               : Field::NoseArt,
                                    QString());
            LoadPlanes();
            return;
        }
        if (windows_.ViewImage) windows_.ViewImage(path, ViewerCaption(path));
    }
    if (ForeRef(label) == kRed) {
        // A file of that name that is there but was not listed (a pipe) says what it is.
        const QString refusal = PlaneImagePath(frame, row, field).refusal;
        const char* what = row == 0 ? "Plane skin " : row == 1 ? "Pilot skin " : "Nose Art ";
        ctx_.services.prompts.MsgBox(
            what + (refusal.isEmpty() ? field + " doesn't exist" : written + " " + refusal) + ".",
            MsgButtons::OK, MsgIcon::None, kAppTitle);
    }
}

// Replaces or creates to with the bytes of from, all at once; a failure is logged and
// shown, and leaves to as it was.
bool FlightsPane::CopySkinInto(const QString& from, const QString& to) {
    QString error;
    // A link standing under the skin's name is replaced, never written through.
    if (CopyFileAtomically(from, to, IfExists::Replace, &error, AtLink::Replace)) return true;
    LogError(error + " ", "lbl2_MouseUp");
    ctx_.services.prompts.MsgBox(
        "The skin could not be copied to " + QFileInfo(to).absolutePath() + ".\n" + error + ".",
        MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    return false;
}

// A skin, pilot or nose-art file name goes into a mission line: one that holds a line
// break would split the line, one the game's code page cannot hold would be saved as "?"
// and name no file. False, after telling the user, for such a name.
bool FlightsPane::FileNameWritable(const QString& fileName) {
    const QString refusal = MissionNameRefusal(fileName);
    if (refusal.isEmpty()) return true;
    ctx_.services.prompts.MsgBox(ShownName(fileName) + " " + refusal + ".\nIt was not chosen.",
                                 MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
    return false;
}

void FlightsPane::ImportSkin(int frame) {
    const FlightRecord* f = CurFlightRecord();
    if (!f || frame < 0 || frame > 3 || !ctx_.services.dialogs || readOnly_) return;
    PlaneFrameWidgets& w = frames_[frame];
    ctx_.services.settings.Save("SkinDirTemp", w.skinFolder);
    const QString chosen =
        ctx_.services.dialogs->OpenFileDialog("Plane Skins", "Skins (*.bmp)|*.bmp", "SkinDirTemp");
    if (chosen.isEmpty()) return;
    // Refused before anything is copied: the mission could not name the file.
    if (!FileNameWritable(QFileInfo(chosen).fileName())) return;
    if (const QString refusal = FileRefusal(chosen); !refusal.isEmpty()) {
        ctx_.services.prompts.MsgBox(chosen + " " + refusal + ".", MsgButtons::OK,
                                     MsgIcon::Exclamation, kAppTitle);
        return;
    }

    // The aircraft's own skin folder, and no other aircraft's.
    const int aircraft = AircraftIndex(ctx_, f->AircraftClass);
    const QString key = aircraft >= 0 ? ctx_.tables.AircraftTable[aircraft].SkinFolder : QString();
    const int k = GetSkinIndex(ctx_.tables, key);
    const SkinRecord row = SkinRowAt(ctx_.tables, k);
    if (key.isEmpty() || row.FolderPath.isEmpty() ||
        row.FolderKey.compare(key, Qt::CaseInsensitive) != 0) {
        LogError("No skin folder for " + f->AircraftClass, "lbl2_MouseUp");
        ctx_.services.prompts.MsgBox("The game has no skin folder for this aircraft.",
                                     MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        return;
    }

    // The file keeps its name whole. Whatever holds that name in the folder (a file, a
    // link, one that leads out of the folder or nowhere) is taken: replacing it is asked.
    const QFileInfo source(chosen);
    const QString target = JoinName(row.FolderPath, source.fileName());
    if (target.isEmpty()) return;
    const QString existing = FindNameNoCase(row.FolderPath, source.fileName());
    const QString existingFile = QFileInfo(existing).canonicalFilePath();
    const bool same = !existingFile.isEmpty() && existingFile == source.canonicalFilePath();
    if (!same) {
        if (!existing.isEmpty() &&
            ctx_.services.prompts.MsgBox(
                "The skin folder already holds " + QFileInfo(existing).fileName() +
                    ".\nDo you want to replace it?",
                MsgButtons::YesNo, MsgIcon::Question, kAppTitle) != MsgAnswer::Yes)
            return;
        if (!CopySkinInto(chosen, existing.isEmpty() ? target : existing)) return;
        ReLoadSinglePlaneSkin(ctx_.tables, k, ctx_.services.log, &ctx_.LeftOut);
        ctx_.LeftOut.Tell(ctx_.services.prompts, ctx_.services.log);
        LoadSkinList(row.FolderKey, frame);
        ShowSlotFile(frame, 0);  // the plane's skin again, and the mission's own
    }
    // Choosing the item stores the skin through the list's own handler.
    const int item = w.cboAPSkin->findText(source.completeBaseName(), Qt::MatchFixedString);
    if (item >= 0) w.cboAPSkin->setCurrentIndex(item);
}

void FlightsPane::ApplySkinItem(int index) {
    const QAction* a = list_.mnuSkin.value(index);
    if (!CurMissionRecord() || !a || readOnly_) return;
    QString tag = a->data().toString();
    const QString name = QFileInfo(tag.replace('\\', '/')).fileName();
    if (!FileNameWritable(name)) return;
    const QList<int> selected = SelectedFlights();
    Document().ApplyFlightSkin(selected, name);

    // The frames show the current flight: they follow when it was one of them.
    const FlightRecord* cur = CurFlightRecord();
    if (cur && selected.contains(curFlight())) {
        const int planes = std::clamp(WholePart<int>(Val(cur->Planes)), 0, 4);
        for (int p = 0; p < planes; ++p) {
            PlaneFrameWidgets& w = frames_[p];
            {
                const BlockedSignals quiet({w.chkMark, w.cboAPSkin});
                w.chkMark->setChecked(false);
                if (index < w.cboAPSkin->count()) w.cboAPSkin->setCurrentIndex(index);
            }
            if (w.cboAPSkin->currentText() != "default") SetForeRef(w.lbl2, kBlack);
            if (!IsMultiple()) ChkLabels(p);
        }
        if (planes > 0) list_.mnuAC[kMarkings]->setChecked(false);
    }
}
