// The road to the server-run Hearts and Spades tables through the whole app: the game choice, the game's
// rooms, the table the server opens when the user sits down, and a deal there against the server's
// script up to the user's first card, played at screen positions (in Hearts a card dropped on the play
// area refused after the pass and the two of clubs by taps; in Spades the lead dragged there after the
// bid).
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/GameScreen.h"
#include "hearts/HeartsGameMatchScreen.h"
#include "hearts/HeartsGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "spades/SpadesGameScreen.h"
#include "support/ButtonsOver.h"
#include "support/ShownBounds.h"
#include "support/TableSession.h"
#include "support/TrickTableScript.h"
#include "utils/ResourceBundle.h"

namespace {

using pf::Value;
using namespace zt::test::steps;

using zt::test::trickCode;

/// Thirteen cards of each suit: South clubs, West diamonds, North spades, East hearts.
std::vector<std::string> suitHand(const char* suit) {
    // Values are pushed from 1 to 13, so index i holds value i + 1. The passing script slices by
    // that: begin() + 10 starts at value 11, and begin() to begin() + 3 covers values 1, 2 and 3.
    std::vector<std::string> out;
    for (int v = 1; v <= 13; ++v) out.push_back(trickCode(suit, v));
    return out;
}

// Takes the app from sign-in to a server-run table, then offers the script steps and stage checks
// that the Hearts and Spades tests share. openServerTable comes first, since the sessions and
// server calls address the table it returns.
class TrickTablesRoadTest : public zt::test::AppTest {
  protected:
    // Records the failure and hands back null in one expression, because gtest's ASSERT macros
    // cannot be used in a function that returns a value. The tests then stop at their own
    // ASSERT_TRUE(table).
    static zt::GameScreen* fail(const char* why) {
        ADD_FAILURE() << why;
        return nullptr;
    }
    /// Signs in, opens the game's tile and its "GALERA" room; the server then seats the user.
    zt::GameScreen* openServerTable(const std::string& tile, const std::string& gameType) {
        // Scripted before start(), so the reply is already in place when the app asks for its
        // rooms.
        server.answer("MobileLoginHandler.getAvaibleRooms",
                      Value(pf::List::make(
                          {Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
        // This edition's game list leaves the trick games out; the test offers them.
        const std::string games = "hearts,spades," + zt::ResourceBundle::getConf("unlocked_games");
        // The two games go in front of the configured list and replace none of it: a configured
        // "truco" would become "hearts,spades,truco". Merging happens before start(), ahead of the
        // lobby being shown.
        zt::ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games", games}}));
        acceptLogin("ana", "segredo");
        auto& store = zt::Register::getInstance();
        // Nothing is typed or tapped between start() and the wait for a logged-in user, so the
        // sign-in rests on these stored values. They match the pair given to acceptLogin.
        store.setValue("lastLogin", "ana");
        store.setValue("lastPassword", "segredo");
        store.setValue("nonGuestAlreadyUsed", true);
        store.setValue("guided_tutorial", true);
        start();
        if (!runUntil([&] { return zt::DIVUUser::isLogged() && lobbyShown(); }, 40000))
            return fail("no lobby");
        auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
        if (!lobby || !lobby->panelContent()) return fail("no game choice");
        auto button = lobby->panelContent()->getChildByName(tile);
        EXPECT_TRUE(button) << "the game choice offers " << tile;
        if (!button) return nullptr;
        // The click is dispatched straight to the tile, not sent through a screen position, so
        // this step does not depend on where the panel has the tile. The GALERA room is entered
        // the same way.
        pf::MouseEvent tap(pf::MouseEvent::CLICK);
        button->dispatchEvent(tap);
        if (!runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000))
            return nullptr;
        auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
        if (!runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000)) return fail("no rooms");
        auto galera = rooms->content->getChildByName("galeraButton");
        if (!galera) return fail("no GALERA room");
        pf::MouseEvent enter(pf::MouseEvent::CLICK);
        galera->dispatchEvent(enter);
        // The rooms must have given way to the next screen before the server opens the table; the
        // script would otherwise seat a user whose choice of room the app had not yet acted on.
        if (!runUntil([&] { return active() && active() != rooms; }, 3000)) return fail("no table list");
        server.call("DIVURoomSystemListener.showGameUserInterface",
                    {gameType, "P1", Value::null(), false, false, 9});
        if (!runUntil([&] { return active() && active()->isGameTable(); }, 10000)) return fail("no table");
        auto* table = dynamic_cast<zt::GameScreen*>(active());
        // The tests' sessions and direct server calls all address instance 9, so the table has to
        // carry the same id.
        table->setServerInstanceId(9);
        return table;
    }
    // The opening common to both games: the four seats filled, the distribution begun and a deck
    // of 52 laid. It stops short of the deal, which each test adds with its own game's call.
    std::vector<zt::test::SessionStep> seats() {
        return {send("enterPlayer", {"SOUTH", "ana", "av01"}),
                send("enterPlayer", {"WEST", "bia", "av02"}),
                send("enterPlayer", {"NORTH", "caio", "av03"}),
                send("enterPlayer", {"EAST", "duda", "av04"}),
                send("beginDistribution"),
                send("createDeck", {52})};
    }
    // A failed ASSERT here leaves only this helper, so a script step that taps twice still tries
    // its second tap. The test is marked as failed all the same.
    void tapOn(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(host.tapObject(*o));
    }
    /// The other seats' pictures and cards show clear of the table's corner buttons.
    void expectSeatsClearOfTheCorner(zt::TrickGameScreen& table) {
        // The corner has to show first: with no buttons on the stage, nothing could lie over a
        // picture or a card and the checks below would pass without proving anything.
        ASSERT_TRUE(shownOnStage(table.itemSelectionIcon));
        for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
            auto avatar = table.getSeatAvatar(seat);
            ASSERT_TRUE(avatar) << seat;
            EXPECT_EQ(zt::test::cornerButtonOver(host, table, *avatar), "")
                << seat << "'s picture lies under it";
            // The count guards the loop that follows, which would pass silently over an empty
            // hand.
            EXPECT_EQ(table.getHandList(seat).size(), 13u) << seat;
            for (const auto& c : table.getHandList(seat))
                EXPECT_EQ(zt::test::cornerButtonOver(host, table, *c), "") << seat << "'s card lies under it";
        }
    }
    /// The lines logged since `from` that hold the text.
    size_t linesWith(size_t from, const std::string& text) const {
        // Callers take console.size() before they act and pass it as `from`, so lines logged
        // earlier in the test do not count.
        size_t n = 0;
        for (size_t i = from; i < console.size(); ++i)
            if (console[i].find(text) != std::string::npos) ++n;
        return n;
    }
    /// A server that sizes the deck, a hand and a won pile past the game's deck: each call is refused
    /// with one line and makes no card; the game's own deck is then laid as usual.
    void expectServerSizesPastTheDeckRefused(zt::TrickGameScreen& table, const std::string& ui, int deck) {
        // The session seats the players and begins the distribution but sends no createDeck,
        // unlike seats(). The deck must still be empty here, or the deckList checks after each
        // refused size would fail.
        zt::test::TableSession s(server, ml, {ui, "", 9});
        ASSERT_TRUE(s.run(
            {send("enterPlayer", {"SOUTH", "ana", "av01"}), send("enterPlayer", {"WEST", "bia", "av02"}),
             send("enterPlayer", {"NORTH", "caio", "av03"}), send("enterPlayer", {"EAST", "duda", "av04"}),
             send("beginDistribution"), wait(1500)}));
        // Both baselines are taken after the seats have settled, so the pictures and names that
        // came with the players are not mistaken for cards made by a refused call.
        const size_t before = console.size();
        const size_t children = table.gameScreen->numChildren();
        // The largest int, a large count, one past the limit and a negative one. For a deck of 52
        // the third is 53, and the line awaited is "createDeck: 53 refused; the game holds 0 to
        // 52". The size is part of the text, so each round counts its own line.
        for (const int n : {2147483647, 100000, deck + 1, -1}) {
            const std::string text =
                "createDeck: " + std::to_string(n) + " refused; the game holds 0 to " + std::to_string(deck);
            server.call(ui + ".createDeck", {n}, 9);
            ASSERT_TRUE(runUntil([&] { return linesWith(before, text) > 0; }, 2000)) << text;
            EXPECT_EQ(linesWith(before, text), 1u);
            EXPECT_TRUE(table.deckList.empty());
        }
        std::vector<std::string> junk;
        // One id more than the deck holds, all different: for 52 cards they run from z1000 to
        // z1052, which makes 53. The hand is therefore too long without relying on repeated ids.
        for (int i = 0; i < deck + 1; ++i) junk.push_back("z" + std::to_string(1000 + i));
        server.call(ui + ".refreshHand", {"WEST", pf::toValue(junk)}, 9);
        ASSERT_TRUE(runUntil(
            [&] { return linesWith(before, "refreshHand WEST: " + std::to_string(deck + 1)) > 0; }, 2000));
        EXPECT_TRUE(table.westHandList.empty());
        EXPECT_EQ(table.gameScreen->numChildren(), children) << "a card was made";
        // A size exactly at the limit must still work after all the refusals, which shows that
        // they left the table able to lay its deck.
        server.call(ui + ".createDeck", {deck}, 9);
        ASSERT_TRUE(runUntil([&] { return table.deckList.size() == static_cast<size_t>(deck); }, 2000));
    }
    /// A drag at screen positions from the card's middle to the target's.
    void dragOn(const zt::CardPtr& card, const pf::DisplayObjectPtr& target) {
        ASSERT_TRUE(card && target);
        // The drag gets the fixture's own advance, so the app's clock moves along with the
        // gesture.
        zt::test::dragCardOnto(
            host, [this](int64_t ms) { advance(ms); }, *card, *target);
    }
};

// The script is only put together at first; nothing is sent or tapped until s.run. The act and
// check steps capture by reference, so the table and the hands must live until then, and cards are
// looked up in the hand as it stands at that step.
TEST_F(TrickTablesRoadTest, TheGameChoiceLeadsToAHeartsTableWhereThreeCardsArePassedAndTheTwoOfClubsLeads) {
    auto* table = dynamic_cast<zt::HeartsGameScreen*>(openServerTable("hearts", "HEARTS"));
    ASSERT_TRUE(table) << "the Hearts table of the app's game list";
    EXPECT_TRUE(table->hasEndpoint());
    zt::test::TableSession s(server, ml, {"HeartsScreenUserInterface", "HeartsController", 9});
    auto script = seats();
    const auto south = suitHand("p"), west = suitHand("o"), north = suitHand("e"), east = suitHand("c");
    script.push_back(send("distributeHearts",
                          {pf::toValue(south), pf::toValue(west), pf::toValue(north), pf::toValue(east)}));
    script.push_back(wait(4000));
    // The sorted hand answers the table's own onScreenReady call, and the request to pass cards
    // likewise waits for onReadyToPlay. The server thus never runs ahead of the table's
    // animations.
    script.push_back(expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(south)}));
    script.push_back(wait(1000));
    script.push_back(expect("onReadyToPlay").thenSend("needToPassCards"));
    script.push_back(act("the other seats show clear of the corner buttons",
                         [&] { expectSeatsClearOfTheCorner(*table); }));
    script.push_back(wait(400));
    script.push_back(act("the user raises the three highest clubs and taps the pass button", [&] {
        for (int v : {11, 12, 13}) tapOn(zt::test::cardIn(table->southHandList, trickCode("p", v)));
        tapOn(table->getObj("change_dialog"));
    }));
    script.push_back(expect("passCards", {trickCode("p", 11), trickCode("p", 12), trickCode("p", 13)}));
    // South's three clubs go West, West's three diamonds come to South.
    std::vector<std::string> southAfter(south.begin(), south.begin() + 10),
        westAfter(west.begin() + 3, west.end());
    // South keeps clubs 1 to 10 and gains diamonds 1 to 3; West keeps diamonds 4 to 13 and gains
    // clubs 11 to 13, so both are back at thirteen. Clubs 2 and 3 stay with South, which the lead
    // below depends on.
    for (int v : {1, 2, 3}) southAfter.push_back(trickCode("o", v));
    for (int v : {11, 12, 13}) westAfter.push_back(trickCode("p", v));
    script.push_back(send("moveCardsToChangePile",
                          {pf::toValue(std::vector<std::string>(south.begin() + 10, south.end())), "SOUTH"}));
    script.push_back(send("moveCardsToChangePile",
                          {pf::toValue(std::vector<std::string>(west.begin(), west.begin() + 3)), "WEST"}));
    // North and East get the hands they were dealt, since only South and West exchange cards in
    // this script.
    script.push_back(send("updateHandAfterPass", {pf::toValue(southAfter), pf::toValue(westAfter),
                                                  pf::toValue(north), pf::toValue(east)}));
    script.push_back(wait(8000));
    script.push_back(expect("onMustSetFirstPlayer").thenSend("setCurrentPlayer", {"SOUTH"}));
    script.push_back(wait(800));
    // The three of clubs is in the user's hand and it is the user's turn, so the refusal can only
    // come from the rule about the opening lead.
    script.push_back(act("the user drops the three of clubs on the play area", [&] {
        dragOn(zt::test::cardIn(table->southHandList, trickCode("p", 3)), table->getObj("playArea"));
    }));
    // The table must turn the card down by itself: no onPlay may reach the server. The notice is
    // checked after this.
    script.push_back(expectNo("onPlay"));
    script.push_back(wait(500));
    script.push_back(check("the two of clubs must lead", [&] {
        return table->toast().text() == zt::GameScreen::getString("youHaveToPlay2Clubs");
    }));
    script.push_back(act("the user taps the two of clubs and the table", [&] {
        tapOn(zt::test::cardIn(table->southHandList, trickCode("p", 2)));
        tapOn(table->getObj("playArea"));
    }));
    script.push_back(expect("onPlay", {trickCode("p", 2)}));
    ASSERT_TRUE(s.run(script));
    // Ten diamonds kept plus three clubs received; the script has no play by West, so the hand
    // must still be full.
    EXPECT_EQ(table->westHandList.size(), 13u);
}

TEST_F(TrickTablesRoadTest, AHeartsTableRefusesADeckPastItsFiftyTwoCardsAndTotalsItCannotShowWhole) {
    auto* table = dynamic_cast<zt::HeartsGameScreen*>(openServerTable("hearts", "HEARTS"));
    ASSERT_TRUE(table);
    ASSERT_NO_FATAL_FAILURE(expectServerSizesPastTheDeckRefused(*table, "HeartsScreenUserInterface", 52));
    // Totals: one that the label would cut, or a negative one, is refused; the last good ones stay.
    auto southTotal = [&] {
        auto label = table->getObjAs<pf::DisplayObjectContainer>("south_points");
        auto text = label ? label->getChild<pf::TextField>("points") : nullptr;
        return text ? text->text() : std::string("<none>");
    };
    server.call("HeartsScreenUserInterface.updatePoints", {pf::toValue(std::vector<int>{12, 3, 0, 40})}, 9);
    // A good total has to show first, because the refusals below are judged by "12" staying in
    // place.
    ASSERT_TRUE(runUntil([&] { return southTotal() == "12"; }, 2000));
    const size_t before = console.size();
    // Only South's entry is bad in each call and the other three repeat good totals, so the logged
    // line must name SOUTH and the refused number.
    for (const int bad : {2147483647, -26, 1000}) {
        server.call("HeartsScreenUserInterface.updatePoints", {pf::toValue(std::vector<int>{bad, 3, 0, 40})},
                    9);
        const std::string line = "updatePoints SOUTH: " + std::to_string(bad) + " refused";
        ASSERT_TRUE(runUntil([&] { return linesWith(before, line) > 0; }, 2000)) << line;
        EXPECT_EQ(southTotal(), "12");
    }
}

TEST_F(TrickTablesRoadTest, TheHeartsEndOfHandPanelShowsEveryRowsNumbersClearOfItsBanner) {
    auto* table = dynamic_cast<zt::HeartsGameScreen*>(openServerTable("hearts", "HEARTS"));
    ASSERT_TRUE(table);
    zt::test::TableSession s(server, ml, {"HeartsScreenUserInterface", "HeartsController", 9});
    auto script = seats();
    script.push_back(wait(2000));
    script.push_back(send("updatePoints", {pf::toValue(std::vector<int>{22, 56, 9, 43})}));
    script.push_back(
        send("endMatch", {pf::Map::make({{"SOUTH", 10}, {"WEST", 26}, {"NORTH", 0}, {"EAST", 0}})}));
    ASSERT_TRUE(s.run(script));
    auto& panel = *table->matchScreen;
    // Through the whole time the panel shows, in both orientations' layout the table chose.
    for (int shown = 0; shown < 8 && !(panel.matchScreen->parent() && panel.matchScreen->alpha() > 0.9);
         ++shown)
        advance(200);
    // The loop above gives the panel up to 8 x 200 = 1600 ms to come in and ends sooner once it is
    // on the stage with its alpha above 0.9.
    ASSERT_TRUE(panel.matchScreen->parent()) << "the panel never showed";
    // Samples are taken every 500 ms, from 0 to 3500 ms, so an overlap that appears only while
    // something moves can be caught too.
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(std::to_string(step * 500) + " ms into the panel");
        ASSERT_TRUE(panel.gameLogo());
        const pf::Rectangle banner = zt::test::shownBounds(*panel.gameLogo());
        // An empty banner would intersect nothing, and every row would then seem clear of it.
        EXPECT_FALSE(banner.isEmpty());
        for (const auto& slot : zt::HeartsGameMatchScreen::slots())
            for (const char* part : {"Name", "Current", "Total"}) {
                auto text = panel.matchScreen->getChild<pf::TextField>(slot + part);
                ASSERT_TRUE(text) << slot << part;
                const pf::Rectangle r = zt::test::shownBounds(*text).intersection(banner);
                // An overlap counts only when it exceeds half a pixel both ways: 40 by 0.3 is
                // edges touching and passes, 40 by 2 fails.
                EXPECT_FALSE(r.width > 0.5 && r.height > 0.5) << slot << part << " under the banner";
            }
        advance(500);
        // The panel may leave before the eighth sample; the samples taken until then decide the
        // test.
        if (!panel.matchScreen->parent()) break;
    }
}

TEST_F(TrickTablesRoadTest, ASpadesTableRefusesADeckPastItsFiftyTwoCards) {
    auto* table = dynamic_cast<zt::SpadesGameScreen*>(openServerTable("spades", "SPADES"));
    ASSERT_TRUE(table);
    // Nothing follows this call, so a fatal failure inside the helper needs no extra guard to stop
    // the test.
    expectServerSizesPastTheDeckRefused(*table, "SpadesScreenUserInterface", 52);
}

TEST_F(TrickTablesRoadTest, TheGameChoiceLeadsToASpadesTableWhereTheUserBidsAndLeads) {
    auto* table = dynamic_cast<zt::SpadesGameScreen*>(openServerTable("spades", "SPADES"));
    ASSERT_TRUE(table) << "the Spades table of the app's game list";
    EXPECT_TRUE(table->hasEndpoint());
    zt::test::TableSession s(server, ml, {"SpadesScreenUserInterface", "SpadesController", 9});
    auto script = seats();
    const auto south = suitHand("p"), north = suitHand("e"), west = suitHand("o"), east = suitHand("c");
    // Spades takes the hands as South, North, West, East, while distributeHearts takes South,
    // West, North, East. A mix-up would still give every seat thirteen cards, so the counts would
    // not reveal it.
    script.push_back(send("distributeSpades",
                          {pf::toValue(south), pf::toValue(north), pf::toValue(west), pf::toValue(east)}));
    script.push_back(wait(4000));
    script.push_back(expect("onScreenReady").thenSend("handSorted", {"SOUTH", pf::toValue(south)}));
    script.push_back(wait(1000));
    script.push_back(expect("onReadyToPlay").thenSend("needSetBid", {13}));
    script.push_back(act("the other seats show clear of the corner buttons",
                         [&] { expectSeatsClearOfTheCorner(*table); }));
    script.push_back(wait(400));
    script.push_back(act("the user looks at the cards and bids 4", [&] {
        // The two dialogs come in turn: see_cards on the first has to be tapped before the numbers
        // of the second. Its button4 is the bid that onSetBid must carry to the server.
        tapOn(table->getObjAs<pf::MovieClip>("bet_dialog_1")->getChildByName("see_cards"));
        tapOn(table->getObjAs<pf::MovieClip>("bet_dialog_2")->getChildByName("button4"));
    }));
    script.push_back(expect("onSetBid", {4}).thenSend("setBid", {"SOUTH", 4}));
    for (const auto& [seat, bid] :
         std::vector<std::pair<const char*, int>>{{"WEST", 2}, {"NORTH", 5}, {"EAST", 0}})
        script.push_back(send("setBid", {seat, bid}));
    // The turn is given only after all four bids are in: 4 for South, then 2, 5 and 0 for West,
    // North and East.
    script.push_back(send("setCurrentPlayer", {"SOUTH"}));
    script.push_back(wait(1000));
    script.push_back(act("the user drags the ace of clubs onto the play area", [&] {
        dragOn(zt::test::cardIn(table->southHandList, trickCode("p", 1)), table->getObj("playArea"));
    }));
    script.push_back(expect("onPlay", {trickCode("p", 1)}));
    ASSERT_TRUE(s.run(script));
    // The contract's points must show by the end of the script, with the bids made and the first
    // card led.
    EXPECT_TRUE(table->getObj("contract_pts")->visible());
}

}  // namespace
