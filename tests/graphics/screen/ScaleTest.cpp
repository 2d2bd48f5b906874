/*
 * Checks how screens are fitted to stages of other shapes than the 1137 x 640 design, and how
 * logos, game lists and orientation follow from settings. Tests set a stage with useSize, scale a
 * clip through Screen::scaleObj and read the clip, the bars kept in DesignSpace and the metrics of
 * Screen. That state is shared between calls, so several tests scale twice to show that an earlier
 * offset is neither added again nor left behind. Hooks supply cut-out insets and remote strings.
 */
#include "ScreenFixture.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/GameLoadingBanner.h"
#include "graphics/screen/GameLogoArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

class ScaleTest : public ScreenTest {
  protected:
    // The clip fills the design area exactly. Its default position is not zero, so a test can tell
    // an offset that was added from a position that was overwritten.
    std::shared_ptr<pf::Sprite> clip(double x = 10, double y = 20) {
        auto c = std::make_shared<pf::Sprite>();
        c->graphics().beginFill(0x336699);
        c->graphics().drawRect(0, 0, 1137, 640);
        c->graphics().endFill();
        c->setX(x);
        c->setY(y);
        host.stage().addChild(c);
        return c;
    }
    // A later call replaces the insets but keeps counting in queries, which shows whether a
    // reading came from the hook or from a stored value.
    void insets(int top, int bottom) {
        auto h = ScreenHooks::hooks();
        h.cutoutInsets = [this, top, bottom]() -> std::optional<std::pair<int, int>> {
            ++queries;
            return std::pair{top, bottom};
        };
        ScreenHooks::set(h);
    }
    int queries = 0;
};

// The height decides the scale: 1080 / 640 = 1.6875. The clip then takes 1918.69 of 2340, and half
// of the remaining 421.31 rounds to 211. The right bar starts at 2340 - 211 = 2129 and, being 216
// wide, runs 5 past the edge.
TEST_F(ScaleTest, WideLandscapeGetsSideBarsAndTheClipMovesOnlyOnce) {
    useSize(2340, 1080, true);
    auto c = clip();
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->scaleX(), 1.6875);
    EXPECT_DOUBLE_EQ(c->scaleY(), 1.6875);
    EXPECT_DOUBLE_EQ(c->x(), 10 + 211);
    auto left = DesignSpace::stageBg1(), right = DesignSpace::stageBg();
    ASSERT_TRUE(left && right);
    EXPECT_DOUBLE_EQ(left->width(), 211);
    EXPECT_DOUBLE_EQ(right->width(), 216);
    EXPECT_DOUBLE_EQ(right->x(), 2129);
    EXPECT_DOUBLE_EQ(left->height(), 1080);
    EXPECT_TRUE(onStage(*left) && onStage(*right));
    // The bars lie above the content, so they must not take input meant for it.
    EXPECT_FALSE(left->isInteractive());
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->x(), 10 + 211);
    // The bars lie on top of the stage.
    EXPECT_EQ(host.stage().getChildIndex(right.get()), host.stage().numChildren() - 1);
}

// 1280 x 800 is narrower than the design, so each axis gets its own scale: 800 / 640 = 1.25 and
// 1280 / 1137 = 1.1258. The 211 added for the wide stage is taken off again, which brings x back
// to 10, and both bars are dropped.
TEST_F(ScaleTest, NarrowLandscapeStretchesAndGivesBackTheOffset) {
    useSize(2340, 1080, true);
    auto c = clip();
    Screen::scaleObj(c);
    useSize(1280, 800, true);
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->scaleY(), 1.25);
    EXPECT_NEAR(c->scaleX(), 1.1258, 1e-4);
    EXPECT_DOUBLE_EQ(c->x(), 10);
    EXPECT_EQ(DesignSpace::stageBg(), nullptr);
    EXPECT_EQ(DesignSpace::stageBg1(), nullptr);
}

// Both bars get the mean of the two insets: (100 + 60) / 2 = 80, so the lower one starts at 2400 -
// 80 = 2320. When the insets become 50 and 50, the clip moves by the difference of -30 rather than
// by another 50.
TEST_F(ScaleTest, TallPortraitWithACutOutGetsBarsAndMovesByTheChange) {
    useSize(1080, 2400, false);
    insets(100, 60);
    auto c = clip(0, 0);
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->scaleX(), 1.6875);
    EXPECT_DOUBLE_EQ(c->scaleY(), 1.6875);
    EXPECT_DOUBLE_EQ(c->y(), 80);
    auto top = DesignSpace::stageBg1(), bottom = DesignSpace::stageBg();
    ASSERT_TRUE(top && bottom);
    EXPECT_DOUBLE_EQ(top->y(), 0);
    EXPECT_DOUBLE_EQ(bottom->y(), 2320);
    EXPECT_DOUBLE_EQ(top->height(), 80);
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->y(), 80);
    EXPECT_EQ(queries, 1);  // one reading within 2 s
    // Just past the 2 s for which a reading is kept, so the next scaleObj sees the new insets.
    advance(2001);
    insets(50, 50);
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->y(), 50);
    // The usable height leaves out the two bars.
    EXPECT_EQ(Screen::getMaxH(), static_cast<int>(640.0 * (2400 - 100) / 1080));
}

// 2048 / 1536 is below the design's 1137 / 640, so nothing is left over for bars and each axis is
// stretched on its own.
TEST_F(ScaleTest, ShortPortraitStretchesWithoutBars) {
    useSize(1536, 2048, false);
    auto c = clip(0, 0);
    Screen::scaleObj(c);
    EXPECT_DOUBLE_EQ(c->scaleX(), 2.4);
    EXPECT_NEAR(c->scaleY(), 2048.0 / 1137, 1e-9);
    EXPECT_EQ(DesignSpace::stageBg(), nullptr);
}

TEST_F(ScaleTest, DesignMetrics) {
    EXPECT_EQ(Screen::getMaxH(), 640);
    EXPECT_FALSE(Screen::isUltraWide());
    EXPECT_EQ(Screen::getBaseW(), 1137);
    useSize(1080, 2400, false);
    EXPECT_EQ(Screen::getBaseH(), 1137);
    // With no bars the whole height counts: 640 * 2400 / 1080 = 1422.2, cut to 1422.
    EXPECT_EQ(Screen::getMaxH(), 1422);
    EXPECT_TRUE(Screen::isUltraWide());
    EXPECT_TRUE(Screen::isPortraitUltraWide());
    EXPECT_DOUBLE_EQ(Screen::getAppScale(), 1080.0 / 640);
}

TEST_F(ScaleTest, FailingCutOutQueryKeepsTheLastHeight) {
    captureConsole();
    useSize(1080, 2400, false);
    insets(40, 40);
    EXPECT_EQ(Screen::getPortraitBlackbarH(), 40);
    auto h = ScreenHooks::hooks();
    h.cutoutInsets = []() -> std::optional<std::pair<int, int>> { throw std::runtime_error("no service"); };
    ScreenHooks::set(h);
    // Goes past the kept reading, so the throwing hook is really asked. The error must end as a
    // trace line, with the earlier 40 still returned.
    advance(3000);
    EXPECT_EQ(Screen::getPortraitBlackbarH(), 40);
    EXPECT_TRUE(consoleHas("Calling method willCutoutAffectView failed"));
}

TEST_F(ScaleTest, LogosKeepTheirRatio) {
    struct Case {
        double w, h, boxW, boxH, expectW, expectH;
    };
    // The tighter side of the box sets one factor for both axes: for 150 x 150 it is min(0.75,
    // 1.5), giving 150 x 75; for 300 x 100 it is min(1.5, 1), which leaves the size alone. The
    // logo is centred on the given x.
    for (auto c : {Case{200, 100, 150, 150, 150, 75}, Case{200, 100, 300, 100, 200, 100}}) {
        auto logo = std::make_shared<pf::Shape>();
        logo->graphics().beginFill(0);
        logo->graphics().drawRect(0, 0, c.w, c.h);
        logo->graphics().endFill();
        Screen::adjustLogo(*logo, c.boxW, c.boxH, nullptr, 100.0, 100.0);
        EXPECT_NEAR(logo->width(), c.expectW, 1e-9);
        EXPECT_NEAR(logo->height(), c.expectH, 1e-9);
        EXPECT_NEAR(logo->x() + logo->width() / 2, 100, 1e-9);
    }
    // The box fields are unused here. The expected sizes match the smaller of 360 / width and 300
    // / height: 1.8, 1 and 1.
    for (auto c :
         {Case{200, 100, 0, 0, 360, 180}, Case{300, 300, 0, 0, 300, 300}, Case{100, 300, 0, 0, 100, 300}}) {
        auto logo = std::make_shared<pf::Shape>();
        logo->graphics().beginFill(0);
        logo->graphics().drawRect(0, 0, c.w, c.h);
        logo->graphics().endFill();
        GameLoadingBanner::sizeLogo(*logo);
        EXPECT_NEAR(logo->width(), c.expectW, 1e-9);
        EXPECT_NEAR(logo->height(), c.expectH, 1e-9);
    }
}

TEST_F(ScaleTest, GameLogosFallBackByLocale) {
    ScreenClips::ensureRegistered();
    auto logo = Screen::getGameLogoMovieClip("truco");
    EXPECT_EQ(logo->typeName(), "logo_truco_pt_BR");
    pf::ClipLibrary::unregisterSymbol("logo_truco_pt_BR");
    EXPECT_EQ(Screen::getGameLogoMovieClip("truco")->typeName(), "AsyncImage");
    // The clip library is static and outlasts this test, so the removed symbol is put back for
    // those that follow.
    ScreenClips::registerAll();
}

// A drawn logo is fitted like a picture of one: every family's keeps the badge's bounds and shows a name.
TEST_F(ScaleTest, DrawnGameLogosKeepTheirBoundsAndNameTheGame) {
    ScreenClips::ensureRegistered();
    // The last name matches no real game and must still give a full badge with a name on it.
    for (const char* game : {"truco", "buraco", "domino", "chess", "ludo", "bingo", "unknowngame"}) {
        SCOPED_TRACE(game);
        pf::MovieClip mc;
        GameLogoArt::draw(mc, game);
        EXPECT_NEAR(mc.width(), 400, 1.5);
        EXPECT_NEAR(mc.height(), 208, 1.5);
        bool named = false;
        for (int i = 0; i < mc.numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(mc.getChildAt(i)))
                named = named || !t->text().empty();
        EXPECT_TRUE(named);
    }
}

TEST_F(ScaleTest, EditionsAndWorkerGames) {
    EXPECT_FALSE(Screen::isSingle());  // the all-games edition
    EXPECT_TRUE(Screen::isWorkerGameType("SCALA40"));
    EXPECT_FALSE(Screen::isWorkerGameType("TRUCO"));
    auto hooks = CoreServices::hooks();
    // One reading of the list everywhere: any case, blanks ignored.
    hooks.remoteString = [](const std::string& key, const std::string& def) {
        return key == "GAME_TYPES_WITH_WORKER" ? std::string(" scala40 , Backgammon,,") : def;
    };
    CoreServices::set(hooks);
    // Blanks are trimmed, empty entries dropped and names put in capitals, with the order kept.
    // The check for one game ignores case as well.
    EXPECT_EQ(Screen::getWorkerGameTypes(), (std::vector<std::string>{"SCALA40", "BACKGAMMON"}));
    EXPECT_TRUE(Screen::isWorkerGameType("backgammon"));
    hooks.remoteString = [](const std::string& key, const std::string& def) {
        return key == "GAME_TYPES_WITH_WORKER" ? std::string() : def;
    };
    CoreServices::set(hooks);
    // A list that is set but empty means no worker games; it does not fall back to the default.
    EXPECT_TRUE(Screen::getWorkerGameTypes().empty());
    EXPECT_DOUBLE_EQ(root->rewardVideoValue(), 100);
}

// Starts in landscape, so the first call has to turn the stage. The host's size, StageMetrics and
// the orientation flag must all change together.
TEST_F(ScaleTest, RestoreAspectRatioFollowsThePreferredOrientation) {
    Register::getInstance().setValue("preferredOrientation", "portrait");
    root->restoreAspectRatio();
    EXPECT_FALSE(Screen::isLandscape());
    EXPECT_EQ(host.stage().stageWidth(), 640);
    EXPECT_EQ(StageMetrics::stageWidth, 640);
    EXPECT_EQ(StageMetrics::stageHeight, 1137);
    Register::getInstance().setValue("preferredOrientation", "landscape");
    root->restoreAspectRatio();
    EXPECT_TRUE(Screen::isLandscape());
    EXPECT_EQ(StageMetrics::stageWidth, 1137);
}

// Back to the preferred orientation, the open message dialog is drawn again in the new orientation, with
// the adverts' renewal: only for users without the pass.
TEST_F(ScaleTest, TheMessageDialogIsRedrawnOnReturningToThePreferredOrientationOnlyWithoutThePass) {
    for (const bool pass : {false, true}) {
        SCOPED_TRACE(pass ? "with the pass" : "without the pass");
        auto user = std::make_shared<DIVUUser>("7", "ana");
        user->setPassportUser(pass);
        DIVUUser::setInstance(user);
        // The round before may have left the stage in portrait. Each round starts in landscape
        // with portrait preferred, so there is always a turn to make.
        DesignSpace::setLandscape(true);
        host.resize(1137, 640);
        Register::getInstance().setValue("preferredOrientation", "portrait");
        auto shown = Screen::showOverlay("Aviso");
        ASSERT_TRUE(shown);
        root->restoreAspectRatio();
        ASSERT_TRUE(DialogKit::msgOverlay);
        if (pass) {
            EXPECT_EQ(DialogKit::msgOverlay, shown);
            EXPECT_EQ(shown->currentLabel(), "confirm_landscape");
        } else {
            // shown still holds the old dialog, so a new one cannot have the same address and the
            // comparison is reliable.
            EXPECT_NE(DialogKit::msgOverlay, shown);
            EXPECT_EQ(DialogKit::msgOverlay->currentLabel(), "confirm_portrait");
            EXPECT_EQ(DialogKit::msgOverlay->textField("msg")->text(), "Aviso");
        }
        // Takes the dialog off the stage so that the next round starts without it; the local copy
        // keeps it alive during the removal.
        if (auto d = DialogKit::msgOverlay; d && d->parent()) d->parent()->removeChild(d.get());
    }
    DIVUUser::setInstance(nullptr);
}

}  // namespace
