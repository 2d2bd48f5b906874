// The road to a Mau-Mau table through the whole app: the game choice, the game's rooms, the table the
// server opens when the user sits down (the server runs every Mau-Mau match), and a deal there against
// the server's script, the user's card dragged onto the pile.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/table/GameScreen.h"
#include "maumau/MauMauGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Convert.h"
#include "support/PointerDrag.h"
#include "support/TableSession.h"
#include "utils/ResourceBundle.h"

namespace {

using pf::Value;
using namespace zt::test::steps;
using Codes = std::vector<std::string>;

class MauMauRoadTest : public zt::test::AppTest {};

TEST_F(MauMauRoadTest, TheGameChoiceLeadsToAMauMauRoomAndTheServersTablePlaysADeal) {
    zt::RoomChoiceScreen* rooms = nullptr;
    // The helper fills rooms. A fatal assertion inside it returns only from the helper, so this
    // wrapper is what stops the test before rooms is used while still null.
    ASSERT_NO_FATAL_FAILURE(tapIntoRooms("maumau", rooms, {"TREINO", "RANKEADAPRO", "TORNEIO", "GALERA"}));
    auto galera = rooms->content->getChildByName("galeraButton");
    ASSERT_TRUE(galera);
    ASSERT_TRUE(host.tapObject(*galera));
    ASSERT_TRUE(runUntil([&] { return active() && active() != rooms; }, 3000)) << "the room's table list";
    // The user sits down at a table of four: the server opens it.
    server.call("DIVURoomSystemListener.showGameUserInterface",
                {"MAUMAU", "P1", pf::Value::list({4, "GALERA_2"}), false, false, 9});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<zt::MauMauGameScreen*>(active());
    ASSERT_TRUE(table) << "the Mau-Mau table of the app's game list";
    EXPECT_TRUE(table->hasEndpoint());
    EXPECT_EQ(table->tableSize, 4);
    // The same 9 ends the server's opening call above and is given to the session below, so that
    // the script's calls and this table share one id.
    table->setServerInstanceId(9);
    zt::test::TableSession s(server, ml, {"MauMauScreenUserInterface", "MauMauController", 9});
    std::vector<zt::test::SessionStep> script = {send("enterPlayer", {"A", "ana", "av01"}),
                                                 send("enterPlayer", {"C", "bia", "av02"}),
                                                 send("enterPlayer", {"E", "caio", "av03"}),
                                                 send("enterPlayer", {"G", "duda", "av04"}),
                                                 send("createDeck", {104}),
                                                 send("beginDistribution")};
    const std::map<std::string, Codes> hands = {{"A", {"c05a", "e09b", "p11a", "o02a", "c13b"}},
                                                {"C", {"p04a", "e02a", "o07a", "c07b", "p12b"}},
                                                {"E", {"e13a", "o09a", "c03a", "p01b", "e06a"}},
                                                {"G", {"o04b", "p09a", "c10a", "e01a", "o13a"}}};
    // Cards go round the table one at a time: A gets c05a, C p04a, E e13a, G o04b, then A again
    // e09b. The number sent with a card falls once a round, from 100 to 96. The list after it is
    // the seat's hand so far: for A at k = 2 it holds c05a, e09b and p11a.
    for (int k = 0; k < 5; ++k)
        for (const std::string seat : {"A", "C", "E", "G"}) {
            const auto& all = hands.at(seat);
            script.push_back(
                send("distributeMauMau",
                     {seat, all[k], 100 - k, pf::toValue(Codes(all.begin(), all.begin() + k + 1)), "a"}));
        }
    script.push_back(send("moveCardFromDeckToDiscard", {"c09a", "a"}));
    script.push_back(send("setCurrentPlayer", {"A"}));
    script.push_back(wait(7000));
    script.push_back(expect("onReadyToPlay"));
    // The body runs when s.run reaches this step, not while the script is built, so the hand
    // already holds the dealt cards. The card is found by its code, and king stays null if it is
    // absent, which the assert catches before the dereference.
    script.push_back(act("the user drags the king of hearts onto the pile", [&] {
        zt::CardPtr king;
        for (const auto& c : table->hands["A"])
            if (c->value() == "c13b") king = c;
        ASSERT_TRUE(king);
        zt::test::dragTo(host, ml, *king, pf::HeadlessHost::centerOf(*table->getObj("playArea")));
    }));
    script.push_back(expect("onPlayMobile", {"normal", "c13b"}));
    // The remaining four cards come in another order than they were dealt, with o02a now first, so
    // the check after the script counts the hand and does not rely on positions.
    script.push_back(
        send("discardCard", {"A", "c13b", pf::toValue(Codes{"o02a", "c05a", "e09b", "p11a"}), 1, 2}));
    script.push_back(send("setCurrentPlayer", {"C"}));
    script.push_back(wait(2000));
    script.push_back(expect("animationEnd", {"c13b"}));
    ASSERT_TRUE(s.run(script));
    EXPECT_EQ(table->hands["A"].size(), 4u);
    // The pile began with c09a, so the king has to lie above it.
    EXPECT_EQ(table->graphicDiscard.back()->value(), "c13b");
}

}  // namespace
