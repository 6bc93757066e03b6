// "Check for Updates" and the Help menu: the messages for each answer of the update
// server (through a fake fetch), the version order, and the real fetch's time limit
// against a server on this machine.
#include "mainwindow/menus/UpdateCheck.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include "WindowFixture.h"
#include "services/FileHelpers.h"

namespace {
VersionFetch Answer(std::optional<QByteArray> bytes, QList<QUrl>* asked = nullptr) {
    return [bytes, asked](const QUrl& url) {
        if (asked) asked->append(url);
        return bytes;
    };
}

// Versions are compared part by part as numbers: "2.0.10" ranks above "2.0.9" though it sorts
// below it as text, a trailing CR LF is ignored, a missing part counts as zero ("2.0" equals
// "2.0.0"), and a trailing letter ranks above the bare number.
TEST(CompareVersions, NumbersCompareAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {{"2.0.10", "2.0.9", 1}, {"2.0.9", "2.0.9", 0}, {"2.0.9\r\n", "2.0.9", 0},
                          {"2.1", "2.0.9", 1},    {"2.0", "2.0.0", 0},   {"1.9.9", "2.0.9", -1},
                          {"2.0.9b", "2.0.9", 1}};
    for (const Case& c : cases) {
        const int result = CompareVersions(c.a, c.b);
        // Only the sign is checked, since CompareVersions may return any magnitude: (r > 0) - (r <
        // 0) turns 7 into 1 and -3 into -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// Each test gets its own TestEnv, so prompts, launcher calls and settings never carry over between
// tests.
class UpdateTest : public ::testing::Test {
protected:
    TestEnv env;
};

TEST_F(UpdateTest, EachAnswerOfTheServerGetsItsMessage) {
    struct Case {
        std::optional<QByteArray> served;
        MsgAnswer reply;
        QString message;
        QStringList launched;
    };
    // No settings are saved in this test, so every "available" message names the default web site.
    const QString site = kDefaultWebSite;
    // Each case gives the bytes served (nullopt for no answer), the reply the fake prompt gives,
    // the expected text and the launcher calls; only Yes to a newer version opens the site, and an
    // equal or older one just reports both versions.
    const Case cases[] = {
        {std::nullopt, MsgAnswer::OK, "Unable to make connection.", {}},
        {QByteArray("2.0.9\r\n"),
         MsgAnswer::OK,
         "Your version: 2.0.9\n\nCurrent version: 2.0.9",
         {}},
        {QByteArray("1.5.0"), MsgAnswer::OK, "Your version: 2.0.9\n\nCurrent version: 1.5.0", {}},
        {QByteArray("2.0.10"),
         MsgAnswer::No,
         "Version 2.0.10 is available at " + site + ".\nWould you like to go there now?",
         {}},
        {QByteArray("2.1.0\n"),
         MsgAnswer::Yes,
         "Version 2.1.0 is available at " + site + ".\nWould you like to go there now?",
         {"open:" + site}},
        // Anything but digits and dots is no version: an error page, a word, nothing.
        {QByteArray("<!DOCTYPE html><html><body>Not Found</body></html>"),
         MsgAnswer::OK,
         "Unable to make connection.",
         {}},
        {QByteArray("2.1.0 beta"), MsgAnswer::OK, "Unable to make connection.", {}},
        {QByteArray("v2.1"), MsgAnswer::OK, "Unable to make connection.", {}},
        {QByteArray("2..1"), MsgAnswer::OK, "Unable to make connection.", {}},
        {QByteArray(""), MsgAnswer::OK, "Unable to make connection.", {}},
    };
    // Prompts and launcher calls are cleared each round so the single-record check and the
    // launched list see only this case.
    for (const Case& c : cases) {
        env.prompts.Clear();
        env.launcher.calls.clear();
        env.prompts.QueueAnswer(c.reply);
        CheckForUpdates(env.prompts, env.launcher, env.settings, Answer(c.served));
        ASSERT_EQ(env.prompts.Records().size(), 1);
        const PromptRecord& shown = env.prompts.Records().first();
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.icon, MsgIcon::Information);
        EXPECT_EQ(shown.title, "ZEV");
        EXPECT_EQ(env.launcher.calls, c.launched) << c.message.toStdString();
    }
}

TEST_F(UpdateTest, ServerAndWebSiteComeFromTheSettings) {
    // The key path is set before saving so the two values are stored where CheckForUpdates reads
    // them.
    env.settings.SetSettingsKeyPath(kProgramKey);
    env.settings.Save("UpdateServer", "https://updates.zev.test/");
    env.settings.Save("WebSite", "https://zev.test/download");
    QList<QUrl> asked;
    env.prompts.QueueAnswer(MsgAnswer::Yes);
    CheckForUpdates(env.prompts, env.launcher, env.settings, Answer(QByteArray("3.0.0"), &asked));
    // The "zev/version.txt" file name is joined to the server setting without a doubled slash.
    EXPECT_EQ(asked, QList<QUrl>({QUrl("https://updates.zev.test/zev/version.txt")}));
    EXPECT_EQ(env.launcher.calls, QStringList({"open:https://zev.test/download"}));
}

// A server on this machine that answers each connection with reply (none: stays silent).
class LocalServer {
public:
    // An empty reply makes a silent server: connections are accepted but never answered, so the
    // client can only give up at its time limit.
    explicit LocalServer(QByteArray reply) : reply_(std::move(reply)) {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // The socket is left open and unanswered rather than closed, so the client sees no
                // error and has to wait.
                if (reply_.isEmpty()) continue;
                // The reply is sent only once the request has arrived; closing afterwards marks
                // the end of the HTTP/1.0 response.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write(reply_);
                    socket->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one, which Url reads back.
        server_.listen(QHostAddress::LocalHost);
    }
    QUrl Url() const {
        return QUrl(QString("http://127.0.0.1:%1/zev/version.txt").arg(server_.serverPort()));
    }

private:
    QByteArray reply_;
    QTcpServer server_;
};

TEST(FetchOverNetwork, AnswersWithinItsTimeLimit) {
    // The Content-Length of 5 matches the five bytes of "2.1.0".
    LocalServer ok("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n2.1.0");
    EXPECT_EQ(FetchOverNetwork(ok.Url(), 5000), std::optional<QByteArray>("2.1.0"));

    // A 404 yields nullopt even though the server did answer.
    LocalServer missing("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(FetchOverNetwork(missing.Url(), 5000), std::nullopt);

    LocalServer silent{QByteArray()};
    QElapsedTimer clock;
    clock.start();
    // The 300 ms limit must end the wait; the 5000 ms bound leaves ample room for a slow machine.
    EXPECT_EQ(FetchOverNetwork(silent.Url(), 300), std::nullopt);
    EXPECT_LT(clock.elapsed(), 5000) << "a silent server must not hold the program";

    EXPECT_EQ(FetchOverNetwork(QUrl("not a url:"), 300), std::nullopt);
}

// H_0 opens the help file from the program folder, H_1 shows the version, and H_2 runs the update
// check.
TEST_F(WindowTest, HelpMenuCommands) {
    ASSERT_EQ(Launch(), frmZEV::StartResult::Run);
    Find<QAction>("mnuH_0")->trigger();
    EXPECT_EQ(env.launcher.calls,
              QStringList({"help:" + JoinName(env.paths.AppFolder, "ZEV.HLP")}));

    Find<QAction>("mnuH_1")->trigger();
    EXPECT_EQ(env.prompts.Records().last().text, "ZEV\n Version  - 2.0.9");

    QList<QUrl> asked;
    // The injected fetch keeps the check off the network, and asked shows it was called exactly
    // once.
    Window().SetVersionFetch(Answer(std::nullopt, &asked));
    Find<QAction>("mnuH_2")->trigger();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(env.prompts.Records().last().text, "Unable to make connection.");
}

// File > Exit asks as the "Exit" button does: unsaved edits are never dropped unasked.
TEST_F(WindowTest, FileExitAsksBeforeDroppingEdits) {
    WriteMission("alpha.mis", SampleMission());
    ASSERT_EQ(Launch(), frmZEV::StartResult::Run);
    Window().show();
    // Changing a header field marks the document modified, which enables cmd_3 and makes Exit ask.
    ctx.document.SetHeader(MissionDocument::HeaderField::CloudType, "5");
    ASSERT_TRUE(Find<QPushButton>("cmd_3")->isEnabled());
    env.prompts.Clear();
    // Cancel must keep the window open; the No that follows closes it without saving.
    env.prompts.QueueAnswer(MsgAnswer::Cancel);
    Find<QAction>("mnuExit")->trigger();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(env.prompts.Texts(),
              QStringList{"Would you like to save your updates before exiting?"});
    env.prompts.QueueAnswer(MsgAnswer::No);
    Find<QAction>("mnuExit")->trigger();
    EXPECT_FALSE(Window().isVisible());
}
}  // namespace
