// The mission panel's controls, and how it shows a mission: controls are filled with their
// signals blocked, so showing stores nothing.
#include "mainwindow/MissionPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <optional>

#include "app/AppContext.h"
#include "mission/HeaderLines.h"
#include "mission/MissionUtilities.h"
#include "services/Clock.h"
#include "services/Numbers.h"
#include "services/Units.h"
#include "services/gui/ControlNames.h"
#include "services/gui/DoneTyping.h"
#include "widgets/FileValueItems.h"
#include "widgets/FocusWheel.h"
#include "widgets/UpDown.h"

namespace {
// The weather list by cloud type.
QStringList WeatherNames() {
    // The position in this list is the cloud type number, so type 0 shows "Clear" and type 6
    // "Thunder"; WeatherValue and WeatherName both rely on this order.
    return {"Clear", "Good", "Hazy", "Poor", "Blind", "Rain/Snow", "Thunder"};
}

// The cloud height as the box shows it: its whole number.
QString CloudHeightText(const QString& stored) {
    // Val reads the stored text as a number and WholePart keeps its whole part for the box; the
    // mission's stored text is left as it is.
    return QString::number(WholePart<qint64>(Val(stored)));
}

// Whether the control of a header value shows one: only when the mission holds one, and
// not when its line was not understood (the reader took no value from it). No control
// shows a value the file does not hold.
bool ShowsHeaderValue(const MissionRecord& mission, HeaderKey key, bool hasValue) {
    // Both conditions must hold: the mission holds a value, and UnreadHeaderLine gives an empty
    // string for the key, meaning its line was read.
    return hasValue && UnreadHeaderLine(mission, key).isEmpty();
}

// A cloud type by its item of the weather list.
fileitems::ListValue WeatherValue(const QString& cloudType) {
    // The upper bound is taken from the list's size, six for the seven names, so a name added to
    // WeatherNames widens the accepted range with it.
    return fileitems::WholeNumberValue(cloudType, 0, int(WeatherNames().size()) - 1);
}

// The time picker shows nothing (a blank at its minimum) or the time.
void ShowTime(QTimeEdit* picker, std::optional<QTime> time) {
    // The blank has to be a space: QAbstractSpinBox shows no special value text when that text is
    // empty, so "" would show the minimum time instead of nothing.
    picker->setSpecialValueText(time ? QString() : QStringLiteral(" "));
    // With a real time the special text was just cleared, so a time equal to the minimum still
    // shows as a time.
    picker->setTime(time ? *time : picker->minimumTime());
}

// A switch whose line was not understood shows neither state.
void ShowSwitch(QCheckBox* box, bool known, int value) {
    if (!known) {
        // Setting PartiallyChecked also makes the box tristate.
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // Drops the third state left by an earlier unknown switch, so a user click toggles only
    // between on and off.
    box->setTristate(false);
    box->setChecked(value != 0);
}
}  // namespace

MissionPanel::MissionPanel(AppContext& ctx, QWidget* parent)
    : QGroupBox("Mission Map:", parent), ctx_(ctx) {
    setObjectName("fraMission");
    BuildControls();
    ConnectControls();
    WheelOnlyWithFocus(this);
}

void MissionPanel::BuildControls() {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);

    // Only entries 0, 1, 2, 9 and 14 get a caption and a label; the index matches the label's
    // objectName (lbl_9, lbl_14), and the other lbl entries stay null.
    const char* captions[15] = {"Mission Weather", "Cloud Height", "Mission Time"};
    captions[9] = "Modify Stationary Aircraft";
    captions[14] = "Mission Aircraft Count";
    for (int i : {0, 1, 2, 9, 14}) {
        lbl[i] = Named(new QLabel(captions[i], this), Indexed("lbl", i));
        lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lbl[9]->setToolTip("Modify Stationary ground aircraft");

    cboWeather = Named(new QComboBox(this), "cboWeather", "Set the mission's weather");
    txtWeather = Named(new QLineEdit(this), "txtWeather", "Current cloud height");
    txtWeather->setMaximumWidth(70);
    udClouds = Named(new flights::UpDown(50, 2500, 100, this), "udClouds", "Set the cloud height");
    udClouds->SetBuddy(txtWeather);
    dtMission = Named(new QTimeEdit(this), "dtMission", "Set the mission time");
    // Hours and minutes only; seconds are neither shown nor editable.
    dtMission->setDisplayFormat("HH:mm");

    chkST = Named(new QCheckBox("Static Time", this), "chkST",
                  "Prevent time advancement in the selected mission");
    chkWL = Named(new QCheckBox("No User Loadout", this), "chkWL",
                  "Locks the weapons load out for the selected mission");
    cmdModSA = Named(new QPushButton("...", this), "cmdModSA", "Modify Stationary ground aircraft");
    cmdCount =
        Named(new QPushButton("...", this), "cmdCount", "Displays aircraft count for this mission");
    for (QPushButton* b : {cmdModSA, cmdCount}) b->setFixedWidth(32);

    imgSnd = Named(new QLabel(this), "imgSnd");
    imgSnd->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(20, 20));
    imgSnd->setCursor(Qt::PointingHandCursor);
    // Hidden until ShowMission or ShowSoundFile finds a sound for the mission.
    imgSnd->setVisible(false);
    // A QLabel has no click signal, so its mouse releases reach eventFilter.
    imgSnd->installEventFilter(this);

    auto* clouds = new QHBoxLayout;
    clouds->setSpacing(1);
    clouds->addWidget(txtWeather);
    clouds->addWidget(udClouds);

    grid->addWidget(lbl[0], 0, 0);
    grid->addWidget(cboWeather, 0, 1);
    grid->addWidget(lbl[1], 0, 2);
    grid->addLayout(clouds, 0, 3);
    grid->addWidget(lbl[2], 0, 4);
    grid->addWidget(dtMission, 0, 5);

    auto* switches = new QHBoxLayout;
    switches->addWidget(chkST);
    switches->addWidget(chkWL);
    switches->addWidget(imgSnd);
    switches->addStretch(1);
    grid->addLayout(switches, 1, 0, 1, 2);
    grid->addWidget(lbl[9], 1, 2);
    grid->addWidget(cmdModSA, 1, 3, Qt::AlignLeft);
    grid->addWidget(lbl[14], 1, 4);
    grid->addWidget(cmdCount, 1, 5, Qt::AlignLeft);
    // The empty column 6 takes the spare width, so the six used columns stay packed to the left.
    grid->setColumnStretch(6, 1);
}

void MissionPanel::ConnectControls() {
    // activated fires only for a user's pick, not for setCurrentIndex, so filling the list stores
    // nothing.
    connect(cboWeather, &QComboBox::activated, this, &MissionPanel::cboWeather_Click);
    connect(txtWeather, &QLineEdit::textChanged, this, &MissionPanel::txtWeather_Change);
    // textChanged sees each keystroke; the height is only committed once typing is done.
    WhenDoneTyping(txtWeather, [this] { txtWeather_Commit(); });
    // clicked, unlike toggled, is not emitted by setChecked or setCheckState.
    connect(chkST, &QCheckBox::clicked, this, &MissionPanel::chkST_Click);
    connect(chkWL, &QCheckBox::clicked, this, &MissionPanel::chkWL_Click);
    // timeChanged also fires for setTime, which is why ShowMission and ShowEmpty block dtMission
    // first.
    connect(dtMission, &QTimeEdit::timeChanged, this, &MissionPanel::dtMission_Change);
    connect(cmdCount, &QPushButton::clicked, this, &MissionPanel::cmdCount_Click);
    connect(cmdModSA, &QPushButton::clicked, this, &MissionPanel::cmdModSA_Click);
}

// A click on the sound icon plays or stops.
bool MissionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgSnd && event->type() == QEvent::MouseButtonRelease) {
        imgSnd_MouseUp(static_cast<QMouseEvent*>(event)->button());
        // The release is consumed for any button; imgSnd_MouseUp gets the button and decides what
        // it means.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void MissionPanel::InitLists() {
    setTitle("Mission Map:");
    // Signals stay blocked while the list is cleared and refilled, so the passing index changes
    // reach no handler.
    const QSignalBlocker block(cboWeather);
    cboWeather->clear();
    cboWeather->addItems(WeatherNames());
    cboWeather->setCurrentIndex(0);
}

// QStringList::value gives an empty string out of range, so -1 or 7 yields "".
QString MissionPanel::WeatherName(int cloudType) { return WeatherNames().value(cloudType); }

void MissionPanel::ShowMission(const MissionRecord& mission) {
    setTitle("Mission Map: " + mission.MapName);
    {
        const QSignalBlocker blockWeather(cboWeather), blockTime(dtMission), blockWL(chkWL),
            blockST(chkST);
        const bool showsWeather =
            ShowsHeaderValue(mission, HeaderKey::CloudType, !mission.CloudType.isEmpty());
        fileitems::ShowValue(
            cboWeather, showsWeather ? WeatherValue(mission.CloudType) : fileitems::ListValue{},
            WeatherValue(mission.ReadHeader.CloudType), "the weather types");
        // Nested inside the outer blocker scope; ShowCloudHeight blocks txtWeather itself.
        ShowCloudHeight(mission);
        if (ShowsHeaderValue(mission, HeaderKey::Time, !mission.MissionTime.isEmpty()))
            ShowTime(dtMission, ClockTimeOfHours(mission.MissionTime));
        else
            ShowTime(dtMission, std::nullopt);
        // The switch is known unless its header line was left unread.
        ShowSwitch(chkWL, UnreadHeaderLine(mission, HeaderKey::WeaponsConstant).isEmpty(),
                   mission.WeaponsConstant);
        ShowSwitch(chkST, UnreadHeaderLine(mission, HeaderKey::TimeConstant).isEmpty(),
                   mission.TimeConstant);
    }

    // A line of spaces counts as no sound, so the icon stays hidden.
    const bool hasSound = !mission.BriefSoundLine.trimmed().isEmpty();
    imgSnd->setVisible(hasSound);
    if (hasSound) ShowSoundFile(SoundFileName(mission));

    const int statics = CountStaticPlanes(mission);
    // With no statics only the label's tip changes; cmdModSA is disabled below, and its old tip is
    // left.
    if (statics == 0) {
        lbl[9]->setToolTip("No stationary aircraft for this mission");
    } else {
        // For example, 3 statics give "3 stationary aircraft in this mission" on both the button
        // and the label.
        const QString tip = QString::number(statics) + " stationary aircraft in this mission";
        cmdModSA->setToolTip(tip);
        lbl[9]->setToolTip(tip);
    }
    cmdModSA->setEnabled(statics >= 1);
    // The count button needs at least one flight to count.
    cmdCount->setEnabled(!mission.Flights.isEmpty());
}

// The box shows the mission's height as it stands, or nothing when it holds none; the
// up-down's range holds only what the user types.
void MissionPanel::ShowCloudHeight(const MissionRecord& mission) {
    const bool shown =
        !mission.CloudHeight.isEmpty() && ShowsHeaderValue(mission, HeaderKey::CloudHeight, true);
    {
        // Without the blocker, setText would reach txtWeather_Change as if typed.
        const QSignalBlocker block(txtWeather);
        txtWeather->setText(shown ? CloudHeightText(mission.CloudHeight) : QString());
    }
    // The feet tip is converted from the whole number shown, not from the stored text.
    txtWeather->setToolTip(shown ? MetersToFeet(txtWeather->text()) + " feet"
                                 : QStringLiteral("Current cloud height"));
}

// A sound named outside the game folder has no path; its name still comes from the line.
QString MissionPanel::SoundFileName(const MissionRecord& mission) {
    const QString soundFile =
        mission.BriefSoundPath.isEmpty()
            ? mission.BriefSoundLine.trimmed().section(' ', 1, 1).replace('\\', '/')
            : mission.BriefSoundPath;
    return QFileInfo(soundFile).fileName();
}

void MissionPanel::ShowSoundFile(const QString& fileName) {
    // Made visible here as well, because this method is public and may be called apart from
    // ShowMission.
    imgSnd->setVisible(true);
    imgSnd->setToolTip("Click here to hear the sound file \"" + fileName +
                       "\" attached to this mission.");
}

void MissionPanel::ShowReadOnlyState(bool readOnly) {
    readOnly_ = readOnly;
    // Each header value's controls are on only where its edit can be saved; when off, the
    // tip says why. The mission time also obeys the lock of the preferences.
    const MissionDocument& doc = ctx_.document;
    const struct {
        QList<QWidget*> controls;
        HeaderKey key;
        const char* tip;
        bool locked;
    } rows[] = {
        {{cboWeather}, HeaderKey::CloudType, "Set the mission's weather", false},
        {{txtWeather, udClouds}, HeaderKey::CloudHeight, nullptr, false},
        {{dtMission}, HeaderKey::Time, "Set the mission time", ctx_.LockWeaponsTime},
        {{chkST},
         HeaderKey::TimeConstant,
         "Prevent time advancement in the selected mission",
         false},
        {{chkWL},
         HeaderKey::WeaponsConstant,
         "Locks the weapons load out for the selected mission",
         false},
    };
    for (const auto& row : rows) {
        // Read-only skips the document's check, so no problem tip appears and each control gets
        // its row's own tip.
        const QString problem = readOnly ? QString() : doc.HeaderProblem(row.key);
        // A locked time row is off but keeps its normal tip, since only a problem replaces the
        // tip.
        const bool on = !readOnly && problem.isEmpty() && !row.locked;
        for (QWidget* w : row.controls) {
            w->setEnabled(on);
            // The cloud-height row has no tip of its own, so without a problem its controls keep
            // what they showed: txtWeather's tip comes from ShowCloudHeight.
            if (!problem.isEmpty())
                w->setToolTip(problem);
            else if (row.tip)
                w->setToolTip(row.tip);
        }
    }
    // Replaces a problem tip left on udClouds from an earlier mission once its row is on again.
    if (udClouds->isEnabled()) udClouds->setToolTip("Set the cloud height");
}

void MissionPanel::ShowEmpty() {
    // Disabling the group box disables every control in it at once.
    setEnabled(false);
    setTitle("Mission Map:");
    {
        const QSignalBlocker blockWeather(cboWeather), blockClouds(txtWeather),
            blockTime(dtMission), blockWL(chkWL), blockST(chkST);
        fileitems::Clear(cboWeather);
        // Index -1 leaves the box showing no item.
        cboWeather->setCurrentIndex(-1);
        txtWeather->setText(QString());  // clear() would count as typed into
        txtWeather->setToolTip("Current cloud height");
        ShowTime(dtMission, std::nullopt);
        // ShowSwitch with known true also drops a third state left by an unread line, leaving both
        // switches plainly unchecked.
        ShowSwitch(chkWL, true, 0);
        ShowSwitch(chkST, true, 0);
    }
    imgSnd->setVisible(false);
    lbl[9]->setToolTip("Modify Stationary ground aircraft");
    cmdModSA->setToolTip("Modify Stationary ground aircraft");
    // Both buttons stay off until ShowMission finds statics or flights again.
    cmdModSA->setEnabled(false);
    cmdCount->setEnabled(false);
}
