// frmPrefs' controls and their layout. Every control carries its fixed name; an
// element of a control array is named "<array>_<index>" (optSave_2, cmd_1).
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "services/gui/ControlNames.h"
#include "windows/frmPrefs/frmPrefs.h"

namespace {

// Creates a named group box; Frame only shortens the repeated calls below.
QGroupBox* Frame(const QString& caption, const QString& name, QWidget* parent) {
    return Named(new QGroupBox(caption, parent), name);
}
}  // namespace

// Builds one column from top to bottom: save rule, check boxes, colours, game path, buttons,
// status bar. All signals are connected at the end, after every control exists.
void frmPrefs::BuildControls() {
    setObjectName("frmPrefs");
    auto* column = new QVBoxLayout(this);

    auto* fraWarn = Frame("Update Warnings", Indexed("fra", 1), this);
    auto* warnBox = new QVBoxLayout(fraWarn);
    // Group ids 0 to 2 equal the option indexes, so checkedId() gives the rule directly, or -1
    // when none is checked.
    optSaveGroup = new QButtonGroup(this);
    const char* rules[] = {"Prompt to save before exiting mission",
                           "Do not prompt and auto save before exiting mission",
                           "Do not prompt and do not save before exiting mission"};
    for (int i = 0; i < 3; ++i) {
        optSave[i] = Named(new QRadioButton(rules[i], fraWarn), Indexed("optSave", i));
        optSaveGroup->addButton(optSave[i], i);
        warnBox->addWidget(optSave[i]);
    }
    column->addWidget(fraWarn);

    auto* fra3 = Frame("Misc Settings", "fra3", this);
    auto* miscBox = new QVBoxLayout(fra3);
    chkSnd = Named(new QCheckBox("Use Windows default media player to play sound", fra3), "chkSnd",
                   "Uses the windows default media player to play sounds");
    chkWA = Named(new QCheckBox("Associate ZEV to mission files", fra3), "chkWA",
                  "Associate IL2 mission files in Windows");
    // "&&" shows a single ampersand; a lone "&" would mark a keyboard mnemonic instead.
    chkLock = Named(new QCheckBox("Lock Weapons && Time controls", fra3), "chkLock",
                    "Locks controls so changes cannot be made");
    chkBackup = Named(new QCheckBox("Create Backups", fra3), "chkBackup",
                      "Creates backup when mission changes are updated");
    for (QCheckBox* box : {chkSnd, chkWA, chkLock, chkBackup}) miscBox->addWidget(box);
    column->addWidget(fra3);

    auto* fra1 = Frame("Color Options", "fra1", this);
    auto* colorGrid = new QGridLayout(fra1);
    const char* colorTips[] = {"Set text color", "Set background color"};
    for (int i = 0; i < 2; ++i) {
        // cmdColor_0 sets the text colour and cmdColor_1 the background, matching cmdColor_Click's
        // index test.
        cmdColor[i] = Named(new QPushButton("...", fra1), Indexed("cmdColor", i), colorTips[i]);
        QFont bold = cmdColor[i]->font();
        bold.setBold(true);
        cmdColor[i]->setFont(bold);
        cmdColor[i]->setFixedWidth(32);
        colorGrid->addWidget(cmdColor[i], i, 0);
        colorGrid->addWidget(Named(new QLabel(colorTips[i], fra1), Indexed("lbl", i)), i, 1);
    }
    // Form_Load replaces this text with four copies of the sample line.
    lblColor = Named(new QLabel("Test Line ...................................", fra1), "lblColor");
    lblColor->setFrameShape(QFrame::StyledPanel);
    lblColor->setAutoFillBackground(true);
    // The sample spans both button rows in column 2, which takes all spare width.
    colorGrid->addWidget(lblColor, 0, 2, 2, 1);
    colorGrid->setColumnStretch(2, 1);
    column->addWidget(fra1);

    auto* fra2 = Frame("Current installed game path", "fra2", this);
    auto* pathRow = new QHBoxLayout(fra2);
    lblPath = Named(new QLabel(fra2), "lblPath");
    lblPath->setWordWrap(true);
    lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdChg = Named(new QPushButton("Change", fra2), "cmdChg", "Browse to the installed game path");
    pathRow->addWidget(lblPath, 1);
    pathRow->addWidget(cmdChg);
    column->addWidget(fra2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Here Apply is index 1 and Cancel index 0, as cmd_Click expects; Apply is added first so it
    // shows on the left.
    cmd[1] = Named(new QPushButton("Apply", this), Indexed("cmd", 1), "Apply the changes and exit");
    cmd[0] =
        Named(new QPushButton("Cancel", this), Indexed("cmd", 0), "Disregard changes and exit");
    // With auto-default off, pressing Enter in the dialog triggers neither Apply nor Cancel.
    for (QPushButton* button : cmd) button->setAutoDefault(false);
    buttons->addWidget(cmd[1]);
    buttons->addWidget(cmd[0]);
    column->addLayout(buttons);
    column->addStretch(1);

    auto* stBar =
        Named(new QStatusBar(this), "stBar", "Displays the currently installed game path");
    stBarPanel = Named(new QLabel(stBar), "stBar_1");
    stBar->addWidget(stBarPanel, 1);
    column->addWidget(stBar);
    // A bottom margin of 0 keeps the status bar flush with the window's lower edge.
    column->setContentsMargins(8, 8, 8, 0);

    for (int i = 0; i < 3; ++i)
        connect(optSave[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optSave_Click(i);
        });
    // Connected to toggled rather than clicked, so a setChecked from the setters is recorded too.
    connect(chkBackup, &QCheckBox::toggled, this, &frmPrefs::chkBackup_Click);
    connect(chkLock, &QCheckBox::toggled, this, &frmPrefs::chkLock_Click);
    connect(chkSnd, &QCheckBox::toggled, this, &frmPrefs::chkSnd_Click);
    connect(chkWA, &QCheckBox::toggled, this, &frmPrefs::chkWA_Click);
    for (int i = 0; i < 2; ++i) {
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        connect(cmdColor[i], &QPushButton::clicked, this, [this, i] { cmdColor_Click(i); });
    }
    connect(cmdChg, &QPushButton::clicked, this, &frmPrefs::cmdChg_Click);
}
