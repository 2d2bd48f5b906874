// The solitaire table's coin count and sign-in prompt, lying (on the table) and upright (in the info
// bar): a guest sees the prompt and its button opens the sign-in, a signed-in player sees the
// server's balance on a plate that fits its size, and a tap on the count pauses the deal.
#include <gtest/gtest.h>

#include "SolitaireTableFixture.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableText.h"
#include "savegame/SaveGame.h"
#include "utils/ZTStringUtils.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

class SolitaireCoinCountTest : public SolitaireTableTest {
  protected:
    void useOrientation(bool landscape) {
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
    }
    std::shared_ptr<pf::MovieClip> clip(const pf::DisplayObjectPtr& o) const {
        return std::dynamic_pointer_cast<pf::MovieClip>(o);
    }
    std::string countText() const {
        auto credits = clip(table->coinParts().credits);
        auto t = credits ? std::dynamic_pointer_cast<pf::TextField>(credits->getChildByName("txt")) : nullptr;
        return t ? t->text() : "(none)";
    }
    /// Shown and reachable: a tap at its centre lands on it (or inside it).
    bool tappable(const pf::DisplayObjectPtr& o) {
        if (!o || !o->stage() || !o->visible()) return false;
        const pf::Point c = pf::HeadlessHost::centerOf(*o);
        for (const pf::DisplayObject* hit = host.stage().input().hitTarget(c.x, c.y); hit;
             hit = hit->parent())
            if (hit == o.get()) return true;
        const pf::DisplayObject* hit = host.stage().input().hitTarget(c.x, c.y);
        std::string chain;
        for (const pf::DisplayObject* h = hit; h; h = h->parent()) {
            chain += h->name() + "(" + h->typeName() + ")";
            if (auto* mc = dynamic_cast<const pf::MovieClip*>(h)) chain += "[" + mc->currentLabel() + "]";
            chain += " < ";
        }
        ADD_FAILURE() << "at " << c.x << "," << c.y << " hit " << chain;
        return false;
    }
};

TEST_F(SolitaireCoinCountTest, AGuestSeesTheSignInPromptWhoseButtonOpensTheSignIn) {
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "lying" : "upright");
        useOrientation(landscape);
        openAndDeal();
        advance(4000);
        const auto parts = table->coinParts();
        ASSERT_TRUE(parts.credits && parts.pill && parts.joinText && parts.login);
        EXPECT_FALSE(parts.credits->visible());
        EXPECT_FALSE(parts.pill->visible());
        EXPECT_TRUE(parts.joinText->visible());
        auto join = std::dynamic_pointer_cast<pf::TextField>(parts.joinText);
        ASSERT_TRUE(join);
        EXPECT_EQ(join->text(), GameScreen::getString("joinRankingSmall"));
        // Lying, the guest's name gives its place to the prompt.
        if (landscape) {
            EXPECT_FALSE(parts.nick->visible());
        }
        ASSERT_TRUE(tappable(parts.login));
        const pf::Point at = pf::HeadlessHost::centerOf(*parts.login);
        host.tap(at.x, at.y);
        advance(300);
        ASSERT_TRUE(Screen::activeScreen());
        EXPECT_TRUE(Screen::activeScreen()->is(ScreenKind::Login));
        Screen::activeScreen()->close(false);
        table->close(false);
        advance(100);
        // The left deal was kept: the next table would offer it first.
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

TEST_F(SolitaireCoinCountTest, ASignedInPlayerSeesTheServersBalanceOnAPlateThatFitsItAndATapPauses) {
    auto user = zt::test::signIn();
    connect();
    double balance = 1234567;
    server.onCall(
        "MobileLoginHandler.getUserCoins",
        [&](const zt::test::ReceivedCall&) -> std::optional<pf::Value> { return pf::Value(balance); });
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "lying" : "upright");
        useOrientation(landscape);
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        // The lobby's coin header shows the balance too.
        ASSERT_TRUE(pumpUntil([&] {
            auto header = table->lobby().clip() ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                                                      table->lobby().clip()->getChildByName("coinsHeader"))
                                                : nullptr;
            auto t = header ? std::dynamic_pointer_cast<pf::TextField>(header->getChildByName("coinText"))
                            : nullptr;
            return t && t->text() == ZTStringUtils::formatInt(balance);
        }));
        table->close(false);
        advance(100);
        // A closed table gives the stage its own orientation back.
        useOrientation(landscape);
        openAndDeal();
        advance(4000);
        const auto parts = table->coinParts();
        ASSERT_TRUE(parts.credits && parts.pill && parts.joinText && parts.login);
        ASSERT_TRUE(pumpUntil([&] { return countText() == ZTStringUtils::formatInt(balance); }))
            << countText();
        EXPECT_TRUE(parts.pill->visible());
        EXPECT_FALSE(parts.joinText->visible());
        EXPECT_FALSE(parts.login->visible());
        if (landscape) {
            auto nick = std::dynamic_pointer_cast<pf::TextField>(parts.nick);
            ASSERT_TRUE(nick && nick->visible());
            EXPECT_EQ(nick->text(), user->alias);
            // A balance from a hundred thousand on takes the wider plate.
            EXPECT_EQ(clip(parts.pill)->currentFrame(), 2);
        } else {
            // Upright, the count's own plate has a frame per digit: seven digits, frame 7.
            EXPECT_EQ(clip(parts.credits)->currentFrame(), 7);
        }
        // Before the first move nothing pauses; after it, a tap on the count does.
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        advance(600);
        ASSERT_TRUE(tappable(parts.credits));
        const pf::Point at = pf::HeadlessHost::centerOf(*parts.credits);
        host.tap(at.x, at.y);
        advance(100);
        EXPECT_TRUE(table->pauseOverlay());
        EXPECT_TRUE(table->engine()->paused);
        table->close(false);
        advance(100);
        // The left deal was kept: the next table would offer it first.
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

TEST_F(SolitaireCoinCountTest, TheUprightCountTakesAFramePerDigitAndNoBalanceReadsDots) {
    zt::test::signIn();
    useOrientation(false);
    openAndDeal();
    advance(4000);
    auto credits = clip(table->coinParts().credits);
    ASSERT_TRUE(credits);
    const struct {
        double coins;
        int frame;
    } cases[] = {{0, 1},
                 {9, 1},
                 {10, 2},
                 {999, 3},
                 {1000, 4},
                 {9999999999.0, 10},
                 {10000000000.0, 11},
                 {123456789012.0, 11}};
    for (const auto& c : cases) {
        table->updateUserCoins(c.coins);
        EXPECT_EQ(credits->currentFrame(), c.frame) << c.coins;
        EXPECT_EQ(countText(), ZTStringUtils::formatInt(c.coins)) << c.coins;
    }
    table->updateUserCoins(-1);
    EXPECT_EQ(countText(), "...");
}

}  // namespace
