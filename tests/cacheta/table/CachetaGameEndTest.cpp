// The end of a rummy hand and game against a scripted server: what a knock slides off the felt is back
// at the next deal; the points clips count down to 0 as the end screen opens (and the next game's 0
// shows at once); in a tournament room the screen comes 1.5 s later and the points stay; an end screen
// that cannot be made leaves the table in view and ends the game by itself 3 s later.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../../graphics/matchend/FindChild.h"
#include "../../graphics/table/TableFixture.h"
#include "RummyGinDeal.h"
#include "RummyValues.h"
#include "avatar/Avatar.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/RummyPointsClip.h"
#include "cacheta/system/CachetaFacts.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/LobbySelection.h"
#include "support/AvatarPictures.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Ids = CachetaGameScreen::Ids;
using zt::test::mapOf;

using zt::test::ginDeal;

// Plays scripted server sessions against a rummy table and checks its state between the messages.
// A test opens its table, starts a step list with ginDeal, appends sends, waits and checks, and
// hands the list to run. Results are read from the table itself and from made, which the replaced
// final-screen hooks raise. A hook has to be in place before the message that ends the game. The
// step lambdas refer to locals of the test, so the list must be run while those are still in
// scope.
class CachetaGameEndTest : public zt::test::TableTest {
  protected:
    CachetaGameEndTest() {
        CachetaClips::registerAll();
        CachetaFacts::installWorker();
    }
    // A table that has already left its parent screen is not closed a second time. The hooks and
    // the room type are static state, and a hook set here captures this fixture, so leaving it
    // installed would let a later test call into a destroyed object.
    ~CachetaGameEndTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::reset();
        LobbySelection::reset();
    }
    /// The end screen the app would make, a plain screen here: `made` counts the builds.
    void endScreensAreMade() {
        // Works on a copy of the current hooks and replaces one entry, so the other hooks stay as
        // they were.
        auto hooks = ScreenHooks::hooks();
        hooks.newFinalScreen = [this](Screen&, const pf::MapPtr&) -> ScreenHooks::ScreenPtr {
            ++made;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(hooks);
    }
    std::shared_ptr<CachetaGameScreen> open(const std::string& room, const std::string& game = "GINRUMMY") {
        connect();
        table = GameScreen::make<CachetaGameScreen>(game, room, "p1", pf::Value::null(), false);
        root->addScreen(table);
        // The same id, 7, stands in the session's address below; change both together.
        table->setServerInstanceId(7);
        return table;
    }
    zt::test::TableSession session() {
        return zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
    }
    /// The seat's points clip, as the counter it is.
    RummyPointsClipPtr points(const std::string& seat) {
        // Gives null when the seat has no clip or the clip is of another type, so callers test it,
        // or call reads first, before using it.
        return std::dynamic_pointer_cast<RummyPointsClip>(table->getPointsClip(seat));
    }
    /// Whether the seat's clip reads `value`: its count, its aim and its digits.
    bool reads(const std::string& seat, int value) {
        auto clip = points(seat);
        // All three values have to agree. A clip whose aim is already 0 while its digits still
        // show 54 does not read 0, so a count in progress is told apart from a finished one.
        return clip && clip->myPoints == value && clip->targetPoints == value && clip->shownValue == value;
    }
    bool endScreenShown() {
        // Having a final screen and showing it are separate states: the screen may exist while it
        // is not yet on the stage. The tournament test depends on that difference.
        auto screen = table->matchEnd().finalScreen;
        return screen && screen->stage();
    }
    // Held by the fixture so that the destructor can close the table even when an assertion ends
    // the test early.
    std::shared_ptr<CachetaGameScreen> table;
    int made = 0;
};

// The parameter is the game name handed to open, so the same script runs once for each game in the
// suite below.
class CachetaNextDealTest : public CachetaGameEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CachetaNextDealTest, WhatTheKnockSlidOffTheFeltIsBackAtTheNextDeal) {
    auto t = open("GALERA", GetParam());
    auto s = session();
    auto knock = t->getKnockButton();
    auto panel = t->getObj("jokers_panel");
    ASSERT_TRUE(knock && panel);
    // Taken before the deal, as the reference for the last check.
    const double knockX = knock->x(), panelX = panel->x();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    // Nine cards in three melds. The card discarded in the first step, e09a08, is not among them.
    const std::vector<Ids> melds = {
        {"c07a06", "e07a06", "p07a06"}, {"o02a01", "o03a02", "o04a03"}, {"c11a10", "c12a11", "c13a12"}};
    // Both seats lay down before endMatch, NORTH with an empty list of melds. The check after 3 s
    // matters for the last one: without proof that the button had moved, a button that never left
    // its place would pass as restored.
    for (auto step : std::vector<zt::test::SessionStep>{
             send("discardCard", {"SOUTH", "e09a08", 2, false}),
             send("moveHandToBoard", {"SOUTH", pf::toValue(melds), mapOf({{"SOUTH", 20}, {"NORTH", 0}})}),
             send("moveHandToBoard",
                  {"NORTH", pf::toValue(std::vector<Ids>{}), mapOf({{"SOUTH", 20}, {"NORTH", 0}})}),
             send("endMatch", {mapOf({{"SOUTH", 20}, {"NORTH", 0}})}),
             wait(3000),
             check("the knock button slid off to the right", [&] { return knock->x() > knockX + 1; }),
             // The deadwood display plays out before the next deal is shown.
             wait(20000),
         })
        steps.push_back(step);
    // The second deal starts from the 20 to 0 that the first hand ended with.
    for (auto step : ginDeal(mapOf({{"SOUTH", 20}, {"NORTH", 0}}))) steps.push_back(step);
    // Compared exactly, without a tolerance, so even a small offset left over from the slide
    // fails.
    steps.push_back(check("the knock button and the jokers panel stand where they were set up",
                          [&] { return knock->x() == knockX && panel->x() == panelX; }));
    ASSERT_TRUE(s.run(steps));
}

INSTANTIATE_TEST_SUITE_P(KnockingGames, CachetaNextDealTest, ::testing::Values("GINRUMMY", "CHINCHON"));

// The points go to 54 and 21 first, so that there is something to count down. The screen must be
// up 500 ms after endGame, and both clips must have reached 0 and be hidden after 1500 ms. The
// same table is then dealt again, to see that the hidden clips come back.
TEST_F(CachetaGameEndTest, AsTheEndScreenOpensThePointsCountDownToZeroAndTheNextGameShowsItsZeroAtOnce) {
    endScreensAreMade();
    auto t = open("GALERA");
    auto s = session();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updatePoints", {mapOf({{"SOUTH", 54}, {"NORTH", 21}}), false}),
             wait(2000),
             check("each clip reads its points", [&] { return reads("SOUTH", 54) && reads("NORTH", 21); }),
             send("endGame", {pf::Value::null()}),
             wait(500),
             check("the end screen is up", [&] { return endScreenShown() && made == 1; }),
             wait(1000),
             check("both clips counted down to 0, out of sight under the screen",
                   [&] {
                       // The reads calls come first because they fail on a missing clip, which
                       // keeps the visible calls from going through a null pointer.
                       return reads("SOUTH", 0) && reads("NORTH", 0) && !points("SOUTH")->visible() &&
                              !points("NORTH")->visible();
                   }),
             act("the user leaves the end screen", [&] { t->closeFinalScreen(); }),
             wait(1500),
         })
        steps.push_back(step);
    // The next game on the same table: its 0 points show at once, nothing counts.
    for (auto step : ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}))) steps.push_back(step);
    // No wait is added after the deal's own steps, so a clip that was still counting or scaling at
    // this moment would fail.
    steps.push_back(check("both clips are shown at 0, at their own size", [&] {
        for (const char* seat : {"SOUTH", "NORTH"}) {
            auto clip = points(seat);
            // A scale different from originalScaleX would mean the clip is still resized by an
            // earlier effect.
            if (!reads(seat, 0) || !clip->visible() || clip->scaleX() != clip->originalScaleX) return false;
        }
        return true;
    }));
    ASSERT_TRUE(s.run(steps));
}

// The delay is timed from the moment the hook runs, not from endGame. The screen must be down 1400
// ms after the polling stops and up at 1550 ms, which brackets the 1.5 s.
TEST_F(CachetaGameEndTest, InATournamentRoomTheEndScreenComesASecondAndAHalfLaterAndThePointsStay) {
    endScreensAreMade();
    // Set before the table is opened, and put back by the fixture's destructor.
    LobbySelection::selectedRoomType = "TORNEIO";
    auto t = open("TORNEIO");
    auto s = session();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updatePoints", {mapOf({{"SOUTH", 54}, {"NORTH", 21}}), false}),
             wait(2000),
             send("endGame", {pf::Value::null()}),
             act("the clock runs until the screen is made",
                 [&] {
                     // Polls for at most 40 steps of 50 ms, 2 s in all. The screen may have been
                     // made up to 50 ms before the loop notices, so it is due 1450 to 1500 ms
                     // after this step, inside the window checked below.
                     for (int i = 0; i < 40 && made == 0; ++i) advance(50);
                     ASSERT_EQ(made, 1);
                 }),
             check("the table is cleared, but the screen is not up",
                   [&] { return !endScreenShown() && t->cards.empty(); }),
             wait(1400),
             check("still not up 1.4 s later", [&] { return !endScreenShown(); }),
             wait(150),
             check("up 1.5 s after it was made, made once", [&] { return endScreenShown() && made == 1; }),
             wait(1500),
             check("the points were not counted down",
                   [&] { return reads("SOUTH", 54) && reads("NORTH", 21); }),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

// Installs MatchEndSeams instead of the plain-screen hook, because the checks need a
// GameFinalScreen with its panels and avatars.
TEST_F(CachetaGameEndTest, TheEndScreenShowsBothSeatsFacesAndKnowsTheLessonsPrizeWasPaid) {
    zt::MatchEndSeams::install();
    zt::test::KnownPictures pictures;
    // The pictures are registered before the table opens, so each nick has a known picture to
    // compare with later.
    for (const char* nick : {"ana", "caio"}) pictures.of(nick);
    auto t = open("GALERA");
    auto s = session();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    // Sent ahead of endGame, so the flag is already known when the end screen is built;
    // wasTutorial below reads it back.
    steps.push_back(send("setDontPayTutorial"));
    steps.push_back(send("endGame", {pf::Value::null()}));
    steps.push_back(wait(1000));
    ASSERT_TRUE(s.run(steps));
    auto end = std::dynamic_pointer_cast<GameFinalScreen>(t->matchEnd().finalScreen);
    ASSERT_TRUE(end && end->stage());
    EXPECT_TRUE(end->wasTutorial);
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(zt::test::findChild(*end, "players"));
    ASSERT_TRUE(holder);
    // The panel index is the order of the seats. Two seats play, so slots 2 and 3 have a null seat
    // and must be absent or hidden.
    const struct {
        const char* seat;
        const char* nick;
    } shown[] = {{"SOUTH", "ana"}, {"NORTH", "caio"}, {nullptr, nullptr}, {nullptr, nullptr}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            holder->getChildByName("player_" + std::to_string(i)));
        if (!shown[i].seat) {
            EXPECT_FALSE(panel && panel->visible());
            continue;
        }
        ASSERT_TRUE(panel);
        auto face = std::dynamic_pointer_cast<Avatar>(zt::test::findChild(*panel, "avatar"));
        ASSERT_TRUE(face);
        EXPECT_EQ(face->position, shown[i].seat);
        EXPECT_EQ(zt::test::shownPicture(*face), pictures.of(shown[i].nick));
    }
    // Closes the end screen and drops the table's pointer to it before the fixture closes the
    // table.
    end->closeQuietly();
    t->matchEnd().finalScreen.reset();
}

/// An end screen whose making fails, as when its art is missing.
struct FailingEndScreen {
    // Becomes the suffix of the generated test name, so it has to be unique and made of characters
    // that googletest accepts.
    const char* name;
    // The server message that makes the table try to build an end screen.
    const char* call;
};

class CachetaFailedEndScreenTest : public CachetaGameEndTest,
                                   public ::testing::WithParamInterface<FailingEndScreen> {};

// Counted from the server's call, onEndGame must be absent at 2.6 s, present by 3.6 s, and not
// repeated in the 4 s after that.
TEST_P(CachetaFailedEndScreenTest, LeavesTheTableInViewAndEndsTheGameOnceThreeSecondsLater) {
    auto hooks = ScreenHooks::hooks();
    hooks.newFinalScreen = [this](Screen&, const pf::MapPtr&) -> ScreenHooks::ScreenPtr {
        // Counted before the throw, so made also records failed tries, and a value of 1 proves
        // there was no retry.
        ++made;
        throw std::runtime_error("the end screen's art is missing");
    };
    ScreenHooks::set(hooks);
    // Starts before the table opens; loggedWithStack searches the lines collected here.
    captureConsole();
    auto t = open("GALERA");
    auto s = session();
    auto steps = ginDeal(mapOf({{"SOUTH", 0}, {"NORTH", 0}}));
    // A std::string, so that the comparison with "endGame" below compares text and not pointers.
    // That call carries a null argument, while the other is sent with none.
    const std::string call = GetParam().call;
    // Both the message and a stack line must be in the same console entry.
    auto loggedWithStack = [&] {
        for (const auto& l : console)
            if (l.find("screen of GINRUMMY failed Error: ") != std::string::npos &&
                l.find("\n\tat ") != std::string::npos)
                return true;
        return false;
    };
    for (auto step : std::vector<zt::test::SessionStep>{
             send("updatePoints", {mapOf({{"SOUTH", 54}, {"NORTH", 21}}), false}),
             wait(2000),
             call == "endGame" ? send("endGame", {pf::Value::null()}) : send(call),
             wait(600),
             check("one try, no screen; the table in view with its turn lights off",
                   [&] {
                       return made == 1 && !t->matchEnd().finalScreen && t->visible() && t->parentScreen() &&
                              !t->getObj("current_player_south")->visible();
                   }),
             check("the failure is logged with its stack", loggedWithStack),
             wait(2000),
             expectNo("onEndGame"),
             wait(1000),
             expect("onEndGame"),
             check("it ended as if the user had left the screen; the table still in view",
                   [&] { return made == 1 && t->visible() && t->parentScreen(); }),
             wait(4000),
             expectNo("onEndGame"),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
}

INSTANTIATE_TEST_SUITE_P(EveryEndScreen, CachetaFailedEndScreenTest,
                         ::testing::Values(FailingEndScreen{"endOfGame", "endGame"},
                                           FailingEndScreen{"putOut",
                                                            "showLoserKickedOutScreenAndForceClose"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
