#include "windows/frmSkins/frmSkins.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/AppContext.h"
#include "platform/Launcher.h"
#include "platform/Prompts.h"
#include "platform/RegularFile.h"
#include "services/AppInfo.h"
#include "services/FileHelpers.h"
#include "services/SystemHelpers.h"
#include "services/gui/ApplyColors.h"
#include "services/gui/DropDownWidth.h"
#include "services/gui/WindowPlacement.h"
#include "windows/frmSkins/SkinFiles.h"

namespace {
const char* const kCaption = kAppTitle;
const char* const kHelpFile = "ZEV.HLP";
// The image controls keep the full path of what they show, "" for nothing.
const char* const kTag = "Tag";

// The picture in the file at path; null when there is none. Opened first and checked
// after: only a regular file is read, since a pipe would wait for a writer.
QPixmap SkinsPicture(const QString& path) {
    QPixmap picture;
    const FileRead read = ReadRegularFile(path);
    if (read.ok) picture.loadFromData(read.bytes);
    return picture;
}
}  // namespace

frmSkins::frmSkins(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), w_(BuildSkinsWidgets(*this)) {
    setObjectName("frmSkins");
    connect(w_.cboPlanes, &QComboBox::currentIndexChanged, this, &frmSkins::PlaneChosen);
    connect(w_.cboSkins, &QComboBox::currentIndexChanged, this, &frmSkins::SkinChosen);
    connect(w_.cmd[0], &QPushButton::clicked, this, &frmSkins::LinkClicked);
    connect(w_.cmd[1], &QPushButton::clicked, this, &frmSkins::LocateClicked);
    connect(w_.cmd[2], &QPushButton::clicked, this, &QDialog::accept);
    connect(w_.cmd[3], &QPushButton::clicked, this, &frmSkins::ClearClicked);
    connect(w_.cmd[4], &QPushButton::clicked, this, [this] {
        SaveSkinInfo(true);
        RefreshSkinState();
    });
    connect(w_.cmd[5], &QPushButton::clicked, this, &frmSkins::HelpClicked);
}

void frmSkins::showEvent(QShowEvent* event) {
    if (!loaded_) Load();
    QDialog::showEvent(event);
}

void frmSkins::done(int result) {
    if (loaded_) SaveFormPosition(*this, ctx_.services.settings);
    QDialog::done(result);
}

void frmSkins::Load() {
    loaded_ = true;
    RestoreFormPosition(*this, ctx_.services.settings);
    ApplyColors(this, ctx_.UserForeColor, ctx_.UserBackColor);
    WidenDropDownsOnOpen(this);
    setWindowTitle(kCaption);
    // A photo whose name is taken by something else (a pipe) is never shown or linked:
    // the user is told which once a run.
    ctx_.LeftOut.NoteListing(ImagesFolder(), "*.jpg", "frmSkins");
    ctx_.LeftOut.Tell(ctx_.services.prompts, ctx_.services.log);
    FillPlaneCombo();
}

QString frmSkins::ImagesFolder() const {
    return ctx_.AircraftImagesPath.isEmpty() ? ctx_.services.paths.AircraftImagesFolder()
                                             : ctx_.AircraftImagesPath;
}

QString frmSkins::ChosenSkin() const {
    return w_.cboSkins->currentIndex() < 0 ? QString() : w_.cboSkins->currentText();
}

QString frmSkins::PhotoPath() const { return w_.imgPic->property(kTag).toString(); }

void frmSkins::FillPlaneCombo() {
    const QList<AircraftRecord>& aircraft = ctx_.tables.AircraftTable;
    int chosen = 0;
    {
        const QSignalBlocker quiet(w_.cboPlanes);
        w_.cboPlanes->clear();
        for (int i = 0; i < aircraft.size(); ++i) {
            w_.cboPlanes->addItem(aircraft[i].DisplayName);
            if (aircraft[i].ClassName == plane_) chosen = i;
        }
        w_.cboPlanes->setCurrentIndex(aircraft.isEmpty() ? -1 : chosen);
    }
    if (!aircraft.isEmpty()) PlaneChosen(chosen);
}

void frmSkins::PlaneChosen(int index) {
    if (index < 0 || index >= ctx_.tables.AircraftTable.size()) return;
    ShowSkinImage({});
    LoadPlaneSkinList(ctx_.tables.AircraftTable[index].ClassName);
}

void frmSkins::LoadPlaneSkinList(const QString& className) {
    const SkinRecord* row = FindSkinRow(ctx_.tables, className);
    {
        const QSignalBlocker quiet(w_.cboSkins);
        w_.cboSkins->clear();
        w_.cboSkins->setPlaceholderText({});
        if (row)
            for (const SkinEntry& entry : SkinEntries(*row))
                w_.cboSkins->addItem(entry.Name, entry.BitmapPath);
        w_.cboSkins->setCurrentIndex(-1);
    }
    if (row && row->Files.size() > 1) {
        w_.cboSkins->setCurrentIndex(0);
        return;
    }
    // No skin to show (only "default", or no skin folder): nothing is chosen, so no photo
    // may stay on show to be linked to it.
    if (row) w_.cboSkins->setPlaceholderText("None");
    ClearPhoto();
    RefreshSkinState();
}

void frmSkins::SkinChosen(int index) {
    if (index < 0) return;
    ShowSkinImage(w_.cboSkins->itemData(index).toString());
    const QString photo = LinkedPhotoPath(ImagesFolder(), ChosenSkin());
    if (QFileInfo(photo).isFile()) {
        ShowPhoto(photo, false);
    } else {
        ClearPhoto();
        // Something else holds the photo's name (a pipe, a link that leads nowhere): no
        // photo can be linked to the skin, and the photo area says why.
        if (EntryExists(photo))
            w_.imgPic->setText(QFileInfo(photo).fileName() + " in " +
                               QDir::toNativeSeparators(ImagesFolder()) + " " + FileRefusal(photo) +
                               ": no photo can be linked to this skin.");
    }
    RefreshSkinState();
}

void frmSkins::RefreshSkinState() {
    const QString skin = ChosenSkin();
    const bool photoShown = !PhotoPath().isEmpty();
    const bool linked = !skin.isEmpty() && QFileInfo::exists(LinkedPhotoPath(ImagesFolder(), skin));
    const bool canLink = photoShown && !skin.isEmpty() && !linked;
    w_.cmd[0]->setEnabled(canLink);
    w_.lblLink->setEnabled(canLink);
    if (photoShown && !skin.isEmpty()) {
        skinSection_ = skin;
        infoFile_ = InfoFilePath(ImagesFolder(), w_.cboPlanes->currentText());
        LoadSkinInfo();
    }
    w_.fraClear->setEnabled(photoShown && !skin.isEmpty());
    w_.fraInfo->setEnabled(photoShown && !skin.isEmpty());
    SaveSkinInfo();
}

void frmSkins::LoadSkinInfo() {
    const SkinInfo info = ReadSkinInfo(infoFile_, skinSection_);
    w_.txtSkinner->setText(info.Skinner);
    w_.txtCountry->setText(info.Country);
    w_.txtComments->setPlainText(info.Comments);
}

void frmSkins::SaveSkinInfo(bool asked) {
    if (skinSection_.isEmpty() || infoFile_.isEmpty()) return;
    const QString refusal = WriteSkinInfo(
        infoFile_, skinSection_,
        {w_.txtSkinner->text(), w_.txtCountry->text(), w_.txtComments->toPlainText()});
    if (refusal.isEmpty() || (!asked && refusal == refusalShown_)) return;
    refusalShown_ = refusal;
    ctx_.services.prompts.MsgBox(refusal + ".\nThe skin notes are not saved.", MsgButtons::OK,
                                 MsgIcon::Exclamation, kCaption);
}

void frmSkins::LinkClicked() {
    const QString skin = ChosenSkin();
    // Never over a photo already linked: the refresh then shows the link as it stands.
    // The linked copy is what is shown afterwards, so "Clear" takes that link away.
    if (!skin.isEmpty() && LinkPhoto(PhotoPath(), ImagesFolder(), skin))
        ShowPhoto(LinkedPhotoPath(ImagesFolder(), skin), false);
    RefreshSkinState();
}

void frmSkins::LocateClicked() {
    const QString file = ctx_.services.dialogs
                             ? ctx_.services.dialogs->OpenFileDialog(
                                   "Locate aircarft image", "Image jpg|*.jpg", "LastImagePath")
                             : QString();
    const QString refusal = file.isEmpty() ? QString() : FileRefusal(file);
    if (!refusal.isEmpty())
        ctx_.services.prompts.MsgBox(file + " " + refusal + ".", MsgButtons::OK,
                                     MsgIcon::Exclamation, kCaption);
    if (file.isEmpty() || !refusal.isEmpty())
        ClearPhoto();
    else
        ShowPhoto(file, true);
    RefreshSkinState();
}

void frmSkins::ClearClicked() {
    const QString skin = ChosenSkin();
    const QString shown = PhotoPath();
    // Only the skin's own linked photo is moved aside; a located photo stays where it is.
    if (!skin.isEmpty() && !shown.isEmpty() &&
        QFileInfo(shown) == QFileInfo(LinkedPhotoPath(ImagesFolder(), skin)))
        UnlinkPhoto(ImagesFolder(), skin);
    ClearPhoto();
    RefreshSkinState();
}

void frmSkins::HelpClicked() {
    ShowHelpFile(JoinName(ctx_.services.paths.AppFolder, kHelpFile), ctx_.services.launcher,
                 ctx_.services.prompts);
    RefreshSkinState();
}

void frmSkins::ShowPhoto(const QString& path, bool mustBePicture) {
    const QPixmap picture = SkinsPicture(path);
    // A located file that is no picture is not offered for linking; a linked one that
    // cannot be shown stays on record (blank), so that it can still be cleared.
    if (picture.isNull() && mustBePicture) {
        ClearPhoto();
        return;
    }
    if (picture.isNull())
        w_.imgPic->clear();
    else
        w_.imgPic->setPixmap(picture);
    w_.imgPic->setProperty(kTag, path);
}

void frmSkins::ClearPhoto() {
    w_.imgPic->clear();
    w_.imgPic->setProperty(kTag, QString());
}

void frmSkins::ShowSkinImage(const QString& path) {
    const QPixmap picture = SkinsPicture(path);
    if (picture.isNull()) {
        w_.imgSkin->clear();
        w_.imgSkin->setProperty(kTag, QString());
        return;
    }
    w_.imgSkin->setPixmap(picture);
    w_.imgSkin->setProperty(kTag, path);
}
