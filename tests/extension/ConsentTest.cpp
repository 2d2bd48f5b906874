/*
 * Runs the start-up of the adverts against an in-process consent service and checks when adverts
 * may begin and which answer the mediation networks are told. A test first sets the service's
 * answers or a stored purpose string, then start() brings up the services and lets the clock run
 * through the consent. After that, the extension's state shows whether adverts run, ConsentKit
 * counts updates, forms and resets, and MediationKit holds what the networks heard. A refusal
 * leads to a reset and a new pass, whereas a failed update or form load lets the adverts start.
 */
#include "ServicesFixture.h"

#include "extension/NatixAdvertsExtension.h"
#include "platform/native/FullScreenAd.h"
#include "platform/native/SharedPreferences.h"

namespace zt::test {
namespace {

class ConsentTest : public ServicesTest {
  protected:
    ConsentTest() { screens.offline = true; }
    // The service's answers and the stored preferences have to be set before this call. The 200 ms
    // cover the 100 ms in which the advert service reports itself initialised and the few more in
    // which the consent answers.
    NatixAdvertsExtension& start() {
        startServices();
        auto& a = dynamic_cast<NatixAdvertsExtension&>(ExtensionManager::getAds());
        advance(200);
        return a;
    }
    pf::ConsentKit& consent() { return pf::ConsentKit::instance(); }
    pf::MediationKit& mediation() { return pf::MediationKit::instance(); }
    // In the stored text each character stands for one purpose, 1 for consent given and 0 for
    // consent withheld, with the first purpose at the front.
    static std::string purposes() {
        return pf::SharedPreferences::getString(pf::ConsentKit::PURPOSE_CONSENTS);
    }
};

TEST_F(ConsentTest, AnAcceptedFormStartsTheAdvertsAndTellsTheNetworksTheConsent) {
    auto& a = start();
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
    EXPECT_EQ(consent().updates, 1);
    EXPECT_EQ(consent().formsShown, 1);
    EXPECT_EQ(purposes(), "11111111111");
    EXPECT_TRUE(a.interstitial);
    EXPECT_TRUE(a.rewardedVideoAd);
    EXPECT_FALSE(a.rewardedInterstitial);  // off unless the remote switch is on
    EXPECT_EQ(mediation().unityConsent, true);
    EXPECT_EQ(mediation().appLovinConsent, true);
    EXPECT_EQ(mediation().appLovinAgeRestricted, false);
    EXPECT_EQ(mediation().vungleConsent, true);
    EXPECT_EQ(mediation().vungleMessageVersion, "v1.0.0");
    // With full consent the npa extra is empty; the test with a partial consent below finds "1" in
    // its place.
    EXPECT_EQ(a.createAdRequest().extra("npa"), "");
    EXPECT_EQ(DeviceID::adsDeviceId, a.advertisingId);
    EXPECT_FALSE(a.advertisingId.empty());
    EXPECT_TRUE(consoleHas("consent getConsentStatus(): "));
}

TEST_F(ConsentTest, ARefusedFirstPurposeResetsTheConsentAndAsksAgainUntilTheAnswerChanges) {
    consent().answer = "refuse";
    auto& a = start();
    // The first pass makes an update, shows the form, gets a refusal and resets. The second pass
    // makes another update and shows the form again, which now waits: one reset, two updates, two
    // forms.
    EXPECT_EQ(consent().resets, 1);
    EXPECT_EQ(consent().updates, 2);
    EXPECT_EQ(consent().formsShown, 2);
    EXPECT_TRUE(consent().formWaiting());
    EXPECT_NE(a.state, NatixAdvertsExtension::State::RUNNING);
    EXPECT_FALSE(a.interstitial);
    EXPECT_EQ(pf::AdsKit::instance().bannerViewsCreated(), 0);  // no first banner until a pass gets through
    // Accepts the waiting form by hand. The second pass then completes and the adverts start
    // without another call to start().
    consent().answerForm(true);
    advance(10);
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
}

TEST_F(ConsentTest, MediationNetworksAreToldTheRealAnswerAndNoPersonalisedAdvertsWithoutConsent) {
    // The first purpose is granted and the others are not. That is enough for adverts to start,
    // but not for the networks to hear a yes or for personalised requests.
    writeNative("preferences", R"({"IABTCF_PurposeConsents": "1000000000"})");
    // The consent counts as obtained and there is no form, so the stored string is used as it is
    // and nobody is asked.
    consent().status = pf::ConsentKit::Status::OBTAINED;
    consent().required = false;
    consent().formAvailable = false;
    auto& a = start();
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
    EXPECT_EQ(mediation().unityConsent, false);
    EXPECT_EQ(mediation().appLovinConsent, false);
    EXPECT_EQ(mediation().vungleConsent, false);
    EXPECT_EQ(a.createAdRequest().extra("npa"), "1");
    ASSERT_TRUE(a.interstitial);
    // Checks the request the interstitial really loads with, not just the one createAdRequest()
    // hands out.
    a.loadInterstititalToUseLater();
    EXPECT_EQ(a.interstitial->lastRequest().extra("npa"), "1");
}

TEST_F(ConsentTest, AnUnderAgeUserIsToldAsAgeRestricted) {
    signIn();
    // Has to be set before start(), because the start passes the age on both to the mediation
    // setting and to the parameters of the consent request.
    DIVUUser::getInstance()->isUnderage = true;
    start();
    EXPECT_EQ(mediation().appLovinAgeRestricted, true);
    EXPECT_TRUE(consent().lastParameters.tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, OtherPurposeStringsStartTheAdvertsWithoutAReset) {
    // The first purpose is withheld here too, yet there is no reset, while the single "0" in a
    // later test brings one. The leading character alone does not decide.
    writeNative("preferences", R"({"IABTCF_PurposeConsents": "0111"})");
    consent().status = pf::ConsentKit::Status::OBTAINED;
    consent().formAvailable = false;
    auto& a = start();
    EXPECT_EQ(consent().resets, 0);
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
}

TEST_F(ConsentTest, AFailedUpdateStartsTheAdvertsEvenWithAStoredRefusal) {
    // After a failed update this stored refusal neither causes a reset nor stops the adverts.
    writeNative("preferences", R"({"IABTCF_PurposeConsents": "0"})");
    consent().updateFails = true;
    auto& a = start();
    EXPECT_TRUE(consoleHas("consentInformation_updateFailureHandler() : [1] "));
    EXPECT_EQ(consent().resets, 0);
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
    EXPECT_EQ(mediation().unityConsent, false);  // the stored refusal is what the networks hear
}

TEST_F(ConsentTest, AFailedFormLoadStartsTheAdvertsWithoutAReset) {
    consent().formLoadFails = true;
    auto& a = start();
    EXPECT_TRUE(consoleHas("ump_loadFormFailureHandler() : [2] "));
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
}

TEST_F(ConsentTest, AFormThatIsNotRequiredIsNotShown) {
    consent().required = false;
    auto& a = start();
    EXPECT_EQ(consent().formsShown, 0);
    EXPECT_TRUE(consoleHas("ump_showForm() No form available"));
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::RUNNING);
    EXPECT_EQ(mediation().unityConsent, true);  // the consent rules do not apply here
}

TEST_F(ConsentTest, AStoredRefusalWithoutAConsentServiceResetsAndCreatesNoAdverts) {
    writeNative("preferences", R"({"IABTCF_PurposeConsents": "0"})");
    // Without a consent service no update is requested, but the stored refusal is still looked at:
    // one reset, no updates, and no advert objects.
    consent().supported = false;
    auto& a = start();
    EXPECT_EQ(consent().resets, 1);
    EXPECT_EQ(consent().updates, 0);
    EXPECT_FALSE(a.interstitial);
    EXPECT_FALSE(a.rewardedVideoAd);
}

TEST_F(ConsentTest, ASubscriberWithThePlayPassSkipsTheUpdateButNotTheRefusalCheck) {
    Register::getInstance().setValue("passportUser", true);
    Register::getInstance().setValue("play_pass", true);
    auto& first = start();
    EXPECT_EQ(consent().updates, 0);
    EXPECT_EQ(first.state, NatixAdvertsExtension::State::RUNNING);
    // Begins a second start within the test. The reference first belongs to the manager that is
    // dropped here, so it is not used below.
    ExtensionManager::reset();
    pf::ConsentKit::reset();
    writeNative("preferences", R"({"IABTCF_PurposeConsents": "0"})");
    pf::ConsentKit::reset();
    ExtensionManager::getAds();
    advance(200);
    EXPECT_EQ(consent().resets, 1);
    // The flags for skipping the update are still set, but the reset after the refusal leads to a
    // pass that does ask the service.
    EXPECT_GE(consent().updates, 1);
}

TEST_F(ConsentTest, SoundOffAtStartMutesTheAdverts300msAfterConsent) {
    SoundMananger::enabled = false;
    startServices();
    ExtensionManager::getAds();
    advance(100);  // the service answers that it is initialised
    advance(5);    // the consent answers
    // At 105 ms the adverts still have full volume; at 405 ms it is 0.1, so they are turned down
    // to a tenth and not to silence.
    EXPECT_DOUBLE_EQ(pf::AdsKit::instance().appVolume(), 1);
    advance(300);
    EXPECT_DOUBLE_EQ(pf::AdsKit::instance().appVolume(), 0.1);
}

TEST_F(ConsentTest, WithoutTheAdvertisingPlatformThereAreNoAdvertsForTheRun) {
    writeNative("ads", R"({"admobSupported": false})");
    auto& a = start();
    EXPECT_TRUE(consoleHas("NatixAdvertsExtension() platform NOT supported: "));
    // The state is still STARTING after the 200 ms, and the readiness questions have to answer
    // false in that state instead of failing.
    EXPECT_EQ(a.state, NatixAdvertsExtension::State::STARTING);
    EXPECT_FALSE(a.isInterstitialReadyImpl());
    EXPECT_FALSE(a.isRewardedVideoReady());
}

TEST_F(ConsentTest, APaidImpressionIsReportedToAnalyticsAttributionAndTheLog) {
    auto& kit = pf::AdsKit::instance();
    kit.options.paidMicros = 250000;
    kit.options.responseExtras = {{"mediation_group_name", "g1"}};
    // The attribution service needs both keys, and the total_ad_revenue checked at the end is
    // added up by the extension that uses them.
    writeNative("attribution",
                R"({"appKey": "zentaro_1a2b3c4d", "appSecret": "00112233445566778899aabbccddeeff"})");
    auto& a = start();
    pf::AdPaidEvent e;
    e.valueMicros = 250000;
    e.currencyCode = "USD";
    e.precision = 1;
    e.adapterClassName = "com.google.ads.mediation.admob.AdMobAdapter";
    e.responseExtras = {{"mediation_group_name", "g1"}};
    e.unitId = "u1";
    // Calls the handler directly with a made-up event, so the values checked below do not depend
    // on an advert being shown.
    a.paidHandler(e);
    auto events = pf::AnalyticsKit::instance().events("paid_ad_impression");
    ASSERT_FALSE(events.empty());
    auto p = events.back().params;
    EXPECT_EQ(p.at("valuemicros"), 250000.0);  // a number, as the network gave it
    EXPECT_EQ(p.at("adunitid"), "u1");
    EXPECT_EQ(p.at("mediation_group_name"), "g1");
    // An extra that is missing from the network's response is left out of the event rather than
    // sent empty.
    EXPECT_EQ(p.count("mediation_ab_teste_name") + p.count("mediation_ab_test_variant"), 0u);
    EXPECT_EQ(p.count("app_package"), 0u);  // sent without the context parameters
    // Tests for at least 0.25, not for exactly that, which leaves room for other paid impressions
    // in the same total.
    EXPECT_GE(Register::getInstance().getNumber("total_ad_revenue"), 0.25);
    EXPECT_TRUE(consoleHas("ad com.google.ads.mediation.admob.AdMobAdapter u1"));
}

}  // namespace
}  // namespace zt::test
