/*
 * Checks where a log line goes, to the console, the server or the panel, and how its text is put
 * together. The fixture swaps the three outputs for vectors, and setLevels feeds the logger
 * made-up settings. Logger keeps its settings for the whole process, so each test starts from a
 * reset and TearDown clears them again.
 */
#include <gtest/gtest.h>

#include "platform/loop/Trace.h"
#include "support/ManualLoop.h"
#include "support/StderrFile.h"
#include "utils/Logger.h"

using zt::Logger;

namespace {

/// Captures the console and the forwarded lines.
class LoggerTest : public zt::test::ManualLoopTest {
  protected:
    void SetUp() override {
        old_ = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
        Logger::setForwarder({[this](const std::string& t, int level) { server.emplace_back(t, level); },
                              [this](const std::string& t) { panel.push_back(t); }});
        Logger::configure({});
        Logger::setShowLogTime(false);
        Logger::resetLevels();
    }
    // The sink and the forwarder hold this fixture's address, so both must be replaced before it
    // is destroyed.
    void TearDown() override {
        pf::setTraceSink(old_);
        Logger::setForwarder({});
        Logger::configure({});
        Logger::resetLevels();
    }
    // Keys that begin with "server_" get the server's level and other keys the console's. The
    // lambdas copy their strings because they are called after this function has returned. Without
    // resetLevels, levels already worked out could stay in use.
    void setLevels(const std::string& console, const std::string& serverLevel,
                   const std::string& env = "prod") {
        Logger::configure(
            {[env] { return env; },
             [] { return true; },
             [=](const std::string& key) { return key.rfind("server_", 0) == 0 ? serverLevel : console; },
             {}});
        Logger::resetLevels();
    }
    std::vector<std::string> console, panel;
    std::vector<std::pair<std::string, int>> server;
    std::function<void(const std::string&)> old_;
};

TEST_F(LoggerTest, LevelsDecideWhereALineGoes) {
    setLevels("INFO", "INFO");
    auto& log = Logger::getLogger("test::Levels");
    log.debug("nowhere");
    EXPECT_TRUE(console.empty());
    EXPECT_TRUE(panel.empty());
    log.info("panel only");
    EXPECT_EQ(panel, std::vector<std::string>{"Levels: panel only"});
    // An info line stays off the server even with the server's level at INFO; the warning below
    // does reach it.
    EXPECT_TRUE(server.empty());
    log.warn("to server");
    ASSERT_EQ(server.size(), 1u);
    // Of "test::Levels" the part after the last "::" is shown. The server gets the level as a
    // number beside the text, without the "[WARN]" tag that the console line has.
    EXPECT_EQ(server[0].first, "Levels: to server");
    EXPECT_EQ(server[0].second, Logger::WARN);
    EXPECT_EQ(console.back(), "[WARN] Levels: to server");
}

TEST_F(LoggerTest, UnknownLevelNameLetsEverythingThroughAndFatalSilences) {
    setLevels("CHATTY", "FATAL");
    auto& log = Logger::getLogger("test::Chatty");
    log.logtrace("t");
    EXPECT_EQ(console.size(), 1u);
    // The logger fetched earlier follows the new levels, so a reference may be kept. An error
    // ranks below FATAL and the count stays at 1.
    setLevels("FATAL", "FATAL");
    log.error("e");
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(LoggerTest, PlaceholdersFillInOrder) {
    Logger::fixLevels(0, 5);
    // Lines from a logger made this way carry no name before the text.
    auto& log = Logger::getLogger("::hidden", true);
    // A placeholder without a value stays as "{}", and below, a value without a placeholder is
    // dropped.
    log.info("a {} b {}", 1);
    log.info("a {} b {}", 1, "x", 3);
    // A list is spread over the placeholders: 1 and 2 take the first two, and the null value fills
    // the third.
    log.info("list {} {} {}", pf::Value::list({1, 2}), pf::Value());
    EXPECT_EQ(console[0], "[INFO] a 1 b {}");
    EXPECT_EQ(console[1], "[INFO] a 1 b x");
    EXPECT_EQ(console[2], "[INFO] list 1 2 null");
}

TEST_F(LoggerTest, AnExceptionLineCarriesTheErrorsNameMessageAndStack) {
    Logger::fixLevels(0, 5);
    auto& log = Logger::getLogger("::hiddenErrors", true);
    log.exception("load failed {}", std::runtime_error("disk {} full"));
    ASSERT_EQ(console.size(), 1u);
    const std::string& line = console[0];
    // No placeholders are filled; the stack follows the message on lines of its own.
    EXPECT_EQ(line.rfind("[ERROR] load failed {} Error: std::runtime_error: disk {} full\n", 0), 0u);
    EXPECT_NE(line.find("\tat "), std::string::npos);
}

TEST_F(LoggerTest, CallerIsNamedOutsideProduction) {
    setLevels("ALL", "FATAL", "dev");
    Logger::getLogger("test::Named").info("hi");
    ASSERT_FALSE(console.empty());
    // TEST_F builds the class name from the fixture and test names, so renaming this test changes
    // the expected text.
    EXPECT_EQ(console.back(), "[INFO] Named(LoggerTest_CallerIsNamedOutsideProduction_Test.TestBody): hi");
    setLevels("ALL", "FATAL", "homo");
    Logger::getLogger("test::Named").info("hi");
    EXPECT_EQ(console.back(), "[INFO] Named: hi");
}

TEST_F(LoggerTest, TimeStampIsUtcMinusThree) {
    // 02:30:15 less three hours falls on the day before, so the hour must wrap to 23 and not go
    // negative.
    EXPECT_EQ(Logger::timeStamp((2 * 3600 + 30 * 60 + 15) * 1000LL), "23:30:15");
    // The added amount is a whole number of days and leaves the time of day alone: 13:04:09
    // becomes 10:04:09.
    EXPECT_EQ(Logger::timeStamp((13 * 3600 + 4 * 60 + 9) * 1000LL + 1767225600000LL), "10:04:09");
    ml.clock->setWallStart((13 * 3600 + 4 * 60 + 9) * 1000LL);
    Logger::fixLevels(0, 5);
    Logger::setShowLogTime(true);
    Logger::getLogger("::t", true).info("x");
    EXPECT_EQ(console.back(), "10:04:09 [INFO] x");
}

TEST_F(LoggerTest, AnErrorLineReachesTheConsoleAtOnceWithWhatWaitedBeforeIt) {
    // With no sink set, lines take the real console path to stderr, where they are held for a
    // while before being written.
    pf::setTraceSink({});
    const bool wasOn = pf::traceEnabled();
    pf::setTraceEnabled(true);
    {
        zt::test::StderrFile err;
        setLevels("INFO", "FATAL");
        auto& log = Logger::getLogger("test::Console");
        log.info("one");
        log.warn("two");
        EXPECT_EQ(err.written(), "");  // waiting for the console's timer
        // An error writes out the waiting lines first and then itself, so the order is kept.
        log.error("three");
        EXPECT_EQ(err.written(), "[INFO] Console: one\n[WARN] Console: two\n[ERROR] Console: three\n");
        log.info("four");
        advance(pf::TRACE_FLUSH_MS);
        EXPECT_EQ(err.written(),
                  "[INFO] Console: one\n[WARN] Console: two\n[ERROR] Console: three\n[INFO] Console: four\n");
    }
    pf::setTraceEnabled(wasOn);
}

// The return type, namespace, parameters and any lambda suffix are dropped; the class and method
// are joined by a dot.
TEST(LoggerNames, CallerNameOfSignatures) {
    EXPECT_EQ(Logger::callerName("void zt::DIVUShared::close()"), "DIVUShared.close");
    EXPECT_EQ(Logger::callerName("zt::Foo::bar(int)::<lambda()>"), "Foo.bar");
    EXPECT_EQ(Logger::callerName("int main()"), "main");
}

}  // namespace
