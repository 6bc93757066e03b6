#include "mainwindow/flights/FlightsPane.h"

#include "mainwindow/AppContext.h"

FlightsPane::FlightsPane(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {}

void FlightsPane::InitLists() {}
void FlightsPane::PlaneChg() {}
void FlightsPane::ClearAll() {}
