// One plane frame: skill, plane skin, nose art and pilot skin rows, markings, player, picture.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "mainwindow/flights/FlightWidgets.h"
#include "services/gui/ControlNames.h"

namespace {
QComboBox* MakeList(const char* base, int index, const char* tip, bool editable, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(Indexed(base, index));
    // An empty tip string sets no tool tip, which is how the nose-art list ends up without one.
    if (*tip) c->setToolTip(tip);
    c->setEditable(editable);
    // Typed text stays as the edit text instead of becoming a new item; the nose-art list is the
    // only editable one.
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width follows a minimum of twelve characters rather than the longest item, so long skin
    // names do not widen the frame.
    c->setMinimumContentsLength(12);
    return c;
}

QLabel* MakeLabel(const char* base, int index, const char* text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(Indexed(base, index));
    // The shared minimum width lines up the list column across the four rows.
    l->setMinimumWidth(62);
    return l;
}
}  // namespace

PlaneFrameWidgets BuildPlaneFrame(int index, QWidget* parent) {
    PlaneFrameWidgets w;
    // Titles count from 1: index 0 gives "Plane 1".
    w.fraPlane = new QGroupBox(QString("Plane %1").arg(index + 1), parent);
    w.fraPlane->setObjectName(Indexed("fraPlane", index));
    QWidget* f = w.fraPlane;

    w.lbl1 = MakeLabel("lbl1", index, "Skill Level", f);
    w.cboSL = MakeList("cboSL", index, "Set this plane's skill level", false, f);
    w.lbl2 = MakeLabel("lbl2", index, "Plane Skin", f);
    w.cboAPSkin = MakeList("cboAPSkin", index, "Set the plane's skin", false, f);
    // lbl4 and the nose-art list take grid row 2, above lbl3 and the pilot list in row 3, whatever
    // the member numbering suggests.
    w.lbl4 = MakeLabel("lbl4", index, "Nose art", f);
    w.cboPNoseArt = MakeList("cboPNoseArt", index, "", true, f);
    w.lbl3 = MakeLabel("lbl3", index, "Pilot Skin", f);
    w.cboPSkin = MakeList("cboPSkin", index, "Set the pilot's skin", false, f);

    w.chkMark = new QCheckBox("Markings On", f);
    w.chkMark->setObjectName(Indexed("chkMark", index));
    w.chkMark->setToolTip("Set the country's defualt markings");
    w.chkPlayer = new QCheckBox("Player", f);
    w.chkPlayer->setObjectName(Indexed("chkPlayer", index));
    w.chkPlayer->setToolTip("Selects the aircraft the player will fly");
    w.img = new QLabel(f);
    w.img->setObjectName(Indexed("img", index));
    w.img->setToolTip("Click on the blue text to view image");
    // The picture label shows a stock 16 by 16 icon and starts hidden.
    w.img->setPixmap(f->style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    w.img->setFixedSize(16, 16);
    w.img->hide();

    auto* grid = new QGridLayout(f);
    grid->setContentsMargins(6, 0, 6, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(w.lbl1, 0, 0);
    grid->addWidget(w.cboSL, 0, 1);
    grid->addWidget(w.lbl2, 1, 0);
    grid->addWidget(w.cboAPSkin, 1, 1);
    grid->addWidget(w.lbl4, 2, 0);
    grid->addWidget(w.cboPNoseArt, 2, 1);
    grid->addWidget(w.lbl3, 3, 0);
    grid->addWidget(w.cboPSkin, 3, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(w.chkMark);
    row->addWidget(w.chkPlayer);
    row->addStretch(1);
    row->addWidget(w.img);
    // The check-box row spans both grid columns at row 4, and column 1 stretches so the lists take
    // any spare width.
    grid->addLayout(row, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return w;
}
