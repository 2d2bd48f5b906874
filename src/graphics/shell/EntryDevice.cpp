// The application root's answers to what the device does: size, activation, keys, launch links.
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/component/ComboBox.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/EntryInternal.h"
#include "graphics/shell/ShellHooks.h"
#include "graphics/shell/ShellLinks.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/native/DeviceKit.h"
#include "sound/SoundMananger.h"
#include "utils/JSONUtil.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"
#include "utils/WireNumber.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace detail::entry;

// ================================================================ size, activation, keys, links

void Entry::changeOri(bool forceChange) {
    // One try block spans the whole relayout, so an exception in any step is logged and skips the
    // steps after it.
    try {
        DesignSpace::setLastUpdateBlackBar(-20000);
        // An orientation change is ignored while a game table is active, unless the caller forces
        // it. The forced path runs the same steps but leaves out the ad and saving block further
        // down.
        if (!forceChange && gameTableActive()) {
            entryLogger().info("ignoring change ori due game visibile");
            return;
        }
        DIVUSharedController::log(std::string("ON CHANGE ORI ") +
                                  (getActiveScreen() ? getActiveScreen()->toString() : ""));
        keyboardActive = false;
        if (auto* s = getStage()) s->setFocus(nullptr);
        // The new sizes must be in StageMetrics before the active screen and the login screen are
        // rebuilt, or they would be laid out with the old ones.
        initScreenSize();
        if (Screen* a = getActiveScreen()) {
            a->reinit();
            a->checkPassport();
        }
        // The login screen may exist behind another screen and needs the rebuild as well. The
        // pointer comparison keeps it from being rebuilt twice when it is itself the active one.
        if (auto login = ScreenHooks::hooks().loginScreen(false); login && login.get() != getActiveScreen())
            login->reinit();
        ScreenHooks::hooks().closeGameMenuChoice();
        if (Screen* a = getActiveScreen(); a && a->typeName() == "ConfigScreen") a->goBack();
        // The active screen is asked for again after goBack(), since the screen that comes to the
        // front was not the one rebuilt above.
        if (Screen* a = getActiveScreen(); a && a->typeName() == "NotificationScreen") {
            a->goBack();
            if (Screen* now = getActiveScreen()) now->reinit();
        }
        ScreenHooks::hooks().cancelGameMenuPhoto();
        ExtensionManager::getAds().destroyAd();
        ExtensionManager::getAds().recreateInterstitial();
        ShellHooks::hooks().removeNewsOverlay();
        // Away from a table the orientation becomes the stored preference and the banner is
        // allowed again. The ad calls are delayed through lifeOwner_, which lets the relayout
        // finish first.
        if (!gameTableActive()) {
            store().setValue("preferredOrientation", isLandscape() ? "landscape" : "portrait");
            store().save();
            ExtensionManager::getAds().setGlobalBannerEnabled(true);
            lifeOwner_.delayedCall(1, [] {
                ExtensionManager::getAds().showAd();
                ExtensionManager::getAds().loadInterstititalToUseLater();
            });
        }
        entryLogger().info("CURRENT WEBVIEW: {}", ShellHooks::hooks().reinitWebViewer());
        ShellHooks::hooks().relayOutPlayerSearch();
        if (auto* s = getStage()) {
            // Walks a copy of the child list from the topmost child down, so removing children
            // does not disturb the loop. Combo boxes and dialogs are taken off the stage instead
            // of being laid out again; other children stay.
            auto kids = s->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                const auto& child = *it;
                if (std::dynamic_pointer_cast<ComboBox>(child)) {
                    s->removeChild(child.get());
                } else if (auto d = std::dynamic_pointer_cast<Dialog>(child)) {
                    const std::string label = d->currentLabel();
                    // The coin dialog is the exception: while it shows one of its two orientation
                    // frames it is refreshed in place, so the player does not lose the message by
                    // turning the device.
                    if (d == gotCoinScreen &&
                        (label == "got_coin_landscape" || label == "got_coin_portrait")) {
                        updateGotCoinsDialog();
                        updateCoins();
                    } else {
                        s->removeChild(child.get());
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        entryLogger().error("Error changeOri()::: {}\n{}", e.what(), Logger::stackTrace());
    }
}

void Entry::initScreenSize() {
    auto* s = getStage();
    if (!s) return;
    // initW is the shorter side and initH the longer one, whichever way the device is held. A 1920
    // by 1080 stage gives initW 1080 and initH 1920. In landscape stageWidth is then 1920 and both
    // stageHeight and absolutH are 1080; in portrait stageWidth is 1080 and the other two are
    // 1920.
    StageMetrics::initW = std::min(s->stageWidth(), s->stageHeight());
    StageMetrics::initH = std::max(s->stageWidth(), s->stageHeight());
    const bool land = isLandscape();
    store().setValue("preferredOrientation", land ? "landscape" : "portrait");
    if (land) {
        s->setAspectRatio("landscape");
        StageMetrics::stageWidth = StageMetrics::initH;
        StageMetrics::stageHeight = StageMetrics::initW;
        StageMetrics::absolutH = StageMetrics::initW;
        // The black bar belongs to portrait, so landscape clears the height that doRescale()
        // compares against.
        blackbarPortraitH = 0;
    } else {
        s->setAspectRatio("portrait");
        StageMetrics::stageWidth = StageMetrics::initW;
        StageMetrics::stageHeight = StageMetrics::initH;
        StageMetrics::absolutH = StageMetrics::initH;
        blackbarPortraitH = getPortraitBlackbarH();
    }
    // The preference is set in the store in either case, but at a game table this method does not
    // write it out.
    if (!gameTableActive()) store().save();
    // The stage may still change size after the aspect ratio is set. The delayed doRescale()
    // compares it with the values recorded here and corrects them if they differ.
    lifeOwner_.delayedCall(0.7, [this] { doRescale(); });
}

void Entry::doRescale() {
    // Nothing is rescaled under the splash; the recorded metrics stay untouched, so a later call
    // still sees the difference.
    if (splashOnScreen) return;
    auto* s = getStage();
    if (!s) return;
    const int shortSide = std::min(s->stageWidth(), s->stageHeight());
    const int longSide = std::max(s->stageWidth(), s->stageHeight());
    const bool land = isLandscape();
    const int bar = land ? 0 : getPortraitBlackbarH();
    // Stops when nothing has changed, which spares the screens a needless scale and the banner a
    // restart. With 1080 by 1920 recorded, a portrait stage now measuring 1080 by 1860 goes on,
    // because the long side differs. In portrait a changed black bar is enough by itself; in
    // landscape it is not looked at.
    if (shortSide == StageMetrics::initW && longSide == StageMetrics::initH &&
        (land || bar == blackbarPortraitH))
        return;
    StageMetrics::initW = shortSide;
    StageMetrics::initH = longSide;
    StageMetrics::stageWidth = land ? longSide : shortSide;
    StageMetrics::stageHeight = land ? shortSide : longSide;
    Screen* a = getActiveScreen();
    if (!a) return;
    // The old banner is destroyed first. With a current game the new one is requested through the
    // ScreenServices hook, otherwise straight from the ads extension.
    auto restartBanner = [] {
        ExtensionManager::getAds().destroyAd();
        if (GameFactory::currentGame)
            ScreenServices::run(ScreenServices::hooks().showBannerAd);
        else
            ExtensionManager::getAds().showAd();
    };
    // This screen is not scaled from here: it gets a fresh banner and the remaining steps are
    // skipped. The metrics are already updated by then.
    if (a->typeName() == "TrucoGameScreen") {
        restartBanner();
        return;
    }
    a->scale();
    // The screen of the next steps: the active one, or the table still current under it.
    std::shared_ptr<Screen> scaled = a->self();
    // Another screen may lie over a table that is still open. That table is scaled too and takes
    // the place of the active screen in the steps below, while a closed one is left alone.
    if (!a->isGameTable())
        if (auto table = std::dynamic_pointer_cast<Screen>(GameFactory::currentGame);
            table && !ScreenHooks::hooks().isTableClosed(*table)) {
            table->scale();
            scaled = table;
        }
    if (AdvertsExtension::canShowAdInGame()) {
        entryLogger().info("restart banner due stage height changed");
        restartBanner();
    }
    // Reached for a table whether it is the active screen or lies covered under it, thanks to the
    // choice made above.
    if (scaled && scaled->isGameTable()) ScreenHooks::hooks().scaleGameScreen(*scaled);
    if (!land) blackbarPortraitH = bar;
    ShellHooks::hooks().closeDailyBonus();
    ShellHooks::hooks().placeDailyMissions();
    SeasonalEvent::onResize();
}

void Entry::orientationChangedHandler() {
    entryLogger().info("device orientation changed");
    // Only an active game table is told about the turn here; the relayout itself is done by
    // changeOri().
    if (Screen* a = getActiveScreen(); a && a->isGameTable()) ScreenHooks::hooks().deviceTurnedAtTable(*a);
}

void Entry::handleDeactivate() {
    // handleActivate() checks this flag to know that there is a lowered frame rate to undo.
    deactivated_ = true;
    if (auto* s = getStage()) s->setFrameRate(BACKGROUND_FPS);
    SoundMananger::toggleMusic(false);
    SoundMananger::setChannelSound(0, false);
    SoundMananger::stopLoop();
    ScreenHooks::hooks().resetChat();
    if (DIVUUser::isLogged()) {
        store().setValue("disconected", true);
        store().save();
        // A logged-in player in the background gets a different network timeout: 300000 for the
        // room type "TREINO", otherwise 120000, provided no interstitial is visible and no game is
        // current. In the remaining cases the timeout is left as it was. handleActivate() puts the
        // default back once the app is initialised.
        if (LobbySelection::selectedRoomType.value_or("") == "TREINO")
            DIVUSharedController::setNetworkTimeout(300000);
        else if (!ExtensionManager::getAds().isInterstitialVisible() && !GameFactory::currentGame)
            DIVUSharedController::setNetworkTimeout(120000);
    }
    if (Screen* a = getActiveScreen()) a->onHandleDeactivate();
}

void Entry::handleActivate() {
    pf::DeviceKit::setKeepAwake(true);
    // An activation with no deactivation before it, such as one at start, skips this block, so no
    // frame rate is restored and no extra screen view is tracked.
    if (deactivated_) {
        deactivated_ = false;
        if (auto* s = getStage()) s->setFrameRate(getFps());
        if (appInitialized)
            if (Screen* a = getActiveScreen()) a->trackScreenView();
    }
    // Sound and timeout settings wait until the application is initialised; an earlier activation
    // leaves them alone.
    if (appInitialized) {
        auto& st = store();
        const bool soundOff = st.getBoolean("soundDisabled");
        // Music needs both settings: musicEnabled, which counts as true when unset, and
        // soundDisabled being off. With musicEnabled true and soundDisabled true the music stays
        // off.
        SoundMananger::toggleMusic(st.get("musicEnabled", true).toBoolean() && !soundOff);
        SoundMananger::setChannelSound(soundOff ? 0 : 1);
        if (!soundOff) checkMusic();
        DIVUSharedController::restoreDefaultNetworkTimeout();
    }
    if (Screen* a = getActiveScreen()) a->onHandleActivate();
}

void Entry::askOrientationLock(bool locked) {
    Entry* root = getInstance();
    if (!root) return;
    // The wish is recorded even when ENABLE_ROTATION is off and the stage is not touched.
    root->orientationLockAsked_ = locked;
    if (ENABLE_ROTATION)
        if (auto* stage = getStage()) stage->setAutoOrients(!locked);
}

void Entry::lockOrientationChange() {
    askOrientationLock(true);
}

void Entry::unlockOrientationChange() {
    askOrientationLock(false);
}

void Entry::onKeyPress(pf::KeyboardEvent& e) {
    const bool back = e.keyCode == pf::Keyboard::BACK || e.keyCode == pf::Keyboard::ESCAPE;
    if (back) {
        // Stops the key's default action and keeps later listeners from handling the same press,
        // since the chain below decides what going back means.
        e.preventDefault();
        e.stopImmediatePropagation();
        // One press closes one thing. The chain stops at the first condition that holds, so the
        // order is the priority: web page, overlays and dialogs first, the active screen last. The
        // branches with empty bodies have already done their work, because the close call in the
        // condition reports whether it closed something. A new overlay must be placed before the
        // final goBack() branch or the screen behind it would react.
        if (ShellLinks::webViewOpen()) {
            ShellLinks::closeWebView();
        } else if (closeChoiceOverlay()) {
        } else if (ShellHooks::hooks().closeNewsDialog()) {
        } else if (hasLoadingBanner()) {
            // The press is used up here, so the player cannot leave a screen while the loading
            // banner is up.
            entryLogger().info("SKIP GOBACK! LOADING BANNER");
        } else if (ShellHooks::hooks().closeDailyBonus()) {
        } else if (ShellHooks::hooks().closeDailyMissions()) {
        } else if (Screen* a = getActiveScreen(); a && a->ratingOverlay && a->ratingOverlay->parent()) {
            removeFromParent(a->ratingOverlay);
        } else if (ShellHooks::hooks().closeBugReportScreen()) {
        } else if (permissionDialog) {
            removeFromParent(permissionDialog);
            permissionDialog.reset();
        } else if (Screen* act = getActiveScreen(); act && act != this) {
            // The root can itself be the active screen; the check above keeps it from being asked
            // to go back.
            act->goBack();
        }
        return;
    }
    if (e.keyCode == pf::Keyboard::MENU) {
        if (Screen* a = getActiveScreen()) a->showMenu();
        return;
    }
    // The function keys below are development shortcuts and stop here in the "prod" environment.
    // Back and menu are handled before this point and work everywhere.
    if (getEnviroment() == "prod") return;
    switch (e.keyCode) {
        case 112:  // F1
            DesignSpace::setLandscape(!isLandscape());
            changeOri();
            break;
        case 115:  // F4
            CoinsManager::forceUpdate = true;
            if (Screen* a = getActiveScreen()) a->onGotCoins(350);
            break;
        case 116:  // F5
            if (Screen* a = getActiveScreen()) a->changedScreenLanguage();
            break;
        case 117:  // F6
            ShellHooks::hooks().showNewsChangelog();
            break;
        case 119:  // F8
            DIVUSharedController::enableLogPanel(!DIVUSharedController::logPanelEnabled());
            break;
        default:
            break;
    }
}

void Entry::onInvoke(const std::string& reason, const std::vector<std::string>& arguments) {
    std::string args;
    // Joins the arguments with commas for the log: "a" and "b" become "a,b".
    for (const auto& a : arguments) args += (args.empty() ? "" : ",") + a;
    entryLogger().info("onInvoke reason: {} {}", reason, args);
    // Keeps just the first argument, and just for these two reasons. Other invocations leave an
    // earlier link in place, which isInvokedFacebook() later examines.
    if ((reason == "notification" || reason == "openUrl") && !arguments.empty()) invokeUrl = arguments[0];
}

void Entry::processIncomingRequest(Screen& loginScreen, const std::string& url) {
    (void)loginScreen;
    // Reads the query part of a launch link and follows a user-to-user request into a table. For
    // "x?app_request_type=user_to_user&request_ids=11,22" the pairs are split at '&' and '=', the
    // ids become 11 and 22, and the last one, 22, is looked up. A link without '?' or with nothing
    // after it is ignored.
    const auto q = url.find('?');
    if (q == std::string::npos) return;
    URL = url.substr(q + 1);
    if (URL.empty()) return;
    std::map<std::string, std::string> pairs;
    std::stringstream in(URL);
    std::string pair;
    auto decode = [](std::string s) {
        // The plus signs must be turned into spaces before percent decoding; the other way round,
        // an encoded plus (%2B) would end up as a space too.
        std::replace(s.begin(), s.end(), '+', ' ');
        return ZTStringUtils::decodeURLEncodedString(s);
    };
    while (std::getline(in, pair, '&')) {
        // A part without '=' becomes a key with an empty value, and a repeated key keeps its last
        // value. Splitting at the first '=' lets a value contain further ones.
        const auto eq = pair.find('=');
        pairs[decode(pair.substr(0, eq))] =
            eq == std::string::npos ? std::string() : decode(pair.substr(eq + 1));
    }
    // A "feed" key rules the link out even when a request type is present.
    if (pairs.count("feed") || !pairs.count("app_request_type")) return;
    if (pairs["app_request_type"] != "user_to_user") return;
    auto ids = commaList(pairs["request_ids"]);
    if (ids.empty()) return;
    // The rest runs when the answer arrives, so processIncomingRequest() returns before the lobby
    // selection changes.
    ExtensionManager::getFB().api(ids.back(), [](const pf::Value& answer) {
        if (answer.isNullish()) return;
        // The request may sit under "data" or be the answer itself, and may be a ready map or JSON
        // text. Text that cannot be parsed is logged and leaves request null, which ends the
        // handling below.
        pf::Value data = answer.isMap() && answer.map() ? answer.map()->get("data") : answer;
        pf::MapPtr request;
        try {
            pf::Value parsed = data.isMap() ? data : JSONUtil::parse(data.toText());
            if (parsed.isMap()) request = parsed.map();
        } catch (const std::exception& e) {
            entryLogger().warn("social request without readable data: {} ({})", data.toText(), e.what());
        }
        if (!request) return;
        // Missing and null fields read as an empty string, so the callers below need no check of
        // their own.
        auto text = [&](const char* key) {
            return request->get(key).isNullish() ? "" : request->get(key).toText();
        };
        const std::string game = lower(text("gameType"));
        const std::string room = text("roomType");
        // The selection and the friend's details are stored before the room check, so they are
        // also set for a "FACEBOOK" room, which is not entered from here.
        LobbySelection::selectedGameType = game;
        LobbySelection::selectedRoomType = room;
        FacebookExtension::gameRequestFriendNick = text("friendNick");
        // The fallback -1 marks a missing user id, while a missing table number falls back to 0.
        FacebookExtension::gameRequestFriendId = WireNumber::toIntOr(request->get("userId"), -1, "userId");
        FacebookExtension::gameRequestFriendFacebookId = text("friendFbId");
        if (room == "FACEBOOK") return;
        ScreenHooks::hooks().enterRoomTable(
            game, room, WireNumber::toIntOr(request->get("tableNumber"), 0, "tableNumber"));
    });
}

}  // namespace zt
