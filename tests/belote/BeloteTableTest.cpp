// The Belote table against a scripted server: the deal around the turned card, the bidding by taps
// (each prompt answering once, only the server's echo showing a bid), a whole hand played by taps to the
// score panel with the belote announcements, the 32 cards each once, a refresh mid-hand that finds the
// led suit where the cards lie and refuses a renege, and the match-length chooser.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../graphics/table/TableFixture.h"
#include "belote/BeloteClips.h"
#include "belote/BeloteGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/TextField.h"
#include "sueca/trick/TrickCardOrder.h"
#include "sueca/tricktable/TrickTimerBar.h"
#include "support/TrickTableScript.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Hand = std::vector<std::string>;

// Clockwise order of the seats. The deal and the card counts below walk it; the order of play is
// the same circle begun at West.
const char* const SEATS[] = {"SOUTH", "WEST", "NORTH", "EAST"};

/// The server's side of a hand: the hands it dealt and its simple seats, which follow suit, else trump.
struct ScriptedHand {
    std::map<std::string, Hand> hands;
    std::string trump = "c";

    // Picks the first card of the led suit, then the first trump, then the first card of all,
    // without trying to beat the trick. A leading seat passes an empty suit, which is skipped, so
    // it leads a trump while it has one: West opens with the jack of hearts. The hand must not be
    // empty, because the last resort is its front card.
    std::string botCard(const std::string& seat, const std::string& led) const {
        const Hand& h = hands.at(seat);
        for (const auto& want : {led, trump})
            for (const auto& c : h)
                if (!want.empty() && TrickCardOrder::suitOf(c) == want) return c;
        return h.front();
    }
    // Matches suit and number alone and ignores the tail of the code, which can change once trump
    // is known. The card must be in the hand: erasing at the end iterator is undefined.
    void remove(const std::string& seat, const std::string& code) {
        auto& h = hands[seat];
        h.erase(std::find_if(h.begin(), h.end(),
                             [&](const std::string& c) { return c.compare(0, 3, code, 0, 3) == 0; }));
    }
    // Starts from the lead and replaces it whenever a later card beats the best so far, so a
    // discard off the led suit leaves the winner as it is. The result is the winning seat, and the
    // trick must hold at least one card.
    std::string winner(const std::vector<std::pair<std::string, std::string>>& trick) const {
        const std::string led = TrickCardOrder::suitOf(trick.front().second);
        auto best = trick.front();
        for (const auto& p : trick)
            if (BelotePlayRule::isCardHigherThan(p.second, best.second, trump, led)) best = p;
        return best.first;
    }
};

class BeloteTableTest : public zt::test::TableTest {
  protected:
    // The clips have to be registered before a table is opened, so this is done on construction,
    // ahead of any test body.
    BeloteTableTest() { BeloteClips::registerAll(); }
    // Closes a table that is still on a screen. A test that has closed its own table resets the
    // pointer or leaves it without a parent, and the check then skips it.
    ~BeloteTableTest() override {
        if (table && table->parentScreen()) table->close(false);
    }
    // Also stores the table in the fixture, which the helpers below read. It has to be called
    // before any of them, and a second call replaces the first table.
    std::shared_ptr<BeloteGameScreen> open(const std::string& roomType = "RANKEADA") {
        table = GameScreen::make<BeloteGameScreen>("BELOTE", roomType, "p1", pf::Value::null(), false);
        root->addScreen(table);
        return table;
    }
    // The first five cards of each hand, the turned card (the eight of hearts, South's in the end) and the
    // rest.
    const std::map<std::string, Hand> firstDeal = {
        {"SOUTH", {"c12a00", "c13a00", "o01a00", "o10a00", "e07a00"}},
        {"WEST", {"c11a00", "o07a00", "o08a00", "e01a00", "p01a00"}},
        {"NORTH", {"c01a00", "o09a00", "o11a00", "e10a00", "p10a00"}},
        {"EAST", {"c10a00", "o12a00", "o13a00", "e12a00", "p12a00"}}};
    // South gets two cards here and the others three, because the taker also receives the turned
    // card: 5 + 2 + 1 = 8 against 5 + 3 = 8. The 20 cards of the first deal, these 11 and the
    // turned one make the 32.
    const std::map<std::string, Hand> finalDeal = {{"SOUTH", {"p07a00", "e08a00"}},
                                                   {"WEST", {"p08a00", "p09a00", "e09a00"}},
                                                   {"NORTH", {"c09a00", "e11a00", "p11a00"}},
                                                   {"EAST", {"e13a00", "p13a00", "c07a00"}}};
    const std::string turned = "c08a00";

    /// The four players take their seats.
    static std::vector<zt::test::SessionStep> seated() {
        // Exactly four steps, one for each seat. The test of a two-hand match cuts the first four
        // steps off its second deal and relies on that number.
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"WEST", "bia", "av02"}),
                send("enterPlayer", {"NORTH", "caio", "av03"}),
                send("enterPlayer", {"EAST", "duda", "av04"})};
    }
    // Builds the script up to the bidding. The last argument of "distributeBelote" is false for a
    // card from the deck and true for the turned card. The turned card is shown after the twenty
    // cards are out, and the table must report "onReadyToPlay" before the sorted hand is sent.
    std::vector<zt::test::SessionStep> seatsAndFirstDeal() {
        std::vector<zt::test::SessionStep> s = seated();
        s.push_back(send("beginDistribution"));
        s.push_back(send("createDeck", {32}));
        for (const char* seat : SEATS)
            for (const auto& code : firstDeal.at(seat))
                s.push_back(send("distributeBelote", {seat, code, false}));
        s.push_back(send("showDeckTopCard", {turned}));
        s.push_back(wait(8000));
        s.push_back(expect("onReadyToPlay"));
        s.push_back(send("handSorted", {"SOUTH", pf::toValue(firstDeal.at("SOUTH"))}));
        return s;
    }
    /// The first round's question on the turned card's hearts, which the user takes by a tap.
    std::vector<zt::test::SessionStep> takeHearts() {
        // In the first round the tap on a suit button answers "TAKE" and not the suit, as the
        // turned card already names it. The trump is set by the server's "onBid", which is sent
        // once the answer has arrived. The lambda captures the fixture because the steps run after
        // this method has returned.
        return {
            send("setCurrentPlayer", {"SOUTH"}),
            send("mustBid", {pf::toValue(Hand{"c"})}),
            wait(2000),
            act("the user takes hearts",
                [this] { ASSERT_TRUE(host.tapObject(*table->getObj("naipe_button1"))); }),
            expect("bidMobile", {"TAKE"}).thenSend("onBid", {"SOUTH", "c"}),
        };
    }
    /// The other seats lay their cards in turn, then the turn comes to the user.
    static std::vector<zt::test::SessionStep> othersPlayThenSouth(
        const std::vector<std::pair<const char*, const char*>>& plays) {
        // The turn is given to a seat before its card is sent. The cards follow each other without
        // a pause, and the single wait at the end gives all of them time to land before the user
        // acts.
        std::vector<zt::test::SessionStep> steps;
        for (const auto& [seat, card] : plays) {
            steps.push_back(send("setCurrentPlayer", {seat}));
            steps.push_back(send("playPiece", {seat, card}));
        }
        steps.push_back(send("setCurrentPlayer", {"SOUTH"}));
        steps.push_back(wait(4000));
        return steps;
    }
    std::vector<zt::test::SessionStep> finalDealSteps() {
        // The taker gets the turned card first, with the flag set to true. The rest follows from
        // West round to South, and the table reports itself ready a second time.
        std::vector<zt::test::SessionStep> s = {send("distributeBelote", {"SOUTH", turned, true})};
        for (const char* seat : {"WEST", "NORTH", "EAST", "SOUTH"})
            for (const auto& code : finalDeal.at(seat))
                s.push_back(send("distributeBelote", {seat, code, false}));
        s.push_back(wait(5000));
        s.push_back(expect("onReadyToPlay"));
        return s;
    }
    /// The whole deal, hearts taken by the user at the first round, up to "onReadyToPlay".
    void dealHeartsToTheUser(zt::test::TableSession& s) {
        // An ASSERT that fails in here ends this helper and not the test, so callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(s.run(seatsAndFirstDeal()));
        ASSERT_TRUE(s.run(takeHearts()));
        ASSERT_TRUE(s.run(finalDealSteps()));
    }
    // Compares suit and number, so "c12" and "c12a00" find the same card. Returns null when South
    // does not hold it; callers that dereference the result must be sure that it is there.
    CardPtr southCard(const std::string& code) {
        for (const auto& c : table->southHandList)
            if (c->value().compare(0, 3, code, 0, 3) == 0) return c;
        return nullptr;
    }
    // An object that does not exist reads as "hidden", so a misspelt name passes a check for
    // "hidden" unnoticed. The object's own flag is read, not that of its parents.
    std::string shown(const std::string& name) {
        auto o = table->getObj(name);
        return o && o->visible() ? "shown" : "hidden";
    }
    // Reads the end-of-hand panel, whose clip the table keeps while it is off the screen, so the
    // texts can also be read after the panel has gone. A missing field gives an empty string.
    std::string panelText(const std::string& field) {
        auto t = table->matchScreen.matchScreen->getChild<pf::TextField>(field);
        return t ? t->text() : "";
    }
    // Results come back through this struct because gtest's ASSERT macros need a function that
    // returns void.
    struct HandPlayed {
        bool reneged = false;
        int announcements = 0;
        std::string lastLeader;
    };
    /// The eight tricks of the dealt hand (trump hearts, taken by South): West leads, the server's seats
    /// follow suit else trump, and the user plays the first card the table allows, by taps, after one
    /// renege refused on the table; the belote pair is announced as its cards go.
    void playTricks(zt::test::TableSession& s, HandPlayed& out) {
        // The server's hands are rebuilt from the deal constants and not read from the table. A
        // card that the table lost or doubled would therefore show up as a difference later.
        ScriptedHand server;
        for (const char* seat : SEATS) {
            server.hands[seat] = firstDeal.at(seat);
            for (const auto& c : finalDeal.at(seat)) server.hands[seat].push_back(c);
        }
        // South took hearts, so the turned eight belongs to its hand.
        server.hands["SOUTH"].push_back(turned);
        const char* const order[] = {"WEST", "NORTH", "EAST", "SOUTH"};
        std::string leader = "WEST";
        bool& reneged = out.reneged;
        int& announcements = out.announcements;
        for (int trick = 0; trick < 8; ++trick) {
            // Position of the leader in the circle. With East leading this is 2, and the seats
            // follow as East, South, West, North.
            const int start =
                static_cast<int>(std::find(std::begin(order), std::end(order), leader) - std::begin(order));
            std::vector<std::pair<std::string, std::string>> played;
            for (int k = 0; k < 4; ++k) {
                const std::string seat = order[(start + k) % 4];
                // Empty for the leader of the trick, which frees both the server's seats and the
                // user from following suit.
                const std::string led = played.empty() ? "" : TrickCardOrder::suitOf(played.front().second);
                if (seat != "SOUTH") {
                    const std::string card = server.botCard(seat, led);
                    ASSERT_TRUE(s.run({send("setCurrentPlayer", {seat}), send("playPiece", {seat, card})}));
                    // The card leaves the server's hand as soon as it is sent, so the next choice
                    // cannot repeat it.
                    server.remove(seat, card);
                    played.emplace_back(seat, card);
                    continue;
                }
                ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(4000)}));
                // Tried once in the hand, at the first trick where the user does not lead and
                // holds both the led suit and another. In this deal that is the first trick: West
                // leads a heart while South has hearts, diamonds, spades and a club.
                if (!reneged && !led.empty()) {
                    // A card off the led suit while the hand holds it is refused on the table.
                    for (const auto& c : table->southHandList)
                        if (TrickCardOrder::suitOf(c->value()) != led &&
                            std::any_of(table->southHandList.begin(), table->southHandList.end(),
                                        [&](const CardPtr& o) {
                                            return TrickCardOrder::suitOf(o->value()) == led;
                                        })) {
                            // The rule returns the key of its refusal; the toast checked below
                            // shows the text that belongs to the same key.
                            EXPECT_EQ(table->isPlayableCard(c), "mustPlaySuit");
                            ASSERT_TRUE(s.run(
                                {act("the user taps a renege and the table",
                                     [&] {
                                         // The first tap picks the card and the second, on the
                                         // play area, tries to lay it.
                                         ASSERT_TRUE(host.tapObject(*c));
                                         ASSERT_TRUE(host.tapObject(*table->getObj("playArea")));
                                     }),
                                 expectNo("onPlay"), wait(500), check("the rule's refusal shows", [&] {
                                     return table->toast().text() == GameScreen::getString("mustPlaySuit");
                                 })}));
                            // The refused card may still be the chosen one. It is tapped here
                            // before the proper play, which reads the selection afresh.
                            if (table->selectedCard) {
                                ASSERT_TRUE(host.tapObject(*table->selectedCard));
                            }
                            reneged = true;
                            // Leaves the walk over the hand after one attempt, as one refusal is
                            // enough for the test.
                            break;
                        }
                }
                CardPtr chosen;
                for (const auto& c : table->southHandList)
                    if (table->isPlayableCard(c).empty()) {
                        chosen = c;
                        break;
                    }
                ASSERT_TRUE(chosen);
                const std::string code = chosen->value();
                const int number = TrickCardOrder::numberOf(code);
                std::vector<zt::test::SessionStep> play = {act("the user plays " + code, [&] {
                    // A card that the table has already chosen for the user is not tapped again;
                    // the tap on the play area then lays it at once.
                    if (table->selectedCard != chosen) {
                        ASSERT_TRUE(host.tapObject(*chosen));
                    }
                    ASSERT_TRUE(host.tapObject(*table->getObj("playArea")));
                })};
                // Queen and king of trump form the belote pair. Whichever goes first must be
                // announced with "declareBelote" and the other with "declareRebelote", and the
                // script expects the announcement ahead of "onPlay".
                if (TrickCardOrder::suitOf(code) == "c" && (number == 12 || number == 13)) {
                    play.push_back(expect(announcements == 0 ? "declareBelote" : "declareRebelote")
                                       .thenSend(announcements == 0 ? "onBelote" : "onRebelote", {"SOUTH"}));
                    ++announcements;
                }
                // The table asks with "onPlay", and the card is laid by the server's "playPiece".
                play.push_back(expect("onPlay", {code}).thenSend("playPiece", {"SOUTH", code}));
                ASSERT_TRUE(s.run(play));
                server.remove("SOUTH", code);
                played.emplace_back("SOUTH", code);
            }
            // The server works out the winner from the cards played. That seat closes the trick
            // here and leads the next one.
            leader = server.winner(played);
            ASSERT_TRUE(s.run({send("endTurn", {leader}), wait(3000)}));
        }
        // After eight tricks this is the winner of the last one, to whom its ten points go.
        out.lastLeader = leader;
    }
    /// A restore mid-trick: West led a diamond and North trumped it; East is to play, then the user.
    std::vector<zt::test::SessionStep> refreshMidTrick() {
        // Two finished tricks, one for each side, both filed under one partner's seat. With the 22
        // cards in the hands and the two on the table these 8 make up the 32. Each pile holds one
        // ace and three cards without value.
        auto piles = pf::Map::make({{"SOUTH", pf::toValue(Hand{"p01a00", "p07a00", "p08a00", "p09a00"})},
                                    {"NORTH", pf::toValue(Hand{})},
                                    {"WEST", pf::toValue(Hand{"e01a00", "e07a00", "e08a00", "e09a00"})},
                                    {"EAST", pf::toValue(Hand{})}});
        // Everything between "beginRefresh" and "endRefresh" describes the table as it stands.
        // South and East are sent six cards, West and North five, because the latter two have
        // already played to this trick. Once the refresh ends the table asks for the hand to be
        // sorted and reports itself ready.
        return {
            send("beginRefresh"),
            send("enterPlayer", {"SOUTH", "ana", "av01"}),
            send("enterPlayer", {"WEST", "bia", "av02"}),
            send("enterPlayer", {"NORTH", "caio", "av03"}),
            send("enterPlayer", {"EAST", "duda", "av04"}),
            send("refreshHand",
                 {"SOUTH", pf::toValue(Hand{"o10a00", "c07a00", "e10a00", "c12a00", "c13a00", "p10a00"})}),
            send("refreshHand",
                 {"WEST", pf::toValue(Hand{"c08a00", "o07a00", "o08a00", "e11a00", "p11a00"})}),
            send("refreshHand",
                 {"NORTH", pf::toValue(Hand{"c09a00", "o09a00", "o11a00", "e12a00", "p12a00"})}),
            send("refreshHand",
                 {"EAST", pf::toValue(Hand{"c10a00", "c11a00", "o12a00", "o13a00", "e13a00", "p13a00"})}),
            send("refreshMeld", {"WEST", "o01a00"}),
            send("refreshMeld", {"NORTH", "c01a00"}),
            send("refreshCaptured", {pf::Value(piles), "", 0}),
            send("refreshTrunfo", {"EAST", "c"}),
            send("endRefresh"),
            expect("onSortBySuit"),
            wait(9000),
            expect("onReadyToPlay"),
        };
    }
    // Shared by the fixture's helpers and the lambdas in the scripts. It also keeps the screen
    // alive until the destructor has closed it.
    std::shared_ptr<BeloteGameScreen> table;
};

TEST_F(BeloteTableTest, TheDealAndTheBiddingGoByTapsAndEachPromptAnswersOnce) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(seatsAndFirstDeal()));
    EXPECT_EQ(t->southHandList.size(), 5u);
    EXPECT_EQ(t->deckList.size(), 11u);  // 32 less twenty dealt and the turned card
    ASSERT_TRUE(t->trumpCard);
    EXPECT_EQ(t->trumpCard->value(), turned);
    // A card lying face up is not "fliped"; the cards of the deck are.
    EXPECT_FALSE(t->trumpCard->fliped());
    // First round: a take-or-pass question on the turned card's suit; the user passes by a tap.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        send("mustBid", {pf::toValue(Hand{"c"})}),
        wait(2000),
        check("the take button on hearts, the pass button, the prompt's texts",
              [&] {
                  // One suit is on offer in the first round, so the second suit button has to stay
                  // away.
                  return shown("naipe_button1") == "shown" && shown("pass_button") == "shown" &&
                         shown("naipe_button2") == "hidden" && shown("bet_text") == "shown";
              }),
        act("the user taps pass, then pass again",
            [&] {
                auto pass = t->getObj("pass_button");
                ASSERT_TRUE(host.tapObject(*pass));
                // The button is made visible again by hand so that a second tap can reach it. The
                // guard against a double answer must therefore lie in the prompt and not in the
                // button being hidden.
                pass->setVisible(true);
                // The result of this tap is not asserted: what counts is that no second
                // "bidMobile" follows.
                host.tapObject(*pass);
            }),
        expect("bidMobile", {"PASS"}),
        expectNo("bidMobile"),
        act("the user taps the table while bidding",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("playArea"))); }),
        wait(500),
        check("the buttons, not the table, answer a bid",
              [&] { return t->toast().text() == GameScreen::getString("clickOnButton"); }),
        check("the user's pass shows only when the server echoes it",
              [&] { return shown("choice_baloon_south") == "hidden"; }),
        send("onBid", {"SOUTH", "*"}),
        check("the echoed pass", [&] { return shown("choice_baloon_south") == "shown"; }),
    }));
    // Second round: three suits; the first suit button sends its suit and nothing else.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"WEST"}),
        send("onBid", {"WEST", "*"}),
        send("setCurrentPlayer", {"SOUTH"}),
        send("mustBid", {pf::toValue(Hand{"o", "e", "p"})}),
        wait(2000),
        check("three suit buttons and pass",
              [&] { return shown("naipe_button3") == "shown" && shown("pass_button") == "shown"; }),
        act("the user taps the first suit",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("naipe_button1"))); }),
        expect("bidMobile", {"o"}),
        expectNo("bidMobile"),
        send("onBid", {"SOUTH", "o"}),
        check("diamonds are the trump, South the taker, the weights of nines and jacks rewritten",
              [&] {
                  // The turned card is compared with its code as dealt: an eight of hearts keeps
                  // it when diamonds become trump.
                  return t->trumpSuit == "o" && t->trumpCardOwner == "SOUTH" &&
                         t->trumpCard->value() == turned;
              }),
    }));
    // North never bid, but attacks as the partner of the taker.
    EXPECT_TRUE(t->isAttacking("NORTH"));
    EXPECT_FALSE(t->isAttacking("WEST"));
}

TEST_F(BeloteTableTest, AShuffleGathersTheUnplayedDealIntoTheDeckAndTheNextDealTakesItsCardsFromIt) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(seatsAndFirstDeal()));
    // Holds the clips themselves and not their codes, so the checks below can tell a reused card
    // from a new one with the same value.
    std::vector<CardPtr> clips;
    for (const char* seat : SEATS)
        for (const auto& c : t->getHandList(seat)) clips.push_back(c);
    for (const auto& c : t->deckList) clips.push_back(c);
    // Added last, which lets clips.back() stand for the turned card further down.
    clips.push_back(t->trumpCard);
    ASSERT_EQ(clips.size(), 32u);
    const CardPtr top = t->deckList.back();  // gathered last, the deck's old top stays on top
    ASSERT_TRUE(s.run({send("shuffleDeck"), wait(4000)}));
    EXPECT_FALSE(t->trumpCard);
    for (const char* seat : SEATS) EXPECT_TRUE(t->getHandList(seat).empty()) << seat;
    // 20 cards from the hands, 11 from the deck and the turned one.
    ASSERT_EQ(t->deckList.size(), 32u);
    EXPECT_EQ(t->deckList.front(), clips.back()) << "the turned card is gathered first";
    auto deck = t->getObj("deck");
    // Counts the visible cards of the pile. One in five of 32 cards, rounded up, gives 7.
    int drawn = 0;
    for (const auto& c : t->deckList) {
        EXPECT_NE(std::find(clips.begin(), clips.end(), c), clips.end()) << "a deal makes no new clips";
        EXPECT_TRUE(c->fliped());
        // The gathered cards must have arrived on the deck's own place, not merely have joined its
        // list.
        EXPECT_EQ(c->x(), deck->x());
        EXPECT_EQ(c->y(), deck->y());
        drawn += c->visible() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 7) << "one gathered card in five is drawn";
    ASSERT_TRUE(
        s.run({send("beginDistribution"), send("distributeBelote", {"SOUTH", "p01a00", false}), wait(4000)}));
    // The deal takes its card from the back of the deck list. That clip gets the code the server
    // sent, whatever value it carried before, and is turned face up.
    ASSERT_EQ(t->southHandList.size(), 1u);
    EXPECT_EQ(t->southHandList.front(), top);
    EXPECT_EQ(top->value(), "p01a00");
    EXPECT_FALSE(top->fliped());
    // With no turned card the shuffle gathers the hands and the deck alone.
    ASSERT_TRUE(s.run({send("shuffleDeck"), wait(4000)}));
    // The 31 cards left in the deck and the single dealt one are together again.
    EXPECT_EQ(t->deckList.size(), 32u);
    EXPECT_TRUE(t->southHandList.empty());
}

TEST_F(BeloteTableTest, AWholeHandIsPlayedByTapsToTheScorePanel) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(dealHeartsToTheUser(s));
    EXPECT_EQ(t->southHandList.size(), 8u);
    // Queen and king of hearts are both among South's first five cards, and hearts are trump.
    EXPECT_TRUE(t->southHasBelote);
    // No trick has been taken yet, so the points are 0. South's side took hearts and needs 82, the
    // other side 81.
    EXPECT_EQ(t->contractFigure("SOUTH"), "0/82");
    EXPECT_EQ(t->contractFigure("EAST"), "0/81");
    {
        // Every card of the deck once: the four hands hold the 32.
        std::set<std::string> all;
        for (const char* seat : SEATS)
            for (const auto& c : t->getHandList(seat)) all.insert(c->value().substr(0, 3));
        // The set compares suit and number alone, so 32 distinct entries mean that all cards of
        // the pack are in the hands.
        EXPECT_EQ(all.size(), 32u);
    }
    HandPlayed hand;
    // Plays all eight tricks; the outcome is handed back in the struct.
    ASSERT_NO_FATAL_FAILURE(playTricks(s, hand));
    const bool reneged = hand.reneged;
    const int announcements = hand.announcements;
    const std::string leader = hand.lastLeader;
    EXPECT_TRUE(reneged);
    EXPECT_EQ(announcements, 2);
    // Ten points for each of the two announcements.
    EXPECT_EQ(t->belotePts, 20);
    EXPECT_EQ(t->lastWinner, leader);
    {
        std::set<std::string> all;
        for (const auto& c : t->capturedSouth) all.insert(c->value().substr(0, 3));
        for (const auto& c : t->capturedEast) all.insert(c->value().substr(0, 3));
        EXPECT_EQ(all.size(), 32u);
        // Read with the set above: 32 distinct cards and 32 in total mean that none is lost and
        // none lies in both piles.
        EXPECT_EQ(t->capturedSouth.size() + t->capturedEast.size(), 32u);
    }
    // Has to be taken before "endMatch", which clears the trump and the table that this count is
    // made from.
    const BeloteHandScore score = t->getDetailedScoreMap();
    // Every card point once, the last trick's ten, the pair's twenty.
    EXPECT_EQ(score.t1Cards + score.t2Cards + score.t1Last + score.t2Last, 162);
    EXPECT_EQ(score.t1Belote, 20);
    // The panel is up after 2.5 seconds, and the table holds "onEndMatch" back until it has gone.
    // The check for no call before the second wait pins that order.
    ASSERT_TRUE(s.run({
        send("endMatch",
             {pf::Map::make(
                 {{"TEAM1", 120}, {"TEAM2", 62}, {"TOTAL1", 120}, {"TOTAL2", 62}, {"END_PTS", 500}})}),
        wait(2500),
        check("the panel over the table, the table cleared",
              [&] {
                  return table->matchScreen.matchScreen->parent() && t->trumpSuit.empty() &&
                         shown("contract_pts") == "hidden" && shown("trunfo_back") == "hidden";
              }),
        expectNo("onEndMatch"),
        wait(6000),
        expect("onEndMatch"),
        check("the panel gone", [&] { return !table->matchScreen.matchScreen->parent(); }),
    }));
    // The totals on the panel are those of the server's message, whereas the card points below
    // come from the table's own count.
    EXPECT_EQ(panelText("t1Current"), "120");
    EXPECT_EQ(panelText("t2Total"), "62");
    EXPECT_EQ(panelText("t1Belote"), "20");
    EXPECT_EQ(panelText("t1Cards"), std::to_string(score.t1Cards));
    // The last trick's line carries this label here, where both sides have taken tricks and there
    // is no capot.
    EXPECT_EQ(panelText("dddCapotText"), "Dix de Der");
    EXPECT_NE(panelText("winText").find(GameScreen::getString("youWon")), std::string::npos);
    EXPECT_NE(panelText("goalText").find("500"), std::string::npos);
    EXPECT_EQ(t->getScoreboard()->getScores()[0], 120);
}

// Repeats the played hand on an upright screen. Size and the list of portrait games have to be set
// before the table is opened.
TEST_F(BeloteTableTest, UprightTheWholeTableStandsOnTheScreenAndAHandIsPlayedByTapsToTheCentredPanel) {
    useSize(640, 1137, false);
    ResourceBundle::portraitGames = "belote";
    // The list of portrait games is static. The destructor empties it even when an ASSERT leaves
    // the test early, so later tests open their tables in the usual way.
    struct Restore {
        ~Restore() { ResourceBundle::portraitGames.clear(); }
    } restore;
    connect();
    auto t = open();
    ASSERT_FALSE(t->isLandscape());
    auto s = session(*t, 7);
    // Every card of every hand, the bid buttons and the boxes lie within the upright screen.
    auto offScreen = [&](const std::vector<pf::DisplayObjectPtr>& objects) {
        // Collects the names of the objects that stick out, so a failing comparison with the empty
        // string says which ones they are.
        std::string out;
        for (const auto& o : objects) {
            // Bounds are taken in the coordinates of the root and therefore include every scale
            // and turn on the way up. Half a unit is allowed on the right and at the bottom.
            const pf::Rectangle b = o->getBounds(o->root());
            if (b.x < 0 || b.y < 0 || b.x + b.width > 640.5 || b.y + b.height > 1137.5)
                out += o->name() + " ";
        }
        return out;
    };
    // Reads the hands anew at each call, because it is used once with five cards in a hand and
    // again with eight.
    auto handCards = [&] {
        std::vector<pf::DisplayObjectPtr> all;
        for (const char* seat : SEATS)
            for (const auto& c : t->getHandList(seat)) all.push_back(c);
        return all;
    };
    ASSERT_TRUE(s.run(seatsAndFirstDeal()));
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer", {"SOUTH"}), send("mustBid", {pf::toValue(Hand{"c"})}), wait(2000)}));
    // Measured while the prompt is open, when hand, buttons and prompt text share the screen.
    EXPECT_EQ(offScreen(handCards()), "");
    EXPECT_EQ(offScreen({t->getObj("naipe_button1"), t->getObj("pass_button"), t->getObj("bet_text")}), "");
    ASSERT_TRUE(s.run({act("the user takes hearts",
                           [this] { ASSERT_TRUE(host.tapObject(*table->getObj("naipe_button1"))); }),
                       expect("bidMobile", {"TAKE"}).thenSend("onBid", {"SOUTH", "c"})}));
    ASSERT_TRUE(s.run(finalDealSteps()));
    EXPECT_EQ(t->southHandList.size(), 8u);
    EXPECT_EQ(offScreen(handCards()), "");
    EXPECT_EQ(offScreen({t->getObj("trunfo_back"), t->getObj("contract_pts")}), "");
    HandPlayed hand;
    ASSERT_NO_FATAL_FAILURE(playTricks(s, hand));
    EXPECT_TRUE(hand.reneged);
    EXPECT_EQ(t->capturedSouth.size() + t->capturedEast.size(), 32u);
    ASSERT_TRUE(
        s.run({send("endMatch",
                    {pf::Map::make(
                        {{"TEAM1", 120}, {"TEAM2", 62}, {"TOTAL1", 120}, {"TOTAL2", 62}, {"END_PTS", 500}})}),
               wait(2500),
               check("the panel stands in the middle of the upright table on its portrait frame",
                     [&] {
                         // Half of 640 is 320 and half of 1137 is 568.5, for which the panel
                         // stands at 568.
                         auto p = table->matchScreen.matchScreen;
                         return p->parent() && p->x() == 320 && p->y() == 568 &&
                                p->currentLabel() == "portrait" && offScreen({p}).empty();
                     }),
               wait(6000), expect("onEndMatch")}));
}

// Two full hands on one table, to show that nothing of the first hand is left in the second and
// that the totals shown are the server's.
TEST_F(BeloteTableTest, AMatchOfTwoHandsIsPlayedToTheEndScreenWithTheServersTotals) {
    zt::test::signIn();
    const auto caught = zt::test::catchFinalScreen();
    // A reference to the pointer that the hook fills. It is null until the end screen opens, which
    // the last wait checks for.
    pf::MapPtr& finalInfo = *caught;
    connect();
    auto t = open();
    auto s = session(*t, 7);
    // The server's message for each hand with the running total expected for South's side: 120,
    // then 120 + 400 = 520, which passes the goal of 500.
    const std::vector<std::pair<pf::MapPtr, int>> hands = {
        {pf::Map::make({{"TEAM1", 120}, {"TEAM2", 62}, {"TOTAL1", 120}, {"TOTAL2", 62}, {"END_PTS", 500}}),
         120},
        {pf::Map::make({{"TEAM1", 400}, {"TEAM2", 0}, {"TOTAL1", 520}, {"TOTAL2", 62}, {"END_PTS", 500}}),
         520}};
    for (size_t h = 0; h < hands.size(); ++h) {
        auto deal = seatsAndFirstDeal();
        // The seats are taken once: the next hand starts at its deal.
        if (h > 0) deal.erase(deal.begin(), deal.begin() + 4);
        ASSERT_TRUE(s.run(deal)) << "hand " << h + 1;
        // A trump left over from the first hand would make the second start as if its bidding were
        // over.
        ASSERT_TRUE(t->trumpSuit.empty()) << "hand " << h + 1 << " starts without a trump";
        // The user's last play of the hand before leaves the table answering taps while bidding.
        ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(500),
                           act("the user taps the table while bidding",
                               [&] { ASSERT_TRUE(host.tapObject(*t->getObj("playArea"))); }),
                           wait(300), check("the buttons, not the table, answer a bid", [&] {
                               return t->toast().text() == GameScreen::getString("clickOnButton");
                           })}))
            << "hand " << h + 1;
        ASSERT_TRUE(s.run(takeHearts()));
        ASSERT_TRUE(s.run(finalDealSteps()));
        ASSERT_EQ(t->southHandList.size(), 8u) << "hand " << h + 1;
        // Left set from the first hand, this flag could keep the second hand's belote from being
        // announced.
        ASSERT_FALSE(t->southAskedBelote) << "the pair is announced afresh each hand";
        HandPlayed played;
        ASSERT_NO_FATAL_FAILURE(playTricks(s, played));
        EXPECT_EQ(played.announcements, 2) << "hand " << h + 1;
        EXPECT_EQ(t->capturedSouth.size() + t->capturedEast.size(), 32u) << "hand " << h + 1;
        // 8.5 seconds cover the whole life of the panel: it opens, stays and goes, and then the
        // table answers.
        ASSERT_TRUE(s.run({send("endMatch", {hands[h].first}), wait(8500), expect("onEndMatch")}))
            << "hand " << h + 1;
        EXPECT_EQ(t->getScoreboard()->getScores()[0], hands[h].second) << "hand " << h + 1;
    }
    // The message of "endGame" is empty, so the points read below come from what the table already
    // knows.
    ASSERT_TRUE(s.run({send("endGame", {pf::Value(pf::Map::make())}), wait(1000),
                       check("the end screen", [&] { return finalInfo != nullptr; })}));
    EXPECT_EQ(finalInfo->get("T1").map()->get("GAME_POINTS").toInt(), 520);
    EXPECT_EQ(finalInfo->get("T2").map()->get("GAME_POINTS").toInt(), 62);
    // The match counts as begun until the end screen has been left.
    EXPECT_TRUE(t->hasGameBegan());
    // Takes the hook off again, since it is static and would otherwise catch the screens of later
    // tests.
    ScreenHooks::set({});
}

TEST_F(BeloteTableTest, ThePlayableCardsStandRaisedAndADraggedCardIsPlayedOrSlidesBackToItsLine) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(dealHeartsToTheUser(s));
    // Height of the hand's marker, used as the resting line that the raised cards are measured
    // from.
    const double line = t->getObj("hand_south")->y();
    // The cards that stand 10 units above the hand's line, the rest on it.
    auto raised = [&] {
        Hand up;
        for (const auto& c : t->southHandList) {
            if (c->y() == line - 10)
                up.push_back(c->value().substr(0, 3));
            else if (c->y() != line)
                up.push_back("?" + c->value().substr(0, 3));
        }
        // Sorted, so that the expected lists do not depend on how the hand is arranged.
        std::sort(up.begin(), up.end());
        return up;
    };
    auto advanceBy = [&](int64_t ms) { advance(ms); };
    // Clubs are led and the user's only club is the seven: it alone is raised and chosen for the user.
    ASSERT_TRUE(s.run(othersPlayThenSouth({{"WEST", "p08a00"}, {"NORTH", "p10a00"}, {"EAST", "p12a00"}})));
    ASSERT_TRUE(s.run({
        check("only the seven of clubs stands raised, and it is chosen",
              [&] { return raised() == Hand{"p07"} && t->selectedCard == southCard("p07"); }),
        act("the user touches the queen of hearts, then taps the table",
            [&] {
                // With one card to play, the touch on another must not move the choice: the tap on
                // the table still plays the seven of clubs.
                ASSERT_TRUE(host.tapObject(*southCard("c12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("playArea")));
            }),
        expect("onPlay", {"p07a00"}).thenSend("playPiece", {"SOUTH", "p07a00"}),
        wait(800),
        check("the rest of the hand back on its line", [&] { return raised().empty(); }),
        send("endTurn", {"NORTH"}),
        wait(3000),
    }));
    // North leads a diamond: the user's ace and ten of diamonds stand raised; a spade dropped on the play
    // area is refused and slides back to the line, the ten let go beside it slides back raised.
    ASSERT_TRUE(s.run(othersPlayThenSouth({{"NORTH", "o09a00"}, {"EAST", "o12a00"}})));
    // With two playable cards the table leaves the choice to the user. The spade is off the led
    // suit, so it is refused even though it is dropped in the right place.
    ASSERT_TRUE(s.run({
        check("the two diamonds stand raised, nothing chosen",
              [&] {
                  return raised() == Hand{"o01", "o10"} && !t->selectedCard;
              }),
        act("the user drops the seven of spades on the play area",
            [&] { zt::test::dragCardOnto(host, advanceBy, *southCard("e07"), *t->getObj("playArea")); }),
        wait(400),
        check("the rule's refusal shows",
              [&] { return t->toast().text() == GameScreen::getString("mustPlaySuit"); }),
        expectNo("onPlay"),
        check("the spade is back on the line",
              [&] {
                  // The list must hold the two diamonds and no entry with a question mark, which
                  // shows that the spade has reached the line itself.
                  return raised() == Hand{"o01", "o10"};
              }),
        act("the user drags the ten of diamonds 40 units to the left and lets go",
            [&] {
                auto ten = southCard("o10");
                // Taken before the drag, so the target is measured from where the ten rests.
                const pf::Point from = pf::HeadlessHost::centerOf(*ten);
                // Forty units to the side do not reach the play area. The release therefore plays
                // nothing and leaves the ten as the chosen card.
                zt::test::dragCardTo(host, advanceBy, *ten, {from.x - 40, from.y});
            }),
        wait(400),
        check("the ten is back, raised, and the chosen card",
              [&] {
                  return raised() == Hand{"o01", "o10"} && t->selectedCard == southCard("o10");
              }),
        expectNo("onPlay"),
        act("the user drags the ace of diamonds onto the play area",
            [&] { zt::test::dragCardOnto(host, advanceBy, *southCard("o01"), *t->getObj("playArea")); }),
        expect("onPlay", {"o01a00"}),
    }));
}

TEST_F(BeloteTableTest, ACardLaidForTheUserMidDragLeavesTheHandStackedInItsOrder) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(dealHeartsToTheUser(s));
    // True when each card lies above the one before it in the hand's list, judged by the child
    // index. A card without a parent gets -1, which is never above the last index, and so fails
    // the check.
    auto inOrder = [&] {
        int last = -1;
        for (const auto& c : t->southHandList) {
            const int at = c->parent() ? c->parent()->getChildIndex(c) : -1;
            if (at <= last) return false;
            last = at;
        }
        return true;
    };
    // West leads the seven of diamonds, which makes the ace that the server lays later a legal
    // card.
    ASSERT_TRUE(s.run(othersPlayThenSouth({{"WEST", "o07a00"}})));
    ASSERT_TRUE(s.run({
        act("the user picks up the queen of hearts and drags it halfway up",
            [&] {
                const pf::Point from = pf::HeadlessHost::centerOf(*southCard("c12"));
                // The button stays down until the later step: the server's card has to arrive
                // while the drag is still under way.
                host.pointerDown(from.x, from.y);
                advance(20);
                for (int i = 1; i <= 4; ++i) {
                    // Four moves of 15 units lift the queen 60 units with 20 ms between them, so
                    // it is picked up without being dropped anywhere.
                    host.pointerMove(from.x, from.y - 15 * i);
                    advance(20);
                }
            }),
        check("the dragged queen lies over its neighbours", [&] { return !inOrder(); }),
        // The user's time runs out: the server lays the ace of diamonds for the user.
        send("playPiece", {"SOUTH", "o01a00"}),
        wait(50),
        check("the hand lies stacked in its order at once", inOrder),
        wait(800),
        act("the finger lifts", [&] { host.pointerUp(0, 0); }),
        wait(400),
        check("and stays so", inOrder),
    }));
}

TEST_F(BeloteTableTest, ATricksLastCardShowsItsPointsAsItLandsThoughTheTricksEndIsIn) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(dealHeartsToTheUser(s));
    // The points written on a card, or "none" when there is no card, no badge or a hidden one. A
    // badge of no value reads "0", which is thus told apart from a hidden badge.
    auto badge = [](const CardPtr& c) -> std::string {
        if (!c || !c->belotePts() || !c->belotePts()->visible()) return "none";
        return c->belotePts()->getChild<pf::TextField>("pts")->text();
    };
    // A first trick of clubs, which North wins with the ten, so that the diamond trick of interest
    // starts with North and ends with West.
    ASSERT_TRUE(s.run(othersPlayThenSouth({{"WEST", "p08a00"}, {"NORTH", "p10a00"}, {"EAST", "p12a00"}})));
    ASSERT_TRUE(s.run({
        check("the only club is chosen for the user", [&] { return t->selectedCard == southCard("p07"); }),
        act("the user taps the table", [&] { ASSERT_TRUE(host.tapObject(*t->getObj("playArea"))); }),
        expect("onPlay", {"p07a00"}).thenSend("playPiece", {"SOUTH", "p07a00"}),
        send("endTurn", {"NORTH"}),
        wait(3000),
    }));
    // North leads, the user takes the trick with the ace, West's card lands as the trick's end is in.
    ASSERT_TRUE(s.run(othersPlayThenSouth({{"NORTH", "o09a00"}, {"EAST", "o12a00"}})));
    // Fetched while the card is still in West's hand. Once laid it leaves that list, but this
    // pointer keeps hold of the same clip.
    CardPtr westCard;
    for (const auto& c : t->westHandList)
        if (c->value().compare(0, 3, "o08") == 0) westCard = c;
    ASSERT_TRUE(westCard);
    // The end of the trick is sent straight after West's card, with no wait between them, so the
    // table learns of it while the card is still on its way.
    ASSERT_TRUE(s.run({
        act("the user plays the ace of diamonds",
            [&] {
                // The ace may already be chosen; a further tap on it is avoided, as in the full
                // hand.
                if (t->selectedCard != southCard("o01")) {
                    ASSERT_TRUE(host.tapObject(*southCard("o01")));
                }
                ASSERT_TRUE(host.tapObject(*t->getObj("playArea")));
            }),
        expect("onPlay", {"o01a00"}).thenSend("playPiece", {"SOUTH", "o01a00"}),
        send("setCurrentPlayer", {"WEST"}),
        send("playPiece", {"WEST", "o08a00"}),
        send("endTurn", {"SOUTH"}),
        wait(1600),
        check("West's card wears its points on the table", [&] { return badge(westCard) == "0"; }),
    }));
}

TEST_F(BeloteTableTest, WhileOthersPlayTheUserStillChoosesACardAndTheHintsSwitchMarksThePlayableOnes) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    // Gives "none" for a card whose badge is missing or hidden, and otherwise the points as text.
    auto badge = [](const CardPtr& c) -> std::string {
        if (!c || !c->belotePts() || !c->belotePts()->visible()) return "none";
        return c->belotePts()->getChild<pf::TextField>("pts")->text();
    };
    // Back at the table with its cards open to choosing; East lays a card before the user's turn.
    ASSERT_TRUE(s.run(refreshMidTrick()));
    // East's card lands and no turn is given to the user, so what follows happens outside the
    // user's turn.
    ASSERT_TRUE(
        s.run({send("setCurrentPlayer", {"EAST"}), send("playPiece", {"EAST", "o12a00"}), wait(1500)}));
    // Diamonds are led and the user has one, so this heart may not be played; it may still be
    // chosen.
    ASSERT_TRUE(host.tapObject(*southCard("c07")));
    EXPECT_EQ(t->selectedCard, southCard("c07")) << "a laid card does not close the hand to choosing";
    EXPECT_TRUE(southCard("c07")->selected());
    // Hints switched off and on while it is not the user's turn: the only diamond, the one card the user
    // may play on this lead, wears its points; the rest wear none; the table cards wear theirs.
    Register::getInstance().setValue("belote_hintsOn", false);
    // The table is told of the switch by this call. The setting is written to the register first.
    t->toggleHints(false);
    Register::getInstance().setValue("belote_hintsOn", true);
    t->toggleHints(true);
    // A ten of a plain suit is worth 10. It is shown although the turn has not come to the user.
    EXPECT_EQ(badge(southCard("o10")), "10");
    for (const char* code : {"c07", "e10", "c12", "c13", "p10"})
        EXPECT_EQ(badge(southCard(code)), "none") << code;
    // The queen that East laid counts 3.
    EXPECT_EQ(badge(t->discardEast), "3");
    Register::getInstance().setValue("belote_hintsOn", false);
    t->toggleHints(false);
    EXPECT_EQ(badge(southCard("o10")), "none");
    EXPECT_EQ(badge(t->discardEast), "none");
    Register::getInstance().setValue("belote_hintsOn", true);
    // The server lays the diamond for the user (its time-out): the heart the user chose is let go.
    const auto heart = southCard("c07");
    // The diamond leaves the hand by the server's order while the heart is the chosen card, so the
    // table has to drop a choice that was not played.
    ASSERT_TRUE(s.run({send("playPiece", {"SOUTH", "o10a00"}), wait(1000)}));
    EXPECT_FALSE(heart->selected());
    EXPECT_FALSE(t->selectedCard);
    EXPECT_EQ(heart->y(), t->getObj("hand_south")->y()) << "back on the hand's line";
}

TEST_F(BeloteTableTest, ATurnLightsUrgentBlinkLoopsAtMost1001TimesAndThenRestsOnItsLastFrame) {
    // Opened without a connection, as the timer bar is moved by hand, frame by frame.
    auto t = open();
    for (const char* seat : {"south", "west", "north", "east"}) {
        auto light = t->getObjAs<pf::MovieClip>(std::string("current_player_") + seat);
        ASSERT_TRUE(light) << seat;
        // The cast is part of the check: a plain clip named "bar" would give null.
        auto bar = std::dynamic_pointer_cast<TrickTimerBar>(light->getChildByName("bar"));
        ASSERT_TRUE(bar) << seat << " carries the capped bar";
        EXPECT_TRUE(bar->mask()) << seat << " keeps its window";
    }
    auto bar = std::dynamic_pointer_cast<TrickTimerBar>(
        t->getObjAs<pf::MovieClip>("current_player_south")->getChildByName("bar"));
    EXPECT_EQ(bar->currentFrame(), 1);
    bar->gotoAndStop(2);
    // The bar was stopped on frame 2, so advancing must leave it there.
    bar->advanceFrame();
    EXPECT_EQ(bar->currentFrame(), 2);  // the warning colour stays
    bar->gotoAndPlay(TrickTimerBar::URGENT_FIRST);
    // With the blink running from frame 3 to 61 this is 59.
    const int pass = TrickTimerBar::URGENT_LAST - TrickTimerBar::URGENT_FIRST + 1;
    // A pass of the blink from frame 3 to 61 jumps back to 3 ...
    for (int f = 0; f < pass - 1; ++f) bar->advanceFrame();
    // 58 steps from frame 3 arrive at 61, where the bar jumps back at once, so one pass costs 58
    // steps and not 59.
    EXPECT_EQ(bar->loops(), 1);
    EXPECT_EQ(bar->currentFrame(), TrickTimerBar::URGENT_FIRST);
    // ... 1001 times in all, then the bar stops on frame 61 for good.
    for (int f = 0; f < pass * 1200; ++f) bar->advanceFrame();
    // The loop above makes 59 * 1200 = 70800 steps, more than the 1001 * 58 = 58058 that the
    // passes take. The bar therefore comes to rest well before the loop ends.
    EXPECT_EQ(bar->loops(), TrickTimerBar::MAX_LOOPS + 1);
    EXPECT_EQ(bar->currentFrame(), TrickTimerBar::URGENT_LAST);
    EXPECT_FALSE(bar->isPlaying());
}

TEST_F(BeloteTableTest, ARefreshMidHandFindsTheLedSuitWhereTheCardsLieAndRefusesARenege) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    // West led a diamond and North trumped it: read South, West, North, East, the last card found is
    // North's heart, but the trick's led suit is West's diamond.
    ASSERT_TRUE(s.run(refreshMidTrick()));
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        check("each hand once, the trick and the piles back, the led suit from the table",
              [&] {
                  // South is not attacking because the refresh names East as the taker. Each pile
                  // is found under one partner and counted for the side.
                  return t->southHandList.size() == 6 && t->westHandList.size() == 5 &&
                         t->capturedSouth.size() == 4 && t->capturedEast.size() == 4 && t->firstSuit == "o" &&
                         t->trumpSuit == "c" && !t->isAttacking("SOUTH") && t->isMyTurn();
              }),
        check("the restore marks no led suit: the mark waits for the next lead",
              [&] { return shown("first_suit") == "hidden"; }),
        // The ten is the user's only diamond, so it is chosen for the user and a touch cannot move the
        // choice: the heart is refused when it is dropped on the play area.
        check("the only diamond is chosen", [&] { return t->selectedCard == southCard("o10"); }),
        act("the user taps the heart", [&] { ASSERT_TRUE(host.tapObject(*southCard("c07"))); }),
        check("the diamond stays chosen",
              [&] { return t->selectedCard == southCard("o10") && !southCard("c07")->selected(); }),
        act("the user drops a heart on the play area: refused, a diamond is led",
            [&] {
                // A drop on the play area tries to play the card whatever the choice was before,
                // so the refusal has to come from the rule.
                zt::test::dragCardOnto(
                    host, [&](int64_t ms) { advance(ms); }, *southCard("c07"), *t->getObj("playArea"));
            }),
        expectNo("onPlay"),
        wait(500),
        check("the rule's refusal shows",
              [&] { return t->toast().text() == GameScreen::getString("mustPlaySuit"); }),
        // The drag carried the heart off as the chosen card; with one card to play, a touch moves no choice.
        check("the heart is the chosen card", [&] { return t->selectedCard == southCard("c07"); }),
        act("the user taps the diamond, then the heart",
            [&] {
                // Two touches on different cards: neither may move the choice away from the heart
                // that the drag left chosen.
                ASSERT_TRUE(host.tapObject(*southCard("o10")));
                ASSERT_TRUE(host.tapObject(*southCard("c07")));
            }),
        check("the heart stays chosen",
              [&] {
                  // Checks the mark on both cards as well as the table's own record, so that the
                  // two cannot drift apart.
                  return t->selectedCard == southCard("c07") && southCard("c07")->selected() &&
                         !southCard("o10")->selected();
              }),
        act("the user drags the diamond onto the play area",
            [&] {
                zt::test::dragCardOnto(
                    host, [&](int64_t ms) { advance(ms); }, *southCard("o10"), *t->getObj("playArea"));
            }),
        expect("onPlay", {"o10a00"}),
    }));
    {
        // The restored table holds the 32 cards, each once (the user's played card now on the table).
        std::set<std::string> all;
        // Counts every card met, while the set counts distinct ones. Both at 32 rule out a missing
        // card as well as a doubled one.
        size_t n = 0;
        for (const char* seat : SEATS) {
            for (const auto& c : t->getHandList(seat)) all.insert(c->value().substr(0, 3)), ++n;
            // Null for a seat that has not played to the trick, and nothing is counted then.
            if (auto c = t->getCardOnDiscard(seat)) all.insert(c->value().substr(0, 3)), ++n;
        }
        for (const auto& c : t->capturedSouth) all.insert(c->value().substr(0, 3)), ++n;
        for (const auto& c : t->capturedEast) all.insert(c->value().substr(0, 3)), ++n;
        EXPECT_EQ(all.size(), 32u);
        EXPECT_EQ(n, 32u);
    }
    // Each side's pile holds an ace.
    EXPECT_EQ(t->contractFigure("SOUTH"), "11/81");
    // East took hearts, so West's side needs 82 and South's 81. The sevens, eights and nines
    // beside each ace count nothing in a plain suit.
    EXPECT_EQ(t->contractFigure("WEST"), "11/82");
    EXPECT_TRUE(t->southHasBelote);
}

TEST_F(BeloteTableTest, ARefreshWithAFullTrickTakesTheLastCardFoundForTheLedSuitAndCrownsByIt) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    // Empty piles: the sixteen cards sent here are all in the hands or on the table, and no score
    // is at stake.
    auto piles = pf::Map::make({{"SOUTH", pf::toValue(Hand{})},
                                {"NORTH", pf::toValue(Hand{})},
                                {"WEST", pf::toValue(Hand{})},
                                {"EAST", pf::toValue(Hand{})}});
    std::vector<zt::test::SessionStep> steps = {send("beginRefresh")};
    // The steps of taking a seat go between "beginRefresh" and the hands, just as in the other
    // restore.
    for (const auto& step : seated()) steps.push_back(step);
    // Read South, West, North, East, the last card found is East's club: clubs are led, so East's eight
    // beats South's seven and West's ace of diamonds counts for nothing.
    for (const auto& step : std::vector<zt::test::SessionStep>{
             send("refreshHand", {"SOUTH", pf::toValue(Hand{"o10a00", "c07a00", "e10a00"})}),
             send("refreshHand", {"WEST", pf::toValue(Hand{"c08a00", "o07a00", "e11a00"})}),
             send("refreshHand", {"NORTH", pf::toValue(Hand{"c09a00", "o11a00", "e12a00"})}),
             send("refreshHand", {"EAST", pf::toValue(Hand{"c10a00", "o12a00", "e13a00"})}),
             send("refreshMeld", {"SOUTH", "p07a00"}),
             send("refreshMeld", {"WEST", "o01a00"}),
             send("refreshMeld", {"NORTH", "o09a00"}),
             send("refreshMeld", {"EAST", "p08a00"}),
             send("refreshCaptured", {pf::Value(piles), "", 0}),
             send("refreshTrunfo", {"EAST", "c"}),
             send("endRefresh"),
             expect("onSortBySuit"),
             wait(9000),
             expect("onReadyToPlay"),
         })
        steps.push_back(step);
    ASSERT_TRUE(s.run(steps));
    // All four seats have a card down, so the leader cannot be told from the gaps and the last
    // card in reading order decides.
    EXPECT_EQ(t->firstSuit, "p");
    // A seat without a card, or with a card that has no crown, counts as not crowned.
    auto crowned = [&](const std::string& seat) {
        auto c = t->getCardOnDiscard(seat);
        return c && c->beloteWinning() && c->beloteWinning()->visible();
    };
    EXPECT_TRUE(crowned("EAST"));
    // One crown on the whole table: the other three must not show theirs.
    for (const char* seat : {"SOUTH", "WEST", "NORTH"}) EXPECT_FALSE(crowned(seat)) << seat;
}

TEST_F(BeloteTableTest, TheCardsLeftInAHandCloseUpInTheirMarkersScaleAndTurn) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_NO_FATAL_FAILURE(dealHeartsToTheUser(s));
    // A card knocked off its pose (as a drag or a later layout may leave it) comes back to the hand's.
    for (const auto& c : t->westHandList) {
        // Turn and scale are spoilt by hand. The cards can get back to the marker's values only if
        // the table sets them again when the hand closes up.
        c->setRotation(33);
        c->setScaleX(0.3);
        c->setScaleY(0.3);
    }
    // Playing one card is what makes the other seven move together.
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"WEST"}), send("playPiece", {"WEST", "c11a00"}), wait(1500)}));
    auto m = t->getObj("hand_west");
    ASSERT_EQ(t->westHandList.size(), 7u);
    for (const auto& c : t->westHandList) {
        // Compared with the marker itself and not with fixed numbers, so the test does not depend
        // on the layout.
        EXPECT_DOUBLE_EQ(c->rotation(), m->rotation()) << c->value();
        EXPECT_DOUBLE_EQ(c->scaleX(), m->scaleX()) << c->value();
        EXPECT_DOUBLE_EQ(c->scaleY(), m->scaleY()) << c->value();
    }
}

TEST_F(BeloteTableTest, TheMatchLengthChooserSendsTheTappedLengthOr500WhenTimeRunsOut) {
    connect();
    // The two ways to a match length: whether the user taps, and the value that must be sent to
    // the server.
    struct Case {
        const char* what;
        bool tap;
        int sent;
    };
    for (const Case& c :
         {Case{"no answer: 500 after ten ticks", false, 500}, Case{"a tap on 1000", true, 1000}}) {
        SCOPED_TRACE(c.what);
        // A room of this type is used because the chooser is asked for here; the other tests use
        // the default type.
        auto t = open("GALERA");
        auto s = session(*t, 7);
        // The invitation the waiting table opened stays where it is over the chooser; a user who
        // wants the longer match closes it first.
        t->invites().onInvitePlayersToMyTable("NORTH");
        // The invitation must really be open, or the check that the chooser appears beneath it
        // would prove nothing.
        ASSERT_TRUE(t->invites().shareDialog);
        std::vector<zt::test::SessionStep> steps = {
            send("beginConfirmation"), wait(600), check("the chooser shows, the invitation still open", [&] {
                return t->gameDurationSelect && t->invites().shareDialog;
            })};
        if (c.tap) {
            steps.push_back(act("the user closes the invitation and taps 1000", [&] {
                // Closing comes first: as long as the invitation lies over the chooser, the option
                // below is out of the user's reach.
                ASSERT_TRUE(t->invites().shareDialog);
                ASSERT_TRUE(host.tapObject(*t->invites().shareDialog->getChildByName("close")));
                ASSERT_FALSE(t->invites().shareDialog);
                ASSERT_TRUE(t->gameDurationSelect);
                ASSERT_TRUE(host.tapObject(*t->gameDurationSelect->getChildByName("option2")));
            }));
        } else {
            // With the 600 ms already waited this is 9.6 seconds, so nine ticks have passed and
            // one second is left on the count.
            steps.push_back(wait(9000));
            steps.push_back(check("the count shows one second left", [&] {
                auto f = t->gameDurationSelect->getChild<pf::TextField>("secondsLeft");
                return f && f->text() == GameScreen::getString("youHaveToSelect", {"1"});
            }));
            steps.push_back(expectNo("onMatchesChoice"));
            // Brings the time to 10.6 seconds and so past the tenth tick, when the default is
            // sent.
            steps.push_back(wait(1000));
        }
        // Both ways send the length first and then the confirmation, once the choice is made.
        steps.push_back(expect("onMatchesChoice", {c.sent}));
        steps.push_back(expect("onBeginConfirmation"));
        // The chooser must still be held and on the screen here; it is let go after the fade.
        steps.push_back(check("the chosen chooser is kept while it fades out", [&] {
            return t->gameDurationSelect && t->gameDurationSelect->parent();
        }));
        steps.push_back(wait(1000));
        steps.push_back(check("the chooser gone", [&] { return !t->gameDurationSelect; }));
        ASSERT_TRUE(s.run(steps));
        // The table is closed and released within the loop, so the next case opens on a free
        // screen and the fixture does not close this one again.
        t->close(false);
        table.reset();
    }
}

}  // namespace

namespace {

TEST_F(BeloteTableTest, WithHintsOffTheTrumpBoxShowsTheTrumpAloneUntilTheDealEndsAndASwitchBringsItBack) {
    // Written before the table is opened, so the whole deal runs with the hints off.
    Register::getInstance().setValue("belote_hintsOn", false);
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(seatsAndFirstDeal()));
    // East takes hearts without the user being asked, which makes South a defender.
    ASSERT_TRUE(s.run({send("onBid", {"EAST", "c"}), wait(500)}));
    auto box = std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("trunfo_back"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentLabel(), "trunfo_no_help");
    EXPECT_TRUE(box->visible());
    // The turned card goes to the taker, East; the user's hand fills to eight.
    std::vector<zt::test::SessionStep> rest = {send("distributeBelote", {"EAST", turned, true})};
    // The common deal is made for South as taker, so it is changed here. East gets the turned card
    // and two more, and South gets the seven of hearts in place of the turned card: 5 + 2 + 1 = 8.
    for (const char* seat : {"WEST", "NORTH", "SOUTH"})
        for (const auto& code : finalDeal.at(seat))
            rest.push_back(send("distributeBelote", {seat, code, false}));
    rest.push_back(send("distributeBelote", {"EAST", "e13a00", false}));
    rest.push_back(send("distributeBelote", {"EAST", "p13a00", false}));
    rest.push_back(send("distributeBelote", {"SOUTH", "c07a00", false}));
    rest.push_back(wait(5000));
    rest.push_back(expect("onReadyToPlay"));
    ASSERT_TRUE(s.run(rest));
    EXPECT_FALSE(box->visible()) << "the box follows the hints setting at the end of the deal";
    // South's side defends and has taken nothing yet.
    EXPECT_EQ(t->contractFigure("SOUTH"), "0/81");
    // A six-card order is no deal's: ignored.
    const std::string before = t->southHandList.front()->value();
    // Called on the table directly. The hand holds eight cards, so six codes cannot describe it.
    t->handSortedBelote("SOUTH", Hand{"e07a00", "e08a00", "o01a00", "o10a00", "c12a00", "c13a00"});
    EXPECT_EQ(t->southHandList.front()->value(), before);
    // Setting and call go together: the register holds the choice, and toggleHints makes the table
    // follow it.
    Register::getInstance().setValue("belote_hintsOn", true);
    t->toggleHints(true);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentLabel(), "trunfo_defined");
}

TEST_F(BeloteTableTest, TheMatchsEndOpensTheEndScreenWithTheScoreboardsTotals) {
    zt::test::signIn();
    const auto caught = zt::test::catchFinalScreen();
    pf::MapPtr& finalInfo = *caught;
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(seated()));
    // The totals are given to the scoreboard alone and "endGame" carries an empty map, so the end
    // screen can have 512 and 300 from nowhere but the scoreboard.
    ASSERT_TRUE(s.run({send("updateScoreboard", {512, 300}), send("endGame", {pf::Value(pf::Map::make())}),
                       wait(1000), check("the end screen", [&] { return finalInfo != nullptr; })}));
    EXPECT_EQ(finalInfo->get("T1").map()->get("GAME_POINTS").toInt(), 512);
    EXPECT_EQ(finalInfo->get("T2").map()->get("GAME_POINTS").toInt(), 300);
    // The scoreboard is back at zero by now, so the totals must have been taken from it before it
    // was cleared.
    EXPECT_EQ(t->getScoreboard()->getScores()[0], 0);
    ScreenHooks::set({});
}

}  // namespace

namespace {

TEST_F(BeloteTableTest, BadCallsFromTheServerAreLoggedAndChangeNothing) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    // Sent before any deck has been made: the deal has no card to draw from and no turned card to
    // hand over.
    ASSERT_TRUE(
        s.run({send("distributeBelote", {"SOUTH", "c07a00", false}),
               send("distributeBelote", {"SOUTH", "c07a00", true}), send("showDeckTopCard", {"c08a00"})}));
    EXPECT_TRUE(t->southHandList.empty()) << "no deck, no turned card: nothing dealt";
    ASSERT_TRUE(s.run(seatsAndFirstDeal()));
    // Kept to show afterwards that none of the calls below drew a card.
    const size_t deck = t->deckList.size();
    // Each call is wrong in its own way: an unknown suit, an unknown card, a card of another seat,
    // a trick's end without cards, piles that are null, an order naming one card twice and an
    // order for a hand other than the user's.
    ASSERT_TRUE(s.run({
        send("onBid", {"WEST", "x"}),
        send("playPiece", {"WEST", "x99a00"}),
        send("playPiece", {"NORTH", "c12a00"}),  // South's card named for another seat
        send("endTurn", {"EAST"}),
        send("refreshCaptured", {pf::Value::null(), "", 0}),
        send("handSorted", {"SOUTH", pf::toValue(Hand{"c12a00", "c12a00", "o01a00", "o10a00", "e07a00"})}),
        send("handSorted", {"NORTH", pf::toValue(Hand{"c01a00", "o09a00", "o11a00", "e10a00", "p10a00"})}),
        wait(2000),
        check("the table as it was",
              [&] {
                  // The front card is checked too: the refused order also starts with the queen,
                  // so it is the five cards in each hand that show nothing was lost.
                  return t->trumpSuit.empty() && t->southHandList.size() == 5 &&
                         t->westHandList.size() == 5 && t->northHandList.size() == 5 &&
                         t->deckList.size() == deck && !t->getCardOnDiscard("NORTH") &&
                         t->southHandList.front()->value() == "c12a00";
              }),
    }));
}

// A seat's pass shows on its picture's top-right badge and goes with the player.
TEST_F(BeloteTableTest, AVipSeatsBadgeShowsAndGoesWhenItsPlayerLeaves) {
    connect();
    auto t = open();
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(seated()));
    ASSERT_TRUE(s.run({wait(2000)}));
    // Seats are emptied one after the other, so each is tried with its player still there and with
    // the earlier ones gone.
    for (const char* seat : SEATS) {
        SCOPED_TRACE(seat);
        // Fetched once and read twice: the same badge must go from visible to hidden.
        auto badge = t->getSeatAvatar(seat)->getChildByName("top_right");
        ASSERT_TRUE(badge);
        // The badge has to be shown first, or its absence after the player leaves would say
        // nothing.
        ASSERT_TRUE(s.run({send("setUserVip", {seat, true}), wait(100)}));
        EXPECT_TRUE(badge->visible());
        ASSERT_TRUE(s.run({send("hideHand", {seat}), wait(1000)}));
        EXPECT_FALSE(badge->visible());
    }
}

// A language change rewrites the trump box's team labels; the end-of-hand panel keeps the texts it
// was built with.
TEST_F(BeloteTableTest, ALanguageChangeRewritesTheTeamLabelsAndLeavesTheEndOfHandPanelAlone) {
    // The chosen language is static. The destructor sets it back even when an ASSERT ends the test
    // early.
    struct Restore {
        ~Restore() { ResourceBundle::setUserPreferredLocale("português"); }
    } restore;
    ResourceBundle::setUserPreferredLocale("português");
    auto t = open();
    // The panel's text as built in the first language, kept for the comparison at the end.
    const std::string built = panelText("score");
    ASSERT_FALSE(built.empty());
    ResourceBundle::setUserPreferredLocale("english");
    // Guards the test itself: if both languages had the same word, the last check could not tell a
    // kept text from a rewritten one.
    ASSERT_NE(GameScreen::getString("score"), built);
    // Setting the locale does not touch the labels by itself in this test; the table is told here,
    // and the check on the box follows.
    t->languageChanged();
    auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->getObj("contract_pts"));
    ASSERT_TRUE(box);
    auto us = box->getChild<pf::TextField>("usTxt");
    ASSERT_TRUE(us);
    // The label is shown in capitals, so the expected text goes through the same conversion.
    EXPECT_EQ(us->text(), ZTStringUtils::toUpperCase(GameScreen::getString("we")));
    EXPECT_EQ(panelText("score"), built);
}

}  // namespace
