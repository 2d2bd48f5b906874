// The road to a Belote table through the whole app: the game choice, the game's rooms, the table the
// server opens when the user sits down, and a deal, a bid and a trick there against the server's script.
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "belote/BeloteGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "support/ButtonsOver.h"
#include "support/TableSession.h"
#include "support/TrickTableScript.h"

namespace {

using pf::Value;
using namespace zt::test::steps;

class BeloteRoadTest : public zt::test::AppTest {};

// Everything the server sends and the user does after the table opens is first collected as steps
// in a vector and takes place only when s.run plays them at the end. The step lambdas refer to
// locals of this test, such as table, so those have to outlive that run.
TEST_F(BeloteRoadTest, TheGameChoiceLeadsToABeloteRoomAndTheServersTableDealsBidsAndPlaysATrick) {
    tapIntoServerRoom("belote", "galeraButton");
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop here
    // itself when the road to the room broke off.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(zt::LobbySelection::selectedRoomType.value_or(""), "GALERA");
    server.call("DIVURoomSystemListener.showGameUserInterface",
                {"BELOTE", "P1", pf::Value::list({3, 4, "GALERA_2"}), false, false, 9});
    // There may be no active screen while one gives way to the next, hence the null test before
    // isGameTable.
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 10000));
    auto* table = dynamic_cast<zt::BeloteGameScreen*>(active());
    ASSERT_TRUE(table) << "the Belote table of the app's game list";
    EXPECT_TRUE(table->hasEndpoint());
    // The same 9 stands in showGameUserInterface, here and in the session below; keep the three
    // alike.
    table->setServerInstanceId(9);
    zt::test::TableSession s(server, ml, {"BeloteScreenUserInterface", "BeloteController", 9});
    std::vector<zt::test::SessionStep> script = {
        send("enterPlayer", {"SOUTH", "ana", "av01"}),
        send("enterPlayer", {"WEST", "bia", "av02"}),
        send("enterPlayer", {"NORTH", "caio", "av03"}),
        send("enterPlayer", {"EAST", "duda", "av04"}),
        send("beginConfirmation"),
        wait(1000),
        // The waiting table opened the invitation by itself and it stays over the chooser: the user
        // closes it, as a user would, before choosing.
        act("the user closes the invitation",
            [&] {
                // A failed ASSERT in a step returns from the lambda alone, not from the test body.
                ASSERT_TRUE(table->invites().shareDialog) << "the invitation stays open over the chooser";
                auto close = table->invites().shareDialog->getChildByName("close");
                ASSERT_TRUE(close && host.tapObject(*close));
            }),
        check("the invitation has closed", [&] { return !table->invites().shareDialog; }),
        act("the user picks the longer match",
            [&] {
                ASSERT_TRUE(table->gameDurationSelect);
                auto option = table->gameDurationSelect->getChildByName("option2");
                ASSERT_TRUE(option && host.tapObject(*option));
            }),
        expect("onMatchesChoice", {1000}),
        expect("onBeginConfirmation"),
        send("beginDistribution"),
        send("createDeck", {32})};
    // Eight different cards for each of four seats make up the 32 of createDeck. The order
    // matters: the first five of a row go out before the bid, the last three after it. South's
    // sixth, c08a00, is the card turned up in between.
    const std::vector<std::pair<const char*, std::vector<const char*>>> deal = {
        {"SOUTH", {"o01a00", "o10a00", "c12a00", "c13a00", "e07a00", "c08a00", "p07a00", "e08a00"}},
        {"WEST", {"o07a00", "c11a00", "o08a00", "e01a00", "p01a00", "p08a00", "p09a00", "e09a00"}},
        {"NORTH", {"o09a00", "c01a00", "o11a00", "e10a00", "p10a00", "c09a00", "e11a00", "p11a00"}},
        {"EAST", {"o12a00", "c10a00", "o13a00", "e12a00", "p12a00", "e13a00", "p13a00", "c07a00"}}};
    // Twenty cards go out here, five to each seat in turn.
    for (const auto& [seat, cards] : deal)
        for (int i = 0; i < 5; ++i)
            script.push_back(send("distributeBelote", {seat, cards[static_cast<size_t>(i)], false}));
    script.push_back(send("showDeckTopCard", {"c08a00"}));
    script.push_back(wait(8000));  // the pictures set off two seconds into the deal
    script.push_back(expect("onReadyToPlay"));
    script.push_back(send("setCurrentPlayer", {"SOUTH"}));
    script.push_back(send("mustBid", {pf::Value::list({"c"})}));
    script.push_back(wait(2000));
    script.push_back(act("the user takes hearts", [&] {
        auto take = table->getObj("naipe_button1");
        ASSERT_TRUE(take && host.tapObject(*take));
    }));
    // The server's onBid is tied to the user's TAKE, so the seat is told of its contract as the
    // answer to that call.
    script.push_back(expect("bidMobile", {"TAKE"}).thenSend("onBid", {"SOUTH", "c"}));
    // The turned-up card goes to the taker, and it is the one card sent with true as its last
    // argument.
    script.push_back(send("distributeBelote", {"SOUTH", "c08a00", true}));
    // South gets two more cards and the others three each: with the turned-up one that is 12,
    // which brings the 20 dealt before to 32. The std::string makes the comparison one of text,
    // since the entries are bare char pointers.
    for (const auto& [seat, cards] : deal)
        for (size_t i = 5; i < cards.size(); ++i)
            if (std::string(cards[i]) != "c08a00")
                script.push_back(send("distributeBelote", {seat, cards[i], false}));
    script.push_back(wait(5000));
    script.push_back(expect("onReadyToPlay"));
    // This has to run before West leads, while each of the other hands still holds eight cards.
    // The size check also keeps the loop over the cards from passing on an empty hand.
    script.push_back(act("the other seats show clear of the table's corner buttons", [&] {
        ASSERT_TRUE(table->itemSelectionIcon && table->itemSelectionIcon->stage());
        EXPECT_EQ(zt::test::buttonMeetingLooksIcon(*table), "");
        for (const std::string seat : {"WEST", "NORTH", "EAST"}) {
            auto avatar = table->getSeatAvatar(seat);
            ASSERT_TRUE(avatar) << seat;
            EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *avatar), "")
                << seat << "'s avatar lies under it";
            ASSERT_EQ(table->getHandList(seat).size(), 8u) << seat;
            for (const auto& card : table->getHandList(seat))
                EXPECT_EQ(zt::test::cornerButtonOver(host, *table, *card), "")
                    << seat << "'s card lies under it";
        }
    }));
    // West leads a diamond; the user, holding diamonds, first taps a spade and drops it on the play area
    // (refused both ways), then drags the ace there.
    script.push_back(send("setCurrentPlayer", {"WEST"}));
    script.push_back(send("playPiece", {"WEST", "o07a00"}));
    script.push_back(send("setCurrentPlayer", {"NORTH"}));
    script.push_back(send("playPiece", {"NORTH", "o09a00"}));
    script.push_back(send("setCurrentPlayer", {"EAST"}));
    script.push_back(send("playPiece", {"EAST", "o12a00"}));
    script.push_back(send("setCurrentPlayer", {"SOUTH"}));
    script.push_back(wait(4000));
    // Looks in the hand as it is at the time of the call, so each step finds the card's present
    // state, and gives null once the card has left.
    auto southCard = [table](const std::string& code) -> zt::CardPtr {
        for (const auto& c : table->southHandList)
            if (c->value() == code) return c;
        return nullptr;
    };
    // South holds o01a00 and o10a00 and so must follow the diamond led; the spade may not reach
    // the server as onPlay.
    script.push_back(act("the user taps a spade and the table", [&, southCard] {
        auto spade = southCard("e07a00");
        ASSERT_TRUE(spade && host.tapObject(*spade));
        ASSERT_TRUE(host.tapObject(*table->getObj("playArea")));
    }));
    script.push_back(expectNo("onPlay"));
    auto advanceBy = [this](int64_t ms) { advance(ms); };
    script.push_back(act("the user drops the spade on the play area", [&, southCard, advanceBy] {
        zt::test::dragCardOnto(host, advanceBy, *southCard("e07a00"), *table->getObj("playArea"));
    }));
    script.push_back(expectNo("onPlay"));
    script.push_back(wait(500));
    // Being in the list is not enough, as a card left lying on the play area could still be
    // listed; its height must be the hand's again.
    script.push_back(check("the spade is back in the hand", [&, southCard] {
        return southCard("e07a00") && southCard("e07a00")->y() == table->getObj("hand_south")->y();
    }));
    script.push_back(act("the user drags the ace of diamonds onto the play area", [&, southCard, advanceBy] {
        zt::test::dragCardOnto(host, advanceBy, *southCard("o01a00"), *table->getObj("playArea"));
    }));
    script.push_back(expect("onPlay", {"o01a00"})
                         .thenSend("playPiece", {"SOUTH", "o01a00"})
                         .thenSend("endTurn", {"SOUTH"}));
    script.push_back(wait(3000));
    // The ace is the highest diamond and no heart, the trump, was played, so South takes all four
    // cards. They count 11 for the ace, 3 for the queen and nothing for the nine and the seven:
    // 14.
    script.push_back(check("the trick on North–South's pile, its points in the contract box", [&] {
        return table->capturedSouth.size() == 4 && table->contractFigure("SOUTH") == "14/82";
    }));
    ASSERT_TRUE(s.run(script));
}

}  // namespace
