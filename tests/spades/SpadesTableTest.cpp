// The Spades table against a scripted server that plays the other seats: the face-down deal, South's
// bid through the two dialogs (and by the time-out), the bid labels and the contract panel, a whole
// hand played by taps to the end-of-hand panel and the end of the match, and a restore that never
// doubles a card and asks South's bid when it is South's turn to bid.
#include <gtest/gtest.h>

#include "../graphics/table/TrickTableFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "platform/display/TextField.h"
#include "spades/SpadesClips.h"
#include "spades/SpadesGameMatchScreen.h"
#include "spades/SpadesGameScreen.h"
#include "sueca/trick/TrickCardOrder.h"
#include "support/TrickTableScript.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using zt::test::trickCode;

// The seats in playing order from South. The deal hands cards round in this order, so changing it
// changes which cards each test finds in South's hand.
const char* const TURNS[] = {"SOUTH", "WEST", "NORTH", "EAST"};

/// The server plays Spades: a spade takes the trick over the led suit; a spade breaks spades.
zt::test::TrickServer spadesServer() {
    // Static, so the rule outlives this call however the returned server refers to it.
    static const SpadesPlayRule rule;
    return {rule,
            [](const std::string& c, const std::string& led) {
                const std::string suit = TrickCardOrder::suitOf(c);
                const int n = zt::test::TrickServer::rank(c);
                // The strength of a card in a trick: 100 is added for a spade, so the lowest spade
                // beats the highest card of the led suit. A card of another suit scores 0 and
                // cannot win. When spades are led, they still rank among themselves by n.
                return suit == "e" ? 100 + n : suit == led ? n : 0;
            },
            "e"};
}

// Gives the tests the opened table, taps and scripted sessions from the trick-table fixture and
// adds what is special to Spades: the deal, the bids and the reading of labels. A session step
// holds a call from the server, a wait, an action of the user or an expectation, and the steps run
// in the order listed.
class SpadesTableTest : public zt::test::TrickTableFixture<SpadesGameScreen> {
  protected:
    SpadesTableTest() { SpadesClips::registerAll(); }
    std::shared_ptr<SpadesGameScreen> open(const std::string& roomType) {
        return TrickTableFixture::open("SPADES", roomType);
    }
    // The button is looked up on the current table at the moment of the call, so this belongs
    // inside a step's function, where the dialog has been opened.
    pf::DisplayObjectPtr dialogButton(const char* dialog, const std::string& name) {
        return table->getObjAs<pf::MovieClip>(dialog)->getChildByName(name);
    }
    /// The seconds the panel's countdown shows, or -1 when it shows none.
    static int secondsLeft(SpadesGameScreen& t) {
        // The shown text is compared with the translated text for each number from 0 to 20, which
        // works in any language without picking digits out of it. A countdown above 20 would read
        // as -1.
        auto footer = t.matchScreen->matchScreen->getChild<pf::MovieClip>("footer");
        const std::string shown = footer->getChild<pf::TextField>("nextTimer")->text();
        for (int n = 0; n <= 20; ++n)
            if (shown == GameScreen::getString("nextHandIn", {std::to_string(n)})) return n;
        return -1;
    }
    // The seat's label reads tricks taken, a slash, then the bid, as in 0/3.
    std::string label(const std::string& seat) {
        return table->getObjAs<pf::MovieClip>("bet_" + seat)->getChild<pf::TextField>("bet")->text();
    }

    // Shared by deal() and trick(): it holds the cards left in each hand and those each seat has
    // won, and the tests compare the table with it.
    zt::test::TrickServer server_ = spadesServer();
    /// A deal by suits: South clubs and a few spades, West diamonds, North hearts, East the rest.
    std::vector<zt::test::SessionStep> deal() {
        std::vector<std::string> all;
        for (const char* suit : {"p", "o", "c", "e"})
            for (int v = 1; v <= 13; ++v) all.push_back(trickCode(suit, v));
        // Round-robin keeps every hand of mixed suits.
        server_.hands.clear();
        // Card i goes to seat i % 4, 13 to each. South gets i = 0, 4, 8 and 12 among the clubs,
        // that is the ace, 5, 9 and king, and three cards of every other suit. Tests that play the
        // ace or nine of clubs rely on this.
        for (size_t i = 0; i < all.size(); ++i) server_.hands[TURNS[i % 4]].push_back(all[i]);
        std::vector<zt::test::SessionStep> s = {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                                                send("enterPlayer", {"NORTH", "caio", "av03"}),
                                                send("enterPlayer", {"WEST", "bia", "av02"}),
                                                send("enterPlayer", {"EAST", "duda", "av04"}),
                                                send("beginDistribution"),
                                                send("createDeck", {52})};
        // The lists go out in the order South, North, West, East, which is not the playing order
        // of TURNS.
        pf::List lists;
        for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"})
            lists.push_back(pf::toValue(server_.hands[seat]));
        s.push_back(send("distributeSpades", lists));
        // Leaves the dealing time to finish before the client's calls are looked for.
        s.push_back(wait(4000));
        // The server answers onScreenReady with South's hand; the next expected call is
        // onReadyToPlay, which ends the deal.
        s.push_back(
            expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(server_.hands["SOUTH"])}));
        s.push_back(wait(1000));
        s.push_back(expect("onReadyToPlay"));
        return s;
    }
    /// South looks at its cards and bids 2; then the other seats bid.
    std::vector<zt::test::SessionStep> bidTwoAndTheOthers() {
        // The number sent with needSetBid is the highest bid South may make; 13 leaves the whole
        // range open.
        std::vector<zt::test::SessionStep> s = {send("needSetBid", {13}), wait(400),
                                                act("South looks and bids 2",
                                                    [this] {
                                                        // The second dialog opens from this tap, so the
                                                        // order of the two taps matters.
                                                        tap(dialogButton("bet_dialog_1", "see_cards"));
                                                        tap(dialogButton("bet_dialog_2", "button2"));
                                                    }),
                                                expect("onSetBid", {2}), send("setBid", {"SOUTH", 2})};
        for (auto& step : otherBids()) s.push_back(std::move(step));
        return s;
    }
    // The pair West and East bids 4 + 0 and North adds 3 to South's bid. The expected contract
    // figures in the tests come from these numbers.
    std::vector<zt::test::SessionStep> otherBids() {
        return {send("setBid", {"WEST", 4}), send("setBid", {"NORTH", 3}), send("setBid", {"EAST", 0}),
                wait(600)};
    }
    /// One trick from the leader, the user's card played by taps (or dragged onto the play area); the
    /// leader becomes the winner.
    std::vector<zt::test::SessionStep> trick(std::string& leader, bool byDrag = false) {
        return playTrick(server_, leader, byDrag, 2200);
    }
};

TEST_F(SpadesTableTest, UprightWithAnAdvertStripTheSideHandsCloseUpAndWestsStartsAtItsMarker) {
    useSize(640, 1137, false);
    // Spades has to be listed as a portrait game before the table is opened, since the screen's
    // orientation is checked right after.
    ResourceBundle::portraitGames = "spades";
    // The list of portrait games is process-wide. The destructor clears it even when an ASSERT
    // leaves the test early.
    struct Restore {
        ~Restore() { ResourceBundle::portraitGames.clear(); }
    } restore;
    connect();
    auto t = open("GALERA");
    ASSERT_FALSE(t->isLandscape());
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    const bool ads = t->getOrientationString() == "portrait_ads";
    EXPECT_TRUE(ads) << t->getOrientationString();
    // With the advert strip the side hands have less height, so the cards stand 11 apart where the
    // plain upright table uses 19.
    const int step = ads ? 11 : 19;
    const double west = t->getObj("hand_west")->y(), east = t->getObj("hand_east")->y();
    for (size_t k = 0; k < t->westHandList.size(); ++k) {
        // A signed copy of the index, because West's offsets are subtracted and an unsigned value
        // would wrap round.
        const int i = static_cast<int>(k);
        // West's first card lies on its marker and each later one 11 less: card 12 is at west -
        // 132. East starts 113 before its marker and runs the other way, so its card 12 ends at
        // east + 19.
        EXPECT_EQ(t->westHandList[k]->y(), west - step * i + (ads ? 0 : 113)) << "West's card " << k;
        EXPECT_EQ(t->eastHandList[k]->y(), east + step * i - 113) << "East's card " << k;
    }
}

TEST_F(SpadesTableTest, SouthLooksAtItsCardsAndBidsAndTheLabelsAndContractPanelFollow) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    EXPECT_TRUE(eachCardOnce(52));
    for (const auto& c : t->southHandList) EXPECT_TRUE(c->fliped()) << "South's cards wait face down";
    std::vector<zt::test::SessionStep> bidding = {
        send("playerBetting", {"ana is bidding"}),
        send("needSetBid", {4}),
        wait(400),
        check("the first dialog asks", [&] { return t->getObj("bet_dialog_1")->visible(); }),
        act("South taps to see the cards", [&] { tap(dialogButton("bet_dialog_1", "see_cards")); }),
        check("the cards turn up, the numbers above the limit are off",
              [&] {
                  // needSetBid came with 4, so the button for 5 must be off and deaf to the mouse
                  // while the cards are already face up.
                  auto five = t->getObjAs<pf::MovieClip>("bet_dialog_2")->getChild<pf::MovieClip>("button5");
                  return !t->southHandList.front()->fliped() && t->getObj("bet_dialog_2")->visible() &&
                         five->currentLabel() == "off" && !five->mouseEnabled();
              }),
        act("a tap on 5 (off) and one on 3",
            [&] {
                // The tap on 5 must send nothing. If it made a bid, the dialog would close on it
                // and the expected onSetBid with 3 would fail.
                tap(dialogButton("bet_dialog_2", "button5"));
                tap(dialogButton("bet_dialog_2", "button3"));
            }),
        expect("onSetBid", {3}),
        check("the dialog has closed", [&] { return !t->getObj("bet_dialog_2")->visible(); }),
        send("setBid", {"SOUTH", 3}),
        wait(300),
        check("South's label reads 0/3, the panel waits for every bid",
              [&] { return label("south") == "0/3" && !t->getObj("contract_pts")->visible(); }),
    };
    ASSERT_TRUE(s.run(bidding));
    // The contract panel was still hidden after South's bid and comes up once the fourth seat has
    // bid.
    ASSERT_TRUE(s.run(otherBids()));
    EXPECT_TRUE(t->getObj("contract_pts")->visible());
    auto panel = t->getObjAs<pf::MovieClip>("contract_pts");
    // South's 3 and North's 3 make 6 for the pair, with no trick taken yet; West's 4 and East's 0
    // make the 4 below.
    EXPECT_EQ(panel->getChild<pf::TextField>("usPts")->text(), "0/6");
    EXPECT_EQ(panel->getChild<pf::TextField>("themPts")->text(), "0/4");
    EXPECT_EQ(panel->getChild<pf::TextField>("usTxt")->text(),
              ZTStringUtils::toUpperCase(GameScreen::getString("we")));
    // The colour follows the pair, not the seat: East has bid 0 and taken 0, but the pair has none
    // of the 4 tricks it needs.
    EXPECT_EQ(t->getObjAs<pf::MovieClip>("bet_east")->currentLabel(), "red");
    EXPECT_EQ(label("east"), "0/0");
}

TEST_F(SpadesTableTest, AWholeHandIsPlayedByTapsAndDragsToTheScorePanelAndTheMatchEnds) {
    const auto caught = zt::test::catchFinalScreen();
    // A reference to the caught pointer, so that the value filled in when the final screen is
    // asked for can be seen at the end of the test.
    pf::MapPtr& finalInfo = *caught;
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // Carries the number read in one step to the later step that expects one less.
    int shownSeconds = 0;
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run(bidTwoAndTheOthers()));
    std::string leader = "SOUTH";
    for (int k = 0; k < SpadesGameScreen::HAND_CARDS; ++k) {
        // Every other card of the user's is dragged onto the play area.
        ASSERT_TRUE(s.run(trick(leader, k % 2 == 1))) << "trick " << k + 1;
        // Each card must be in exactly one place after the trick, whether still held, on the table
        // or captured, so a lost or doubled card shows at the trick that caused it.
        ASSERT_TRUE(eachCardOnce(52)) << "after trick " << k + 1;
        // A trick puts four cards on the winner's pile, so three tricks won mean twelve cards
        // there. This ties the table's own count to what the server worked out.
        for (const char* seat : TURNS)
            EXPECT_EQ(t->wins[seat] * 4, static_cast<int>(server_.won[seat].size()))
                << seat << " trick " << k + 1;
    }
    // All spades have been played by now, so they must count as broken.
    EXPECT_TRUE(t->spadesLiberated);
    // North bid 3, and its taken tricks come from the server's pile, so the label is checked
    // against a count the screen did not make.
    EXPECT_EQ(label("north"),
              SpadesGameScreen::betText(static_cast<int>(server_.won["NORTH"].size()) / 4, 3));
    // The first pair gains 52 and the second loses 40, which marks the first as winner. The totals
    // also give the bag counts: 253 ends in 3, and 37 with a penalty gives 7 + 10 = 17.
    auto info = pf::Map::make();
    info->put("TEAM1", 52);
    info->put("TEAM2", -40);
    info->put("TOTAL1", 253);
    info->put("TOTAL2", 37);
    info->put("BAG_PENALTY2", -100);
    ASSERT_TRUE(s.run(
        {send("endMatch", {info}), wait(2000),
         check("the panel stands on the GUI layer, the scoreboard shows the totals after it",
               [&] {
                   auto p = t->matchScreen->matchScreen;
                   // The panel is taken from the screen's own member and its parent is compared,
                   // because it is attached to the GUI layer only while it is shown.
                   return p->parent() == t->guiLayer.get() && p->alpha() == 1 &&
                          p->getChild<pf::TextField>("totalSV1")->text() == "3" &&
                          p->getChild<pf::TextField>("totalSV2")->text() == "17" &&
                          p->getChild<pf::MovieClip>("winners1")->visible() &&
                          !p->getChild<pf::MovieClip>("winners2")->visible() &&
                          !t->getObj("bet_north")->visible();
               }),
         check("the panel counts down the seconds to the next hand",
               [&] {
                   // Two seconds have passed since endMatch. The range of 6 to 8 allows for the
                   // moment at which the countdown started, and the exact value is kept for the
                   // next comparison.
                   shownSeconds = secondsLeft(*t);
                   return shownSeconds >= 6 && shownSeconds <= 8;
               }),
         wait(1000),
         check("a second later it shows one less", [&] { return secondsLeft(*t) == shownSeconds - 1; }),
         expectNo("onEndMatch"), wait(5800), expect("onEndMatch"),
         check("the panel has gone and its countdown stopped on 1",
               [&] { return t->matchScreen->matchScreen->parent() == nullptr && secondsLeft(*t) == 1; }),
         wait(3000), check("no tick after the panel left", [&] { return secondsLeft(*t) == 1; }),
         send("updateScoreboard", {520, 310}), send("endGame", {pf::Map::make()}), wait(500)}));
    // The caught map is set when endGame has led to the final screen, which is the proof that the
    // match ended.
    ASSERT_TRUE(finalInfo);
    // Takes the catching function away again, since the screen hooks are shared by the tests.
    ScreenHooks::set({});
}

// The turn is taken when its step shows it, not when the call comes; while another seat plays South
// may already choose its card, and a tap on the table then sends nothing until South's turn shows.
TEST_F(SpadesTableTest, SouthChoosesACardWhileOthersPlayAndPlaysItOnceItsTurnShows) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run(bidTwoAndTheOthers()));
    // The deal gives South this card, as card 0 of the round, so it can be led in any run.
    const std::string ace = trickCode("p", 1);
    // The checks stand both before and after the 300 ms wait, because setCurrentPlayer is taken up
    // by a later step of the table. A check right after the call has to find West still in turn.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"WEST"}),
        wait(300),
        act("South presses its ace of clubs and taps the table",
            [&] {
                // The first tap chooses the card and the tap on the table would play it. Off turn
                // the choice stays and the second tap has no effect.
                tap(southCard(ace));
                tapTable();
            }),
        check("the ace is chosen", [&] { return t->selectedCard == southCard(ace) && !t->isMyTurn(); }),
        expectNo("onPlay"),
        send("setCurrentPlayer", {"SOUTH"}),
        check("the turn waits for its step",
              [&] { return !t->isMyTurn() && t->currentPlayerPosition == "WEST"; }),
        wait(300),
        check("and is South's once shown",
              [&] { return t->isMyTurn() && t->currentPlayerPosition == "SOUTH"; }),
        act("South taps the table", [&] { tapTable(); }),
        expect("onPlay", {ace}).thenSend("playPiece", {"SOUTH", ace}),
        send("setCurrentPlayer", {"WEST"}),
        wait(800),
        act("West to play: South presses its nine of clubs", [&] { tap(southCard(trickCode("p", 9))); }),
        check("the nine is chosen off turn as well",
              [&] { return t->selectedCard && t->selectedCard == southCard(trickCode("p", 9)); }),
    }));
}

// A play the server refuses: the hand stays locked after "onPlay" until the server gives South the
// turn again; its message shows and takes the spinner away, and South then plays another card.
TEST_F(SpadesTableTest, APlayTheServerRefusesLeavesTheHandLockedUntilSouthsTurnComesBack) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run(bidTwoAndTheOthers()));
    // Both cards are clubs of South's by the deal, so the nine is a proper play once the ace has
    // been refused.
    const std::string ace = trickCode("p", 1), nine = trickCode("p", 9);
    // Chooses the card and then taps the table, the two taps that make a play when it is South's
    // turn.
    auto playByTaps = [&](const std::string& card) {
        tap(southCard(card));
        tapTable();
    };
    // The nine is tried three times: while the ace awaits its answer, after the error message, and
    // after South's turn is given again. Only the last try may send onPlay.
    ASSERT_TRUE(s.run({
        send("setCurrentPlayer", {"SOUTH"}),
        wait(300),
        act("South plays its ace of clubs", [&] { playByTaps(ace); }),
        expect("onPlay", {ace}),
        check("the spinner waits for the server", [&] { return t->tools().isLoadingIconVisible(); }),
        act("and taps its nine and the table", [&] { playByTaps(nine); }),
        expectNo("onPlay"),
        send("errorMessage", {"mustPlaySuit"}),
        wait(200),
        check("the server's message shows, the spinner has gone and the ace is still held",
              [&] {
                  // The toast is compared with the translated text, and a non-null southCard(ace)
                  // shows that the refused card never left the hand.
                  return t->errorMsg->visible() &&
                         t->toast().text() == GameScreen::getString("mustPlaySuit") &&
                         !t->tools().isLoadingIconVisible() && southCard(ace);
              }),
        act("the message is tapped away and South plays the nine",
            [&] {
                // The message is tapped away before the cards are tapped. Even then the nine is
                // not sent, so the lock depends on the turn and not on the message being gone.
                tap(t->errorMsg);
                playByTaps(nine);
            }),
        expectNo("onPlay"),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(300),
        act("with its turn back South plays the nine", [&] { playByTaps(nine); }),
        expect("onPlay", {nine}).thenSend("playPiece", {"SOUTH", nine}),
        wait(800),
        check("the nine lies on the table, the ace in the hand",
              [&] { return t->getCardOnDiscard("SOUTH") && !southCard(nine) && southCard(ace); }),
    }));
}

TEST_F(SpadesTableTest, TheFirstDialogsTimeOutBidsDoubleNilAndShowsSouthsCards) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // The turn time is 5000 ms. After 3000 nothing may be sent, and after 5500 the call must have
    // come without any tap. The server's -1 stands for the double nil and is written as 00.
    ASSERT_TRUE(s.run(
        {send("needSetBid", {13}), send("showNewPlayTimeSpades", {5000, "SOUTH"}), wait(3000),
         expectNo("onDoubleNil"), wait(2500), expect("onDoubleNil"),
         check("the dialog closed, South's cards face up",
               [&] { return !t->getObj("bet_dialog_1")->visible() && !t->southHandList.front()->fliped(); }),
         send("setBid", {"SOUTH", -1}), wait(300),
         check("a double nil reads 0/00", [&] { return label("south") == "0/00"; })}));
}

// The bid's time-out is the turn's time: once the server takes the time away, the open dialog waits.
TEST_F(SpadesTableTest, AHiddenTurnTimeLeavesTheBidDialogOpen) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // 1500 + 6000 ms runs well past the 5000 of the turn time, so a timer that survived
    // hidePlayTime would have sent onDoubleNil.
    ASSERT_TRUE(
        s.run({send("needSetBid", {13}), send("showNewPlayTimeSpades", {5000, "SOUTH"}), wait(1500),
               send("hidePlayTime", {"SOUTH"}), wait(6000), expectNo("onDoubleNil"),
               check("the first dialog still asks", [&] { return t->getObj("bet_dialog_1")->visible(); })}));
}

TEST_F(SpadesTableTest, ARestoreNeverDoublesACardAndAsksSouthsBidWhenEastHasBid) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // The five of spades is also put into West's hand below, to show that the first owner keeps
    // it.
    const std::vector<std::string> south = {trickCode("p", 2), trickCode("p", 9), trickCode("o", 4),
                                            trickCode("e", 5), trickCode("e", 11)};
    // refreshBid carries the seat, the tricks taken and the bid; -2 means that the seat has not
    // bid. South's hand is sent twice on purpose, and North's comes in two parts.
    ASSERT_TRUE(s.run(
        {send("beginRefresh"), send("refreshBid", {"SOUTH", 0, -2}), send("refreshBid", {"NORTH", 0, 13}),
         send("refreshBid", {"EAST", 0, 2}), send("refreshHand", {"SOUTH", pf::toValue(south)}),
         send("refreshHand", {"SOUTH", pf::toValue(south)}),
         send("refreshHand",
              {"WEST", pf::toValue(std::vector<std::string>{trickCode("o", 9), trickCode("e", 5)})}),
         send("refreshHand", {"NORTH", pf::toValue(std::vector<std::string>{trickCode("c", 3)})}),
         send("refreshHand", {"NORTH", pf::toValue(std::vector<std::string>{trickCode("c", 4)})}),
         send("refreshCaptured",
              {"EAST", pf::toValue(std::vector<std::string>{trickCode("c", 5), trickCode("c", 6),
                                                            trickCode("c", 7), trickCode("c", 8)})}),
         send("endRefresh"), wait(9000)}));
    EXPECT_EQ(t->southHandList.size(), 5u);
    EXPECT_EQ(t->westHandList.size(), 1u) << "the five of spades is South's already";
    EXPECT_EQ(t->northHandList.size(), 2u) << "a second refresh adds only what is new";
    // South's 5, West's 1, North's 2 and East's 4 captured cards make 12; the repeated hand and
    // the doubled spade add none.
    EXPECT_TRUE(eachCardOnce(12));
    for (const auto& c : t->southHandList) EXPECT_TRUE(c->fliped()) << "South has not bid: face down";
    EXPECT_EQ(cornersNotFor(t->southHandList, 5), "") << "the restored hand wears the corners of its size";
    auto bet = t->getObj("bet_east");
    // East took no trick in refreshBid but has four captured cards, so the order of label and
    // cards can be checked.
    ASSERT_EQ(t->capturedEast.size(), 4u);
    for (const auto& c : t->capturedEast)
        EXPECT_GT(bet->parent()->getChildIndex(bet), bet->parent()->getChildIndex(c))
            << "East's bid label on top";
    // South's turn to bid follows East's. East has a bid and South has none, so the restore opens
    // the dialog without a needSetBid from the server.
    ASSERT_TRUE(t->getObj("bet_dialog_1")->visible());
    // A pair cannot bid more than the 13 tricks of a hand: 13 - 13 leaves South nothing but 0.
    EXPECT_EQ(t->bidLimit, 0) << "North bid 13";
    EXPECT_EQ(label("south"), "0/-2");
}

// A double nil counts -1 in the labels' colours but 0 in the contract panel; a nil bidder who has taken
// a trick shows its penalty, a seat that bid tricks never does.
TEST_F(SpadesTableTest, RestoredBidsColourTheLabelsFillTheContractPanelAndMarkNilPenalties) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // Reads a text of the contract panel at the time of the call, so the same helper serves before
    // and after the second refresh.
    auto panelText = [&](const char* field) {
        return t->getObjAs<pf::MovieClip>("contract_pts")->getChild<pf::TextField>(field)->text();
    };
    // Gives the label of the clip's current frame, or that of a named child clip when one is
    // passed.
    auto frameOf = [&](const std::string& clip, const char* child = nullptr) {
        auto mc = t->getObjAs<pf::MovieClip>(clip);
        return child ? mc->getChild<pf::MovieClip>(child)->currentLabel() : mc->currentLabel();
    };
    auto penalty = [&](const std::string& seat) {
        return t->getObjAs<pf::TextField>("penalidade_" + seat)->text();
    };
    // Labels and panel follow each refreshBid directly; the checks are made without an endRefresh.
    ASSERT_TRUE(s.run({send("beginRefresh"), send("refreshBid", {"SOUTH", 2, -1}),
                       send("refreshBid", {"NORTH", 0, 3}), send("refreshBid", {"WEST", 1, 0}),
                       send("refreshBid", {"EAST", 0, 4})}));
    EXPECT_EQ(label("south"), "2/00");
    EXPECT_EQ(frameOf("bet_south"), "green") << "two tricks reach the pair's -1 + 3";
    EXPECT_EQ(frameOf("bet_north"), "green");
    // West has 1 trick and East 0, short of the 0 + 4 the pair bid.
    EXPECT_EQ(frameOf("bet_west"), "red");
    ASSERT_TRUE(t->getObj("contract_pts")->visible());
    // South's 2 tricks and North's 0 stand against 0 + 3, because the double nil adds nothing to
    // the contract here. The pair is one short, so the panel and the green label differ.
    EXPECT_EQ(panelText("usPts"), "2/3");
    EXPECT_EQ(frameOf("contract_pts", "usContract"), "defesa") << "the panel counts the double nil as 0";
    EXPECT_EQ(panelText("themPts"), "1/4");
    // South bid a double nil and took tricks, which costs 200; West's broken nil costs 100.
    EXPECT_EQ(penalty("south"), "-200");
    EXPECT_EQ(penalty("west"), "-100");
    EXPECT_EQ(penalty("north"), "");
    // A later refreshBid replaces the seat's figures. North's first trick brings the pair to 2 + 1
    // = 3 of 3, which changes the panel's frame.
    ASSERT_TRUE(s.run({send("refreshBid", {"NORTH", 1, 3}), send("refreshBid", {"EAST", 2, 4})}));
    EXPECT_EQ(frameOf("contract_pts", "usContract"), "ataque");
    EXPECT_EQ(panelText("usPts"), "3/3");
    EXPECT_EQ(penalty("north"), "") << "a seat that bid tricks has no penalty";
    // East has 2 of the 4 tricks it bid, but missing a bid is not a nil penalty.
    EXPECT_EQ(penalty("east"), "");
}

TEST_F(SpadesTableTest, AfterARestoreASpadeLeadIsRefusedUntilSpadesAreBroken) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // One club beside two spades: with only spades in hand the lead would be allowed, and the
    // refusal could not be seen.
    const std::vector<std::string> south = {trickCode("p", 2), trickCode("e", 5), trickCode("e", 11)};
    ASSERT_TRUE(
        s.run({send("beginRefresh"), send("refreshBid", {"SOUTH", 1, 2}),
               send("refreshHand", {"SOUTH", pf::toValue(south)}),
               send("refreshHand", {"WEST", pf::toValue(std::vector<std::string>{
                                                trickCode("o", 9), trickCode("o", 5), trickCode("o", 1)})}),
               send("refreshHand", {"NORTH", pf::toValue(std::vector<std::string>{
                                                 trickCode("c", 3), trickCode("c", 5), trickCode("c", 1)})}),
               send("refreshHand", {"EAST", pf::toValue(std::vector<std::string>{
                                                trickCode("p", 3), trickCode("p", 5), trickCode("p", 1)})}),
               send("refreshFirstHand", {"SOUTH", false}), send("endRefresh"),
               send("setCurrentPlayer", {"SOUTH"}), wait(9000),
               act("South taps a spade and the table",
                   [&] {
                       // South leads, spades are not broken and a club is held, so the table tap
                       // brings up the message and sends no play.
                       tap(southCard(trickCode("e", 5)));
                       tapTable();
                   }),
               expectNo("onPlay"), wait(600),
               act("then the club",
                   [&] {
                       // The message goes first, then the spade is tapped once more and the club
                       // chosen. The expected onPlay carries the club alone.
                       tap(t->errorMsg);
                       tap(southCard(trickCode("e", 5)));
                       tap(southCard(trickCode("p", 2)));
                       tapTable();
                   }),
               expect("onPlay", {trickCode("p", 2)})}));
    // With the bid of 2 on record the restored hand lies open, unlike a restore in which South's
    // bid is -2.
    EXPECT_FALSE(southCard(trickCode("e", 5))->fliped()) << "South's bid is recorded: face up";
}

TEST_F(SpadesTableTest, BadCallsFromTheServerAreLoggedAndChangeNothing) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // A card that South certainly holds. Sent as North's play it names a card that is in another
    // hand, which must neither move it nor copy it.
    const std::string southsCard = t->southHandList.front()->value();
    // The calls name an unknown seat, a card the seat does not hold, a code that is no card, and
    // calls with nothing to act on. They run in one session, so each must also leave the table
    // able to take the next.
    ASSERT_TRUE(s.run({
        send("setBid", {"NOBODY", 3}),
        send("playPiece", {"NOBODY", southsCard}),
        send("playPiece", {"NORTH", southsCard}),
        send("playPiece", {"EAST", "z99a99"}),
        send("endTurn", {"WEST"}),
        send("refreshMeld", {"EAST", southsCard}),
        send("refreshBid", {"NOBODY", 1, 1}),
        wait(2000),
    }));
    EXPECT_EQ(t->southHandList.size(), 13u);
    EXPECT_EQ(t->northHandList.size(), 13u);
    // Neither setBid nor refreshBid may make an entry for a seat that does not exist.
    EXPECT_TRUE(t->bids.empty());
    EXPECT_FALSE(t->getCardOnDiscard("EAST"));
    // The full count shows that the refused plays neither removed a card nor made a second one.
    EXPECT_TRUE(eachCardOnce(52));
}

// ---------------------------------------------------------------------- the panel's figures

TEST(SpadesPanelTest, BagCountsAndWinnerMarksFollowTheFigures) {
    struct Case {
        int total, penalty, bags;
    };
    // The count is the last digit of the total, sign left aside, plus 10 when a bag penalty was
    // taken: 253 gives 3, -41 gives 1, 37 with a penalty gives 17 and 120 with a penalty gives 10.
    for (const Case& c : {Case{253, 0, 3}, Case{37, -100, 17}, Case{-41, 0, 1}, Case{120, -100, 10}})
        EXPECT_EQ(SpadesGameMatchScreen::bagCount(c.total, c.penalty), c.bags) << c.total << " " << c.penalty;
}

TEST_F(SpadesTableTest, ThePanelsRowsAndTheFirstBidDialogSpeakTheUsersLanguage) {
    // The chosen language is process-wide, and an ASSERT may leave the loop in the middle, so the
    // destructor sets English again.
    struct Restore {
        ~Restore() { ResourceBundle::setUserPreferredLocale("english"); }
    } restore;
    const struct {
        const char* language;
        const char* tricks;
        const char* bags;
        const char* bagCount;
        const char* total;
        const char* doubleNil;
    } cases[] = {
        {"english", "Tricks", "Bags", "Bag count", "Total", "Double nil"},
        {"português", "Vazas", "Sobrevazas", "Total de sobrevazas", "Total", "Nulo duplo"},
        {"español", "Bazas", "Sobrebazas", "Total de sobrebazas", "Total", "Nil doble"},
        {"français", "Plis", "Surlevées", "Total des surlevées", "Total", "Double nil"},
        {"italiano", "Prese", "Prese in più", "Totale prese in più", "Totale", "Nil doppio"},
        {"deutsch", "Stiche", "Überstiche", "Überstiche gesamt", "Gesamt", "Doppel-Nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResourceBundle::setUserPreferredLocale(c.language);
        // A new table is opened after each change of language, so its texts are made under that
        // language.
        auto t = open("GALERA");
        auto panel = t->matchScreen->matchScreen;
        auto row = [&](const char* field) {
            return panel->getChild<pf::TextField>(std::string(field) + "Label");
        };
        // The labels are fetched by field name, and all five must exist before their texts are
        // read below.
        ASSERT_TRUE(row("vazas") && row("sobrev") && row("totalSV") && row("total") && row("nula"));
        EXPECT_EQ(row("vazas")->text(), c.tricks);
        EXPECT_EQ(row("sobrev")->text(), c.bags);
        EXPECT_EQ(row("totalSV")->text(), c.bagCount);
        EXPECT_EQ(row("total")->text(), c.total);
        // Compared with the bundle's own text for nil, so the table of cases needs no column for
        // it.
        EXPECT_EQ(row("nula")->text(), ResourceBundle::get("nil"));
        // The other rows show a text of the bundle, never a key that has none.
        for (const char* field : {"ptosVazas", "penalidade", "totalMatch"}) {
            ASSERT_TRUE(row(field)) << field;
            EXPECT_FALSE(row(field)->text().empty()) << field;
            // A key without a translation would show as itself. A result of npos means that the
            // text does not begin with the key prefix.
            EXPECT_EQ(row(field)->text().rfind("spades", 0), std::string::npos) << field;
        }
        auto dialog = table->getObjAs<pf::MovieClip>("bet_dialog_1");
        ASSERT_TRUE(dialog);
        auto doubleNil = dialog->getChild<pf::MovieClip>("double_nil");
        ASSERT_TRUE(doubleNil);
        EXPECT_EQ(doubleNil->getChild<pf::TextField>("value")->text(), c.doubleNil);
        // The table is closed and released, and the clock moved on, before the next language opens
        // its own.
        t->close(false);
        table.reset();
        advance(100);
    }
}

// The user's hand keeps every corner laid out for its size and in sight in both orientations: turned
// over, and after a play (the played card's corner laid out for one card).
TEST_F(SpadesTableTest, EveryCornerOfAFullHandStaysInSightOnTheLandscapeAndTheUprightTable) {
    struct Restore {
        ~Restore() { ResourceBundle::portraitGames.clear(); }
    } restore;
    // Both orientations run in one test, so the second pass also shows that closing the first
    // table leaves nothing behind that disturbs the corners.
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "upright");
        useSize(landscape ? 1137 : 640, landscape ? 640 : 1137, landscape);
        ResourceBundle::portraitGames = landscape ? "" : "spades";
        // The connection is made in the first pass and serves the second as well; the session gets
        // another number there.
        if (landscape) connect();
        auto t = open("GALERA");
        ASSERT_EQ(t->isLandscape(), landscape);
        auto s = session(*t, landscape ? 7 : 8);
        ASSERT_TRUE(s.run(deal()));
        // The user's cards are dealt face down; a look at them turns them over.
        ASSERT_TRUE(
            s.run({send("needSetBid", {13}), wait(400),
                   act("South looks at its cards", [&] { tap(dialogButton("bet_dialog_1", "see_cards")); }),
                   wait(1500)}));
        ASSERT_EQ(t->southHandList.size(), 13u);
        // An output argument of coveredCorners(). The test asserts just the returned text, which
        // is empty when no corner is hidden.
        int tens = 0;
        EXPECT_EQ(cornersNotFor(t->southHandList, 13), "");
        // Two different checks: the corners are laid out for the size of the hand, and no
        // neighbouring card covers them where they lie.
        EXPECT_EQ(coveredCorners(tens), "");
        ASSERT_TRUE(s.run({act("South bids 2", [&] { tap(dialogButton("bet_dialog_2", "button2")); }),
                           expect("onSetBid", {2}), send("setBid", {"SOUTH", 2})}));
        ASSERT_TRUE(s.run(otherBids()));
        std::string leader = "SOUTH";
        // A copy of the list, because the trick takes the played card out of southHandList and the
        // comparison below needs the thirteen.
        const auto hand = t->southHandList;
        ASSERT_TRUE(s.run(trick(leader)));
        CardPtr played;
        // The played card is the one in the old list that the hand no longer holds. It is found
        // this way because the trick script picks the card itself.
        for (const auto& c : hand)
            if (std::find(t->southHandList.begin(), t->southHandList.end(), c) == t->southHandList.end())
                played = c;
        ASSERT_TRUE(played);
        EXPECT_EQ(cornersNotFor({played}, 1), "") << "the played card's corner is laid out for one card";
        // The remaining hand has to be laid out afresh for 12 cards, not keep the corners it had
        // with 13.
        ASSERT_EQ(t->southHandList.size(), 12u);
        EXPECT_EQ(cornersNotFor(t->southHandList, 12), "");
        EXPECT_EQ(coveredCorners(tens), "");
        // The landscape table is closed and released before the size and the portrait list change
        // for the upright pass.
        t->close(false);
        table.reset();
    }
}

}  // namespace
