#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/Trace.h"
#include "support/ManualLoop.h"
#include "support/StderrFile.h"

namespace {

/// The console with no sink, standard error kept in a scratch file.
class ConsoleTest : public zt::test::ManualLoopTest {
  protected:
    void SetUp() override {
        pf::traceFlush();
        oldSink_ = pf::setTraceSink({});
        wasOn_ = pf::traceEnabled();
        pf::setTraceEnabled(true);
        stderr_ = std::make_unique<zt::test::StderrFile>();
    }
    void TearDown() override {
        pf::traceFlush();
        stderr_.reset();
        pf::setTraceEnabled(wasOn_);
        pf::setTraceSink(oldSink_);
    }
    std::string written() const { return stderr_->written(); }

  private:
    std::unique_ptr<zt::test::StderrFile> stderr_;
    bool wasOn_ = true;
    std::function<void(const std::string&)> oldSink_;
};

TEST_F(ConsoleTest, LinesWaitForTheShortTimerAndGoOutTogether) {
    pf::trace("first");
    pf::trace("second");
    EXPECT_EQ(written(), "");
    advance(pf::TRACE_FLUSH_MS - 1);
    EXPECT_EQ(written(), "");
    advance(1);
    EXPECT_EQ(written(), "first\nsecond\n");
    pf::trace("third");
    EXPECT_EQ(written(), "first\nsecond\n");
    advance(pf::TRACE_FLUSH_MS);
    EXPECT_EQ(written(), "first\nsecond\nthird\n");
}

TEST_F(ConsoleTest, AFlushWritesAtOnce) {
    pf::trace("before an error");
    pf::traceFlush();
    EXPECT_EQ(written(), "before an error\n");
}

TEST_F(ConsoleTest, ALongBacklogIsWrittenWithoutWaiting) {
    const std::string line(1000, 'x');
    size_t sent = 0;
    while (sent < pf::TRACE_BUFFER_BYTES) {
        pf::trace(line);
        sent += line.size() + 1;
    }
    EXPECT_EQ(written().size(), sent);
}

TEST_F(ConsoleTest, ALineOfALoopThatEndedBeforeItsTimerIsWrittenByTheNextLoop) {
    {
        zt::test::ManualLoop shortLived;
        pf::trace("of a loop that ends");
    }
    ml.loop.makeCurrent();
    pf::trace("of the next one");
    EXPECT_EQ(written(), "");
    advance(pf::TRACE_FLUSH_MS);
    EXPECT_EQ(written(), "of a loop that ends\nof the next one\n");
}

TEST_F(ConsoleTest, ASinkStillGetsEveryLineAtOnce) {
    std::vector<std::string> seen;
    pf::setTraceSink([&](const std::string& l) { seen.push_back(l); });
    pf::trace("to the sink");
    EXPECT_EQ(seen, std::vector<std::string>{"to the sink"});
    pf::setTraceSink({});
    EXPECT_EQ(written(), "");
}

TEST(ConsoleExitTest, WhatWaitsIsWrittenWhenTheProcessExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            zt::test::ManualLoop loop;
            pf::setTraceSink({});
            pf::setTraceEnabled(true);
            pf::trace("the last words");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "the last words");
}

}  // namespace
