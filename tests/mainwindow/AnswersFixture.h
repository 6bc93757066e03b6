#pragma once
// The main window on copies of real missions, driven as a user does, with what lands on
// disk checked line by line: the flights are picked by their wing names, the flight
// pop-up's commands triggered, the secondary windows driven or cancelled while they are
// open.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "InputKit.h"
#include "WindowFixture.h"
#include "mainwindow/flights/FlightsPane.h"
#include "mission/MissionBuilder.h"
#include "mission/MissionLines.h"

class AnswersFixture : public WindowTest {
protected:
    static QString Demo(const QString& name) {
        return QStringLiteral(ZEV_SOURCE_DIR "/demo/missions/") + name;
    }
    // A mission of the shared corpus by its file name; "" while there is no corpus.
    static QString Corpus(const QString& name) {
        for (const QString& path : CorpusMissions())
            if (QFileInfo(path).fileName() == name) return path;
        return {};
    }
    // Copies a mission file into the mission folder; its path there.
    QString Copy(const QString& source, const QString& name = {}) {
        return env.WriteFile("missions/" + (name.isEmpty() ? QFileInfo(source).fileName() : name),
                             ReadBytes(source));
    }
    void Start() {
        ASSERT_EQ(Launch(), frmZEV::StartResult::Run);
        Window().show();
    }

    FlightsPane* Pane() { return Find<FlightsPane>("flights"); }
    const MissionRecord& Shown() const { return *ctx.document.Current(); }
    bool UpdateLit() { return Find<QPushButton>("cmd_3")->isEnabled(); }
    void Update() { Find<QPushButton>("cmd_3")->click(); }

    int FlightNamed(const QString& wing) const {
        for (int i = 0; i < Shown().Flights.size(); ++i)
            if (Shown().Flights[i].WingName == wing) return i;
        return -1;
    }
    // A click on a flight's row; with add, a ctrl-click that adds it to the selection.
    void ClickFlight(int flight, bool add = false) {
        QTreeWidget* list = Pane()->ListWidgets().lstPlanes;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* row = list->topLevelItem(r);
            if (row->data(0, Qt::UserRole).toString() != QString("%1 flt").arg(flight)) continue;
            list->scrollToItem(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton,
                              add ? Qt::ControlModifier : Qt::NoModifier,
                              list->visualItemRect(row).center());
            return;
        }
        ADD_FAILURE() << "no row for flight " << flight;
    }
    // Clicks the first wing's row, ctrl-clicks the others: the last one shows in the panel.
    void SelectFlights(const QStringList& wings) {
        for (qsizetype i = 0; i < wings.size(); ++i) ClickFlight(FlightNamed(wings[i]), i > 0);
    }
    void PopUp(int item) { Pane()->ListWidgets().mnuAC[item]->trigger(); }
    void Trigger(const QString& action) { Window().findChild<QAction*>(action)->trigger(); }

    // Runs open; while the secondary window it opens is up, act runs on it. The name of
    // the window that was up ("" when none opened).
    static QString WhileModal(const std::function<void()>& open,
                              const std::function<void(QWidget&)>& act) {
        QString seen;
        QTimer::singleShot(0, [&seen, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                act(*modal);
            }
        });
        open();
        QCoreApplication::processEvents();  // the timer, when nothing opened
        return seen;
    }
    // Closes a secondary window with its "Cancel" button, or its close box when it has none.
    static void Cancel(QWidget& window) {
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            if (b->text().remove('&') == "Cancel" && b->isVisible()) {
                b->click();
                return;
            }
        }
        window.close();
    }
    static void Click(QWidget& window, const char* name) {
        QPushButton* button = window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A file's lines as the reader takes them.
    static QStringList FileLines(const QString& path) {
        return DecodeMissionLines(ReadBytes(path));
    }
    // What a save of the shown mission would write.
    QStringList Built() {
        QStringList lines;
        EXPECT_TRUE(BuildMissionFile(lines, Shown(), env.log));
        return lines;
    }
    // lines with the first line of section [name] whose trimmed text is from replaced by
    // to, indentation kept; the test fails when there is none.
    static QStringList Replaced(QStringList lines, const QString& section, const QString& from,
                                const QString& to) {
        const qsizetype header = lines.indexOf("[" + section + "]");
        for (qsizetype i = header + 1; header >= 0 && i < lines.size(); ++i) {
            if (lines[i].startsWith('[')) break;
            if (lines[i].trimmed() != from) continue;
            lines[i].replace(from, to);
            return lines;
        }
        ADD_FAILURE() << "no line " << from.toStdString() << " in " << section.toStdString();
        return lines;
    }
};
