#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../AppFixture.h"
#include "app/ConsoleSetup.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "platform/loop/Trace.h"
#include "support/NamedInside.h"
#include "support/StderrFile.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::Entry;

/// The app as a new user starts it, with the console as the executable sets it up and standard
/// error kept.
class AppConsoleTest : public zt::test::AppTest {
  protected:
    AppConsoleTest() {
        // The console as it is outside tests: no sink, the configured levels.
        oldSink_ = pf::setTraceSink({});
        zt::Logger::resetLevels();
    }
    ~AppConsoleTest() override {
        pf::traceFlush();
        pf::setTraceLogFile("");
        pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
        pf::setTraceSink(oldSink_);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static size_t count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    }
    /// The text's lines without those of calls skipped for want of a connection, which are error
    /// lines wherever the app runs.
    static std::string withoutSkippedCalls(const std::string& text) {
        std::istringstream in(text);
        std::string out, line;
        while (std::getline(in, line))
            if (line.find(">> not connected! Skip send ") == std::string::npos) out += line + "\n";
        return out;
    }
    /// The user asks for the change log: the home menu's version row.
    void tapVersionRow() {
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        ASSERT_TRUE(lobby && lobby->topBar);
        ASSERT_TRUE(host.tapObject(*lobby->topBar->top->getChildByName("menu")));
        run(400);
        auto home = lobby->topBar->homeMenu();
        ASSERT_TRUE(home && home->open);
        auto version = zt::test::namedInside(*home, "version");
        ASSERT_TRUE(version);
        ASSERT_TRUE(tapWhereHit(version));
        run(2000);
    }
    std::function<void(const std::string&)> oldSink_;
};

/// What the app fetches from the site and cannot get.
const char* const kFailedDownloads[] = {
    "AudiosDownloader: sounds: ", "NewsLoader: the news feed did not answer",
    "NewsLoader: the change log of version 1 did not load"};

TEST_F(AppConsoleTest, OfflineTheConsoleShowsWhatNeedsAttentionAndTheLogFileKeepsTheRest) {
    zt::test::StderrFile err;
    // No game server, and the sound files are not on the site.
    server.stop();
    zt::ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"path_url_sounds_bundle_prod", site.base() + "/no-sounds"}}));
    zt::ConsoleSetup::apply(false);
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    ASSERT_NO_FATAL_FAILURE(tapVersionRow());
    // Every sound file has been asked for and answered.
    ASSERT_TRUE(runUntil(
        [&] {
            pf::traceFlush();
            return read(zt::ConsoleSetup::logPath()).find("will retry") != std::string::npos;
        },
        120000))
        << count(read(zt::ConsoleSetup::logPath()), "binary file download error") << "\n"
        << err.written();
    run(5000);
    pf::traceFlush();
    const std::string console = withoutSkippedCalls(err.written());
    const std::string log = read(zt::ConsoleSetup::logPath());

    // The services' chatter and the phone's facts are in the log file only.
    for (const char* chatter : {"binary file download error", "firebase config", "ExtensionLoader.loadExtension",
                                "keep awake", "API Level", "[INFO]", "[DEBUG]", "log: ", "[advert]", "[mediation]"}) {
        SCOPED_TRACE(chatter);
        EXPECT_EQ(console.find(chatter), std::string::npos) << console;
        if (std::string(chatter) != "[DEBUG]") {
            EXPECT_NE(log.find(chatter), std::string::npos);
        }
    }
    // Offline, what could not be fetched from the site is told in the log file only: one line for
    // the sounds (not one per file), one for the news feed, one for the change log the user asked for.
    for (const char* failed : kFailedDownloads) {
        SCOPED_TRACE(failed);
        EXPECT_EQ(count(console, failed), 0u) << console;
        EXPECT_EQ(count(log, "[INFO] " + std::string(failed)), 1u);
    }
    EXPECT_GT(count(log, "binary file download error"), 10u);
    // Nothing on the console comes with a stack.
    EXPECT_EQ(console.find("\tat "), std::string::npos) << console;
    EXPECT_LT(count(console, "\n"), 10u) << console;
}

TEST_F(AppConsoleTest, OnlineWhatTheSiteDoesNotGiveIsAWarningOnTheConsoleOneLineAGroup) {
    zt::test::StderrFile err;
    zt::ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"path_url_sounds_bundle_prod", site.base() + "/no-sounds"}}));
    zt::ConsoleSetup::apply(false);
    start();
    ASSERT_TRUE(runUntil([&] { return !Entry::offlineMode && lobbyShown() && c->isConnected(); }, 40000));
    ASSERT_NO_FATAL_FAILURE(tapVersionRow());
    ASSERT_TRUE(runUntil(
        [&] {
            pf::traceFlush();
            return err.written().find("will retry") != std::string::npos;
        },
        120000))
        << err.written() << read(zt::ConsoleSetup::logPath());
    run(5000);
    pf::traceFlush();
    const std::string console = err.written();
    const std::string log = read(zt::ConsoleSetup::logPath());
    for (const char* failed : kFailedDownloads) {
        SCOPED_TRACE(failed);
        EXPECT_EQ(count(console, "[WARN] " + std::string(failed)), 1u) << console;
        EXPECT_EQ(count(log, failed), 1u);
    }
    EXPECT_EQ(console.find("binary file download error"), std::string::npos);
}

TEST_F(AppConsoleTest, AnOfflineSessionWithNothingWrongWritesNoErrorLineButItsSkippedCalls) {
    zt::test::StderrFile err;
    server.stop();
    zt::ConsoleSetup::apply(false);
    // A user who has had the solitaire's guided deal: its lobby opens on the table at once.
    zt::Register::getInstance().setValue("tutorialSOLITAIRE", true);
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    // Its lobby asks the players online of each mode and the balance, which offline nobody answers.
    ASSERT_NO_FATAL_FAILURE(tapGameTile("solitaire", zt::ScreenKind::Solitaire));
    run(5000);
    pf::traceFlush();
    const std::string log = read(zt::ConsoleSetup::logPath());
    EXPECT_NE(log.find("[ERROR] >> not connected! Skip send MobileLoginHandler.getOnlineDuelPlayerCount"),
              std::string::npos);
    EXPECT_EQ(withoutSkippedCalls(log).find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(withoutSkippedCalls(err.written()).find("[ERROR]"), std::string::npos) << err.written();
}

}  // namespace
