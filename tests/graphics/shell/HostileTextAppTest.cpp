// Texts of a hostile server at an online table of the whole app, with the console as the executable
// sets it up: what reaches standard error, the log file and the server's own log.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "../AppFixture.h"
#include "app/ConsoleSetup.h"
#include "graphics/table/GameScreen.h"
#include "platform/loop/Trace.h"
#include "platform/value/Utf8Text.h"
#include "support/StderrFile.h"
#include "utils/Logger.h"

namespace {

using pf::Utf8Text;
using zt::Entry;
using namespace std::string_literals;

/// An online table the server opens when the user sits down in a room.
struct HostileTable {
    const char* tile;      // the game choice's tile
    const char* gameType;  // as the server names it
    pf::Value info;        // the table's facts in the server's call
    const char* listener;  // the class the server calls the table by
    const char* seat;      // a seat of another player
};

void PrintTo(const HostileTable& t, std::ostream* os) {
    *os << t.gameType;
}

const HostileTable kTables[] = {
    {"pokertexas", "POKERTEXAS", pf::Value::list({3, 6, "GALERA_2"}), "PokerScreenUserInterface", "C"},
    {"domino", "DOMINO", pf::Value::list({4, "GALERA_2"}), "DominoScreenUserInterface", "EAST"},
};

const std::string kTerminalAttack = "\x1b]0;PWNED-TITLE\x07\x1b[2J\x1b[31mRED";
const std::string kNotUtf8 = "\xff\xfe\xfd\xfc\xfb";
const std::string kR(Utf8Text::REPLACEMENT);

/// A call of texts, which the server writes byte for byte; "SEAT" stands for the table's other seat.
struct HostileCall {
    const char* what;
    std::string method;
    std::vector<std::string> args;
    std::string logged;  // the arguments as the log file shows them, or their first line
};

const HostileCall kCalls[] = {
    {"a terminal's escape sequences in a nick",
     "enterPlayer",
     {"SEAT", kTerminalAttack, "av01"},
     "\"SEAT\", \"\\x1b]0;PWNED-TITLE\\x07\\x1b[2J\\x1b[31mRED\", \"av01\""},
    {"a terminal's escape sequences as a seat",
     "enterPlayer",
     {kTerminalAttack, "eve", "av01"},
     "\"\\x1b]0;PWNED-TITLE\\x07\\x1b[2J\\x1b[31mRED\", \"eve\", \"av01\""},
    {"NUL bytes and line breaks",
     "enterPlayer",
     {"SEAT", "a\0b\r\n[ERROR] forged"s, "av01"},
     "\"SEAT\", \"a\\x00b"},  // the line breaks come as they are: the line goes on below
    {"bytes that are never UTF-8",
     "enterPlayer",
     {"SEAT", "x" + kNotUtf8, kNotUtf8},
     "\"SEAT\", \"x" + kR + kR + kR + kR + kR + "\", \"" + kR + kR + kR + kR + kR + "\""},
    {"bytes that are never UTF-8 in a tile the table cannot place",
     "distribute",
     {kNotUtf8, kNotUtf8},
     "\"" + kR + kR + kR + kR + kR + "\", \"" + kR + kR + kR + kR + kR + "\""},
    {"a nick of a hundred thousand letters",
     "enterPlayer",
     {"SEAT", std::string(100000, 'W'), "av01"},
     "\"SEAT\", \"" + std::string(100000, 'W') + "\", \"av01\""},
    // No such method: the complaint, with the name, goes to the server's log as an error.
    {"a terminal's escape sequences as a method's name", kTerminalAttack, {"SEAT"}, "\"SEAT\""},
    {"bytes that are never UTF-8 in a method's name", "x" + kNotUtf8, {"SEAT"}, "\"SEAT\""},
};

std::string withSeat(std::string text, const std::string& seat) {
    for (auto p = text.find("SEAT"); p != std::string::npos; p = text.find("SEAT", p + seat.size()))
        text.replace(p, 4, seat);
    return text;
}

std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class HostileTextAppTest : public zt::test::AppTest, public ::testing::WithParamInterface<HostileTable> {
  protected:
    HostileTextAppTest() {
        // The console as it is outside tests (no sink), with the levels of the development
        // environment, where the lines of the table's complaints go to the server's log too.
        oldSink_ = pf::setTraceSink({});
        zt::Logger::fixLevels(zt::Logger::DEBUG, zt::Logger::WARN);
    }
    ~HostileTextAppTest() override {
        pf::traceFlush();
        pf::setTraceLogFile("");
        pf::setTraceConsoleLevel(pf::TraceLevel::Detail);
        pf::setTraceSink(oldSink_);
    }
    /// The user sits down in the game's room and the server opens its table.
    zt::GameScreen* sitDown(const HostileTable& t) {
        tapIntoServerRoom(t.tile, "galeraButton");
        if (::testing::Test::HasFatalFailure()) return nullptr;
        server.call("DIVURoomSystemListener.showGameUserInterface",
                    {t.gameType, "P1", t.info, false, false, 9});
        if (!runUntil([&] { return active() && active()->isGameTable(); }, 10000)) return nullptr;
        auto* table = dynamic_cast<zt::GameScreen*>(active());
        if (table) table->setServerInstanceId(9);
        return table;
    }
    /// Standard error kept and the console set up as the executable sets it up; then the user sits
    /// down at the table, where the players' seats wait.
    zt::GameScreen* sitDownWithTheAppsConsole(const HostileTable& t) {
        err.emplace();
        zt::ConsoleSetup::apply(false);
        auto* table = sitDown(t);
        run(3000);
        pf::traceFlush();
        return table;
    }
    /// The texts of the log lines the server received.
    std::vector<std::string> serverLog() const {
        std::vector<std::string> out;
        for (const auto& call : server.callsOf(zt::DIVUSharedController::LOG_METHOD))
            if (call.args.size() >= 2) out.push_back(call.args[1].toText());
        return out;
    }

    std::optional<zt::test::StderrFile> err;
    std::function<void(const std::string&)> oldSink_;
};

// The console and the log file show the server's texts whole with their control characters escaped
// (line breaks kept); the server's own log gets the lines as they are, only the bytes that are not
// UTF-8 mended, so that every frame decodes.
TEST_P(HostileTextAppTest, TheServersTextsReachTheLogFileEscapedAndTheServerAsTheyAre) {
    const HostileTable& t = GetParam();
    auto* table = sitDownWithTheAppsConsole(t);
    ASSERT_TRUE(table);
    for (const auto& call : kCalls) {
        SCOPED_TRACE(call.what);
        pf::List args;
        for (const auto& a : call.args) args.push_back(pf::Value(withSeat(a, t.seat)));
        const std::string method = std::string(t.listener) + "." + call.method;
        server.call(method, args, 9);
        run(1000);
        pf::traceFlush();
        const std::string line = Utf8Text::escaped("<< Method receive: " + Utf8Text::mended(method), true) +
                                 "(" + withSeat(call.logged, t.seat);
        EXPECT_NE(read(zt::ConsoleSetup::logPath()).find(line), std::string::npos) << line;
        EXPECT_EQ(err->written().find("<< Method receive"), std::string::npos);
    }
    EXPECT_TRUE(active() == table) << "the table is still up";
    run(3000);
    pf::traceFlush();
    const std::string console = err->written();
    const std::string log = read(zt::ConsoleSetup::logPath());
    // Nothing raw on the console or in the file: no escape sequence, no NUL, nothing that is not UTF-8.
    EXPECT_FALSE(Utf8Text::needsEscape(console, true)) << Utf8Text::escaped(console, true);
    EXPECT_FALSE(Utf8Text::needsEscape(log, true));
    // Every frame the server received decodes, and its log lines are UTF-8.
    EXPECT_TRUE(server.problems().empty()) << server.problems().front();
    const auto forwarded = serverLog();
    for (const auto& l : forwarded) EXPECT_TRUE(Utf8Text::valid(l)) << Utf8Text::escaped(l, true);
    auto told = [&](const std::string& part) {
        for (const auto& l : forwarded)
            if (l.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(told("Method not found: " + std::string(t.listener) + ".\x1b]0;PWNED-TITLE\x07"));
    EXPECT_TRUE(told("Method not found: " + std::string(t.listener) + ".x" + kR + kR + kR + kR + kR));
    EXPECT_NE(log.find("were not valid UTF-8: their bad bytes read as U+FFFD"), std::string::npos);
}

TEST_P(HostileTextAppTest, AFloodOfCallsWithLongSeatNamesLeavesStandardErrorShortAndTheTableUp) {
    const HostileTable& t = GetParam();
    auto* table = sitDownWithTheAppsConsole(t);
    ASSERT_TRUE(table);
    const size_t before = err->written().size();
    const int64_t started = ml.now();
    const int flood = 2000;
    for (int i = 0; i < flood; ++i) {
        server.call(std::string(t.listener) + ".enterPlayer",
                    {std::to_string(i) + std::string(3000, 'S'), "eve", "av01"}, 9);
        if (i % 50 == 0) ml.loop.pumpIo(0);  // the app reads on, so the server's writes never wait
    }
    server.call(std::string(t.listener) + ".enterPlayer", {"last", "eve", "av01"}, 9);
    // The flood turns the log file over: the line may be in the file before.
    const std::string path = zt::ConsoleSetup::logPath();
    const std::string lastLine = "<< Method receive: " + std::string(t.listener) + ".enterPlayer(\"last\"";
    ASSERT_TRUE(runUntil(
        [&] {
            pf::traceFlush();
            return (read(path + ".1") + read(path)).find(lastLine) != std::string::npos;
        },
        20000))
        << "the whole flood was read";
    run(pf::TRACE_CONSOLE_WINDOW_MS);
    pf::traceFlush();
    const std::string console = err->written().substr(before);
    auto count = [&](const std::string& part) {
        size_t n = 0;
        for (auto p = console.find(part); p != std::string::npos; p = console.find(part, p + 1)) ++n;
        return n;
    };
    // In each window the flood met, its first lines and then one count; no line longer than the
    // console shows.
    const size_t windows = size_t((ml.now() - started) / pf::TRACE_CONSOLE_WINDOW_MS) + 2;
    const size_t most = windows * (pf::TRACE_CONSOLE_LINES_PER_WINDOW + 1);
    EXPECT_LE(count("\n"), most);
    const size_t counts = count(" more lines are in " + zt::ConsoleSetup::logPath() + " only");
    EXPECT_GE(counts, 1u) << console.substr(0, 2000);
    EXPECT_LE(counts, windows);
    std::istringstream lines(console);
    for (std::string l; std::getline(lines, l);)
        EXPECT_LT(l.size(), pf::TRACE_CONSOLE_LINE_BYTES + 300) << l.substr(0, 100);
    EXPECT_LT(console.size(), most * (pf::TRACE_CONSOLE_LINE_BYTES + 300));
    EXPECT_TRUE(active() == table) << "the table is still up";
    EXPECT_TRUE(c->isConnected());
}

INSTANTIATE_TEST_SUITE_P(Tables, HostileTextAppTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.gameType); });

}  // namespace
