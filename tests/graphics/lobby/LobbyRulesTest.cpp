/*
 * Checks the lobby's rules in two ways: by calling static functions of the screen classes
 * directly, and by filling library clips and reading back their named children. The signed-in
 * user, the Register values and the logged-in flag are shared global state, so within one test a
 * step sees whatever the steps before it set, and reordering them can change the results. The
 * panel tests create a clip by its library name, hand one part of it to the filler, then look at
 * texts, frames, visibility and images.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "app/AppStart.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/RoomChoiceScreenFiller.h"
#include "platform/display/ClipLibrary.h"
#include "platform/loop/EventLoop.h"

namespace {

using pf::Value;
using zt::DIVUUser;
using zt::GameChoiceScreen;
using zt::Register;
using zt::RoomChoiceScreen;

class LobbyRulesTest : public zt::test::RoomsTest {
  protected:
    // GoogleTest builds a new fixture object for each test, so this runs before each test body and
    // the panel tests can create their clips by name.
    LobbyRulesTest() { zt::AppStart::registerClips(); }
    static pf::ListPtr row(std::initializer_list<Value> v) { return pf::List::make(v); }
    // Replaces the current user outright. It does not touch the logged-in flag, so a test that
    // depends on that flag has to set it as well.
    static void signIn(bool newUser, double created = 0) {
        auto u = std::make_shared<DIVUUser>("77", "ana");
        u->newUser = newUser;
        u->creationDate = created;
        DIVUUser::setInstance(u);
    }
};

TEST_F(LobbyRulesTest, SwapListFirstElementMovesOrInsertsAtTheFront) {
    struct Case {
        std::vector<std::string> list;
        std::string game;
        std::vector<std::string> expected;
    };
    // A listed game moves to the front and the others keep their order; an unlisted one is
    // inserted, so two entries become three. An empty list stays empty instead of gaining the
    // game.
    const Case cases[] = {
        {{"truco", "buraco", "domino"}, "domino", {"domino", "truco", "buraco"}},
        {{"truco", "buraco"}, "sueca", {"sueca", "truco", "buraco"}},
        {{"truco"}, "truco", {"truco"}},
        {{}, "truco", {}},
    };
    // Each case is copied because the function rewrites the list it is given, and the table is
    // const.
    for (auto c : cases) {
        GameChoiceScreen::swapListFirstElement(c.game, c.list);
        EXPECT_EQ(c.list, c.expected) << c.game;
    }
}

TEST_F(LobbyRulesTest, OnlyNewAndUnseenUsersOpenThePlayNowScreen) {
    EXPECT_FALSE(GameChoiceScreen::mustShowPlayNowOverlay("bingo"));
    EXPECT_TRUE(GameChoiceScreen::mustShowPlayNowOverlay("solitaire"));
    EXPECT_TRUE(GameChoiceScreen::mustShowPlayNowOverlay("truco"));  // nobody signed in yet
    signIn(true);
    EXPECT_TRUE(GameChoiceScreen::mustShowPlayNowOverlay("TRUCO"));
    signIn(false);
    EXPECT_FALSE(GameChoiceScreen::mustShowPlayNowOverlay("truco"));
    // The local player, not signed in, is a record the server has not marked new.
    DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", "player"));
    EXPECT_FALSE(GameChoiceScreen::mustShowPlayNowOverlay("truco"));
    // Clears the user again, the state in which truco gave true above, so the change to false
    // below comes from the oldUser value alone.
    DIVUUser::setInstance(nullptr);
    Register::getInstance().setValue("oldUser", true);
    EXPECT_FALSE(GameChoiceScreen::mustShowPlayNowOverlay("truco"));
    // Solitaire still opens the screen with oldUser set, so that value does not decide for every
    // game.
    EXPECT_TRUE(GameChoiceScreen::mustShowPlayNowOverlay("solitaire"));
}

// The window is 60 x 60 x 60 x 24 ms: an hour and 26 minutes.
TEST_F(LobbyRulesTest, AUserIsNewForAnHourAndAHalfAfterTheAccountWasMadeUntilAMatchIsFinished) {
    // A fixed clock in milliseconds, passed in as an argument, keeps the cases independent of the
    // real time.
    const int64_t now = 1'800'000'000'000;
    const int64_t hour = 60 * 60 * 1000;
    struct Case {
        // A negative value stands for nobody being signed in.
        double createdHoursAgo;
        bool finishedAMatch;
        bool firstTimer;
    };
    // The window is 5,184,000 ms. 1.4 h is 5,040,000 ms, still inside; 1.5 h is 5,400,000 ms,
    // already outside. A finished match ends the newness even at half an hour.
    const Case cases[] = {{0.5, false, true}, {1.4, false, true}, {1.5, false, false},
                          {2, false, false},  {0.5, true, false}, {-1, false, true}};
    for (const auto& c : cases) {
        auto& store = Register::getInstance();
        // Written in both branches because the store outlives a loop pass: without the reset, the
        // finished match of the fifth case would carry over into the sixth.
        if (c.finishedAMatch)
            store.setValue("firstTimePlayedAGame", true);
        else
            store.setValue("firstTimePlayedAGame", Value());
        if (c.createdHoursAgo < 0) {
            DIVUUser::setInstance(nullptr);
        } else {
            // For 0.5 h this gives a creation time 1,800,000 ms before now, that is
            // 1,799,998,200,000.
            signIn(false, static_cast<double>(now - static_cast<int64_t>(c.createdHoursAgo * hour)));
            zt::LoginScreen::loggedIn = true;
        }
        EXPECT_EQ(RoomChoiceScreen::computeFirstTimePlayed(now), c.firstTimer)
            << c.createdHoursAgo << " h, finished " << c.finishedAMatch;
    }
    // A record without its creation time was made before any cut-off: not new.
    Register::getInstance().setValue("firstTimePlayedAGame", Value());
    signIn(false, 0);
    zt::LoginScreen::loggedIn = true;
    EXPECT_FALSE(RoomChoiceScreen::computeFirstTimePlayed(now));
}

TEST_F(LobbyRulesTest, TheRecapNoticeNamesTheYearTheRecapTellsOf) {
    signIn(false);
    auto entries = zt::PlayNowOverlay::localNotifications(true);
    const std::string recap = zt::ResourceBundle::get("recap", "2025");
    bool found = false;
    // The notice may stand at any position. The size is tested first, so a shorter entry is never
    // indexed beyond its end.
    for (const auto& e : entries) found = found || (e.size() == 4 && e[0] == recap && e[2] == "app//recap");
    EXPECT_TRUE(found);
    // The incomplete profile comes first; nothing about the recap while it is not offered.
    entries = zt::PlayNowOverlay::localNotifications(false);
    // An ASSERT rather than an EXPECT, since it leaves the test before entries[0] is read from an
    // empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0][2], "app//profile");
}

TEST_F(LobbyRulesTest, ThePerformancePanelReadsTheShortAndTheFullRecord) {
    auto content = pf::ClipLibrary::createAs<pf::MovieClip>("RoomChoiceContentHoriz");
    auto stats = std::dynamic_pointer_cast<pf::MovieClip>(content->getChildByName("stats"));
    ASSERT_TRUE(stats);
    auto text = [&](const std::string& panel, const std::string& name) {
        return child<pf::TextField>(stats->getChildByName(panel), name)->text();
    };
    // Ten values make the short record, shown on frame 2. Counting from 0, item 3 (10) becomes the
    // rounds text and item 6 (15) the ranking "15º".
    zt::RoomChoiceScreenFiller::populatePerformancePanel(
        Value(row({Value(5), Value(4), Value(1), Value(10), Value(0), Value("2h"), Value(15), Value(900),
                   Value(2), Value(3)})),
        *stats, "truco");
    EXPECT_EQ(stats->currentFrame(), 2);
    EXPECT_EQ(text("rightPanel", "achievValue"), "--");
    EXPECT_EQ(text("rightPanel", "rankingValue"), "15º");
    EXPECT_EQ(text("leftPanel", "roundsValue"), "10");
    // Fourteen values make the full record. The same clip is reused, so it must go back from frame
    // 2 to frame 1. Item 10 (0.5) scales the bar to half and item 11 gives the rank name.
    zt::RoomChoiceScreenFiller::populatePerformancePanel(
        Value(row({Value(5), Value(4), Value(1), Value(10), Value(0), Value("2h"), Value(15), Value(900),
                   Value(2), Value(7), Value(0.5), Value("Mestre"), Value::null(), Value("")})),
        *stats, "truco");
    EXPECT_EQ(stats->currentFrame(), 1);
    EXPECT_EQ(text("rightPanel", "achievValue"), "--");
    EXPECT_EQ(child<pf::TextField>(stats, "rankName")->text(), "Mestre");
    EXPECT_DOUBLE_EQ(child(child(stats, "progress"), "bar")->scaleX(), 0.5);
    // A null record hides the whole panel.
    zt::RoomChoiceScreenFiller::populatePerformancePanel(Value::null(), *stats, "truco");
    EXPECT_FALSE(stats->visible());
    // Bingo counts bingos and matches only.
    zt::RoomChoiceScreenFiller::populatePerformancePanel(
        Value(row(
            {Value(3), Value(9), Value(0), Value(40), Value(0), Value("1h"), Value(2), Value(10), Value(0)})),
        *stats, "bingo");
    // For bingo, item 3 (40) lands in defeatValue, whereas for truco the same item filled
    // roundsValue.
    EXPECT_EQ(text("leftPanel", "defeatValue"), "40");
    EXPECT_FALSE(child(stats->getChildByName("leftPanel"), "drawValue")->visible());
}

TEST_F(LobbyRulesTest, AchievementsInProgressComeFirstNewestFirst) {
    auto content = pf::ClipLibrary::createAs<pf::MovieClip>("RoomChoiceContentHoriz");
    auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(content->getChildByName("achievs"));
    // Builds one achievement row; progress is now / need, so 2 of 5 gives 0.4. A need of 0 yields
    // 0 instead of dividing by zero.
    auto a = [](const char* name, int now, int need, int gift) {
        return Value(
            row({Value(name), Value("a.png"), Value("desc"), Value(1), Value(need ? double(now) / need : 0),
                 Value(std::to_string(now)), Value(std::to_string(need)), Value(std::to_string(gift))}));
    };
    zt::RoomChoiceScreenFiller::populateAchievementPanel(
        Value(row({a("A", 5, 5, 0), a("B", 2, 5, 100), a("C", 0, 3, 0), a("D", 4, 5, 0)})), *panel, 4, true);
    std::vector<std::string> order;
    for (int i = 1; i <= 4; ++i)
        order.push_back(textOf(panel->getChildByName("achieve_box_" + std::to_string(i)), "title"));
    // D (4/5) and B (2/5) are partly done and come out in the reverse of their input order. A
    // (5/5) and C (0/3) follow, so an achievement not yet started ranks behind a completed one
    // here.
    EXPECT_EQ(order, (std::vector<std::string>{"D", "B", "A", "C"}));
    // The gift label follows the gift amount: D in box 1 has 0, B in box 2 has 100.
    EXPECT_FALSE(child(panel->getChildByName("achieve_box_1"), "giftLabel")->visible());
    EXPECT_TRUE(child(panel->getChildByName("achieve_box_2"), "giftLabel")->visible());
    EXPECT_EQ(textOf(panel->getChildByName("achieve_box_2"), "progress"), "2/5");
    // The picture is fitted to the landscape square, whatever the placeholder's own picture measures.
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        child(panel->getChildByName("achieve_box_1"), "imgPlaceHolder"));
    // Must hold before the next line, where an empty holder would give the index -1.
    ASSERT_TRUE(holder && holder->numChildren() > 0);
    auto image = std::dynamic_pointer_cast<zt::AsyncImage>(holder->getChildAt(holder->numChildren() - 1));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fitW, 84);
    EXPECT_EQ(image->fitH, 84);
}

TEST_F(LobbyRulesTest, LastWinnersShowAtMostFourAndThePeriodCodes) {
    auto content = pf::ClipLibrary::createAs<pf::MovieClip>("RoomChoiceContentHoriz");
    auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(content->getChildByName("winners"));
    auto rows = pf::List::make();
    // Five winners for four places, so the last one has to be left out.
    for (const char* n : {"a", "b", "c", "d", "e"}) rows->push(Value(row({Value(n), Value("")})));
    (*rows)[0] = Value(row({Value("a"), Value("trophy.png")}));
    zt::RoomChoiceScreenFiller::populateLastWinners(Value(rows), *panel, "week");
    // The trophy picture at its own size.
    auto trophy = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        child(panel->getChildByName("player_0"), "trophy"));
    ASSERT_TRUE(trophy && trophy->numChildren() == 1);
    auto picture = std::dynamic_pointer_cast<zt::AsyncImage>(trophy->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->imgScale, 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(panel->getChildByName("player_" + std::to_string(i))->visible());
    // The fourth place shows the fourth row, so the input order is kept. These names count from 0,
    // unlike the achievement boxes, which count from 1.
    EXPECT_EQ(textOf(panel->getChildByName("player_3"), "nick"), "d");
    EXPECT_EQ(RoomChoiceScreen::getRankingType("week"), 1);
    // A period name that is not recognised still gets a code, 4, rather than an error.
    EXPECT_EQ(RoomChoiceScreen::getRankingType("sometimes"), 4);
}

}  // namespace
