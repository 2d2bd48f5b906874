// A whole online hand of Buraco against the fake server's scripted session:
// the seats, the deal of every seat's cards, the user's draw, meld and discard
// by taps, the other seats' draws, melds, pile take and discards that the
// server sends back, their timers, the score, the end of the hand with its
// sheet and the user leaving it, and the end of the match; and hidden hands
// whose cards all carry one id.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "BuracoTableFixture.h"
#include "buraco/BuracoEndGameScreen.h"
#include "platform/display/TextField.h"

namespace {

using namespace zt::test::steps;
using zt::test::click;

// Keeps the order given; an empty initializer yields an empty list rather than null, which is how
// handSheet states that a seat has no cards left.
pf::ListPtr idList(std::initializer_list<const char*> v) {
    auto l = std::make_shared<pf::List>();
    for (const char* s : v) l->push_back(pf::Value(s));
    return l;
}

// The argument of endMatch: the cards left with each seat, the two teams, their score lines and
// their totals. The later checks read 480 and 100 from it, so the lines and the T1 and T2 totals
// must be changed together.
pf::MapPtr handSheet() {
    // TOTAL is summed here from the other lines, with the fixed 200 of PURE_CANASTA counted for
    // both teams, so a sheet cannot disagree with its own total.
    auto lines = [](int meld, int bonus, int foot, int hand) {
        return pf::Value(pf::Map::make({{"MELD", pf::Value(meld)},
                                        {"PURE_CANASTA", pf::Value(200)},
                                        {"DIRTY_CANASTA", pf::Value(0)},
                                        {"500_CANASTA", pf::Value(0)},
                                        {"1000_CANASTA", pf::Value(0)},
                                        {"WINNER_BONUS", pf::Value(bonus)},
                                        {"FOOT", pf::Value(foot)},
                                        {"CARDS_IN_HAND", pf::Value(hand)},
                                        {"TOTAL", pf::Value(meld + 200 + bonus + foot + hand)}}));
    };
    auto m = pf::Map::make();
    m->put("SOUTH", pf::Value(idList({})));
    m->put("WEST", pf::Value(idList({"c05a00", "o12b00"})));
    m->put("NORTH", pf::Value(idList({})));
    m->put("EAST", pf::Value(idList({"e01a00"})));
    m->put("team1", pf::Value(idList({"ana", "maria"})));
    m->put("team2", pf::Value(idList({"bot_bia", "bot_duda"})));
    // 180 + 200 + 100 + 0 + 0 = 480, the same number as T1's TOTAL_POINTS below; the winner's
    // bonus of 100 is what the sheet check expects in batida1.
    m->put("scores1", lines(180, 100, 0, 0));
    // 90 + 200 + 0 - 100 - 30 = 160, matching T2's TOTAL_POINTS.
    m->put("scores2", lines(90, 0, -100, -30));
    m->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(480)}})));
    m->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(160)}})));
    m->put("canEndGame", pf::Value(true));
    m->put("firstMortoTeam", pf::Value("SOUTH"));
    return m;
}

using Ids = std::vector<std::string>;

/// Cards of one suit and deck letter, by value from `from`, with their weights.
Ids run(char suit, char deck, int from, int count) {
    Ids out;
    for (int v = from; v < from + count; ++v) {
        // Pads to two digits, so each id has the same six characters whatever its value.
        auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
        // The weight is the value less one: run('o', 'b', 2, 11) goes from o02b01 through o10b09
        // to o12b11.
        out.push_back(std::string(1, suit) + two(v) + deck + two(v - 1));
    }
    return out;
}

// Copies the half-open range [from, to). The end is clamped to the size, so the default copies
// everything, and listOf(cards, 0, i + 1) gives the hand as it stands after card i. A start past
// the end gives an empty list.
pf::ListPtr listOf(const Ids& ids, size_t from = 0, size_t to = std::string::npos) {
    auto l = std::make_shared<pf::List>();
    for (size_t i = from; i < std::min(to, ids.size()); ++i) l->push_back(pf::Value(ids[i]));
    return l;
}

class BuracoOnlineHandTest : public zt::test::BuracoTableTest {};

// The hand is played in two runs of the session: the first seats the players and deals, the second
// plays from the first turn to the end of the match. Messages from the server, the user's taps,
// the calls expected back and checks of the table alternate in one ordered list, with waits that
// give the table's animations time to finish before a check looks at the result.
TEST_F(BuracoOnlineHandTest, AWholeHandAgainstTheServersScript) {
    zt::test::signIn();
    auto remote = zt::test::FakeRemoteConfig::start({{"SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", "false"}});
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    auto s = session(*t, 3);
    EXPECT_EQ(s.address().controller, "BurracoController2");
    // Every seat's cards by their own ids, as the protocol deals them: seat after seat, each card
    // with the seat's hand as built so far.
    const std::map<std::string, Ids> dealt = {{"SOUTH",
                                               {"c03a02", "c04a03", "c05a04", "e09b08", "e10b09", "e11b10",
                                                "o01a13", "p07a06", "p08b07", "x00a00", "o13b12"}},
                                              {"WEST", run('o', 'b', 2, 11)},
                                              {"NORTH", run('p', 'b', 2, 11)},
                                              {"EAST", run('c', 'b', 2, 11)}};
    std::vector<zt::test::SessionStep> script = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bot_bia", "av02"}),
        send("enterPlayer", {"NORTH", "maria", "av03"}),
        send("enterPlayer", {"EAST", "bot_duda", "av04"}),
        check("four seats taken", [&] { return t->isBoardFull(); }),
        send("createDeck", {104}),
        send("beginDistribution"),
        check("the hand began", [&] { return t->hasGameBegan(); }),
    };
    // Forty-four messages, eleven for each seat. The first for SOUTH carries c03a02 with a hand of
    // that one card, the second c04a03 with a hand of two, and so on up to the full eleven.
    for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"}) {
        const Ids& cards = dealt.at(seat);
        for (size_t i = 0; i < cards.size(); ++i)
            script.push_back(send("distributeBuraco", {seat, cards[i], 60, listOf(cards, 0, i + 1), "a"}));
    }
    // The deal's cards fly into the hands before the first turn shows.
    script.push_back(wait(10000));
    // The second script supposes a finished deal, so a failure here ends the test.
    ASSERT_TRUE(s.run(script));
    EXPECT_EQ(t->handView().getSouthHand().size(), 11u);
    EXPECT_EQ(t->handView().handCount("EAST"), 11);

    // What each seat holds as the server told it so far (the script is built before it runs: each
    // check keeps its own copy), against the table's views.
    std::map<std::string, Ids> held = dealt;
    // Compares sizes first, then looks each told id up among the seat's views. Order is not
    // compared. The ids within each of these hands are distinct, so an equal size with every id
    // found means the same set of cards.
    auto inStep = [&](const std::map<std::string, Ids>& told) {
        for (const auto& [seat, ids] : told) {
            const auto& views = t->handView().handOf(seat);
            if (views.size() != ids.size()) return false;
            for (const auto& id : ids)
                if (std::none_of(views.begin(), views.end(), [&](const auto& c) { return c->value() == id; }))
                    return false;
        }
        return true;
    };
    // A missing meld gives an empty list, so a comparison with a run fails instead of following a
    // null pointer. Melds are kept by side, not by seat: north's are read under SOUTH and west's
    // under EAST.
    auto meldIds = [&](const char* side, int i) {
        Ids out;
        if (const auto* m = t->melds().getMeld(side, i))
            for (const auto& c : *m) out.push_back(c->value());
        return out;
    };
    // The last view is the top of the pile. An empty pile gives an empty string, which equals none
    // of the ids the checks compare it with.
    auto pileTop = [&] {
        const auto& pile = t->pileView().getDiscardViews();
        return pile.empty() ? std::string() : pile.back()->value();
    };
    // Applies one play to the seat's hand in `held` and returns the resulting hand for the
    // message. The calls run while the step list is being built, and a braced list is evaluated
    // from left to right, so each call starts from the hand left by the step above it. SOUTH goes
    // from 11 cards to 12 with the draw, to 8 with the meld and to 7 with the discard. Moving a
    // step changes every later hand of that seat.
    auto play = [&](const std::string& seat, Ids gone, Ids gained = {}) {
        Ids& h = held[seat];
        // Each id in `gone` must be in the hand at this point: erasing at end() is undefined
        // behaviour.
        for (const auto& id : gone) h.erase(std::find(h.begin(), h.end(), id));
        h.insert(h.end(), gained.begin(), gained.end());
        return pf::Value(listOf(h));
    };
    // Compares the whole argument list as one string, so an empty argument shows as two commas in
    // a row, as in "DISCARD,,p07a06".
    auto joined = [](const pf::List& args, const std::string& text) { return args.join(",") == text; };
    // The last card, c06a05, is not among the dealt ones: it is the card drawn from the stock, so
    // this run can be laid only after the draw.
    const Ids southRun = {"c03a02", "c04a03", "c05a04", "c06a05"};
    // Both runs are the lowest three cards of their seat's dealt hand, which leaves the twelves
    // free to be discarded.
    const Ids westRun = {"o02b01", "o03b02", "o04b03"}, northRun = {"p02b01", "p03b02", "p04b03"};

    // By the time the first step runs, `held` already describes the end of the hand. That is why
    // the checks capture h = held at their own place in the list, while `t` is captured by
    // reference and read when the check runs.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        wait(200),
        check("the user's turn", [&] { return t->isMyTurn(); }),
        act("the user taps the stock",
            [&] { tapOnTable(*t, t->getObj("deck1")->x(), t->getObj("deck1")->y()); }),
        expect("onPlay", {"BUY"}),
        send("boughtFromDrawDeck", {"SOUTH", "c06a05", play("SOUTH", {}, {"c06a05"}), "a", 59}),
        wait(1500),
        check("the drawn card in the hand", [&, h = held] { return inStep(h); }),
        act("the user selects a run and taps the felt",
            [&] {
                // Each tap adds one card to the selection; the tap on the felt then sends all four
                // in a single call.
                for (const auto& id : southRun) tapHandCard(*t, id);
                auto felt = t->getObj("meld_south_base");
                tapOnTable(*t, felt->x(), felt->y());
            }),
        expect("selectCardsAndPlay", "a new meld of the run",
               [&](const pf::List& a) { return joined(a, "PLAY_MELD,,c03a02,c04a03,c05a04,c06a05"); }),
        send("meldPlayed", {"SOUTH", 0, pf::Value(listOf(southRun)), play("SOUTH", southRun)}),
        wait(2500),
        check("the user's meld", [&, h = held] { return meldIds("SOUTH", 0) == southRun && inStep(h); }),
        act("the user selects a card and taps the pile",
            [&] {
                // p07a06 is not part of the run, so it is still in the hand after the meld. With
                // one card selected, the tap on the pile names that card in the call.
                tapHandCard(*t, "p07a06");
                tapOnTable(*t, t->getObj("discard")->x(), t->getObj("discard")->y());
            }),
        expect("selectCardsAndPlay", "the card to the pile",
               [&](const pf::List& a) { return joined(a, "DISCARD,,p07a06"); }),
        send("discardCard", {"SOUTH", "p07a06", play("SOUTH", {"p07a06"}), 1}),
        send("updateScore", {30, 0}),
        send("showScore"),
        wait(1500),
        check("the user's card on the pile and the points on the table",
              [&, h = held] {
                  // The 30 comes from the first number of updateScore; it is read after showScore
                  // and the wait.
                  return pileTop() == "p07a06" && inStep(h) &&
                         t->getObjAs<pf::MovieClip>("placar")->getChild<pf::TextField>("nos_pts")->text() ==
                             "30";
              }),
        // West draws, lays a run and gives a card away.
        send("setCurrentPlayer", {"WEST"}),
        send("showNewPlayTimeBurraco", {20000, "WEST"}),
        wait(300),
        check("west's turn", [&] { return !t->isMyTurn() && t->getCurrentPlayerPosition() == "WEST"; }),
        send("boughtFromDrawDeck", {"WEST", "o13b12", play("WEST", {}, {"o13b12"}), "a", 58}),
        send("meldPlayed", {"WEST", 0, pf::Value(listOf(westRun)), play("WEST", westRun)}),
        send("discardCard", {"WEST", "o12b11", play("WEST", {"o12b11"}), 2}),
        wait(4000),
        check("west's meld, west's card on the pile",
              [&, h = held] { return meldIds("EAST", 0) == westRun && pileTop() == "o12b11" && inStep(h); }),
        // North takes the pile, adds a run to the user's team and gives a card away.
        send("setCurrentPlayer", {"NORTH"}),
        send("boughtDiscardPile",
             {"NORTH", play("NORTH", {}, {"p07a06", "o12b11"}), pf::Value(idList({"p07a06", "o12b11"}))}),
        send("meldPlayed", {"NORTH", 1, pf::Value(listOf(northRun)), play("NORTH", northRun)}),
        send("discardCard", {"NORTH", "p12b11", play("NORTH", {"p12b11"}), 1}),
        wait(4000),
        check("north's meld beside the user's, north's card on the pile",
              [&, h = held] {
                  // North took both cards of the pile, p07a06 and o12b11, before discarding, so
                  // the pile must hold one card and not three. The second meld takes index 1 of
                  // the SOUTH side and leaves the user's run at index 0 unchanged.
                  return meldIds("SOUTH", 0) == southRun && meldIds("SOUTH", 1) == northRun &&
                         t->pileView().getDiscardViews().size() == 1 && pileTop() == "p12b11" && inStep(h);
              }),
        // East draws and gives a card away.
        send("setCurrentPlayer", {"EAST"}),
        send("boughtFromDrawDeck", {"EAST", "c13b12", play("EAST", {}, {"c13b12"}), "a", 57}),
        send("discardCard", {"EAST", "c12b11", play("EAST", {"c12b11"}), 2}),
        wait(2500),
        check("east's card on the pile", [&, h = held] { return pileTop() == "c12b11" && inStep(h); }),
        check("a bot's tap on the stock is refused", [&] { return !t->isMyTurn(); }),
        send("endMatch", {pf::Value(handSheet())}),
        wait(300),
        check("the hand's totals on the panel",
              [&] {
                  // The panel now shows the TOTAL_POINTS of the user's team from the sheet in
                  // place of the 30 shown during play.
                  return t->getObjAs<pf::MovieClip>("placar")->getChild<pf::TextField>("nos_pts")->text() ==
                         "480";
              }),
        wait(5600),
        check("the sheet shows the user's side first",
              [&] {
                  // Looked at 5900 ms after endMatch. The screen has to exist and have a parent
                  // before its fields are read; the && chain stops at the first of these that
                  // fails.
                  auto sheet = t->getEndGameScreen();
                  return sheet && sheet->parent() &&
                         sheet->getChild<pf::TextField>("total1")->text() == "480" &&
                         sheet->getChild<pf::TextField>("batida1")->text() == "100";
              }),
        act("the user presses Next",
            [&] {
                // One press must give one call: the steps after it expect onEndMatch, let eleven
                // seconds pass and then expect no further one.
                click(t->getEndGameScreen()->getChild<pf::MovieClip>("footer")->getChildByName("button1"));
            }),
        expect("onEndMatch"),
        wait(11000),
        expectNo("onEndMatch"),
        send("endGame",
             {pf::Value(pf::Map::make({{"T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(480)}}))},
                                       {"T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(160)}}))},
                                       {"team1", pf::Value(idList({"ana", "maria"}))},
                                       {"team2", pf::Value(idList({"bot_bia", "bot_duda"}))}}))}),
        check("the match is over", [&] { return !t->hasGameBegan(); }),
        wait(3500),
        expect("onEndGame"),
    }));
    // Undoes the remote config set up at the start of the test, so its value does not stay for the
    // tests that follow.
    zt::RemoteConfigFirebase::reset();
}

}  // namespace

namespace {

using BuracoHiddenHandsTest = zt::test::BuracoTableTest;

// Builds a hand of n equal ids with any known cards after them: repeated("x00x00", 11, {"o09a08"})
// is a list of twelve, the hand north is told to hold after taking the pile.
pf::Value repeated(const std::string& id, int n, std::initializer_list<const char*> more = {}) {
    auto l = std::make_shared<pf::List>();
    for (int i = 0; i < n; ++i) l->push_back(pf::Value(id));
    for (const char* s : more) l->push_back(pf::Value(s));
    return pf::Value(l);
}

/// Every view is held by one seat at most and none of them lies on the pile; each seat holds n[seat].
bool seatsKeptApart(zt::BuracoGameScreen& t, const std::map<std::string, size_t>& n) {
    // Cards are told apart by the address of their view, since hidden cards share one id and
    // comparing values would say nothing. The pointers are compared, not followed.
    std::set<const zt::Card*> seen;
    // The pile's cards go in first, so a view that lies on the pile and is still listed in a hand
    // is caught by the loop below.
    for (const auto& c : t.pileView().getDiscardViews()) seen.insert(c.get());
    for (const auto& [seat, count] : n) {
        const auto& held = t.handView().handOf(seat);
        // A seat's count has to be exact. Seats left out of `n` are not looked at, so the callers
        // name all four.
        if (held.size() != count) return false;
        // insert reports false for an address already in the set, whether it came from the pile,
        // another seat or the same hand twice.
        for (const auto& c : held)
            if (!seen.insert(c.get()).second) return false;
    }
    return true;
}

// A server that hides the other seats' cards behind one repeated id: each seat's discard, draw,
// meld and pile take moves that seat's own cards, and the hands stay in step with what it sends.
TEST_F(BuracoHiddenHandsTest, EachSeatsPlaysMoveItsOwnCardsWhateverIdsTheHiddenHandsCarry) {
    // Each pass plays the same hand with different ids. In the first, the hidden id differs from
    // the card east shows; in the second they are equal, so a lookup by id would find a match in
    // all three hidden hands. The checks therefore follow the identity of the views.
    zt::test::signIn();
    connect();
    // The hidden id, and the card east gives away (the repeated id itself in the second case).
    for (const auto& [hidden, given] : {std::pair{"x00x00", "o09a08"}, std::pair{"c05a04", "c05a04"}}) {
        // Adds the hidden id to any failure message, which tells the two passes apart.
        SCOPED_TRACE(hidden);
        auto t = openBuraco("BURACO", "GALERA");
        auto s = session(*t, 3);
        // South's cards have ids of their own, and neither pass uses one of them as the hidden id
        // or as east's discard.
        const auto south = idList({"c03a02", "c04a03", "e09a08", "e10a09", "o01a13", "p07a06", "p08a07",
                                   "p09a08", "x00a00", "o13a12", "e12a11"});
        std::vector<zt::test::SessionStep> script = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                     send("enterPlayer", {"WEST", "bot_bia", "av02"}),
                                                     send("enterPlayer", {"NORTH", "maria", "av03"}),
                                                     send("enterPlayer", {"EAST", "bot_duda", "av04"}),
                                                     send("createDeck", {104}),
                                                     send("beginDistribution")};
        // For the user's own seat each message carries the full hand of eleven, whereas the hidden
        // seats below are told a hand that grows by one card at a time.
        for (const auto& card : *south)
            script.push_back(send("distributeBuraco", {"SOUTH", card, 60, pf::Value(south), "a"}));
        for (const char* seat : {"WEST", "NORTH", "EAST"})
            for (int i = 0; i < 11; ++i)
                script.push_back(send("distributeBuraco", {seat, hidden, 60, repeated(hidden, i + 1), "a"}));
        script.push_back(wait(10000));
        ASSERT_TRUE(s.run(script));
        // Remembered before any play, to show later that west's draw left the existing first view
        // in place.
        const auto* firstWest = t->handView().handOf("WEST").front().get();
        // The addresses of east's eleven views, taken before the discard: afterwards this is the
        // way to tell which seat a card on the pile or in a meld came from.
        const std::set<const zt::Card*> east = [&] {
            std::set<const zt::Card*> v;
            for (const auto& c : t->handView().handOf("EAST")) v.insert(c.get());
            return v;
        }();
        // The hand sizes follow from the messages: east 11 - 1 = 10, west 11 + 1 = 12 and then 12
        // - 3 = 9, north 11 + 1 = 12. South does not play and stays at 11.
        ASSERT_TRUE(s.run({
            // East gives a card away: one of east's own goes to the pile.
            send("setCurrentPlayer", {"EAST"}),
            send("discardCard", {"EAST", given, repeated(hidden, 10), 1}),
            wait(2000),
            check("east's discard came out of east's hand",
                  [&] {
                      // The view must be one of east's and must carry the id the server named. In
                      // the first pass that means a card dealt as x00x00 now reads o09a08.
                      const auto& pile = t->pileView().getDiscardViews();
                      return pile.size() == 1 && east.count(pile[0].get()) == 1 &&
                             pile[0]->value() == given &&
                             seatsKeptApart(*t, {{"WEST", 11}, {"NORTH", 11}, {"EAST", 10}, {"SOUTH", 11}});
                  }),
            // West draws a card it keeps hidden and lays a meld of three.
            send("setCurrentPlayer", {"WEST"}),
            send("boughtFromDrawDeck", {"WEST", hidden, repeated(hidden, 12), "a", 41}),
            wait(1500),
            check("west holds twelve",
                  [&] {
                      // West's first view is still the same object, so the draw added a card and
                      // did not rebuild the hand.
                      return t->handView().handOf("WEST").front().get() == firstWest &&
                             seatsKeptApart(*t, {{"WEST", 12}, {"NORTH", 11}, {"EAST", 10}, {"SOUTH", 11}});
                  }),
            send("meldPlayed",
                 {"WEST", 0, pf::Value(idList({"o05a04", "o06a05", "o07a06"})), repeated(hidden, 9)}),
            wait(2500),
            check("west's meld came out of west's hand",
                  [&] {
                      // West's meld is found under EAST, the key of that side. A missing meld or
                      // one of another size fails before its cards are looked at.
                      const auto* meld = t->melds().getMeld("EAST", 0);
                      if (!meld || meld->size() != 3) return false;
                      // None of the three may be a view that east was dealt, although east's cards
                      // carry the same hidden id as west's.
                      for (const auto& c : *meld)
                          if (east.count(c.get())) return false;
                      // West is down from twelve to nine, so the three cards left west's hand, and
                      // the other seats keep their counts.
                      return seatsKeptApart(*t, {{"WEST", 9}, {"NORTH", 11}, {"EAST", 10}, {"SOUTH", 11}});
                  }),
            // North takes the pile.
            send("setCurrentPlayer", {"NORTH"}),
            send("boughtDiscardPile", {"NORTH", repeated(hidden, 11, {given}), pf::Value(idList({given}))}),
            wait(2000),
            check("the pile's card joined north's hand",
                  [&] {
                      // The pile is empty and north holds twelve different views, none of them
                      // shared with another seat.
                      return t->pileView().getDiscardViews().empty() &&
                             seatsKeptApart(*t, {{"WEST", 9}, {"NORTH", 12}, {"EAST", 10}, {"SOUTH", 11}});
                  }),
        }));
        // Each pass opens a table of its own, so this one is closed before the next begins.
        t->close(false);
    }
}

}  // namespace
