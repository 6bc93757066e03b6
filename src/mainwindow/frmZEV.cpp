#include "mainwindow/frmZEV.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "app/AppContext.h"
#include "platform/SingleInstance.h"

frmZEV::frmZEV(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setObjectName("frmZEV");
    BuildControls();
}

frmZEV::~frmZEV() = default;

void frmZEV::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
}

// Routes the events that the list, the cloud-height box and the sound icon handle.
bool frmZEV::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == lstMission->viewport()) {
        // Only mouse events are handled here; anything else (paint, palette ...) passes on.
        const bool isMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                             type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
        if (!isMouse) return QMainWindow::eventFilter(watched, event);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A right click must not move the list's selection: it only opens the pop-up.
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            mouse->button() == Qt::RightButton)
            return true;
        if (type == QEvent::MouseMove && (mouse->buttons() & Qt::RightButton)) return true;
        if (type == QEvent::MouseButtonRelease) {
            if (mouse->button() == Qt::RightButton) {
                lstMission_MouseUp(Qt::RightButton, mouse->globalPosition().toPoint());
                return true;
            }
            // The list moved its selection on the press already.
            lstMission_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        }
    } else if (watched == lstMission && type == QEvent::KeyRelease) {
        lstMission_KeyUp();
    } else if (watched == txtWeather && type == QEvent::FocusOut) {
        txtWeather_Validate();
    } else if (watched == imgSnd && type == QEvent::MouseButtonRelease) {
        imgSnd_MouseUp(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
