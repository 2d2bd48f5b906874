/*
 * Checks the table clip in both orientations and with two or four seats, the smaller clips that
 * belong to it, and the symbol names and texts they rely on. trucoScreen builds the table, and its
 * seat parts are looked up by a prefix followed by the seat, such as discard_north. Moving the
 * table to portrait_ads also moves its player_hand to another frame and lifts the south avatar and
 * light by 80, so the values to compare are read before the jump. The table from
 * TableClips::standardTable is the reference for avatar and light positions.
 */
#include "TrucoClipsFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Rectangle.h"
#include "truco/FlipCardButton.h"
#include "truco/GlassBreakMovie.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::test::TrucoClipsTest;

namespace {

class TrucoTableClipTest : public TrucoClipsTest {};

const std::vector<std::string> kTableSeats = {"north", "south", "west", "east"};

// landscape comes first here, but trucoScreen takes the two-seat flag first. Both are bool, so a
// swapped pair would compile and build a different table from the one the trace names.
struct Orientation {
    bool landscape;
    bool two;
};
const Orientation kTables[] = {{true, false}, {true, true}, {false, false}, {false, true}};

TEST_F(TrucoTableClipTest, TheRegisteredSymbolsAreMadeByTheirNames) {
    for (const char* name : {"TrucoScreen",
                             "TrucoCall",
                             "EnvidoCall",
                             "FlorCall",
                             "TrucoAccept",
                             "TrucoRun",
                             "TrucoGato",
                             "TutorialTrucoPaulista",
                             "TutorialTrucoPaulistaMano",
                             "TutorialTrucoMineiro",
                             "TutorialTrucoMineiroMano",
                             "TrucoHandPanel",
                             "TrucoSignsPanel",
                             "TrucoSpanishDialog",
                             "TrucoResultsDialog",
                             "TrucoManilhasPanel",
                             "TrucoAnswerBalloon",
                             "TrucoSignBubble",
                             "TrucoScoreBalloon",
                             "TrucoPlayHelp",
                             "TrucoHideHelp",
                             "GlassBreakMovie",
                             "FlipCardButton"}) {
        ASSERT_TRUE(pf::ClipLibrary::has(name)) << name;
        auto clip = pf::ClipLibrary::create(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->typeName(), name) << name;
    }
    // These two must come out as their own C++ classes; the cast gives null for a plain MovieClip,
    // even one with the right type name.
    EXPECT_TRUE(std::dynamic_pointer_cast<GlassBreakMovie>(pf::ClipLibrary::create("GlassBreakMovie")));
    EXPECT_TRUE(std::dynamic_pointer_cast<FlipCardButton>(pf::ClipLibrary::create("FlipCardButton")));
}

TEST_F(TrucoTableClipTest, TheTableClipHasItsLayoutFramesAndEveryPartTheTableLooksUp) {
    for (const auto& o : kTables) {
        SCOPED_TRACE(std::string(o.landscape ? "landscape" : "portrait") + (o.two ? " 2 seats" : " 4 seats"));
        auto table = TrucoClips::trucoScreen(o.two, o.landscape);
        EXPECT_EQ(table->typeName(), "TrucoScreen");
        // Tables of both orientations carry all three layout frames, under the same numbers.
        EXPECT_EQ(table->frameOfLabel("landscape"), 1);
        EXPECT_EQ(table->frameOfLabel("portrait"), 2);
        EXPECT_EQ(table->frameOfLabel("portrait_ads"), 3);
        for (const char* name : {"player_hand", "deck", "flop", "playArea", "deckArea", "scoreboard",
                                 "manilhas_panel", "results_dialog", "default_ad", "hide_help", "play_help",
                                 "errorMessage", "chat", "avatar_off_south"})
            EXPECT_TRUE(part(table, name)) << name;
        // The name alone was checked above; here the part must also be of the given class.
        EXPECT_TRUE(part<Card>(table, "flop"));
        EXPECT_TRUE(part<BuracoScoreboard>(table, "scoreboard"));
        // Every seat's parts, also on two-seat tables (the table hides the ones it does not use).
        for (const auto& s : kTableSeats) {
            for (const char* prefix : {"avatar_hide_", "avatar_show_", "avatar_mini_", "discard_", "ballon_",
                                       "smile_", "score_balloon_", "current_player_", "msg_"})
                EXPECT_TRUE(part(table, prefix + s)) << prefix << s;
            // This further hiding place has a 2 after the seat name, as in avatar_hide_north2.
            EXPECT_TRUE(part(table, "avatar_hide_" + s + "2")) << s;
            EXPECT_TRUE(part(part(table, "current_player_" + s), "bar")) << s;
            // Comparing the two conditions demands the parts for north, west and east and forbids
            // them for south, so hand_south_0 must not be found.
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(part(table, "hand_" + s + "_" + std::to_string(i)) != nullptr, s != "south")
                    << s << i;
        }
        // What the table shows only when it is due starts hidden.
        for (const char* name : {"results_dialog", "default_ad", "hide_help", "play_help", "flop", "deck",
                                 "player_hand", "manilhas_panel"})
            EXPECT_FALSE(part(table, name)->visible()) << name;
        for (const auto& s : kTableSeats)
            for (const char* prefix : {"ballon_", "smile_", "score_balloon_", "discard_"})
                EXPECT_FALSE(part(table, prefix + s)->visible()) << prefix << s;
    }
}

TEST_F(TrucoTableClipTest, TheCardPlacesStandOnTheTableAndTheSeatsPartsGoWithTheAvatarInPlay) {
    for (const auto& o : kTables) {
        SCOPED_TRACE(std::string(o.landscape ? "landscape" : "portrait") + (o.two ? " 2 seats" : " 4 seats"));
        auto table = TrucoClips::trucoScreen(o.two, o.landscape);
        const double w = o.landscape ? 1137 : 640, h = o.landscape ? 640 : 1137;
        // True when the whole bounding box is on the table, with the edges counted as inside: on a
        // portrait table a right edge at exactly 640 passes.
        auto inside = [&](const pf::DisplayObjectPtr& obj) {
            const pf::Rectangle r = obj->getBounds(table.get());
            return r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h;
        };
        for (const char* name : {"deck", "flop", "playArea", "manilhas_panel"})
            EXPECT_TRUE(inside(part(table, name))) << name;
        for (const auto& s : kTableSeats) {
            EXPECT_TRUE(inside(part(table, "discard_" + s))) << s;
            EXPECT_TRUE(inside(part(table, "avatar_mini_" + s))) << s;
            // The turn light keeps the standard table's distance to the avatar in play.
            auto light = part(table, "current_player_" + s), mini = part(table, "avatar_mini_" + s);
            // Built with the same orientation as the table under test, so that its coordinates can
            // be compared directly.
            auto standard = TableClips::standardTable({"NORTH", "SOUTH", "WEST", "EAST"}, o.landscape);
            auto stdLight = part(standard, "current_player_" + s),
                 stdShow = part(standard, "avatar_show_" + s);
            // Only the distance has to agree, not the position: if the light stands 10 to the
            // right of avatar_show on the standard table, it must stand 10 to the right of
            // avatar_mini here. A change that moves avatar_mini must therefore move the light by
            // the same amount.
            EXPECT_DOUBLE_EQ(light->x() - mini->x(), stdLight->x() - stdShow->x()) << s;
            EXPECT_DOUBLE_EQ(light->y() - mini->y(), stdLight->y() - stdShow->y()) << s;
            // The waiting place stays the standard one.
            EXPECT_DOUBLE_EQ(part(table, "avatar_show_" + s)->x(), stdShow->x()) << s;
            EXPECT_DOUBLE_EQ(part(table, "avatar_show_" + s)->y(), stdShow->y()) << s;
            // South has no hand_ parts, so the lookups below would give null.
            if (s == "south") continue;
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(inside(part(table, "hand_" + s + "_" + std::to_string(i))));
        }
        // The places carry the size of the cards that go there.
        EXPECT_GT(part(table, "discard_north")->scaleX(), 0.3);
        // Together with the line above, the scale must lie between 0.3 and 1, both excluded, so
        // the place stands for a card below full size.
        EXPECT_LT(part(table, "discard_north")->scaleX(), 1);
    }
}

TEST_F(TrucoTableClipTest, TheLayoutWithTheAdvertStripLiftsTheLowerPartOfTheTable) {
    auto table = TrucoClips::trucoScreen(false, false);
    auto hand = clipPart(table, "player_hand");
    const double avatarY = part(table, "avatar_mini_south")->y();
    const double lightY = part(table, "current_player_south")->y();
    // The hand follows the table's frame without a jump of its own: portrait1 becomes
    // portrait_ads1 when the table goes to portrait_ads.
    EXPECT_EQ(hand->currentLabel(), "portrait1");
    table->gotoAndStop("portrait_ads");
    EXPECT_DOUBLE_EQ(part(table, "avatar_mini_south")->y(), avatarY - 80);
    EXPECT_DOUBLE_EQ(part(table, "current_player_south")->y(), lightY - 80);
    EXPECT_EQ(hand->currentLabel(), "portrait_ads1");
    EXPECT_TRUE(part(hand, "smilePanel_portrait_ads")->visible());
    EXPECT_FALSE(part(hand, "smilePanel_portrait")->visible());
    EXPECT_FALSE(part(hand, "smilePanel_landscape")->visible());
    // Nothing of the table stands in the strip left for the advert, but the placeholder advert.
    auto ad = part(table, "default_ad");
    EXPECT_DOUBLE_EQ(ad->y(), 1137 - 80);
    EXPECT_LE(part(hand, "smilePanel_portrait_ads")->getBounds(table.get()).bottom(), 1137 - 80 + 0.5);
    EXPECT_LE(part(table, "current_player_south")->getBounds(table.get()).bottom(), 1137 - 80);
}

TEST_F(TrucoTableClipTest, EachLayoutShowsItsOwnSignsPanel) {
    for (bool landscape : {true, false}) {
        // The table is a temporary; what the checks read is the state the hand was given while the
        // table was built.
        auto hand = clipPart(TrucoClips::trucoScreen(false, landscape), "player_hand");
        EXPECT_EQ(part(hand, "smilePanel_landscape")->visible(), landscape);
        EXPECT_EQ(part(hand, "smilePanel_portrait")->visible(), !landscape);
        // Hidden in both orientations, as this panel appears when the table goes to portrait_ads.
        EXPECT_FALSE(part(hand, "smilePanel_portrait_ads")->visible());
    }
}

TEST_F(TrucoTableClipTest, TheManilhaPanelHasAFramePerOrientationItsSuitsAndValues) {
    auto panel = TrucoClips::manilhasPanel();
    EXPECT_EQ(panel->name(), "manilhas_panel");
    EXPECT_GE(panel->totalFrames(), 2);
    for (int f : {1, 2}) {
        panel->gotoAndStop(f);
        EXPECT_TRUE(part<pf::TextField>(panel, "title")) << f;
        for (int i = 1; i <= 4; ++i) {
            auto suit = clipPart(panel, "manilha" + std::to_string(i) + "_suit");
            ASSERT_TRUE(suit) << i;
            // Frames 1 to 4 are the suits in the order of the signs panel (clubs, hearts, spades, diamonds).
            const char* suits[4] = {"p", "c", "e", "o"};
            for (int k = 0; k < 4; ++k) {
                // The order fixes the frame: e is at index 2, so it must be on frame 3.
                EXPECT_EQ(suit->frameOfLabel(suits[k]), k + 1);
                EXPECT_TRUE(hasLabel(*suit, std::string(suits[k]) + "_esp_noframe"));
            }
            EXPECT_TRUE(part<pf::TextField>(panel, "manilha" + std::to_string(i) + "_text")) << i;
        }
    }
}

TEST_F(TrucoTableClipTest, TheSeatsBalloonsBubblesAndScoreBalloonsHaveTheirFrames) {
    auto answer = TrucoClips::answerBalloon();
    EXPECT_TRUE(clipPart(answer, "accept") && on(answer, 1, "accept"));
    EXPECT_TRUE(on(answer, 2, "run"));
    // Frame 2 must replace accept by run and not show both.
    EXPECT_FALSE(on(answer, 2, "accept"));
    EXPECT_GT(clipPart(answer, "run")->totalFrames(), 1);  // it pops from its first frame

    EXPECT_EQ(TrucoClips::signBubble()->totalFrames(), 5);

    auto score = TrucoClips::scoreBalloon();
    EXPECT_EQ(score->totalFrames(), 4);
    // The number clip must be present with its win and lose labels on all four frames, so that
    // either result can be shown on any of them.
    for (int f = 1; f <= 4; ++f) {
        auto number = std::dynamic_pointer_cast<pf::MovieClip>(on(score, f, "balloon_number"));
        ASSERT_TRUE(number) << f;
        EXPECT_TRUE(hasLabel(*number, "win"));
        EXPECT_TRUE(hasLabel(*number, "lose"));
        EXPECT_TRUE(part<pf::TextField>(score, "score")) << f;
    }
}

TEST_F(TrucoTableClipTest, TheHintsHaveTheirSubtitlesAndThePlayHintItsLandscapeFrame) {
    auto play = TrucoClips::playHelp();
    EXPECT_EQ(play->name(), "play_help");
    EXPECT_TRUE(hasLabel(*play, "landscape_help"));
    for (const std::string frame : {"portrait_help", "landscape_help"}) {
        play->gotoAndStop(frame);
        EXPECT_TRUE(part<pf::TextField>(play, "subtitle")) << frame;
    }
    // For the check at the end, bounds are taken in the hint's own coordinates, where its origin
    // is y 0 and a smaller y is higher; a bottom edge of at most 0.5 therefore keeps the drawing
    // above the tip.
    auto hide = TrucoClips::hideHelp();
    EXPECT_EQ(hide->name(), "hide_help");
    EXPECT_TRUE(part<pf::TextField>(hide, "subtitle"));
    // The hide hint's tip is its origin and points down at the pile: the hint stands above it.
    EXPECT_LE(hide->getBounds(hide.get()).bottom(), 0.5);
}

TEST_F(TrucoTableClipTest, EveryTextOfTheClipsIsInEveryLocale) {
    for (const auto& locale : ResourceBundle::availableLangs()) {
        ResourceBundle bundle(ResourceBundle::messagesFile(locale), locale);
        // A file that fails to load ends the whole test here, so the locales after it are not
        // checked in that run.
        ASSERT_TRUE(bundle.isLoaded()) << locale;
        // An empty entry counts as lacking, and the message names the locale and the key. A key
        // added to messageKeys therefore needs a text in all the available languages.
        for (const auto& key : TrucoClips::messageKeys())
            EXPECT_FALSE(bundle.getEntry(key).empty()) << locale << " lacks " << key;
    }
}

}  // namespace
