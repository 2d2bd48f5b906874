// The achievement popups through the app: the server's push shows one popup at a time near the top,
// each in its slot of eight seconds (fifteen with coins), and a tap takes one down.
#include <fstream>

#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/rewards/NotifyPopup.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/BitmapData.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/ShareKit.h"
#include "platform/net/URLRequest.h"

namespace zt::test {

namespace {

// Signs in or opens a training table, delivers achievements by server push or by a direct call on
// the table, and reads the outcome back from the stage's children by name. Time is moved on with
// run and runUntil, so each check depends on the time spent before it. Away from a table a tap
// ends at an empty stage; at a table it leads on to the static dialog, once its picture is there.
// That dialog and the share and analytics kits outlive a test, so the fixture's destructor clears
// them. The last test needs no app and checks the static choosers of frame, icon and clip.
class NotifyRoadTest : public MenuTest {
  protected:
    NotifyRoadTest() { ml.clock->setWallStart(1798520000000); }
    ~NotifyRoadTest() override {
        NotifyPopup::closeAchievementDialog();
        pf::ShareKit::reset();
        pf::AnalyticsKit::reset();
    }
    /// The popups on the stage, in display order.
    std::vector<pf::MovieClipPtr> popups() {
        // Only direct children of the stage are looked at, and the list is built anew on each
        // call, so a result kept across a run or a tap can be out of date.
        std::vector<pf::MovieClipPtr> out;
        for (const auto& c : host.stage().children())
            if (c->name() == "NotifyPopup") out.push_back(std::dynamic_pointer_cast<pf::MovieClip>(c));
        return out;
    }
    // A missing popup, text clip or field gives an empty string, so a wrong structure shows up as
    // a failed comparison and not as a crash.
    static std::string titleOf(const pf::MovieClipPtr& popup) {
        auto txt = popup ? popup->getChild<pf::MovieClip>("notifyTxt") : nullptr;
        auto t = txt ? txt->getChild<pf::TextField>("title") : nullptr;
        return t ? t->text() : std::string();
    }
    void push(const std::string& title, int coins) {
        server.call("GameChoiceScreen.onAchievementComplete",
                    {title, "Vença uma partida de Truco", pf::Value::null(), "/achiev/a1.png", coins});
    }
};

TEST_F(NotifyRoadTest, ServerPushesShowOneAfterAnotherInTheirSlotsAndATapTakesOneDown) {
    signInAs("ana", "segredo", "ana@mail.com");
    push("Primeira vitória", 0);
    push("Dez vitórias", 0);
    push("Cem vitórias", 500);
    ASSERT_TRUE(runUntil([&] { return !popups().empty(); }, 2000));
    ASSERT_EQ(popups().size(), 1u) << "the queue shows one at a time";

    EXPECT_EQ(titleOf(popups()[0]), "Primeira vitória");
    EXPECT_EQ(popups()[0]->getChild<pf::MovieClip>("notifyIcon")->currentFrameLabel(), "achiev");
    // The bounds are taken in the stage's coordinates, so x plus half the width is the popup's
    // centre. With the tolerance of 3, a centre 2 to 8 units right of the stage's middle passes.
    const auto bounds = popups()[0]->getBounds(&host.stage());
    EXPECT_NEAR(bounds.x + bounds.width / 2, host.stage().stageWidth() / 2 + 5, 3) << "centred near the top";
    EXPECT_LT(bounds.y, 200);
    // The first popup has only just appeared, so these 8000 ms carry the queue past its slot and
    // into the second one.
    run(8000);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(titleOf(popups()[0]), "Dez vitórias") << "eight seconds later, the next";
    ASSERT_TRUE(tapAt(popups()[0], 200));
    EXPECT_TRUE(popups().empty()) << "outside a table a tap takes it down";
    // The limit is longer than a whole eight-second slot, so the wait holds whether the tap frees
    // the slot at once or the next popup comes only when the slot runs out.
    ASSERT_TRUE(runUntil([&] { return !popups().empty(); }, 9000));
    auto coins = popups()[0];
    EXPECT_EQ(titleOf(coins), "Cem vitórias");
    // The same kind of push with 500 coins in place of 0 selects another icon frame and adds the
    // amount clip read next.
    EXPECT_EQ(coins->getChild<pf::MovieClip>("notifyIcon")->currentFrameLabel(), "achiev_coin");
    EXPECT_EQ(textOf(coins->getChild<pf::MovieClip>("notifyValueAmount"), "desc"),
              ResourceBundle::get("bingoFinalReward", "500"));
    // Longer than the fifteen-second slot of a popup with coins, and nothing is left in the queue
    // to follow it.
    run(16000);
    EXPECT_TRUE(popups().empty()) << "a popup leaves at the end of its animation";
}

TEST_F(NotifyRoadTest, AtATableATapOpensTheAchievementsDialogWithItsPictureAndItsShare) {
    // The setting ends in a slash and the achievement's path begins with one, so the request goes
    // to "//achiev/a1.png". The picture must be served under exactly that doubled path.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_imgs", site.base() + "/"}}));
    pf::BitmapData picture(80, 80, false, 0xFFE0A030);
    auto bytes = picture.encode(pf::Rectangle(0, 0, 80, 80), "png");
    // The length is passed along because PNG data contains zero bytes; a string built from the
    // pointer alone would end at the first of them.
    site.serve("//achiev/a1.png", 200,
               std::string(reinterpret_cast<const char*>(bytes.data()), bytes.length()), "image/png");
    GameScreen* table = nullptr;
    // A fatal assertion inside a helper only leaves the helper. The wrapper ends this test too,
    // before the null table could be used.
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    // The server's call reaches the table as it reaches any screen.
    table->onAchievementComplete("Primeira vitória", "Vença uma partida de Truco", nullptr, "/achiev/a1.png",
                                 0);
    ASSERT_TRUE(runUntil([&] { return !popups().empty(); }, 15000)) << "after the table's running animations";
    ASSERT_TRUE(tapAt(popups()[0], 100));
    EXPECT_TRUE(popups().empty()) << "the popup gives way to its dialog";
    ASSERT_TRUE(runUntil(
        [] { return NotifyPopup::achievementDialog && NotifyPopup::achievementDialog->stage(); }, 3000))
        << "shown once the picture has loaded";
    // This copy keeps the dialog alive after the static pointer is cleared, so the end of the test
    // can still ask whether it left the stage.
    auto dialog = NotifyPopup::achievementDialog;
    EXPECT_EQ(dialog->currentLabel(), "achiev_landscape");
    auto box = dialog->element<pf::DisplayObjectContainer>("achievBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(textOf(box, "achievTitle"), "Primeira vitória");
    EXPECT_EQ(textOf(box, "achievDesc"), "Vença uma partida de Truco");
    EXPECT_EQ(textOf(box, "grats"), ResourceBundle::get("congratulations2"));
    EXPECT_EQ(textOf(box, "desc"), ResourceBundle::get("achievTitle"));
    for (const auto& [label, key] : {std::pair{"labelYes", "share2"}, std::pair{"labelNo", "close"}}) {
        auto t = dialog->element<pf::TextField>(label);
        ASSERT_TRUE(t) << label;
        EXPECT_EQ(t->text(), ResourceBundle::get(key)) << "the words of the dialog's art";
    }
    // The cast gives null when "image" is missing or is no container, and the next assertion stops
    // there before the child is read.
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(box->getChildByName("image"));
    ASSERT_TRUE(holder && holder->numChildren() == 1);
    auto img = std::dynamic_pointer_cast<AsyncImage>(holder->getChildAt(0));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->imageURL, site.base() + "//achiev/a1.png") << "the path follows the address as it came";
    EXPECT_EQ(img->state(), AsyncImage::State::Shown);
    // The alpha is compared with exactly 1, so the fade has to be over by then, not just under
    // way.
    run(1000);
    EXPECT_EQ(dialog->alpha(), 1) << "faded in";
    ASSERT_TRUE(tapAt(dialog->element("shareBtn"), 500));
    ASSERT_FALSE(pf::ShareKit::instance().shares.empty());
    // The last recorded share is the path of a file, and what was shared is read from that file's
    // content.
    std::ifstream shared(pf::ShareKit::instance().shares.back());
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function and read nothing.
    const std::string text((std::istreambuf_iterator<char>(shared)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(pf::URLRequest::escape(ResourceBundle::getSite())), std::string::npos) << text;
    EXPECT_NE(text.find("jogar"), std::string::npos) << text;
    EXPECT_FALSE(pf::AnalyticsKit::instance().events("click_share_achiev").empty());
    // The match ends while the dialog is open: the end-of-match screen comes, and the dialog stays
    // above it, so its close button still takes the tap.
    table->GameScreen::endGame(nullptr);
    // The call above names GameScreen's own endGame, so an override in the table's class is not
    // run.
    run(1000);
    ASSERT_TRUE(table->matchEnd().finalScreen && table->matchEnd().finalScreen->stage());
    ASSERT_TRUE(tapAt(dialog->element("closeBtn"), 300));
    EXPECT_FALSE(dialog->stage());
    EXPECT_FALSE(NotifyPopup::achievementDialog);
}

TEST_F(NotifyRoadTest, AtATableAnAchievementWhosePictureFailsOpensNoDialog) {
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_imgs", site.base() + "/"}}));
    site.serve("//achiev/none.png", 404, "none");
    GameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    table->onAchievementComplete("Dez vitórias", "Vença dez partidas", nullptr, "/achiev/none.png", 0);
    ASSERT_TRUE(runUntil([&] { return !popups().empty(); }, 15000));
    // The longer wait gives the failed request time to be answered; a check made too early would
    // find no dialog whatever the outcome.
    ASSERT_TRUE(tapAt(popups()[0], 2000));
    EXPECT_FALSE(NotifyPopup::achievementDialog && NotifyPopup::achievementDialog->stage());
}

TEST(NotifyPopupTest, TheTextFrameFollowsTheDescriptionsLengthAndTheTypeTheIcon) {
    struct Case {
        size_t length;
        int frame;
    };
    // The lengths sit on both sides of each limit: up to 24 characters use frame 1, 25 to 49 use
    // frame 2, and 50 needs frame 3.
    for (const Case& c : std::vector<Case>{{24, 1}, {25, 2}, {49, 2}, {50, 3}})
        EXPECT_EQ(NotifyPopup::textFrame(std::string(c.length, 'a')), c.frame) << c.length;
    // The text has 23 characters, but its five accented letters take two bytes each in UTF-8,
    // which makes 28 bytes. Counting bytes would pass 24 and choose frame 2.
    EXPECT_EQ(NotifyPopup::textFrame("Vitória é ótima, não é?"), 1) << "characters, not bytes";
    EXPECT_EQ(NotifyPopup::iconFrame("daily"), "desafio");
    EXPECT_EQ(NotifyPopup::iconFrame("trophy"), "trofeu");
    EXPECT_EQ(NotifyPopup::iconFrame("watch"), "video");
    // An unknown type gives an empty label and not some default icon.
    EXPECT_EQ(NotifyPopup::iconFrame("other"), "");
    EXPECT_EQ(NotifyPopup::clipName(true, false), "AchievNotifyWithCoinDefault");
    EXPECT_EQ(NotifyPopup::clipName(false, true), "AchievNotifyNoCoin");
}

}  // namespace

}  // namespace zt::test
