#include "graphics/screen/ScreenHooks.h"

#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/AttributionExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/GoogleSignInExtension.h"
#include "game/GameType.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/util/PostedJPEGEncoder.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/DeviceKit.h"
#include "savegame/SimpleWorker.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/RateUtils.h"
#include "utils/WebViewer.h"

namespace zt {

using detail::screen::upper;

namespace {

/// The tournament-started layout of the shared dialog, until the tournament screens give theirs.
pf::DisplayObjectPtr tournamentDialog(const std::string& gameType, const std::string& msg,
                                      const std::string& label) {
    // The dialog is returned without a parent, so it shows only once the caller adds it to a
    // display list.
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(DesignSpace::isLandscape() ? "tournament_started_landscape"
                                                   : "tournament_started_portrait");
    dialog->setText("welcomeTxt", gameType);
    dialog->setText("message", msg);
    dialog->setText("buttonLabel", label);
    // The click listener is stored in the dialog itself, so capturing the shared pointer would
    // make the dialog own itself and never be freed. A weak pointer breaks that cycle.
    std::weak_ptr<Dialog> weak = dialog;
    dialog->addEventListener(
        pf::MouseEvent::CLICK,
        [weak](pf::Event&) {
            // The locked pointer keeps the dialog alive while its parent lets go of it, even if
            // the parent held the last other reference. A further click after removal finds no
            // parent and does nothing.
            if (auto d = weak.lock(); d && d->parent()) d->parent()->removeChild(d.get());
        },
        dialog->owner());
    return dialog;
}

/// The platform services once the shell has set them up; screens never make them early.
bool servicesUp() {
    // Callers put this test before any ExtensionManager getter and rely on short-circuiting: in an
    // expression such as servicesUp() && getAds().x(), the getter is not reached while this is
    // false.
    return ExtensionManager::hasInitialized();
}

// Shared by the error and click sounds. The sound is dropped, not queued, when the services are
// down or sound is switched off, so it will not play late once either changes.
void playCatalogueSound(const char* file) {
    if (servicesUp() && SoundMananger::isEnabled()) AudiosDownloader::getIntance().playSound(file);
}

}  // namespace

// Builds a new table on each call, so changing the result leaves the live hooks alone. The lambdas
// capture nothing and look their service up each time they run. A table made before the services
// are initialised therefore starts working as soon as they are, with no need to install it again.
ScreenHooks::Hooks ScreenHooks::defaults() {
    Hooks h;
    h.showAd = [] {
        if (servicesUp()) ExtensionManager::getAds().showAd();
    };
    h.destroyAd = [](bool force) {
        if (servicesUp()) ExtensionManager::getAds().destroyAd(force);
    };
    h.showAdInterestitial = [](bool inGame) {
        return servicesUp() && ExtensionManager::getAds().showAdInterestitial(inGame);
    };
    // With the services down the callback is discarded without being run, and
    // isCloseCallbackPending then answers false. A caller must not make essential progress depend
    // on the callback alone.
    h.interestialOnCloseCallBack = [](std::function<void()> cb) {
        if (servicesUp()) ExtensionManager::getAds().interestialOnCloseCallBack(std::move(cb));
    };
    h.isCloseCallbackPending = [] {
        return servicesUp() && ExtensionManager::getAds().isCloseCallbackPending();
    };
    h.onCloseInterestial = [] {
        if (servicesUp()) ExtensionManager::getAds().onCloseInterestial();
    };
    h.recreateInterstitial = [] {
        if (servicesUp()) ExtensionManager::getAds().recreateInterstitial();
    };
    h.isRewardedVideoReady = [] { return servicesUp() && ExtensionManager::getAds().isRewardedVideoReady(); };
    h.loadRewardedVideo = [] {
        if (servicesUp()) ExtensionManager::getAds().loadRewardedVideo();
    };
    // Passes an empty reward callback. A caller that has to act on the granted reward uses
    // showRewardedVideoThen instead.
    h.showRewardedVideo = [](const std::string& location) {
        if (servicesUp()) ExtensionManager::getAds().showRewardedVideo(location, {});
    };
    h.showLoadGameVideo = [](const std::string& location) {
        return servicesUp() && ExtensionManager::getAds().showLoadGameVideo(location);
    };
    // Converts the banner's height into design units by dividing by the app scale: a height of 100
    // at scale 2 covers 50 units. The tests for a missing dimension, a zero height and a scale
    // that is not positive give 0 and also prevent a division by zero. A banner that is hidden or
    // globally disabled covers nothing.
    h.bannerCover = [] {
        if (!servicesUp()) return 0.0;
        auto& ads = ExtensionManager::getAds();
        if (!ads.isBannerVisible() || !ads.isGlobalBannerEnabled()) return 0.0;
        auto d = ads.getBannerDimension();
        const double scale = DesignSpace::getAppScale();
        return d && d->height > 0 && scale > 0 ? d->height / scale : 0.0;
    };
    // While the services are down this answers false without touching the mark, since the call
    // that takes it is never made.
    h.takeLoadGameVideo = [] { return servicesUp() && ExtensionManager::getAds().takeLoadGameVideo(); };
    h.trackScreenView = [](const std::string& name) {
        if (servicesUp()) ExtensionManager::getAnalytics().trackScreenView(name);
    };
    h.signInLogout = [] {
        if (servicesUp()) ExtensionManager::getInstance().getSignInExtension().logout();
    };
    h.unsetAttributionUserId = [] {
        if (servicesUp()) ExtensionManager::getAttributionExtension().unsetCustomUserId();
    };
    h.soundEnabled = [] { return SoundMananger::isEnabled(); };
    h.playErrorSound = [] { playCatalogueSound(GameSoundsFiles::ERROR_SFX); };
    h.playClickSound = [] { playCatalogueSound(GameSoundsFiles::CLICK_SFX); };
    // The hook takes the bare name and adds the extension here, so "theme" is looked up as
    // "theme.mp3". Services that are not up and a sound that cannot be found share one path: a
    // debug log line, and whatever loop is already playing is left as it is.
    h.playFadeLoop = [](const std::string& sound, double share, double fadeIn, double fadeOut, double start) {
        std::shared_ptr<pf::Sound> snd;
        if (servicesUp()) snd = AudiosDownloader::getIntance().getSoundByFileName(sound + ".mp3");
        if (!snd) {
            Logger::getLogger("graphics::Screen").debug("The music {} is not available", sound);
            return;
        }
        SoundMananger::playFadeLoop(snd, share, fadeIn, fadeOut, start);
    };
    // The loop is stopped first and the lobby music told afterwards. Only a forced stop is
    // reported from here; an unforced one returns without that report.
    h.stopLoop = [](bool force) {
        SoundMananger::stopLoop(force);
        if (force) LobbyMusic::stopedSong();
    };
    h.closeSound = [] { SoundMananger::close(); };
    h.deviceCanVibrate = [] { return true; };
    h.vibrate = [](unsigned ms) { pf::DeviceKit::vibrate(static_cast<int>(ms)); };
    h.webViewOpen = [] { return WebViewer::isOpen(); };
    // Does nothing when there is no current viewer. The visibility asked for is not remembered for
    // a viewer opened later.
    h.setWebViewVisible = [](bool visible) {
        if (auto viewer = WebViewer::current()) viewer->setVisible(visible);
    };
    h.goToStore = [] { RateUtils::goToDefaultMarketORStore(); };
    h.resetChat = [] {};
    h.openLink = [](const std::string& link) { WebViewer::openUrl(link); };
    h.cutoutInsets = []() -> std::optional<std::pair<int, int>> { return std::nullopt; };
    // The encoder is created on first use and kept in a function-level static. Tables from
    // different defaults() calls therefore share one instance, and it survives reset().
    h.imageEncoder = []() -> std::shared_ptr<AsyncImageEncoder> {
        static auto encoder = std::make_shared<PostedJPEGEncoder>();
        return encoder;
    };
    // Until the shell installs its own answers, the app counts as online, not reconnecting and
    // without a splash on screen.
    h.offlineMode = [] { return false; };
    h.inReconnection = [] { return false; };
    h.splashOnScreen = [] { return false; };
    h.splashClip = []() -> pf::DisplayObject* { return nullptr; };
    h.hasOfflineMode = [](const std::string& game) { return GameType::hasOffline(game); };
    // The fact is tested before the question is put to AppShell, so a shell that has not supplied
    // it yields false for every game.
    h.isPortraitGameEnabled = [](const std::string& game) {
        return AppShell::facts().isPortraitGameEnabled ? AppShell::isPortraitGameEnabled(game) : false;
    };
    h.isGooglePlayPC = [] { return false; };
    // A fixed figure, not a measurement, until a real counter is installed.
    h.fps = [] { return 30.0; };
    // Only the game type is upper-cased: "poker" with version "1.2" gives "POKER 1.2".
    h.appAndVersion = [] { return upper(AppShell::getAppGameType()) + " " + AppShell::getAppVersion(); };
    // Without a running event loop there is nothing to quit, and the call is ignored.
    h.quitApp = [] {
        if (auto* loop = pf::EventLoop::currentOrNull()) loop->quit();
    };
    // The screen-making hooks from here on answer null by default, so callers have to check the
    // result before pushing or using it.
    h.loginScreen = [](bool) -> ScreenPtr { return nullptr; };
    h.openLoginScreen = []() -> ScreenPtr { return nullptr; };
    h.clearLoginScreen = [] {};
    h.loginSignedOut = [] {};
    h.forceCoinsUpdate = [] {};
    h.setUserCoinsCache = [](double) {};
    h.newGameChoiceScreen = []() -> ScreenPtr { return nullptr; };
    h.newRoomChoiceScreen = [](const std::string&) -> ScreenPtr { return nullptr; };
    h.createRoomChoiceOrPlayNow = [](const std::string&) -> ScreenPtr { return nullptr; };
    h.setSelectedRoom = [](Screen&, const std::string&) {};
    h.playBingo = [](Screen&) {};
    h.playRoom = [](Screen&, const std::string&) {};
    h.playTreino = [](Screen&) {};
    h.roomChoiceOfPlayNow = [](Screen&) -> Screen* { return nullptr; };
    h.callServerReenterTable = [](const std::string&, const std::string&, int, int, const std::string&,
                                  const std::string&) {};
    h.openRoomList = [](Screen*, const std::string&, const std::string&) { return false; };
    h.enterRoomTable = [](const std::string&, const std::string&, int) {};
    h.setCanShowAd = [](Screen&, bool) {};
    // Reads the general deleted flag of the screen, so it works for any Screen and not just for a
    // table.
    h.isTableClosed = [](Screen& table) { return table.deleted; };
    h.scaleGameScreen = [](Screen&) {};
    h.tableRoomType = [](Screen&) { return std::string(); };
    h.deviceTurnedAtTable = [](Screen&) {};
    h.signedInOverTable = [](Screen&, const std::string&, const std::string&) {};
    // False tells the caller that no panel was closed, so it can carry on with its own handling.
    h.closeGameMenuChoice = [] { return false; };
    h.removeGameMenuChoice = [] {};
    h.closeGameMenuPhotoPreview = [] { return false; };
    h.cancelGameMenuPhoto = [] { return false; };
    h.tableVoteRunning = [] { return false; };
    h.newFinalScreen = [](Screen&, const pf::MapPtr&) -> ScreenPtr { return nullptr; };
    h.trainingPrize = [] { return 0; };
    h.newBetProposeScreen = [](Screen&, const std::string&, const pf::MapPtr&, const std::string&,
                               const pf::MapPtr&, int) -> pf::DisplayObjectPtr { return nullptr; };
    h.rankeadaProPlayNow = [](Screen&) {};
    // onPaid is handed on to the adverts service. When the services are down it is dropped unrun,
    // so no reward is granted without a video.
    h.showRewardedVideoThen = [](const std::string& placement, std::function<void()> onPaid) {
        if (servicesUp()) ExtensionManager::getAds().showRewardedVideo(placement, std::move(onPaid));
    };
    h.startRankedPlay = [](Screen&) {};
    h.showStreakScreen = [](Screen&, const pf::Value&) { return false; };
    h.notifyDailyMissionProgress = [] {};
    h.raiseAchievementDialog = [] {};
    h.getMyMissions = [] {};
    // The default never runs the function it is given, so nothing that must happen may wait for
    // it.
    h.incrementMission = [](const std::string&, const pf::MapPtr&, std::function<void()>) {};
    h.closePlayerCard = [](Screen& card) { card.close(false); };
    h.openPlayerCard = [](const std::string&) {};
    h.openYearRecap = [] {};
    h.openMessaging = [](const std::string&) {};
    h.openFriendList = [] {};
    h.restartSolitaireMatch = [](Screen&) {};
    h.newProfileDataScreen = []() -> ScreenPtr { return nullptr; };
    h.removeMenuTopConfigScreen = [] {};
    h.closeBugReportScreenLayer = [] { return false; };
    h.newBugReport = [](Screen&) -> std::shared_ptr<BugReportPanel> { return nullptr; };
    h.newRatingOverlay = []() -> pf::DisplayObjectPtr { return nullptr; };
    h.createRandomNotLoggedAvatar = [] {};
    h.setDailyMissionConfig = [] {};
    h.newDailyBonusPopUp = [](int, int, const pf::Value&, bool) -> pf::DisplayObjectPtr { return nullptr; };
    h.newAncorageBonus = [](const std::string&, double, const pf::Value&) -> pf::DisplayObjectPtr {
        return nullptr;
    };
    h.moveNewsOverlayToTop = [] {};
    h.seasonalEvent = []() -> std::optional<std::string> { return std::nullopt; };
    h.openCreditSideMenu = [] {};
    h.openItemStore = [] {};
    h.achievementPopup = [](const std::string&, const std::string&, const std::string&, const std::string&,
                            int, bool) -> pf::AnimationPtr { return nullptr; };
    // Unlike the neighbouring popup hooks, which answer null, this default builds a real dialog.
    h.tournamentMessageDialog = tournamentDialog;
    h.startBingoAudios = [] {};
    h.newAvatarMakerScreen = []() -> std::shared_ptr<Screen> { return nullptr; };
    h.createRandomAvatar = [](bool) {};
    h.startWorker = [] { SimpleWorker::workerManager().startWorker(); };
    // Compares the exact type name, so a class derived from a card that reports another name does
    // not count as one.
    h.isCardClip = [](const pf::DisplayObject& o) {
        const std::string t = o.typeName();
        return t == "Card" || t == "CardPoker";
    };
    return h;
}

// The table is built from the defaults on first use, which makes it usable before anyone calls
// set(). The reference stays valid for the life of the process, but its contents change with set()
// and reset(), so look hooks up when needed instead of keeping copies.
ScreenHooks::Hooks& ScreenHooks::hooks() {
    static Hooks h = defaults();
    return h;
}

// Replaces the whole table; it does not merge with what is installed. A member left empty takes
// its default even if another owner had installed something there, so code that adds a few hooks
// should start from a copy of hooks(), change those and pass it back. Do not call this from inside
// a running hook, because the assignment destroys the closure being executed.
void ScreenHooks::set(Hooks given) {
    const Hooks d = defaults();
// The members of a struct cannot be looped over, so each is named in the list. Calling an empty
// std::function throws std::bad_function_call, which is why a hook added to Hooks needs a line
// here as well as a default in defaults().
#define ZT_FILL(name) \
    if (!given.name) given.name = d.name;
    // clang-format off
    ZT_FILL(showAd)
    ZT_FILL(destroyAd)
    ZT_FILL(showAdInterestitial)
    ZT_FILL(interestialOnCloseCallBack)
    ZT_FILL(isCloseCallbackPending)
    ZT_FILL(onCloseInterestial)
    ZT_FILL(recreateInterstitial)
    ZT_FILL(isRewardedVideoReady)
    ZT_FILL(loadRewardedVideo)
    ZT_FILL(showRewardedVideo)
    ZT_FILL(showLoadGameVideo)
    ZT_FILL(takeLoadGameVideo)
    ZT_FILL(bannerCover)
    ZT_FILL(trackScreenView)
    ZT_FILL(signInLogout)
    ZT_FILL(unsetAttributionUserId)
    ZT_FILL(soundEnabled)
    ZT_FILL(playErrorSound)
    ZT_FILL(playClickSound)
    ZT_FILL(playFadeLoop)
    ZT_FILL(stopLoop)
    ZT_FILL(closeSound)
    ZT_FILL(deviceCanVibrate)
    ZT_FILL(vibrate)
    ZT_FILL(webViewOpen)
    ZT_FILL(setWebViewVisible)
    ZT_FILL(goToStore)
    ZT_FILL(resetChat)
    ZT_FILL(openLink)
    ZT_FILL(cutoutInsets)
    ZT_FILL(imageEncoder)
    ZT_FILL(offlineMode)
    ZT_FILL(inReconnection)
    ZT_FILL(splashOnScreen)
    ZT_FILL(splashClip)
    ZT_FILL(hasOfflineMode)
    ZT_FILL(isPortraitGameEnabled)
    ZT_FILL(isGooglePlayPC)
    ZT_FILL(fps)
    ZT_FILL(appAndVersion)
    ZT_FILL(quitApp)
    ZT_FILL(loginScreen)
    ZT_FILL(openLoginScreen)
    ZT_FILL(clearLoginScreen)
    ZT_FILL(loginSignedOut)
    ZT_FILL(forceCoinsUpdate)
    ZT_FILL(setUserCoinsCache)
    ZT_FILL(newGameChoiceScreen)
    ZT_FILL(newRoomChoiceScreen)
    ZT_FILL(createRoomChoiceOrPlayNow)
    ZT_FILL(setSelectedRoom)
    ZT_FILL(playBingo)
    ZT_FILL(playRoom)
    ZT_FILL(playTreino)
    ZT_FILL(roomChoiceOfPlayNow)
    ZT_FILL(callServerReenterTable)
    ZT_FILL(openRoomList)
    ZT_FILL(enterRoomTable)
    ZT_FILL(setCanShowAd)
    ZT_FILL(isTableClosed)
    ZT_FILL(scaleGameScreen)
    ZT_FILL(tableRoomType)
    ZT_FILL(deviceTurnedAtTable)
    ZT_FILL(signedInOverTable)
    ZT_FILL(closeGameMenuChoice)
    ZT_FILL(removeGameMenuChoice)
    ZT_FILL(closeGameMenuPhotoPreview)
    ZT_FILL(cancelGameMenuPhoto)
    ZT_FILL(tableVoteRunning)
    ZT_FILL(newFinalScreen)
    ZT_FILL(trainingPrize)
    ZT_FILL(newBetProposeScreen)
    ZT_FILL(rankeadaProPlayNow)
    ZT_FILL(showRewardedVideoThen)
    ZT_FILL(startRankedPlay)
    ZT_FILL(showStreakScreen)
    ZT_FILL(notifyDailyMissionProgress)
    ZT_FILL(raiseAchievementDialog)
    ZT_FILL(getMyMissions)
    ZT_FILL(incrementMission)
    ZT_FILL(closePlayerCard)
    ZT_FILL(openPlayerCard)
    ZT_FILL(openMessaging)
    ZT_FILL(openFriendList)
    ZT_FILL(restartSolitaireMatch)
    ZT_FILL(newProfileDataScreen)
    ZT_FILL(removeMenuTopConfigScreen)
    ZT_FILL(closeBugReportScreenLayer)
    ZT_FILL(newBugReport)
    ZT_FILL(newRatingOverlay)
    ZT_FILL(createRandomNotLoggedAvatar)
    ZT_FILL(setDailyMissionConfig)
    ZT_FILL(newDailyBonusPopUp)
    ZT_FILL(newAncorageBonus)
    ZT_FILL(moveNewsOverlayToTop)
    ZT_FILL(seasonalEvent)
    ZT_FILL(openCreditSideMenu)
    ZT_FILL(openItemStore)
    ZT_FILL(achievementPopup)
    ZT_FILL(tournamentMessageDialog)
    ZT_FILL(startBingoAudios)
    ZT_FILL(newAvatarMakerScreen)
    ZT_FILL(createRandomAvatar)
    ZT_FILL(startWorker)
    ZT_FILL(isCardClip)
    // clang-format on
#undef ZT_FILL
    hooks() = std::move(given);
}

// Destroys the installed closures along with anything they captured, so the rule against calling
// set() from a running hook holds here too.
void ScreenHooks::reset() {
    hooks() = defaults();
}

}  // namespace zt
