#include "windows/frmView/frmView.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "platform/RegularFile.h"
#include "services/gui/WindowPlacement.h"

namespace {
// The first size of the window: the picture's own, shrunk to fit this box.
const QSize kLargestStart(800, 600);
}  // namespace

frmView::frmView(AppContext& ctx, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    setObjectName("frmView");
    setSizeGripEnabled(false);
    setMinimumSize(kMinSide, kMinSide);

    img_ = new QLabel(this);
    img_->setObjectName("img");
    img_->setScaledContents(true);
    // The picture must not hold the window at its own size: it follows the window.
    img_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    img_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(img_);
    resize(400, 300);
}

void frmView::showEvent(QShowEvent* event) {
    if (!loaded_) LoadForm();
    QDialog::showEvent(event);
}

void frmView::LoadForm() {
    loaded_ = true;
    RestoreFormPosition(*this, ctx_.services.settings);
    // Opened first and checked after: reading a pipe would wait for a writer and freeze
    // the window.
    const FileRead read = ReadRegularFile(fileName_);
    if (!read.ok) {
        ctx_.services.log.LogError(fileName_ + " " + read.refusal + " ", "frmView");
        img_->setText("Cannot show " + QFileInfo(fileName_).fileName() + ": it " + read.refusal);
        return;
    }
    QBuffer bytes;
    bytes.setData(read.bytes);
    QImageReader reader(&bytes);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        ctx_.services.log.LogError(reader.errorString() + " " + fileName_, "frmView");
        img_->setText("Cannot show " + QFileInfo(fileName_).fileName());
        return;
    }
    img_->setPixmap(QPixmap::fromImage(image));
    hasPicture_ = true;
    QSize start = image.size();
    if (start.width() > kLargestStart.width() || start.height() > kLargestStart.height())
        start.scale(kLargestStart, Qt::KeepAspectRatio);
    resize(start.expandedTo(minimumSize()));
}

void frmView::done(int result) {
    if (loaded_) SaveFormPosition(*this, ctx_.services.settings);
    QDialog::done(result);
}

QString ViewerCaption(const QString& path) { return "ZEV - " + QFileInfo(path).completeBaseName(); }
