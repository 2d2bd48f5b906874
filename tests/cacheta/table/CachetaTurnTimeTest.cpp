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

class CachetaTurnTimeTest : public zt::test::TableTest {
  protected:
    CachetaTurnTimeTest() {
        CachetaClips::registerAll();
        ResourceBundle::portraitGames = "cacheta,pifpaf,chinchon,ginrummy";
    }
    ~CachetaTurnTimeTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::reset();
        ResourceBundle::portraitGames.clear();
    }
    zt::test::TableSession open(const std::string& game) {
        connect();
        table = GameScreen::make<CachetaGameScreen>(game, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        return zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
    }
    std::vector<zt::test::SessionStep> seats() {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "caio", "av03"}),
                wait(500)};
    }
    pf::DisplayObjectPtr light(const std::string& seat) { return table->getObj("current_player_" + seat); }
    pf::DisplayObjectPtr bar(const std::string& seat) {
        auto l = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(light(seat));
        return l ? l->getChildByName("bar") : nullptr;
    }
    std::shared_ptr<CachetaGameScreen> table;
};

TEST_F(CachetaTurnTimeTest, UprightTheUsersAvatarPulsesThenTheLongBarEmptiesInTheTurnsTime) {
    useSize(640, 1137, false);
    auto s = open("GINRUMMY");
    double biggest = 0, rest = 0;
    auto steps = seats();
    for (auto step : std::vector<zt::test::SessionStep>{
             act("the avatar's scale at rest", [&] { rest = table->getSeatAvatar("SOUTH")->scaleX(); }),
             send("showNewPlayTimeCacheta", {30000, "SOUTH", false}),
             act("the pulse is watched",
                 [&] {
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
                       return std::abs(bar("north")->x() - stoppedAt) < 0.01 && light("south")->visible() &&
                              !light("north")->visible() && bar("south")->x() < -45.55;
                   }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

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

}  // namespace
