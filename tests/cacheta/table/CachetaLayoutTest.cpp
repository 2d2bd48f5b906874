// The rummy table's layout constants per game and orientation, and the downward shift of its clips on
// tall portrait screens.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Opens rummy tables at chosen screen sizes and checks the numbers and clip positions they end up
// with, without any scripted server session. A test sets the size first and then calls open,
// because the table is laid out for the size in force. Tables opened in a loop stay on the root
// screen side by side until the destructor closes those still attached. The portrait game list is
// static state, set before any table is made and cleared afterwards.
class CachetaLayoutTest : public zt::test::TableTest {
  protected:
    CachetaLayoutTest() {
        CachetaClips::registerAll();
        ResourceBundle::portraitGames = "cacheta,pifpaf,chinchon,ginrummy";
    }
    ~CachetaLayoutTest() override {
        for (auto& t : made)
            if (t->parentScreen()) t->close(false);
        ResourceBundle::portraitGames.clear();
    }
    std::shared_ptr<CachetaGameScreen> open(const std::string& game) {
        auto t = GameScreen::make<CachetaGameScreen>(game, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(t);
        made.push_back(t);
        return t;
    }
    std::vector<std::shared_ptr<CachetaGameScreen>> made;
};

TEST_F(CachetaLayoutTest, EachGameTakesItsStepsInEachOrientation) {
    struct Case {
        const char* game;
        bool landscape;
        int south, margin, other, meldCards, knock, deadWood, visibleEach, pileFactor, seats;
    };
    // The values follow the order of the fields in Case. Between a game's two rows only the
    // spacings and the margin change: CHINCHON goes from 79, 55 and 35 in landscape to 69, 30 and
    // 31 in portrait.
    const Case cases[] = {
        {"CACHETA", true, 68, 0, 25, 48, 9, 0, 12, 3, 4},
        {"CACHETA", false, 58, 0, 21, 48, 9, 0, 12, 3, 4},
        {"PIFPAF", true, 68, 0, 25, 48, 9, 0, 16, 4, 2},
        {"CHINCHON", true, 79, 55, 35, 60, 6, 3, 10, 3, 2},
        {"CHINCHON", false, 69, 30, 31, 60, 6, 3, 10, 3, 2},
        {"GINRUMMY", true, 62, 0, 25, 48, 6, 10, 10, 3, 2},
        {"GINRUMMY", false, 52, 0, 21, 48, 6, 10, 10, 3, 2},
    };
    for (const auto& c : cases) {
        if (c.landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        auto t = open(c.game);
        const std::string at = std::string(c.game) + (c.landscape ? " landscape" : " portrait");
        EXPECT_EQ(t->southHandCardSpacing, c.south) << at;
        EXPECT_EQ(t->southHandCardsMargin, c.margin) << at;
        EXPECT_EQ(t->otherHandsCardSpacing, c.other) << at;
        EXPECT_EQ(t->spaceBetweenMeldCards, c.meldCards) << at;
        EXPECT_EQ(t->minCardsToKnock, c.knock) << at;
        EXPECT_EQ(t->maxDeadWood, c.deadWood) << at;
        // Depends on the orientation alone, so it is not a column of the table.
        EXPECT_EQ(t->maxDeadWoodW, c.landscape ? 360 : 460) << at;
        EXPECT_EQ(t->VISIBLE_EACH_N_CARDS, c.visibleEach) << at;
        EXPECT_EQ(t->PILE_Y_FACTOR, c.pileFactor) << at;
        EXPECT_EQ(t->getDirections().size(), static_cast<size_t>(c.seats)) << at;
        EXPECT_EQ(t->getRemoteClassName(), "PifPafController");
        EXPECT_TRUE(t->hasClassAvailableForInvocation("CachetaScreenUserInterface"));
        // A name that is merely close must be refused, which shows that the check above does not
        // accept just anything.
        EXPECT_FALSE(t->hasClassAvailableForInvocation(t->getGameName() + "X"));
    }
}

TEST_F(CachetaLayoutTest, PilesClimbOneUnitEveryFewCardsAndShowEveryNth) {
    auto t = open("CACHETA");
    // These results fit y minus index / 3, rounded down at the end: 300 - 34.33 gives 265, and 300
    // - 0.67 gives 299. Dividing in whole numbers first would give 266 and 300, so the rounding
    // must stay on the final value.
    EXPECT_EQ(t->getPileEffectY(300, 103), 265);
    EXPECT_EQ(t->getPileEffectY(300, 3), 299);
    EXPECT_EQ(t->getPileEffectY(300, 2), 299);
    std::vector<int> drawn;
    for (int i = 0; i < 104; ++i)
        if (t->pileSlotVisible(i, 104)) drawn.push_back(i);
    // Every twelfth slot from 0 to 96 makes nine, and the top card, 103, is drawn although it is
    // no multiple of 12.
    EXPECT_EQ(drawn, (std::vector<int>{0, 12, 24, 36, 48, 60, 72, 84, 96, 103}));
    t->createDeck(104, {}, true);
    int objects = 0;
    for (const auto& slot : t->deckList) objects += slot.card ? 1 : 0;
    EXPECT_EQ(objects, 10);  // a card object only for the drawn slots
}

/// What a points clip's digits read left to right, and the widest gap or overlap between two of them
/// on the stage.
struct ShownNumber {
    std::string text;
    double worstGap = 0;
};

// Walks the digits from left to right, joining their text and measuring each one against the right
// edge of the one before. A clip without a number label gives an empty text, which the caller's
// comparison then reports.
ShownNumber readDigits(const pf::MovieClip& points) {
    ShownNumber out;
    auto number = std::dynamic_pointer_cast<pf::MovieClip>(points.getChildByName("number_label"));
    if (!number) return out;
    double lastRight = 0;
    // The label's current frame serves as the number of digit places in use; places beyond it are
    // not read.
    for (int i = 1; i <= number->currentFrame(); ++i) {
        auto digit = std::dynamic_pointer_cast<pf::MovieClip>(number->getChildByName("digit" + std::to_string(i)));
        if (!digit) continue;
        auto glyph = std::dynamic_pointer_cast<pf::TextField>(digit->getChildByName("d"));
        if (!glyph || glyph->text().empty()) continue;
        // Measures the character itself and not its text field, whose box may be wider. Both edges
        // are turned into stage coordinates, so the scaling of the parent clips is included.
        const auto box = glyph->getCharBoundaries(0);
        const double left = glyph->localToGlobal({box.x, box.y}).x;
        const double right = glyph->localToGlobal({box.x + box.width, box.y}).x;
        // The first digit has no neighbour to measure against. The absolute value makes an overlap
        // of 2 count the same as a gap of 2.
        if (!out.text.empty()) out.worstGap = std::max(out.worstGap, std::abs(left - lastRight));
        out.text += glyph->text();
        lastRight = right;
    }
    return out;
}

TEST_F(CachetaLayoutTest, APointsClipReadsItsNumberWithTheDigitsSideBySide) {
    for (const bool landscape : {true, false}) {
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        auto t = open("GINRUMMY");
        // The values run on one clip in turn, so the length and the sign change between steps, as
        // from 100 to -5 and from -12 to 10. Digits left over from a longer number would show up
        // in the text.
        for (const int value : {0, 7, 43, 100, -5, -12, 10}) {
            const std::string at = std::to_string(value) + (landscape ? " landscape" : " portrait");
            t->updatePoints(pf::Map::make({{"SOUTH", pf::Value(value)}}), false, false);
            // Gives the clip 3 s to settle before its digits are read.
            advance(3000);
            auto clip = t->getPointsClip("SOUTH");
            ASSERT_TRUE(clip) << at;
            const auto shown = readDigits(*clip);
            EXPECT_EQ(shown.text, std::to_string(value)) << at;
            EXPECT_LE(shown.worstGap, 1.0) << at;
        }
    }
}

// Compares two tables of the same width, 1137 and 1269 high. The 132 extra units are shared out
// unevenly: the hand at the bottom moves 95, the deck 50 and the north hand 20.
TEST_F(CachetaLayoutTest, ATallPortraitScreenShiftsTheClipsDownByTheirShares) {
    zt::test::signIn(true);  // no adverts: the screen's whole height is the table's
    useSize(640, 1137, false);
    auto base = open("CACHETA");
    useSize(640, 1269, false);
    // Stops here if part of the height is taken away, since the shifts below hold for the full
    // 1269.
    ASSERT_EQ(Screen::getMaxH(), 1269);
    auto tall = open("CACHETA");
    auto dy = [&](const std::string& name) { return tall->getObj(name)->y() - base->getObj(name)->y(); };
    EXPECT_DOUBLE_EQ(dy("cacheta_na_boa"), 100);
    EXPECT_DOUBLE_EQ(dy("hand_south"), 95);
    EXPECT_DOUBLE_EQ(dy("deck"), 50);
    EXPECT_DOUBLE_EQ(dy("hand_north"), 20);
    EXPECT_DOUBLE_EQ(dy("firstMeldCardNorth"), 30);
}

}  // namespace

namespace {

TEST_F(CachetaLayoutTest, TheMatchmakingTagsNameTheFamilyAndTheGame) {
    const struct {
        const char* type;
        std::vector<std::string> tags;
    } cases[] = {
        {"CACHETA", {"geral", "cartas", "cacheta"}},
        {"PIFPAF", {"geral", "cartas", "pife"}},
        {"CHINCHON", {"geral", "cartas", "chinchon"}},
        {"GINRUMMY", {"geral", "cartas"}},
    };
    for (const auto& c : cases) {
        auto t = open(c.type);
        // The tag passed in must not appear in the result. GINRUMMY gets the two general tags and
        // none of its own.
        t->initMatchmakingTags({"whatever"});
        EXPECT_EQ(t->getMatchmakingTags(), c.tags) << c.type;
    }
}

TEST_F(CachetaLayoutTest, VipBadgesSitBottomRightForWestAndBottomLeftElsewhereAndGoWithTheirPlayer) {
    auto t = open("CACHETA");
    // Gives null when the avatar or the corner clip is missing, which the loop asserts on before
    // using the badge.
    auto badge = [&](const std::string& seat, const std::string& corner) {
        auto avatar = t->getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + seat);
        return avatar ? avatar->getChildByName(corner) : nullptr;
    };
    for (const auto& [seat, corner] : std::vector<std::pair<std::string, std::string>>{
             {"WEST", "bottom_right"}, {"NORTH", "bottom_left"}, {"EAST", "bottom_left"}}) {
        // Object names carry the seat in lower case, as in avatar_hide_west, while the table's
        // methods take it in capitals.
        const std::string s = seat == "WEST" ? "west" : seat == "NORTH" ? "north" : "east";
        t->enterPlayer(seat, "p" + s, "av01");
        t->setUserVip(seat, true);
        auto shown = badge(s, corner);
        ASSERT_TRUE(shown) << seat;
        EXPECT_TRUE(shown->visible()) << seat;
        t->setUserVip(seat, false);
        // Uses the pointer fetched while the badge was on, so the same clip must have been hidden.
        EXPECT_FALSE(shown->visible()) << seat;
    }
    // The loop left this badge off. It is turned on again so that hideHand has something to hide.
    t->setUserVip("NORTH", true);
    t->hideHand("NORTH");
    EXPECT_FALSE(badge("north", "bottom_left")->visible());
}

}  // namespace
