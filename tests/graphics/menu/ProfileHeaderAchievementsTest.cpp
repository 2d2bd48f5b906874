// The header's achievements panel reached by taps on the user panel's achievements counter: the list of
// the user's achievements with its obtained and game filters, the ranking in its plain and scrolling
// holders, the user's standing, the back key, and what late or failed answers leave.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "game/GameType.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/profile/AchievementBox.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderAchievements.h"
#include "graphics/profile/TopProfileHeaderHoriz.h"
#include "platform/display/TextField.h"

namespace zt::test {

namespace {

using A = TopProfileHeaderAchievements;

// Each inner vector becomes a nested list of texts, so numbers travel as text too. No rows give an
// empty list, not a null value, which lets a test answer with a list that holds nothing.
pf::Value rowsOf(const std::vector<std::vector<std::string>>& rows) {
    auto list = pf::List::make();
    for (const auto& r : rows) list->push(textList(r));
    return pf::Value(list);
}

/// One obtained achievement and one a quarter done.
pf::Value twoAchievements() {
    // The columns are title, picture, description, points, progress as a fraction, count done and
    // count needed. The second row's 0.25, 1 and 4 come out as a bar at a quarter and the text
    // 1/4.
    return rowsOf({{"Primeira vitória", "achiev/first.png", "Ganhe uma partida", "50", "1", "1", "1"},
                   {"Maratona", "achiev/run.png", "Jogue 4 partidas", "80", "0.25", "1", "4"}});
}

/// A ranking of n rows: position, nick, score, number of achievements.
pf::Value rankingOf(size_t n) {
    // For i = 0 the row is 1, jogador1, 900, 40; for i = 9 it is 10, jogador10, 891, 31. Keep n at
    // 41 or below: i is unsigned, so 40 - i would wrap round at i = 41.
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < n; ++i)
        rows.push_back({std::to_string(i + 1), "jogador" + std::to_string(i + 1), std::to_string(900 - i),
                        std::to_string(40 - i)});
    return rowsOf(rows);
}

class ProfileHeaderAchievementsTest : public ProfileHeaderTest {
  protected:
    /// Opens the panel as the user does, by the achievements counter of the user panel, and waits for
    /// the list to be asked for.
    bool openPanel(TopProfileHeader& h) {
        // Counted before the tap, so that on a second opening the wait below needs a new request
        // and is not met by one from the first.
        const size_t before = server.callsOf(A::GET_LIST).size();
        if (!tapAt(in(h.user(), "achievementsCounterPill"), 300)) return false;
        // True means that the list was asked for, not that it is drawn; callers wait for the boxes
        // or the standing themselves.
        return runUntil([&] { return server.callsOf(A::GET_LIST).size() > before; }, 3000);
    }
    static std::vector<std::string> argsOf(const ReceivedCall& c) {
        std::vector<std::string> out;
        for (const auto& a : c.args) out.push_back(a.toText());
        return out;
    }
    // Gives an empty vector when there was no call yet, so a wait can compare against it from its
    // first poll.
    std::vector<std::string> lastArgs(const std::string& method) {
        auto calls = server.callsOf(method);
        return calls.empty() ? std::vector<std::string>{} : argsOf(calls.back());
    }
    // Looked up on each use, so the helpers that go through it follow the panel when it is closed
    // and opened again.
    pf::DisplayObjectPtr top(TopProfileHeader& h) { return h.achievementsPanel().top(); }
    // In a drop-down, slot "a" shows the present choice and slot "b" the other one on offer once
    // it is open.
    std::string slot(TopProfileHeader& h, const std::string& control, const std::string& name = "a") {
        return textOf(in(in(top(h), control), name), "text");
    }
    // The boxes keep the holder's child order, so the index is the row of the answer. With no
    // holder the result is empty too; a test that must tell an empty panel from none also checks
    // dragObj().
    std::vector<std::shared_ptr<AchievementBox>> boxes(TopProfileHeader& h) {
        std::vector<std::shared_ptr<AchievementBox>> out;
        auto* holder = h.achievementsPanel().holder();
        if (!holder) return out;
        for (const auto& c : holder->children())
            if (auto b = std::dynamic_pointer_cast<AchievementBox>(c)) out.push_back(b);
        return out;
    }
    // Four fields make a ranking row, so column k of row r is at 4 * r + k, both from 0. Texts
    // inside an achievement box are not direct children of the holder and do not count.
    std::vector<pf::TextFieldPtr> cells(TopProfileHeader& h) {
        std::vector<pf::TextFieldPtr> out;
        auto* holder = h.achievementsPanel().holder();
        if (!holder) return out;
        for (const auto& c : holder->children())
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(c)) out.push_back(t);
        return out;
    }
    // Joins the three figures so that one comparison covers them: 7, 12 and 340 give "7/12/340",
    // and three empty fields give "//".
    std::string standing(TopProfileHeader& h) {
        return textOf(top(h), "pos") + "/" + textOf(top(h), "total") + "/" + textOf(top(h), "score");
    }
    // The text that stands for all games in the game chooser.
    static std::string brand() { return ResourceBundle::getConf("brand"); }
};

// The parameter is the orientation: true is landscape.
class ProfileHeaderAchievementsBothTest : public ProfileHeaderAchievementsTest,
                                          public ::testing::WithParamInterface<bool> {};

// Follows the default opening from the tap to the drawn boxes. The answers are set before the
// header exists, so no request can come before its answer is ready.
TEST_P(ProfileHeaderAchievementsBothTest, TheCounterOpensTheObtainedAchievementsOfAllGamesWithTheStanding) {
    const bool landscape = GetParam();
    server.answer(A::GET_GAMES, textList({"buraco"}));
    server.answer(A::GET_STANDING, textList({"7", "12", "340"}));
    server.answer(A::GET_LIST, twoAchievements());
    auto h = openHeader(landscape);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    EXPECT_EQ(h->frame(), A::ACHIEV_FRAME);
    EXPECT_EQ(h->achievementsPanel().view(), A::LIST_VIEW);
    // "have" asks for the obtained achievements, and "APP" in place of a game asks for those of
    // all games.
    EXPECT_EQ(lastArgs(A::GET_LIST), (std::vector<std::string>{"have", "APP"}));
    EXPECT_EQ(slot(*h, "gameList"), brand());
    EXPECT_EQ(slot(*h, "combobox"), ResourceBundle::get("obtained"));
    // The list and the standing are separate requests and openPanel waits for neither answer, so
    // both are awaited here before anything drawn is checked.
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2 && standing(*h) == "7/12/340"; }, 3000))
        << standing(*h);
    auto dragged = h->achievementsPanel().dragObj();
    ASSERT_TRUE(dragged);
    // The height of the scrolling window, which is much lower in landscape.
    EXPECT_DOUBLE_EQ(dragged->panelBounds().height, landscape ? 150 : 600);

    auto b = boxes(*h);
    EXPECT_EQ(b[0]->currentFrame(), 2) << "the list's boxes have no background";
    EXPECT_EQ(textOf(b[0], "title"), "Primeira vitória");
    EXPECT_EQ(textOf(b[0], "desc"), "Ganhe uma partida");
    // Obtained: its points and no bar.
    EXPECT_EQ(textOf(b[0], "progress"), "50 " + ResourceBundle::get("points"));
    EXPECT_FALSE(in(b[0], "progressBar")->visible());
    // A quarter done: the count and a bar a quarter of the track.
    EXPECT_EQ(textOf(b[1], "progress"), "1/4");
    auto bar = in(b[1], "progressBar");
    EXPECT_TRUE(bar->visible());
    EXPECT_DOUBLE_EQ(in(bar, "bar")->width(), 0.25 * in(bar, "total")->width());
    for (size_t n = 0; n < 2; ++n) {
        // Boxes are stacked 150 apart from 250 down: the first at 250, the second at 400.
        EXPECT_DOUBLE_EQ(b[n]->y(), 250 + 150.0 * n);
        if (landscape)
            EXPECT_NEAR(b[n]->x() + AchievementBox::W / 2, 390, 3) << "centred on 390";
        else
            EXPECT_DOUBLE_EQ(b[n]->x(), 0);
    }
    // The bar stays in front of the panel: its back button closes it.
    EXPECT_TRUE(tapAt(h->userTop()->getChildByName("back")));
    EXPECT_NE(h->frame(), A::ACHIEV_FRAME);
}

// Ten rows go straight into a plain holder and eleven into a scroll panel, so these two sizes pin
// both sides of the limit. The test also follows which rows are on show while an answer is
// awaited.
TEST_P(ProfileHeaderAchievementsBothTest, TheRankingTabDrawsTenRowsPlainAndElevenInAScrollPanel) {
    const bool landscape = GetParam();
    server.answer(A::GET_STANDING, textList({"7", "12", "340"}));
    server.answer(A::GET_LIST, twoAchievements());
    server.answer(A::GET_RANKING, rankingOf(10));
    auto h = openHeader(landscape);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    // The boxes must be there first; otherwise the later check that they are gone would also pass
    // if they had never been drawn.
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2; }, 3000));

    ASSERT_TRUE(tapAt(in(top(*h), "ranking")));
    EXPECT_EQ(h->achievementsPanel().view(), A::RANKING_VIEW);
    // Ten rows of four cells.
    ASSERT_TRUE(runUntil([&] { return cells(*h).size() == 40; }, 3000));
    // The argument sent is a fixed text, while the label in the drop-down comes from the resource
    // bundle under a key of its own.
    EXPECT_EQ(lastArgs(A::GET_RANKING), (std::vector<std::string>{"top 100"}));
    EXPECT_EQ(slot(*h, "combobox2"), ResourceBundle::get("top100General"));
    EXPECT_EQ(standing(*h), "7/12/340") << "the stored standing shows again";
    EXPECT_FALSE(h->achievementsPanel().dragObj()) << "ten rows do not scroll";
    EXPECT_TRUE(boxes(*h).empty()) << "the list went when the ranking arrived";
    auto c = cells(*h);
    // Position with its sign, nick, number of achievements, score.
    EXPECT_EQ(c[0]->text(), "1º");
    EXPECT_EQ(c[1]->text(), "jogador1");
    // The last two columns change places on the way to the screen: the answer holds the score
    // before the number of achievements, and the cells show the number first.
    EXPECT_EQ(c[2]->text(), "40");
    EXPECT_EQ(c[3]->text(), "900");
    // Index 36 is 4 * 9, the first cell of the tenth row.
    EXPECT_EQ(c[36]->text(), "10º");
    // Indexed by the orientation flag: the first set of columns is portrait, the second landscape.
    const double xs[2][4] = {{10, 82, 224, 442}, {120.55, 184.15, 418.55, 724.8}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(c[k]->x(), xs[landscape][k]) << k;
        EXPECT_DOUBLE_EQ(c[k]->y(), 290);
        EXPECT_FALSE(c[k]->mouseEnabled());
        const auto f = c[k]->defaultTextFormat();
        // The fallbacks differ from the expected values, so a format that leaves one of these
        // unset fails the check instead of passing it.
        EXPECT_EQ(f.font.value_or(""), "Arial");
        EXPECT_EQ(f.size.value_or(0), 20);
        EXPECT_EQ(f.color.value_or(0), 0xFFFFFFu);
    }
    // The last cell of the tenth row: rows are 30 apart from 290, which puts it at 560.
    EXPECT_DOUBLE_EQ(c[39]->y(), 290 + 30 * 9);

    // The friends ranking, of eleven rows, scrolls; the shown ranking stays until it is drawn.
    std::optional<ReceivedCall> asked;
    // Returning no value leaves the request open. The recorded call keeps the callback id that
    // sendResult needs, so the test decides when the answer comes and can look at the panel before
    // that.
    server.onCall(A::GET_RANKING, [&](const ReceivedCall& c) {
        asked = c;
        return std::optional<pf::Value>();
    });
    const size_t shownBefore = cells(*h).size();
    // The first tap opens the drop-down, which brings up slot "b"; the tap on "b" makes the
    // choice.
    ASSERT_TRUE(tapAt(in(in(top(*h), "combobox2"), "a")));
    EXPECT_EQ(slot(*h, "combobox2", "b"), ResourceBundle::get("friends"));
    ASSERT_TRUE(tapAt(in(in(top(*h), "combobox2"), "b")));
    ASSERT_TRUE(runUntil([&] { return asked.has_value(); }, 3000));
    EXPECT_EQ(cells(*h).size(), shownBefore) << "the old ranking shows while the new one is awaited";
    server.sendResult(asked->method, rankingOf(11), asked->callbackId);
    // Eleven rows of four cells. The count also shows that the new ranking replaces the old one:
    // added to the 40 cells already there it would be 84.
    ASSERT_TRUE(runUntil([&] { return cells(*h).size() == 44; }, 3000));
    EXPECT_EQ(lastArgs(A::GET_RANKING), (std::vector<std::string>{"friends"}));
    EXPECT_EQ(slot(*h, "combobox2"), ResourceBundle::get("friends"));
    // Frame 1 is the closed drop-down, so choosing also closes it.
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(in(top(*h), "combobox2"))->currentFrame(), 1);
    auto dragged = h->achievementsPanel().dragObj();
    ASSERT_TRUE(dragged);
    // The ranking's window is higher than the list's: 250 against 150 in landscape, 640 against
    // 600 in portrait.
    EXPECT_DOUBLE_EQ(dragged->panelBounds().height, landscape ? 250 : 640);
}

// Runs each test of the suite in both orientations and puts the orientation in its name.
INSTANTIATE_TEST_SUITE_P(Orientations, ProfileHeaderAchievementsBothTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

// Walks both filters through their choices and ends with one set in each, so that the reopened
// panel has something to reset.
TEST_F(ProfileHeaderAchievementsTest, TheFiltersAskAgainAndAReopenedPanelShowsTheObtainedOfAllGames) {
    // The handler captures these by reference and reads them when the games are asked for. They
    // are filled from the app's own list once the header is open, and must be set before
    // openPanel.
    std::string first, second;
    server.onCall(A::GET_GAMES, [&](const ReceivedCall&) {
        // The server's order, with a game this app does not have.
        return std::optional<pf::Value>(textList({second, "notAGameHere", first}));
    });
    server.answer(A::GET_STANDING, textList({"7", "12", "340"}));
    server.answer(A::GET_LIST, twoAchievements());
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    // Entries 0 and 1 are read next, so the test stops here if the app has fewer than two games.
    ASSERT_GT(GameType::allGamesList.size(), 1u);
    second = GameType::allGamesList[1];
    first = GameType::allGamesList[0];
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2; }, 3000));

    // The obtained drop-down offers the other choice; choosing it asks for the not obtained.
    auto combo = std::dynamic_pointer_cast<pf::MovieClip>(in(top(*h), "combobox"));
    // Slot "a" works as a toggle: frame 2 is open, frame 1 closed.
    ASSERT_TRUE(tapAt(in(combo, "a")));
    EXPECT_EQ(combo->currentFrame(), 2);
    EXPECT_EQ(slot(*h, "combobox", "b"), ResourceBundle::get("notObtained"));
    ASSERT_TRUE(tapAt(in(combo, "a")));
    EXPECT_EQ(combo->currentFrame(), 1) << "a second tap closes it";
    ASSERT_TRUE(tapAt(in(combo, "a")));
    // Set before the tap, so that the request it causes gets the empty list and the two boxes on
    // show have to go.
    server.answer(A::GET_LIST, rowsOf({}));
    ASSERT_TRUE(tapAt(in(combo, "b")));
    EXPECT_EQ(combo->currentFrame(), 1);
    EXPECT_EQ(slot(*h, "combobox"), ResourceBundle::get("notObtained"));
    ASSERT_TRUE(runUntil(
        [&] {
            return lastArgs(A::GET_LIST) == std::vector<std::string>{"notHave", "APP"};
        },
        3000));
    // An empty answer still builds a scroll panel. Waiting for dragObj() as well tells that state
    // from the moment when the old content is gone and nothing has replaced it.
    ASSERT_TRUE(runUntil([&] { return h->achievementsPanel().dragObj() && boxes(*h).empty(); }, 3000));

    // The game popup: the brand, then the server's games that the app has, in the server's order.
    ASSERT_TRUE(tapAt(in(top(*h), "gameList")));
    // The answer held second, an unknown name, first. The unknown one is dropped, and the other
    // two stay in that order, the reverse of the app's own list, which shows whose order counts.
    EXPECT_EQ(rowTexts(*h),
              (std::vector<std::string>{brand(), ResourceBundle::get(second), ResourceBundle::get(first)}));
    ASSERT_TRUE(tapRow(*h, ResourceBundle::get(second)));
    EXPECT_FALSE(h->comboBox->parent());
    EXPECT_EQ(slot(*h, "gameList"), ResourceBundle::get(second));
    // The obtained filter keeps its "notHave" while the game changes: the two filters are
    // independent, and each request carries both.
    ASSERT_TRUE(runUntil(
        [&] {
            return lastArgs(A::GET_LIST) == std::vector<std::string>{"notHave", second};
        },
        3000));

    // The brand row stands for all games.
    ASSERT_TRUE(tapAt(in(top(*h), "gameList")));
    ASSERT_TRUE(tapRow(*h, brand()));
    ASSERT_TRUE(runUntil(
        [&] {
            return lastArgs(A::GET_LIST) == std::vector<std::string>{"notHave", "APP"};
        },
        3000));
    // Leaves a single game and "not obtained" chosen, the opposite of what the panel must show
    // when it is opened again.
    ASSERT_TRUE(tapAt(in(top(*h), "gameList")));
    ASSERT_TRUE(tapRow(*h, ResourceBundle::get(first)));
    ASSERT_TRUE(runUntil(
        [&] {
            return lastArgs(A::GET_LIST) == std::vector<std::string>{"notHave", first};
        },
        3000));

    // Closed and opened again: obtained, all games; the games were asked for once.
    h->goBack();
    ASSERT_NE(h->frame(), A::ACHIEV_FRAME);
    // Two boxes are again available for the reopened panel, whose last list was empty.
    server.answer(A::GET_LIST, twoAchievements());
    ASSERT_TRUE(openPanel(*h));
    EXPECT_EQ(lastArgs(A::GET_LIST), (std::vector<std::string>{"have", "APP"}));
    EXPECT_EQ(slot(*h, "combobox"), ResourceBundle::get("obtained"));
    EXPECT_EQ(slot(*h, "gameList"), brand());
    // Counted over both openings: the second one uses the games kept from the first.
    EXPECT_EQ(server.callsOf(A::GET_GAMES).size(), 1u);
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2; }, 3000));
    EXPECT_EQ(standing(*h), "7/12/340") << "the cached standing shows at once";
}

// Holds back two answers. The games never arrive; the standing is sent at the very end, after the
// user has been to the ranking and back.
TEST_F(ProfileHeaderAchievementsTest,
       BeforeTheGamesAndTheStandingArriveThePopupHoldsTheBrandAndTheFiguresStayEmpty) {
    std::optional<ReceivedCall> standingCall;
    server.onCall(A::GET_GAMES, [](const ReceivedCall&) { return std::optional<pf::Value>(); });
    server.onCall(A::GET_STANDING, [&](const ReceivedCall& c) {
        standingCall = c;
        return std::optional<pf::Value>();
    });
    server.answer(A::GET_LIST, twoAchievements());
    server.answer(A::GET_RANKING, rankingOf(3));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(runUntil([&] { return standingCall.has_value() && boxes(*h).size() == 2; }, 3000));
    ASSERT_TRUE(tapAt(in(top(*h), "gameList")));
    ASSERT_TRUE(h->comboBox);
    // The brand row does not come from the server, so the popup can open without the games.
    EXPECT_EQ(rowTexts(*h), std::vector<std::string>{brand()});
    // The portrait back key takes the popup alone.
    auto popup = h->comboBox;
    h->goBack();
    EXPECT_FALSE(popup->parent());
    EXPECT_EQ(h->frame(), A::ACHIEV_FRAME);

    ASSERT_TRUE(tapAt(in(top(*h), "ranking")));
    // Three rows of four cells.
    ASSERT_TRUE(runUntil([&] { return cells(*h).size() == 12; }, 3000));
    EXPECT_EQ(standing(*h), "//");
    // Back to the list: the ranking's rows go before the list is asked for.
    bool rowsGoneWhenAsked = false;
    // Takes the place of the answer set above and runs as the request comes in, so the flag
    // records the panel at that moment. A new ranking leaves the old rows up until it is drawn;
    // going back to the list must clear the holder earlier, before asking.
    server.onCall(A::GET_LIST, [&](const ReceivedCall&) {
        rowsGoneWhenAsked = h->achievementsPanel().holder() == nullptr;
        return std::optional<pf::Value>(twoAchievements());
    });
    ASSERT_TRUE(tapAt(in(top(*h), "listAchievs")));
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2; }, 3000));
    EXPECT_TRUE(rowsGoneWhenAsked);
    EXPECT_EQ(standing(*h), "//");
    // Answers the request recorded on opening. The figures fill in although the view has changed
    // twice since then.
    server.sendResult(A::GET_STANDING, textList({"3", "20", "610"}), standingCall->callbackId);
    ASSERT_TRUE(runUntil([&] { return standing(*h) == "3/20/610"; }, 3000));
}

// Both answers succeed first, so that there is content on show when each request then fails.
TEST_F(ProfileHeaderAchievementsTest, FailedAnswersLeaveAnEmptyListAndNoRankingRows) {
    // Replaces the method's handler by one that answers with an exception. The method name is
    // captured by value, because the handler runs long after this lambda has returned.
    auto fail = [this](const char* method) {
        server.onCall(method, [this, method](const ReceivedCall& c) {
            server.sendException(method, pf::Value("serverError"), c.callbackId);
            return std::optional<pf::Value>();
        });
    };
    server.answer(A::GET_STANDING, textList({"7", "12", "340"}));
    server.answer(A::GET_LIST, twoAchievements());
    server.answer(A::GET_RANKING, rankingOf(4));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2; }, 3000));
    ASSERT_TRUE(tapAt(in(top(*h), "ranking")));
    ASSERT_TRUE(runUntil([&] { return cells(*h).size() == 16; }, 3000));

    // A failed ranking takes the rows that were on show and draws none.
    fail(A::GET_RANKING);
    ASSERT_TRUE(tapAt(in(in(top(*h), "combobox2"), "a")));
    // Taken after the drop-down is open and before the choice, so the wait below can be met by the
    // friends request alone.
    const size_t asked = server.callsOf(A::GET_RANKING).size();
    ASSERT_TRUE(tapAt(in(in(top(*h), "combobox2"), "b")));
    ASSERT_TRUE(runUntil([&] { return server.callsOf(A::GET_RANKING).size() > asked; }, 3000));
    ASSERT_TRUE(runUntil([&] { return cells(*h).empty(); }, 3000));
    // Time for rows that might still be drawn after the old ones went, so the second check covers
    // more than a passing gap.
    run(200);
    EXPECT_TRUE(cells(*h).empty());

    // A failed list: a scroll panel with no boxes.
    fail(A::GET_LIST);
    ASSERT_TRUE(tapAt(in(top(*h), "listAchievs")));
    // A failed list ends like an empty one: the scroll panel is built, has no boxes, and the panel
    // stays open.
    ASSERT_TRUE(runUntil([&] { return h->achievementsPanel().dragObj() != nullptr; }, 3000));
    EXPECT_TRUE(boxes(*h).empty());
    EXPECT_EQ(h->frame(), A::ACHIEV_FRAME);
}

// In portrait the first back takes the popup; in landscape it closes the panel and leaves the
// popup up. Choosing a row there must neither ask for a list nor bring the panel back.
TEST_F(ProfileHeaderAchievementsTest, InLandscapeBackClosesThePanelAndThePopupLeftOpenTouchesNothing) {
    server.onCall(A::GET_GAMES, [](const ReceivedCall&) {
        // Reads the app's games when asked, not when registered; the test checks that the list is
        // not empty before it opens the panel.
        return std::optional<pf::Value>(textList({GameType::allGamesList.at(0)}));
    });
    server.answer(A::GET_STANDING, textList({"7", "12", "340"}));
    server.answer(A::GET_LIST, twoAchievements());
    auto h = openHeader(true);
    ASSERT_TRUE(h);
    ASSERT_FALSE(GameType::allGamesList.empty());
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(runUntil([&] { return boxes(*h).size() == 2; }, 3000));
    ASSERT_TRUE(tapAt(in(top(*h), "gameList")));
    auto popup = h->comboBox;
    ASSERT_TRUE(popup && popup->parent());
    h->goBack();
    EXPECT_NE(h->frame(), A::ACHIEV_FRAME);
    ASSERT_TRUE(popup->parent()) << "the landscape popup stays";
    // Both values are taken after the panel has closed, so any change from here on comes from the
    // tapped row.
    const size_t asked = server.callsOf(A::GET_LIST).size();
    const int frame = h->frame();
    ASSERT_TRUE(tapRow(*h, ResourceBundle::get(GameType::allGamesList[0])));
    // Nothing is expected to happen, so there is no condition to wait for; a request would have
    // this long to show up.
    run(300);
    EXPECT_EQ(server.callsOf(A::GET_LIST).size(), asked);
    EXPECT_EQ(h->frame(), frame);
}

// Calls the static fill directly on bare sprites, with no header, sign-in or server. This reaches
// the options and odd inputs that the panel's own use does not show.
TEST_F(ProfileHeaderAchievementsTest, TheClassLevelFillKeepsTheBackgroundOnAskAndStopsAtTheLimit) {
    auto holder = std::make_shared<pf::Sprite>();
    const auto rows = rowsOf({{"a", "", "da", "10", "1", "1", "1"},
                              {"b", "", "db", "20", "0", "0", "3"},
                              {"c", "", "dc", "30", "no number", "0", "3"}});
    // Keeps the background and stops after two of the three rows. Frame 1 is the box with its
    // background; the panel's list shows frame 2.
    TopProfileHeaderHoriz::populateAchievementPanel(rows, *holder, true, 2);
    ASSERT_EQ(holder->numChildren(), 2u);
    auto first = std::dynamic_pointer_cast<AchievementBox>(holder->getChildAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_NEAR(first->x() + AchievementBox::W / 2, 390, 3);
    // A fresh holder, so that the count below holds the boxes of this fill alone.
    holder = std::make_shared<pf::Sprite>();
    TopProfileHeaderHoriz::populateAchievementPanel(rows, *holder);
    ASSERT_EQ(holder->numChildren(), 3u) << "0 means all rows";
    auto third = std::dynamic_pointer_cast<AchievementBox>(holder->getChildAt(2));
    // The text comes from the two count columns, so it still reads 0/3 when the progress column
    // cannot be read; the bar then has no width.
    EXPECT_EQ(textOf(third, "progress"), "0/3");
    EXPECT_DOUBLE_EQ(in(in(third, "progressBar"), "bar")->width(), 0) << "a progress that is no number";
    holder = std::make_shared<pf::Sprite>();
    // Neither a null nor a plain text adds a box or throws. Both go into the same holder, so one
    // count covers them.
    TopProfileHeaderHoriz::populateAchievementPanel(pf::Value::null(), *holder);
    TopProfileHeaderHoriz::populateAchievementPanel(pf::Value("no list"), *holder);
    EXPECT_EQ(holder->numChildren(), 0u);
}

}  // namespace

}  // namespace zt::test
