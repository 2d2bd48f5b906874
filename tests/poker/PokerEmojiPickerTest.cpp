// The emoji picker of the poker table, opened by a tap on the emoji button in each orientation: the
// panel lies wholly on the stage beside its button, and each emoji of the page takes a tap at its
// screen position and goes out to the table.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/table/TablePanels.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/InputManager.h"
#include "support/TapWhereHit.h"

namespace {

using namespace zt;
using namespace zt::test::steps;

// The parameter is the orientation, true for landscape. The constructor fills static state (the
// portrait list, the current user, the bought items, the shop's hooks), so it is in place before a
// test opens its table.
class PokerEmojiPickerTest : public zt::test::PokerTableTest, public ::testing::WithParamInterface<bool> {
  protected:
    PokerEmojiPickerTest() {
        ResourceBundle::portraitGames = "poker,pokertexas";
        ChatSeams::install();
        // A VIP player: every emoji is free to send.
        user = std::make_shared<DIVUUser>("7", "ana");
        user->setPassportUser(true);
        DIVUUser::setInstance(user);
        DIVUUser::itemsBought = pf::Map::make();
        ChatShop::Hooks none;
        // The hook answers any name with an empty list, so the shop gets no rotation entries here.
        none.onRotation = [](const std::string&) { return std::vector<int>{}; };
        ChatShop::set(none);
    }
    // What is reset here is static: without it the second orientation, and later tests in the same
    // process, would start with the panels, hooks and portrait list of this one.
    ~PokerEmojiPickerTest() override {
        TablePanels::reset();
        ChatShop::reset();
        DIVUUser::itemsBought.reset();
        ResourceBundle::portraitGames.clear();
    }

    // Touching an edge still counts as inside: on a stage 640 wide, x 600 with width 40 passes and
    // width 41 fails.
    static bool inside(const pf::Rectangle& r, double w, double h) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h;
    }
    static pf::DisplayObjectPtr at(const pf::DisplayObjectPtr& from, const std::string& path) {
        return Chat::childAt(from, path);
    }
    std::shared_ptr<DIVUUser> user;
};

TEST_P(PokerEmojiPickerTest, ThePanelLiesOnTheStageBesideItsButtonAndEveryEmojiTakesATap) {
    const bool landscape = GetParam();
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    useSize(static_cast<int>(w), static_cast<int>(h), landscape);
    ExternalMovieClipsLoader::initEmojisMovieClip();
    connect();
    auto t = makePoker("POKERTEXAS", 4, "ABONADOS_3");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->isLandscape(), landscape);
    auto s = pokerSession();
    ASSERT_TRUE(s.run(
        join(seat({"A", "C"}),
             {send("beginDistribution2", {false}), send("setDealer", {"A", "A", "C", 0}),
              send("distributePokerTexas", {codes({"A", "C"}), codes({"p10", "p11"}), false}), wait(3000)})));
    ASSERT_TRUE(ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS));
    ASSERT_TRUE(shown(t->scoreboard)) << "the new hand shows the scoreboard; the button stays clear of it";

    pf::DisplayObjectPtr button = t->chat().emojiIcon;
    ASSERT_TRUE(button && shown(button));
    ASSERT_TRUE(host.tapObject(*button));
    auto picker = std::dynamic_pointer_cast<ChatInteractions>(t->chat().interactions);
    ASSERT_TRUE(picker) << "the button opens the picker";
    auto panel = picker->getPanel();
    ASSERT_TRUE(panel && panel->stage());
    // The tab is tapped first, because the checks below need the emoji page itself on the stage,
    // not just the panel around it.
    ASSERT_TRUE(zt::test::tapWhereHit(host, at(panel, "tabs/emojiTab")));
    ASSERT_TRUE(picker->emojisPanel && picker->emojisPanel->stage());

    // Both rectangles are measured against the root, which puts them in the stage's coordinates;
    // measured against their own parents they could not be compared with each other or with w and
    // h.
    const pf::Rectangle p = panel->getBounds(panel->root());
    const pf::Rectangle b = button->getBounds(button->root());
    EXPECT_TRUE(inside(p, w, h)) << "panel at " << p.x << "," << p.y << " size " << p.width << "x"
                                 << p.height;
    // Beside its button: within a short reach of it and not over it.
    EXPECT_FALSE(p.intersects(b));
    // At most one of the two differences is positive, and the 0.0 covers an overlap on this axis.
    // A panel from x 100 to 300 and a button from 320 to 370 give 320 - 300 = 20.
    const double gapX = std::max({0.0, p.x - (b.x + b.width), b.x - (p.x + p.width)});
    const double gapY = std::max({0.0, p.y - (b.y + b.height), b.y - (p.y + p.height)});
    EXPECT_LE(std::max(gapX, gapY), 40) << "the panel stands away from its button";

    int sentCount = 0;
    // A missing tile ends the test, while a hidden one is skipped and not counted, so sentCount
    // holds just the tiles that were tapped.
    for (int k = 1; k <= 25; ++k) {
        auto tile = at(picker->emojisPanel, "emoji" + std::to_string(k));
        ASSERT_TRUE(tile) << k;
        if (!tile->visible()) continue;
        EXPECT_TRUE(inside(tile->getBounds(tile->root()), w, h)) << "emoji " << k << " runs off the stage";
        ASSERT_TRUE(zt::test::tapWhereHit(host, tile)) << "emoji " << k << " takes no tap";
        ++sentCount;
        ml.advance(1000);  // the table's flood limit allows ten emojis in ten seconds
    }
    // The round trip lets the messages sent by the last taps reach the server before its calls are
    // counted.
    ASSERT_TRUE(server.roundTrip(ml));
    const auto calls = server.callsOf("PokerController.onUserMessage");
    ASSERT_EQ(static_cast<int>(calls.size()), sentCount);
    // Without this bound a page of hidden tiles would pass, with zero taps matching zero calls.
    EXPECT_GT(sentCount, 20);
    // The first call is compared with emoji1, so that tile must be among the visible ones.
    const std::string first = ChatInteractions::getEmojiText(
        *std::dynamic_pointer_cast<pf::MovieClip>(at(picker->emojisPanel, "emoji1")));
    EXPECT_EQ(calls.front().args.at(0).toText(), first);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PokerEmojiPickerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
