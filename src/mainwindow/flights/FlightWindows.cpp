#include "mainwindow/flights/FlightWindows.h"

#include "mainwindow/AppContext.h"
#include "windows/frmView/frmView.h"

// Each window is made for one showing and released when it has closed.
FlightWindows RealFlightWindows(AppContext& ctx, QWidget* parent) {
    FlightWindows w;
    w.ViewImage = [&ctx, parent](const QString& fileName, const QString& caption) {
        frmView view(ctx, parent);
        view.SetFileName(fileName);
        view.setWindowTitle(caption);
        view.exec();
    };
    return w;
}
