// The end of a Chinchón or Gin Rummy hand on the rummy table, against a scripted server: once both
// hands lie on the board, the deadwood of each seat flies into its box, the labels count it and meet,
// the points go to the winner's points clip, the titles show, and the table clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "../../graphics/table/TableFixture.h"
#include "RummyValues.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/RummyDeadwoodLabel.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using namespace zt::test::steps;

namespace {

using Ids = CachetaGameScreen::Ids;

using zt::test::mapOf;

pf::Value meldsOf(const std::vector<Ids>& melds) {
    auto list = pf::List::make();
    for (const auto& m : melds) list->push(pf::toValue(m));
    return pf::Value(list);
}

/// What one label did in the course of the display.
struct LabelWatch {
    bool shown = false;
    int highestCount = -1000;
    int lowestCount = 1000;
    int lastCount = 0;
    /// Where it stood when it first showed.
    double firstX = 0;
    int highestFrame = 0;
    bool visibleAtEnd = false;
    /// Where it stands and its scale once the display is over.
    double endX = 0, endY = 0, endScale = 1;
};

/// One knock as the server sends it: the deal, both lay-downs, the lay-offs and the end of the hand.
struct Knock {
    std::string game;
    Ids south, north;
    std::vector<Ids> southMelds, northMelds;
    /// Each lay-off of north onto the user's meld: its index and the meld as it then stands.
    std::vector<std::pair<int, Ids>> layOffs;
    pf::Value points;
    bool undercut = false;
};

class CachetaDeadwoodTest : public zt::test::TableTest {
  protected:
    CachetaDeadwoodTest() { CachetaClips::registerAll(); }
    ~CachetaDeadwoodTest() override {
        if (table && table->parentScreen()) table->close(false);
        ScreenHooks::reset();
        ResourceBundle::portraitGames.clear();
    }

    /// The user's melds of 3, 3 and 4 cards once they have settled in their area.
    void expectTenCardsLaidOut(bool landscape);
    /// Plays the knock and watches the table every 50 ms for `watchMs`.
    void play(const Knock& k, int watchMs = 18000) {
        connect();
        ResourceBundle::portraitGames = "cacheta,pifpaf,chinchon,ginrummy";
        table = GameScreen::make<CachetaGameScreen>(k.game, "GALERA", "p1", pf::Value::null(), false);
        root->addScreen(table);
        table->setServerInstanceId(7);
        auto s =
            zt::test::TableSession(server, ml, {"CachetaScreenUserInterface", "PifPafController", 7}, {});
        std::vector<zt::test::SessionStep> steps = {
            send("enterPlayer", {"SOUTH", "ana", "av01"}),
            send("enterPlayer", {"NORTH", "caio", "av03"}),
            send("beginDistributionCacheta",
                 {pf::toValue(Ids{"SOUTH", "NORTH"}), mapOf({{"SOUTH", "ana"}, {"NORTH", "caio"}}), false}),
            send("distributeCardsCacheta",
                 {k.game == "CHINCHON" ? 40 : 52, pf::toValue(Ids{}),
                  mapOf({{"SOUTH", pf::toValue(k.south)}, {"NORTH", pf::toValue(k.north)}}), "SOUTH",
                  pf::Value::null(), "o05a04", false, "SOUTH", mapOf({{"SOUTH", 0}, {"NORTH", 0}}), false}),
            send("setCurrentPlayer", {"SOUTH"}),
            wait(6000),
            expect("onReadyToPlay"),
        };
        if (k.undercut) steps.push_back(send("onUndercut", {"NORTH", 8, 5, 28}));
        steps.push_back(send("moveHandToBoard", {"SOUTH", meldsOf(k.southMelds), k.points}));
        steps.push_back(send("moveHandToBoard", {"NORTH", meldsOf(k.northMelds), k.points}));
        for (const auto& [index, meld] : k.layOffs) {
            Ids added;
            for (const auto& id : meld)
                if (std::find(k.north.begin(), k.north.end(), id) != k.north.end()) added.push_back(id);
            steps.push_back(send("moveCardsToMeld", {"NORTH", index, pf::toValue(meld), pf::toValue(added)}));
        }
        steps.push_back(send("endMatch", {k.points}));
        steps.push_back(act("the display is watched", [this, watchMs] { watch(watchMs); }));
        ASSERT_TRUE(s.run(steps));
    }

    void watch(int watchMs) {
        auto south = label("deadwoodPoints");
        auto north = label("deadwoodPointsOpp");
        ASSERT_TRUE(south && north);
        for (int t = 0; t < watchMs; t += 50) {
            advance(50);
            if (onTick) onTick();
            for (auto& [l, w] : {std::pair{south, &southLabel}, std::pair{north, &northLabel}}) {
                if (!l->visible()) continue;
                if (!w->shown) w->firstX = l->x();
                w->shown = true;
                w->lowestCount = std::min(w->lowestCount, static_cast<int>(std::lround(l->myPoints)));
                w->highestCount = std::max(w->highestCount, static_cast<int>(l->myPoints));
                w->lastCount = static_cast<int>(std::lround(l->myPoints));
                w->highestFrame = std::max(w->highestFrame, l->currentFrame());
            }
            if (auto titles = table->titlesClip(); titles && titles->visible()) {
                const std::string name = titles->currentLabel();
                titleMs[name] += 50;
                if (titleAt.find(name) == titleAt.end()) titleAt[name] = titles->y();
            }
            for (const char* box : {"deadwood_box_center", "opp_deadwood_box_center"})
                if (auto piece = table->getObj(box); piece && piece->visible()) {
                    widestBox[box] = std::max(widestBox[box], piece->width());
                    boxHeight = std::max(boxHeight, piece->height());
                }
        }
        for (auto& [l, w] : {std::pair{south, &southLabel}, std::pair{north, &northLabel}}) {
            w->visibleAtEnd = l->visible();
            w->endX = l->x();
            w->endY = l->y();
            w->endScale = l->scaleX();
        }
    }

    /// The labels met: `keeps` counted `counted`, was cut to frame `frame` and flew with `kept` to the
    /// seat's points; `cancelled` played its whole range, showed 0 and shrank away.
    void expectMeeting(const LabelWatch& keeps, int counted, int frame, int kept, const std::string& seat,
                       const LabelWatch& cancelled, int cancelledCount) {
        EXPECT_EQ(keeps.highestCount, counted);
        EXPECT_EQ(keeps.highestFrame, frame);
        EXPECT_EQ(keeps.lastCount, kept);
        expectLandedOn(keeps, seat);
        EXPECT_EQ(cancelled.highestCount, cancelledCount);
        EXPECT_EQ(cancelled.highestFrame, 94);
        EXPECT_EQ(cancelled.lastCount, 0);
        EXPECT_DOUBLE_EQ(cancelled.endScale, 0);
        EXPECT_FALSE(keeps.visibleAtEnd);
        EXPECT_FALSE(cancelled.visibleAtEnd);
    }
    /// The label's flight ended on the seat's points clip.
    void expectLandedOn(const LabelWatch& w, const std::string& seat) {
        auto dest = table->getPointsClip(seat);
        ASSERT_TRUE(dest);
        EXPECT_NEAR(w.endX, dest->x(), 0.5) << seat;
        EXPECT_NEAR(w.endY, dest->y(), 0.5) << seat;
    }
    RummyDeadwoodLabelPtr label(const std::string& name) {
        return std::dynamic_pointer_cast<RummyDeadwoodLabel>(table->getObj(name));
    }
    /// The number shown by a points clip's digits.
    int shownPoints(const std::string& seat) {
        auto clip = table->getPointsClip(seat);
        auto number =
            clip ? std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("number_label")) : nullptr;
        if (!number) return -1;
        int value = 0;
        for (int d = 1; d <= number->currentFrame(); ++d) {
            auto digit =
                std::dynamic_pointer_cast<pf::MovieClip>(number->getChildByName("digit" + std::to_string(d)));
            if (!digit) return -1;
            value = value * 10 + digit->currentFrame() - 1;
        }
        return value;
    }

    std::shared_ptr<CachetaGameScreen> table;
    /// Looks at the table after every 50 ms of the display.
    std::function<void()> onTick;
    LabelWatch southLabel, northLabel;
    std::map<std::string, int> titleMs;
    std::map<std::string, double> titleAt;
    std::map<std::string, double> widestBox;
    double boxHeight = 0;
};

// The user knocks with the five of spades left (5); north keeps 8, 3 and an ace (12) after laying the
// ten of hearts off onto the user's run.
const Knock kKnock = {
    "GINRUMMY",
    {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02", "o04a03", "c11a10", "c12a11", "c13a12", "e05a04"},
    {"p02a01", "p03a02", "p04a03", "o09a08", "c09a08", "e09a08", "c10a09", "o08a07", "e03a02", "c01a13"},
    {{"c07a06", "e07a06", "p07a06"}, {"o02a01", "o03a02", "o04a03"}, {"c11a10", "c12a11", "c13a12"}},
    {{"p02a01", "p03a02", "p04a03"}, {"o09a08", "c09a08", "e09a08"}},
    {{2, {"c10a09", "c11a10", "c12a11", "c13a12"}}},
    mapOf({{"SOUTH", 7}, {"NORTH", 0}}),
};

TEST_F(CachetaDeadwoodTest, AKnocksLabelsCountTheirBoxesAndTheRestFliesToTheKnockersPoints) {
    play(kKnock);
    // The user's box holds the five; north's the three cards left after the lay-off.
    EXPECT_EQ(table->southHandList.size(), 1u);
    EXPECT_EQ(table->northHandList.size(), 3u);
    EXPECT_TRUE(southLabel.shown);
    // North's 12 is cut by the user's 5 (frames 20 to 50) and keeps 7, which fly to the user's points;
    // the user's label is cancelled whole.
    expectMeeting(northLabel, 12, 50, 7, "SOUTH", southLabel, 5);
    EXPECT_TRUE(titleMs.empty());
    EXPECT_EQ(shownPoints("SOUTH"), 7);
    // Both boxes were drawn at their size for three cards, and closed at the end with the cards gone.
    auto centre = table->getObj("deadwood_box_center");
    auto oppCentre = table->getObj("opp_deadwood_box_center");
    ASSERT_TRUE(centre && oppCentre);
    EXPECT_NEAR(widestBox["deadwood_box_center"], widestBox["opp_deadwood_box_center"], 1);
    EXPECT_FALSE(centre->visible());
    EXPECT_FALSE(oppCentre->visible());
    for (const auto& c : table->northHandList) EXPECT_DOUBLE_EQ(c->alpha(), 0);
}

TEST_F(CachetaDeadwoodTest, AnUndercutTakesItsTitleForTwoSecondsAndTheKnockersRestFliesToTheOtherSeat) {
    // The user knocks with 8 left; north keeps 5: an undercut.
    Knock k = kKnock;
    k.south = {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02",
               "o04a03", "c11a10", "c12a11", "c13a12", "e08a07"};
    k.north = {"p02a01", "p03a02", "p04a03", "o09a08", "c09a08",
               "e09a08", "c10a09", "e03a02", "c01a13", "o01a13"};
    k.undercut = true;
    k.points = mapOf({{"SOUTH", 0}, {"NORTH", 28}});
    play(k);
    // The user's 8 less north's 5: frames 20 to 20 + 5/8 × 74, and 3 fly to north's points.
    expectMeeting(southLabel, 8, 66, 3, "NORTH", northLabel, 5);
    // The title stands over north's box for its 2 s and the time it takes to leave.
    ASSERT_EQ(titleMs.count("undercut"), 1u);
    EXPECT_GE(titleMs["undercut"], 2000);
    EXPECT_LE(titleMs["undercut"], 2700);
    EXPECT_NEAR(titleAt["undercut"], table->getObj("opp_deadwood_box_center")->y() + boxHeight / 2, 0.5);
}

TEST_F(CachetaDeadwoodTest, AGinShowsItsTitleForSixSecondsAndTheKnockerShowsNoLabel) {
    Knock k = kKnock;
    k.south = {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02",
               "o04a03", "o05a04", "c11a10", "c12a11", "c13a12"};
    k.southMelds = {{"c07a06", "e07a06", "p07a06"},
                    {"o02a01", "o03a02", "o04a03", "o05a04"},
                    {"c11a10", "c12a11", "c13a12"}};
    k.layOffs = {};
    k.points = mapOf({{"SOUTH", 47}, {"NORTH", 0}});
    play(k, 16000);
    EXPECT_FALSE(southLabel.shown);
    // North keeps 8 + 3 + 1 + 10 = 22 and all of it flies to the user.
    EXPECT_EQ(northLabel.highestCount, 22);
    EXPECT_EQ(northLabel.lastCount, 22);
    ASSERT_EQ(titleMs.count("gin"), 1u);
    EXPECT_GE(titleMs["gin"], 6000);
    EXPECT_LE(titleMs["gin"], 6700);
}

TEST_F(CachetaDeadwoodTest, ElevenCardsMeldedAreABigGin) {
    Knock k = kKnock;
    k.south = {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02", "o04a03",
               "o05a04", "o06a05", "c11a10", "c12a11", "c13a12"};
    k.southMelds = {{"c07a06", "e07a06", "p07a06"},
                    {"o02a01", "o03a02", "o04a03", "o05a04", "o06a05"},
                    {"c11a10", "c12a11", "c13a12"}};
    k.layOffs = {};
    k.points = mapOf({{"SOUTH", 53}, {"NORTH", 0}});
    play(k, 16000);
    EXPECT_FALSE(southLabel.shown);
    EXPECT_EQ(titleMs.count("gin"), 0u);
    ASSERT_EQ(titleMs.count("biggin"), 1u);
    EXPECT_GE(titleMs["biggin"], 6000);
}

TEST_F(CachetaDeadwoodTest, UprightTenCardsArePackedIntoTheWidestBoxWithTheirIndexMovedLeft) {
    useSize(640, 1137, false);
    Knock k = kKnock;
    k.northMelds = {};
    k.layOffs = {};
    k.points = mapOf({{"SOUTH", 53}, {"NORTH", 0}});
    play(k);
    // 2 + 3 + 4 + 9 + 9 + 9 + 10 + 8 + 3 + 1.
    EXPECT_EQ(northLabel.highestCount, 58);
    ASSERT_EQ(table->northHandList.size(), 10u);
    // Ten cards would need 10 × 57.6: they stand (460 − 50) / 10 apart, in a box 460 wide.
    std::vector<double> xs;
    for (const auto& c : table->northHandList) xs.push_back(c->x());
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 41, 0.01);
    EXPECT_NEAR(widestBox["opp_deadwood_box_center"], 460, 0.5);
    // The user's one card keeps its index where the face draws it; north's move left by 10 × 1.6,
    // the ten by 10 × 1.7.
    ASSERT_EQ(table->southHandList.size(), 1u);
    const double drawn = table->southHandList[0]->valueTxt()->x();
    auto nine = table->getCardAtList("o09a08", table->northHandList);
    auto ten = table->getCardAtList("c10a09", table->northHandList);
    ASSERT_TRUE(nine && ten);
    EXPECT_NEAR(nine->valueTxt()->x(), drawn - 16, 0.01);
    EXPECT_NEAR(ten->valueTxt()->x(), drawn - 17, 0.01);
    EXPECT_EQ(ten->valueTxt()->getTextFormat().letterSpacing, RummyGameScreen::TEN_LETTER_SPACING)
        << "its digits close up";
}

void CachetaDeadwoodTest::expectTenCardsLaidOut(bool landscape) {
    // The user's melds of 3, 3 and 4 (ten cards) once everything has settled, without lay-offs.
    Knock k = kKnock;
    k.south = {"c07a06", "e07a06", "p07a06", "o02a01", "o03a02",
               "o04a03", "c10a09", "c11a10", "c12a11", "c13a12"};
    k.southMelds = {{"c07a06", "e07a06", "p07a06"},
                    {"o02a01", "o03a02", "o04a03"},
                    {"c10a09", "c11a10", "c12a11", "c13a12"}};
    k.north[6] = "e10a09";
    k.layOffs = {};
    k.points = mapOf({{"SOUTH", 53}, {"NORTH", 0}});
    {
        if (!landscape) useSize(640, 1137, false);
        play(k, 3000);
        auto mark = table->getObj("firstMeldCardSouth");
        auto area = table->getObj("melds_area_south");
        ASSERT_TRUE(mark && area);
        const auto& board = table->meldsByPosition["SOUTH"];
        ASSERT_EQ(board.size(), 3u);
        // Lying: ten cards step 48 − 7 apart, melds 20 − 5 more, at scale 0.29, in one row. Upright: the
        // mark's steps and scale, and the meld that brings the count to ten starts a row lower.
        const double card = landscape ? 41 : 48, meld = landscape ? 15 : 20;
        const double x0 = landscape ? area->x() + 40 : mark->x() - 40, y0 = area->y() + (landscape ? 53 : 70);
        const double scale = landscape ? 0.29 : mark->scaleX();
        EXPECT_DOUBLE_EQ(board[0][0]->x(), x0);
        EXPECT_DOUBLE_EQ(board[0][0]->y(), y0);
        EXPECT_DOUBLE_EQ(board[0][0]->scaleX(), scale);
        EXPECT_DOUBLE_EQ(board[1][0]->x(), x0 + 3 * card + meld);
        EXPECT_DOUBLE_EQ(board[2][1]->x(),
                         landscape ? x0 + 7 * card + 2 * meld : static_cast<int>(mark->x()) + card);
        EXPECT_DOUBLE_EQ(board[2][1]->y(), landscape ? y0 : static_cast<int>(y0 + 0.75 * mark->height()));
    }
}

TEST_F(CachetaDeadwoodTest, LyingTheKnockersMeldsStandInOneRowCloserAndSmallerByTheCountOfCards) {
    expectTenCardsLaidOut(true);
}

TEST_F(CachetaDeadwoodTest, UprightTheKnockersMeldThatBringsTheCountToTenStartsARowLower) {
    expectTenCardsLaidOut(false);
}

TEST_F(CachetaDeadwoodTest, AChinchonKnockWithoutDeadwoodShowsMinusTenInTheMiddleOfTheBox) {
    Knock k;
    k.game = "CHINCHON";
    // Spanish cards carry their weights 1 to 10; the user melds all seven cards in two melds.
    k.south = {"o02a02", "o03a03", "o04a04", "c07a07", "e07a07", "p07a07", "o07a07"};
    k.north = {"e01a01", "p02a02", "c03a03", "e06a06", "p10a08", "c11a09", "o12a10"};
    k.southMelds = {{"o02a02", "o03a03", "o04a04"}, {"c07a07", "e07a07", "p07a07", "o07a07"}};
    k.points = mapOf({{"SOUTH", -10}, {"NORTH", 42}});
    play(k);
    EXPECT_TRUE(southLabel.shown);
    EXPECT_EQ(southLabel.lowestCount, -10);
    // Centred in the empty box, sized for three cards.
    auto centre = table->getObj("deadwood_box_center");
    auto label = table->getObj("deadwoodPoints");
    ASSERT_TRUE(centre && label);
    const double boxWidth = widestBox["deadwood_box_center"];
    EXPECT_NEAR(southLabel.firstX, centre->x() + boxWidth / 2 - label->width() / 2, 1.5);
    // North: 1 + 2 + 3 + 6 + 10 + 10 + 10.
    EXPECT_EQ(northLabel.highestCount, 42);
    // In Chinchón both labels fly to their own seat's points.
    expectLandedOn(southLabel, "SOUTH");
    expectLandedOn(northLabel, "NORTH");
    EXPECT_TRUE(titleMs.empty());
}

TEST_F(CachetaDeadwoodTest, AChinchonShowsItsTitleForFourSecondsAndTheKnockerShowsNoLabel) {
    Knock k;
    k.game = "CHINCHON";
    k.south = {"c01a01", "c02a02", "c03a03", "c04a04", "c05a05", "c06a06", "c07a07"};
    k.north = {"e01a01", "p02a02", "o03a03", "e06a06", "p10a08", "o11a09", "o12a10"};
    k.southMelds = {k.south};
    k.points = mapOf({{"SOUTH", 0}, {"NORTH", 0}});
    play(k);
    EXPECT_FALSE(southLabel.shown);
    EXPECT_EQ(northLabel.highestCount, 42);
    ASSERT_EQ(titleMs.count("chinchon"), 1u);
    EXPECT_GE(titleMs["chinchon"], 4000);
    EXPECT_LE(titleMs["chinchon"], 4700);
    EXPECT_NEAR(titleAt["chinchon"], table->getObj("deadwood_box_center")->y() + boxHeight / 2, 0.5);
}

// Each card of a hand laid down first rises tilted above its slot, then settles; the meld areas open
// from their second frame to their eleventh once, however many seats lay down.
TEST_F(CachetaDeadwoodTest, LaidDownCardsRiseTiltedBeforeTheySettleAndTheMeldAreasOpenOnce) {
    struct CardWatch {
        bool tilted = false;
        double yTilted = 0;
        bool settled = false;
        double ySettled = 0;
    };
    std::map<std::string, CardWatch> watched{{"c07a06", {}}, {"p02a01", {}}, {"c10a09", {}}};
    std::vector<int> southFrames;
    onTick = [&] {
        for (auto& [id, w] : watched) {
            auto found = table->cards.find(id);
            if (found == table->cards.end() || !found->second) continue;
            const auto& card = found->second;
            // The lift ends tilted at −10 degrees; the next upright sample is where it came to rest.
            if (std::abs(card->rotation() + 10) < 0.01 && !w.settled) {
                w.tilted = true;
                w.yTilted = card->y();
            } else if (w.tilted && !w.settled && card->rotation() == 0) {
                w.settled = true;
                w.ySettled = card->y();
            }
        }
        auto area = std::dynamic_pointer_cast<pf::MovieClip>(table->getObj("melds_area_south"));
        if (area && area->visible() && area->currentFrame() <= 11 &&
            (southFrames.empty() || southFrames.back() != area->currentFrame()))
            southFrames.push_back(area->currentFrame());
    };
    play(kKnock);
    // The user's and north's melds, and north's ten laid off onto the user's run: all rose 20 above
    // where they came to rest, at −10 degrees.
    for (const auto& [id, w] : watched) {
        EXPECT_TRUE(w.tilted && w.settled) << id;
        EXPECT_NEAR(w.ySettled - w.yTilted, 20, 0.5) << id;
    }
    // One opening, rising from its second frame to its eleventh.
    ASSERT_GE(southFrames.size(), 3u);
    EXPECT_LE(southFrames.front(), 3);
    EXPECT_EQ(southFrames.back(), 11);
    EXPECT_TRUE(std::is_sorted(southFrames.begin(), southFrames.end()));
}

// The knocker's points clip does not jump to its new points: it grows around its centre, counts up
// through the numbers between, and shrinks back to where it stood.
TEST_F(CachetaDeadwoodTest, APointsClipGrowsCountsToItsNewPointsAndShrinksBack) {
    std::vector<int> shown;
    double startScale = 0, biggest = 0, startX = 0;
    onTick = [&] {
        auto clip = table->getPointsClip("SOUTH");
        if (!clip || !clip->visible()) return;
        if (startScale == 0) {
            startScale = clip->scaleX();
            startX = clip->x();
        }
        biggest = std::max(biggest, clip->scaleX());
        const int now = shownPoints("SOUTH");
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    };
    play(kKnock);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 7);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](int v) { return v > 0 && v < 7; }));
    EXPECT_NEAR(biggest, startScale * 1.3, 0.01);
    auto clip = table->getPointsClip("SOUTH");
    EXPECT_DOUBLE_EQ(clip->scaleX(), startScale);
    EXPECT_DOUBLE_EQ(clip->x(), startX);
}

}  // namespace
