#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/Trace.h"
#include "support/ManualLoop.h"
#include "support/StderrFile.h"
#include "support/TempDir.h"

#include <fstream>
#include <sstream>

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

TEST_F(ConsoleTest, TheConsoleShowsWhatPassesItsLevelAndTheLogFileKeepsEveryLine) {
    zt::test::TempDir dir;
    const std::string path = dir.file("run.log");
    {
        std::ofstream before(path);
        before << "the run before\n";
    }
    ASSERT_TRUE(pf::setTraceLogFile(path));
    pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
    pf::trace("chatter", pf::TraceLevel::Detail);
    pf::trace("an info line", pf::TraceLevel::Info);
    pf::trace("a bare line");
    pf::trace("a warning", pf::TraceLevel::Warning);
    advance(pf::TRACE_FLUSH_MS);
    auto read = [](const std::string& p) {
        std::ifstream in(p);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    EXPECT_EQ(written(), "a bare line\na warning\n");
    EXPECT_EQ(read(path), "chatter\nan info line\na bare line\na warning\n");
    EXPECT_EQ(read(path + ".1"), "the run before\n");
    // A long run's file turns over instead of growing without end.
    const std::string line(999, 'x');
    for (size_t sent = 0; sent <= pf::TRACE_LOG_FILE_BYTES; sent += line.size() + 1)
        pf::trace(line, pf::TraceLevel::Detail);
    pf::traceFlush();
    pf::trace("after the turn", pf::TraceLevel::Detail);
    pf::traceFlush();
    pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
    ASSERT_TRUE(pf::setTraceLogFile(""));
    EXPECT_EQ(written(), "a bare line\na warning\n");
    EXPECT_GE(read(path + ".1").size(), pf::TRACE_LOG_FILE_BYTES);
    EXPECT_LT(read(path).size(), pf::TRACE_LOG_FILE_BYTES);
    EXPECT_NE(read(path).find("after the turn"), std::string::npos);
    // A file that cannot be written says so on the console and changes nothing else.
    EXPECT_FALSE(pf::setTraceLogFile(dir.file("missing/folder/run.log")));
    pf::traceFlush();
    EXPECT_NE(written().find("cannot write the log file"), std::string::npos);
}

TEST_F(ConsoleTest, ACallStackStaysInTheLogFileUnlessTheConsoleShowsDetail) {
    zt::test::TempDir dir;
    const std::string path = dir.file("run.log");
    const std::string line = "Socked already opening: \n\tat zt::Entry::getConnection\n\tat main";
    ASSERT_TRUE(pf::setTraceLogFile(path));
    pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
    pf::trace(line, pf::TraceLevel::Error);
    pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
    pf::trace(line, pf::TraceLevel::Error);
    pf::traceFlush();
    ASSERT_TRUE(pf::setTraceLogFile(""));
    EXPECT_EQ(written(), "Socked already opening:  (call stack in " + path + ")\n" + line + "\n");
    std::ifstream in(path);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), line + "\n" + line + "\n");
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
