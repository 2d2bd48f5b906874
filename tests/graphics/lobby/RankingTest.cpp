/*
 * Drives the ranking panel against a scripted server: a test registers handlers on `server`, signs
 * in, opens a game's room choice, taps, and runs the event loop until the rows or the recorded
 * calls show the result. `RankingTest` carries that route and the lookups by child name; the tests
 * of the page bar and of the row parser need neither sign-in nor server. The handlers have to be
 * registered before the room choice opens, because opening it already asks for a ranking page. The
 * `Register` singleton is shared state: it decides whether rankings are asked for at all and keeps
 * the positions the panel records.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/performance/PerformanceScreen.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/TextTranslator.h"
#include "platform/loop/EventLoop.h"
#include "utils/ZTStringUtils.h"

namespace {

using pf::Value;
using zt::RankingPanel;
using zt::Register;
using zt::test::ReceivedCall;

/// A page of the ranking as the server writes it: rows "position:nick:value:0:vip" for the positions
/// from `first` on, with "ana" at `mine`, then the number of ranked players.
Value page(int first, int count, int mine, int total, const std::string& prefix = "p") {
    // Values fall as positions rise and odd positions hold the pass, so a test can tell rows
    // apart: page(26, 5, 28, 1000) gives "26:p26:9974:0:false", "27:p27:9973:0:true",
    // "28:ana:9972:0:false" and so on to 30, then the number 1000. A `mine` outside the range,
    // such as -1, yields a page without ana.
    auto list = pf::List::make();
    for (int p = first; p < first + count; ++p)
        list->push(Value(std::to_string(p) + ":" + (p == mine ? "ana" : prefix + std::to_string(p)) + ":" +
                         std::to_string(10000 - p) + ":0:" + (p % 2 ? "true" : "false")));
    list->push(Value(total));
    return Value(list);
}

// Card 1 is the user's own row and cards 2 to 6 are the five rows of the page, so row k of an
// answer is read from card k + 1. The lookups go through `panel()` afresh, which keeps them right
// when the room choice is closed or built again. `part` and what builds on it dereference the
// panel unchecked, so the room choice has to be open.
class RankingTest : public zt::test::RoomsTest {
  protected:
    /// Signed in as ana (no longer a first-timer) on Truco's room choice; waits for the first page.
    void openTruco(std::function<std::optional<Value>(const ReceivedCall&)> myPage) {
        // With this flag false the user does not count as a first-timer; a first-timer's room
        // choice sends no ranking request and the wait below would run out. The handler too has to
        // stand before `openRooms`, which triggers the first request.
        Register::getInstance().setValue("firstTimePlayedAGame", false);
        answerRooms({Value("TREINO"), Value("GALERA")});
        server.onCall("MobileLoginHandler.requestMyRankingPage", std::move(myPage));
        ASSERT_TRUE(startSignedIn());
        ASSERT_TRUE(openRooms("truco"));
        ASSERT_TRUE(runUntil([&] { return panel() && panel()->visible(); }, 5000));
    }
    // Null while no room choice is open, which the waits use as a condition: they test `panel()`
    // before they touch it.
    RankingPanel* panel() const {
        auto* r = rooms();
        return r ? r->rankingPanel.get() : nullptr;
    }
    pf::DisplayObjectPtr part(const std::string& name) const { return panel()->getChildByName(name); }
    pf::MovieClipPtr cardClip(int n) const {
        return std::dynamic_pointer_cast<pf::MovieClip>(part("card" + std::to_string(n)));
    }
    std::string nickOf(int n) const { return textOf(part("card" + std::to_string(n)), "nick"); }
    pf::MovieClipPtr ball(int b) const {
        return child<pf::MovieClip>(part("pages"), "ball" + std::to_string(b));
    }
    std::string label(int combo) const { return textOf(part("combo" + std::to_string(combo)), "labelText"); }
    /// Opens a list button and taps its entry.
    void choose(int combo, size_t entry) {
        // The tap has to come first, since the open list exists only after it. Combos are numbered
        // from 1 as in the child names, entries from 0: choose(2, 2) takes the third entry of the
        // period list. The method returns void because the ASSERT_ macros need that.
        tap(part("combo" + std::to_string(combo)));
        auto box = panel()->openCombo();
        ASSERT_TRUE(box);
        ASSERT_LT(entry, box->itens.size());
        tap(box->itens[entry]);
    }
    // Adds up the visibility flags of the six cards, own row included: a full page gives 6, three
    // friends give 4.
    int visibleCards() const {
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += part("card" + std::to_string(i))->visible();
        return n;
    }
    // Matches a part of a line, so a test names only the telling words. `console` gathers lines
    // over the whole test; clear it first to tie a line to one step.
    bool logged(const std::string& text) const {
        for (const auto& l : console)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // Counts requests as the server received them, answered or not.
    size_t calls(const std::string& method) const { return server.callsOf(method).size(); }
};

TEST_F(RankingTest, OpensOnThePageThatHoldsTheUserWithTheOwnRowOnTop) {
    // Positions 26 to 30 make the sixth page of five, with the user at 28 in its middle. The own
    // row can then be filled from the page itself.
    openTruco([](const ReceivedCall&) { return page(26, 5, 28, 1000); });
    const auto asked = server.callsOf("MobileLoginHandler.requestMyRankingPage").at(0).args;
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].text(), "truco");
    EXPECT_EQ(asked[1].text(), "week");
    EXPECT_FALSE(asked[2].toBoolean());  // everybody
    EXPECT_TRUE(asked[3].toBoolean());   // by coins
    // The user is on the page: no own-row request.
    EXPECT_EQ(calls("MobileLoginHandler.requestMyRankingByPointsOrCredtis"), 0u);
    const std::string look = zt::Screen::isLandscape() ? "land" : "port";
    EXPECT_EQ(nickOf(1), "ana");
    EXPECT_EQ(textOf(part("card1"), "pos"), "28");
    EXPECT_EQ(cardClip(1)->currentFrameLabel(), look + "2");
    // Card 2 takes the first row, 26, so ana at 28 falls on card 4 as well as on card 1. The frame
    // ending in "2" marks the user's row in both places, while the others end in "1".
    EXPECT_EQ(nickOf(2), "p26");
    EXPECT_EQ(cardClip(2)->currentFrameLabel(), look + "1");
    EXPECT_EQ(nickOf(4), "ana");
    EXPECT_EQ(cardClip(4)->currentFrameLabel(), look + "2");
    EXPECT_EQ(textOf(part("card6"), "pts"), std::to_string(10000 - 30));
    EXPECT_FALSE(child(part("card2"), "vip")->visible());  // 26 holds no pass
    EXPECT_TRUE(child(part("card3"), "vip")->visible());   // 27 does
    EXPECT_EQ(visibleCards(), 6);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::TextField>(part("title"))->text(),
              zt::ResourceBundle::get("rankingUpper"));
    EXPECT_EQ(label(2), zt::ResourceBundle::get("weekly"));
    // Page 6 of 200 in the far layout: "1", a gap, then 6 (selected), 7, 8.
    EXPECT_EQ(textOf(ball(1), "page"), "1");
    EXPECT_EQ(ball(2)->currentFrameLabel(), "empty");
    EXPECT_EQ(ball(3)->currentFrameLabel(), "selected1");
    EXPECT_EQ(textOf(ball(3), "page"), "6");
    EXPECT_EQ(textOf(ball(5), "page"), "8");
    // 1000 ranked players at five to a page: 1000 / 5 = 200.
    EXPECT_EQ(panel()->lastPage, 200);
    // The close button belongs to other hosts.
    EXPECT_FALSE(part("close")->visible());
    // The position record of this ranking.
    EXPECT_EQ(Register::getInstance().getValue("ana_truco_week_credits").toInt(), 28);
    EXPECT_TRUE(Register::getInstance().getValue("ana_truco_week_credits_lastUpdateTime").isNumeric());
    // A row's picture opens that player's card.
    tap(child(child(part("card2"), "avatarCase"), "avatar"));
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::UserInteraction); }, 3000));
}

TEST_F(RankingTest, BeforeTheFirstAnswerOnlyTheFirstRowStands) {
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    answerRooms({Value("TREINO"), Value("GALERA")});
    // An empty optional means the server sends nothing back, unlike `Value::null()`, which is an
    // answer. The request stays open for the whole test.
    server.onCall("MobileLoginHandler.requestMyRankingPage", [](const ReceivedCall&) { return std::optional<Value>(); });
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(openRooms("truco"));
    // `openTruco` does not fit here because it waits for the panel to be visible. This wait ends
    // as soon as the request has gone out.
    ASSERT_TRUE(runUntil([&] { return panel() && calls("MobileLoginHandler.requestMyRankingPage") > 0; }, 5000));
    EXPECT_TRUE(part("card1")->visible());
    EXPECT_EQ(visibleCards(), 1);
}

TEST_F(RankingTest, EachListChoiceAsksTheServerAgainAndRedrawsTheRows) {
    openTruco([](const ReceivedCall& c) {
        // The nick prefix spells out the period and kind asked for, so the nick on card 2 proves
        // which request the drawn rows belong to: month by coins gives "monthc11", month by points
        // "monthp11".
        const std::string period = c.args.at(1).text();
        const bool friends = c.args.at(2).toBoolean(), coins = c.args.at(3).toBoolean();
        if (friends) {
            // Three friends, the ranked total and the user's place among friends.
            auto l = pf::List::make({Value("1:bia:900:0:false"), Value("2:ana:800:0:false"),
                                     Value("3:joca:700:0:false"), Value(3), Value(2)});
            return std::optional<Value>(Value(l));
        }
        return std::optional<Value>(page(11, 5, 12, 400, period + (coins ? "c" : "p")));
    });
    EXPECT_EQ(nickOf(2), "weekc11");
    EXPECT_EQ(ball(2)->currentFrameLabel(), "unselected1");  // page 3 of 1..5 is selected
    EXPECT_EQ(ball(3)->currentFrameLabel(), "selected1");

    // The three choices build on each other: the month stays chosen when points are taken, and
    // both stay when friends are taken. The last request and the record key below depend on this
    // order.
    choose(2, 2);  // monthly
    ASSERT_TRUE(runUntil([&] { return nickOf(2) == "monthc11"; }, 3000));
    auto last = server.callsOf("MobileLoginHandler.requestMyRankingPage").back().args;
    EXPECT_EQ(last.at(1).text(), "month");
    EXPECT_EQ(label(2), zt::ResourceBundle::get("monthly"));

    choose(1, 1);  // by points
    ASSERT_TRUE(runUntil([&] { return nickOf(2) == "monthp11"; }, 3000));
    last = server.callsOf("MobileLoginHandler.requestMyRankingPage").back().args;
    EXPECT_FALSE(last.at(3).toBoolean());
    EXPECT_EQ(label(1), zt::ResourceBundle::get("pointsNormal"));

    choose(3, 1);  // friends: the own row and three friends; the two numbers are no rows
    ASSERT_TRUE(runUntil([&] { return nickOf(2) == "bia"; }, 3000));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.requestMyRankingPage").back().args.at(2).toBoolean());
    // Own row plus three friends. Had the trailing 3 and 2 been taken for rows, all six cards
    // would show.
    EXPECT_EQ(visibleCards(), 4);
    EXPECT_EQ(panel()->myFriendsPosition, 2);
    // Three friends fit on one page of five.
    EXPECT_EQ(panel()->lastPage, 1);
    // The friends' position has a key of its own, ending in "_friends", and the key carries the
    // month and the points chosen earlier.
    EXPECT_EQ(Register::getInstance().getValue("ana_truco_month_points_friends").toInt(), 2);
    // The first places carry their medals.
    auto medal = std::dynamic_pointer_cast<pf::MovieClip>(part("trofeu1"));
    EXPECT_TRUE(medal->visible());
    EXPECT_EQ(medal->currentFrame(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(part("trofeu2"))->currentFrame(), 2);
}

TEST_F(RankingTest, APageButtonAsksForThatPageAndTheOwnRowComesOnItsOwn) {
    openTruco([](const ReceivedCall&) { return page(26, 5, 28, 1000); });
    // The second argument is the number of rows to skip, so the first position is one more: 0
    // gives 1 to 5, 15 gives 16 to 20. Passing -1 for `mine` keeps ana off these pages, which
    // forces the panel to fetch the own row with a separate request.
    server.onCall("MobileLoginHandler.requestRankingData", [](const ReceivedCall& c) {
        return std::optional<Value>(page(c.args.at(1).toInt() + 1, 5, -1, 1000));
    });
    server.answer("MobileLoginHandler.requestMyRankingByPointsOrCredtis", Value("28:ana:9972:0:false"));
    // The gap of the far layout does nothing.
    tap(part("pg2"));
    // Nothing is expected to happen, so there is no condition to wait for; the loop runs a while
    // to let a wrong request show itself.
    run(100);
    EXPECT_EQ(calls("MobileLoginHandler.requestRankingData"), 0u);
    EXPECT_TRUE(panel()->pagesEnabled);

    tap(part("pg1"));  // page 1
    ASSERT_TRUE(runUntil([&] { return nickOf(2) == "p1"; }, 3000));
    const auto asked = server.callsOf("MobileLoginHandler.requestRankingData").at(0).args;
    ASSERT_EQ(asked.size(), 6u);
    // Page 1 skips (1 - 1) x 5 = 0 rows and asks for 5.
    EXPECT_EQ(asked[1].toInt(), 0);
    EXPECT_EQ(asked[2].toInt(), 5);
    EXPECT_EQ(asked[3].text(), "week");
    const auto own = server.callsOf("MobileLoginHandler.requestMyRankingByPointsOrCredtis").at(0).args;
    EXPECT_EQ(own.at(0).text(), "truco");
    EXPECT_TRUE(own.at(2).toBoolean());
    // The page just drawn holds no ana, so this nick comes from the separate own-row answer.
    EXPECT_EQ(nickOf(1), "ana");
    EXPECT_TRUE(part("trofeu1")->visible());
    // Back in the near layout, page 1 selected; the bar stays where it was taken.
    EXPECT_EQ(ball(1)->currentFrameLabel(), "selected1");
    EXPECT_EQ(textOf(ball(2), "page"), "2");

    // Page 4 skips (4 - 1) x 5 = 15 rows, and its first row is position 16. The fourth button
    // names page 4 only because the bar went back to the near layout; in the far one it stood for
    // page 7.
    tap(part("pg4"));  // page 4
    ASSERT_TRUE(runUntil([&] { return nickOf(2) == "p16"; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.requestRankingData").at(1).args.at(1).toInt(), 15);
    EXPECT_EQ(ball(4)->currentFrameLabel(), "selected1");
    EXPECT_TRUE(panel()->pagesEnabled);
    // A list left open goes with the room choice.
    tap(part("combo2"));
    // The list is taken before going back, since `panel()` is null once the room choice is gone.
    // What matters afterwards is that the list has left the stage.
    auto box = panel()->openCombo();
    ASSERT_TRUE(box && box->stage());
    back();
    ASSERT_TRUE(runUntil([&] { return !rooms(); }, 3000));
    EXPECT_FALSE(box->stage());
}

// Each case runs one bad answer and then a good one on the same panel, so a case also shows that
// the one before it left nothing stuck.
TEST_F(RankingTest, BadAnswersAreLoggedAndLeaveThePanelUsable) {
    auto huge = pf::List::make();
    for (int p = 1; p <= 5000; ++p)
        huge->push(Value(std::to_string(p) + ":n" + std::to_string(p) + ":1:0:false"));
    huge->push(Value(5000));
    struct Case {
        const char* what;
        Value answer;
        const char* log;  // a log line it leaves, or none
    };
    // The answers go wrong at different levels: not a list, no value at all, a list whose items
    // are no rows, far more rows than the page takes, and a player count of 1e300 that no int can
    // hold. A null log text means that no particular line is expected.
    const Case cases[] = {
        {"a text", Value("oops"), "is not a list"},
        {"a map", Value(pf::Map::make({{"a", 1}})), "is not a list"},
        {"no answer", Value::null(), nullptr},
        {"items of the wrong kinds",
         Value(pf::List::make(
             {Value(pf::Map::make()), Value(true), Value("no row"), Value("x:nick:1:0:true"), Value(40)})),
         "not a row"},
        {"a huge page", Value(huge), "rows past the page of five dropped"},
        {"a count past any page",
         Value(pf::List::make({Value("26:p26:1:0:false"), Value("28:ana:1:0:false"), Value(1e300)})),
         nullptr},
    };
    int sent = 0;
    Value next = page(26, 5, 28, 1000);
    // The handler reads `next` by reference at the moment of the call, so setting `next` before a
    // choice decides that choice's answer. `sent` tells that the request arrived even when the
    // answer draws nothing new.
    openTruco([&](const ReceivedCall&) {
        ++sent;
        return std::optional<Value>(next);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        console.clear();
        next = c.answer;
        const int before = sent;
        // Choosing the week again, though it is already chosen, still sends a request; that makes
        // it a handy way to fetch the next answer.
        choose(2, 1);
        ASSERT_TRUE(runUntil([&] { return sent > before; }, 3000));
        // A refused answer may change nothing on screen, so time is given for it to arrive and be
        // handled before the log is read.
        run(300);
        if (c.log) {
            EXPECT_TRUE(logged(c.log));
        }
        // Still usable: the lists and the page buttons answer, and a good page draws again.
        EXPECT_TRUE(panel()->pagesEnabled);
        next = page(26, 5, 28, 1000);
        choose(2, 1);
        ASSERT_TRUE(runUntil([&] { return nickOf(2) == "p26" && nickOf(1) == "ana"; }, 3000));
    }
}

TEST_F(RankingTest, ALongNickAndValueAreShownAsTheServerGivesThem) {
    const std::string nick(60, 'x');
    // Thirty digits are more than a 64-bit integer holds, so the value comes through unchanged
    // only if it is kept as text.
    const std::string value = "123456789012345678901234567890";
    openTruco([&](const ReceivedCall&) {
        return std::optional<Value>(Value(pf::List::make(
            {Value("1:" + nick + ":" + value + ":0:false"), Value("2:ana:8000:0:false"), Value(2)})));
    });
    ASSERT_TRUE(runUntil([&] { return nickOf(2) == nick; }, 3000)) << nickOf(2);
    EXPECT_EQ(textOf(part("card2"), "pts"), value);
}

TEST_F(RankingTest, ANickHoldingTheSeparatorKeepsItsFieldsInPlace) {
    // The position is read from the front and the last three fields from the back; what remains
    // between them is the nick. "1:a:b::c:9000:0:true" thus gives value 9000 and nick "a:b::c",
    // inner empty piece included.
    openTruco([](const ReceivedCall&) {
        return std::optional<Value>(
            Value(pf::List::make({Value("1:a:b::c:9000:0:true"), Value("2:ana:8000:0:false"),
                                  Value("3::7000:0:false"), Value("4:zed::0:false"), Value(4)})));
    });
    EXPECT_EQ(nickOf(2), "a:b::c");
    EXPECT_EQ(textOf(part("card2"), "pts"), "9000");
    EXPECT_TRUE(child(part("card2"), "vip")->visible());
    // An empty nick is drawn as "-" and an empty value as "0", so the row still stands. These are
    // rows 3 and 4 of the answer, on cards 4 and 5.
    EXPECT_EQ(nickOf(4), "-");
    EXPECT_EQ(textOf(part("card5"), "pts"), "0");
}

}  // namespace

namespace {

using zt::DIVUShared;

TEST_F(RankingTest, TheStoredPositionIsWrittenAgainOnlyOnceItIsOlderThanItsRefreshTime) {
    int mine = 28;
    // `mine` is captured by reference and changed before each choice. It has to stay within 26 to
    // 30, or the page would hold no ana and the own row would need another request.
    openTruco([&](const ReceivedCall&) { return std::optional<Value>(page(26, 5, mine, 1000)); });
    Register& store = Register::getInstance();
    const std::string key = "ana_truco_week_credits";
    ASSERT_EQ(store.getValue(key).toInt(), 28);
    mine = 27;
    choose(2, 1);  // the week again
    // The shown position follows each answer at once; only the stored one waits for its refresh
    // time. Waiting for the new position on card 1 proves the answer was handled before the store
    // is read.
    ASSERT_TRUE(runUntil([&] { return nickOf(1) == "ana" && textOf(part("card1"), "pos") == "27"; }, 3000));
    EXPECT_EQ(store.getValue(key).toInt(), 28);  // fresh: kept
    // 60 x 60 x 60 x 12 ms: just inside it the record stays.
    store.setValue(key + "_lastUpdateTime",
                   Value(static_cast<double>(pf::EventLoop::current().wallNow() - 2592000 + 1000)));
    mine = 30;
    choose(2, 1);
    ASSERT_TRUE(runUntil([&] { return textOf(part("card1"), "pos") == "30"; }, 3000));
    EXPECT_EQ(store.getValue(key).toInt(), 28);
    // One millisecond past the refresh time is enough: the next answer replaces 28 with 29,
    // skipping the 27 and 30 that were only shown.
    store.setValue(key + "_lastUpdateTime", Value(static_cast<double>(pf::EventLoop::current().wallNow() -
                                                                      RankingPanel::RECORD_REFRESH_MS - 1)));
    mine = 29;
    choose(2, 1);
    ASSERT_TRUE(runUntil([&] { return textOf(part("card1"), "pos") == "29"; }, 3000));
    EXPECT_EQ(store.getValue(key).toInt(), 29);
}

TEST_F(RankingTest, BingoRanksByPointsOnlyAndSolitaireAsksByKind) {
    server.onCall("MobileLoginHandler.requestMyRankingPage",
                  [](const ReceivedCall&) { return std::optional<Value>(page(1, 5, 2, 5)); });
    ASSERT_TRUE(startSignedIn());
    // Declared ahead of both panels, which get its address, so it is destroyed after these local
    // pointers to them.
    DIVUShared endpoint(*c);
    auto bingo = std::make_shared<RankingPanel>();
    bingo->init(&endpoint, "bingo", false, nullptr);
    bingo->requestMyRankingPage();
    ASSERT_TRUE(runUntil([&] { return bingo->listsEnabled; }, 3000));
    auto asked = server.callsOf("MobileLoginHandler.requestMyRankingPage").back().args;
    EXPECT_EQ(asked.at(0).text(), "bingo");
    EXPECT_FALSE(asked.at(3).toBoolean());
    // `openList` counts from 0, so 0 is the list behind "combo1". For bingo it has a single entry,
    // points.
    bingo->openList(0);
    ASSERT_TRUE(bingo->openCombo());
    EXPECT_EQ(bingo->openCombo()->itens.size(), 1u);
    EXPECT_EQ(textOf(bingo->getChildByName("combo1"), "labelText"), zt::ResourceBundle::get("pointsNormal"));

    // Opened on the duel: "SOLITAIRE1" by coins, the record of kind 2.
    auto solitaire = std::make_shared<RankingPanel>();
    // The last argument picks the kind the panel opens on. Kind 2 ends the record key in "_2",
    // where truco's key names coins or points.
    solitaire->init(&endpoint, "SOLITAIRE", true, nullptr, 2);
    EXPECT_EQ(solitaire->currentFrameLabel(), "land_solitaire");
    EXPECT_EQ(solitaire->generateRegisterKey(), "ana_solitaire_week_2");
    solitaire->requestMyRankingPage();
    ASSERT_TRUE(runUntil([&] { return solitaire->listsEnabled; }, 3000));
    asked = server.callsOf("MobileLoginHandler.requestMyRankingPage").back().args;
    EXPECT_EQ(asked.at(0).text(), "SOLITAIRE1");
    EXPECT_TRUE(asked.at(3).toBoolean());
    solitaire->openList(0);
    auto box = solitaire->openCombo();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->itens.size(), 3u);
    const size_t before = server.callsOf("MobileLoginHandler.requestMyRankingPage").size();
    // Unlike the period list, which asks again when the same entry is taken, this list sends
    // nothing for the entry already chosen. The unchanged count after the wait is the proof.
    tap(box->itens[2]);  // the duel, chosen already: the list only closes
    run(100);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.requestMyRankingPage").size(), before);
    solitaire->openList(0);
    // The first and third entries send the same game name, "SOLITAIRE1", and differ in the coins
    // argument: false here, true for the duel. The record key keeps them apart as kinds 1 and 2.
    tap(solitaire->openCombo()->itens[0]);  // draw one, by points
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.requestMyRankingPage").size() == before + 1; },
        3000));
    asked = server.callsOf("MobileLoginHandler.requestMyRankingPage").back().args;
    EXPECT_EQ(asked.at(0).text(), "SOLITAIRE1");
    EXPECT_FALSE(asked.at(3).toBoolean());
    EXPECT_EQ(solitaire->generateRegisterKey(), "ana_solitaire_week_1");
}

/// The page bar on its own: arrow steps and the far layout's numbers.
TEST(RankingPageBar, ArrowsStepThroughThePagesAsTheBarsLayoutSays) {
    // `starts` holds the first page on screen expected after each tap, so it needs as many entries
    // as `taps`.
    struct Case {
        const char* what;
        int start, lastPage;
        std::vector<bool> taps;  // true: right arrow
        std::vector<int> starts;
    };
    // Eight players fill two pages of five, which the near layout shows at once, so the right
    // arrow has nowhere to go. Far forward runs 6, 7, 10, 13 and far back 13, 10, 7, 2. With seven
    // pages the step from 1 ends at 5, which leaves 5, 6 and 7 as the last three; going back from
    // 3 stops at 1.
    const Case cases[] = {
        {"eight players: the right arrow stays on 1..5", 1, 2, {true}, {1}},
        {"far layout forward", 6, 100, {true, true, true}, {7, 10, 13}},
        {"far layout back", 13, 100, {false, false, false}, {10, 7, 2}},
        {"near layout forward, clamped to the end", 1, 7, {true}, {5}},
        {"never below page 1", 3, 100, {false}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto panel = std::make_shared<RankingPanel>();
        // No endpoint is given: arrow steps and the numbering of the buttons have to work without
        // asking the server.
        panel->init(nullptr, "truco", false, nullptr);
        panel->firstPageOnScreen = c.start;
        panel->lastPage = c.lastPage;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            panel->arrowClicked(c.taps[i]);
            EXPECT_EQ(panel->firstPageOnScreen, c.starts[i]);
        }
    }
    auto panel = std::make_shared<RankingPanel>();
    panel->init(nullptr, "truco", false, nullptr);
    panel->lastPage = 2;
    // With two pages the start does not move, yet the tap still redraws both arrows, whose frames
    // are checked next.
    panel->arrowClicked(true);
    auto bar = panel->getChild<pf::DisplayObjectContainer>("pages");
    EXPECT_EQ(bar->getChild<pf::MovieClip>("arrowRight")->currentFrame(), 2);
    EXPECT_EQ(bar->getChild<pf::MovieClip>("arrowLeft")->currentFrame(), 3);
    // Far pages of seven digits show a dash.
    panel->firstPageOnScreen = 1000000;
    panel->lastPage = 2000000;
    // Setting the fields alone redraws nothing; this call writes the numbers. The first button
    // still shows "1" while the third, which would need 1000000, shows a dash.
    panel->updatePageNumber();
    auto third = bar->getChild<pf::DisplayObjectContainer>("ball3");
    EXPECT_EQ(third->getChild<pf::TextField>("page")->text(), "-");
    EXPECT_EQ(bar->getChild<pf::DisplayObjectContainer>("ball1")->getChild<pf::TextField>("page")->text(),
              "1");
    // The gap does nothing: no spinner, the page buttons keep working.
    panel->pageClicked(2);
    EXPECT_TRUE(panel->pagesEnabled);
    EXPECT_FALSE(zt::Screen::hasSimpleLoading());
}

// A row needs a list-free text of at least five fields and a position that is a number and not
// negative. The fourth field is not checked: "x" and "0" both pass.
TEST(RankingRow, ReadsTheKnownFieldsAndRefusesWhatIsNoRow) {
    struct Case {
        Value in;
        bool row;
        int position;
        const char* nick;
        const char* value;
        bool vip;
    };
    // "7:::0:" splits into "7", "", "", "0" and "", five fields, so it is a row with empty nick
    // and value and no pass. "3:ana:120:x" has four and is refused, as are a plain number and
    // null.
    const Case cases[] = {
        {Value("3:ana:120:x:true"), true, 3, "ana", "120", true},
        {Value("3:a:n:a:120:x:false"), true, 3, "a:n:a", "120", false},
        {Value("7:::0:"), true, 7, "", "", false},
        {Value("3:ana:120:x"), false, 0, "", "", false},
        {Value("x:ana:120:x:true"), false, 0, "", "", false},
        {Value("-1:ana:120:x:true"), false, 0, "", "", false},
        {Value(12), false, 0, "", "", false},
        {Value::null(), false, 0, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toText());
        auto row = zt::RankingRow::parse(c.in);
        ASSERT_EQ(row.has_value(), c.row);
        // For a refused input the remaining members of the case are fillers and are not compared.
        if (!row) continue;
        EXPECT_EQ(row->position, c.position);
        EXPECT_EQ(row->nick, c.nick);
        EXPECT_EQ(row->value, c.value);
        EXPECT_EQ(row->vip, c.vip);
    }
}

}  // namespace

namespace {

TEST_F(RankingTest, SignedOutNoRowsShowAndASignInAsksForTheUsersPageAgain) {
    Register::getInstance().setValue("oldUser", true);
    Register::getInstance().setValue("firstTimePlayedAGame", false);
    answerRooms({Value("TREINO"), Value("GALERA")});
    // The guest registration gets no reply, so the app reaches the lobby with nobody signed in.
    server.onCall("MobileLoginHandler.registerGoogleGamesGuestUser",
                  [](const ReceivedCall&) { return std::optional<Value>(); });
    server.onCall("MobileLoginHandler.requestMyRankingPage",
                  [](const ReceivedCall&) { return std::optional<Value>(page(1, 5, 3, 50)); });
    server.answer("MobileLoginHandler.requestMyRankingByPointsOrCredtis", Value::null());
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown(); }, 40000));
    ASSERT_FALSE(zt::DIVUUser::isLogged());
    ASSERT_TRUE(openRooms("truco"));
    ASSERT_TRUE(runUntil([&] { return panel() && panel()->visible(); }, 5000));
    run(200);
    // Nobody to rank: the title and the labels, no rows, and -1 under a key without an alias.
    EXPECT_EQ(visibleCards(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::TextField>(part("title"))->text(),
              zt::ResourceBundle::get("rankingUpper"));
    // With no user the alias part of the key is empty, which leaves the leading underscore.
    EXPECT_EQ(Register::getInstance().getValue("_truco_week_credits").toInt(), -1);
    // Counted before the sign-in, so the comparison below sees only what the sign-in adds,
    // whatever was asked until then.
    const size_t asked = server.callsOf("MobileLoginHandler.requestMyRankingPage").size();

    // The sign-in made from the room choice.
    acceptLogin("ana", "segredo");
    auto login = zt::LoginScreen::getInstance(true);
    ASSERT_TRUE(login);
    login->onLogin("ana", "segredo");
    ASSERT_TRUE(runUntil([&] { return zt::DIVUUser::isLogged(); }, 5000));
    // The room choice and the panel are looked up anew and tested for null, since they may be
    // missing for a moment while the sign-in is taken in.
    ASSERT_TRUE(runUntil([&] { return rooms() && panel() && nickOf(1) == "ana"; }, 5000));
    EXPECT_GT(server.callsOf("MobileLoginHandler.requestMyRankingPage").size(), asked);
    EXPECT_EQ(visibleCards(), 6);
}

}  // namespace

namespace {

TEST_F(RankingTest, AFirstTimerIsNotAskedAboutRankings) {
    answerRooms({Value("TREINO"), Value("GALERA")});
    ASSERT_TRUE(startSignedIn());
    // An account made a minute ago, which has not finished a match.
    zt::DIVUUser::getInstance()->creationDate = static_cast<double>(pf::EventLoop::current().wallNow()) - 60000;
    ASSERT_TRUE(openRooms("truco"));
    // Two drawn rooms, the two answered above, show that the room choice is complete; the run
    // after it gives a ranking request the time to appear if one were made.
    ASSERT_TRUE(runUntil([&] { return rooms()->drawnRooms.size() == 2; }, 3000));
    ASSERT_TRUE(rooms()->isFirstTimePlayed);
    run(500);
    EXPECT_EQ(calls("MobileLoginHandler.requestMyRankingPage"), 0u);
    EXPECT_FALSE(panel()->visible());
}

}  // namespace

namespace {

// `size` cuts the record short and may be at most 14, the length of the table. At 14 the level
// (7), its progress (0.5), its name and the achievements (12) are included; at 9 the record ends
// before them.
Value performanceRecord(int size) {
    auto l = pf::List::make();
    const Value all[] = {Value(5),    Value(2), Value(1), Value(8),   Value(0),       Value("3h"), Value(41),
                         Value(1200), Value(3), Value(7), Value(0.5), Value("Prata"), Value(12),   Value("")};
    for (int i = 0; i < size; ++i) l->push(all[i]);
    return Value(l);
}

TEST_F(RankingTest, RowCardsTakeNoTapAndTheCompactPerformanceRefreshesOnEachChoice) {
    std::vector<Value> answers = {performanceRecord(14), performanceRecord(9)};
    // The room choice asks for its own statistics too: only the compact screen's calls (the user's
    // nick first) take the answers in turn.
    size_t mine = 0;
    // The compact screen's requests get the full record, then the short one, then an exception, in
    // that order. Calls for anyone but ana are answered without using up a turn or raising `mine`.
    server.onCall("MobileLoginHandler.getPlayerPerformance", [&](const ReceivedCall& c) {
        if (c.args.empty() || c.args[0].text() != "ana") return std::optional<Value>(performanceRecord(9));
        ++mine;
        if (answers.empty()) {
            server.sendException(c.method, Value("error"), c.callbackId);
            return std::optional<Value>();
        }
        Value next = answers.front();
        answers.erase(answers.begin());
        return std::optional<Value>(next);
    });
    openTruco([](const ReceivedCall&) { return page(26, 5, 28, 1000); });
    // Neither another player's row nor the user's own takes a tap: only a row's picture does.
    // The rows stand below the fold of the room choice: tapped where they are, as the file's other cases.
    auto* roomsScreen = active();
    for (int card : {2, 1}) {
        EXPECT_FALSE(cardClip(card)->buttonMode());
        tap(part("card" + std::to_string(card)));
        advance(300);
    }
    EXPECT_EQ(mine, 0u);
    EXPECT_EQ(active(), roomsScreen);
    // No screen of the app opens the compact performance: it is shown here over the room choice.
    roomsScreen->addScreen(std::make_shared<zt::PerformanceScreen>("ana"), true);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::PerformanceScreen*>(active()) != nullptr; }, 3000));
    auto* s = dynamic_cast<zt::PerformanceScreen*>(active());
    ASSERT_TRUE(runUntil([&] { return mine == 1; }, 3000));
    auto asked = server.callsOf("MobileLoginHandler.getPlayerPerformance").back().args;
    EXPECT_EQ(asked[0].text(), "ana");
    EXPECT_EQ(asked[2].text(), "level");
    EXPECT_EQ(s->periodText(), zt::ResourceBundle::get("level"));
    auto panel = s->panel();
    ASSERT_TRUE(runUntil([&] { return textOf(panel, "rightData").find("41º") != std::string::npos; }, 3000));
    EXPECT_TRUE(panel->visible());
    // The left column is the record's first five values in order. The right one takes the next
    // three, then the thirteenth (12, the achievements) and the ninth (3).
    EXPECT_EQ(textOf(panel, "leftData"), "5\n2\n1\n8\n0");
    EXPECT_EQ(textOf(panel, "rightData"), "3h\n41º\n1200\n12\n3");
    EXPECT_EQ(textOf(panel, "rankLevel"), zt::ResourceBundle::get("levelOnGame") + " 7");
    EXPECT_EQ(textOf(panel, "rankName"), "Prata");
    EXPECT_TRUE(panel->getChildByName("progress")->visible());
    EXPECT_DOUBLE_EQ(child(panel->getChildByName("progress"), "bar")->scaleX(), 0.5);
    EXPECT_EQ(textOf(panel, "gameName"), s->gameText());
    // A period choice asks again; a record without the level block lays the panel out short.
    auto top = child(s->panel()->parent()->shared_from_this(), "top");
    EXPECT_TRUE(zt::TextTranslator::hasFeedback(*child(top, "rankingType")))
        << "the buttons give press feedback";
    ASSERT_TRUE(host.tapObject(*child(top, "rankingType")));
    // Looks for a list that is on stage, not just a child of the screen, and returns null when
    // none is open.
    const auto openList = [&]() -> std::shared_ptr<zt::ComboBox> {
        for (const auto& c : s->children())
            if (auto b = std::dynamic_pointer_cast<zt::ComboBox>(c); b && b->stage()) return b;
        return nullptr;
    };
    advance(200);
    auto box = openList();
    ASSERT_TRUE(box);
    EXPECT_FALSE(s->dragPanel()->enabled) << "the list holds the drags";
    ASSERT_TRUE(host.tapObject(*box->itens.at(0)));
    ASSERT_TRUE(runUntil([&] { return mine == 2; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getPlayerPerformance").back().args[2].text(), "daily");
    EXPECT_TRUE(s->dragPanel()->enabled);
    // The nine-value record has no progress to show. The achievements line stays as an empty line,
    // which keeps the 3 below it in its place.
    ASSERT_TRUE(runUntil([&] { return !panel->getChildByName("progress")->visible(); }, 3000));
    EXPECT_EQ(textOf(panel, "rightData"), "3h\n41º\n1200\n\n3") << "no achievements: an empty line";
    EXPECT_LT(panel->getChildByName("leftData")->y(), 100);
    // A refused request hides the panel.
    ASSERT_TRUE(host.tapObject(*child(top, "gameType")));
    advance(200);
    box = openList();
    ASSERT_TRUE(box);
    ASSERT_TRUE(host.tapObject(*box->itens.at(1)));
    ASSERT_TRUE(runUntil([&] { return !panel->visible(); }, 3000));
}

}  // namespace
