// The domino end-of-hand panel against a scripted server, in both its layouts: every seat's slot shows
// the seat's picture (one the server sends after the seating too) or its initial, and the VIP mark of
// the seats that hold one, as the table's own pictures do.
#include <gtest/gtest.h>

#include "../../graphics/table/TableFixture.h"
#include "avatar/Avatar.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameMatchScreen.h"
#include "domino/DominoGameScreen.h"
#include "platform/display/BitmapData.h"
#include "platform/value/ByteArray.h"
#include "support/AvatarPictures.h"
#include "support/TrainingSetup.h"
#include "platform/display/MouseEvent.h"

using namespace zt::test::steps;

namespace {

// Plays one scripted hand to its end at a four-seat table, then inspects the four seat slots of
// the table's match screen. The bool parameter is the value given to the remote switch for the
// newer panel, so the same script and checks run once per layout. The constructor prepares clips
// and tutorial marks before a table is opened. The destructor closes the table and resets the
// remote configuration, which would otherwise carry over into the next case.
class DominoEndOfHandPanelTest : public zt::test::TableTest, public ::testing::WithParamInterface<bool> {
  protected:
    DominoEndOfHandPanelTest() {
        zt::DominoClips::registerAll();
        for (const char* game : {"domino", "dominomano", "dominodraw"}) zt::test::markTutorialSeen(game);
    }
    ~DominoEndOfHandPanelTest() override {
        // A failed assertion can end the test before the table is made or added to the root, so
        // both are tested before closing.
        if (table && table->parentScreen()) table->close(false);
        zt::RemoteConfigFirebase::reset();
    }
    static pf::Value pngBytes() {
        // The width of 8 is what the test's last check looks for in East's slot.
        auto picture = pf::BitmapData::create(8, 8, false, 0xFF3366CC);
        return pf::Value(std::make_shared<pf::ByteArray>(picture->encode(picture->rect(), "png")));
    }
    std::shared_ptr<zt::DominoGameScreen> table;
};

TEST_P(DominoEndOfHandPanelTest, EverySlotShowsItsSeatsPictureAndVipMarkAPictureSentLateToo) {
    const bool newer = GetParam();
    zt::test::KnownPictures pictures;
    // East is left out because its picture comes later, through setAvatarImg.
    for (const char* seat : {"SOUTH", "NORTH", "WEST"}) pictures.of(std::string("p") + seat);
    auto remote =
        zt::test::FakeRemoteConfig::start({{"SHOW_NEW_DOMINO_END_MATCH_SCREEN", newer ? "true" : "false"}});
    connect();
    table = zt::GameScreen::make<zt::DominoGameScreen>("DOMINO", "GALERA", "p1", pf::Value::null(), false);
    root->addScreen(table);
    // Without this check both cases could pass on the same layout.
    ASSERT_EQ(table->matchScreen->newLayout(), newer);
    auto s = session(*table, 9);
    // The whole set: 4 seats with 7 tiles each make 28, no tile twice.
    const std::vector<std::pair<std::string, std::vector<std::string>>> deal = {
        {"SOUTH", {"66", "01", "02", "03", "04", "05", "06"}},
        {"EAST", {"56", "11", "12", "13", "14", "15", "16"}},
        {"NORTH", {"55", "22", "23", "24", "25", "26", "33"}},
        {"WEST", {"46", "34", "35", "36", "44", "45", "00"}},
    };
    std::vector<zt::test::SessionStep> steps;
    // The player id is "p" plus the seat, such as pNORTH; the known pictures and the late
    // setAvatarImg use the same ids.
    for (const auto& [seat, hand] : deal) steps.push_back(send("enterPlayer", {seat, "p" + seat, "av01"}));
    steps.push_back(send("setUserVip", {"NORTH", true}));
    steps.push_back(send("updateMatchCount", {1}));
    steps.push_back(send("beginDistribution"));
    for (const auto& [seat, hand] : deal)
        for (const auto& code : hand) steps.push_back(send("distribute", {seat, code}));
    steps.push_back(wait(5000));
    steps.push_back(expect("onReadyToPlay"));
    // East's picture comes after the seating.
    steps.push_back(send("setAvatarImg", {"pEAST", pngBytes()}));
    steps.push_back(send("updateScore", {12, 0, true, ""}));
    steps.push_back(send("endMatch"));
    steps.push_back(wait(2600));
    ASSERT_TRUE(s.run(steps));
    ASSERT_TRUE(table->matchScreen->clip()->visible());
    ASSERT_TRUE(table->matchScreen->clip()->parent());
    for (const char* seat : {"SOUTH", "EAST", "NORTH", "WEST"}) {
        auto avatar = table->matchScreen->slotAvatar(seat);
        ASSERT_TRUE(avatar) << seat;
        EXPECT_EQ(avatar->currentLabel(), "inGame") << seat;
        // East has no entry among the known pictures, so its slot is checked after the loop.
        if (std::string(seat) != "EAST") {
            EXPECT_EQ(zt::test::shownPicture(*avatar), pictures.of(std::string("p") + seat))
                << seat << " shows nobody";
        }
        EXPECT_FALSE(avatar->hasEventListener(pf::MouseEvent::CLICK)) << seat << "'s picture answers taps";
        auto mark = avatar->getChildByName("bottom_right");
        ASSERT_TRUE(mark) << seat;
        // The mark's clip must exist in every slot, but setUserVip named North alone, so only that
        // one may be visible.
        EXPECT_EQ(mark->visible(), std::string(seat) == "NORTH") << seat;
    }
    auto east = table->matchScreen->slotAvatar("EAST");
    EXPECT_TRUE(east->hasPicture()) << "the picture sent late did not reach the panel";
    // A missing picture counts as width 0, so the check fails instead of reading through null.
    EXPECT_EQ(east->avatarImg ? east->avatarImg->width() : 0, 8);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DominoEndOfHandPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Newer" : "Older"); });

}  // namespace
