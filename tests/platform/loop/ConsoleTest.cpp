/*
 * Checks the trace output byte for byte: what reaches standard error, the log file and a sink, and
 * at which moment. Traced lines wait in a buffer until the loop's timer, a flush or a full buffer
 * writes them out, so a test moves the manual clock with advance() and then reads written(). Sink,
 * console level, log file and buffer are shared by the whole process. The fixture puts back the
 * sink and the on/off switch; a test that changes the level or the log file puts those back
 * itself.
 */
#include <algorithm>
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
    // The order matters: lines left over from an earlier test are flushed to their old destination
    // first, and standard error is captured last, so a test starts with an empty scratch file.
    void SetUp() override {
        pf::traceFlush();
        // An empty sink sends lines to the console. The call hands back the previous sink, which
        // TearDown needs.
        oldSink_ = pf::setTraceSink({});
        wasOn_ = pf::traceEnabled();
        pf::setTraceEnabled(true);
        stderr_ = std::make_unique<zt::test::StderrFile>();
    }
    // Flushes while the scratch file still stands in for standard error, so lines a test left
    // waiting do not spill into the next one.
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
    // One millisecond short of the timer nothing is out; the next millisecond reaches it and both
    // lines appear.
    advance(pf::TRACE_FLUSH_MS - 1);
    EXPECT_EQ(written(), "");
    advance(1);
    EXPECT_EQ(written(), "first\nsecond\n");
    // A line traced after the timer has fired waits anew for its own flush.
    pf::trace("third");
    EXPECT_EQ(written(), "first\nsecond\n");
    advance(pf::TRACE_FLUSH_MS);
    EXPECT_EQ(written(), "first\nsecond\nthird\n");
}

TEST_F(ConsoleTest, TheConsoleShowsWhatPassesItsLevelAndTheLogFileKeepsEveryLine) {
    zt::test::TempDir dir;
    const std::string path = dir.file("run.log");
    {
        // The inner scope closes the stream, so the old content is on disk before setTraceLogFile
        // moves it to run.log.1.
        std::ofstream before(path);
        before << "the run before\n";
    }
    ASSERT_TRUE(pf::setTraceLogFile(path));
    pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
    // Against a console at Notice, Detail and Info stay off it, while Warning and a line given no
    // level pass.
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
    // Each line is 999 bytes plus its newline, and the loop runs until the total is past the
    // limit. Were the limit 5000 bytes, it would send six lines, 6000 bytes.
    for (size_t sent = 0; sent <= pf::TRACE_LOG_FILE_BYTES; sent += line.size() + 1)
        pf::trace(line, pf::TraceLevel::Detail);
    pf::traceFlush();
    // Traced after the flush, so it must land in the fresh run.log while the long run sits in
    // run.log.1.
    pf::trace("after the turn", pf::TraceLevel::Detail);
    pf::traceFlush();
    pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
    ASSERT_TRUE(pf::setTraceLogFile(""));
    // The long run was traced while the console stood at Notice, so none of it shows here although
    // the level is Detail by now.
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
    // The text before the stack ends in a space and the console's note starts with one, hence the
    // double space in the expected output.
    const std::string line = "Socked already opening: \n\tat zt::Entry::getConnection\n\tat main";
    ASSERT_TRUE(pf::setTraceLogFile(path));
    pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
    // At Notice only the text before the first newline is shown, with a note naming the log file.
    // The same trace at Detail prints the stack too.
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

TEST_F(ConsoleTest, ControlCharactersAndBytesThatAreNotUtf8AreWrittenEscapedEverywhere) {
    struct Case {
        std::string line, shown;
    };
    // An escape byte becomes the four characters \x1b, so it cannot steer a terminal. Newline and
    // tab pass, as stacks need them, and so do valid two-byte characters. The NUL case gives its
    // length, 22, because a string built from the bare literal would end at the NUL.
    const Case cases[] = {
        {"enterPlayer(\"\x1b]0;PWNED-TITLE\x07\x1b[2J\x1b[31mRED\")",
         "enterPlayer(\"\\x1b]0;PWNED-TITLE\\x07\\x1b[2J\\x1b[31mRED\")"},
        {std::string("a NUL \0 and a return \r", 22), "a NUL \\x00 and a return \\x0d"},
        {"bytes \xff\xfe\xfd\xfc\xfb", "bytes \\xff\\xfe\\xfd\\xfc\\xfb"},
        {"a stack\n\tat main", "a stack\n\tat main"},
        {"a\xC3\xA7\xC3\xA3o", "a\xC3\xA7\xC3\xA3o"},
    };
    zt::test::TempDir dir;
    const std::string path = dir.file("run.log");
    ASSERT_TRUE(pf::setTraceLogFile(path));
    std::string expected;
    for (const auto& c : cases) {
        pf::trace(c.line, pf::TraceLevel::Warning);
        expected += c.shown + "\n";
    }
    std::vector<std::string> sunk;
    pf::setTraceSink([&](const std::string& l) { sunk.push_back(l); });
    // With a sink set, the lines go to it and to the log file but not to the console. That is why
    // the file holds the expected text twice and standard error once.
    for (const auto& c : cases) pf::trace(c.line);
    pf::setTraceSink({});
    ASSERT_TRUE(pf::setTraceLogFile(""));
    EXPECT_EQ(written(), expected);
    std::ifstream in(path);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), expected + expected);
    ASSERT_EQ(sunk.size(), std::size(cases));
    for (size_t i = 0; i < sunk.size(); ++i) EXPECT_EQ(sunk[i], cases[i].shown);
}

TEST_F(ConsoleTest, AFloodOfLinesShowsItsFirstLinesAndOneCountOnTheConsoleAndWhollyInTheLogFile) {
    zt::test::TempDir dir;
    const std::string path = dir.file("run.log");
    ASSERT_TRUE(pf::setTraceLogFile(path));
    pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
    const int flood = 1000;
    // Every message differs by its number, so the bound has to work on the amount of lines and not
    // on repeats.
    for (int i = 0; i < flood; ++i)
        pf::trace("[ERROR] Method not found: X.m" + std::to_string(i), pf::TraceLevel::Error);
    // This line does not pass Notice, so it must not add to the count of lines held back.
    pf::trace("chatter", pf::TraceLevel::Detail);
    advance(pf::TRACE_FLUSH_MS);
    auto count = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    };
    // One line of the bound is kept for the count.
    EXPECT_EQ(count(written(), "Method not found"), size_t(pf::TRACE_CONSOLE_LINES_PER_WINDOW - 1));
    EXPECT_EQ(count(written(), "more lines"), 0u);
    // The count comes when the window ends, though no line follows.
    advance(pf::TRACE_CONSOLE_WINDOW_MS + pf::TRACE_FLUSH_MS);
    // Lines held back are the flood less those shown. Were the bound 100, 99 would be shown and
    // 1000 - 100 + 1 = 901 counted.
    const std::string summary = std::to_string(flood - pf::TRACE_CONSOLE_LINES_PER_WINDOW + 1) +
                                " more lines are in " + path + " only: the console shows at most " +
                                std::to_string(pf::TRACE_CONSOLE_LINES_PER_WINDOW) + " lines in " +
                                std::to_string(pf::TRACE_CONSOLE_WINDOW_MS / 1000) + " s\n";
    EXPECT_EQ(count(written(), summary), 1u) << written().substr(written().size() - 300);
    // A new window shows lines again.
    pf::trace("[WARN] later", pf::TraceLevel::Warning);
    advance(pf::TRACE_FLUSH_MS);
    // The 13 bytes are the 12 characters of the message and its newline.
    EXPECT_EQ(written().substr(written().size() - 13), "[WARN] later\n");
    // A verbose console shows every line.
    pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
    for (int i = 0; i < flood; ++i) pf::trace("verbose " + std::to_string(i), pf::TraceLevel::Detail);
    pf::traceFlush();
    EXPECT_EQ(count(written(), "verbose "), size_t(flood));
    ASSERT_TRUE(pf::setTraceLogFile(""));
    std::ifstream in(path);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(count(kept.str(), "Method not found"), size_t(flood));
    // The file has the lines themselves, so the console's note about them must not appear in it.
    EXPECT_EQ(count(kept.str(), "more lines"), 0u);
}

TEST_F(ConsoleTest, AVeryLongLineIsCutOnTheConsoleAndKeptWholeInTheLogFile) {
    zt::test::TempDir dir;
    const std::string path = dir.file("run.log");
    ASSERT_TRUE(pf::setTraceLogFile(path));
    pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
    // A character of two bytes across the cut is not split.
    const std::string line =
        std::string(pf::TRACE_CONSOLE_LINE_BYTES - 1, 'S') + "\xC3\xA7" + std::string(5000, 'S');
    pf::trace(line, pf::TraceLevel::Warning);
    pf::trace(line + "\n\tat main", pf::TraceLevel::Warning);
    pf::traceFlush();
    pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
    ASSERT_TRUE(pf::setTraceLogFile(""));
    // The note counts within the line's bytes.
    auto shown = [&](size_t size) {
        // The note takes its room from the line: with a bound of 500 bytes and a note of 60, 440
        // bytes of the text remain. The newline comes on top of the bound.
        const std::string note = "... (" + std::to_string(size) + " bytes; the whole line in " + path + ")";
        return std::string(pf::TRACE_CONSOLE_LINE_BYTES - note.size(), 'S') + note + "\n";
    };
    // The second size is 9 larger for the newline, the tab and "at main": the note gives the bytes
    // of the whole message, stack included, and no separate stack note follows.
    EXPECT_EQ(written(), shown(line.size()) + shown(line.size() + 9));
    std::ifstream in(path);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), line + "\n" + line + "\n\tat main\n");
}

TEST_F(ConsoleTest, NoTenSecondsOfTheConsoleHoldMoreLinesOrLongerLinesThanItsBound) {
    // A steady flood of one-line messages, uncaught errors (whose stack ends in a blank line), stacks
    // and long lines, with the log file and without one.
    const std::string kinds[] = {
        "[ERROR] Method not found: X.m",
        "Uncaught Error: ErrorID: 0 ErrorMsg: Error: bad\n",
        "a stack\n\tat one\n\tat two\n",
        std::string(3000, 'W'),
    };
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "with a log file" : "without one");
        zt::test::TempDir dir;
        ASSERT_TRUE(pf::setTraceLogFile(withFile ? dir.file("run.log") : ""));
        pf::setTraceConsoleLevel(pf::TraceLevel::Notice);
        std::vector<std::pair<int64_t, std::string>> lines;  // each console line with when it came out
        // In the second pass the scratch file still holds the first pass's output; starting at its
        // present size leaves that out.
        size_t seen = written().size();
        const int64_t start = ml.clock->monotonicMs();
        // Sends 400 rounds of four messages, each followed by a flush, so a line's time is known
        // to within one flush interval.
        for (int step = 0; step < 400; ++step) {
            for (const auto& k : kinds) pf::trace(k, pf::TraceLevel::Error);
            advance(pf::TRACE_FLUSH_MS);
            const std::string fresh = written().substr(seen);
            seen = written().size();
            // Splits the new text at its newlines. Two newlines in a row give an empty entry,
            // which is kept so that the check below can find blank lines.
            for (size_t at = 0; at < fresh.size();) {
                const size_t end = fresh.find('\n', at);
                lines.emplace_back(ml.clock->monotonicMs() - start, fresh.substr(at, end - at));
                at = end + 1;
            }
        }
        // Guards against a console that merely falls silent: more lines than two windows may hold
        // means the check crosses from one window into the next.
        ASSERT_GT(lines.size(), size_t(2 * pf::TRACE_CONSOLE_LINES_PER_WINDOW));
        // Slides a window over the output, starting it at each line in turn; the fullest window
        // can always be moved to start at a line, so no other starts need checking. A line exactly
        // TRACE_CONSOLE_WINDOW_MS later falls outside. Times only grow, so the count can stop
        // there.
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].second.empty()) << "a blank line at " << lines[i].first << " ms";
            EXPECT_LE(lines[i].second.size(), pf::TRACE_CONSOLE_LINE_BYTES);
            size_t inWindow = 0;
            for (size_t j = i;
                 j < lines.size() && lines[j].first - lines[i].first < pf::TRACE_CONSOLE_WINDOW_MS; ++j)
                ++inWindow;
            ASSERT_LE(inWindow, size_t(pf::TRACE_CONSOLE_LINES_PER_WINDOW))
                << "from " << lines[i].first << " ms";
        }
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
            return l.second.find("more lines") != std::string::npos;
        }));
    }
    // The second pass has already left the log file unset, so only the level is put back.
    pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
}

TEST_F(ConsoleTest, AFlushWritesAtOnce) {
    pf::trace("before an error");
    pf::traceFlush();
    EXPECT_EQ(written(), "before an error\n");
}

TEST_F(ConsoleTest, ALongBacklogIsWrittenWithoutWaiting) {
    const std::string line(1000, 'x');
    size_t sent = 0;
    // A line costs 1001 bytes with its newline. With a buffer of 5000 bytes, the fifth would bring
    // the total to 5005 and push everything out, though the clock never moves.
    while (sent < pf::TRACE_BUFFER_BYTES) {
        pf::trace(line);
        sent += line.size() + 1;
    }
    EXPECT_EQ(written().size(), sent);
}

TEST_F(ConsoleTest, ALineOfALoopThatEndedBeforeItsTimerIsWrittenByTheNextLoop) {
    {
        zt::test::ManualLoop shortLived;
        // The loop ends with its timer unfired, so the line stays in the shared buffer.
        pf::trace("of a loop that ends");
    }
    ml.loop.makeCurrent();
    // This trace has to start a timer on the new loop, although the buffer was not empty;
    // otherwise both lines would stay stuck.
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
    // The body runs in a child process whose standard error is matched against the text. The clock
    // never advances, and std::exit does not destroy the local loop, so the line can only come out
    // through work done at process exit.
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
