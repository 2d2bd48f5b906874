/*
 * Starts the built app as a child process and judges it from outside: by exit status, printed
 * text, files left on disk and the requests that reached local servers. A test makes a loop, a
 * fresh store folder and, where needed, servers, then hands loop and folder to runApp. The servers
 * answer on that same loop, which turns only while the child is waited for, so answers have to be
 * set up before the run starts.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AppProcess.h"
#include "support/FakeGameServer.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

struct Run {
    // Stays apart from the 0 and 64 the tests expect; waitExit also gives -1 for an app it had to
    // kill.
    int status = -1;
    std::string output;
};

/// Runs the app with the arguments and a store folder of its own, serving the
/// fake server meanwhile, and collects what it printed.
Run runApp(zt::test::ManualLoop& ml, const std::vector<std::string>& args, const std::string& storeDir,
           int realMs = 60000, std::map<std::string, std::string> env = {}) {
    // The map is taken by value, so this entry can be added to the caller's variables; it replaces
    // one of the same name.
    env["ZT_STORE_DIR"] = storeDir;
    zt::test::AppProcess app(ml, args, env);
    Run r;
    r.status = app.waitExit(realMs);
    r.output = app.output();
    return r;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(App, TheCommandLineIsChecked) {
    zt::test::ManualLoop ml;
    zt::test::TempDir store;
    // The first element spells out its type because the list's element type is deduced from it;
    // the bare braces after it convert to that type. The screenshot option is refused on its own
    // here, while a later test passes it together with --headless.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--server", "nonsense"},
                                         {"--server", "host:0"},
                                         {"--env", "staging"},
                                         {"--screenshot", "x.png"},
                                         {"--orientation", "sideways"},
                                         {"--unknown"}})
        EXPECT_EQ(runApp(ml, bad, store.path()).status, 64) << bad[0];
}

TEST(App, ANewUserWithNoServerReachesOfflineMode) {
    zt::test::ManualLoop ml;
    zt::test::TempDir store;
    zt::test::FakeGameServer server;
    // The port has to be read while the server is up. Stopping it afterwards leaves a well-formed
    // address with no listener behind it.
    const std::string nowhere = "127.0.0.1:" + std::to_string(server.port());
    server.stop();
    auto r = runApp(ml, {"--headless", "--server", nowhere, "--timeout", "50", "--report"}, store.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(has(r.output, "settled: offline")) << r.output;
    EXPECT_TRUE(has(r.output, "first frame:")) << r.output;
    // The services' chatter goes to the log file, not to the console.
    for (const char* chatter : {"ExtensionLoader.loadExtension", "firebase config", "[INFO]", "keep awake"})
        EXPECT_FALSE(has(r.output, chatter)) << chatter << "\n" << r.output;
    // Finding the log under the store folder also shows that ZT_STORE_DIR reached the app.
    EXPECT_EQ(access((store.path() + "/ztgames.log").c_str(), R_OK), 0);
    // The splash settles long before offline mode: no server answered, so it is not online.
    r = runApp(ml, {"--headless", "--server", nowhere, "--show", "splash", "--timeout", "50"}, store.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(has(r.output, "settled: connecting")) << r.output;
}

TEST(App, AgainstAServerTheAppReachesTheGameChoiceOnline) {
    zt::test::ManualLoop ml;
    zt::test::TempDir store;
    zt::test::FakeGameServer server;
    server.answer("MobileLoginHandler.checkAppVersion", true);
    zt::test::TempDir shots;
    const std::string shot = shots.file("lobby.png");
    auto r = runApp(ml,
                    {"--headless", "--server", "127.0.0.1:" + std::to_string(server.port()), "--env", "dev",
                     "--screenshot", shot, "--timeout", "50"},
                    store.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(has(r.output, "settled: online")) << r.output;
    EXPECT_TRUE(has(r.output, shot)) << r.output;
    EXPECT_EQ(access(shot.c_str(), R_OK), 0);
    // Shows that the online state rests on a call this server really received.
    EXPECT_FALSE(server.callsOf("MobileLoginHandler.checkAppVersion").empty());
}

TEST(App, AtStartTheAppAsksTheOverrideServiceForItsBundlesAndKeepsTheAnswer) {
    zt::test::ManualLoop ml;
    zt::test::TempDir store;
    zt::test::FakeGameServer server;
    server.answer("MobileLoginHandler.checkAppVersion", true);
    zt::test::HttpServer overrides;
    overrides.serve("/ov/zt_config_pt_BR.properties", 200, "_CONFIG_VERSION: 4");
    auto r = runApp(ml,
                    {"--headless", "--server", "127.0.0.1:" + std::to_string(server.port()), "--timeout", "50"},
                    store.path(), 60000, {{"ZT_BUNDLE_OVERRIDES_URL", overrides.base() + "/ov/"}});
    EXPECT_EQ(r.status, 0) << r.output;
    // Counted before the second start, which asks for the same path again. The messages bundle has
    // no answer set up, yet its request must still arrive.
    EXPECT_EQ(overrides.hits("/ov/zt_config_pt_BR.properties"), 1);
    EXPECT_EQ(overrides.hits("/ov/zt_messages_pt_BR.properties"), 1);
    // The next start sends the version the answer carried.
    r = runApp(ml, {"--headless", "--server", "127.0.0.1:" + std::to_string(server.port()), "--timeout", "50"},
               store.path(), 60000, {{"ZT_BUNDLE_OVERRIDES_URL", overrides.base() + "/ov/"}});
    EXPECT_EQ(r.status, 0) << r.output;
    const auto asked = overrides.requests();
    // The list also holds the first start's requests, so the versioned one is searched for rather
    // than expected at a fixed place.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "GET /ov/zt_config_pt_BR.properties?version=4"), asked.end());
}

}  // namespace
