#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeGameServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

struct Run {
    int status = -1;
    std::string output;
};

/// Runs the app with the arguments and a store folder of its own, serving the
/// fake server meanwhile, and collects what it printed.
Run runApp(zt::test::ManualLoop& ml, const std::vector<std::string>& args, const std::string& storeDir,
           int realMs = 60000) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        setenv("ZT_STORE_DIR", storeDir.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(ZTGAMES_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZTGAMES_BINARY, argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    fcntl(pipeFd[0], F_SETFL, O_NONBLOCK);
    Run r;
    char buf[4096];
    auto drain = [&] {
        ssize_t n;
        while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) r.output.append(buf, static_cast<size_t>(n));
    };
    ml.pumpUntil(
        [&] {
            drain();
            int st;
            if (waitpid(pid, &st, WNOHANG) == pid) {
                r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
                return true;
            }
            return false;
        },
        realMs);
    if (r.status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    drain();
    close(pipeFd[0]);
    return r;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(App, TheCommandLineIsChecked) {
    zt::test::ManualLoop ml;
    zt::test::TempDir store;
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
    const std::string nowhere = "127.0.0.1:" + std::to_string(server.port());
    server.stop();
    auto r = runApp(ml, {"--headless", "--server", nowhere, "--timeout", "50", "--report"}, store.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(has(r.output, "settled: offline")) << r.output;
    EXPECT_TRUE(has(r.output, "first frame:")) << r.output;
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
    EXPECT_FALSE(server.callsOf("MobileLoginHandler.checkAppVersion").empty());
}

}  // namespace
