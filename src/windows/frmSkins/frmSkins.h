#pragma once
// frmSkins, the skin manager: looks through the game's aircraft skins, links a photo
// (".jpg") to a skin and keeps three notes per skin in a skin information file per
// aircraft, all in "Aircraft Images". The caller sets Plane (the class name of the
// aircraft to preselect), shows the window modally and reads nothing back: the effect is
// what lands in "Aircraft Images" and the setting "LastImagePath". The window reads
// AppContext's tables and writes nothing into it. Failing steps leave the files as they
// were and show no message, but for a located file that is no regular file, and for notes
// that cannot be written, which are refused with their reason.
#include <QDialog>
#include <QString>

#include "windows/frmSkins/SkinsWidgets.h"

struct AppContext;

class frmSkins : public QDialog {
public:
    explicit frmSkins(AppContext& ctx, QWidget* parent = nullptr);

    void SetPlane(const QString& className) { plane_ = className; }
    const QString& Plane() const { return plane_; }

protected:
    // The window loads when it is first shown, after its inputs were set.
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Load();
    void FillPlaneCombo();
    void PlaneChosen(int index);
    void LoadPlaneSkinList(const QString& className);
    void SkinChosen(int index);
    void RefreshSkinState();
    void LoadSkinInfo();
    // Says why the notes were not written: after "Update" each time, after a refresh once
    // for each reason, as a refresh writes them unasked.
    void SaveSkinInfo(bool asked = false);

    void LinkClicked();
    void LocateClicked();
    void ClearClicked();
    void HelpClicked();

    QString ImagesFolder() const;
    QString ChosenSkin() const;
    QString PhotoPath() const;  // the photo's tag: "" when no photo is shown
    void ShowPhoto(const QString& path, bool mustBePicture);
    void ClearPhoto();
    void ShowSkinImage(const QString& path);

    AppContext& ctx_;
    SkinsWidgets w_;
    QString plane_;
    bool loaded_ = false;
    QString skinSection_;   // skin whose notes the boxes hold
    QString infoFile_;      // information file of that skin's aircraft
    QString refusalShown_;  // why the notes were last not written, as told
};
