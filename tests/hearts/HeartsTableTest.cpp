// The Hearts table against a scripted server that plays the other seats: the deal, the pass of three
// cards chosen at their press, the two-of-clubs lead, reneges refused on the table, a whole hand to the
// end-of-hand panel and the end of the match, and restores mid-hand (with and without the leader's
// refresh) that leave every card once and the rules working.
#include <gtest/gtest.h>

#include "../graphics/table/TrickTableFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "hearts/HeartsClips.h"
#include "hearts/HeartsGameMatchScreen.h"
#include "hearts/HeartsGameScreen.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sueca/trick/TrickCardOrder.h"
#include "support/TrickTableScript.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using zt::test::trickCode;

// Codes of one suit with both ends included: 2 to 8 gives seven cards, and a start above the end
// gives none. The ace is value 1, so a run up to the king at 13 leaves it out and it has to be
// added by itself.
std::vector<std::string> run(const char* suit, int from, int to) {
    std::vector<std::string> out;
    for (int v = from; v <= to; ++v) out.push_back(trickCode(suit, v));
    return out;
}

// Puts the parts end to end as given. Nothing is sorted or checked for repeats, so a card named in
// two parts would be held twice.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The seats in the order of play. The hands sent to the table, the list of totals and the pass to
// the next seat all go by this order, so moving an entry changes whose cards are whose.
const char* const ORDER[] = {"SOUTH", "WEST", "NORTH", "EAST"};

/// The server plays Hearts: the led suit's highest card takes the trick; a heart breaks hearts.
zt::test::TrickServer heartsServer() {
    // Static, so that the rule outlives this call and the returned server can go on using it.
    static const HeartsPlayRule rule;
    return {rule,
            [](const std::string& c, const std::string& led) {
                // A card off the led suit weighs 0, so it cannot take the trick however high it
                // is: a king of hearts thrown on a five of spades counts 0.
                return TrickCardOrder::suitOf(c) == led ? zt::test::TrickServer::rank(c) : 0;
            },
            "c"};
}

// Sets a real game screen against server_, a model that holds each seat's hand and won cards.
// deal() and pass() change the model while they build their steps, not when the session runs them.
// Build them in the order they will run: first the deal, then the pass, then the tricks.
class HeartsTableTest : public zt::test::TrickTableFixture<HeartsGameScreen> {
  protected:
    // Done in the constructor, so the clips are there before a test builds a table or a panel. The
    // panel tests inherit it for this, though they open no table.
    HeartsTableTest() { HeartsClips::registerAll(); }
    std::shared_ptr<HeartsGameScreen> open(const std::string& roomType) {
        return TrickTableFixture::open("HEARTS", roomType);
    }

    // The deal: South holds low clubs and low hearts, West the high clubs and low diamonds, North the
    // high diamonds and low spades, East the high spades and high hearts.
    zt::test::TrickServer server_ = heartsServer();
    std::vector<zt::test::SessionStep> deal() {
        // Thirteen cards each: South 7 + 6, West 5 + 1 + 7, North 6 + 7, East 6 + 7. South holds
        // the two of clubs and so leads the hand, and the cards that pass() moves are taken from
        // these runs. A change here has to keep both true.
        server_.hands = {{"SOUTH", join({run("p", 2, 8), run("c", 1, 6)})},
                         {"WEST", join({run("p", 9, 13), {trickCode("p", 1)}, run("o", 1, 7)})},
                         {"NORTH", join({run("o", 8, 13), run("e", 1, 7)})},
                         {"EAST", join({run("e", 8, 13), run("c", 7, 13)})}};
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"WEST", "bia", "av02"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("enterPlayer", {"EAST", "duda", "av04"}),
                                                send("beginDistribution"),
                                                send("createDeck", {52})};
        pf::List lists;
        for (const char* seat : ORDER) lists.push_back(pf::toValue(server_.hands[seat]));
        s.push_back(send("distributeHearts", lists));
        s.push_back(wait(4000));
        // The table's onScreenReady is answered with South's sorted hand, and the list ends on
        // onReadyToPlay, so a test that goes on after deal() finds the dealing over.
        s.push_back(
            expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(server_.hands["SOUTH"])}));
        s.push_back(wait(1000));
        s.push_back(expect("onReadyToPlay"));
        return s;
    }
    /// Each seat's three passed cards and where they go (South to West, West to North, …).
    std::vector<zt::test::SessionStep> pass() {
        // Each of these cards must be in the hand that deal() gave its seat, because the erase
        // below needs the search to find it. South's are the ace, two and three of hearts, the
        // same cards the tests choose by tapping.
        const std::map<std::string, std::vector<std::string>> out = {{"SOUTH", run("c", 1, 3)},
                                                                     {"WEST", run("o", 1, 3)},
                                                                     {"NORTH", run("e", 1, 3)},
                                                                     {"EAST", run("c", 7, 9)}};
        std::vector<zt::test::SessionStep> s;
        for (const char* seat : ORDER)
            s.push_back(send("moveCardsToChangePile", {pf::toValue(out.at(seat)), seat}));
        s.push_back(wait(1000));
        // Twelve is three cards from each of the four seats.
        s.push_back(check("the passed cards wait face down and lowered on their spots", [this] {
            return table->changePileCards.size() == 12 &&
                   std::all_of(table->changePileCards.begin(), table->changePileCards.end(),
                               [](const CardPtr& c) { return c->fliped() && !c->selected(); });
        }));
        s.push_back(check("the user's ten left wear the corners of a ten-card hand",
                          [this] { return cornersNotFor(table->southHandList, 10).empty(); }));
        // Brings the model's hands up to date before updateHandAfterPass is built from them. Each
        // seat loses its three cards and the next one gains them, (i + 1) % 4 taking East's to
        // South. South ends with clubs 2 to 8 and hearts 4 to 9, thirteen again.
        for (size_t i = 0; i < 4; ++i) {
            const std::string from = ORDER[i], to = ORDER[(i + 1) % 4];
            auto& h = server_.hands[from];
            for (const auto& c : out.at(from)) h.erase(std::find(h.begin(), h.end(), c));
        }
        for (size_t i = 0; i < 4; ++i) {
            const std::string from = ORDER[i], to = ORDER[(i + 1) % 4];
            for (const auto& c : out.at(from)) server_.hands[to].push_back(c);
        }
        pf::List lists;
        for (const char* seat : ORDER) lists.push_back(pf::toValue(server_.hands[seat]));
        s.push_back(send("updateHandAfterPass", lists));
        s.push_back(wait(8000));
        s.push_back(expect("onMustSetFirstPlayer"));
        return s;
    }
    /// One trick from the leader, the user's card played by taps (or dragged onto the play area); the
    /// leader becomes the winner.
    std::vector<zt::test::SessionStep> trick(std::string& leader, bool byDrag = false) {
        return playTrick(server_, leader, byDrag, 1700);
    }
    /// The penalty points the server counts for the seat's won cards.
    int points(const std::string& seat) {
        // Each card is valued by the screen's own penaltyOf, so a comparison with countedPoints
        // tests which cards the table has counted for a seat, not what a card is worth.
        int n = 0;
        for (const auto& c : server_.won[seat]) n += HeartsGameScreen::penaltyOf(c);
        return n;
    }
};

TEST_F(HeartsTableTest, ThreeCardsChosenAtTheirPressArePassedAndTheNewHandsFormed) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    EXPECT_EQ(t->southHandList.size(), 13u);
    EXPECT_TRUE(eachCardOnce(52));
    EXPECT_FALSE(t->southHandList.front()->fliped());
    EXPECT_TRUE(t->westHandList.front()->fliped());
    std::vector<zt::test::SessionStep> choose = {
        send("needToPassCards"),
        wait(300),
        check("the pass dialog shows",
              [&] { return t->getObj("change_dialog")->visible() && t->changingCardsMode; }),
        act("a heart pressed",
            [&] {
                const auto at = pf::HeadlessHost::centerOf(*southCard(trickCode("c", 1)));
                host.pointerDown(at.x, at.y);
            }),
        check("it is chosen before the finger lifts",
              [&] { return southCard(trickCode("c", 1))->selected(); }),
        act("the finger lifts, a second heart tapped and the button",
            [&] {
                // The centre is read again for the release, so the finger lifts on the card
                // wherever the press has put it. If the release counted as another tap it would
                // undo the choice; the check after this step rules that out.
                const auto at = pf::HeadlessHost::centerOf(*southCard(trickCode("c", 1)));
                host.pointerUp(at.x, at.y);
                tap(southCard(trickCode("c", 2)));
                // Two cards are chosen at this point, one too few, so this tap on the dialog must
                // send nothing.
                tap(t->getObj("change_dialog"));
            }),
        check("the release left the first chosen", [&] { return southCard(trickCode("c", 1))->selected(); }),
        expectNo("passCards"),
        act("a third and a fourth heart tapped, then the button",
            [&] {
                tap(southCard(trickCode("c", 3)));
                tap(southCard(trickCode("c", 4)));  // refused: three are chosen
                // The refused fourth heart takes no one's place: exactly the first three go out.
                tap(t->getObj("change_dialog"));
            }),
        expect("passCards", {trickCode("c", 1), trickCode("c", 2), trickCode("c", 3)}),
        check("the dialog hides at once", [&] { return !t->getObj("change_dialog")->visible(); }),
    };
    ASSERT_TRUE(s.run(choose));
    EXPECT_FALSE(southCard(trickCode("c", 4))->selected());
    // The server's side of the pass. Its steps name for South the same three hearts that were
    // tapped above, so the screen and the model agree on who holds what.
    ASSERT_TRUE(s.run(pass()));
    EXPECT_TRUE(t->cardsAlreadyPassed);
    EXPECT_FALSE(t->changingCardsMode);
    EXPECT_EQ(t->southHandList.size(), 13u);
    EXPECT_EQ(cornersNotFor(t->southHandList, 13), "") << "the new hand wears the corners of thirteen cards";
    EXPECT_TRUE(eachCardOnce(52));
    // South's passed hearts now lie face down in West's hand; East's three came to South face up.
    const auto& west = t->westHandList;
    EXPECT_NE(std::find_if(west.begin(), west.end(),
                           [](const CardPtr& c) { return c->value() == trickCode("c", 1); }),
              west.end());
    // The seven of hearts was East's: the pass wraps round the table and brings it to South. The
    // assert comes first because the next line uses the card.
    ASSERT_TRUE(southCard(trickCode("c", 7)));
    EXPECT_FALSE(southCard(trickCode("c", 7))->fliped());
    for (const auto& c : west) EXPECT_TRUE(c->fliped());
}

TEST_F(HeartsTableTest, AWholeHandIsPlayedByTapsAndDragsToTheScorePanelAndTheMatchEnds) {
    const auto caught = zt::test::catchFinalScreen();
    // A reference into the shared holder, not a copy, so the checks at the end see what is put
    // there later, when the final screen comes.
    pf::MapPtr& finalInfo = *caught;
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({send("needToPassCards"), wait(300), act("three hearts chosen and passed", [&] {
                           for (int v = 1; v <= 3; ++v) tap(southCard(trickCode("c", v)));
                           tap(t->getObj("change_dialog"));
                       })}));
    ASSERT_TRUE(s.run(pass()));
    // The first lead must be the two of clubs: another club tapped is refused on the table.
    ASSERT_TRUE(s.run(
        {send("setCurrentPlayer", {"SOUTH"}), wait(800),
         act("South taps the three of clubs",
             [&] {
                 // The first tap raises the card and the tap on the table tries to play it.
                 tap(southCard(trickCode("p", 3)));
                 tapTable();
             }),
         expectNo("onPlay"), wait(500),
         act("and lowers it again and taps the message away",
             [&] {
                 // A second tap on the raised card lowers it. With the message tapped away as
                 // well, the drag that follows starts from a settled hand, and the message it
                 // brings is a new one rather than the old one still standing.
                 tap(southCard(trickCode("p", 3)));
                 tap(t->errorMsg);
             }),
         wait(400),
         act("South drags the three of clubs onto the play area", [&] { dragToTable(trickCode("p", 3)); }),
         wait(500),
         check("the table says again that the two of clubs leads",
               [&] {
                   return t->errorMsg->visible() &&
                          t->toast().text() == GameScreen::getString("youHaveToPlay2Clubs");
               }),
         expectNo("onPlay"),
         check("the club is back on the hand's line and the hand may be dragged again",
               [&] {
                   // A refused drop must do more than send nothing: the card has to be on its line
                   // again and southLocked off, or the user could not drag another card.
                   auto c = southCard(trickCode("p", 3));
                   return c && c->y() == t->getObj("hand_south")->y() && !t->southLocked;
               }),
         act("and taps the message away", [&] { tap(t->errorMsg); })}));
    EXPECT_TRUE(southCard(trickCode("p", 3))->highlightShade());
    // South leads because it holds the two of clubs, and the pass took none of its clubs.
    std::string leader = "SOUTH";
    // The steps of a trick are built inside the loop because they depend on who won the one
    // before. An odd k drags the user's card, so tricks 2, 4, 6, 8, 10 and 12 are dragged and the
    // other seven tapped.
    for (int k = 0; k < HeartsGameScreen::HAND_CARDS; ++k) {
        // Every other card of the user's is dragged onto the play area.
        ASSERT_TRUE(s.run(trick(leader, k % 2 == 1))) << "trick " << k + 1;
        // Won cards count as well, so the sum stays 52 through the whole hand. Checking after each
        // trick shows at which one a card was lost or doubled.
        ASSERT_TRUE(eachCardOnce(52)) << "after trick " << k + 1;
        for (const char* seat : ORDER)
            EXPECT_EQ(t->countedPoints(seat), points(seat)) << seat << " after trick " << k + 1;
    }
    EXPECT_TRUE(t->heartsLiberated);
    pf::MapPtr hand = pf::Map::make();
    std::vector<int> totals;
    // The hand's points go by seat name, the totals as a list in seat order. The totals are made
    // twice the hand's points, so for a seat that has any the final screen's figure tells which of
    // the two it was given.
    for (const char* seat : ORDER) {
        hand->put(seat, points(seat));
        totals.push_back(points(seat) * 2);
    }
    // About 500 ms after endMatch the panel is on the table. At about 2000 ms it is fully opaque
    // and West's pile is off the table, with onEndMatch still not sent. After 4200 ms more the
    // call has gone out and the panel has left.
    ASSERT_TRUE(s.run(
        {send("endMatch", {hand}), wait(500),
         check("the panel fades in over the table",
               [&] { return t->matchScreen->matchScreen->parent() != nullptr; }),
         wait(1500),
         check(
             "the panel stands, the piles are gone",
             [&] { return t->matchScreen->matchScreen->alpha() == 1 && !t->capturedWest.front()->parent(); }),
         expectNo("onEndMatch"), wait(4200), expect("onEndMatch"),
         check("the panel has gone", [&] { return t->matchScreen->matchScreen->parent() == nullptr; }),
         send("updatePoints", {pf::toValue(totals)}),
         send("endGameHearts", {pf::List::make(), pf::toValue(totals)}), wait(500)}));
    ASSERT_TRUE(finalInfo);
    // Entry 0 of the totals is South and entry 3 is East, the first and last seats of the list.
    EXPECT_EQ(finalInfo->get("SINGLE_POINTS").map()->get("SOUTH").toInt(), totals[0]);
    EXPECT_EQ(finalInfo->get("SINGLE_POINTS").map()->get("EAST").toInt(), totals[3]);
    // The hooks are static and outlast this test, so empty ones are put back before the next test
    // runs.
    ScreenHooks::set({});
}

TEST_F(HeartsTableTest, AHandsPointsPastWhatAnIntHoldsShowAsNoneRatherThanWrapped) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    pf::MapPtr hand = pf::Map::make();
    // 2^32 + 1 would wrap to 1, 3e9 to a negative number.
    hand->put("SOUTH", 3e9);
    hand->put("WEST", 5);
    hand->put("NORTH", 4294967297.0);
    // 7.5 is within range but not whole, and it too shows as 0 instead of being cut to 7. West's 5
    // is there to show that an ordinary value still gets through.
    hand->put("EAST", 7.5);
    ASSERT_TRUE(s.run({send("endMatch", {hand}), wait(500)}));
    const auto& shown = t->matchScreen->currentScoresByPosition;
    EXPECT_EQ(shown.at("SOUTH"), 0);
    EXPECT_EQ(shown.at("WEST"), 5);
    EXPECT_EQ(shown.at("NORTH"), 0);
    EXPECT_EQ(shown.at("EAST"), 0);
}

TEST_F(HeartsTableTest, ACardLaidForTheUserLetsGoOfTheCardTheUserHadChosen) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    const auto chosen = southCard(trickCode("p", 5));
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(1000),
                       act("the user taps the five of clubs", [&] { tap(chosen); }), wait(500),
                       check("it stands raised and chosen",
                             [&] {
                                 // A choice has three marks: the card's own flag, the table's
                                 // selectedCard and the height. y grows downwards, so a smaller y
                                 // means raised. The check after the server's play wants all three
                                 // undone.
                                 return chosen->selected() && t->selectedCard == chosen &&
                                        chosen->y() < t->getObj("hand_south")->y();
                             }),
                       // The user's time ran out: the server lays the two of clubs for the user.
                       send("playPiece", {"SOUTH", trickCode("p", 2)}), wait(1000),
                       check("the five is let go and back on the hand's line", [&] {
                           return !chosen->selected() && !t->selectedCard &&
                                  chosen->y() == t->getObj("hand_south")->y();
                       })}));
}

TEST_F(HeartsTableTest, ATapAnywhereOnTheFeltPlaysTheRaisedCard) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // Far from the middle of the table: between East's change spots and its picture.
    const pf::Point far = t->gameScreen->localToGlobal({930, 250});
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(1000),
                       act("the user raises the two of clubs and taps the felt far from the middle",
                           [&] {
                               // The first tap raises the card and sends nothing; the tap on the
                               // felt is what sends the play. The point lies in the game screen's
                               // own coordinates, so it was turned into global ones for the host's
                               // pointer.
                               tap(southCard(trickCode("p", 2)));
                               host.tap(far.x, far.y);
                           }),
                       expect("onPlay", {trickCode("p", 2)})}));
}

TEST_F(HeartsTableTest, ACardLetGoAwayFromThePlayAreaSlidesBackUnderItsRightNeighbour) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // True when the hand's cards are drawn in list order, each above the one before. A card
    // without a parent counts as -1 and fails at once, because last starts at -1 and each index
    // must be greater than it.
    auto inOrder = [&] {
        int last = -1;
        for (const auto& c : t->southHandList) {
            const int at = c->parent() ? c->parent()->getChildIndex(c) : -1;
            if (at <= last) return false;
            last = at;
        }
        return true;
    };
    const auto five = southCard(trickCode("p", 5));
    // The order is checked twice. 20 ms after the release the card is still above its line and
    // must already lie under its neighbour, so it is put back in order when let go and not when it
    // lands. 400 ms later the slide itself must be over and the hand unlocked.
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(1000),
                       act("the user drags the five of clubs aside and lets go",
                           [&] {
                               // Read once, before the first move: the card follows the finger, so
                               // its centre shifts with each step. Four steps of 10 units end 40
                               // to the left and 40 up, still outside the play area.
                               const pf::Point from = pf::HeadlessHost::centerOf(*five);
                               host.pointerDown(from.x, from.y);
                               advance(20);
                               for (int i = 1; i <= 4; ++i) {
                                   host.pointerMove(from.x - 10 * i, from.y - 10 * i);
                                   advance(20);
                               }
                               host.pointerUp(from.x - 40, from.y - 40);
                           }),
                       wait(20),
                       check("on its way back it already lies under its right neighbour",
                             [&] { return five->y() < t->getObj("hand_south")->y() && inOrder(); }),
                       expectNo("onPlay"), wait(400), check("the five is back on the line", [&] {
                           return five->y() == t->getObj("hand_south")->y() && inOrder() && !t->southLocked;
                       })}));
}

// The hand keeps its touches while a play waits for its answer: each drop sends its play, and the
// server judges them.
TEST_F(HeartsTableTest, EachDroppedCardSendsItsPlayAndARefusalLetsTheUserPlayAgain) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // Three drags make three onPlay calls: the first play, one while its answer is still awaited
    // and one after the refusal. The refusal is an errorMessage with no other call beside it, so
    // the hand must be usable again without further help from the server.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        wait(1000),
        act("the user drags the two of clubs onto the play area", [&] { dragToTable(trickCode("p", 2)); }),
        expect("onPlay", {trickCode("p", 2)}),
        wait(300),
        act("and, with no answer yet, drags it over the play area again",
            [&] {
                // The target is 30 units right of and 20 below the area's centre. The card was
                // dropped on the area just before, so an offset makes this a real move that still
                // ends inside it.
                pf::Point to = pf::HeadlessHost::centerOf(*t->getObj("playArea"));
                zt::test::dragCardTo(host, [&](int64_t ms) { advance(ms); }, *southCard(trickCode("p", 2)),
                                     {to.x + 30, to.y + 20});
            }),
        expect("onPlay", {trickCode("p", 2)}),
        wait(400),
        // The server refuses the play with its message alone.
        send("errorMessage", {"youHaveToPlay2Clubs"}),
        wait(300),
        act("the user drags the two of clubs again", [&] { dragToTable(trickCode("p", 2)); }),
        expect("onPlay", {trickCode("p", 2)}),
    }));
}

TEST_F(HeartsTableTest, ATapLeavesTheCardWhereItWasLetGoAndLettingItGoSendsItHomeIn02s) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    const auto five = southCard(trickCode("p", 5));
    double homeX = 0;
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(1000),
                       act("the user presses the five, slides 10 units aside and lets go",
                           [&] {
                               // Read at the press, while the card lies in its place, and kept for
                               // the second run of the session, where the card must be back at
                               // exactly this x.
                               homeX = five->x();
                               const pf::Point from = pf::HeadlessHost::centerOf(*five);
                               host.pointerDown(from.x, from.y);
                               advance(20);
                               // Two moves of 5 make a slide of 10 units in all, short enough to
                               // pass as a tap: the card ends up chosen instead of being dropped
                               // and sent home.
                               host.pointerMove(from.x + 5, from.y);
                               advance(20);
                               host.pointerMove(from.x + 10, from.y);
                               advance(20);
                               host.pointerUp(from.x + 10, from.y);
                           }),
                       wait(400)}));
    ASSERT_TRUE(five->selected());
    EXPECT_NE(five->x(), homeX) << "a tap stops the drag where the card stands";
    EXPECT_LT(five->y(), t->getObj("hand_south")->y());
    // Lit by the test itself, so that the check below has a light to see put out.
    five->setHighlight(true);
    // Choosing the six lets go of the five. Its way home takes 0.2 s, so a wait of 220 ms leaves
    // just 20 ms to spare and a slower return fails. The x is compared too, because the five had
    // been left 10 units aside.
    ASSERT_TRUE(s.run({act("the user taps the six", [&] { tap(southCard(trickCode("p", 6))); }), wait(220),
                       check("the five is back on its hand place, unlit and let go", [&] {
                           return five->x() == homeX && five->y() == t->getObj("hand_south")->y() &&
                                  !five->highlight() && !five->selected() &&
                                  t->selectedCard == southCard(trickCode("p", 6));
                       })}));
}

TEST_F(HeartsTableTest, ACardTheServerLaysForTheUserLeavesNothingRaisedOrLitInTheHand) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    const auto five = southCard(trickCode("p", 5));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(1000),
                       act("the user raises the five", [&] { tap(five); }), wait(300)}));
    ASSERT_TRUE(five->selected());
    // The tap has raised the card and this line lights it, so both marks are on when the server
    // lays the two. Neither may be left, although the user never touched the five again.
    five->setHighlight(true);
    ASSERT_TRUE(s.run({send("playPiece", {"SOUTH", trickCode("p", 2)}), wait(1000),
                       check("the five is down, unlit and let go", [&] {
                           return !five->selected() && !five->highlight() && !t->selectedCard &&
                                  five->y() == t->getObj("hand_south")->y();
                       })}));
}

TEST_F(HeartsTableTest, ClosingTheTablePlaysItsOwnAnimationsToTheirEnd) {
    auto t = open("GALERA");
    bool ended = false;
    // A tenth of the tween's second has passed when the table closes. No time is advanced after
    // close(), so the callback and the final 0.5 can only come from close() itself.
    pf::Tween::to(*t, 1, {{"alpha", 0.5}}, {.onComplete = [&] { ended = true; }});
    advance(100);
    t->close(false);
    EXPECT_TRUE(ended);
    EXPECT_EQ(t->alpha(), 0.5);
}

TEST_F(HeartsTableTest, TheBestCardOfTheTrickWearsTheCrown) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    struct Case {
        const char* name;
        // Seat and card in the order played; the first entry leads and so sets the suit that can
        // wear the crown.
        std::vector<std::pair<const char*, std::string>> plays;
        std::string crowned;
    };
    // Whole tricks, so that each lead finds the four hands the same size.
    const std::vector<Case> cases = {
        {"spades led: higher hearts off the led suit do not take the crown",
         {{"NORTH", trickCode("e", 5)},
          {"EAST", trickCode("c", 13)},
          {"SOUTH", trickCode("c", 1)},
          {"WEST", trickCode("o", 1)}},
         trickCode("e", 5)},
        {"the ace of the led suit beats its king",
         {{"EAST", trickCode("e", 13)},
          {"SOUTH", trickCode("p", 3)},
          {"WEST", trickCode("o", 2)},
          {"NORTH", trickCode("e", 1)}},
         trickCode("e", 1)},
        {"a low lead keeps the crown against higher cards of other suits",
         {{"WEST", trickCode("o", 3)},
          {"NORTH", trickCode("e", 7)},
          {"EAST", trickCode("c", 12)},
          {"SOUTH", trickCode("p", 4)}},
         trickCode("o", 3)},
    };
    // Collects the crowned card of every seat instead of stopping at the first, so the comparison
    // with a single value also fails when two cards wear a crown.
    auto crowned = [&] {
        std::vector<std::string> out;
        for (const char* seat : ORDER)
            if (auto c = t->getCardOnDiscard(seat); c && c->beloteWinning() && c->beloteWinning()->visible())
                out.push_back(c->value());
        return out;
    };
    for (const auto& c : cases) {
        std::vector<zt::test::SessionStep> trick;
        for (const auto& [seat, card] : c.plays) trick.push_back(send("playPiece", {seat, card}));
        trick.push_back(wait(2500));  // the four cards land one after the other
        ASSERT_TRUE(s.run(trick)) << c.name;
        EXPECT_EQ(crowned(), std::vector<std::string>{c.crowned}) << c.name;
        // The four cards are taken before the trick ends, so the check after endTurn looks at
        // these very cards even if they have left their places on the table.
        std::vector<zt::CardPtr> cards;
        for (const char* seat : ORDER) cards.push_back(t->getCardOnDiscard(seat));
        // The trick's end takes the crown off at once, before the winner is shown.
        ASSERT_TRUE(s.run({send("endTurn", {c.plays.front().first}), wait(100)})) << c.name;
        // A card that has no crown clip has nothing to hide and is passed over.
        for (const auto& card : cards)
            if (card && card->beloteWinning()) {
                EXPECT_FALSE(card->beloteWinning()->visible()) << c.name;
            }
        // With the 100 ms above this gives the table two seconds to gather the trick in, so that
        // the next case starts with no cards in the middle.
        ASSERT_TRUE(s.run({wait(1900)})) << c.name;
    }
}

// Two tricks taken by one seat whose ends arrive before the first collection shows: the penalty
// counter grows by each trick as its cards land, not by the whole pile at the first landing.
TEST_F(HeartsTableTest, ThePenaltyCounterGrowsByEachTrickAsItLands) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // Gives an empty text while the counter is missing or hidden, so the time before the first
    // points leaves no entry in the list below.
    auto shown = [&]() -> std::string {
        auto counter = t->getObjAs<pf::MovieClip>("north_count_points");
        return counter && counter->visible() ? counter->getChild<pf::TextField>("pts")->text() : "";
    };
    // The first trick holds the king and ace of hearts, 2 points, and the second the queen of
    // hearts, 1 more. No wait stands between the first endTurn and the second, so both ends arrive
    // before any card has been gathered in. North takes both tricks, so one counter shows the
    // whole course.
    ASSERT_TRUE(s.run(
        {send("playPiece", {"NORTH", trickCode("e", 5)}), send("playPiece", {"EAST", trickCode("c", 13)}),
         send("playPiece", {"SOUTH", trickCode("c", 1)}), send("playPiece", {"WEST", trickCode("o", 1)}),
         wait(2500), send("endTurn", {"NORTH"}), send("playPiece", {"NORTH", trickCode("e", 1)}),
         send("playPiece", {"EAST", trickCode("c", 12)}), send("playPiece", {"SOUTH", trickCode("p", 3)}),
         send("playPiece", {"WEST", trickCode("o", 2)}), send("endTurn", {"NORTH"})}));
    std::vector<std::string> seen;
    // Looks every 50 ms for 5 s and notes a text when it differs from the last one. If the first
    // landing counted the whole pile, the list would hold "3" alone instead of "2" and then "3".
    for (int i = 0; i < 100; ++i) {
        advance(50);
        const std::string now = shown();
        if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3"}));
}

// The restore leans on the leader's refresh for the hand's rule flags: without it the table holds
// South to the two of clubs, until a card laid for South (the server's time-out) ends the rule.
TEST_F(HeartsTableTest, ARestoreMidTrickWithoutTheLeadersRefreshKeepsSouthToTheTwoOfClubs) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // Two tricks gone; West led a diamond to this trick, North and East followed. South holds diamonds.
    const std::vector<std::string> south = {trickCode("o", 2), trickCode("o", 9), trickCode("p", 5),
                                            trickCode("c", 4), trickCode("e", 3), trickCode("e", 6),
                                            trickCode("p", 7), trickCode("c", 9), trickCode("o", 12),
                                            trickCode("o", 7), trickCode("e", 13)};
    // There is no refreshFirstHand among these calls, so firstSuit stays empty and firstCardPlay
    // on, although three cards lie on the table. The two of clubs is already in East's captured
    // pile, so no card of South's can meet the rule; it ends when the server lays a card for
    // South.
    std::vector<zt::test::SessionStep> refresh = {
        send("beginRefresh"),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("refreshHand", {"SOUTH", pf::toValue(south)}),
        send("refreshHand", {"SOUTH", pf::toValue(south)}),  // a repeated refresh doubles nothing
        // A seat's hand told in two parts holds both.
        send("refreshHand", {"WEST", pf::toValue(run("p", 9, 10))}),
        send("refreshHand", {"WEST", pf::toValue(run("p", 11, 13))}),
        send("refreshHand", {"NORTH", pf::toValue(run("e", 7, 11))}),
        send("refreshHand", {"EAST", pf::toValue(std::vector<std::string>{
                                         trickCode("c", 10), trickCode("c", 11), trickCode("c", 12),
                                         trickCode("o", 3), trickCode("o", 4)})}),
        send("refreshMeld", {"WEST", trickCode("o", 13)}),
        send("refreshMeld", {"NORTH", trickCode("o", 10)}),
        send("refreshMeld", {"EAST", trickCode("o", 1)}),
        send("refreshCaptured", {"EAST", pf::toValue(join({run("p", 1, 4),
                                                           run("p", 6, 6),
                                                           run("p", 8, 8),
                                                           {trickCode("c", 1), trickCode("e", 12)}}))}),
        send("endRefresh"),
        send("setCurrentPlayer", {"EAST"}),
        wait(9000),
        act("while East is to play South taps the queen of diamonds",
            [&] { tap(southCard(trickCode("o", 12))); }),
        wait(400),
        check("it is chosen and stands raised",
              [&] {
                  // A card may be chosen out of turn: East is to play, yet the queen stands 20
                  // units above the line. She is still chosen when South's turn comes, which is
                  // why the next tap on her brings her down.
                  auto queen = southCard(trickCode("o", 12));
                  return t->selectedCard == queen && queen->selected() &&
                         queen->y() == t->getObj("hand_south")->y() - 20;
              }),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(500),
        check("the table is back with the hand's flags as at its start",
              [&] {
                  // The 11 shows that South's repeated refresh was not added a second time, and
                  // the 5 that both parts of West's hand, two cards and three, were kept.
                  return t->southHandList.size() == 11 && t->getHandList("WEST").size() == 5 &&
                         t->firstCardPlay && t->firstSuit.empty() &&
                         !t->heartsLiberated && t->currentPlayerPosition == "SOUTH";
              }),
        check("the penalty counter counts the restored pile",
              [&] {
                  // The restored pile is worth 14: the queen of spades at 13 and the ace of hearts
                  // at 1. Its six clubs count nothing.
                  auto counter = t->getObjAs<pf::MovieClip>("east_count_points");
                  return counter && counter->visible() &&
                         counter->getChild<pf::TextField>("pts")->text() == "14";
              }),
        act("South taps the queen again (it comes down), a diamond and the table",
            [&] {
                tap(southCard(trickCode("o", 12)));
                // The nine would follow the diamond that West led, so it is the opening rule and
                // not the led suit that refuses it here.
                tap(southCard(trickCode("o", 9)));
                tapTable();
            }),
        wait(400),
        check("the table says the two of clubs leads",
              [&] { return t->toast().text() == GameScreen::getString("youHaveToPlay2Clubs"); }),
        expectNo("onPlay"),
        // South's time runs out: the server lays the nine for South and the hand goes on.
        send("playPiece", {"SOUTH", trickCode("o", 9)}),
        wait(1000),
        check("the card laid for South ends the rule", [&] { return !t->firstCardPlay; }),
        send("endTurn", {"WEST"}),
        wait(2000),
        send("playPiece", {"WEST", trickCode("p", 9)}),
        send("playPiece", {"NORTH", trickCode("e", 7)}),
        send("playPiece", {"EAST", trickCode("c", 10)}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2500),
        act("South follows the club lead by taps",
            [&] {
                // The message of the refused play may still be up. It is tapped away when it is
                // there, before the card is touched.
                if (t->errorMsg->visible()) tap(t->errorMsg);
                // West has led the nine of clubs and South still holds the five and the seven, so
                // the five follows suit. It can be sent because the card laid for South has
                // switched firstCardPlay off.
                tap(southCard(trickCode("p", 5)));
                tapTable();
            }),
        expect("onPlay", {trickCode("p", 5)}),
    };
    ASSERT_TRUE(s.run(refresh));
    // South's 11, five for each other seat, the 3 cards on the table and the 8 captured make 37.
    // The plays since then moved cards about but took none away, so the restored sum still holds.
    EXPECT_TRUE(eachCardOnce(11 + 5 + 5 + 5 + 3 + 8));
}

// A reconnection mid-hand refreshes a table whose hands still hold their dealt cards: each card shows once.
TEST_F(HeartsTableTest, ARefreshOverTheDealtHandsShowsEachCardOnce) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // The refresh names seven of South's cards, all of which the deal has already put on the
    // table. The two of clubs stands for them in the count below: it must not appear beside its
    // dealt copy.
    ASSERT_TRUE(s.run({send("beginRefresh"), send("refreshHand", {"SOUTH", pf::toValue(run("p", 2, 8))}),
                       send("endRefresh"), wait(3000)}));
    int shown = 0;
    // Counts what lies directly on the game screen and not what the hand list holds, because a
    // second copy could be drawn there without the list knowing of it.
    for (int i = 0; i < t->gameScreen->numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<Card>(t->gameScreen->getChildAt(i)))
            if (c->value() == trickCode("p", 2)) ++shown;
    EXPECT_EQ(shown, 1);
}

TEST_F(HeartsTableTest, TheLeadersRefreshRestoresTheLedSuitAndWhetherHeartsAreBroken) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // Here refreshFirstHand comes with the rest, naming East and saying that hearts are not
    // broken. The led suit expected afterwards, e, is that of the five of spades East has on the
    // table.
    ASSERT_TRUE(
        s.run({send("beginRefresh"),
               send("refreshHand", {"SOUTH", pf::toValue(join({run("c", 2, 4), run("o", 5, 6)}))}),
               send("refreshHand", {"WEST", pf::toValue(run("p", 2, 5))}),
               send("refreshHand", {"NORTH", pf::toValue(run("p", 6, 9))}),
               send("refreshHand", {"EAST", pf::toValue(run("p", 10, 13))}),
               send("refreshMeld", {"EAST", trickCode("e", 5)}), send("refreshFirstHand", {"EAST", false}),
               send("endRefresh"), send("setCurrentPlayer", {"SOUTH"}), wait(9000)}));
    EXPECT_EQ(t->firstSuit, "e");
    EXPECT_FALSE(t->heartsLiberated);
    // No spade in hand: a heart may follow, as may a diamond.
    EXPECT_TRUE(t->isValidPlay(southCard(trickCode("c", 2))));
    EXPECT_TRUE(t->isValidPlay(southCard(trickCode("o", 5))));
}

TEST_F(HeartsTableTest, BadCallsFromTheServerAreLoggedAndChangeNothing) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // A real card that lies in South's hand. The calls that use it are therefore wrong in their
    // seat or their owner, while z99a99 covers a code that names no card.
    const std::string southsAce = trickCode("c", 1);
    ASSERT_TRUE(s.run({
        send("playPiece", {"NOBODY", southsAce}),  // no such seat
        send("playPiece", {"WEST", southsAce}),    // another seat's card
        send("playPiece", {"EAST", "z99a99"}),     // no such card
        send("endTurn", {"NORTH"}),                // no trick on the table
        send("moveCardsToChangePile", {pf::toValue(std::vector<std::string>{southsAce}), "NOBODY"}),
        send("refreshMeld", {"WEST", southsAce}),                     // a card the table holds already
        send("updatePoints", {pf::toValue(std::vector<int>{1, 2})}),  // two totals for four seats
        wait(2000),
    }));
    EXPECT_EQ(t->southHandList.size(), 13u);
    EXPECT_EQ(t->westHandList.size(), 13u);
    EXPECT_FALSE(t->getCardOnDiscard("WEST"));
    // Still on, so none of the refused plays was taken for the first card of the hand.
    EXPECT_TRUE(t->firstCardPlay);
    EXPECT_TRUE(eachCardOnce(52));
}

// ---------------------------------------------------------------------- the panel's ranking

struct RankCase {
    std::array<int, 4> totals;  // SOUTH, WEST, NORTH, EAST
    // Seat names from the first slot to the last, lowest total first.
    HeartsGameMatchScreen::Seats ranked;
    // Goes by slot and not by seat. An empty {} leaves all four false, for totals where no one has
    // reached fifty.
    std::array<bool, 4> winners;  // by slot
};

// Derives from the table fixture for its registered clips; the test builds the panel directly,
// with no session and no table.
class HeartsPanelTest : public HeartsTableTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(HeartsPanelTest, TheSlotsRankThePlayersByTotalsAndMarkTheLowestOnceSomeoneReachesFifty) {
    const RankCase& c = GetParam();
    HeartsGameMatchScreen panel(true);
    // The points of the hand are chosen to name the seat: South 1, West 2, North 3, East 4. After
    // the ranking, a slot's Current text therefore tells whose figures it shows, which the loop
    // compares with seatIndex + 1.
    panel.updateScore(1, 2, 3, 4);
    panel.updateTotalScore(c.totals[0], c.totals[1], c.totals[2], c.totals[3]);
    EXPECT_EQ(panel.currentRankedPositions, c.ranked);
    for (size_t i = 0; i < 4; ++i) {
        const std::string slot = HeartsGameMatchScreen::slots()[i];
        EXPECT_EQ(panel.matchScreen->getChildByName(slot + "Winner")->visible(), c.winners[i]) << slot;
        // Turns the ranked seat name back into its place in positions(), which is also the place
        // of its total in the case. In the first case slot 0 holds NORTH, index 2, so it must show
        // total 5 and hand points 3.
        const int seatIndex =
            static_cast<int>(std::find(HeartsGameMatchScreen::positions().begin(),
                                       HeartsGameMatchScreen::positions().end(), c.ranked[i]) -
                             HeartsGameMatchScreen::positions().begin());
        EXPECT_EQ(panel.matchScreen->getChild<pf::TextField>(slot + "Total")->text(),
                  std::to_string(c.totals[static_cast<size_t>(seatIndex)]));
        EXPECT_EQ(panel.matchScreen->getChild<pf::TextField>(slot + "Current")->text(),
                  std::to_string(seatIndex + 1));
    }
}

// Equal totals keep seat order: with 10, 10, 5, 30 North comes first, then South before West. 55
// ends the second match and both players at 20 are marked, not just one. In the last case exactly
// 50 is enough, and West wins with 12.
INSTANTIATE_TEST_SUITE_P(
    Totals, HeartsPanelTest,
    ::testing::Values(
        RankCase{{10, 10, 5, 30}, {"NORTH", "SOUTH", "WEST", "EAST"}, {}},
        RankCase{{20, 20, 55, 40}, {"SOUTH", "WEST", "EAST", "NORTH"}, {true, true, false, false}},
        RankCase{{0, 0, 0, 0}, {"SOUTH", "WEST", "NORTH", "EAST"}, {}},
        RankCase{{50, 12, 30, 13}, {"WEST", "EAST", "NORTH", "SOUTH"}, {true, false, false, false}}));

TEST_F(HeartsTableTest, HandPointsBeforeAnyTotalsAreWrittenInSeatOrder) {
    HeartsGameMatchScreen panel(false);
    // updateTotalScore is not called, so there is nothing to rank by: North's 9 and East's 13 stay
    // in the third and fourth slots.
    panel.updateScore(4, 0, 9, 13);
    const char* expected[] = {"4", "0", "9", "13"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(
            panel.matchScreen->getChild<pf::TextField>(HeartsGameMatchScreen::slots()[i] + "Current")->text(),
            expected[i]);
}

// The corner of every card of the user's hand is laid out for the hand's size and stays in sight,
// uncovered by the card laid on it and on its own card, tens included, in both orientations: dealt,
// after a play (the played card's corner laid out for one card) and as the hand closes up.
class HeartsCornerTest : public HeartsTableTest {
  protected:
    // The upright test changes this static setting. Undoing it in the destructor puts it back even
    // when a failed ASSERT ends the test early.
    ~HeartsCornerTest() override { ResourceBundle::portraitGames.clear(); }
    // Returns void because the ASSERT macros inside it can only be used in a function without a
    // result. The table is opened here, so a test has to set its screen size and orientation
    // before calling it.
    void dealAFullHandAndLookAtTheCorners() {
        connect();
        auto t = open("GALERA");
        auto s = session(*t, 7);
        // Its own hands in place of those of deal(), which would overwrite server_.hands: South
        // gets clubs 2 to 10 and hearts 10 to 13, thirteen cards with two tens among them.
        server_.hands = {{"SOUTH", join({run("p", 2, 10), run("c", 10, 13)})},
                         {"WEST", join({run("p", 11, 13), {trickCode("p", 1)}, run("o", 1, 9)})},
                         {"NORTH", join({run("o", 10, 13), run("e", 1, 9)})},
                         {"EAST", join({run("e", 10, 13), run("c", 1, 9)})}};
        pf::List lists;
        for (const char* seat : ORDER) lists.push_back(pf::toValue(server_.hands[seat]));
        ASSERT_TRUE(s.run(
            {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"WEST", "bia", "av02"}),
             send("enterPlayer", {"NORTH", "caio", "av03"}), send("enterPlayer", {"EAST", "duda", "av04"}),
             send("beginDistribution"), send("createDeck", {52}), send("distributeHearts", lists), wait(4000),
             expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(server_.hands["SOUTH"])}),
             wait(1000), expect("onReadyToPlay")}));
        ASSERT_EQ(t->southHandList.size(), 13u);
        int tens = 0;
        EXPECT_EQ(cornersNotFor(t->southHandList, 13), "");
        EXPECT_EQ(coveredCorners(tens), "");
        // Makes sure that the look at the corners really met both tens; without it, an empty list
        // of covered corners could also mean that they were never examined.
        EXPECT_EQ(tens, 2);
        const auto two = southCard(trickCode("p", 2));
        ASSERT_TRUE(two);
        ASSERT_TRUE(
            s.run({send("setCurrentPlayer", {"SOUTH"}), wait(1000),
                   act("the user leads the two of clubs",
                       [&] {
                           tap(two);
                           tapTable();
                       }),
                   expect("onPlay", {trickCode("p", 2)}).thenSend("playPiece", {"SOUTH", trickCode("p", 2)}),
                   wait(1000)}));
        EXPECT_EQ(cornersNotFor({two}, 1), "") << "the played card's corner is laid out for one card";
        ASSERT_EQ(t->southHandList.size(), 12u);
        EXPECT_EQ(cornersNotFor(t->southHandList, 12), "");
        // Set back to 0 so that the second look, at twelve cards, starts its own count.
        tens = 0;
        EXPECT_EQ(coveredCorners(tens), "");
    }
};

TEST_F(HeartsCornerTest, EveryCornerOfAFullHandStaysInSightOnTheLandscapeTable) {
    dealAFullHandAndLookAtTheCorners();
    EXPECT_TRUE(table->isLandscape());
}

TEST_F(HeartsCornerTest, EveryCornerOfAFullHandStaysInSightOnTheUprightTable) {
    // The size and the setting that lets Hearts stand upright both come before the call, since the
    // table is built inside it. The last line confirms that the upright layout was the one tested.
    useSize(640, 1137, false);
    ResourceBundle::portraitGames = "hearts";
    dealAFullHandAndLookAtTheCorners();
    EXPECT_FALSE(table->isLandscape());
}

}  // namespace
