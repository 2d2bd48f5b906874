// The Scopa table against a scripted server: the length dialog and what its buttons send, a deal, the
// user's captures by taps on a choice panel and by a drag onto the table, the capture shown into the
// pile and counted, every capture option on a panel of its own, and calls the table refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../graphics/table/TableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "savegame/SaveGame.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameMatchScreen.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaSystem.h"
#include "support/AvatarPictures.h"
#include "support/FakeRemoteConfig.h"
#include "support/HeldInterstitials.h"
#include "support/NamedInside.h"
#include "support/PointerDrag.h"
#include "support/ShownBounds.h"
#include "support/TapWhereHit.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Codes = std::vector<std::string>;

// Drives a real Scopa or Scopone table on a simulated display with a scripted server. A test opens
// the table first, then wraps it in a session whose steps run in order: a send plays a server
// call, a wait moves the test clock, an act taps or drags, an expect looks for a call the table
// sent, and a check reads the table's own fields. The helpers below read the table opened last, so
// none of them can be used before open. Registers, bundles and the current game are global, so the
// constructor sets them and the destructor clears what would reach the next test.
class ScopaTableTest : public zt::test::TableTest {
  protected:
    // Puts the global state into a known start before each test. Old saves are deleted because a
    // training table opened with load would otherwise pick up a match left by an earlier test. The
    // offline list is set again each time, since one test shortens it to scopa alone.
    ScopaTableTest() {
        ScopaClips::registerAll();
        ResourceBundle::offlineGames = "scopa,scopone";
        SaveGame::deleteAllSavesFromGametype("SCOPA");
        // The guided first match has been seen: training tables start from their set-up.
        Register::getInstance().setValue("tutorialSCOPA", true);
    }
    // Clears the static fields that outlive a test, then closes the table if it is still on a
    // screen. A test that has closed its table or reset the pointer passes through here without a
    // second close.
    ~ScopaTableTest() override {
        ResourceBundle::portraitGames.clear();
        GameFactory::currentGame.reset();
        LobbySelection::selectedGameType.reset();
        if (table && table->parentScreen()) table->close(false);
    }
    // Makes the table, records it as the current game and puts it on the root screen, in that
    // order. Whether it is a training table follows from the room type: only "TREINO" gives true.
    // A second call replaces the member, and the destructor closes only the last table, so a test
    // that opens several closes the earlier ones itself.
    std::shared_ptr<ScopaGameScreen> open(const std::string& gameType, const std::string& roomType,
                                          bool load = false) {
        table = GameScreen::make<ScopaGameScreen>(gameType, roomType, "p1", pf::Value::null(),
                                                  roomType == "TREINO", load);
        // The table on screen, as the factory records it (the level dialog asks it for its game).
        GameFactory::currentGame = table;
        root->addScreen(table);
        return table;
    }
    /// A one-against-one deal: SOUTH's and NORTH's three cards and the four table cards, SOUTH to play.
    std::vector<zt::test::SessionStep> deal(const Codes& south, const Codes& north, const Codes& board) {
        // Hands and piles go to the table as maps from seat to card codes. The piles are sent as
        // empty lists for both seats, so the hand starts with nothing captured.
        auto hands = pf::Map::make({{"SOUTH", pf::toValue(south)}, {"NORTH", pf::toValue(north)}});
        auto piles = pf::Map::make({{"SOUTH", pf::toValue(Codes{})}, {"NORTH", pf::toValue(Codes{})}});
        // The seats are filled and the deck created before the cards are given out. The false near
        // the end of distributeCards goes with table cards that are then sent one by one; a test
        // that passes true there finds them on the table without any further call.
        std::vector<zt::test::SessionStep> s = {
            send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "bia", "av02"}),
            send("beginDistribution"), send("createDeck", {40}),
            send("distributeCards", {pf::Value(hands), "SOUTH", "p13a10", "SOUTH", pf::toValue(board),
                                     pf::Value(piles), false, 3})};
        // One call for each table card, with the whole board beside it. They are appended in a
        // loop because the board's size differs: the sweep test deals only two cards.
        for (const auto& code : board) s.push_back(send("distributeToBoard", {code, pf::toValue(board)}));
        // The turn is named only after the last table card. The table must then report
        // onReadyToPlay within the six seconds, so each test that runs a deal also checks that
        // answer. The final wait lets the turn settle before a test taps anything.
        s.push_back(send("setCurrentPlayer", {"SOUTH"}));
        s.push_back(wait(6000));
        s.push_back(expect("onReadyToPlay"));
        s.push_back(wait(3000));
        return s;
    }
    /// The usual deal: the seven of coins in the user's hand over 3, 4, 2 and 5.
    std::vector<zt::test::SessionStep> standardDeal() {
        // The number after the "a" is what a card counts in a capture, so e11a08 counts 8. On this
        // board the seven has two captures, 3+4 and 2+5, while the three of cups has just one, the
        // table's three. Many tests rest on this difference: the seven needs a panel, the three
        // plays at once.
        return deal({"o07a07", "c03a03", "e11a08"}, {"p01a01", "c05a05", "e06a06"},
                    {"e03a03", "p04a04", "c02a02", "o05a05"});
    }
    /// Taps a level of the training level dialog, then play.
    void chooseLevel(ScopaGameScreen& t, const std::string& level) {
        // The dialog is looked up by name in the table's GUI layer. A failed ASSERT here returns
        // from this helper only, not from the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        auto levels = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            t.guiLayer->getChildByName("BotDialog"));
        ASSERT_TRUE(levels);
        // The level has to be tapped before play, which closes the choice. The short advance lets
        // each tap take effect before the next button is looked for.
        for (const std::string& button : {level, std::string("playButton")}) {
            auto b = levels->getChildByName(button);
            ASSERT_TRUE(b) << button;
            ASSERT_TRUE(host.tapObject(*b)) << button;
            ml.advance(100);
        }
    }
    // Looks the code up in the hand list as it is now, so the result is null once the card has
    // left the hand. Tests that keep the card for later steps take the pointer once, while it is
    // still held.
    CardPtr south(const std::string& code) {
        return ScopaGameScreen::findCard(code, table->getHandList("SOUTH"));
    }
    // Gives an empty string when the score block or the field is missing, so a comparison with the
    // expected number fails in the test's report instead of reading through a null pointer.
    std::string scoreText(const std::string& field) {
        auto block = table->getObjAs<pf::MovieClip>("scores");
        auto t = block ? block->getChild<pf::TextField>(field) : nullptr;
        return t ? t->text() : "";
    }
    /// The codes each choice panel shows, in panel order.
    std::vector<std::set<std::string>> panelCodes() const {
        // The outer vector keeps the order of the panels, and the inner sets drop the order of
        // cards within one. A test can thus ask which panel comes first without depending on how
        // its cards are laid.
        std::vector<std::set<std::string>> out;
        for (const auto& p : table->choicePanels) {
            std::set<std::string> codes;
            for (const auto& c : p.optionCards) codes.insert(c->value());
            out.push_back(codes);
        }
        return out;
    }
    // The table opened last, shared by south, scoreText and panelCodes. Tests that open several
    // tables reset it after closing one, so that the old table is not held here while the next is
    // made.
    std::shared_ptr<ScopaGameScreen> table;
};

// Plays two turns of the user's through the two ways of capturing. Each play goes out as
// onCaptureOption, and nothing reaches the pile until the scripted server answers with capture.
TEST_F(ScopaTableTest, AnOnlineHandIsDealtAndTheUserCapturesByAPanelAndByADrop) {
    connect();
    auto t = open("SCOPA", "GALERA");
    EXPECT_TRUE(t->isMano());
    // One against one uses two seats, and the list runs NORTH before SOUTH. The comparison is
    // exact, so a further seat or another order fails.
    EXPECT_EQ(t->directions, (std::vector<std::string>{"NORTH", "SOUTH"}));
    auto s = session(*t, 7);
    // Nobody taps the length dialog: after its ten seconds the table sends a single hand.
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    ASSERT_TRUE(s.run(standardDeal()));
    EXPECT_EQ(t->getHandList("SOUTH").size(), 3u);
    EXPECT_EQ(t->communityCards.size(), 4u);
    EXPECT_TRUE(t->isMyTurnToPlay);
    EXPECT_EQ(t->deckNumber, 30);  // 40, less six in the hands and four on the table
    // The steps are only built here and run further down. Their lambdas hold references to t and
    // to the fixture, so what they read is the state at their turn in the script, not the state
    // now.
    std::vector<zt::test::SessionStep> play = {
        act("the user taps the seven of coins: two panels, 2+5 before 3+4",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o07a07")));
                ml.advance(500);
                // 2+5 and 3+4 both make seven. The order of the two matters here, because the next
                // line taps the front panel and the following step expects 2+5 to be sent.
                ASSERT_EQ(panelCodes(),
                          (std::vector<std::set<std::string>>{{"c02a02", "o05a05"}, {"e03a03", "p04a04"}}));
                ASSERT_TRUE(host.tapObject(*t->choicePanels.front().clip));
            }),
        expect("onCaptureOption", "the seven and the panel's cards",
               [](const pf::List& a) {
                   // The tests for a list and for its size come before any element is read, so a
                   // call of another shape makes the predicate false instead of reaching past the
                   // end.
                   return a.at(0).text() == "o07a07" && a.at(1).isList() && a.at(1).list()->size() == 2 &&
                          a.at(1).list()->at(0).text() == "c02a02" &&
                          a.at(1).list()->at(1).text() == "o05a05";
               }),
        send("capture", {"SOUTH", "o07a07", pf::toValue(Codes{"c02a02", "o05a05"}), false}),
        wait(100),
        act("a table tap while the seat is still the user's, the play made: no card is selected",
            [&] {
                // These two lines fix the state in which the toast is read: the play is spent, so
                // it is no longer the user's to play, and the server's capture has ended the wait
                // that shows the loading icon. The seat named to play is still SOUTH.
                ASSERT_FALSE(t->isMyTurnToPlay);
                ASSERT_FALSE(t->tools().isLoadingIconVisible());
                ASSERT_TRUE(zt::test::tapWhereHit(host, t->getObj("community_cards_position")));
                ml.advance(300);
                const std::string text = ResourceBundle::get("nocardselected");
                // Where the bundle has no text for the key, the toast shows the key itself.
                // Accepting both forms keeps the test independent of the language texts loaded.
                EXPECT_EQ(t->toast().text(),
                          text.empty() || text == ResourceBundle::NO_HAVS ? "nocardselected" : text);
            }),
        send("setCurrentPlayer", {"NORTH"}),
        wait(4000),
        check("the three cards lie on the user's pile and are counted",
              [&] {
                  // The pile holds the seven and five of coins and the two of cups: three cards,
                  // two coins, one settebello. The primiera takes the best card of each suit, 21
                  // for the seven and 12 for the two, which makes 33. The five of coins adds
                  // nothing, as its suit already counts the seven. Four table cards less two
                  // leaves two.
                  return t->pileCards["SOUTH"].size() == 3 && t->communityCards.size() == 2 &&
                         scoreText("our_cards") == "3" && scoreText("our_diamonds") == "2" &&
                         scoreText("our_settebello") == "1" && scoreText("our_primiera") == "33";
              }),
        send("distributeToBoard", {"p01a01", pf::toValue(Codes{"e03a03", "p04a04", "p01a01"})}),
        send("setCurrentPlayer", {"SOUTH"}),
        wait(3000),
        act("the user drags the three of cups onto the table",
            [&] {
                auto card = south("c03a03");
                ASSERT_TRUE(card);
                // Both ends of the drag are taken as centres on the stage, because the pointer
                // works in stage coordinates whatever parent each object has.
                const auto from = pf::HeadlessHost::centerOf(*card);
                const auto to = pf::HeadlessHost::centerOf(*t->getObj("community_cards_position"));
                host.pointerDown(from.x, from.y);
                // A press alone must not raise the card. The flag turns true only during the moves
                // that follow, which is what tells a drag from a tap.
                EXPECT_FALSE(t->movedDragToTop);
                // Ten equal moves of 16 ms each, about one a frame, carry the pointer from the
                // card to the table. The last one, k = 10, lands exactly on the target, so the
                // release happens where the card already is.
                for (int k = 1; k <= 10; ++k) {
                    host.pointerMove(from.x + (to.x - from.x) * k / 10, from.y + (to.y - from.y) * k / 10);
                    ml.advance(16);
                }
                EXPECT_TRUE(t->movedDragToTop);  // past the drag threshold, brought to the front
                host.pointerUp(to.x, to.y);
            }),
        expect("onCaptureOption", "the three and the table's three",
               [](const pf::List& a) {
                   return a.at(0).text() == "c03a03" && a.at(1).list()->size() == 1 &&
                          a.at(1).list()->at(0).text() == "e03a03";
               }),
    };
    ASSERT_TRUE(s.run(play));
    // NORTH was dealt three cards and its ace has gone to the table, so two remain. The
    // announcement of the ace came before SOUTH was named again.
    EXPECT_EQ(t->getHandList("NORTH").size(), 2u);
    // A tap on the live score opens the score guide; a tap on the guide closes it.
    ASSERT_TRUE(host.tapObject(*t->getObj("scores")));
    // The first condition guards the second: the stage is asked for only when a guide exists.
    // After the tap on its button the pointer itself is empty, not just the guide hidden.
    ASSERT_TRUE(t->scoreGuide && t->scoreGuide->stage());
    ASSERT_TRUE(host.tapObject(*t->scoreGuide->getChildByName("okBtn")));
    EXPECT_FALSE(t->scoreGuide);
}

// The drop is decided by where the card lies, not by how far it was dragged: a hand card that lies
// over the table area is played by a press and release in place.
TEST_F(ScopaTableTest, ACardReleasedOverTheTableWithoutADragIsPlayed) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    ASSERT_TRUE(s.run(standardDeal()));
    auto three = south("c03a03");
    ASSERT_TRUE(three);
    // The card's x and y are in its parent's coordinates, while centerOf gives a stage point.
    // Without the conversion the card would be put somewhere else whenever the parent is moved or
    // scaled.
    const auto at =
        three->parent()->globalToLocal(pf::HeadlessHost::centerOf(*t->getObj("community_cards_position")));
    three->setX(at.x);
    three->setY(at.y);
    // Makes the card the topmost of its siblings, so the tap that follows reaches it and not a
    // neighbour drawn over it.
    three->parent()->setChildIndex(three, three->parent()->numChildren() - 1);
    ASSERT_TRUE(s.run({
        act("the user presses and releases the three where it lies",
            [&] { ASSERT_TRUE(host.tapObject(*three)); }),
        expect("onCaptureOption", "the three and the table's three",
               [](const pf::List& a) {
                   // The three has a single capture, so no panel is needed and the call goes out
                   // at once with the one table card it takes.
                   return a.at(0).text() == "c03a03" && a.at(1).list()->size() == 1 &&
                          a.at(1).list()->at(0).text() == "e03a03";
               }),
    }));
}

// Dropped on the table while another seat is current, the card goes back to its place and is not
// dragged again on its way: a press there only flips its selection.
TEST_F(ScopaTableTest, ACardDroppedOutOfItsSeatsTurnOnlyFlipsItsSelectionOnItsWayBack) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    // The seven takes two captures: a click on it sends nothing by itself.
    auto seven = south("o07a07");
    ASSERT_TRUE(seven);
    // The place in the hand is noted before the card is moved by hand. The checks at the end
    // compare with it exactly, without a tolerance, so the slide must end on the very same
    // numbers.
    const double homeX = seven->x(), homeY = seven->y();
    // Sets the current seat directly, without a server call, so only the seat changes and the rest
    // of the table stays as the deal left it.
    t->currentPlayerPosition = "NORTH";
    const auto at =
        seven->parent()->globalToLocal(pf::HeadlessHost::centerOf(*t->getObj("community_cards_position")));
    seven->setX(at.x);
    seven->setY(at.y);
    seven->parent()->setChildIndex(seven, seven->parent()->numChildren() - 1);
    ASSERT_TRUE(host.tapObject(*seven));
    // Read after the first press and release, so the later check is about a change. It holds
    // whether that first tap left the card selected or not.
    const bool selected = seven->selected();
    // Pressed again at once and moved while it slides home.
    const auto from = pf::HeadlessHost::centerOf(*seven);
    host.pointerDown(from.x, from.y);
    ml.advance(16);
    EXPECT_NE(seven->selected(), selected);
    // The pointer travels 200 units each way, ten at a time, for 320 ms. A card that could be
    // dragged would follow it; this one has to finish its slide to the hand during the same moves.
    for (int k = 1; k <= 20; ++k) {
        host.pointerMove(from.x + 10 * k, from.y - 10 * k);
        ml.advance(16);
    }
    EXPECT_DOUBLE_EQ(seven->x(), homeX);
    EXPECT_DOUBLE_EQ(seven->y(), homeY);
    host.pointerUp(from.x + 200, from.y - 200);
    // The half second gives a late call time to appear before its absence is checked. Position is
    // compared once more afterwards, since the release must not start another move.
    ASSERT_TRUE(s.run({wait(500), expectNo("onPlayMobile"), expectNo("onCaptureOption")}));
    EXPECT_DOUBLE_EQ(seven->x(), homeX);
}

// A card dragged past the screen's edge stops there and is let go away from the pointer: it still goes
// back to its hand place, selected, and a tap on the table plays it.
TEST_F(ScopaTableTest, ACardLetGoAwayFromThePointerGoesBackToTheHand) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    ASSERT_TRUE(s.run(standardDeal()));
    auto three = south("c03a03");
    ASSERT_TRUE(three);
    // Kept to show that the card returns to precisely its old place, even though it was let go far
    // from the pointer.
    const double x = three->x(), y = three->y();
    ASSERT_TRUE(s.run({
        act("the user drags the three far off the screen and lets it go there",
            [&] {
                const auto from = pf::HeadlessHost::centerOf(*three);
                // The target lies tens of thousands of units away, so the card cannot keep up with
                // the pointer and the release happens where the card is not.
                zt::test::dragTo(host, ml, *three, {from.x - 30000, from.y - 20000});
                ml.advance(500);
                EXPECT_DOUBLE_EQ(three->x(), x);
                EXPECT_DOUBLE_EQ(three->y(), y);
                // The selection has to survive the way back, as the table tap below plays the
                // selected card. Without it that tap would only bring the toast about no card
                // being selected.
                EXPECT_TRUE(three->selected());
                // Let go, the card no longer follows the pointer.
                host.pointerMove(from.x + 50, from.y - 50);
                // A card still tied to the pointer would have moved within this time, so the check
                // after it proves that the drag really ended.
                ml.advance(100);
                EXPECT_DOUBLE_EQ(three->x(), x);
                ASSERT_TRUE(zt::test::tapWhereHit(host, t->getObj("community_cards_position")));
            }),
        expect("onCaptureOption", "the three and the table's three",
               [](const pf::List& a) { return a.at(0).text() == "c03a03"; }),
    }));
}

// The first deal slides the large avatar of every seat of the table to its small place, a seat that
// nobody has taken yet included.
// A player whose picture the user withdrew (blocked or reported) and whom the server seats again keeps
// the withdrawn look: seating the same nick again leaves the avatar as it is.
TEST_F(ScopaTableTest, SeatingTheSameNickAgainKeepsAWithdrawnPicture) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "bia", "av02"}),
                       wait(2000)}));
    auto avatar = t->getSeatAvatar("NORTH");
    ASSERT_TRUE(avatar);
    // The ordinary look is checked first. Otherwise the later comparison could pass with an avatar
    // that had never shown a picture.
    EXPECT_EQ(avatar->currentLabel(), "inGame");
    // The picture is withdrawn by nick, not by seat. The same nick is then seated again with the
    // same data, and the wait gives a new picture the time to replace the look if the table tried
    // to load one.
    t->seats().clearUserAvatar("bia");
    ASSERT_EQ(avatar->currentLabel(), "userBlock");
    ASSERT_TRUE(s.run({send("enterPlayer", {"NORTH", "bia", "av02"}), wait(2000)}));
    EXPECT_EQ(avatar->currentLabel(), "userBlock");
}

TEST_F(ScopaTableTest, TheFirstDealSlidesEverySeatsAvatarToItsSmallPlace) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    // Only SOUTH is seated before the deal, so NORTH stands for the seat nobody has taken. The
    // deal is announced without cards, which is enough to start the slide.
    ASSERT_TRUE(
        s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}), send("beginDistribution"), wait(3000)}));
    for (const std::string seat : {"SOUTH", "NORTH"}) {
        SCOPED_TRACE(seat);
        auto avatar = t->getSeatAvatar(seat);
        // The small places are named in lower case, so SOUTH is matched with avatar_mini_south.
        // Each avatar is compared with its own place after three seconds, when the slide is over.
        auto mini = t->getObj("avatar_mini_" + std::string(seat == "SOUTH" ? "south" : "north"));
        ASSERT_TRUE(avatar && mini);
        EXPECT_TRUE(avatar->visible());
        EXPECT_NEAR(avatar->x(), mini->x(), 0.01);
        EXPECT_NEAR(avatar->y(), mini->y(), 0.01);
    }
}

TEST_F(ScopaTableTest, TheScoreboardOpenedByItsTabShowsTheGamesLogoWholeOnTheScreen) {
    // Landscape comes first because the portrait pass fills the static portraitGames, which stays
    // filled until the fixture's destructor clears it. Swapping the two would run landscape with
    // the game listed as a portrait one.
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        if (landscape) {
            useSize(1137, 640, true);
        } else {
            ResourceBundle::portraitGames = "scopa";
            useSize(640, 1137, false);
        }
        connect();
        auto t = open("SCOPA", "GALERA");
        auto s = session(*t, 7);
        ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
        ASSERT_TRUE(s.run(standardDeal()));
        auto board = t->scoreboard;
        ASSERT_TRUE(board && board->visible());
        // The tab may need more than one tap to reach the open state, so up to three are tried
        // with 1.5 seconds after each. The ASSERT after the loop stops the pass if the board still
        // is not open.
        for (int i = 0; i < 3 && board->scoreBoardState != BuracoScoreboard::OPEN; ++i) {
            ASSERT_TRUE(zt::test::tapWhereHit(host, board->getChildByName("closeButton")));
            ml.advance(1500);
        }
        ASSERT_EQ(board->scoreBoardState, BuracoScoreboard::OPEN);
        auto logo = board->gameLogo();
        // The logo must be a direct child of the board, so it moves together with it. The bounds
        // below are then compared with all four edges of the stage, and an empty rectangle is
        // refused first because it would fit anywhere.
        ASSERT_TRUE(logo && logo->parent() == board.get());
        const pf::Rectangle b = zt::test::shownBounds(*logo);
        EXPECT_FALSE(b.isEmpty());
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, host.stage().stageWidth());
        EXPECT_LE(b.y + b.height, host.stage().stageHeight());
        // Closes the table before the size changes, so the next pass lays out a new one and does
        // not turn this one.
        t->close(false);
        ml.advance(500);
    }
}

TEST_F(ScopaTableTest, ALanguageChangeWhileTheModeDialogIsOpenTranslatesItsTitleStartAndOneHandOption) {
    zt::test::showTrainingSetup("scopa");
    auto t = open("SCOPA", "TREINO");
    ml.advance(1000);
    ASSERT_TRUE(t->gameManoChoice);
    // Changing the locale and telling the table are two steps. The dialog was built in the earlier
    // language, and languageChanged is what the test relies on to write its texts anew.
    ResourceBundle::setUserPreferredLocale("english");
    t->languageChanged();
    const auto text = [&](const std::string& holder, const std::string& field) {
        // An empty holder means the dialog itself, any other name a container inside it. A field
        // that cannot be found gives "(none)", which no expected text equals, so a missing field
        // is not taken for an empty one.
        auto h = holder.empty() ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->gameManoChoice)
                                : t->getObjAs<pf::DisplayObjectContainer>(holder, t->gameManoChoice.get());
        auto f = h ? std::dynamic_pointer_cast<pf::TextField>(h->getChildByName(field)) : nullptr;
        return f ? f->text() : std::string("(none)");
    };
    // The expected texts are read from the bundle after the switch, so they are in the new
    // language. A label still in the old one would differ, provided the two languages word it
    // differently.
    EXPECT_EQ(text("", "title"), ZTStringUtils::toUpperCase(ResourceBundle::get("gameMode")));
    EXPECT_EQ(text("gameStart", "buttonText"), ZTStringUtils::toUpperCase(ResourceBundle::get("initMatch")));
    EXPECT_EQ(text("options", "button1Txt"), "1 " + ZTStringUtils::toLowerCase(ResourceBundle::get("match")));
    // The locale is set through a static call and would stay changed after this test, so it is set
    // once more before leaving.
    ResourceBundle::setUserPreferredLocale("português");
}

TEST_F(ScopaTableTest, AnotherSeatsCardAnnouncedBeforeItsTurnWaitsInItsHandUntilThatTurnComes) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    ASSERT_TRUE(s.run(standardDeal()));
    // This local list hides the fixture's member of the same name for the rest of the test. Reach
    // the table through t here.
    const Codes table = {"e03a03", "p04a04", "c02a02", "o05a05", "p01a01"};
    ASSERT_TRUE(s.run({
        // NORTH's ace reaches the table while SOUTH is still the seat named to play.
        send("distributeToBoard", {"p01a01", pf::toValue(table)}),
        wait(3000),
        check("the ace waits in NORTH's hand, the user's turn no longer shown",
              [&] {
                  // Three conditions hold together: the hand still has its three cards, the table
                  // does not have the ace, yet the user's turn has already been taken away. The
                  // announcement thus acts on the turn at once and on the card only later.
                  return t->getHandList("NORTH").size() == 3 && !t->isMyTurnToPlay &&
                         !ScopaGameScreen::findCard("p01a01", t->communityCards);
              }),
        send("setCurrentPlayer", {"NORTH"}),
        wait(3000),
        check("once NORTH is named, the ace leaves its hand for the table",
              [&] {
                  // The same ace is now counted once, gone from the hand and present on the table,
                  // which grows from four cards to five.
                  return t->getHandList("NORTH").size() == 2 &&
                         ScopaGameScreen::findCard("p01a01", t->communityCards) &&
                         t->communityCards.size() == 5;
              }),
    }));
}

TEST_F(ScopaTableTest, AnOnlineHandEndsWithTheLastCardsThePanelAndTheEndOfTheMatch) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("showModeSelected", {1})}));
    // Each seat has one card, so the hand ends after one play each. The seven could take 3+4 or
    // 4+2+1, but only the captures with the fewest cards are offered, which is why a single panel
    // is expected below.
    ASSERT_TRUE(s.run(deal({"o07a07"}, {"c05a05"}, {"e03a03", "p04a04", "c02a02", "o01a01"})));
    // Builds one side's count, with TOTAL added up from the five parts so that the two cannot
    // disagree. The user's side becomes 0+1+1+1+1 = 4, the same as its GAME_POINTS, and the other
    // side 0.
    auto side = [](int scopas, int cards, int diamonds, int sette, int prim) {
        return pf::Value(pf::Map::make({{"SCOPAS", scopas},
                                        {"MORE_CARDS", cards},
                                        {"DIAMONDS", diamonds},
                                        {"SETTEBELLO", sette},
                                        {"PRIMIERA", prim},
                                        {"TOTAL", scopas + cards + diamonds + sette + prim}}));
    };
    // The user sits in "team1": the panel's first column is the user's.
    auto count = pf::Map::make({{"T1", side(0, 1, 1, 1, 1)},
                                {"T2", side(0, 0, 0, 0, 0)},
                                {"gamePoints1", pf::Map::make({{"GAME_POINTS", 4}})},
                                {"gamePoints2", pf::Map::make({{"GAME_POINTS", 0}})},
                                {"team1", "ana"}});
    // The server's answers hang on the expected call through thenSend, so they are played only
    // once the table has sent its capture. The turn changes, the last three cards and the count
    // then arrive with no wait between them, and the table has to show them in order.
    std::vector<zt::test::SessionStep> hand = {
        act("the user taps the seven and its one panel",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o07a07")));
                ml.advance(300);
                // Checked before the panel is used, so front is never called on an empty list. The
                // tap on it sends the seven with 3+4; the server then gives the user the last
                // three table cards, which makes the six on the pile.
                ASSERT_EQ(t->choicePanels.size(), 1u);
                ASSERT_TRUE(host.tapObject(*t->choicePanels.front().clip));
            }),
        expect("onCaptureOption")
            .thenSend("capture", {"SOUTH", "o07a07", pf::toValue(Codes{"e03a03", "p04a04"}), false})
            .thenSend("setCurrentPlayer", {"NORTH"})
            .thenSend("distributeToBoard", {"c05a05", pf::toValue(Codes{"c02a02", "o01a01", "c05a05"})})
            .thenSend("setCurrentPlayer", {"SOUTH"})
            .thenSend("captureRemaining", {"SOUTH", pf::toValue(Codes{"c02a02", "o01a01", "c05a05"})})
            .thenSend("endMatch", {pf::Value(count)}),
        wait(5000),
        check("the last cards lie on the user's pile",
              [&] { return t->pileCards["SOUTH"].size() == 6 && t->communityCards.empty(); }),
        wait(4000),
        check("the panel shows the hand, the user's side first",
              [&] {
                  // The panel must be on screen, with the round and the total both at 4 for the
                  // user and the round at 0 for the other side. The first column is the user's
                  // because team1 names ana, who sits at SOUTH.
                  return t->matchScreen->matchScreen->parent() && t->matchScreen->text("t1Rodada") == "4" &&
                         t->matchScreen->text("t2Rodada") == "0" && t->matchScreen->text("t1Total") == "4";
              }),
        act("one against one, the panel seats one nick a side and no west or east",
            [&] {
                auto panel = t->matchScreen->matchScreen;
                // The panel's frame depends on the orientation, 3 for landscape and 4 for
                // portrait, in a match of one against one. West and east are then really absent,
                // not merely hidden, since the lookup by name finds nothing.
                EXPECT_EQ(panel->currentFrame(), t->matchScreen->landscape ? 3 : 4);
                EXPECT_FALSE(panel->getChildByName("westPlayer"));
                EXPECT_FALSE(panel->getChildByName("eastPlayer"));
                auto south = panel->getChildByName("southPlayer"), north = panel->getChildByName("northPlayer");
                ASSERT_TRUE(south && north);
                // NORTH's nick belongs to the second column and is placed 55 units from that
                // column's first row. Both nicks stand at the same height.
                EXPECT_NEAR(north->x(), panel->getChildByName("t2Scopa")->x() + 55, 1);
                EXPECT_NEAR(north->y(), south->y(), 0.01);
            }),
        wait(8000),
        expect("onEndMatch").thenSend("iWon").thenSend("endGame", {pf::Value(count)}),
        wait(1000),
        // (The end-of-match screen itself comes through the app's seam, which this table has not got.)
        // The match counts as begun until its end screen is left.
        check("the match is over: the panel is gone",
              [&] { return t->hasGameBegan() && !t->matchScreen->matchScreen->parent(); }),
    };
    ASSERT_TRUE(s.run(hand));
}

// A hand that is not the last: its panel fades the avatars out; once it goes they are back on the
// table still transparent, and the next deal fades them in as they slide to their small places.
TEST_F(ScopaTableTest, AfterAHandsPanelTheAvatarsComeBackTransparentAndTheNextDealFadesThemIn) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    // Eleven points are chosen, and the count below leaves both sides at 1, so the match is not
    // over after this hand. With a match of one hand the avatars would not come back for another
    // deal.
    ASSERT_TRUE(s.run({send("showModeSelected", {11})}));
    ASSERT_TRUE(s.run(standardDeal()));
    auto side = pf::Value(pf::Map::make({{"SCOPAS", 0}, {"MORE_CARDS", 1}, {"TOTAL", 1}}));
    auto count = pf::Map::make({{"T1", side},
                                {"T2", side},
                                {"gamePoints1", pf::Map::make({{"GAME_POINTS", 1}})},
                                {"gamePoints2", pf::Map::make({{"GAME_POINTS", 1}})},
                                {"team1", "ana"}});
    // The wait covers the panel's whole time and its leaving. onEndMatch is expected after that,
    // as the table's word that the next hand may come.
    ASSERT_TRUE(s.run({send("endMatch", {pf::Value(count)}), wait(17000), expect("onEndMatch")}));
    for (const char* seat : {"SOUTH", "NORTH"}) {
        auto a = t->getSeatAvatar(seat);
        ASSERT_TRUE(a) << seat;
        // Visible and alpha are checked apart, because the avatar has to be back on the table and
        // yet fully transparent. An avatar left hidden would also look right on screen but could
        // not be faded in by alpha alone.
        EXPECT_TRUE(a->visible()) << seat;
        EXPECT_DOUBLE_EQ(a->alpha(), 0) << seat;
    }
    // The usual deal runs a second time on the same table. Afterwards the avatars must be fully
    // opaque, so a fade that stopped halfway fails as well.
    ASSERT_TRUE(s.run(standardDeal()));
    for (const char* seat : {"SOUTH", "NORTH"}) EXPECT_DOUBLE_EQ(t->getSeatAvatar(seat)->alpha(), 1) << seat;
}

TEST_F(ScopaTableTest, ACountMissingASideShowsThatSidesRowsAsZero) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    ASSERT_TRUE(s.run(standardDeal()));
    // Besides the whole of T2, the first side lacks most of its rows and no team1 is given. The
    // panel therefore has to fill the gaps itself, and a missing part must not keep it from
    // opening.
    auto count = pf::Map::make({{"T1", pf::Value(pf::Map::make({{"SETTEBELLO", 1}, {"TOTAL", 1}}))},
                                {"gamePoints1", pf::Map::make({{"GAME_POINTS", 1}})},
                                {"gamePoints2", pf::Map::make({{"GAME_POINTS", 0}})}});
    ASSERT_TRUE(s.run({
        send("endMatch", {pf::Value(count)}),
        wait(3000),
        check("the panel shows, the missing side at 0",
              [&] {
                  return t->matchScreen->matchScreen->parent() && t->matchScreen->text("t1Rodada") == "1" &&
                         t->matchScreen->text("t2Rodada") == "0";
              }),
    }));
}

// Between training hands an advert may hold the next hand: it comes once, when the advert closes or
// fifteen seconds after it showed; a close after that changes nothing. The engine is a recorder.
TEST_F(ScopaTableTest, AnAdvertBetweenTrainingHandsLetsTheNextHandComeOnceWhenItClosesOrAfterFifteenSeconds) {
    // Each pass has its own advert recorder and its own table. Both must end with exactly one
    // onEndMatch, whichever of the two events lets the hand go on.
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "the advert closes" : "the advert never closes");
        zt::test::HeldInterstitials adverts;
        auto t = open("SCOPA", "TREINO");
        // The recorder takes the place of the training engine before the count arrives. It only
        // notes the calls, so no new hand is dealt and the number of onEndMatch calls can be read
        // at leisure.
        auto engine = std::make_shared<zt::test::RecordingSystem>();
        t->setTableSystem(engine);
        auto handsClosed = [&] {
            return std::count(engine->calls.begin(), engine->calls.end(), "onEndMatch");
        };
        // The limit lies above the single point each side gets, so the table treats this as a hand
        // between two others. At the limit the match would end instead.
        t->pointsLimit = 11;
        ml.advance(31000);
        zt::test::nextDrawUnder(11, 7);
        auto side = pf::Value(pf::Map::make({{"SCOPAS", 0}, {"MORE_CARDS", 1}, {"TOTAL", 1}}));
        // The count is given through the method table by name, the way a server call comes in,
        // although this table has no session.
        t->methodTable().invoke(
            *t, "endMatch",
            {pf::Value(pf::Map::make({{"T1", side},
                                      {"T2", side},
                                      {"gamePoints1", pf::Map::make({{"GAME_POINTS", 1}})},
                                      {"gamePoints2", pf::Map::make({{"GAME_POINTS", 1}})}}))});
        // At this point the advert has been asked for and the hand is held. Adding the later waits
        // shows when it came up: 15 seconds have not passed at 25 seconds but have at 26.5, so it
        // showed between 10 and 11.5 seconds after the count.
        ml.advance(12000);
        ASSERT_EQ(adverts.asked, std::vector<bool>{true}) << "one advert, asked for as an in-game one";
        EXPECT_EQ(handsClosed(), 0) << "the advert holds the next hand";
        if (closes) {
            // The close comes about three seconds after the last check, well inside the limit, so
            // the next hand can only be due to the close and not to the timer.
            ml.advance(3000);
            ASSERT_TRUE(adverts.close);
            adverts.close();
        } else {
            ml.advance(13000);
            EXPECT_EQ(handsClosed(), 0);
            ml.advance(1500);
            // When the limit lets the hand go on, the table also drops its close handler. The late
            // call below is therefore made only if a handler is still there.
            EXPECT_FALSE(adverts.close) << "the close is no longer listened to";
        }
        ml.advance(100);
        EXPECT_EQ(handsClosed(), 1);
        if (adverts.close) adverts.close();
        // Longer than the fifteen seconds of the limit, so a timer left running after the advert
        // had closed would fire in this time and bring a second call.
        ml.advance(16000);
        EXPECT_EQ(handsClosed(), 1) << "neither a late close nor the limit brings a second";
        t->close(false);
        table.reset();
        ml.advance(500);
    }
}

TEST_F(ScopaTableTest, ACardWithSeveralCapturesWaitsAtTheCaptureSpotWithHintsUntilAPanelIsTapped) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    // The first table tap parks the seven, as two captures leave the choice to the user. The
    // second one must leave card and panels alone: the seven is no longer selected, so nothing is
    // sent, and the panel tapped last still works.
    std::vector<zt::test::SessionStep> play = {
        act("the user taps the seven, then the table",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o07a07")));
                ml.advance(300);
                ASSERT_TRUE(host.tapObject(*t->getObj("community_cards_position")));
                ml.advance(1000);
            }),
        check("the seven waits at the capture spot over its two panels",
              [&] {
                  // The parked card stands exactly on the spot, and the counter agrees with the
                  // list of panels. The width for the panels is the distance between the left and
                  // right placeholders. No arrow shows yet, as the hints come only after some
                  // seconds without a choice.
                  auto spot = t->getObj("hand_to_capture");
                  return t->capturingCard && t->capturingCard->value() == "o07a07" &&
                         t->capturingCard->x() == spot->x() && t->choicePanels.size() == 2 &&
                         t->panels == 2 &&
                         t->xTotalSpace ==
                             t->getObj("right_placeholder")->x() - t->getObj("left_placeholder")->x() &&
                         t->hintArrows.empty();
              }),
        act("six seconds go by", [&] { ml.advance(6500); }),
        check("an arrow over each panel", [&] { return t->showHint && t->hintArrows.size() == 2; }),
        act("the user taps the table again: no card is selected any more",
            [&] { ASSERT_TRUE(host.tapObject(*t->getObj("community_cards_position"))); }),
        expectNo("onCaptureOption"),
        act("the user taps the second panel",
            [&] { ASSERT_TRUE(host.tapObject(*t->choicePanels.at(1).clip)); }),
        expect("onCaptureOption", "the seven with 3+4",
               [](const pf::List& a) {
                   // This is the second panel, 3+4, where the first would have given 2+5. The step
                   // after it checks that arrows, panels and counter are all cleared by the
                   // choice.
                   return a.at(0).text() == "o07a07" && a.at(1).list()->size() == 2 &&
                          a.at(1).list()->at(0).text() == "e03a03";
               }),
        check("the hints and panels are gone",
              [&] { return t->hintArrows.empty() && t->choicePanels.empty() && t->panels == 0; }),
    };
    ASSERT_TRUE(s.run(play));
}

TEST_F(ScopaTableTest, EveryCaptureOptionOfTheFewestCardsGetsItsOwnPanel) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    // Two aces, two sixes, a two and a five on the table.
    const Codes board = {"o01a01", "c01a01", "e06a06", "p06a06", "c02a02", "e05a05"};
    auto hands = pf::Map::make({{"SOUTH", pf::toValue(Codes{"o07a07", "c11a08", "p12a09"})},
                                {"NORTH", pf::toValue(Codes{"p01a01", "c05a05", "e07a07"})}});
    auto piles = pf::Map::make({{"SOUTH", pf::toValue(Codes{})}, {"NORTH", pf::toValue(Codes{})}});
    // Here the table cards come with the deal itself, as the flag near the end is true, so no
    // distributeToBoard follows. The board is checked before any tap, because the number of
    // options depends on all six cards.
    ASSERT_TRUE(
        s.run({send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"NORTH", "bia", "av02"}),
               send("beginDistribution"), send("createDeck", {32}),
               send("distributeCards", {pf::Value(hands), pf::Value::null(), "p13a10", "SOUTH",
                                        pf::toValue(board), pf::Value(piles), true, 3}),
               wait(4000)}));
    ASSERT_EQ(t->communityCards.size(), 6u);
    struct Case {
        std::string hand;
        size_t panels;
        size_t cardsEach;
    };
    // For seven, two aces times two sixes give four pairs, and 2+5 a fifth; 1+1+5 also makes seven
    // but uses three cards and is left out. For eight, 2+6 comes twice, while 1+2+5 and 1+1+6 are
    // left out for the same reason. For nine no pair fits, so three cards are the fewest.
    const Case cases[] = {
        {"o07a07", 5, 2},  // 1+6 four ways and 2+5: more than four panels
        {"c11a08", 2, 2},  // 2+6 twice
        {"p12a09", 4, 3},  // 1+2+6 four ways; no pair makes nine
    };
    // The cards are tapped one after another on the same table. Since the number of panels must
    // match exactly, the panels of the card before have to be gone each time.
    for (const auto& c : cases) {
        auto card = south(c.hand);
        ASSERT_TRUE(card) << c.hand;
        ASSERT_TRUE(host.tapObject(*card)) << c.hand;
        ml.advance(500);
        ASSERT_EQ(t->choicePanels.size(), c.panels) << c.hand;
        // A set of sets keeps each combination once, whatever the order of its cards. If an option
        // came twice, this set would be smaller than the number of panels.
        std::set<std::set<std::string>> distinct;
        for (const auto& codes : panelCodes()) {
            EXPECT_EQ(codes.size(), c.cardsEach) << c.hand;
            distinct.insert(codes);
        }
        EXPECT_EQ(distinct.size(), c.panels) << c.hand << ": each option once";
        // Every panel is on the screen, and none covers another.
        for (size_t i = 0; i < t->choicePanels.size(); ++i) {
            // All bounds are measured in the game screen's coordinates, so panels with different
            // parents can be compared. 1137 is the width of the landscape screen used here.
            const auto bi = t->choicePanels[i].clip->getBounds(t->gameScreen.get());
            EXPECT_GE(bi.x, 0) << c.hand;
            EXPECT_LE(bi.x + bi.width, 1137) << c.hand;
            // Starting at i + 1 looks at each pair of panels once and never compares a panel with
            // itself.
            for (size_t j = i + 1; j < t->choicePanels.size(); ++j)
                EXPECT_FALSE(bi.intersects(t->choicePanels[j].clip->getBounds(t->gameScreen.get())))
                    << c.hand;
        }
    }
}

TEST_F(ScopaTableTest, TheLengthButtonsSendTheLengthsTheyShow) {
    connect();
    struct Case {
        std::string game;
        std::string button;
        int sent;
    };
    // The button names do not tell the length in Scopa: button11 sends 1, button16 sends 11 and
    // button21 sends 16. In Scopone the two buttons tried send the number in their name. Anyone
    // renaming or moving a button has to keep these pairs.
    const Case cases[] = {{"SCOPA", "button11", 1},
                          {"SCOPA", "button16", 11},
                          {"SCOPA", "button21", 16},
                          {"SCOPONE", "button11", 11},
                          {"SCOPONE", "button21", 21}};
    for (const auto& c : cases) {
        // Each case needs a new table, as the dialog is answered once per match. The tap comes one
        // second after the start, long before the countdown could answer in the user's place.
        auto t = open(c.game, "GALERA");
        auto s = session(*t, 7);
        ASSERT_TRUE(s.run({send("beginConfirmation"), wait(1000),
                           act("the user taps " + c.button,
                               [&] {
                                   ASSERT_TRUE(t->gameDurationSelect);
                                   auto b = t->getObj(c.button, t->gameDurationSelect.get());
                                   ASSERT_TRUE(b);
                                   ASSERT_TRUE(host.tapObject(*b));
                               }),
                           expect("onMatchesChoice", {c.sent})}))
            << c.game << " " << c.button;
        // The table also keeps the chosen length for itself at the tap, without waiting for the
        // server to send it back.
        EXPECT_EQ(t->pointsLimit, c.sent);
        t->close(false);
    }
}

TEST_F(ScopaTableTest, TheServerReachesOnlyTheProtocolAndBadCallsChangeNothing) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    // These are names the server must not be able to call. A name missing from the method table
    // cannot be reached, and the script below also sends clearCards to show that such a call
    // changes nothing.
    for (const char* inner : {"clearCards", "gameStart", "createCard", "cleanChoices", "toggleSortMode",
                              "hideScreen", "initAutobot", "createManoChoiceScreen"})
        EXPECT_FALSE(t->methodTable().has(inner)) << inner;
    ASSERT_TRUE(s.run({
        // A capture of a card that does not lie on the table, a hand card another seat holds, a seat
        // that does not play, and a card laid twice.
        send("capture", {"SOUTH", "o07a07", pf::toValue(Codes{"o01a01"}), false}),
        send("capture", {"SOUTH", "p01a01", pf::toValue(Codes{"e03a03"}), false}),
        send("capture", {"WEST", "o07a07", pf::toValue(Codes{"e03a03", "p04a04"}), false}),
        send("distributeToBoard", {"e03a03", pf::toValue(Codes{"e03a03", "p04a04", "c02a02", "o05a05"})}),
        send("clearCards"),
        wait(3000),
        check("nothing moved",
              [&] {
                  // Three seconds after the bad calls the counts are those of the fresh deal:
                  // three and three in the hands, four on the table and an empty pile. A card
                  // moved even for a moment and lost on the way would show here.
                  return t->getHandList("SOUTH").size() == 3 && t->getHandList("NORTH").size() == 3 &&
                         t->communityCards.size() == 4 && t->pileCards["SOUTH"].empty();
              }),
        // A seat named in lower case still leaves.
        send("hideHand", {"north"}),
        check("north has left", [&] { return !t->getPlayersByPosition()->hasValue("NORTH"); }),
    }));
}

TEST_F(ScopaTableTest, ARefreshRebuildsHandsTableAndPilesOnceWithTheSweepsAcross) {
    connect();
    auto t = open("SCOPONE", "GALERA");
    auto s = session(*t, 7);
    // Turns pairs of seat and codes into the map the deal expects. It serves the hands, the piles
    // and the sweep cards alike.
    auto map = [](const std::vector<std::pair<std::string, Codes>>& seats) {
        auto m = pf::Map::make();
        for (const auto& [seat, codes] : seats) m->put(seat, pf::toValue(codes));
        return pf::Value(m);
    };
    const Codes board = {"o13a10", "c13a10", "e11a08", "p11a08", "c06a06", "o06a06", "e07a07"};
    // The deck is created with 0 cards because everything is already out: 22 in the hands, 7 on
    // the table and 11 on the piles make 40. The last map names the cards that made sweeps, here
    // the seven of coins for SOUTH.
    ASSERT_TRUE(s.run({
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"EAST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"WEST", "duda", "av04"}),
        send("beginDistribution"),
        send("createDeck", {0}),
        send("distributeCards", {map({{"SOUTH", {"o01a01", "o02a02", "o03a03", "c04a04", "c05a05", "e06a06"}},
                                      {"EAST", {"c01a01", "c02a02", "c03a03", "o04a04", "o05a05", "p06a06"}},
                                      {"NORTH", {"e01a01", "e02a02", "e03a03", "p04a04", "p05a05"}},
                                      {"WEST", {"p01a01", "p02a02", "p03a03", "e04a04", "e05a05"}}}),
                                 pf::Value::null(), pf::Value::null(), "SOUTH", pf::toValue(board),
                                 map({{"SOUTH", {"o07a07", "c07a07", "o11a08"}},
                                      {"NORTH", {"c11a08", "e12a09"}},
                                      {"EAST", {"p07a07", "o12a09", "c12a09", "p12a09"}},
                                      {"WEST", {"e13a10", "p13a10"}}}),
                                 true, 9, map({{"SOUTH", {"o07a07"}}})}),
        send("refreshScopas", {1, 0}),
        wait(12000),
    }));
    const std::pair<const char*, size_t> hands[] = {{"SOUTH", 6}, {"EAST", 6}, {"NORTH", 5}, {"WEST", 5}};
    for (const auto& [seat, n] : hands) EXPECT_EQ(t->getHandList(seat).size(), n) << seat;
    const std::pair<const char*, size_t> piles[] = {{"SOUTH", 3}, {"NORTH", 2}, {"EAST", 4}, {"WEST", 2}};
    std::set<std::string> all;
    for (const auto& [seat, n] : piles) {
        // An ASSERT, so the cards of a pile are looked at only when their number is right. Each
        // must be visible and on the stage, as a pile rebuilt only in the list would show nothing.
        ASSERT_EQ(t->pileCards[seat].size(), n) << seat;
        for (const auto& c : t->pileCards[seat]) {
            EXPECT_TRUE(c->visible() && c->stage()) << seat << " " << c->value();
            all.insert(c->value());
        }
    }
    for (const auto& seat : t->directions)
        for (const auto& c : t->getHandList(seat)) all.insert(c->value());
    for (const auto& c : t->communityCards) all.insert(c->value());
    // The separate counts add up to 40 and so does the set of different codes, so no card is
    // missing and none lies in two places.
    EXPECT_EQ(all.size(), 40u) << "every card once";
    EXPECT_EQ(t->communityCards.size(), board.size());
    // Each table card went to its slot as laid out for the cards laid before it.
    for (size_t k = 0; k < t->communityCards.size(); ++k) {
        // The position depends on the slot and on how many cards lie there already, so card k is
        // compared with the layout for k cards and not with the layout for all seven.
        const auto at = t->calculateCommunityXY(static_cast<int>(k), static_cast<int>(k));
        EXPECT_EQ(t->communityCards[k]->x(), at.x) << k;
        EXPECT_EQ(t->communityCards[k]->y(), at.y) << k;
    }
    // The sweep card lies face up across the pile; the others face down.
    for (const auto& c : t->pileCards["SOUTH"]) EXPECT_EQ(c->fliped(), c->value() != "o07a07") << c->value();
    // refreshScopas gave 1 and 0, and the score shows the difference as "+1" for the user's side.
    EXPECT_EQ(scoreText("our_scopa"), "+1");
    // The piles of SOUTH and NORTH count together, as they are partners. Coins give 21 and cups
    // 21, each from a seven, and the partner's e12a09 adds 10 for a third suit: 52. With the
    // user's pile alone it would be 42.
    EXPECT_EQ(scoreText("our_primiera"), "52");
    EXPECT_EQ(t->currentPlayerPosition, "SOUTH");
    EXPECT_TRUE(t->isMyTurnToPlay);
}

TEST_F(ScopaTableTest, ATrainingMatchLeftMidHandComesBackWhereItWas) {
    connect();  // the harder levels ask for a connection
    zt::test::showTrainingSetup("scopa");
    auto t = open("SCOPA", "TREINO");
    ml.advance(1000);
    ASSERT_TRUE(t->gameManoChoice);
    ASSERT_TRUE(host.tapObject(*t->getObj("gameStart", t->gameManoChoice.get())));
    ml.advance(1000);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(*t, "hard"));
    // Waits for a state, not for a fixed time: each try moves the clock by 100 ms until it is the
    // user's turn and no animation is left. Only then do the hand lists show what the engine
    // dealt.
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(100);
        return t->isMyTurnToPlay && t->animTimeline->empty();
    }));
    // Holding the engine here keeps it alive after its table has closed. The restored table is
    // later compared with it, both to show that it has an engine of its own and to count the table
    // cards.
    auto engine = t->engine;
    ASSERT_TRUE(engine);
    const int level = engine->botLevel;
    EXPECT_EQ(level, 3) << "the level tapped";
    const auto cards = engine->allCards();
    Codes hand;
    // The codes are kept in the order of the hand, so the comparison after the restore covers the
    // order of the cards as well as which they are.
    for (const auto& c : t->getHandList("SOUTH")) hand.push_back(c->value());
    // The user leaves the table: the match is saved as it stands.
    t->close(false);
    ml.advance(500);
    // With load true the table finds the saved match and has its engine as soon as it is opened,
    // before any dialog or tap. The level is checked on the engine and on its bot apart, as each
    // keeps its own.
    auto back = open("SCOPA", "TREINO", true);
    ASSERT_TRUE(back->engine);
    EXPECT_NE(back->engine, engine);
    EXPECT_EQ(back->engine->botLevel, level);
    ASSERT_TRUE(back->engine->bot);
    EXPECT_EQ(back->engine->bot->botDifficulty, level) << "the restored bot keeps its level";
    EXPECT_EQ(back->engine->allCards(), cards);
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(100);
        return back->isMyTurnToPlay && back->animTimeline->empty();
    }));
    Codes shown;
    for (const auto& c : back->getHandList("SOUTH")) shown.push_back(c->value());
    EXPECT_EQ(shown, hand);
    EXPECT_EQ(back->communityCards.size(), engine->communityCardsList->getLenght());
    EXPECT_FALSE(back->gameManoChoice) << "a restored match opens no set-up";
}

TEST_F(ScopaTableTest, ATrainingScoponeTableAsksTheLevelThenTheLengthAndDealsNineCardsASeat) {
    connect();
    zt::test::showTrainingSetup("scopone");
    LobbySelection::selectedGameType = "scopone";  // the game the lobby's tile chose
    auto t = open("SCOPONE", "TREINO");
    ASSERT_TRUE(t->engine) << "Scopone's engine is made with the table";
    ml.advance(1000);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(*t, "medium"));
    // In training the length dialog waits for a tap: no countdown.
    ml.advance(12000);
    // Twelve seconds have gone by, more than the ten after which an online table answers for the
    // user, and the dialog is still there.
    ASSERT_TRUE(t->gameDurationSelect);
    ASSERT_TRUE(host.tapObject(*t->getObj("button16", t->gameDurationSelect.get())));
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(100);
        return t->isMyTurnToPlay && t->animTimeline->empty();
    }));
    EXPECT_EQ(t->engine->botLevel, 2);
    EXPECT_EQ(t->engine->limitMatchPoints, 16);
    // Four hands of nine and four table cards are the whole deck of 40, so nothing is left for a
    // later deal.
    for (const char* seat : {"SOUTH", "EAST", "NORTH", "WEST"})
        EXPECT_EQ(t->getHandList(seat).size(), 9u) << seat;
    EXPECT_EQ(t->communityCards.size(), 4u);
    EXPECT_FALSE(t->getObj("deck_quantity")->visible()) << "Scopone's deck counter never shows";
    EXPECT_TRUE(t->getObj("sort_button")->visible());
    // The sort button orders the hand by suit, then by number, or the other way about: the mode flips
    // at each press and lasts the app's run, so a press before this test's leaves it the other way.
    const bool bySuit = !ScopaGameScreen::sortBySuit;
    ASSERT_TRUE(host.tapObject(*t->getObj("sort_button")));
    EXPECT_EQ(ScopaGameScreen::sortBySuit, bySuit);
    Codes sorted;
    // Builds a key whose text order is the order wanted. For o07a07 it is "o07" by suit and "07o"
    // by number, so a plain is_sorted can judge both modes.
    for (const auto& c : t->getHandList("SOUTH"))
        sorted.push_back(bySuit ? c->value().substr(0, 3)
                                : c->value().substr(1, 2) + c->value().substr(0, 1));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST_F(ScopaTableTest, TheTutorialsExitClosesItForGoodWhileTheGuidedMatchGoesOn) {
    // Undoes the fixture's setting before the table opens, so the table believes the guided match
    // has not been seen yet.
    Register::getInstance().setValue("tutorialSCOPA", false);
    CosmeticChoices::setCardType("SCOPA", std::string(Card::TRADICIONAL) + "a");
    auto t = open("SCOPA", "TREINO");
    // The guided first match starts at once: one against one, one hand, easy bots, Napolitan cards.
    ASSERT_TRUE(t->engine);
    EXPECT_FALSE(t->guiLayer->getChildByName("ConfigsDialog")) << "no set-up shows";
    EXPECT_EQ(t->engine->botLevel, 1);
    EXPECT_TRUE(t->isNapolitanCard());
    // The overlay appears some time after the table has opened, so the test waits until it exists
    // before it looks for the exit inside it.
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(100);
        return t->tutorial != nullptr;
    }));
    auto exit = t->getObj("exit", t->tutorial.get());
    ASSERT_TRUE(exit);
    ASSERT_TRUE(host.tapObject(*exit));
    // Leaving the tutorial does three things at once: the overlay is gone, the table no longer
    // offers it, and the register remembers that it was seen. The match itself is not ended and
    // still reaches the user's turn.
    EXPECT_FALSE(t->tutorial);
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_TRUE(Register::getInstance().getBoolean("tutorialSCOPA"));
    ASSERT_TRUE(ml.pumpUntil([&] {
        ml.advance(100);
        return t->isMyTurnToPlay && t->animTimeline->empty();
    }));
}

TEST_F(ScopaTableTest, WithTheTutorialSwitchedOffTheFirstTrainingMatchStillStartsTheQuickWay) {
    auto remote = zt::test::FakeRemoteConfig::start({{"SHOW_SCOPA_TUTORIAL", "false"}});
    // Its destructor resets the remote configuration however the test ends, a failed ASSERT
    // included. Being declared after the fake, it runs before the fake is destroyed.
    struct EndRemote {
        ~EndRemote() { RemoteConfigFirebase::reset(); }
    } endRemote;
    Register::getInstance().setValue("tutorialSCOPA", false);
    CosmeticChoices::setCardType("SCOPA", std::string(Card::TRADICIONAL) + "a");
    // Two matches in a row, because the point is what the first leaves behind: the register stays
    // unset, so the second opens in the same way.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        auto t = open("SCOPA", "TREINO");
        ASSERT_TRUE(t->engine);
        EXPECT_FALSE(t->guiLayer->getChildByName("ConfigsDialog")) << "no set-up shows";
        EXPECT_EQ(t->engine->botLevel, 1);
        EXPECT_TRUE(t->isNapolitanCard());
        EXPECT_TRUE(t->isMano());
        // Time for a level dialog or an overlay to appear, had the table meant to open one.
        ml.advance(3000);
        EXPECT_FALSE(t->guiLayer->getChildByName("BotDialog")) << "no level dialog";
        EXPECT_FALSE(t->tutorial) << "no overlay";
        // Nothing marks the tutorial seen, so the next table starts the same way.
        EXPECT_FALSE(Register::getInstance().getBoolean("tutorialSCOPA"));
        // Table and current game are both let go, so the next round starts from a new table and
        // nothing refers to the closed one.
        t->close(false);
        table.reset();
        GameFactory::currentGame.reset();
    }
}

TEST_F(ScopaTableTest, ATrainingRestoreWithoutASavedGameStartsANewMatch) {
    // Asks for a restore although the constructor has deleted the saves. The table falls back to
    // the set-up dialog, and in Scopa no engine exists until that dialog has been answered.
    auto t = open("SCOPA", "TREINO", true);
    ml.advance(1000);
    EXPECT_FALSE(t->engine);
    EXPECT_TRUE(t->guiLayer->getChildByName("ConfigsDialog"));
    t->close(false);
    table.reset();
    GameFactory::currentGame.reset();
    // Scopone has no set-up dialog: a fresh engine asks the level and deals, as at a first opening.
    connect();
    zt::test::showTrainingSetup("scopone");
    LobbySelection::selectedGameType = "scopone";
    auto scopone = open("SCOPONE", "TREINO", true);
    // Unlike Scopa, Scopone has an engine as soon as the table is made, even when there was
    // nothing to restore. What follows is the usual way: the level, then the length.
    ASSERT_TRUE(scopone->engine);
    ml.advance(1000);
    ASSERT_NO_FATAL_FAILURE(chooseLevel(*scopone, "easy"));
    ml.advance(12000);
    EXPECT_TRUE(scopone->gameDurationSelect);
}

}  // namespace

namespace {

TEST_F(ScopaTableTest, ATallScreenWithoutAdvertsMovesThePilesCountersAndTheTableCardsArea) {
    // The same table on the base height and on a tall screen of a pass holder (no advert banner).
    useSize(640, 1137, false);
    auto base = open("SCOPA", "GALERA");
    ASSERT_FALSE(base->needsUltraWideAdjust());
    // A part that is missing gives a point far outside, so the comparisons of its position fail
    // instead of reading through a null pointer.
    const auto at = [](ScopaGameScreen& t, const std::string& name) {
        auto o = t.getObj(name);
        return o ? pf::Point{o->x(), o->y()} : pf::Point{-1e9, -1e9};
    };
    const std::vector<std::string> names = {"capture_south_quantity", "capture_south",
                                            "capture_north_quantity", "capture_north",
                                            "community_card",         "community_card_lower"};
    // The places are written down before this table is closed and the size changed, as the second
    // table is measured against them.
    std::map<std::string, pf::Point> before;
    for (const auto& n : names) before[n] = at(*base, n);
    base->close(false);
    useSize(640, 1400, false);
    zt::test::signIn(true);
    auto tall = open("SCOPA", "GALERA");
    ASSERT_TRUE(tall->needsUltraWideAdjust());
    const double ratio = 1400.0 / 1137;
    // The framework stretches every part's height first; the table then nudges these.
    const std::map<std::string, pf::Point> nudge = {
        {"capture_south_quantity", {10, -5}}, {"capture_south", {0, -10}},
        {"capture_north_quantity", {5, 3}},   {"capture_north", {0, -5}},
        {"community_card", {0, -20}},         {"community_card_lower", {0, -30}}};
    for (const auto& [n, d] : nudge) {
        const auto p = at(*tall, n);
        EXPECT_NEAR(p.x, before[n].x + d.x, 0.01) << n;
        // Only the height is stretched; x keeps its value apart from the nudge. The ratio is about
        // 1.2313, so capture_south at a y of 1000 would come to 1231.3 and, with its nudge of -10,
        // to 1221.3.
        EXPECT_NEAR(p.y, before[n].y * ratio + d.y, 0.01) << n;
    }
}

}  // namespace

namespace {

TEST_F(ScopaTableTest, AStakeRoomsMatchEndSendsTheCoinsToTheWinnerBeforeTheEndScreen) {
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    auto t = open("SCOPA", "RANKEADAPRO");
    t->call("enterPlayer", {"SOUTH", "ana", "av01"});
    t->call("enterPlayer", {"NORTH", "bia", "av02"});
    advance(500);
    ASSERT_TRUE(t->scoreboard);
    // The count sent with endGame is empty, so this 11 to 4 is the only score the test gives from
    // which a winner can be known.
    t->scoreboard->updateScore(11, 4);
    t->call("endGame", {pf::Value(pf::Map::make())});
    // Looked at early, while the coins are still on their way. There is one target only, so the
    // losing seat gets none.
    advance(200);
    // The coins fly to the south seat, the winner; the end screen waits for them.
    ASSERT_EQ(t->stakes().destinyCoinsToAnimate.size(), 1u);
    EXPECT_EQ(t->stakes().destinyCoinsToAnimate[0], t->getObj("avatar_mini_south"));
}

TEST_F(ScopaTableTest, AnUprightScoponeTableTakesItsOwnDeckAndBalloonPlacesAndTheCarpetFollowsTheStake) {
    useSize(640, 1137, false);
    ResourceBundle::portraitGames = "scopa,scopone";
    const auto at = [](ScopaGameScreen& t, const std::string& name) {
        auto o = t.getObj(name);
        return o ? pf::Point{o->x(), o->y()} : pf::Point{-1e9, -1e9};
    };
    auto scopa = open("SCOPA", "GALERA");
    ASSERT_FALSE(scopa->landscape());
    // A Scopa table in the same upright size serves as the measure. Its balloon places are read
    // before it closes, and Scopone's are then given as distances from them.
    const pf::Point south = at(*scopa, "msg_south"), north = at(*scopa, "msg_north");
    scopa->close(false);
    auto t = open("SCOPONE", "GALERA");
    EXPECT_NEAR(at(*t, "deck").x, at(*t, "deck_scopone").x, 0.01);
    EXPECT_NEAR(at(*t, "deck").y, at(*t, "deck_scopone").y, 0.01);
    EXPECT_NEAR(at(*t, "msg_south").y, south.y - 100, 0.01);
    EXPECT_NEAR(at(*t, "msg_north").x, north.x + 90, 0.01);
    EXPECT_FALSE(t->getObj("deck")->visible());
    // The end-of-hand panel carries the game's logo of its own.
    auto panel = t->matchScreen->matchScreen;
    // A panel built without a table shows how many children it has by itself. The table's panel
    // must have exactly one more, which is the logo.
    const ScopaGameMatchScreen bare(false, true);
    EXPECT_EQ(panel->numChildren(), bare.matchScreen->numChildren() + 1);
    // A seated player's picture stands by the name on the panel.
    zt::test::KnownPictures pictures;
    // The picture is made known before the player is seated, so it is there when the panel asks
    // for it.
    pictures.of("caio");
    t->call("enterPlayer", {"EAST", "caio", "av03"});
    auto east = panel->getChild<pf::MovieClip>("eastPlayer");
    ASSERT_TRUE(east);
    auto picture = east->getChild<Avatar>("avatar");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->visible());
    EXPECT_EQ(zt::test::shownPicture(*picture), pictures.of("caio"));
    // It answers taps as any seated player's picture does.
    EXPECT_TRUE(picture->mouseEnabled());
    // The carpet takes the frame of the stake level the table knew before the call, at once: the
    // first call goes by the colour alone (green), the next by the level it recorded.
    auto carpet = t->getObjAs<pf::MovieClip>("carpet");
    ASSERT_TRUE(carpet);
    t->call("setTableType", {"RANKEADAPRO_5", true});
    EXPECT_EQ(carpet->currentFrame(), 1);
    t->call("setTableType", {"RANKEADAPRO_7", true});
    EXPECT_EQ(carpet->currentFrame(), 3);
    // The same call is made again on purpose. The call before it still showed frame 3, from the
    // recorded level 5; only now is level 7 the recorded one, which gives frame 4.
    t->call("setTableType", {"RANKEADAPRO_7", true});
    EXPECT_EQ(carpet->currentFrame(), 4);
}

TEST_F(ScopaTableTest, TheSetUpsOptionsCanBeChosenBackAndTheStartTakesTheLastChoice) {
    connect();
    zt::test::showTrainingSetup("scopa");
    auto t = open("SCOPA", "TREINO");
    ml.advance(1000);
    ASSERT_TRUE(t->gameManoChoice);
    auto options = t->getObjAs<pf::MovieClip>("options", t->gameManoChoice.get());
    ASSERT_TRUE(options);
    // Whether the tap lands is not checked, because one of the taps is meant for an option that
    // takes no touches. The tests after each call judge the outcome instead.
    const auto tap = [&](const std::string& name) {
        auto b = options->getChildByName(name);
        ASSERT_TRUE(b) << name;
        host.tapObject(*b);
        ml.advance(300);
    };
    // Two pairs, then one against one again; 16 points, then 11.
    tap("duplas");
    // In this field 22 stands for two pairs and 11 for one against one. The 11 in modeSelection
    // further down means points, so the two must not be mixed up.
    EXPECT_EQ(t->playersSelection, 22);
    tap("mano");
    EXPECT_EQ(t->playersSelection, 11);
    tap("mano");
    EXPECT_EQ(t->playersSelection, 11) << "the chosen option takes no touches";
    tap("hitbox16");
    tap("hitbox1");
    tap("hitbox11");
    EXPECT_EQ(t->modeSelection, 11);
    // The set-up's back button asks before leaving the table; the back key closes the question.
    ASSERT_TRUE(host.tapObject(*t->getObj("back", t->gameManoChoice.get())));
    ASSERT_TRUE(Screen::co && Screen::co->stage());
    EXPECT_EQ(Screen::co->textField("desc")->text(), ResourceBundle::get("areYouSureExit"));
    // With the question open, going back closes only the question. The set-up stays underneath,
    // and the start button tapped next still works with the choices made before.
    t->goBack();
    EXPECT_FALSE(Screen::co);
    ASSERT_TRUE(host.tapObject(*t->getObj("gameStart", t->gameManoChoice.get())));
    ml.advance(1000);
    EXPECT_TRUE(t->isMano());
    EXPECT_EQ(t->directions, (std::vector<std::string>{"NORTH", "SOUTH"}));
    EXPECT_EQ(t->pointsLimit, 11);
}

TEST_F(ScopaTableTest, ATrainingScoponeTableOfAGameThatDoesNotPlayOfflineLeavesTheBotsToTheServer) {
    // Takes Scopone off the offline list before the table opens. The table then makes no engine of
    // its own, although the room is a training one.
    ResourceBundle::offlineGames = "scopa";
    connect();
    auto t = open("SCOPONE", "TREINO");
    EXPECT_FALSE(t->engine);
    // The server's start opens the length dialog as on any training table.
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(1000),
                       check("the length dialog shows", [&] { return t->gameDurationSelect != nullptr; })}));
}

}  // namespace

namespace {

TEST_F(ScopaTableTest, TheLiveScoreKeepsClearOfTheBoardsTabAndTheValueHintOfTheSeats) {
    for (const bool landscape : {true, false}) {
        orientTables(landscape, "scopa");
        connect();
        auto t = open("SCOPA", "GALERA");
        auto s = session(*t, 7);
        ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
        ASSERT_TRUE(s.run(standardDeal()));
        const pf::Rectangle screen(0, 0, host.stage().stageWidth(), host.stage().stageHeight());
        auto board = t->getScoreboard();
        ASSERT_TRUE(board);
        // What shows of the closed side board is its tab at the screen's edge.
        const auto tab = zt::test::shownBounds(*board).intersection(screen);
        ASSERT_FALSE(tab.isEmpty());
        // Takes the rectangle by value, so the tab keeps its size and can be widened by 12 for the
        // score box and by 4 for the hint.
        auto grown = [](pf::Rectangle r, double by) {
            r.inflate(by, by);
            return r;
        };
        const auto scores = zt::test::shownBounds(*t->getObj("scores"));
        EXPECT_FALSE(grown(tab, 12).intersects(scores))
            << "the score box presses on the side board's tab, " << landscape;
        auto tip = zt::test::namedInside(*t->getObjAs<pf::MovieClip>("tips"), "tip");
        ASSERT_TRUE(tip);
        auto text = std::dynamic_pointer_cast<pf::TextField>(tip);
        ASSERT_TRUE(text);
        // The hint's words, not its whole box.
        auto words = zt::test::shownBounds(*text);
        // The words stand in the middle of their box, so half the spare width is taken off on the
        // left. A box 200 wide with words of 120 gives a start 40 further right and a width of
        // 120.
        words.x += (words.width - text->textWidth()) / 2;
        words.width = text->textWidth();
        EXPECT_TRUE(screen.containsRect(words)) << landscape;
        EXPECT_FALSE(grown(tab, 4).intersects(words)) << landscape;
        for (const char* seat : {"avatar_hide_south", "avatar_hide_north"})
            EXPECT_FALSE(zt::test::shownBounds(*t->getObj(seat)).intersects(words))
                << seat << ", " << landscape;
        t->close(false);
        table.reset();
    }
}

}  // namespace

namespace {

TEST_F(ScopaTableTest, InLandscapeOnlyTheFirstPanelRowsSpotIsHidden) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        orientTables(landscape, "scopa");
        connect();
        auto t = open("SCOPA", "GALERA");
        // Landscape lays the panels in one row: only its spot is hidden there.
        EXPECT_FALSE(t->getObj("line_0_placeholder")->visible());
        // The second and third spots follow the orientation: visible in landscape, hidden in
        // portrait. The first is hidden in both, so an upright table shows none of the three.
        EXPECT_EQ(t->getObj("line_1_placeholder")->visible(), landscape);
        EXPECT_EQ(t->getObj("line_2_placeholder")->visible(), landscape);
        t->close(false);
        table.reset();
    }
}

TEST_F(ScopaTableTest, APressClearsTheToastTheDragStaysNearTheScreenAndAPressDuringAPlayOnlyFlipsTheSelection) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    std::vector<zt::test::SessionStep> play = {
        act("a table tap with no card selected shows a toast; pressing a card clears it",
            [&] {
                ASSERT_TRUE(zt::test::tapWhereHit(host, t->getObj("community_cards_position")));
                ml.advance(100);
                // An ASSERT, as the check after the press would mean nothing if no toast had been
                // up. The press alone has to clear it, before the card has moved.
                ASSERT_TRUE(t->toast().isErrorMessageActive);
                auto card = south("c03a03");
                const auto from = pf::HeadlessHost::centerOf(*card);
                host.pointerDown(from.x, from.y);
                ml.advance(16);
                EXPECT_FALSE(t->toast().isErrorMessageActive);
                // Dragged far off the screen, the card stops half a screen past its edge.
                for (int k = 1; k <= 10; ++k) {
                    host.pointerMove(from.x - 3000 * k, from.y - 2000 * k);
                    ml.advance(16);
                }
                const double x = card->x(), y = card->y();
                EXPECT_GT(x, -t->width());
                EXPECT_GT(y, -t->height());
                // The pointer goes further out while the card stays exactly where it was, so the
                // card has reached its limit and is not just lagging behind.
                host.pointerMove(from.x - 40000, from.y - 30000);
                ml.advance(16);
                EXPECT_EQ(card->x(), x);
                EXPECT_EQ(card->y(), y);
                host.pointerUp(from.x - 30000, from.y - 20000);
                ml.advance(1000);
            }),
        act("the seven's panels: their small cards at the spot's size, without the suit picture",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o07a07")));
                ml.advance(500);
                ASSERT_EQ(t->choicePanels.size(), 2u);
                for (const auto& panel : t->choicePanels)
                    for (const auto& small : panel.optionCards) {
                        EXPECT_DOUBLE_EQ(small->scaleX(), ScopaClips::SMALL_CARD_SCALE);
                        EXPECT_DOUBLE_EQ(small->rotation(), 0);
                        ASSERT_TRUE(small->suit());
                        EXPECT_FALSE(small->suit()->visible());
                    }
                ASSERT_TRUE(host.tapObject(*t->choicePanels.front().clip));
            }),
        expect("onCaptureOption"),
        act("while the capture is in flight a press on the three only selects it",
            [&] {
                // The call has been sent and the script gives no answer, so the loading icon stays
                // up for the rest of the test. A press in this state may change the selection but
                // must open no panels and send nothing.
                ASSERT_TRUE(t->tools().isLoadingIconVisible());
                auto three = south("c03a03");
                ASSERT_FALSE(three->selected());
                ASSERT_TRUE(host.tapObject(*three));
                ml.advance(100);
                EXPECT_TRUE(three->selected());
                EXPECT_TRUE(t->choicePanels.empty());
            }),
        expectNo("onCaptureOption"),
        expectNo("onPlayMobile"),
    };
    ASSERT_TRUE(s.run(play));
}

TEST_F(ScopaTableTest, APressedCardOfAnotherSeatIsDisabledAfterTheParkedCardGoesBackAndNotWhileAPlayIsInFlight) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    // The three and the jack still answer the pointer, but their codes are now North's.
    auto three = south("c03a03"), jack = south("e11a08");
    ASSERT_TRUE(three && jack);
    // Moves the two cards between the hand lists only. What is drawn and what answers the pointer
    // stays as it was, which gives a pressed card that belongs to another seat. Both came from
    // this very list, so find always meets them before erase.
    auto& own = t->getHandList("SOUTH");
    for (const auto& c : {three, jack}) {
        own.erase(std::find(own.begin(), own.end(), c));
        t->getHandList("NORTH").push_back(c);
    }
    std::vector<zt::test::SessionStep> play = {
        act("the user parks the seven, then presses the three",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o07a07")));
                ml.advance(300);
                ASSERT_TRUE(host.tapObject(*t->getObj("community_cards_position")));
                ml.advance(1000);
                ASSERT_TRUE(t->capturingCard);
                ASSERT_EQ(t->choicePanels.size(), 2u);
                // This one press must do two things: send the parked seven home with its panels
                // removed, and then disable the pressed card. The step after it checks both.
                ASSERT_TRUE(host.tapObject(*three));
                ml.advance(500);
            }),
        check("the seven is back in the hand, the panels gone, the three disabled",
              [&] { return !t->capturingCard && t->choicePanels.empty() && !three->mouseEnabled(); }),
        act("the user parks the seven again and plays it by a panel",
            [&] {
                ASSERT_TRUE(host.tapObject(*south("o07a07")));
                ml.advance(300);
                ASSERT_TRUE(host.tapObject(*t->getObj("community_cards_position")));
                ml.advance(1000);
                ASSERT_EQ(t->choicePanels.size(), 2u);
                ASSERT_TRUE(host.tapObject(*t->choicePanels.front().clip));
            }),
        expect("onCaptureOption"),
        act("the press on the jack",
            [&] {
                // The difference from the first press is the play in flight. The jack is just as
                // much NORTH's card as the three, yet it must stay enabled.
                ASSERT_TRUE(t->tools().isLoadingIconVisible());
                ASSERT_TRUE(host.tapObject(*jack));
                ml.advance(100);
            }),
        check("the jack is left as it was", [&] { return jack->mouseEnabled(); }),
    };
    ASSERT_TRUE(s.run(play));
}

TEST_F(ScopaTableTest, TheSweepBannerShowsForItsTimeAndItsEndIsKeptUntilItComes) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    // The table has only 3 and 4, so the seven takes everything. The true at the end of the
    // capture call marks it as a sweep.
    ASSERT_TRUE(s.run(deal({"o07a07", "c03a03", "e11a08"}, {"p01a01", "c05a05", "e06a06"}, {"e03a03", "p04a04"})));
    auto banner = t->getObjAs<pf::MovieClip>("scopa_animation");
    ASSERT_TRUE(banner);
    ASSERT_TRUE(s.run({send("capture", {"SOUTH", "o07a07", pf::toValue(Codes{"e03a03", "p04a04"}), true})}));
    // The banner begins once the played card has landed; wait for it.
    for (int i = 0; i < 400 && banner->alpha() == 0; ++i) ml.advance(10);
    ASSERT_EQ(banner->alpha(), 1);
    EXPECT_TRUE(t->scopaTween);
    ml.advance(1200);
    EXPECT_EQ(banner->alpha(), 1);
    ml.advance(60);
    EXPECT_EQ(banner->alpha(), 0);
    EXPECT_EQ(banner->currentFrame(), 1);
    // The pointer is set while the banner shows and empty once it has ended, so it also tells
    // whether a banner is still running.
    EXPECT_FALSE(t->scopaTween);
}

TEST_F(ScopaTableTest, ATurnChangeStillWaitingWhenTheHandsCountShowsIsDropped) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run({send("beginConfirmation"), wait(11000), expect("onMatchesChoice", {1})}));
    ASSERT_TRUE(s.run(standardDeal()));
    ASSERT_EQ(t->currentPlayerPosition, "SOUTH");
    auto count = pf::Map::make({{"T1", pf::Value(pf::Map::make({{"SETTEBELLO", 1}, {"TOTAL", 1}}))},
                                {"gamePoints1", pf::Map::make({{"GAME_POINTS", 1}})},
                                {"gamePoints2", pf::Map::make({{"GAME_POINTS", 0}})}});
    // The turn change comes right behind the count, with no wait, so it has to queue. The end of
    // the hand must remove it: the seat is still SOUTH, and the list of waiting turn changes is
    // empty, so it cannot come later either.
    ASSERT_TRUE(s.run({
        send("endMatch", {pf::Value(count)}),
        send("setCurrentPlayer", {"NORTH"}),
        wait(3000),
        check("the panel shows", [&] { return t->matchScreen->matchScreen->parent() != nullptr; }),
        wait(9000),
        expect("onEndMatch"),
        wait(2000),
        check("the turn change queued behind the count never came",
              [&] { return t->currentPlayerPosition == "SOUTH" && t->setPlayerTweens.empty(); }),
    }));
}

// With one-click play a click on an own card out of turn acts as a table tap: the toast says whose
// turn it is, with the error sound, and nothing is sent.
TEST_F(ScopaTableTest, WithOneClickPlayAClickOnAnOwnCardOutOfTurnSaysItIsNotTheUsersTurn) {
    auto remote = zt::test::FakeRemoteConfig::start({{"SCOPA_ONE_CLICK_PLAY", "true"}});
    struct EndRemote {
        ~EndRemote() { RemoteConfigFirebase::reset(); }
    } endRemote;
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    ASSERT_TRUE(s.run({send("setCurrentPlayer", {"NORTH"}), wait(3000)}));
    ASSERT_FALSE(t->isMyTurnToPlay);
    const std::string text = ResourceBundle::get("not_your_turn");
    const std::string shown = text.empty() || text == ResourceBundle::NO_HAVS ? "not_your_turn" : text;
    std::vector<zt::test::SessionStep> play = {
        act("the user clicks the three of cups while NORTH plays",
            [&] {
                // The three could be played at once if it were the user's turn. The missing
                // loading icon shows that no call went out, and the two steps after this one check
                // the same on the sent calls.
                ASSERT_TRUE(zt::test::tapWhereHit(host, south("c03a03")));
                ml.advance(100);
                EXPECT_TRUE(t->toast().isErrorMessageActive);
                EXPECT_EQ(t->toast().text(), shown);
                EXPECT_FALSE(t->tools().isLoadingIconVisible());
            }),
        expectNo("onCaptureOption"),
        expectNo("onPlayMobile"),
    };
    ASSERT_TRUE(s.run(play));
}

// The pile frames fade in with the first deal of a hand only: a deal announced once the hand's first
// turn has passed leaves them as they stand.
TEST_F(ScopaTableTest, ThePileFramesFadeInOnlyWithTheFirstDealOfAHand) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    // By the time the deal is over the hand's first turn has come and the flag is down. That is
    // the state the second announcement has to meet.
    ASSERT_FALSE(t->firstDistribution);
    std::vector<pf::DisplayObjectPtr> frames;
    for (const char* seat : {"south", "north"}) {
        auto frame = t->getObj(std::string("capture_") + seat + "_frame");
        ASSERT_TRUE(frame) << seat;
        EXPECT_DOUBLE_EQ(frame->alpha(), 1) << seat;
        frames.push_back(frame);
    }
    // Looked at after only 200 ms, so a fade started again from transparent would still be under
    // way and show a lower alpha.
    ASSERT_TRUE(s.run({send("beginDistribution"), wait(200)}));
    for (const auto& frame : frames) EXPECT_DOUBLE_EQ(frame->alpha(), 1);
}

// Raised table cards of no new option go back to their slots as the slot move does: after 0.1 s.
TEST_F(ScopaTableTest, RaisedCardsOfNoNewOptionGoBackToTheirSlotsAfterATenthOfASecond) {
    connect();
    auto t = open("SCOPA", "GALERA");
    auto s = session(*t, 7);
    ASSERT_TRUE(s.run(standardDeal()));
    auto four = ScopaGameScreen::findCard("p04a04", t->communityCards);
    ASSERT_TRUE(four);
    const double slotY = four->y();
    // The seven raises all four table cards.
    const auto seven = pf::HeadlessHost::centerOf(*south("o07a07"));
    // The press is held for 600 ms so that the cards finish rising. With 3+4 and 2+5 the seven's
    // options cover the whole board.
    host.pointerDown(seven.x, seven.y);
    ml.advance(600);
    host.pointerUp(seven.x, seven.y);
    ml.advance(600);
    const double raisedY = four->y();
    // A smaller y is higher on the screen, so a raised card lies below its slot's value.
    ASSERT_LT(raisedY, slotY);
    // The three takes only the table's three: the four goes back, but not before 0.1 s.
    const auto three = pf::HeadlessHost::centerOf(*south("c03a03"));
    host.pointerDown(three.x, three.y);
    // At 60 ms the tenth of a second has not passed, so the four must not have moved at all. At
    // 660 ms it must be exactly back in its slot.
    ml.advance(60);
    EXPECT_DOUBLE_EQ(four->y(), raisedY);
    ml.advance(600);
    EXPECT_DOUBLE_EQ(four->y(), slotY);
    host.pointerUp(three.x, three.y);
    ml.advance(100);
}

}  // namespace
