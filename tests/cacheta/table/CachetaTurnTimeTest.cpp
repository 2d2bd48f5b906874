// The turn time on the rummy table against a scripted server: the user's avatar pulses before their
// bar starts, each seat's bar slides from full to empty in the turn's time, a new bar stops the last,
// and the "passed" balloon opens before it speaks.
#include <gtest/gtest.h>

#include <cmath>

#include "../../graphics/table/TableFixture.h"
#include "RummyValues.h"
#include "avatar/Avatar.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

// Replays scripted server calls into a rummy table and reads the seat lights and their bars as
// table time passes. A test opens the table with open(), starts its script with seats(), appends
// its own send, wait, act and check steps, then hands the list to s.run(). The steps are lambdas
// that run only inside s.run(), so the locals they capture by reference must outlive that call.
// Positions are compared within a tolerance, because the table moves on frames.
class CachetaTurnTimeTest : public zt::test::TableTest {
  protected:
    CachetaTurnTimeTest() {
        CachetaClips::registerAll();
        // This list is static and outlives the test, so the destructor clears it again; left
        // filled, it would reach tests that run later in the same process.
        ResourceBundle::portraitGames = "cacheta,pifpaf,chinchon,ginrummy";
    }
    ~CachetaTurnTimeTest() override {
        // A test may end without opening a table or with the table already off its parent screen;
        // both cases skip the close.
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::reset();
        ResourceBundle::portraitGames.clear();
    }
    // The connection comes first, then the table joins the root. The instance id 7 given to the
    // table is the same 7 that addresses the session's calls, so the two must be changed together.
    zt::test::TableSession open(const std::string& game) {
        connect();
        table = GameScreen::make<CachetaGameScreen>(game, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        return zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
    }
    // The user sits at SOUTH. The half second lets both entries settle before a test's own steps
    // begin.
    std::vector<zt::test::SessionStep> seats() {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
                wait(500)};
    }
    // Object names use the lower-case seat, while the server calls mostly spell it in capitals, so
    // callers pass "south" here and "SOUTH" to getSeatAvatar.
    pf::DisplayObjectPtr light(const std::string& seat) { return table->getObj("current_player_" + seat); }
    // Gives null when the seat has no light or the light is no container. The refill test relies
    // on this to find which seats have a bar.
    pf::DisplayObjectPtr bar(const std::string& seat) {
        auto l = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(light(seat));
        return l ? l->getChildByName("bar") : nullptr;
    }
    std::shared_ptr<CachetaGameScreen> table;
};

TEST_F(CachetaTurnTimeTest, UprightTheUsersAvatarPulsesThenTheLongBarEmptiesInTheTurnsTime) {
    // The upright size is set before the table is made; the long way from 0 to -836 belongs to
    // this layout, and the tests that keep the default size expect the short one.
    useSize(640, 1137, false);
    auto s = open("GINRUMMY");
    double biggest = 0, rest = 0;
    auto steps = seats();
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the avatar's scale at rest", [&] { rest = table->getSeatAvatar("SOUTH")->scaleX(); }),
             send("showNewPlayTimeCacheta", {30000, "SOUTH", false}),
             act("the pulse is watched",
                 [&] {
                     // Twelve samples 50 ms apart cover 600 ms, enough to catch the peak and the
                     // return. Keeping the largest scale avoids having to know the exact frame of
                     // the peak.
                     for (int i = 0; i < 12; ++i) {
                         advance(50);
                         biggest = std::max(biggest, table->getSeatAvatar("SOUTH")->scaleX());
                     }
                 }),
             check("it grew to twice its size and came back, and only the user's light shows",
                   [&] {
                       return biggest > 1.9 && biggest <= 2 &&
                              std::abs(table->getSeatAvatar("SOUTH")->scaleX() - rest) < 0.001 &&
                              light("south")->visible() && !light("north")->visible();
                   }),
             wait(15000),
             check("halfway through the turn the long bar is halfway from 0 to -836",
                   [&] { return std::abs(bar("south")->x() + 418) < 20; }),
             wait(16000),
             check("at the end it rests empty", [&] { return std::abs(bar("south")->x() + 836) < 0.01; }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

TEST_F(CachetaTurnTimeTest, TheUsersSeatSpelledInLowerCaseIsLitAndTimedAsTheirOwn) {
    useSize(640, 1137, false);
    auto s = open("GINRUMMY");
    auto steps = seats();
    // The wait of 15600 ms is the pulse's 600 ms plus half of the 30 s turn, so the same halfway
    // mark of -418 is expected as for the seat in capitals.
    for (auto step : std::vector<zt::test::SessionStep>{
             send("showNewPlayTimeCacheta", {30000, "south", false}),
             wait(15600),
             check("the user's light alone shows and the long bar is halfway",
                   [&] {
                       return light("south")->visible() && !light("north")->visible() &&
                              std::abs(bar("south")->x() + 418) < 20;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// North's way is 100.95 long, about 10.1 a second in a ten-second turn. After 5.1 s the bar should
// be near -97, within 3 of the midpoint -96.025. A pulse of 0.6 s before it would leave the bar
// near -91 and fail the check, so this also shows that another seat's bar starts at once.
TEST_F(CachetaTurnTimeTest, AnotherSeatsBarRunsItsShortWayAndANewTurnStopsIt) {
    auto s = open("GINRUMMY");
    double stoppedAt = 0;
    auto steps = seats();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("showNewPlayTimeCacheta", {0, "NORTH", false}),
             wait(500),
             check("without time the north light shows and its bar stands still",
                   [&] { return light("north")->visible() && !light("south")->visible(); }),
             send("showNewPlayTimeCacheta", {10000, "NORTH", false}),
             wait(5100),
             check("with ten seconds it is halfway from -45.55 to -146.5",
                   [&] { return std::abs(bar("north")->x() - (-45.55 - 146.5) / 2) < 3; }),
             // The user's light is off, so their turn starts with the pulse; north's bar stops when the
             // user's starts.
             send("showNewPlayTimeCacheta", {20000, "SOUTH", false}),
             wait(600),
             act("where north's bar stopped", [&] { stoppedAt = bar("north")->x(); }),
             wait(2000),
             check("north's bar stays where it stopped; the user's light alone shows",
                   [&] {
                       // Had north's bar kept running, two seconds would have carried it about 20
                       // further, far beyond the 0.01 allowed. The last condition proves that the
                       // user's bar has begun to move past -45.55, the full end of the short way.
                       return std::abs(bar("north")->x() - stoppedAt) < 0.01 && light("south")->visible() &&
                              !light("north")->visible() && bar("south")->x() < -45.55;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// showPlayTime carries a time but no seat, so the seat has to come from setCurrentPlayer. At 20 s
// for 100.95 the bar makes about 5 a second; after 10.3 s it stands near -97.6, within 3 of the
// midpoint.
TEST_F(CachetaTurnTimeTest, ThePlayTimeGoesToTheSeatOfTheTurnOrToNoneWithoutOne) {
    auto s = open("GINRUMMY");
    auto steps = seats();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("showPlayTime", {20000}),
             wait(1000),
             check("with no turn yet no light shows",
                   [&] { return !light("north")->visible() && !light("south")->visible(); }),
             send("setCurrentPlayer", {"NORTH"}),
             send("showPlayTime", {20000}),
             wait(10300),
             check("the turn's seat takes the time",
                   [&] {
                       return light("north")->visible() &&
                              std::abs(bar("north")->x() - (-45.55 - 146.5) / 2) < 3;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Upright at a four-seat table, a player who leaves refills every seat's bar through the queue, one
// bar after the other, each in 0.1 s: the user's long bar from -836 to 0, the others from -146.5 to
// -46.55.
TEST_F(CachetaTurnTimeTest, UprightAPlayerLeavingRefillsEveryBarOneAfterTheOther) {
    useSize(640, 1137, false);
    auto s = open("CACHETA");
    // One bar's expected ends and the times, in milliseconds from the start of the watch, at which
    // it was first seen off its start and first seen at its end. The value -1 means not seen yet.
    struct Watch {
        std::string seat;
        double from, to;
        int64_t moved = -1, done = -1;
    };
    std::vector<Watch> bars;
    auto steps = seats();
    for (auto step : std::vector<zt::test::SessionStep>{
             send("hideHand", {"NORTH"}),
             act("every bar is watched as it refills",
                 [&] {
                     // The list follows the order in which the bars are expected to fill, because
                     // the check below compares neighbours. A seat without a bar is left out here
                     // and makes the count of four fail later.
                     for (const char* seat : {"north", "south", "west", "east"})
                         if (bar(seat)) {
                             const bool own = std::string(seat) == "south";
                             bars.push_back({seat, own ? -836.0 : -146.5, own ? 0.0 : -46.55});
                         }
                     // Samples are taken before time advances, so 0 is the state as the watch
                     // begins. A bar not standing at its empty end then counts as moved at 0,
                     // which breaks the order or the duration check. The 800 ms window leaves room
                     // for four fills of about 100 ms.
                     for (int64_t at = 0; at <= 800; at += 10) {
                         for (auto& b : bars) {
                             const double x = bar(b.seat)->x();
                             if (b.moved < 0 && std::abs(x - b.from) > 0.01) b.moved = at;
                             if (b.done < 0 && std::abs(x - b.to) < 0.01) b.done = at;
                         }
                         advance(10);
                     }
                 }),
             // Seen on the table's frames, so a tenth of a second reads as a few frames either way.
             check("each bar filled in its tenth of a second, after the one before",
                   [&] {
                       // The count comes first: it also keeps front() and back() below from being
                       // called on an empty list.
                       if (bars.size() != 4) return false;
                       for (size_t i = 0; i < bars.size(); ++i) {
                           const auto& b = bars[i];
                           if (b.moved < 0 || b.done < 0 || b.done - b.moved < 60 || b.done - b.moved > 150)
                               return false;
                           // Equal times pass, since one bar may reach its end and the next leave
                           // its start within the same 10 ms sample.
                           if (i > 0 && b.moved < bars[i - 1].done) return false;
                       }
                       // Four fills in a row take about 400 ms, while bars filling together would
                       // finish in about 100, so 300 separates the two with room for frame
                       // rounding.
                       return bars.back().done - bars.front().moved >= 300;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

}  // namespace
