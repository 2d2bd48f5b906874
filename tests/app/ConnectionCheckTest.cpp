/*
 * Runs the app with nothing but a server address and expects a different exit status for an
 * accepted version, a refused one, a stopped server and an unusable address.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/FakeGameServer.h"
#include "support/ManualLoop.h"

namespace {

/// Runs the app against an address, serving the fake server meanwhile.
int runApp(zt::test::ManualLoop& ml, const std::string& server) {
    pid_t pid = fork();
    if (pid == 0) {
        execl(ZTGAMES_BINARY, ZTGAMES_BINARY, "--server", server.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = -1;
    ml.pumpUntil(
        [&] {
            int st;
            // Polling without blocking lets the loop go on serving the fake server, which the app
            // needs in order to finish.
            if (waitpid(pid, &st, WNOHANG) == pid) {
                status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
                return true;
            }
            return false;
        },
        30000);
    return status;
}

}  // namespace

TEST(App, ConnectionCheckExitStatusSaysTheOutcome) {
    zt::test::ManualLoop ml;
    zt::test::FakeGameServer server;
    const std::string address = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(runApp(ml, address), 0);
    server.setVersionAnswer(zt::test::FakeGameServer::VersionAnswer::Refuse);
    EXPECT_EQ(runApp(ml, address), 2);
    // The address keeps its port, so the next run meets the same place with the server gone.
    server.stop();
    EXPECT_EQ(runApp(ml, address), 3);
    EXPECT_EQ(runApp(ml, "nonsense"), 64);
}
