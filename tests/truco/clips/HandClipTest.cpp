/*
 * Checks the player_hand panel, partly on its own for the parts its frames carry and partly inside
 * a table for where those parts land. A frame label is a layout name followed by a suffix, such as
 * portrait_ads2, and gotoAndStop on it selects the parts that the lookups find. The table is 1137
 * × 640 in landscape and 640 × 1137 in portrait; portrait_ads is a frame of the portrait table
 * that leaves 80 free at the bottom. Placeholders give position and size, and the working buttons
 * are moved onto them.
 */
#include <cmath>

#include "TrucoClipsFixture.h"
#include "platform/display/Rectangle.h"

using namespace zt;
using zt::test::TrucoClipsTest;

namespace {

class TrucoHandClipTest : public TrucoClipsTest {};

const std::vector<std::string> kLayouts = {"landscape", "portrait", "portrait_ads"};

TEST_F(TrucoHandClipTest, EveryLayoutHasTheFourFramesOfTheHand) {
    auto hand = TrucoClips::handPanel();
    EXPECT_EQ(hand->name(), "player_hand");
    for (const auto& l : kLayouts)
        for (const char* suffix : {"1", "2", "3", "1_esp"})
            EXPECT_TRUE(hasLabel(*hand, l + suffix)) << l << suffix;
    // Three layouts times four suffixes make 12, one frame for each label.
    EXPECT_EQ(hand->totalFrames(), 12);
}

TEST_F(TrucoHandClipTest, EachFrameHasItsCardPlacesPlaceholdersAndParts) {
    auto hand = TrucoClips::handPanel();
    // places is the name prefix of the frame's card places. The three flags tell whether the truco
    // button, the answer parts and the Spanish dialog exist on the frame at all: unlike a hidden
    // part, an absent one is looked up as null. Frame landscape2, for instance, has mini_card_0 to
    // mini_card_2, the truco button and the answer parts, but no dialog.
    struct Case {
        const char* suffix;
        const char* places;
        bool truco, answers, dialog;
    };
    const Case cases[] = {{"1", "card_", true, false, false},
                          {"2", "mini_card_", true, true, false},
                          {"3", "idle_card_", false, false, false},
                          {"1_esp", "card_", false, false, true}};
    for (const auto& l : kLayouts) {
        for (const auto& c : cases) {
            SCOPED_TRACE(l + c.suffix);
            hand->gotoAndStop(l + c.suffix);
            for (int i = 0; i < 3; ++i) {
                auto placeObj = part(hand, c.places + std::to_string(i));
                ASSERT_TRUE(placeObj) << i;
                EXPECT_FALSE(placeObj->visible());
            }
            for (const char* other : {"card_0", "mini_card_0", "idle_card_0"}) {
                // rfind with position 0 can match only at the start, so this asks whether the name
                // does not begin with the frame's prefix. With card_, the name card_0 is skipped,
                // while mini_card_0 contains card_ further on and must therefore be absent.
                if (std::string(other).rfind(c.places, 0) != 0) {
                    EXPECT_FALSE(part(hand, other)) << other;
                }
            }
            EXPECT_EQ(part(hand, "truco_button") != nullptr, c.truco);
            if (c.truco) {
                EXPECT_FALSE(part(hand, "truco_button")->visible());
                EXPECT_TRUE(clipPart(clipPart(hand, "truco_button"), "texto"));
            }
            for (const char* name : {"accept_button", "runaway_button", "doWhat"})
                EXPECT_EQ(part(hand, name) != nullptr, c.answers) << name;
            EXPECT_EQ(part(hand, "spanish_dialog") != nullptr, c.dialog);
            // On every frame: the working buttons, the tray and the three signs panels.
            for (const char* name :
                 {"real_truco_button", "real_accept_button", "real_runaway_button", "black_rectangle",
                  "smilePanel_landscape", "smilePanel_portrait", "smilePanel_portrait_ads"})
                EXPECT_TRUE(part(hand, name)) << name;
        }
    }
}

TEST_F(TrucoHandClipTest, TheLandscapePlayingCardsStandAtTheirFixedPlaces) {
    auto hand = TrucoClips::handPanel();
    // The gaps are 121.4 and 121.45, so the places are listed and not computed from one spacing.
    // Both frames must use the same places, in panel coordinates.
    const double xs[3] = {170.2, 291.6, 413.05};
    for (const char* frame : {"landscape1", "landscape1_esp"}) {
        hand->gotoAndStop(frame);
        for (int i = 0; i < 3; ++i) {
            auto p = part(hand, "card_" + std::to_string(i));
            EXPECT_DOUBLE_EQ(p->x(), xs[i]) << frame << i;
            EXPECT_DOUBLE_EQ(p->y(), 205.85) << frame << i;
        }
    }
}

TEST_F(TrucoHandClipTest, TheUsersCardsAreAtTheBottomOfTheTableInEveryLayout) {
    for (bool landscape : {true, false}) {
        auto table = TrucoClips::trucoScreen(false, landscape);
        for (const std::string& l : landscape ? std::vector<std::string>{"landscape"}
                                              : std::vector<std::string>{"portrait", "portrait_ads"}) {
            if (l == "portrait_ads") table->gotoAndStop("portrait_ads");
            auto hand = clipPart(table, "player_hand");
            const double h = landscape ? 640 : (l == "portrait_ads" ? 1137 - 80 : 1137);
            for (const char* suffix : {"1", "2", "3"}) {
                hand->gotoAndStop(l + suffix);
                for (int i = 0; i < 3; ++i) {
                    const std::string set = suffix == std::string("1")   ? "card_"
                                            : suffix == std::string("2") ? "mini_card_"
                                                                         : "idle_card_";
                    auto p = part(hand, set + std::to_string(i));
                    // A card at the place (160 × 228 at the place's scale) lies in the lower part of the
                    // table.
                    const pf::Point at{hand->x() + p->x(), hand->y() + p->y()};
                    // The place is the card's centre, so half the height of 228 reaches from it to
                    // either edge; at scale 0.5 that is 57.
                    const double half = 114 * p->scaleY();
                    // y grows downwards, so the top edge must lie below 60 % of the height, which
                    // is 384 in landscape, and the bottom edge must not pass the table's end.
                    EXPECT_GT(at.y - half, h * 0.6) << l << suffix << i;
                    EXPECT_LE(at.y + half, h) << l << suffix << i;
                    if (!landscape) {
                        // In portrait the panel stands at the table's origin: a place's own position is its
                        // place on the table.
                        EXPECT_DOUBLE_EQ(hand->x(), 0);
                        EXPECT_DOUBLE_EQ(hand->y(), 0);
                    }
                }
            }
        }
    }
}

TEST_F(TrucoHandClipTest, TheWorkingButtonsWaitOutOfViewAndTakeThePlaceholdersSizeUnchanged) {
    for (bool landscape : {true, false}) {
        auto table = TrucoClips::trucoScreen(false, landscape);
        auto hand = clipPart(table, "player_hand");
        const std::string l = landscape ? "landscape" : "portrait";
        hand->gotoAndStop(l + "1");
        for (const char* name : {"real_truco_button", "real_accept_button", "real_runaway_button"}) {
            auto b = part(hand, name);
            // A top edge at or beyond the table's height means that nothing of the button shows.
            EXPECT_GE(b->getBounds(table.get()).y, landscape ? 640 : 1137) << name;
            // Parked together at the truco button's place.
            EXPECT_DOUBLE_EQ(b->x(), part(hand, "real_truco_button")->x());
            EXPECT_DOUBLE_EQ(b->y(), part(hand, "real_truco_button")->y());
        }
        // The answer placeholders exist only on the frame with suffix 2, so the jump must precede
        // the lookups below.
        hand->gotoAndStop(l + "2");
        for (auto [real, holder] : {std::pair{"real_truco_button", "truco_button"},
                                    std::pair{"real_accept_button", "accept_button"},
                                    std::pair{"real_runaway_button", "runaway_button"}}) {
            auto b = part(hand, real), h = part(hand, holder);
            // Fitting a button to its placeholder must leave its scale at 1, which shows that the
            // two are the same size. The tolerance of 1e-9 absorbs rounding.
            b->setWidth(h->width());
            b->setHeight(h->height());
            EXPECT_NEAR(b->scaleX(), 1, 1e-9) << real;
            EXPECT_NEAR(b->scaleY(), 1, 1e-9) << real;
            // On its placeholder it is on the table, in the lower half.
            b->setX(h->x());
            b->setY(h->y());
            const pf::Rectangle r = b->getBounds(table.get());
            EXPECT_GE(r.x, 0) << real;
            EXPECT_LE(r.right(), landscape ? 1137 : 640) << real;
            // Dividing by 2.0 keeps the fraction: half of 1137 is 568.5, where integer division
            // would give 568.
            EXPECT_GT(r.y, (landscape ? 640 : 1137) / 2.0) << real;
        }
    }
}

TEST_F(TrucoHandClipTest, TheFixedAnswerPlacesCentreAcceptAndRunOnTheScreen) {
    // Without a raise the table moves accept and run to fixed places across the panel.
    struct Case {
        bool landscape;
        double accept, run, middle;
    };
    // The x values are in panel coordinates. In portrait the panel stands at the table's origin,
    // so accept at x -185 can pass the check for a left edge of at least 0 only because its
    // drawing starts well to the right of its own origin.
    for (const auto& c : {Case{true, 447, 590, 1137 / 2.0}, Case{false, -185, 14, 320}}) {
        auto table = TrucoClips::trucoScreen(false, c.landscape);
        auto hand = clipPart(table, "player_hand");
        hand->gotoAndStop(c.landscape ? "landscape2" : "portrait2");
        auto accept = part(hand, "real_accept_button"), run = part(hand, "real_runaway_button");
        accept->setX(c.accept);
        run->setX(c.run);
        // The working buttons wait below the table, so y has to be set as well; it comes from the
        // placeholders of this frame.
        accept->setY(part(hand, "accept_button")->y());
        run->setY(part(hand, "runaway_button")->y());
        const pf::Rectangle a = accept->getBounds(table.get()), r = run->getBounds(table.get());
        // The pair is centred as a whole, from the left edge of accept to the right edge of run,
        // to within 1 of 568.5 in landscape and 320 in portrait.
        EXPECT_NEAR((a.x + r.right()) / 2, c.middle, 1) << c.landscape;
        EXPECT_LT(a.right(), r.x) << c.landscape;
        EXPECT_GE(a.x, 0);
    }
}

TEST_F(TrucoHandClipTest, TheButtonLabelsHaveTheirFrames) {
    auto hand = TrucoClips::handPanel();
    for (const char* frame : {"landscape1", "portrait1"}) {
        hand->gotoAndStop(frame);
        auto truco = clipPart(hand, "real_truco_button");
        auto label = clipPart(truco, "texto");
        ASSERT_TRUE(label) << frame;
        // These three labels must have exactly these frame numbers, and their order is not
        // numeric: 4+ is on frame 3 and 3+ on frame 8. The labels in the loop below only have to
        // exist.
        EXPECT_EQ(label->frameOfLabel("truco"), 1);
        EXPECT_EQ(label->frameOfLabel("4+"), 3);
        EXPECT_EQ(label->frameOfLabel("3+"), 8);
        for (const char* l : {"6+", "9+", "10+", "12+"}) EXPECT_TRUE(hasLabel(*label, l)) << l;
        for (const char* name : {"real_truco_button", "real_accept_button", "real_runaway_button"}) {
            auto b = clipPart(hand, name);
            ASSERT_TRUE(b);
            // Together with the next check this proves that both labels exist, with endPressed the
            // later one.
            EXPECT_GT(b->frameOfLabel("endPressed"), b->frameOfLabel("pressed")) << name;
            EXPECT_GT(b->frameOfLabel("pressed"), 0) << name;
            EXPECT_EQ(b->currentFrame(), 1) << name;
        }
        for (const char* name : {"real_accept_button", "real_runaway_button"}) {
            auto l = clipPart(clipPart(hand, name), "texto");
            ASSERT_TRUE(l) << name;
            for (const char* locale : {"_pt_BR", "_es_ES", "_en_US", "_fr_FR", "_it_IT"})
                EXPECT_TRUE(hasLabel(*l, locale)) << name << locale;
        }
    }
}

TEST_F(TrucoHandClipTest, TheSignsPanelsSlideAwayLeavingTheirTabOnTheTable) {
    for (bool landscape : {true, false}) {
        auto table = TrucoClips::trucoScreen(false, landscape);
        for (const std::string& layout : landscape ? std::vector<std::string>{"landscape"}
                                                   : std::vector<std::string>{"portrait", "portrait_ads"}) {
            SCOPED_TRACE(layout);
            if (layout == "portrait_ads") table->gotoAndStop("portrait_ads");
            auto hand = clipPart(table, "player_hand");
            auto signs = clipPart(hand, "smilePanel_" + layout);
            ASSERT_TRUE(signs);
            EXPECT_TRUE(hasLabel(*signs, "landscape"));
            EXPECT_TRUE(hasLabel(*signs, "portrait"));
            signs->gotoAndStop(landscape ? "landscape" : "portrait");
            auto close = clipPart(signs, "close");
            ASSERT_TRUE(close);
            EXPECT_EQ(close->totalFrames(), 2);
            for (int i = 0; i < 4; ++i) {
                auto panel = clipPart(signs, "panel_" + std::to_string(i));
                ASSERT_TRUE(panel) << i;
                auto suit = clipPart(panel, "suit");
                ASSERT_TRUE(suit);
                EXPECT_EQ(suit->frameOfLabel("e_esp_noframe"), 7);
                EXPECT_TRUE(part<pf::TextField>(panel, "trump_number"));
                EXPECT_EQ(clipPart(panel, "smile")->totalFrames(), 5);
            }
            // Open, the whole panel is on the table; closed (as the table slides it), only the tab.
            const double w = landscape ? 1137 : 640,
                         h = landscape ? 640 : 1137 - (layout == "portrait_ads" ? 80 : 0);
            pf::Rectangle open = signs->getBounds(table.get());
            EXPECT_GE(open.x, 0);
            EXPECT_LE(open.bottom(), h + 0.5);
            // The panel moves by its own length less that of the tab: left in landscape, down in
            // portrait. For instance, a panel 300 wide with a tab 30 wide moves 270 and leaves 30
            // showing, provided that it started at the table's edge.
            if (landscape)
                signs->setX(signs->x() - signs->width() + close->width());
            else
                signs->setY(signs->y() + signs->height() - close->height());
            const pf::Rectangle tab = close->getBounds(table.get()), body = signs->getBounds(table.get());
            EXPECT_GE(tab.x, -0.5);
            EXPECT_LE(tab.bottom(), h + 0.5);
            if (landscape)
                EXPECT_NEAR(body.right(), close->width(), 0.5);
            else
                EXPECT_NEAR(tab.bottom(), h, 0.5);
            // The tab's reach into the table, counted from the left edge in landscape and from the
            // bottom in portrait.
            EXPECT_LT(landscape ? tab.right() : h - tab.y, 40);
            (void)w;
        }
    }
}

TEST_F(TrucoHandClipTest, TheSpanishDialogStandsBetweenTheTableAndTheUsersCards) {
    for (bool landscape : {true, false}) {
        auto table = TrucoClips::trucoScreen(false, landscape);
        for (const std::string& layout : landscape ? std::vector<std::string>{"landscape"}
                                                   : std::vector<std::string>{"portrait", "portrait_ads"}) {
            if (layout == "portrait_ads") table->gotoAndStop("portrait_ads");
            auto hand = clipPart(table, "player_hand");
            hand->gotoAndStop(layout + "1_esp");
            auto dialog = clipPart(hand, "spanish_dialog");
            ASSERT_TRUE(dialog) << layout;
            EXPECT_FALSE(dialog->visible());
            const pf::Rectangle d = dialog->getBounds(table.get());
            auto card = part(hand, "card_2");
            // The card's rectangle on the table is built around the place's centre, 80 and 114
            // being half of 160 and 228. With the panel at the origin, a place at (300, 900) with
            // scale 0.5 gives a card from (260, 843), 80 wide and 114 high.
            const pf::Rectangle c{hand->x() + card->x() - 80 * card->scaleX(),
                                  hand->y() + card->y() - 114 * card->scaleY(), 160 * card->scaleX(),
                                  228 * card->scaleY()};
            EXPECT_FALSE(d.intersects(c)) << layout;
            EXPECT_GE(d.x, 0);
            EXPECT_LE(d.right(), landscape ? 1137 : 640);
            EXPECT_LE(d.bottom(), landscape ? 640 : 1137);
        }
    }
}

}  // namespace
