/*
 * Sends SIGTERM and SIGINT to the test's own process and checks that the watch passes them to its
 * callback from the loop, in the order sent, and that both are unblocked once it is destroyed.
 */
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/loop/SignalWatch.h"
#include "support/ManualLoop.h"

using zt::test::ManualLoopTest;

class SignalWatchTest : public ManualLoopTest {};

TEST_F(SignalWatchTest, ARequestToEndIsACallOnTheLoop) {
    std::vector<int> got;
    {
        pf::SignalWatch watch({SIGTERM, SIGINT}, [&](int s) { got.push_back(s); });
        ASSERT_TRUE(watch.ok());
        ::kill(::getpid(), SIGTERM);
        EXPECT_TRUE(got.empty());  // never inside a handler
        ASSERT_TRUE(pumpUntil([&] { return got.size() == 1; }));
        ::kill(::getpid(), SIGINT);
        ASSERT_TRUE(pumpUntil([&] { return got.size() == 2; }));
    }
    EXPECT_EQ(got, (std::vector<int>{SIGTERM, SIGINT}));
    // Afterwards the mask is as it was.
    sigset_t now;
    // With a null set nothing is changed; the call just reads this thread's mask.
    pthread_sigmask(SIG_BLOCK, nullptr, &now);
    EXPECT_FALSE(sigismember(&now, SIGTERM));
    EXPECT_FALSE(sigismember(&now, SIGINT));
}
