#pragma once
// The mission panel of the main window (fraMission): weather, cloud height, mission time,
// the static-time and weapons-lock switches, the briefing-sound icon and the buttons for
// the stationary aircraft and the aircraft count. It owns these controls, fills them with
// their signals blocked and hands every edit to AppContext::document; nothing is stored
// while no mission is shown. The main window calls InitLists from its InitForm and
// ShowMission for the shown mission; missionTimeChanged() follows an edit of the time.
#include <QGroupBox>
#include <array>

struct AppContext;
struct MissionRecord;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
namespace flights {
class UpDown;
}

class MissionPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MissionPanel(AppContext& ctx, QWidget* parent = nullptr);

    // The bare title and the fixed weather list.
    void InitLists();
    // The header values of mission, its sound and what the two buttons would open.
    void ShowMission(const MissionRecord& mission);
    // readOnly: nothing that edits the mission is on; the stationary aircraft are shown
    // without Apply. Otherwise a header value's controls are on where its edit can be saved
    // (the document's HeaderProblem, whose reason the tip then shows) and the mission time
    // not while the preferences lock it.
    void ShowReadOnlyState(bool readOnly);
    // A folder without missions: the panel is off and shows no sound.
    void ShowEmpty();
    // A cloud height typed into its box and not yet entered.
    bool HasTypedValue() const;
    // Enters such a height now, as a way out of the mission asks; false when it was
    // refused (the user has been told and the box shows the mission's height again).
    bool TakeTypedValue();
    // The sound icon, its tip naming the file the mission's briefing plays.
    void ShowSoundFile(const QString& fileName);
    // The weather list's caption for a cloud type; "" for none.
    static QString WeatherName(int cloudType);

    // Plays the sound at path (inside the game folder only), or stops what plays.
    void PlayMissionSound(const QString& path, bool stop);
    // Why the sound at path is not played ("lies outside the game folder", "is not a
    // regular file", ...); "" when it can be.
    QString SoundRefusal(const QString& path) const;
    // The file a mission's briefing sound line names, as its tip shows it.
    static QString SoundFileName(const MissionRecord& mission);

signals:
    // The user changed the mission time.
    void missionTimeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();

    void cboWeather_Click();
    void txtWeather_Change();
    bool ClampCloudHeight();
    void ShowCloudHeight(const MissionRecord& mission);
    void txtWeather_Validate();
    // False when the height typed was refused.
    bool txtWeather_Commit();
    void chkST_Click();
    void chkWL_Click();
    void dtMission_Change();
    void imgSnd_MouseUp(Qt::MouseButton button);
    void cmdCount_Click();
    void cmdModSA_Click();

    AppContext& ctx_;
    QComboBox* cboWeather = nullptr;
    QLineEdit* txtWeather = nullptr;
    flights::UpDown* udClouds = nullptr;
    QTimeEdit* dtMission = nullptr;
    QCheckBox* chkST = nullptr;
    QCheckBox* chkWL = nullptr;
    QPushButton* cmdModSA = nullptr;
    QPushButton* cmdCount = nullptr;
    QLabel* imgSnd = nullptr;
    std::array<QLabel*, 15> lbl{};
    bool readOnly_ = false;
};
