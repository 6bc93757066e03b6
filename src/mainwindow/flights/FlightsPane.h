#pragma once
// The flight list, the flight panel and the four plane frames of the main window.
// The main window embeds it, calls PlaneChg after showing a mission and ClearAll for a
// folder without missions; modified() tells it that an edit was stored.
#include <QWidget>

struct AppContext;

class FlightsPane : public QWidget {
    Q_OBJECT
public:
    explicit FlightsPane(AppContext& ctx, QWidget* parent = nullptr);

    void InitLists();
    void PlaneChg();
    void ClearAll();

signals:
    void modified();

private:
    AppContext& ctx_;
};
