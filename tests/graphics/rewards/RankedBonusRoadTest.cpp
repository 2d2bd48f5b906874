// The ranked-table bonus offer through the app: the server's offer shows its coins and game, the
// accepted offer is credited by the server and leads to the stake level; a refusal answers nothing.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/rewards/AncorageBonus.h"
#include "platform/native/AdsKit.h"

namespace zt::test {

namespace {

// Has the server offer a bonus, taps the offer's button and follows the server's answer to what
// the user sees next. A positive answer leads through the coins dialog to the stake-table list,
// while zero leaves the user on the game choice. The answer has to be set up before the tap that
// asks for it. Interstitials are made to fail for every test here, and the app is stopped before
// the ads kit is reset, so it never runs on with the kit's options changed.
class RankedBonusRoadTest : public MenuTest {
  protected:
    RankedBonusRoadTest() {
        ml.clock->setWallStart(1798520000000);
        pf::AdsKit::instance().options.failInterstitial = true;
    }
    ~RankedBonusRoadTest() override {
        stopApp();
        pf::AdsKit::reset();
    }
    // The offer is found by its type among the stage's direct children. Null means none is open,
    // so the tests also use this to see that it has closed.
    std::shared_ptr<AncorageBonus> offer() {
        for (const auto& c : host.stage().children())
            if (auto o = std::dynamic_pointer_cast<AncorageBonus>(c)) return o;
        return nullptr;
    }
    // Looks the offer up again on each call and gives null when the offer, its box or the part is
    // missing.
    pf::DisplayObjectPtr boxPart(const std::string& name) {
        auto o = offer();
        auto box = o ? o->getChild<pf::MovieClip>("box") : nullptr;
        return box ? box->getChildByName(name) : nullptr;
    }
};

TEST_F(RankedBonusRoadTest, AnAcceptedOfferIsCreditedByTheServerAndLeadsToTheStakeLevel) {
    std::vector<pf::Value> asked;
    // The answer of 1500 differs from the offered 2000, so the later checks can tell which amount
    // was sent and which one is shown as won. The handler also notes the arguments, and a
    // non-empty list is the sign that the call arrived.
    server.onCall("MobileLoginHandler.onAncorageBonus", [&](const ReceivedCall& c) {
        asked = c.args;
        return std::optional<pf::Value>(pf::Value(1500));
    });
    signInAs("ana", "segredo", "ana@mail.com");
    server.call("DIVULoginListener.showAncorageBonus", {"truco", 2000, "RANKEADAPRO_2"});
    ASSERT_TRUE(runUntil([&] { return offer() != nullptr; }, 3000));
    EXPECT_EQ(textOf(offer()->getChild<pf::MovieClip>("box"), "descTxt"),
              ResourceBundle::get("ancorageBonusDesc", "2000", ResourceBundle::get("truco")));
    ASSERT_TRUE(tapAt(boxPart("ok"), 300));
    EXPECT_FALSE(offer());
    ASSERT_TRUE(runUntil([&] { return !asked.empty(); }, 3000));
    EXPECT_EQ(asked.at(0).toNumber(), 2000) << "the offered bonus, as the server offered it";
    // The coins are the server's answer.
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("youWonCoins", "1500")); }, 3000));
    ASSERT_TRUE(Screen::gotCoinScreen);
    // The list opens only after this dialog is confirmed, so the tap is a step of the road and not
    // a clean-up.
    ASSERT_TRUE(tapAt(Screen::gotCoinScreen->element("ok"), 300));
    ASSERT_TRUE(runUntil([&] { return active() && active()->is(ScreenKind::RankeadaPro); }, 3000))
        << "the stake-table list opens";
    // The offer named "RANKEADAPRO_2", but the selection holds the room type without its "_2".
    EXPECT_EQ(LobbySelection::selectedRoomType.value_or(""), "RANKEADAPRO");
}

TEST_F(RankedBonusRoadTest, NoOfferAfterAHighTableAndANothingAnswerStaysWhereItIs) {
    server.answer("MobileLoginHandler.onAncorageBonus", pf::Value(0));
    signInAs("ana", "segredo", "ana@mail.com");
    server.call("DIVULoginListener.showAncorageBonus", {"poker", 500, "ABONADOS_1"});
    ASSERT_TRUE(runUntil([&] { return offer() != nullptr; }, 3000));
    ASSERT_TRUE(tapAt(boxPart("ok"), 300));
    // Something that must not appear cannot be waited for, so a fixed time passes before the
    // checks.
    run(1500);
    EXPECT_FALSE(Screen::gotCoinScreen && Screen::gotCoinScreen->stage()) << "no coins, no dialog";
    EXPECT_TRUE(active() && active()->is(ScreenKind::GameChoice)) << "the user stays where they are";
    // The same offer opened a dialog in the test above, so this flag is what keeps it away here.
    Register::getInstance().setValue("playedHighTable", true);
    server.call("DIVULoginListener.showAncorageBonus", {"truco", 2000, "RANKEADAPRO_2"});
    run(1500);
    EXPECT_FALSE(offer()) << "a high table played ends the offers for good";
}

}  // namespace

}  // namespace zt::test
