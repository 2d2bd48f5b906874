// The solitaire table's looks around its buttons: the piles on a tall portrait screen, the result
// panel's captions in the user's language, the unlock offer's attention run and the coins a
// purchase takes rising from the button paid for.
#include <gtest/gtest.h>

#include "SolitaireTableFixture.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "solitaire/SolitaireGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

// The lookups answer with null, "(none)" or a far-off point when a part is missing, so a test can
// fail on an assertion instead of dereferencing nothing.
class SolitaireButtonLooksTest : public SolitaireTableTest {
  protected:
    // The locale is static state that outlives the fixture. Restoring it here also covers a
    // language test that an ASSERT ended partway through its cases.
    ~SolitaireButtonLooksTest() override { ResourceBundle::setUserPreferredLocale("português"); }
    // The result is in the parent's coordinates, so two centres compare only when both parts share
    // a parent.
    pf::Point centre(const std::string& name) {
        auto o = table->part(name);
        if (!o || !o->parent()) return {-1e9, -1e9};
        const auto r = o->getBounds(o->parent());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    pf::MovieClipPtr unlockContent() {
        auto unlock = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("unlock"));
        return unlock ? std::dynamic_pointer_cast<pf::MovieClip>(unlock->getChildByName("content")) : nullptr;
    }
    // Looked up afresh on each call, so null means the clip is not on the game screen at that
    // moment; this serves to await its arrival and to check its departure.
    pf::MovieClipPtr coinClip() {
        return table->gameScreen ? std::dynamic_pointer_cast<pf::MovieClip>(
                                       table->gameScreen->getChildByName("InitialBetSouthAnimation"))
                                 : nullptr;
    }
    // "(none)" keeps a missing field apart from an empty one, which the coin test below expects as
    // "".
    static std::string text(const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr;
        return t ? t->text() : std::string("(none)");
    }
};

TEST_F(SolitaireButtonLooksTest, OnATallPortraitScreenThePilesSitOnTheirMarksAndTheAvatarByTheBar) {
    useSize(640, 1400, false);
    // A pass holder sees no advert banner, so the tall layout applies.
    zt::test::signIn(true);
    openAndDeal();
    advance(4000);
    // Without this guard the comparisons below could pass or fail on the ordinary layout.
    ASSERT_TRUE(table->needsUltraWideAdjust());
    for (int c = 1; c <= 7; ++c) {
        const auto slot = centre("column" + std::to_string(c)), mark = centre("pos" + std::to_string(c));
        EXPECT_NEAR(slot.x, mark.x, 0.01) << c;
        EXPECT_NEAR(slot.y, mark.y, 0.01) << c;
    }
    // Only the height is compared: for suit "e", the parts housee, helpe and tutoriale must stand
    // level with pose.
    for (const std::string suit : {"e", "p", "c", "o"})
        for (const std::string name : {"house", "help", "tutorial"})
            EXPECT_NEAR(centre(name + suit).y, centre("pos" + suit).y, 0.01) << name << suit;
    auto bar = table->part("bar");
    auto avatar = table->part("avatar_img");
    ASSERT_TRUE(bar && avatar);
    // Measured in the avatar's parent, the space its y() is given in; otherwise the two heights
    // would not be comparable.
    const auto b = bar->getBounds(avatar->parent());
    EXPECT_NEAR(avatar->y(), b.y + b.height / 2, 0.01);
}

TEST_F(SolitaireButtonLooksTest, TheResultPanelsButtonsSpeakTheUsersLanguage) {
    const struct {
        const char* language;
        const char* share;
    } cases[] = {{"english", "SHARE"}, {"deutsch", "TEILEN"}, {"português", "COMPARTILHAR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the deal, so that the result panel is built with this language already
        // chosen.
        ResourceBundle::setUserPreferredLocale(c.language);
        auto panel = dealToResult();
        ASSERT_TRUE(panel);
        EXPECT_EQ(text(panel->getChildByName("share"), "caption"), c.share);
        EXPECT_EQ(text(panel->getChildByName("ok"), "caption"), "OK");
        // However long the word, it stays inside its pill.
        for (const char* name : {"share", "ok"}) {
            auto button = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(panel->getChildByName(name));
            auto caption = std::dynamic_pointer_cast<pf::TextField>(button->getChildByName("caption"));
            const auto face = button->getChildByName("face")->getBounds(button.get());
            const auto words = caption->getBounds(button.get());
            // Measures the text itself rather than its field, and leaves 8 units spare: on a face
            // 100 wide the word may take at most 92.
            EXPECT_LE(caption->textWidth(), face.width - 8) << name;
            EXPECT_GE(words.x, face.x) << name;
            EXPECT_LE(words.right(), face.right()) << name;
        }
        // Closing the table and deleting its save lets the next language begin with a new deal.
        table->close(false);
        advance(100);
        SaveGame::deleteSaveGame("SOLITAIRE");
    }
}

TEST_F(SolitaireButtonLooksTest, AStandingUnlockOfferRunsItsFaceEveryThreeSecondsUntilWithdrawn) {
    openAndDeal();
    advance(4000);
    auto content = unlockContent();
    ASSERT_TRUE(content);
    // With a single frame, currentFrame() could never rise above 1 and the checks for a run would
    // mean nothing.
    ASSERT_GT(content->totalFrames(), 1);
    // Withdrawn before its start, the run never begins.
    table->enableUnlock(true);
    // The start falls between 300 and 600 ms after the offer, as the second half shows.
    // Withdrawing at 200 ms comes before it, and the 1000 ms wait then passes the moment it was
    // due.
    advance(200);
    table->enableUnlock(false);
    advance(1000);
    EXPECT_FALSE(table->unlockAnimating());
    EXPECT_EQ(content->currentFrame(), 1);

    table->enableUnlock(true);
    advance(300);
    EXPECT_FALSE(table->unlockAnimating());
    advance(300);
    EXPECT_TRUE(table->unlockAnimating());
    EXPECT_GT(content->currentFrame(), 1);
    // A run lasts its frames at 30 a second, then the plain face stands for 3 s.
    const auto stepsUntil = [&](auto done) {
        // Counts in steps of 50 ms and tests the condition before each one, so a condition already
        // met gives 0. One that is never met gives 6050, which is over the pause's upper limit.
        int ms = 0;
        for (; ms <= 6000 && !done(); ms += 50) advance(50);
        return ms;
    };
    // The run is already under way, so only its remainder is timed and a whole run is the upper
    // limit: 30 frames would allow 1000 ms.
    const int runRest = stepsUntil([&] { return content->currentFrame() == 1; });
    EXPECT_LE(runRest, content->totalFrames() * 1000 / 30);
    // The 50 ms steps blur both ends of the pause, hence a window around 3000 rather than an exact
    // figure.
    const int pause = stepsUntil([&] { return content->currentFrame() > 1; });
    EXPECT_GE(pause, 2900);
    EXPECT_LE(pause, 3150);
    // The offer made again while it stands starts no second run.
    table->enableUnlock(true);
    EXPECT_TRUE(table->unlockAnimating());

    auto unlock = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("unlock"));
    // Shown by hand first, so that finding it hidden afterwards proves the withdrawal hid it.
    unlock->getChildByName("help_unlock")->setVisible(true);
    table->enableUnlock(false);
    EXPECT_FALSE(table->unlockAnimating());
    EXPECT_EQ(content->currentFrame(), 1);
    EXPECT_FALSE(unlock->getChildByName("help_unlock")->visible());
    // Longer than the 3 s pause, so a repeat still pending would have moved the face by now.
    advance(5000);
    EXPECT_EQ(content->currentFrame(), 1);
}

TEST_F(SolitaireButtonLooksTest, APaidUnlockShowsItsPriceRisingFromTheButtonAndTheCoinLeaves) {
    connect();
    server.answer("MobileLoginHandler.buyPowerup", pf::Value(true));
    zt::test::signIn(false);
    // Enough to cover the price of 50 that the coin shows below.
    UserCredit::userCoinsCache = 500;
    openAndDeal();
    advance(4000);
    table->enableUnlock(true);
    ASSERT_TRUE(host.tapObject(*table->part("unlock")));
    ASSERT_TRUE(pumpUntil([&] { return coinClip() != nullptr; }));
    // Holding the pointer keeps the clip alive after its removal, so the last check can ask
    // whether this very clip lost its parent.
    auto clip = coinClip();
    auto unlock = table->part("unlock");
    auto coin = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("southCoin"));
    ASSERT_TRUE(coin);
    const bool landscape = table->isLandscape();
    // The offset follows the orientation: a button at (1000, 300) lying puts the clip at (975,
    // 340), and one at (300, 900) upright puts it at (300, 775).
    EXPECT_NEAR(clip->x(), unlock->x() - (landscape ? 25 : 0), 0.01);
    EXPECT_NEAR(clip->y(), unlock->y() + (landscape ? 40 : -125), 0.01);
    auto value = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(coin->getChildByName("betValueText"));
    ASSERT_TRUE(value);
    // The coin comes up first; the price shows while it spins.
    EXPECT_EQ(text(value, "yellowText"), "");
    advance(400);
    EXPECT_EQ(text(value, "yellowText"), "-50");
    EXPECT_EQ(text(value, "blackText"), "-50");
    advance(1500);
    EXPECT_FALSE(coinClip());
    EXPECT_FALSE(clip->parent());
}

}  // namespace
