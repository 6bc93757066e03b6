#include "mainwindow/flights/FlightWindows.h"

#include "mainwindow/AppContext.h"

FlightWindows RealFlightWindows(AppContext& ctx, QWidget* parent) {
    Q_UNUSED(ctx);
    Q_UNUSED(parent);
    FlightWindows w;
    return w;
}
