#pragma once
// frmView, the image viewer: one picture file (a skin, pilot skin, nose art or a skin's
// photo) stretched over a sizable tool window that never gets smaller than 2000 twips
// either way. The caller sets FileName and the caption (ViewerCaption), runs exec() and
// deletes the window; it changes nothing. The picture is read when the window is first
// shown; one that cannot be read is logged under "frmView" and the window says so in
// place of the picture.
#include <QDialog>
#include <QString>

struct AppContext;
class QLabel;

class frmView : public QDialog {
    Q_OBJECT
public:
    explicit frmView(AppContext& ctx, QWidget* parent = nullptr);

    void SetFileName(const QString& path) { fileName_ = path; }
    const QString& FileName() const { return fileName_; }

    // True once the picture was read and is shown.
    bool HasPicture() const { return hasPicture_; }

    static constexpr int kMinSide = 133;  // 2000 twips

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void LoadForm();

    AppContext& ctx_;
    QString fileName_;
    bool loaded_ = false;
    bool hasPicture_ = false;
    QLabel* img_ = nullptr;
};

// The caption the callers give the viewer: "ZEV - " and the picture's base name (file
// name without folder and last extension).
QString ViewerCaption(const QString& path);
