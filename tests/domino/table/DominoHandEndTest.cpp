// The end of a domino hand and of a game at a table driven by a scripted server: the tiles left in the
// hands turn up with their pip totals rising clear of them, all together; the older end-of-hand panel
// shows the variant's logo in its place; in a stake room with the extra animations on the coins go to
// the winners and the end-of-match screen waits for them; the locked-game overlay covers the stage.
#include <gtest/gtest.h>

#include <cmath>

#include "../../graphics/table/TableFixture.h"
#include "DominoDealSession.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameMatchScreen.h"
#include "domino/DominoGameScreen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

using namespace zt::test::steps;

namespace {

using Codes = std::vector<std::string>;

zt::test::DominoDeal dealOf(const std::string& gameType) {
    if (gameType == "DOMINOMANO")
        return {{"SOUTH", {"00", "01", "02", "03", "11", "12", "13"}},
                {"NORTH", {"66", "56", "55", "45", "44", "46", "36"}}};
    if (gameType == "DOMINODRAW")
        return {{"SOUTH", {"66", "01", "02", "03", "04"}},
                {"EAST", {"56", "11", "12", "13", "14"}},
                {"NORTH", {"55", "22", "23", "24", "25"}},
                {"WEST", {"46", "34", "35", "36", "44"}}};
    return {{"SOUTH", {"66", "01", "02", "03", "04", "05", "06"}},
            {"EAST", {"56", "11", "12", "13", "14", "15", "16"}},
            {"NORTH", {"55", "22", "23", "24", "25", "26", "33"}},
            {"WEST", {"46", "34", "35", "36", "44", "45", "00"}}};
}

class DominoHandEndTest : public zt::test::TableTest {
  protected:
    DominoHandEndTest() {
        zt::DominoClips::registerAll();
        zt::ResourceBundle::offlineGames = "domino,dominodraw,dominomano";
        for (const char* game : {"domino", "dominomano", "dominodraw"}) zt::test::markTutorialSeen(game);
    }
    ~DominoHandEndTest() override {
        if (table && table->parentScreen()) table->close(false);
        zt::RemoteConfigFirebase::reset();
    }
    /// An online table of the variant, upright when asked, its panel in the layout asked.
    void open(const std::string& gameType, const std::string& roomType, bool landscape, bool newPanel) {
        remote = zt::test::FakeRemoteConfig::start(
            {{"SHOW_NEW_DOMINO_END_MATCH_SCREEN", newPanel ? "true" : "false"}});
        if (!landscape) {
            zt::ResourceBundle::portraitGames = "domino,dominodraw,dominomano";
            useSize(640, 1137, false);
        }
        connect();
        table =
            zt::GameScreen::make<zt::DominoGameScreen>(gameType, roomType, "p1", pf::Value::null(), false);
        root->addScreen(table);
    }
    /// The seating and the deal of the variant, up to the table's word that it is ready.
    static std::vector<zt::test::SessionStep> seatAndDeal(const std::string& gameType) {
        return zt::test::seatAndDeal(dealOf(gameType));
    }
    /// The label of a tile's pip total on its seat's side.
    static std::shared_ptr<pf::TextField> pipLabel(const zt::DominoPiece& tile, const std::string& seat) {
        return tile.getChild<pf::TextField>("valorText" + seat.substr(0, 1) +
                                            zt::TableText::lowerKey(seat.substr(1)));
    }
    static pf::Point centreOnStage(const pf::DisplayObject& o) {
        const auto b = o.getBounds(o.root());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    std::shared_ptr<zt::test::FakeRemoteConfig> remote;
    std::shared_ptr<zt::DominoGameScreen> table;
};

// ------------------------------------------------------------------ the pip totals of the reveal

struct RevealCase {
    const char* gameType;
    bool landscape;
};

class DominoPipTotalsTest : public DominoHandEndTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(DominoPipTotalsTest, EveryTileLeftShowsItsTotalRisingTogetherClearOfItOnTheTablesSide) {
    const RevealCase c = GetParam();
    open(c.gameType, "GALERA", c.landscape, false);
    auto s = session(*table, 9);
    auto steps = seatAndDeal(c.gameType);
    steps.push_back(send("updateScore", {12, 0, true, ""}));
    steps.push_back(send("endMatch"));
    ASSERT_TRUE(s.run(steps));
    struct Shown {
        std::string seat;
        zt::DominoPiecePtr tile;
        std::shared_ptr<pf::TextField> label;
        double rest;
    };
    std::vector<Shown> all;
    for (const auto& seat : table->directions)
        for (const auto& tile : table->hands[seat]) {
            auto label = pipLabel(*tile, seat);
            ASSERT_TRUE(label) << seat;
            EXPECT_FALSE(label->visible()) << seat << "'s total shows before the hand's end";
            all.push_back({seat, tile, label, 0});
        }
    ASSERT_EQ(all.size(), table->isDominoMano() ? 14u : table->isDominoDraw() ? 20u : 28u);
    // The slides start together: the first total that shows finds every other one shown.
    int waited = 0;
    for (; !all.front().label->visible() && waited < 1000; waited += 10) advance(10);
    ASSERT_LT(waited, 1000) << "no pip total showed";
    for (auto& a : all) {
        EXPECT_TRUE(a.label->visible()) << a.seat << "'s " << a.tile->getID();
        EXPECT_FALSE(a.tile->isFlipped()) << a.seat << "'s " << a.tile->getID() << " did not turn up";
        EXPECT_EQ(a.label->text(), std::to_string(a.tile->getFirstNumber() + a.tile->getSecondNumber()));
        a.rest = a.label->y();
    }
    // Half way through its 1.2 s the rise is at the top of its overshoot: a quarter beyond the place.
    advance(600);
    for (const auto& a : all) {
        const double top = a.seat == "NORTH" || a.seat == "WEST" ? -45 : -85;
        EXPECT_NEAR(a.label->y(), a.rest + 1.25 * (top - a.rest), 0.3) << a.seat << "'s " << a.tile->getID();
    }
    advance(700);
    const auto middle = table->gameScreen->localToGlobal(
        {table->getObj("centerPieceReference")->x(), table->getObj("centerPieceReference")->y()});
    for (const auto& a : all) {
        const double top = a.seat == "NORTH" || a.seat == "WEST" ? -45 : -85;
        EXPECT_DOUBLE_EQ(a.label->y(), top) << a.seat;
        // Upright on the table, and on the side of the tile that faces the middle of the table.
        EXPECT_NEAR(std::remainder(a.label->rotation() + a.tile->rotation(), 360), 0, 0.01) << a.seat;
        const auto t = centreOnStage(*a.tile), l = centreOnStage(*a.label);
        EXPECT_GT((l.x - t.x) * (middle.x - t.x) + (l.y - t.y) * (middle.y - t.y), 0)
            << a.seat << "'s total stands on the far side of its tile";
        EXPECT_TRUE(a.label->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DominoPipTotalsTest,
                         ::testing::Values(RevealCase{"DOMINO", true}, RevealCase{"DOMINO", false},
                                           RevealCase{"DOMINOMANO", true}, RevealCase{"DOMINOMANO", false}),
                         [](const auto& info) {
                             return std::string(info.param.gameType) +
                                    (info.param.landscape ? "Lying" : "Upright");
                         });

// ------------------------------------------------------------------ the older panel's logo

struct LogoCase {
    const char* gameType;
    bool landscape;
    double width, height;  // the box the logo fits in
};

class DominoPanelLogoTest : public DominoHandEndTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(DominoPanelLogoTest, TheOlderPanelShowsTheVariantsLogoInItsBoxBesideItsFigures) {
    const LogoCase c = GetParam();
    open(c.gameType, "GALERA", c.landscape, false);
    ASSERT_FALSE(table->matchScreen->newLayout());
    auto s = session(*table, 9);
    auto steps = seatAndDeal(c.gameType);
    steps.push_back(send("updateScore", {12, 0, true, ""}));
    steps.push_back(send("endMatch"));
    steps.push_back(wait(2600));
    ASSERT_TRUE(s.run(steps));
    const auto panel = table->matchScreen->clip();
    ASSERT_TRUE(panel->stage() && panel->visible() && panel->alpha() > 0.99);
    const auto logo = table->matchScreen->gameLogo();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->parent(), panel.get());
    EXPECT_TRUE(logo->visible());
    const std::string variant = zt::TableText::lowerKey(c.gameType);
    EXPECT_EQ(logo->typeName().rfind("logo_" + variant + "_", 0), 0u) << logo->typeName();
    // Its size: the box, keeping its proportions.
    const auto b = logo->getBounds(panel.get());
    EXPECT_LE(b.width, c.width + 0.01);
    EXPECT_LE(b.height, c.height + 0.01);
    EXPECT_TRUE(std::fabs(b.width - c.width) < 0.01 || std::fabs(b.height - c.height) < 0.01)
        << b.width << " x " << b.height;
    // Inside the panel, clear of its figures, names and pictures.
    EXPECT_TRUE(panel->getChildByName("bg")->getBounds(panel.get()).containsRect(b));
    for (const char* name :
         {"winText", "matchPtsText", "totalText", "t1Current", "t2Current", "t1Total", "t2Total",
          "missingPoints", "southPlayer", "northPlayer", "eastPlayer", "westPlayer"}) {
        auto part = panel->getChildByName(name);
        ASSERT_TRUE(part) << name;
        if (!part->visible()) continue;
        EXPECT_TRUE(part->getBounds(panel.get()).intersection(b).isEmpty()) << "the logo lies over " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, DominoPanelLogoTest,
    ::testing::Values(LogoCase{"DOMINO", true, 200.1, 130.65}, LogoCase{"DOMINO", false, 200.1, 130.65},
                      LogoCase{"DOMINODRAW", true, 200.1, 130.65}, LogoCase{"DOMINOMANO", true, 200, 145.6},
                      LogoCase{"DOMINOMANO", false, 200, 145.6}),
    [](const auto& info) {
        return std::string(info.param.gameType) + (info.param.landscape ? "Lying" : "Upright");
    });

// ------------------------------------------------------------------ the end of the game

struct EndCase {
    const char* gameType;
    const char* roomType;
    bool extraAnimation;
    int team1, team2;
    Codes coinsTo;  // the seats whose pictures the coins fly to
    double wait;    // from the heap's renewal to the end-of-match screen
};

class DominoGameEndTest : public DominoHandEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DominoGameEndTest, InAStakeRoomWithExtraAnimationsTheCoinsGoToTheWinnersAndTheEndScreenWaitsForThem) {
    const EndCase c = GetParam();
    zt::Register::getInstance().setValue("extraAnimation", pf::Value(c.extraAnimation));
    auto caught = zt::test::catchFinalScreen();
    open(c.gameType, c.roomType, true, false);
    auto s = session(*table, 9);
    auto steps = seatAndDeal(c.gameType);
    steps.push_back(send("updateScore", {c.team1, c.team2, true, ""}));
    steps.push_back(send("endMatch"));
    steps.push_back(wait(9000));
    ASSERT_TRUE(s.run(steps));
    // The reveal faded the pictures; a turn's glow was left on.
    for (const auto& seat : table->directions) ASSERT_EQ(table->getSeatAvatar(seat)->alpha(), 0) << seat;
    auto glow = table->getSeatAvatar("NORTH")->getChildByName("glow");
    ASSERT_TRUE(glow);
    glow->setVisible(true);
    const double played = table->scoreboard->getCurrentMatchTime();
    ASSERT_TRUE(s.run({send("endGame", {pf::Value(pf::Map::make())})}));
    // The match time is the scoreboard's, taken at once for the statistics that follow.
    EXPECT_DOUBLE_EQ(table->getCurrentMatchTime(), played);
    Codes coins;
    for (const auto& target : table->stakes().destinyCoinsToAnimate)
        for (const auto& seat : table->directions)
            if (target == table->getObj("avatar_mini_" + zt::TableText::lowerKey(seat)))
                coins.push_back(seat);
    std::sort(coins.begin(), coins.end());
    EXPECT_EQ(coins, c.coinsTo);
    const bool coinsRun = !c.coinsTo.empty();
    for (const auto& seat : table->directions)
        EXPECT_EQ(table->getSeatAvatar(seat)->alpha(), coinsRun ? 1 : 0) << seat;
    EXPECT_EQ(glow->visible(), !coinsRun);
    advance(static_cast<int64_t>((0.1 + c.wait) * 1000) - 50);
    EXPECT_FALSE(*caught) << "the end-of-match screen came early";
    advance(100);
    ASSERT_TRUE(*caught) << "no end-of-match screen after " << c.wait << " s";
    for (const auto& seat : table->directions) EXPECT_EQ(table->getSeatAvatar(seat)->alpha(), 1) << seat;
    EXPECT_FALSE(glow->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DominoGameEndTest,
    ::testing::Values(EndCase{"DOMINOMANO", "RANKEADAPRO", true, 12, 50, {"NORTH"}, 2.5},
                      EndCase{"DOMINOMANO", "RANKEADAPRO", true, 50, 12, {"SOUTH"}, 2.5},
                      EndCase{"DOMINO", "RANKEADAPRO", true, 50, 12, {"NORTH", "SOUTH"}, 2.5},
                      EndCase{"DOMINODRAW", "RANKEADAPRO", true, 12, 50, {"EAST", "WEST"}, 2.5},
                      EndCase{"DOMINO", "RANKEADAPRO", false, 50, 12, {}, 0.3},
                      EndCase{"DOMINO", "GALERA", true, 50, 12, {}, 0.3}),
    [](const auto& info) {
        return std::string(info.param.gameType) + info.param.roomType +
               (info.param.extraAnimation ? "Extra" : "Plain") + std::to_string(info.index);
    });

// ------------------------------------------------------------------ the locked game

TEST_F(DominoHandEndTest, TheLockedGamesOverlayCoversTheStageWhateverItsSize) {
    useSize(1280, 800, true);
    open("DOMINO", "GALERA", true, false);
    auto s = session(*table, 9);
    auto steps = seatAndDeal("DOMINO");
    steps.push_back(send("errorMessage", {"Jogo trancado"}));
    ASSERT_TRUE(s.run(steps));
    ASSERT_TRUE(table->trancado);
    ASSERT_EQ(table->trancado->parent(), table.get());
    const auto b = table->trancado->getBounds(table->trancado->root());
    EXPECT_NEAR(b.x, 0, 1);
    EXPECT_NEAR(b.width, 1280, 1);
}

}  // namespace
