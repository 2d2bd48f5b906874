// The achievement popups through the app: the server's push shows one popup at a time near the top,
// each in its slot of eight seconds (fifteen with coins), and a tap takes one down.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/rewards/NotifyPopup.h"

namespace zt::test {

namespace {

class NotifyRoadTest : public MenuTest {
  protected:
    NotifyRoadTest() { ml.clock->setWallStart(1798520000000); }
    /// The popups on the stage, in display order.
    std::vector<pf::MovieClipPtr> popups() {
        std::vector<pf::MovieClipPtr> out;
        for (const auto& c : host.stage().children())
            if (c->name() == "NotifyPopup") out.push_back(std::dynamic_pointer_cast<pf::MovieClip>(c));
        return out;
    }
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
    const auto bounds = popups()[0]->getBounds(&host.stage());
    EXPECT_NEAR(bounds.x + bounds.width / 2, host.stage().stageWidth() / 2, 40) << "centred near the top";
    EXPECT_LT(bounds.y, 200);
    run(8000);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(titleOf(popups()[0]), "Dez vitórias") << "eight seconds later, the next";
    ASSERT_TRUE(tapAt(popups()[0], 200));
    EXPECT_TRUE(popups().empty()) << "outside a table a tap takes it down";
    ASSERT_TRUE(runUntil([&] { return !popups().empty(); }, 9000));
    auto coins = popups()[0];
    EXPECT_EQ(titleOf(coins), "Cem vitórias");
    EXPECT_EQ(coins->getChild<pf::MovieClip>("notifyIcon")->currentFrameLabel(), "achiev_coin");
    EXPECT_EQ(textOf(coins->getChild<pf::MovieClip>("notifyValueAmount"), "desc"),
              ResourceBundle::get("bingoFinalReward", "500"));
    run(16000);
    EXPECT_TRUE(popups().empty()) << "a popup leaves at the end of its animation";
}

TEST(NotifyPopupTest, TheTextFrameFollowsTheDescriptionsLengthAndTheTypeTheIcon) {
    struct Case {
        size_t length;
        int frame;
    };
    for (const Case& c : std::vector<Case>{{24, 1}, {25, 2}, {49, 2}, {50, 3}})
        EXPECT_EQ(NotifyPopup::textFrame(std::string(c.length, 'a')), c.frame) << c.length;
    EXPECT_EQ(NotifyPopup::textFrame("Vitória é ótima, não é?"), 1) << "characters, not bytes";
    EXPECT_EQ(NotifyPopup::iconFrame("daily"), "desafio");
    EXPECT_EQ(NotifyPopup::iconFrame("trophy"), "trofeu");
    EXPECT_EQ(NotifyPopup::iconFrame("watch"), "video");
    EXPECT_EQ(NotifyPopup::iconFrame("other"), "");
    EXPECT_EQ(NotifyPopup::clipName(true, false), "AchievNotifyWithCoinDefault");
    EXPECT_EQ(NotifyPopup::clipName(false, true), "AchievNotifyNoCoin");
}

}  // namespace

}  // namespace zt::test
