/*
 * Gives the extension tests a complete run of the services without a device: hooks and kits answer
 * from plain members or settings files that a test sets, and what the services ask for is
 * recorded. The ServicesTest constructor redirects the trace and the settings folder, clears the
 * process-wide state, and then installs the facts, the link launcher, the mixer and the screen
 * hooks; the destructor undoes this. The hooks read the members at each call, so a change to
 * environment, edition or screens counts from the next call on. Remote values must be written
 * before startServices().
 */
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/NativeServices.h"
#include "extension/NatixAnalyticsExtension.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/AttributionKit.h"
#include "platform/native/CameraKit.h"
#include "platform/native/ConsentKit.h"
#include "platform/native/GameServicesKit.h"
#include "platform/native/IdentityKit.h"
#include "platform/native/MediationKit.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/PushKit.h"
#include "platform/native/RemoteConfigKit.h"
#include "platform/native/ShareKit.h"
#include "platform/native/SilentAudioMixer.h"
#include "platform/native/SocialKit.h"
#include "platform/native/UrlOpener.h"
#include "platform/native/WebViewKit.h"
#include "sound/SoundMananger.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/NotificationManager.h"
#include "utils/Register.h"
#include "utils/RemoteConfig.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"
#include "utils/WebViewer.h"

namespace zt::test {

/// A table on screen, for the rules that ask whether one is current.
class TestTable : public GameFactory::Table {
  public:
    bool hasEndpoint() const override { return false; }
    // The id is dropped, so a test cannot read it back from the table.
    void setServerInstanceId(int64_t) override {}
};

/// The floating video button, recording what the advert service asks of it.
class TestVideoButton : public WatchVideoButton {
  public:
    void onAdPlayable() override { ++playable; }
    // Keeps the calls in order, so a reward of 5 from a rewarded interstitial is stored as the
    // pair 5, true.
    void onVideoWatched(double reward, bool fromRewardedInterstitial) override {
        watched.emplace_back(reward, fromRewardedInterstitial);
    }
    int playable = 0;
    std::vector<std::pair<double, bool>> watched;
};

/// The screens the services talk to, as plain state the test sets.
struct TestScreens {
    // The defaults describe a user at the game choice in landscape, not logged in and with no
    // table open. A test changes just the members its rule depends on.
    std::string active = "GameChoiceScreen";
    bool table = false;
    bool landscape = true;
    bool bottomBar = true;
    // Gets an entry only while bottomBar is true; without a bar the hook returns false and records
    // nothing.
    std::vector<bool> bottomBarAdjusts;
    std::vector<double> sessionHeights;
    bool offline = false;
    bool splash = false;
    bool solitaire = false, solitaireLobby = false;
    int maxH = 640;
    double longer = 1137, blackbar = 0;
    int showBannerAds = 0;
    int spinnerShown = 0, spinnerRemoved = 0;
    std::vector<ScreenServices::Overlay> overlays;
    std::vector<ScreenServices::Dialog> dialogs;
    int dialogsRemoved = 0;
    std::vector<std::string> events;  // other calls, by name
    std::string selectedRoom;
    std::string difficulty = "unknown_bot";
    bool loggedIn = false;
    // Passed to the success callback of sendTicket, unless ticketFails is set, in which case the
    // error callback runs instead.
    std::string ticketAnswer;
    bool ticketFails = false;
    std::vector<std::string> tickets;
    bool gameChoice = false;
    bool otherApp = false;

    // The hooks hold a pointer to this object, so it must stay at the same address and outlive
    // them. ServicesTest ensures this by keeping it as a member and clearing the hooks in its
    // destructor.
    void install() {
        auto& h = ScreenServices::hooks();
        h.activeScreen = [this] { return active; };
        h.activeScreenIsGameTable = [this] { return table; };
        h.ajustBottomBar = [this](bool adMob) {
            if (!bottomBar) return false;
            bottomBarAdjusts.push_back(adMob);
            return true;
        };
        h.setSessionPageHeight = [this](double v) { sessionHeights.push_back(v); };
        h.isLandscape = [this] { return landscape; };
        h.offlineMode = [this] { return offline; };
        h.splashOnScreen = [this] { return splash; };
        h.currentTableIsSolitaire = [this] { return solitaire; };
        h.solitaireLobbyShown = [this] { return solitaireLobby; };
        // The argument is ignored: the answer is maxH whatever the caller passes.
        h.maxH = [this](double) { return maxH; };
        h.longerStageSide = [this] { return longer; };
        h.portraitBlackbarH = [this] { return blackbar; };
        h.showBannerAd = [this] { ++showBannerAds; };
        h.showSimpleLoading = [this](double) { ++spinnerShown; };
        h.removeSimpleLoading = [this] { ++spinnerRemoved; };
        // The returned function is what the caller uses to take the overlay down. Its use shows up
        // as the event overlayRemoved, whereas dialogs have their own counter, dialogsRemoved.
        h.showOverlay = [this](const ScreenServices::Overlay& o) {
            overlays.push_back(o);
            return std::function<void()>([this] { events.push_back("overlayRemoved"); });
        };
        // The dialog is stored with its callbacks, so a test can press a button by calling onYes,
        // onNo or onClose on the recorded copy.
        h.showDialog = [this](const ScreenServices::Dialog& d) {
            dialogs.push_back(d);
            return std::function<void()>([this] { ++dialogsRemoved; });
        };
        h.selectedRoomType = [this] { return selectedRoom; };
        h.currentDificultyName = [this] { return difficulty; };
        h.loginScreenLoggedIn = [this] { return loggedIn; };
        h.openLoginScreen = [this] { events.push_back("openLoginScreen"); };
        h.showInviteGameNotification = [this](const std::string& nick, const std::string& g,
                                              const std::string& r, int t) {
            events.push_back("invite " + nick + " " + g + " " + r + " " + std::to_string(t));
        };
        h.checkInviteOtherApp = [this](const std::string&) { return otherApp; };
        h.gotoGameAndTable = [this](const std::string& g, const std::string& r, int t) {
            events.push_back("goto " + g + " " + r + " " + std::to_string(t));
        };
        h.gameChoiceExists = [this] { return gameChoice; };
        h.updateGameOrder = [this] { events.push_back("updateGameOrder"); };
        // Returns true, as for a link that was taken care of. A link premium/recap is recorded as
        // the event "internal premium/recap".
        h.handleInternalUrl = [this](const std::string& u) {
            events.push_back("internal " + u);
            return true;
        };
        // The ticket is recorded even when it is set to fail. One of the two callbacks runs before
        // this hook returns, so the caller must be ready for an answer during its own call.
        h.sendTicket = [this](const std::string& text, const std::string& data,
                              std::function<void(const std::string&)> ok, std::function<void()> err) {
            tickets.push_back(text + "|" + data);
            if (ticketFails)
                err();
            else
                ok(ticketAnswer);
        };
        h.stopedSong = [this] { events.push_back("stopedSong"); };
        h.lockOrientationChange = [this] { events.push_back("lock"); };
        h.unlockOrientationChange = [this] { events.push_back("unlock"); };
        h.playWithBotsLoad = [this] {
            events.push_back("playWithBotsLoad");
            return true;
        };
        h.subscribeRewarded = [this] { events.push_back("subscribeRewarded"); };
        h.chooseCamera = [this] { events.push_back("chooseCamera"); };
        h.chooseBrowser = [this] { events.push_back("chooseBrowser"); };
        h.enterRankeadaProLevel = [this](const std::string& level) {
            events.push_back("enter " + level);
            return true;
        };
        h.coinsForceUpdate = [this] { events.push_back("coinsForceUpdate"); };
        h.updateCoins = [this] { events.push_back("updateCoins"); };
    }
    // Compares whole entries: after lock, unlock, lock the count for lock is 2. Events with
    // arguments must be given in full, for example "enter " followed by the level.
    int count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

/// Fresh stand-ins in a folder of their own, a fresh store, the shell's
/// facts the test sets, recorded links and console lines.
class ServicesTest : public ManualLoopTest {
  protected:
    ServicesTest() {
        // Comes first so that lines printed during the resets below are captured as well. The
        // former sink is kept for the destructor.
        oldSink_ = pf::setTraceSink([this](const std::string& l) { console.push_back(l); });
        // Set before the resets, so that a kit which reads its settings from then on finds this
        // test's own folder.
        pf::NativeSettings::setFolder(native.path());
        resetAll();
        RemoteConfig::setServiceBase("");
        // The functions for environment, edition and application id read the fixture's members at
        // each call, so a test can switch edition halfway; version, name and language are fixed.
        AppShell::Facts f;
        f.enviroment = [this] { return environment; };
        f.isONLINE = [this] { return environment == "prod"; };
        f.appGameType = [this] { return edition; };
        f.appId = [this] { return appId; };
        f.appVersion = [] { return std::string("4.12.3"); };
        f.appVersionCode = [] { return 4012003; };
        f.appName = [] { return std::string("Zentaro"); };
        f.preferredLanguages = [] { return std::vector<std::string>{"pt-BR"}; };
        AppShell::set(f);
        // Stands in for starting a browser: the link is the second element of the command, and
        // true reports a successful start. With a shorter command at() would throw.
        pf::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
        pf::AudioMixer::install(std::make_shared<pf::SilentAudioMixer>());
        // The two installs come after resetAll(), which clears the ScreenServices hooks and a list
        // of CoreServices hooks and would wipe out what was set earlier.
        screens.install();
        NativeServices::install();
    }
    // The state is cleared while the store folder, the settings folder and the recording members
    // still exist, since members are destroyed only after this body. The trace sink goes back
    // last, so lines printed by the resets still land in console.
    ~ServicesTest() override {
        resetAll();
        AppShell::set({});
        pf::UrlOpener::setLauncher({});
        pf::AudioMixer::reset();
        pf::NativeSettings::setFolder({});
        pf::setTraceSink(oldSink_);
    }
    // Runs at both ends of a test, so one test neither inherits singletons and hooks from the test
    // before it nor leaves its own behind. A new service with process-wide state needs its reset
    // added here.
    void resetAll() {
        // The hooks go first, so that services shutting down below cannot call into the test's
        // screens. They are cleared once more further down, in case one of the resets set a hook
        // again.
        ScreenServices::set({});
        ExtensionManager::reset();
        NatixAnalyticsExtension::reset();
        AnalyticsExtension::resetRun();
        AdvertsExtension::resetClassState();
        WatchVideoButton::forceNextRewardValue = 0;
        WebViewer::closeWebView();
        NotificationManager::reset();
        DIVUSharedController::destroyInstance();
        pf::AdsKit::reset();
        pf::ConsentKit::reset();
        pf::MediationKit::reset();
        pf::AnalyticsKit::reset();
        pf::RemoteConfigKit::reset();
        pf::AttributionKit::reset();
        pf::PushKit::reset();
        pf::IdentityKit::reset();
        pf::GameServicesKit::reset();
        pf::SocialKit::reset();
        pf::ShareKit::reset();
        pf::WebViewKit::reset();
        pf::CameraKit::reset();
        RemoteConfigFirebase::reset();
        SoundMananger::reset();
        auto& h = CoreServices::hooks();
        // These hooks are emptied one by one, which leaves the other CoreServices hooks as they
        // are.
        h.remoteString = nullptr;
        h.remoteBoolean = nullptr;
        h.remoteAllConfigs = nullptr;
        h.remoteConfigStarted = nullptr;
        h.trackCustomEvent = nullptr;
        h.cachedGet = nullptr;
        h.deepLinkFamily = nullptr;
        h.selectedGameType = nullptr;
        h.lastRankeadaProLevel = nullptr;
        ScreenServices::set({});
        GameFactory::currentGame = nullptr;
        DIVUUser::setInstance(nullptr);
        ResourceBundle::resetAll();
        Register::resetInstance();
        DeviceID::reset();
        // Puts back default identifiers, so those loaded by a test through reloadEditionIds() do
        // not reach the next one.
        ExtensionManager::editionIds() = {};
    }
    /// The values the remote configuration service will fetch.
    void remote(const std::string& json) { writeNative("remoteconfig", json); }
    void writeNative(const std::string& kit, const std::string& json) {
        // Replaces the whole file, so two calls for one kit do not add up. The temporary stream is
        // destroyed at the end of the statement, which closes the file before the caller goes on.
        std::ofstream(pf::NativeSettings::pathOf(kit)) << json;
    }
    /// Starts analytics and remote configuration and lets the first fetch complete.
    void startServices() {
        // The result is not needed; the call is made because it creates the singleton.
        NatixAnalyticsExtension::getInstance();
        advance(500);
    }
    // Only sets the current user object. It goes through neither the identity kit nor the server,
    // so no sign-in event follows.
    void signIn(const std::string& id = "42", const std::string& alias = "ana", bool passport = false) {
        auto u = std::make_shared<DIVUUser>(id, alias);
        u->setPassportUser(passport);
        DIVUUser::setInstance(u);
    }
    // Lays the pairs over the current configuration; keys that are not named keep their values.
    void config(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        pf::Map m;
        for (const auto& [k, v] : pairs) m.put(k, v);
        ResourceBundle::getConfig()->mergeOverrides(m);
    }
    // Looks for a part of a line, so a test can leave out changing text such as the measured time
    // at the end of the "Time to load" lines.
    bool consoleHas(const std::string& part) const {
        for (const auto& l : console)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Counts lines, not occurrences: a line that contains the text twice still adds 1.
    int consoleCount(const std::string& part) const {
        int n = 0;
        for (const auto& l : console) n += l.find(part) != std::string::npos;
        return n;
    }

    // Members are built before the constructor body runs, so the store has its own folder by the
    // time Register is reset there.
    StoreFolderScope folder;
    TempDir native;
    // Production is the default, so a test of behaviour outside it must set another value, such as
    // homo, before the service makes its choice.
    std::string environment = "prod";
    std::string edition = "zentaro";
    std::string appId = "br.com.zentaro.mobile";
    std::vector<std::string> console;
    // Links passed to the launcher, in the order they were opened; no browser is started.
    std::vector<std::string> opened;
    TestScreens screens;

  private:
    std::function<void(const std::string&)> oldSink_;
};

}  // namespace zt::test
