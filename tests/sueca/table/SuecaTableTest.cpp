// The Sueca table against a scripted server: the deal with the trump, the sorted hand, the user's
// play by taps (a renege refused on the table, the card sent in the protocol's words), a trick
// collected, and a restore that never doubles a hand.
#include <gtest/gtest.h>

#include "../offline/SuecaEarlierSave.h"
#include "SuecaTableFixture.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "sueca/system/SuecaSystem.h"
#include "support/FakeRemoteConfig.h"
#include "support/StderrFile.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "support/TrickTableScript.h"
#include "utils/AppShell.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using zt::test::SuecaTableTest;

// Plays one whole online trick as a single script. The script list is built before anything runs,
// so its lambdas hold references to t and tapPoint, and both must outlive the run at the end of
// the body. The deal has to finish first: the taps need South's sorted hand on the table.
TEST_F(SuecaTableTest, AnOnlineTrickIsDealtPlayedByTapsAndCollected) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // Filled in by a later tap step and read by the check of the loading icon after it. It is
    // declared out here because the two steps are separate lambdas that share the value by
    // reference.
    pf::Point tapPoint;
    EXPECT_EQ(t->southHandList.size(), 10u);
    EXPECT_EQ(t->eastHandList.size(), 10u);
    EXPECT_EQ(t->eastHandList.back()->value(), "p03a04");  // the trump card is the last seat's tenth
    EXPECT_EQ(t->trunfoSuit, "p");
    EXPECT_EQ(t->currentPlayerPosition, "WEST");  // the held-back turn, applied after the sort
    // West leads a diamond; the user, holding diamonds, taps a spade: refused on the table.
    std::vector<zt::test::SessionStep> trick = {
        send("updateFirstCardPlayed", {"o"}),
        send("playPiece", {"WEST", "o01a13"}),
        send("setCurrentPlayer", {"NORTH"}),
        send("playPiece", {"NORTH", "o03a04"}),
        send("setCurrentPlayer", {"EAST"}),
        send("playPiece", {"EAST", "o02a03"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(3000),
        act("the user taps a spade and the table",
            [&] {
                // South still holds six diamonds and the led suit is "o", so the spade may be
                // chosen but not laid. The tap on the card chooses it, the tap on clickArea tries
                // to play it, and the expectNo that follows proves that nothing went to the
                // server.
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            }),
        expectNo("onPlay"),
        act("the user taps the spade again (lowered) and a diamond, then the table off its middle",
            [&] {
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*southCard("o07a12")));
                // The tap lands 90 right and 50 below the middle on purpose. An icon simply placed
                // at the centre of the area would pass a tap in the middle, but it fails here.
                const pf::Point mid = pf::HeadlessHost::centerOf(*t->getObj("clickArea"));
                tapPoint = {mid.x + 90, mid.y + 50};
                host.tap(tapPoint.x, tapPoint.y);
            }),
        expect("onPlay", {"o07a12"}),
        check("the loading icon turns where the table was tapped",
              [&] { return zt::test::loadingIconAt(*t, tapPoint); }),
        send("playPiece", {"SOUTH", "o07a12"}),
        check("the laid card takes the icon away", [&] { return !t->tools().isLoadingIconVisible(); }),
        send("endTurn", {"WEST", 21, 0}),
        wait(3000),
        check("the trick lies on West's pile, the points are shown",
              [&] {
                  // Four cards on West's pile with West's trick spot empty means the cards have
                  // moved, not been copied. South started with ten cards and played one, so nine
                  // are left.
                  return t->capturedWest.size() == 4 && !t->getCardOnDiscard("WEST") &&
                         t->southHandList.size() == 9;
              }),
    };
    ASSERT_TRUE(s.run(trick));
}

// Lying, each seat has its own pile; upright, each side shares one. A pile draws one card in eight of
// its stack: the first card of its first trick, the third of its second.
TEST_F(SuecaTableTest, APictureLeftFadedIsFullyOpaqueAsItSetsOffForItsPlaceInTheGame) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    // Set in the act step below, once the pictures exist, and read again by the two checks.
    // Looking them up here would be too early, since the seats are entered by the script itself.
    pf::DisplayObjectPtr west, spot;
    std::vector<zt::test::SessionStep> steps = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        wait(3000),
        act("West's picture is left faded",
            [&] {
                // The first object is the picture that moves, the second marks the place it moves
                // to. Comparing their coordinates tells later whether the move is still under way
                // or done.
                west = t->getObj("avatar_hide_west");
                spot = t->getObj("avatar_game_west");
                ASSERT_TRUE(west && spot);
                // Stands for a fade that was cut short. Without a reset at the start of the move,
                // the picture would travel to its place at an alpha of 0.2.
                west->setAlpha(0.2);
            }),
        send("beginDistribution"),
        wait(100),
        check("a tenth of a second into its move it is fully opaque, still on its way",
              [&] { return west->alpha() == 1 && west->visible() && west->x() != spot->x(); }),
        wait(1500),
        check("it stands at its place", [&] { return west->x() == spot->x() && west->y() == spot->y(); }),
    };
    ASSERT_TRUE(s.run(steps));
}

// Runs the same two tricks twice, first lying and then upright. Lying, South's trick goes to
// capturedSouth and North's to capturedNorth. Upright, both go to capturedNorth, one on top of the
// other, so the second trick starts at index 4 of that pile.
TEST_F(SuecaTableTest, TricksGoToTheirPilesLyingOrUprightWithOneCardInEightDrawn) {
    struct Restore {
        // portraitGames is static and outlives the test. A destructor clears it even when an
        // ASSERT leaves the body halfway, so the tables of later tests do not open upright.
        ~Restore() { ResourceBundle::portraitGames.clear(); }
    } restore;
    connect();
    // Each pass opens a new table and gives its session a number of its own, 7 and then 8.
    int instance = 7;
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        if (upright) {
            // Size and portrait list are set before open(), because the table is laid out as it is
            // made. The isLandscape() check below confirms that the pass really got the layout it
            // asked for.
            useSize(640, 1137, false);
            ResourceBundle::portraitGames = "sueca";
        }
        auto t = open("GALERA");
        auto s = session(*t, instance++);
        ASSERT_TRUE(s.run(deal()));
        ASSERT_EQ(t->isLandscape(), !upright);
        // The pile's cards in the order South, North, East, West, each at its place on the stack.
        auto stacked = [&](const std::vector<CardPtr>& pile, size_t from, const char* area,
                           size_t drawn) -> bool {
            // A missing area or a pile shorter than from + 4 counts as a failed check. This guard
            // also keeps the loop below from reading past the end of the pile.
            auto m = t->getObj(area);
            if (!m || pile.size() < from + 4) return false;
            for (size_t i = from; i < from + 4; ++i) {
                const auto& c = pile[i];
                // Each card lies half a unit further left and a quarter unit higher than the one
                // below it, cut to whole units. For index 6 with the marker at 100, 200 that gives
                // x = 97 and y = 198 (198.5 cut). The index counts from the bottom of the pile,
                // not from the start of the trick, so a second trick continues the stack.
                const double place = static_cast<double>(i);
                if (c->x() != static_cast<int>(m->x() - place / 2) ||
                    c->y() != static_cast<int>(m->y() - place / 4) || !c->fliped() ||
                    c->visible() != (i - from == drawn))
                    return false;
            }
            return true;
        };
        std::vector<zt::test::SessionStep> tricks = {
            send("updateFirstCardPlayed", {"o"}),
            send("playPiece", {"WEST", "o01a13"}),
            send("playPiece", {"NORTH", "o03a04"}),
            send("playPiece", {"EAST", "o02a03"}),
            send("playPiece", {"SOUTH", "o07a12"}),
            send("endTurn", {"SOUTH", 0, 21}),
            send("setCurrentPlayer", {"SOUTH"}),
            act("the clock runs until the user's turn shows",
                [&] {
                    // Steps in 20 ms frames and stops at the first one where the turn shows, so
                    // the next check sees the pile at that very moment and not some time later.
                    // The deal left the turn with West, so the loop does run. The 10 second cap
                    // keeps a turn that fails to come from hanging the test; the check then
                    // decides.
                    for (int ms = 0; ms < 10000 && t->currentPlayerPosition != "SOUTH"; ms += 20) advance(20);
                }),
            check("South's trick lies on South's own pile, or on the side's upright, as the turn shows",
                  [&] {
                      // In the upright layout capturedSouth must stay empty. Otherwise a trick put
                      // on both piles would go unnoticed.
                      return upright ? stacked(t->capturedNorth, 0, "captured_north", 0) &&
                                           t->capturedSouth.empty()
                                     : stacked(t->capturedSouth, 0, "captured_south", 0);
                  }),
            send("updateFirstCardPlayed", {"o"}),
            send("playPiece", {"SOUTH", "o05a06"}),
            send("playPiece", {"WEST", "o13a11"}),
            send("playPiece", {"NORTH", "c13a11"}),
            send("playPiece", {"EAST", "c07a12"}),
            send("endTurn", {"NORTH", 0, 42}),
            wait(5000),
            check("North's trick lies on North's pile, or on top of the side's",
                  [&] {
                      // Upright, the second trick fills indexes 4 to 7 and shows its third card,
                      // index 6 of the pile. Lying, it starts a pile of its own at index 0, and
                      // South's earlier four must still be there.
                      return upright ? stacked(t->capturedNorth, 4, "captured_north", 2) &&
                                           t->capturedNorth.size() == 8
                                     : stacked(t->capturedNorth, 0, "captured_north", 0) &&
                                           t->capturedSouth.size() == 4;
                  }),
        };
        ASSERT_TRUE(s.run(tricks));
        // open() replaces the table the fixture holds, and the fixture's destructor closes just
        // the last one, so each pass closes its own.
        t->close(false);
    }
}

// Goes through the ways a press on a card can end: a short move that counts as a tap, a drag let
// go beside the play area, a drop that breaks suit, and a valid drop. The steps build on each
// other: the diamond raised by the first is the one that the second drags back down.
TEST_F(SuecaTableTest, ACardDraggedOntoThePlayAreaIsPlayedAndOneThatMayNotGoThereFliesBack) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // Drags a card from its own centre by an offset, so the distance moved is exact whatever the
    // card's place in the hand. An ASSERT in here leaves the lambda alone; the script's next step
    // then shows the missing drag.
    auto drag = [&](const std::string& code, pf::Point by) {
        auto card = southCard(code);
        ASSERT_TRUE(card);
        const pf::Point from = pf::HeadlessHost::centerOf(*card);
        zt::test::dragCardTo(host, [&](int64_t ms) { advance(ms); }, *card, {from.x + by.x, from.y + by.y});
    };
    auto dropOnTable = [&](const std::string& code) {
        auto card = southCard(code);
        ASSERT_TRUE(card);
        zt::test::dragCardOnto(
            host, [&](int64_t ms) { advance(ms); }, *card, *t->getObj("playArea"));
    };
    // Where a card of the hand rests: its place on the hand's line.
    auto atRest = [&](const std::string& code) {
        // The card must be on the line, not chosen and not highlighted. Checking the height alone
        // would miss a card that came back but is still selected.
        auto card = southCard(code);
        auto line = t->getObj("hand_south");
        return card && line && card->y() == line->y() && !card->selected() && !card->highlight();
    };
    // Y grows downwards, so a raised card has the smaller value.
    const double raisedY = t->getObj("hand_south")->y() - TrickGameScreen::RAISE_Y;
    // The Sueca table marks no led suit: the trick's cards and their badges tell it.
    auto leadMark = [&]() -> bool {
        auto mark = t->getObj("first_suit");
        return mark && mark->visible();
    };
    std::vector<zt::test::SessionStep> trick = {
        send("updateFirstCardPlayed", {"o"}),
        send("playPiece", {"WEST", "o01a13"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(2000),
        // A press that moves less than 15 units both ways is a tap: the card is raised.
        act("the user moves a diamond 14 right and 14 down and lets go",
            [&] {
                // The slanted way is about 19.8 units long, yet neither axis reaches 15. This
                // holds the limit to each axis by itself: measured as a distance, the same move
                // would be a drag.
                drag("o05a06", {14, 14});
            }),
        wait(400),
        check("the diamond stands raised and chosen",
              [&] {
                  // The card's own flag, its height and the table's selectedCard are kept
                  // separately and must agree, since the table plays selectedCard and the user
                  // sees the other two.
                  auto c = southCard("o05a06");
                  return c && c->selected() && c->y() == raisedY && t->selectedCard == c;
              }),
        expectNo("onPlay"),
        // 15 units is a drag; let go away from the play area, the card goes back with no word.
        act("the user drags the diamond 15 right and lets go beside the play area",
            [&] {
                // Exactly at the limit on one axis, so this is the smallest move that counts as a
                // drag. It ends at the height of the hand, away from the play area, and so must
                // send no play and show no toast.
                drag("o05a06", {15, 0});
            }),
        wait(400),
        check("the diamond is back on the hand's line and the choice let go",
              [&] { return atRest("o05a06") && !t->selectedCard && t->toast().text().empty(); }),
        expectNo("onPlay"),
        act("the user drops a spade on the play area while holding diamonds", [&] { dropOnTable("e07a12"); }),
        wait(400),
        check("the table says the suit must be followed",
              [&] { return t->toast().text() == GameScreen::getString("firstsuit"); }),
        check("the spade flew back to its place in the hand", [&] { return atRest("e07a12"); }),
        expectNo("onPlay"),
        act("the user drags a diamond onto the play area", [&] { dropOnTable("o07a12"); }),
        expect("onPlay", {"o07a12"}),
        check(
            "the loading icon turns where the card was let go",
            [&] { return zt::test::loadingIconAt(*t, pf::HeadlessHost::centerOf(*t->getObj("playArea"))); }),
        send("playPiece", {"SOUTH", "o07a12"}),
        wait(800),
        check("the diamond lies on the user's trick spot",
              [&] {
                  // The spot is tested for a card first, because getCardOnDiscard gives null for a
                  // seat with nothing on the table.
                  return t->getCardOnDiscard("SOUTH") && t->getCardOnDiscard("SOUTH")->value() == "o07a12";
              }),
        // The next lead arrives while the trick is still on the table.
        send("endTurn", {"WEST", 11, 0}),
        send("updateFirstCardPlayed", {"c"}),
        send("playPiece", {"WEST", "c01a13"}),
        check("no led-suit mark shows", [&] { return !leadMark(); }),
        wait(3000),
        check("the trick is collected and the new lead lies alone, with no mark",
              [&] {
                  // Just West and South played to this trick, so the pile gets two cards.
                  // Collecting must leave alone what came in meanwhile: West's new card stays on
                  // its spot and firstSuit stays "c" instead of being cleared with the old trick.
                  return !leadMark() && t->capturedWest.size() == 2 && t->getCardOnDiscard("WEST") &&
                         t->getCardOnDiscard("WEST")->value() == "c01a13" && t->firstSuit == "c";
              }),
    };
    ASSERT_TRUE(s.run(trick));
}

// Follows height and drawing order together. Raising a card also lifts it over its right
// neighbour, and letting it go has to undo both; a card that came down but stayed on top would
// cover the corner of the next one.
TEST_F(SuecaTableTest, AChosenCardLiesOverItsNeighboursAndComesDownUnderThemWhenLetGo) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(2000)}));
    // A reference to the table's live list. Its size is checked before the fixed indexes below are
    // used.
    const auto& hand = t->southHandList;
    ASSERT_EQ(hand.size(), 10u);
    // The child index within the parent: a higher one is drawn later and so lies on top.
    auto depth = [](const CardPtr& c) { return c->parent()->getChildIndex(c.get()); };
    // True when no card lies over its right neighbour. Writing the bound as i + 1 < size avoids
    // the wrap-around that size - 1 would give for an empty hand.
    auto inHandOrder = [&] {
        for (size_t i = 0; i + 1 < hand.size(); ++i)
            if (depth(hand[i]) > depth(hand[i + 1])) return false;
        return true;
    };
    const double line = t->getObj("hand_south")->y();
    ASSERT_TRUE(inHandOrder());
    // The two cards are not neighbours, so raising the second cannot change how the first lies
    // against hand[3], the card it is compared with.
    const CardPtr first = hand[2], second = hand[5];
    ASSERT_TRUE(zt::test::tapWhereHit(host, first));
    advance(400);
    EXPECT_EQ(first->y(), line - TrickGameScreen::RAISE_Y);
    EXPECT_GT(depth(first), depth(hand[3])) << "the chosen card lies over the card on its right";
    // Choosing another lets the first go: it comes down and back under its right neighbour.
    ASSERT_TRUE(zt::test::tapWhereHit(host, second));
    // Gives both moves time to end: the first card going down and the second coming up. Heights
    // are compared exactly, so a check in mid-move would fail.
    advance(400);
    EXPECT_FALSE(first->selected());
    EXPECT_EQ(first->y(), line);
    EXPECT_LT(depth(first), depth(hand[3]));
    EXPECT_TRUE(second->selected());
    EXPECT_EQ(second->y(), line - TrickGameScreen::RAISE_Y);
    // A second tap lowers the chosen card too: the whole hand lies in its order again.
    ASSERT_TRUE(zt::test::tapWhereHit(host, second));
    advance(400);
    EXPECT_EQ(second->y(), line);
    EXPECT_FALSE(t->selectedCard);
    EXPECT_TRUE(inHandOrder());
}

// Covers a play from the server that crosses a drag in progress. The finger stays down throughout,
// so the table itself has to end the drag, and the finger's later moves and its lifting must have
// no effect on the card.
TEST_F(SuecaTableTest, ACardHeldWhenTheServerPlaysForTheUserIsLetGoAndClosesUpWithTheHand) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"SOUTH"}), wait(2000)}));
    auto held = southCard("o05a06");
    ASSERT_TRUE(held);
    const pf::Point from = pf::HeadlessHost::centerOf(*held);
    host.pointerDown(from.x, from.y);
    advance(20);
    // Four moves of 20 units, 80 upwards in all, with a frame after each. The first already passes
    // the 15 units that make a drag, so the card is held well before draggedCard() is checked.
    for (int i = 1; i <= 4; ++i) {
        host.pointerMove(from.x, from.y - 20 * i);
        advance(20);
    }
    ASSERT_EQ(t->draggedCard(), held);
    // Taken before the server's play, so the comparison below shows whether a further move of the
    // finger still pulls the card along.
    const double heldY = held->y();
    // The user's time ran out: the server plays another card for the user while this one is held.
    ASSERT_TRUE(s.run({send("playPiece", {"SOUTH", "e07a12"})}));
    EXPECT_FALSE(t->draggedCard());
    host.pointerMove(from.x + 100, from.y - 150);
    advance(20);
    EXPECT_EQ(held->y(), heldY) << "the card no longer follows the finger";
    advance(1000);
    // The server played the spade, so the held diamond must still belong to the hand and not have
    // been lost with the broken drag.
    const auto at = std::find(t->southHandList.begin(), t->southHandList.end(), held);
    ASSERT_NE(at, t->southHandList.end());
    auto line = t->getObj("hand_south");
    EXPECT_EQ(held->y(), line->y()) << "it closed up with the hand";
    EXPECT_FALSE(held->highlight());
    // The finger lifts long after the drag was ended. This late release must not be read as a drop
    // that plays the card.
    host.pointerUp(from.x + 100, from.y - 150);
    ASSERT_TRUE(s.run({expectNo("onPlay")}));
    EXPECT_EQ(t->getCardOnDiscard("SOUTH")->value(), "e07a12");
}

// Two conditions guard the words, and each is tried with the other one met: first the right seat
// with an address outside the staff domain, then a staff user with the words coming from West.
// When both hold, the words take effect.
TEST_F(SuecaTableTest, TheStaffWordsFromTheUsersSeatTurnTheOtherHandsFaceUpAndSetTheDealSeed) {
    Entry::FORCE_ENV = "prod";
    ResourceBundle::getConfig()->mergeOverrides(
        pf::Map({{"staff_mail_domain", "staff.example.com"}, {"staff_cheat_words", "showme"}}));
    // The signed-in user, the forced environment and the deal seed are all shared by the whole
    // process. The user is kept here so that the guard below can put it back however the test
    // ends.
    const auto before = DIVUUser::getInstance();
    struct Restore {
        std::shared_ptr<DIVUUser> user;
        ~Restore() {
            Entry::FORCE_ENV.reset();
            DIVUUser::setInstance(user);
            SuecaSystem::CHEAT_SEED = 0;
        }
    } restore{before};
    SuecaSystem::CHEAT_SEED = 0;
    auto player = std::make_shared<DIVUUser>("1", "ana", "pw", "ana@mail.example.com");
    player->active = true;
    DIVUUser::setInstance(player);
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(deal()));
    // True when every card of the seat is turned down. It is also true for an empty hand, so it
    // says something just after a full deal.
    auto faceDown = [&](const char* seat) {
        const auto& hand = t->getHandList(seat);
        return std::all_of(hand.begin(), hand.end(), [](const CardPtr& c) { return c->fliped(); });
    };
    // A user without staff rights, and the staff word from another seat, change nothing.
    ASSERT_TRUE(s.run({send("userMessage", {"ana", "showme", "SOUTH"}),
                       send("userMessage", {"ana", "seed 77", "SOUTH"}), wait(100)}));
    EXPECT_TRUE(faceDown("NORTH") && faceDown("EAST") && faceDown("WEST") && !t->faceUp);
    EXPECT_EQ(SuecaSystem::CHEAT_SEED, 0u);
    // Changes the address on the same user object that is already signed in. The words work
    // afterwards without a new sign-in, so the right has to be looked up when a message arrives.
    player->email = "ana@staff.example.com";
    ASSERT_TRUE(s.run({send("userMessage", {"bia", "showme", "WEST"}),
                       send("userMessage", {"bia", "seed 77", "WEST"}), wait(100)}));
    EXPECT_TRUE(faceDown("NORTH") && !t->faceUp);
    EXPECT_EQ(SuecaSystem::CHEAT_SEED, 0u);
    // The seed is the text's second word.
    ASSERT_TRUE(s.run({send("userMessage", {"ana", "seed 77 please", "SOUTH"}), wait(100)}));
    EXPECT_EQ(SuecaSystem::CHEAT_SEED, 77u);
    // Measured while the hand is still face down, since turning it over moves the cards. The
    // face-up row has to keep this middle.
    const double middle = (t->northHandList.front()->x() + t->northHandList.back()->x()) / 2;
    ASSERT_TRUE(s.run({send("userMessage", {"ana", "showme", "SOUTH"}), wait(100)}));
    ASSERT_TRUE(t->faceUp);
    // Needs all three other hands to have changed: one still wholly face down would make the
    // expression true.
    EXPECT_FALSE(faceDown("NORTH") || faceDown("EAST") || faceDown("WEST"));
    const auto north = t->getObj("hand_north"), east = t->getObj("hand_east");
    // Ten cards across 400 units leave more than 30 a card: they stand 40 apart, centred where the hand
    // stood.
    const auto& n = t->northHandList;
    ASSERT_EQ(n.size(), 10u);
    EXPECT_EQ(n.front()->y(), north->y() + 8);
    EXPECT_EQ(n[1]->x() - n[0]->x(), TrickGameScreen::FACE_UP_GAP);
    EXPECT_EQ((n.front()->x() + n.back()->x()) / 2, middle);
    EXPECT_EQ(t->eastHandList.front()->x(), east->x() - 10);
    // The places of a span: 40 apart and centred, or the span's share from its start when that is 30 or
    // less a card.
    EXPECT_EQ(TrickGameScreen::faceUpPlace(0, 400, 0, 10), 20);
    // Ten cards have nine gaps, and 270 / 9 = 30 is not more than 30, so the span is shared out
    // and card 1 stands at 30. Centred at 40 apart, it would stand at -5.
    EXPECT_EQ(TrickGameScreen::faceUpPlace(0, 270, 1, 10), 30);
    // Eleven cards have ten gaps of 30, the limit itself, so the row starts at 0. Centred, it
    // would start at -50, outside the span.
    EXPECT_EQ(TrickGameScreen::faceUpPlace(0, 300, 0, 11), 0);
    // The face-down word ends the mode (the cards stay until the next deal).
    ASSERT_TRUE(s.run({send("turnFaceDown"), wait(100)}));
    EXPECT_FALSE(t->faceUp);
}

// Upright with the advert strip, the strip shows its own picture from the table's set-up while the
// table is connected and no banner is up, until the banner comes; lying, or with no connection, none.
TEST_F(SuecaTableTest, UprightTheAdvertStripShowsItsPictureOnlyWhileConnectedUntilTheBannerComes) {
    struct Restore {
        ~Restore() { ResourceBundle::portraitGames.clear(); }
    } restore;
    struct Case {
        bool upright, connected, shown;
    };
    // Unconnected first: the connection, once made, stays for the later cases.
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.upright ? "upright" : "lying") + (c.connected ? ", connected" : ""));
        orientTables(!c.upright, "sueca");
        // Connects once. The third case finds the connection already made, and the check below
        // confirms each case has the state it names.
        if (c.connected && !controller->isConnected()) connect();
        ASSERT_EQ(controller->isConnected(), c.connected);
        // Made directly and not through open(), which would also push the table on the root. The
        // strip's picture has to be looked at before that, because the banner arrives once the
        // table is shown.
        auto t = GameScreen::make<SuecaGameScreen>("SUECA", "GALERA", "p1", pf::Value::null(), false);
        auto ad = t->getObj("default_ad");
        ASSERT_EQ(ad != nullptr, c.upright);
        // A table lying down has no such picture, so its case ends here, before the table is ever
        // pushed on the root.
        if (!ad) continue;
        EXPECT_EQ(t->getOrientationString(), "portrait_ads");
        EXPECT_EQ(ad->visible(), c.shown);
        // The strip lies under the user's cards, at the foot of the table.
        EXPECT_GE(ad->getBounds(t->gameScreen.get()).y, t->getObj("hand_south")->y() + 60);
        // Handed to the fixture before it is shown, so that its destructor closes the table should
        // a later step fail.
        table = t;
        root->addScreen(t);
        advance(100);
        EXPECT_FALSE(ad->visible()) << "the banner takes the strip";
        t->close(false);
        table.reset();
        advance(1000);
    }
}

TEST_F(SuecaTableTest, TheUsersLastCardPlaysItselfWhereTheRemoteSwitchIsOnAndWaitsForATapWhereOff) {
    struct Case {
        const char* env;
        std::map<std::string, std::string> config;
        bool plays;
    };
    // Off by default in production only; the remote switch decides where it is set.
    const std::vector<Case> cases = {{"homo", {}, true},
                                     {"prod", {}, false},
                                     {"prod", {{"SUECA_AUTO_PLAY_LAST_CARD", "true"}}, true},
                                     {"homo", {{"SUECA_AUTO_PLAY_LAST_CARD", "false"}}, false}};
    struct Restore {
        // Copied as the guard is built, before installSeams() below, so what is put back is the
        // state from before the test.
        AppShell::Facts shell = AppShell::facts();
        ~Restore() {
            Entry::FORCE_ENV.reset();
            RemoteConfigFirebase::reset();
            AppShell::set(shell);
        }
    } restore;
    // The environment as the app reads it.
    Entry::installSeams();
    connect();
    int instance = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.env) + (c.config.empty() ? "" : " " + c.config.begin()->second));
        Entry::FORCE_ENV = c.env;
        const auto remote = zt::test::FakeRemoteConfig::start(c.config);
        auto t = open("GALERA");
        auto s = session(*t, instance++);
        // Uses a restore instead of playing nine tricks: it puts one card in each hand at once and
        // then gives South the turn, which is all the automatic play depends on here.
        std::vector<zt::test::SessionStep> lastTrick = {send("beginRefresh")};
        const std::vector<std::pair<const char*, const char*>> lastCards = {
            {"SOUTH", "o05a06"}, {"WEST", "o01a13"}, {"NORTH", "c01a13"}, {"EAST", "p01a13"}};
        for (const auto& [seat, code] : lastCards) {
            lastTrick.push_back(send("enterPlayer", {seat, seat, "av01"}));
            lastTrick.push_back(send("refreshHand", {seat, pf::toValue(std::vector<std::string>{code})}));
        }
        for (auto& step : std::vector<zt::test::SessionStep>{send("refreshTrunfo", {"p"}), send("endRefresh"),
                                                             send("setCurrentPlayer", {"SOUTH"}), wait(9000)})
            lastTrick.push_back(std::move(step));
        ASSERT_TRUE(s.run(lastTrick));
        if (c.plays) {
            // No tap comes before this, so the play can come from the table alone.
            ASSERT_TRUE(s.run({expect("onPlay", {"o05a06"})}));
            // Meanwhile the card takes no press.
            EXPECT_FALSE(t->isCardsSelectable);
        } else {
            ASSERT_TRUE(s.run({expectNo("onPlay")}));
            // With the switch off the card must still be playable by hand. This tells a table that
            // waits apart from one that is stuck.
            ASSERT_TRUE(host.tapObject(*southCard("o05a06")));
            EXPECT_EQ(t->selectedCard, southCard("o05a06"));
            // Where it waits, the user's own tap on the table plays it.
            ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            ASSERT_TRUE(s.run({expect("onPlay", {"o05a06"})}));
        }
        t->close(false);
        RemoteConfigFirebase::reset();
    }
}

// Closes the table between the trump's arrival and the request for the sorted hand. That request
// is due once the reveal is over, so anything still pending on the closed table would send it
// within the 5 seconds waited.
TEST_F(SuecaTableTest, ATableClosedWhileTheTrumpIsRevealedAsksForNoSort) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> deal = dealUntilTrump();
    deal.push_back(send("distributeTrunfo", {"EAST", "p03a04"}));
    ASSERT_TRUE(s.run(deal));
    auto reveal = t->getObj("trunfo_anim");
    ASSERT_TRUE(reveal);
    // Stops at the first 50 ms step in which the reveal is visible. A fixed wait could close the
    // table before the reveal began or after it had ended, and prove nothing.
    ASSERT_TRUE(ml.pumpUntil([&] {
        advance(50);
        return reveal->visible();
    }));
    t->close(false);
    ASSERT_TRUE(s.run({wait(5000), expectNo("onSortBySuit")}));
}

// The restored hand's sorted moves end the deal in the next frame unless the restore's end came first.
TEST_F(SuecaTableTest, ARestoreWhoseEndComesFramesLaterSaysReadyOnceFromTheSortedHand) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    const std::vector<std::string> south = SuecaRules::sortedHand({"o05a06", "c11a10", "e07a12"});
    // The 100 ms between the hand and endRefresh let frames pass, so the ready word goes out
    // before the restore's end arrives. The closing expectNo then covers the 9 seconds after it,
    // where endRefresh could bring a second one.
    ASSERT_TRUE(s.run({send("beginRefresh"), send("enterPlayer", {"SOUTH", "ana", "av01"}),
                       send("refreshHand", {"SOUTH", pf::toValue(south)}), wait(100), expect("onReadyToPlay"),
                       send("endRefresh"), send("setCurrentPlayer", {"SOUTH"}), wait(9000),
                       expectNo("onReadyToPlay")}));
    EXPECT_EQ(t->currentPlayerPosition, "SOUTH");
    EXPECT_EQ(t->southHandList.front()->value(), south.front());
}

// Sends South's hand and West's table card twice within one restore, the second hand in another
// order. The counts at the end must be those of a single sending: three cards for South, two for
// West, one on the table.
TEST_F(SuecaTableTest, ARestoreRebuildsTheTableOnceAndHandsTheTurnBack) {
    connect();
    auto t = open("GALERA");
    auto s = session(*t, 7);
    std::vector<zt::test::SessionStep> refresh = {
        send("beginRefresh"),
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("refreshHand", {"SOUTH", pf::toValue(SuecaRules::sortedHand({"o05a06", "c11a10", "e07a12"}))}),
        send("refreshHand", {"SOUTH", pf::toValue(std::vector<std::string>{"o05a06", "c11a10", "e07a12"})}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("refreshHand", {"WEST", pf::toValue(std::vector<std::string>{"o01a13", "c01a13"})}),
        send("refreshMeld", {"WEST", "o13a11"}),
        send("refreshMeld", {"WEST", "o13a11"}),
        send("refreshCaptured",
             {"WEST", pf::toValue(std::vector<std::string>{"p01a13", "p02a03", "p03a04", "p04a05"}), 11, 0}),
        send("updateScoreboard", {1, 2}),
        send("refreshTrunfo", {"c"}),
        send("endRefresh"),
        send("updateFirstCardPlayed", {"o"}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(9000),
        check("each hand once, the trick and the pile back, the user's turn",
              [&] {
                  // The pile and the trick are counted beside the hands, as each is restored by
                  // its own message. isCardsSelectable shows that the turn was really handed back
                  // and not just named.
                  return t->southHandList.size() == 3 && t->westHandList.size() == 2 &&
                         t->getCardOnDiscard("WEST") && t->capturedWest.size() == 4 && t->isCardsSelectable &&
                         t->currentPlayerPosition == "SOUTH";
              }),
        act("the user taps a spade and the table: refused, a diamond is led",
            [&] {
                ASSERT_TRUE(host.tapObject(*southCard("e07a12")));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
            }),
        expectNo("onPlay"),
        check("West's trick card lies on the table once", [&] { return cardsOnTable("o13a11") == 1; }),
    };
    ASSERT_TRUE(s.run(refresh));
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the training match a suite name of its own.
class SuecaTrainingTest : public SuecaTableTest {};

// Plays a complete match through the same taps a user makes, against the local engine instead of a
// scripted server. It plays the first valid card each time, so it tests that the match reaches its
// end and not who wins.
TEST_F(SuecaTrainingTest, ATrainingMatchIsPlayedByTapsAgainstTheBotsToTheEndOfMatchScreen) {
    zt::test::signIn();
    const auto caught = zt::test::catchFinalScreen();
    // A reference into the object that caught holds. It is empty until the end-of-match screen is
    // asked for, which is what ends the loop below.
    pf::MapPtr& finalInfo = *caught;
    zt::test::showTrainingSetup("sueca");
    auto t = open("TREINO");
    ASSERT_TRUE(t->engine);
    pf::DisplayObjectPtr dialog;
    // The dialog is looked up again on each pass and assigned inside the condition. It gets up to
    // 50 steps of 100 ms, 5 seconds in all, to appear.
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    auto engine = t->engine;
    int plays = 0;
    for (int step = 0; step < 20000 && !finalInfo; ++step) {
        advance(100);
        // All three must hold before a tap: the cards take presses, the table shows South's turn,
        // and it is South's to play. Between turns the loop just lets the clock run on for the
        // bots and the animations.
        if (!t->isCardsSelectable || t->currentPlayerPosition != "SOUTH" || !t->isMyTurn()) continue;
        for (const auto& c : t->southHandList)
            if (t->isValidPlay(c)) {
                ASSERT_TRUE(host.tapObject(*c));
                ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
                ++plays;
                // Leaves the loop straight after the tap, because the play can change the very
                // list being walked.
                break;
            }
        advance(300);
    }
    ASSERT_TRUE(finalInfo) << "plays " << plays << " totals " << engine->totalPointsTeam1 << ":"
                           << engine->totalPointsTeam2 << " turn " << engine->currentPlayer;
    // Either side may win, so the higher total is the one held against the match's goal.
    EXPECT_GE(std::max(engine->totalPointsTeam1, engine->totalPointsTeam2), SuecaSystem::MATCH_GAME_POINTS);
    EXPECT_EQ(finalInfo->get("T1").map()->get("GAME_POINTS").toInt(), engine->totalPointsTeam1);
    // One full hand already takes ten plays from the user, so fewer would mean the match ended
    // without being played.
    EXPECT_GE(plays, 10);
    ScreenHooks::set({});
}

}  // namespace

namespace zt::test {
namespace {

// The plain table fixture under another suite name, for matches that are left and opened again.
class SuecaRestoreTest : public SuecaTableTest {};

// Sets the engine by hand to the moment a hand has just ended, leaves, and opens the table again.
// The restored match must carry the score of the finished hand and go on to the next deal, not
// stop at a hand with no cards left.
TEST_F(SuecaRestoreTest, AGameLeftRightAfterAHandEndedComesBackWithTheNextHandDealt) {
    zt::test::signIn();
    zt::test::showTrainingSetup("sueca");
    auto t = open("TREINO");
    pf::DisplayObjectPtr dialog;
    for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
        advance(100);
    ASSERT_TRUE(dialog);
    zt::test::playTrainingLevel(dialog, "easy");
    advance(12000);
    // The hand's last trick lies complete: its end is scored and saved, its panel not yet answered.
    auto e = t->engine;
    // Every seat gets a new empty container, so no two hands share one when the next cards are
    // dealt.
    for (auto& [seat, h] : e->hands) h = std::make_shared<SysContainer>();
    // Two, three, four and five of a suit are worth nothing in Sueca, so this trick leaves the 70
    // to 50 below as it is.
    e->discard = {{"SOUTH", "o02a03"}, {"WEST", "o03a04"}, {"NORTH", "o04a05"}, {"EAST", "o05a06"}};
    e->currentPlayerIndex = 3;
    e->matchCounter = SuecaSystem::CARDS_PER_PLAYER;
    // Together the 120 points of a full deck. With 70, team 1 is past half but below 91, which
    // earns a single game point: the 1 expected after the restore.
    e->team1Pts = 70;
    e->team2Pts = 50;
    e->team1WinThisRound = e->team2WinThisRound = true;
    // Has to come after all the fields above, since it ends the hand from what they hold at that
    // moment.
    e->nextRound("SOUTH");
    ASSERT_TRUE(e->awaitingEndMatch());
    t->close(false);
    advance(500);
    // The last argument, which open() does not pass, asks for the saved match to be taken up
    // again.
    table = GameScreen::make<SuecaGameScreen>("SUECA", "TREINO", "p1", pf::Value::null(), true, true);
    root->addScreen(table);
    advance(15000);
    ASSERT_TRUE(table->engine);
    // The old engine is still held by e, so its address cannot have been reused and a different
    // pointer really means a new engine.
    EXPECT_NE(table->engine, e);
    EXPECT_TRUE(table->engine->isStartedGame);
    EXPECT_EQ(table->engine->totalPointsTeam1, 1);
    EXPECT_EQ(table->southHandList.size(), 10u);
    ScreenHooks::set({});
}

// Two passes over the same path, one with a sound save and one with a damaged one. The first must
// bring back the exact position; the second must start afresh. In both, the save of another game
// has to stay untouched.
TEST_F(SuecaRestoreTest, AMatchSavedByTheEarlierAppComesBackAndOneThatCannotBePlayedOnIsSetAsideAlone) {
    zt::test::signIn();
    zt::test::showTrainingSetup("sueca");
    for (const bool damaged : {false, true}) {
        auto t = open("TREINO");
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        ASSERT_TRUE(dialog) << damaged;
        zt::test::playTrainingLevel(dialog, "easy");
        auto e = t->engine;
        // Played by taps until the user is to play onto cards on the table, some tricks in.
        for (int step = 0; step < 3000; ++step) {
            advance(100);
            if (!t->isCardsSelectable || t->currentPlayerPosition != "SOUTH" || !t->isMyTurn()) continue;
            // Looked at before a card is chosen, so the loop stops with South still to play and
            // cards already on the table. A save taken there holds hands, piles and an unfinished
            // trick all at once.
            if (e->matchCounter >= 2 && !e->discard.empty() && e->currentPlayer == "SOUTH") break;
            for (const auto& c : t->southHandList)
                if (t->isValidPlay(c)) {
                    ASSERT_TRUE(host.tapObject(*c));
                    ASSERT_TRUE(host.tapObject(*t->getObj("clickArea")));
                    break;
                }
            advance(300);
        }
        ASSERT_FALSE(e->discard.empty()) << damaged;
        t->close(false);
        advance(3000);
        // The save of the earlier app takes the place of the one written on leaving, beside another game's.
        if (damaged) e->capturedCards["EAST"].push_back(e->handCodes("SOUTH").front());
        // Written after the table is closed and 3 seconds have passed, so it replaces the save
        // made on leaving and is not overwritten by it.
        SaveGame::saveSystem(pf::Value(zt::test::earlierSave(*e)), "SUECA");
        SaveGame::saveSystem(
            pf::Value(std::make_shared<zt::test::WrittenRecord>(
                "com.nordel.mobile.truco.offline.TrucoSystem",
                std::vector<std::pair<std::string, pf::Value>>{{"gameType", pf::Value("TRUCO")}})),
            "TRUCO");
        ASSERT_TRUE(SaveGame::hasGameSaved("TRUCO"));
        // Starts catching the error output before the table is made, because the message about a
        // damaged save may come while the save is being read.
        zt::test::StderrFile console;
        table = GameScreen::make<SuecaGameScreen>("SUECA", "TREINO", "p1", pf::Value::null(), true, true);
        root->addScreen(table);
        advance(15000);
        ASSERT_TRUE(table->engine) << damaged;
        EXPECT_NE(table->engine, e) << damaged;
        EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO")) << damaged;
        if (damaged) {
            EXPECT_NE(
                console.written().find("the saved match is damaged (a card that is unknown or held twice"),
                std::string::npos)
                << console.written();
            EXPECT_NE(console.written().find("kept aside"), std::string::npos) << console.written();
            EXPECT_FALSE(table->engine->begun());  // a fresh match, its level still to choose
        } else {
            const auto back = table->engine;
            for (int i = 0; i < 4; ++i) {
                const std::string seat = SuecaSystem::seatOf(i);
                EXPECT_EQ(back->handCodes(seat), e->handCodes(seat)) << seat;
                const std::string onTable = e->cardOnTable(seat);
                const auto shown = table->getCardOnDiscard(seat);
                // A seat that has not played yet gives null on the table and an empty code in the
                // engine. Turning null into an empty string lets one comparison serve both kinds
                // of seat.
                EXPECT_EQ(shown ? shown->value() : std::string(), onTable) << seat;
            }
            EXPECT_EQ(table->southHandList.size(), e->handCodes("SOUTH").size());
            EXPECT_EQ(back->currentPlayer, "SOUTH");
            EXPECT_EQ(back->totalPointsTeam1, e->totalPointsTeam1);
        }
        table->close(false);
        advance(3000);
        // Clears what this pass saved, so the next one opens with a new match and its level
        // dialog.
        SaveGame::deleteAllSavesFromGametype("SUECA");
    }
    SaveGame::deleteAllSavesFromGametype("TRUCO");
    ScreenHooks::set({});
}

}  // namespace
}  // namespace zt::test
