// The road to a poker table through the whole app: the game choice, the game's rooms, the table the
// server opens when the user sits down, and a hold'em hand there against the server's script.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "poker/PokerGameScreen.h"
#include "support/TableSession.h"

namespace {

using pf::Value;
using namespace zt::test::steps;

class PokerRoadTest : public zt::test::AppTest {};

// Builds the lists the server sends, of cards and of seats alike. With no entries it still yields
// a list, an empty one, which the showdown and endMatch calls below pass.
pf::Value pokerCodes(std::initializer_list<const char*> list) {
    auto l = pf::List::make();
    for (const char* c : list) l->push_back(pf::Value(c));
    return pf::Value(l);
}

TEST_F(PokerRoadTest, TheGameChoiceLeadsToAPokerRoomAndTheServersTablePlaysAHand) {
    // The room list, the accepted account and the stored one are all set before start(), because
    // the app signs in by itself from the stored values. The stored name and password must equal
    // the pair given to acceptLogin.
    server.answer(
        "MobileLoginHandler.getAvaibleRooms",
        Value(pf::List::make({Value("TREINO"), Value("RANKEADAPRO"), Value("TORNEIO"), Value("GALERA")})));
    acceptLogin("ana", "segredo");
    auto& store = zt::Register::getInstance();
    store.setValue("lastLogin", "ana");
    store.setValue("lastPassword", "segredo");
    store.setValue("nonGuestAlreadyUsed", true);
    store.setValue("guided_tutorial", true);
    start();
    ASSERT_TRUE(runUntil([&] { return zt::DIVUUser::isLogged() && lobbyShown(); }, 40000));
    auto* lobby = dynamic_cast<zt::GameChoiceScreen*>(active());
    ASSERT_TRUE(lobby && lobby->panelContent());
    auto tile = lobby->panelContent()->getChildByName("pokertexas");
    ASSERT_TRUE(tile) << "the game choice offers hold'em";
    // The click is dispatched on the tile itself, so this checks what the tile does and not
    // whether a pointer at its place would reach it.
    pf::MouseEvent tap(pf::MouseEvent::CLICK);
    tile->dispatchEvent(tap);
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(zt::ScreenKind::RoomChoice); }, 3000));
    auto* rooms = dynamic_cast<zt::RoomChoiceScreen*>(active());
    ASSERT_TRUE(runUntil([&] { return !rooms->drawnRooms.empty(); }, 3000));
    auto galera = rooms->content->getChildByName("galeraButton");
    ASSERT_TRUE(galera);
    pf::MouseEvent enter(pf::MouseEvent::CLICK);
    galera->dispatchEvent(enter);
    // value_or turns a choice that was never made into a plain mismatch instead of an exception.
    EXPECT_EQ(zt::LobbySelection::selectedRoomType.value_or(""), "GALERA");
    ASSERT_TRUE(runUntil([&] { return active() && active() != rooms; }, 3000)) << "the room's table list";
    // The user sits down at a table of six: the server opens it.
    server.call("DIVURoomSystemListener.showGameUserInterface",
                {"POKERTEXAS", "P1", pf::Value::list({3, 6, "GALERA_2"}), false, false, 9});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<zt::PokerGameScreen*>(active());
    ASSERT_TRUE(table) << "the poker table of the app's game list";
    EXPECT_TRUE(table->hasEndpoint());
    // The size is the second number of the list {3, 6, "GALERA_2"} in the call above, while the
    // first one is 3.
    EXPECT_EQ(table->tableSize, 6);
    // Six seats use the letters A to G without D, in this order. The script below fills only A and
    // C.
    EXPECT_EQ(table->tempDirections, (std::vector<std::string>{"A", "B", "C", "E", "F", "G"}));
    table->setServerInstanceId(9);
    zt::test::TableSession s(server, ml, {"PokerScreenUserInterface", "PokerController", 9});
    // Both players start with 2000. C posts 10 and keeps 1990, A posts 20 and keeps 1980, and C's
    // call adds 10 more and leaves 1980 too, so the pot sent later is 20 + 20 = 40. A bet's amount
    // is thus what it adds, and its last number what the player has left. Amounts changed in one
    // step have to be carried through the later ones.
    ASSERT_TRUE(s.run({
        send("enterPlayer", {"A", "ana", "av01"}),
        send("enterPlayer", {"C", "caio", "av03"}),
        send("updatePlayerCash", {"A", 2000}),
        send("updatePlayerCash", {"C", 2000}),
        wait(3000),
        send("beginDistribution2", {false}),
        send("setDealer", {"C", "C", "A", 0}),
        send("playerBet", {"C", 10, "SMALL_BLIND", 1990}),
        send("playerBet", {"A", 20, "BIG_BLIND", 1980}),
        send("distributePokerTexas", {pokerCodes({"A", "C"}), pokerCodes({"o12", "c12"}), false}),
        send("playerBet", {"C", 10, "CALL", 1980}),
        send("setBetRange", {0, 20, -1}),
        send("setCurrentPlayer", {"A"}),
        wait(6000),
        expect("startCurrentPlayerTimer", pf::List{}),
        act("the user taps check",
            [&] {
                // The button is looked up when the step runs, after the bet range and the turn
                // have been sent, and && keeps a missing button from being dereferenced.
                auto check = table->getObj("button_check");
                ASSERT_TRUE(check && host.tapObject(*check));
            }),
        expect("onPlayMobile", {"CHECK", 0}).thenAnswer(Value(true)).thenSend("check", {"A"}),
        send("updatePotCash", {40}),
        send("distributeCommunityCard", {"e12", false}),
        send("distributeCommunityCard", {"p02", false}),
        send("distributeCommunityCard", {"o07", false}),
        send("run", {"C"}),
        send("showdown", {"ana", 40, pf::Value(pf::Map::make()), pf::Value(pf::Map::make()), pokerCodes({}),
                          pokerCodes({}), true, pokerCodes({"A"})}),
        send("endMatch", {40, pf::Value(pf::Map::make()), pf::Value(pf::Map::make()), pokerCodes({}),
                          pokerCodes({}), pokerCodes({"A"})}),
        wait(12000),
        expect("removeNoCash", pf::List{}),
        expect("onEndMatch"),
        check("the board and the won pot",
              [&] { return table->communityCards.size() == 3 && !table->showdownCalled; }),
    }));
}

}  // namespace
