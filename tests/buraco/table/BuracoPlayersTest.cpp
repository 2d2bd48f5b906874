// The players and the teams' divider once a Buraco deal has begun, a second-line card of a long
// portrait hand, and the card still to justify after a restore: driven by taps at screen positions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BuracoTableFixture.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/ToastPlayer.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::BuracoGameScreen;
using Ids = std::vector<std::string>;

// Drives a Buraco table through engine messages and simulated taps, then checks where the display
// objects end up. A shared helper seats four players and deals them uneven hands; the tests that
// need full seats start from it, while the divider, long-hand and restore tests open their own
// table. State changes arrive through tell, taps go through the host, and advance moves time on so
// that animations settle before anything is compared. Because positions are read from the screen's
// own marker objects or layout functions, most checks hold no fixed coordinates.
class BuracoPlayersTest : public zt::test::BuracoTableTest {
  protected:
    /// A four-seat table with every seat taken and a few cards dealt to each.
    std::shared_ptr<BuracoGameScreen> dealtFour(const std::string& type) {
        auto t = openBuraco(type, "GALERA");
        const char* nicks[] = {"ana", "bia", "caio", "duda"};
        const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
        // Seat and nick pair up by index, so ana and caio (south, north) face bia and duda (west,
        // east).
        for (int i = 0; i < 4; ++i)
            tell(*t, "enterPlayer", {pf::Value(seats[i]), pf::Value(nicks[i]), pf::Value("av01")});
        tell(*t, "allPlayersLoaded", {});
        t->closeShareDialog();
        // The match begins as the referee begins it; the cards then come as it deals them.
        tell(*t, "beginDistribution", {});
        // The hands differ in size, 3, 2, 4 and 1 cards, so a card count shown beside the wrong
        // player is noticed.
        deal(*t, {{"SOUTH", {"c05a04", "c06a05", "e09a08"}},
                  {"WEST", {"o03a02", "o04a03"}},
                  {"NORTH", {"p07a06", "p08a07", "p09a08", "p10a09"}},
                  {"EAST", {"e11a10"}}});
        advance(2000);
        return t;
    }
    // Compares the place to half a unit and the horizontal scale to a thousandth, which tells an
    // enlarged avatar from a seated one even where the two spots lie close together.
    static bool at(const pf::DisplayObject& o, const pf::DisplayObject& spot) {
        return std::abs(o.x() - spot.x()) < 0.5 && std::abs(o.y() - spot.y()) < 0.5 &&
               std::abs(o.scaleX() - spot.scaleX()) < 1e-3;
    }
    // A fatal assertion leaves only this helper: the calling test records the failure and carries
    // on. The null check has to come first because the tap dereferences the pointer.
    void tapMiddleOf(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(host.tapObject(*o)) << o->name();
    }
};

TEST_F(BuracoPlayersTest, ATapOnAnotherHandEnlargesThePlayersWithTheirNamesAndTheNextPressOnlyHidesThem) {
    auto t = dealtFour("BURACO");
    for (const char* s : {"south", "north", "east", "west"}) {
        // The avatar_hide_ object is the one that moves; avatar_off_ and avatar_show_ mark its
        // seated and enlarged places.
        auto avatar = t->getObj(std::string("avatar_hide_") + s);
        ASSERT_TRUE(avatar && t->getObj(std::string("avatar_off_") + s)) << s;
        EXPECT_TRUE(at(*avatar, *t->getObj(std::string("avatar_off_") + s))) << s << " seated for the deal";
    }
    // Each press that only hides them: the stock, the pile, a hand card and the felt.
    const std::vector<std::function<pf::DisplayObjectPtr()>> presses = {
        [&] { return t->getObj("deck_area"); },
        [&] { return t->getScoreboardLayer()->getChildByName("discard_area"); },
        [&] { return std::static_pointer_cast<pf::DisplayObject>(t->handView().getCard("c06a05")); },
        [&] { return t->getObj("table"); },
    };
    // Even rounds open with north's hand and odd ones with west's avatar, so the stock and the
    // hand card follow a hand tap, the pile and the felt an avatar tap.
    for (size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i));
        // Another hand or an avatar.
        tapMiddleOf(i % 2 == 0 ? t->getObj("hand_north_event", t->guiLayer.get())
                               : t->getObj("avatar_hide_west"));
        advance(700);
        ASSERT_TRUE(t->isShowingPlayersNow());
        for (const char* s : {"south", "north", "east", "west"})
            EXPECT_TRUE(
                at(*t->getObj(std::string("avatar_hide_") + s), *t->getObj(std::string("avatar_show_") + s)))
                << s << " enlarged";
        auto banner = t->getObj("fundo_nome_north");
        ASSERT_TRUE(banner);
        EXPECT_TRUE(banner->visible());
        auto name = t->nameText("northNameTxt");
        ASSERT_TRUE(name);
        // North was dealt four cards and west two. The wording comes from the resource bundle, so
        // the check does not depend on the language.
        EXPECT_EQ(name->text(), "caio\n" + zt::ResourceBundle::get("xCards", 4));
        // On top of the table clip, above its cards and the meld layers.
        ASSERT_EQ(name->parent(), t->gameScreen.get());
        // Child indices compare only within one parent, hence the parent check before this; the
        // higher index is drawn on top.
        EXPECT_GT(t->gameScreen->getChildIndex(name), t->gameScreen->getChildIndex(t->getObj("table")));
        EXPECT_EQ(t->nameText("westNameTxt")->text(),
                  "bia\n" + zt::ResourceBundle::get("xCards", 2));

        // The target is looked up only now, with the players already enlarged, so the tap uses the
        // object as it stands at this moment.
        tapMiddleOf(presses[i]());
        advance(700);
        EXPECT_FALSE(t->isShowingPlayersNow());
        EXPECT_FALSE(banner->visible());
        for (const char* s : {"south", "north", "east", "west"})
            EXPECT_TRUE(
                at(*t->getObj(std::string("avatar_hide_") + s), *t->getObj(std::string("avatar_off_") + s)))
                << s << " back in the seat";
        // The press did nothing else: no card picked, no refusal shown.
        EXPECT_TRUE(t->handView().getSelectedCards().empty());
        EXPECT_NE(t->toast().text(), zt::ResourceBundle::get("notyourturn"));
        // The names go behind the table's art with their banners.
        for (const char* field : {"northNameTxt", "westNameTxt2"}) {
            auto f = t->nameText(field);
            ASSERT_EQ(f->parent(), t->gameScreen.get()) << field;
            EXPECT_LT(t->gameScreen->getChildIndex(f), t->gameScreen->getChildIndex(t->getObj("table")))
                << field;
        }
    }
}

// Hidden again before the names' quarter second is up, the players leave no name banner behind: the
// next press would go to the table, so nothing would hide it.
TEST_F(BuracoPlayersTest, PlayersHiddenAtOnceLeaveNoNameBannerBehind) {
    auto t = dealtFour("BURACO");
    tapMiddleOf(t->getObj("hand_north_event", t->guiLayer.get()));
    // 100 ms falls inside the names' quarter second, so the banners are still due when the next
    // tap hides the players.
    advance(100);
    ASSERT_TRUE(t->isShowingPlayersNow());
    tapMiddleOf(t->getObj("table"));
    // Waits well past the moment the banners were due, so one that came up late would be seen
    // here.
    advance(700);
    EXPECT_FALSE(t->isShowingPlayersNow());
    for (const char* s : {"north", "east", "west"}) EXPECT_FALSE(t->getObj(std::string("fundo_nome_") + s)->visible()) << s;
}

TEST_F(BuracoPlayersTest, ALeaversNickGoesFromTheScoreboardsSideNames) {
    auto t = dealtFour("BURACO");
    ASSERT_TRUE(t->scoreboard);
    // Reads both fields afresh at each call; a team's nicks are joined by a bar, and the slash
    // between teams is added here.
    auto sides = [&] {
        return t->scoreboard->bottomText("team1")->text() + " / " +
               t->scoreboard->bottomText("team2")->text();
    };
    EXPECT_EQ(sides(), "ana | caio / duda | bia");
    tell(*t, "hideHand", {pf::Value("WEST")});
    // The separator goes with the nick, leaving no dangling bar after duda.
    EXPECT_EQ(sides(), "ana | caio / duda");
    tell(*t, "hideHand", {pf::Value("NORTH")});
    EXPECT_EQ(sides(), "ana / duda");
    // The seat taken again shows the newcomer.
    tell(*t, "enterPlayer", {pf::Value("WEST"), pf::Value("eva"), pf::Value("av02")});
    // West's newcomer comes after duda, where bia stood, while north's seat stays empty.
    EXPECT_EQ(sides(), "ana / duda | eva");
}

TEST_F(BuracoPlayersTest, TheTeamsDividerShowsOnceTheDealBeganInTheTablesLook) {
    const struct {
        const char* type;
        bool landscape;
        bool columns;
    } cases[] = {{"BURACO", true, false}, {"BURACO", false, false}, {"VEXABURACO", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.landscape ? " landscape" : " portrait"));
        // The orientation is set before the table opens, so each case builds its screen in the
        // layout it checks.
        orientation(c.landscape);
        auto t = openBuraco(c.type, "GALERA");
        auto classic = t->getObjAs<pf::DisplayObjectContainer>("divisao_central");
        auto fresh = t->getObj("divisao_central_new");
        ASSERT_TRUE(classic && fresh);
        EXPECT_FALSE(classic->visible());
        deal(*t, {{"SOUTH", {"c05a04", "c06a05"}}, {"NORTH", {"p07a06", "p08a07"}}});
        EXPECT_TRUE(classic->visible());
        EXPECT_FALSE(fresh->visible());
        // Only the VEXABURACO case expects upright columns, placed at the x the melds layout
        // gives; the others expect rows.
        if (c.columns) {
            EXPECT_TRUE(classic->getChildByName("columns")->visible());
            EXPECT_FALSE(classic->getChildByName("rows")->visible());
            EXPECT_DOUBLE_EQ(classic->x(), t->melds().getDivisaoCentralX());
        } else {
            EXPECT_TRUE(classic->getChildByName("rows")->visible());
        }
        t->close(false);
    }
}

TEST_F(BuracoPlayersTest, ASelectedCardOfTheSecondLineOfALongPortraitHandStaysOnItsLine) {
    for (int n : {18, 21, 25}) {
        SCOPED_TRACE(std::to_string(n) + " cards");
        portrait();
        auto t = openBuraco("BURACO", "GALERA");
        Ids hand;
        // Ids run through thirteen values of a suit before the next: i = 12 gives c13a00, i = 13
        // gives e01a00 and i = 24 gives e12a00, so no id repeats.
        for (int i = 0; i < n; ++i) {
            const char suit = "ceop"[i / 13];
            const int v = i % 13 + 1;
            hand.push_back(std::string(1, suit) + (v < 10 ? "0" : "") + std::to_string(v) + "a00");
        }
        deal(*t, {{"SOUTH", hand}});
        advance(2000);
        const int index = n - 2;
        // The id is taken from the hand view's own order, since the index counts places on screen
        // rather than in the dealt list.
        auto card = t->handView().getCard(t->handView().getSouthHand()[static_cast<size_t>(index)]);
        ASSERT_TRUE(card);
        const double line = t->handView().getSouthHandPositionY(index, n);
        // Guards the premise: y grows downwards, so a larger y than the first card's means the
        // hand really wrapped.
        ASSERT_GT(line, t->handView().getSouthHandPositionY(0, n)) << "a card of the second line";
        EXPECT_DOUBLE_EQ(card->y(), line);
        tapMiddleOf(card);
        advance(300);
        EXPECT_TRUE(card->selected());
        // Selection lifts the card 10 from its own line; measured from the first line, it would
        // jump up a row.
        EXPECT_DOUBLE_EQ(card->y(), line - 10);
        tapMiddleOf(card);
        advance(300);
        EXPECT_FALSE(card->selected());
        EXPECT_DOUBLE_EQ(card->y(), line);
        t->close(false);
    }
}

TEST_F(BuracoPlayersTest, AfterRestoringAClosedPileTurnTheCardToJustifyIsMarkedAndARefusedPlayNamesIt) {
    connect();
    auto t = openBuraco("BURACOFECHADO", "GALERA");
    // The restore in the engine's order: the hand, the pending card, the turn with its take.
    tell(*t, "createDeck", {pf::Value(104)});
    tell(*t, "beginDistribution2", {pf::Value(true)});
    const Ids hand = {"c03a02", "c04a03", "e07a06", "o10a09", "p12a11"};
    for (const auto& id : hand)
        tell(*t, "distributeBuraco",
             {pf::Value("SOUTH"), pf::Value(id), pf::Value(40), ids(hand), pf::Value("b"), pf::Value(true),
              pf::Value(true)});
    // Comes after the cards, because the pending card is looked up in the restored hand.
    tell(*t, "refreshCardToJustify", {pf::Value("o10a09")});
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    tell(*t, "setBoughtThisTurn", {pf::Value(true), pf::Value(true)});
    tell(*t, "finishLoading", {pf::Value("b")});
    advance(4000);
    auto pending = t->handView().getCard("o10a09");
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->highlight3());
    EXPECT_FALSE(t->handView().getCard("c03a02")->highlight3());
    // A card the restored hand lacks is logged and marks nothing.
    tell(*t, "refreshCardToJustify", {pf::Value("x00a00")});
    // Asks for the general invalid-play text; with a card pending, the table shows the one naming
    // that card instead.
    t->errorMessage(zt::ResourceBundle::get("invalidPlay"));
    advance(50);
    // The message may appear as a toast or in the dialog overlay; the overlay's text wins when it
    // has one.
    std::string tip = t->toast().text();
    if (zt::DialogKit::msgOverlay)
        if (auto field = zt::DialogKit::msgOverlay->textField("msg")) tip = field->text();
    // rfind from position 0 tests for a prefix. The 10 is the value in o10a09, so the unknown
    // x00a00 has not replaced the pending card.
    EXPECT_EQ(tip.rfind(zt::ResourceBundle::get("youNeedToJustify") + " 10 ", 0), 0u) << tip;
    // The overlay is static and would otherwise outlive this test.
    zt::DialogKit::reset();
}

}  // namespace
