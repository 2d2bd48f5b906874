// A Sueca training match whose first deal is refused under the weak-hand rule, in the app: the refused
// hand shows with its points and its notice whole, leaves the table, and the new deal comes to the user's
// hand, whose cards the user then plays by taps (the card, then the table's middle zone, also over a card
// of the trick) and by drags; every seat's picture shows whole beside the score's tab.
#include <gtest/gtest.h>

#include <set>

#include "../AppFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaSystem.h"
#include "support/TrickTableScript.h"

namespace {

using zt::SuecaGameScreen;

using SuecaWeakDealRoadTest = zt::test::AppTest;

TEST_F(SuecaWeakDealRoadTest, ARefusedFirstDealLeavesTheTableAndTheNewDealIsPlayedByTapsAndDrags) {
    SuecaGameScreen* table = nullptr;
    // The staff's deal seed: this one gives the leading seat fewer than ten points in the first deal.
    const std::function<void(SuecaGameScreen&)> weakFirstDeal = [](SuecaGameScreen& t) {
        ASSERT_TRUE(t.engine);
        zt::SuecaSystem::CHEAT_SEED = 26;
    };
    zt::test::markTutorialSeen("sueca");
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("sueca", "hard", table, weakFirstDeal));
    auto shown = [](const pf::DisplayObjectPtr& o) { return shownOnStage(o); };

    // The refused hand: face up with its points, named by a notice shown whole.
    std::vector<zt::CardPtr> refused;
    ASSERT_TRUE(runUntil(
        [&] {
            auto msg =
                table->toast().clip() ? table->toast().clip()->getChild<pf::TextField>("msg") : nullptr;
            return msg && shown(table->toast().clip()) &&
                   msg->text().find(zt::GameScreen::getString("lessThan10Points", {"#"}).substr(2, 8)) !=
                       std::string::npos;
        },
        20000))
        << "no weak-hand notice";
    auto msg = table->toast().clip()->getChild<pf::TextField>("msg");
    EXPECT_LE(msg->textWidth() + 4, msg->width()) << msg->text();
    EXPECT_LE(msg->textHeight(), msg->height()) << msg->text();
    run(1200);
    for (const auto& child : table->gameScreen->children())
        if (auto card = std::dynamic_pointer_cast<zt::Card>(child); card && shown(card) && !card->fliped())
            refused.push_back(card);
    EXPECT_GE(refused.size(), 10u);

    // Then the user's new hand comes, the refused cards have gone, and the user's turn can be played.
    int plays = 0, dragged = 0, tapped = 0;
    for (int step = 0; step < 4000 && plays < 4; ++step) {
        advance(100);
        if (!table->isCardsSelectable || table->currentPlayerPosition != "SOUTH" ||
            table->southHandList.empty())
            continue;
        for (const auto& c : refused) {
            bool dealtAgain = false;
            for (const char* seat : {"SOUTH", "WEST", "NORTH", "EAST"})
                for (const auto& held : table->getHandList(seat)) dealtAgain = dealtAgain || held == c;
            EXPECT_TRUE(dealtAgain || !shown(c)) << c->value() << " of the refused deal stays on the table";
        }
        for (const auto& c : table->southHandList) EXPECT_TRUE(shown(c)) << c->value() << " is not shown";
        // Every picture shows whole: the score's tab in the corner covers none of them.
        for (const char* seat : {"WEST", "NORTH", "EAST", "SOUTH"}) {
            auto avatar = table->getSeatAvatar(seat);
            ASSERT_TRUE(avatar);
            const auto c = avatar->localToGlobal({0, 0});
            const auto edge = avatar->localToGlobal({zt::Avatar::RADIUS * 0.9, 0});
            const double r = edge.x - c.x;
            const double d = r * 0.7;
            for (const auto& [dx, dy] : {std::pair{0.0, 0.0},
                                         {-r, 0.0},
                                         {0.0, -r},
                                         {r, 0.0},
                                         {0.0, r},
                                         {-d, -d},
                                         {d, -d},
                                         {-d, d},
                                         {d, d}})
                for (auto* hit = host.stage().input().hitTarget(c.x + dx, c.y + dy); hit; hit = hit->parent())
                    EXPECT_NE(hit, static_cast<const pf::DisplayObject*>(table->scoreboard.get()))
                        << "the score's tab lies over " << seat << "'s picture";
        }
        zt::CardPtr card;
        for (const auto& c : table->southHandList)
            if (table->isValidPlay(c)) {
                card = c;
                break;
            }
        ASSERT_TRUE(card) << "no card of the user's hand may be played";
        const size_t before = table->southHandList.size();
        if (plays % 2 == 0) {
            // The raised card goes by a tap on the table's middle zone: over a card of the trick when one
            // lies there, else on the zone itself.
            ASSERT_TRUE(host.tapObject(*card));
            advance(100);
            zt::CardPtr onTrick;
            for (const char* seat : {"WEST", "NORTH", "EAST"})
                if (auto c = table->getCardOnDiscard(seat); c && shown(c)) onTrick = c;
            if (onTrick) {
                ASSERT_TRUE(host.tapObject(*onTrick));
            } else {
                const auto zone = table->getObj("clickArea")->getBounds(&host.stage());
                host.tap(zone.x + zone.width * 0.5, zone.y + zone.height * 0.5);
            }
            ++tapped;
        } else {
            zt::test::dragCardOnto(
                host, [&](int64_t ms) { advance(ms); }, *card, *table->getObj("playArea"));
            ++dragged;
        }
        advance(200);
        ASSERT_LT(table->southHandList.size(), before) << "the card was not played";
        ++plays;
        advance(400);
    }
    EXPECT_EQ(plays, 4);
    EXPECT_EQ(dragged, 2);
    EXPECT_EQ(tapped, 2);
}

}  // namespace
