// Screen: the design space, game logos, the app's edition, the aspect ratio and the background's fit.
#include "graphics/screen/Screen.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/ScreenClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/ClipLibrary.h"
#include "platform/tween/Tween.h"
#include "savegame/SimpleWorker.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::lower;
using detail::screen::screenLog;
using detail::screen::upper;

// ------------------------------------------------------------------ design space

void Screen::scaleObj(pf::DisplayObject* mc) {
    DesignSpace::scaleObj(mc);
}
bool Screen::isLandscape() {
    return DesignSpace::isLandscape();
}
// With no active screen there is no table to rule out, so the answer is then plain isLandscape().
bool Screen::isLandscapeAndNotInGame() {
    Screen* a = activeScreen();
    return isLandscape() && !(a && a->isGameTable());
}
int Screen::getBaseW() {
    return DesignSpace::getBaseW();
}
int Screen::getBaseH() {
    return DesignSpace::getBaseH();
}
double Screen::getAppScale() {
    return DesignSpace::getAppScale();
}
int Screen::getMaxH(int stageHeight) {
    return DesignSpace::getMaxH(stageHeight);
}
bool Screen::isUltraWide() {
    return DesignSpace::isUltraWide();
}
bool Screen::isPortraitUltraWide() {
    return DesignSpace::isPortraitUltraWide();
}
int Screen::getPortraitBlackbarH() {
    return DesignSpace::getPortraitBlackbarH();
}
double Screen::getDeviceWidth() {
    return DesignSpace::getDeviceWidth();
}
double Screen::getDeviceHeigth() {
    return DesignSpace::getDeviceHeigth();
}
void Screen::adjustLogo(pf::DisplayObject& logo, double maxWidth, double maxHeight,
                        const pf::DisplayObject* reference, std::optional<double> centerX,
                        std::optional<double> centerY) {
    DesignSpace::adjustLogo(logo, maxWidth, maxHeight, reference, centerX, centerY);
}

// Tries the clip library first, under the key of the game in lower case plus a locale suffix:
// "Buraco" in "_pt_BR" asks for "logo_buraco_pt_BR". The user's locale frame goes first, then
// currentLocale, then the "_pt_BR" clip, and last the picture loaded by URL.
pf::DisplayObjectPtr Screen::getGameLogoMovieClip(const std::string& game) {
    // Must come before the first has(), or the shared logos may not yet be in the library and
    // every lookup would fall through to the picture.
    ScreenClips::ensureRegistered();
    const std::string key = "logo_" + lower(game);
    // Kept as a lambda so that the config is read and the AsyncImage built only when no clip was
    // found.
    auto image = [&]() -> pf::DisplayObjectPtr {
        // Slashes at the end are dropped because the path added below starts with one: a base
        // ending in "cdn//" gives "cdn/images/premium/...".
        std::string base = ResourceBundle::getConfig()->getString("imgs_url");
        while (!base.empty() && base.back() == '/') base.pop_back();
        return std::make_shared<AsyncImage>(base + "/images/premium/game-logo/" + lower(game) + "-m" +
                                                ResourceBundle::getUserPreferredLocale() + ".png",
                                            0.9, true);
    };
    try {
        for (const auto& suffix : {ResourceBundle::getLocaleFrame(), ResourceBundle::currentLocale}) {
            if (pf::ClipLibrary::has(key + suffix)) return pf::ClipLibrary::create(key + suffix);
        }
        // For this locale the loop has just missed the very clip that the next line would ask for,
        // so the picture is the only choice left.
        if (ResourceBundle::currentLocale == "_pt_BR") return image();
        if (pf::ClipLibrary::has(key + "_pt_BR")) return pf::ClipLibrary::create(key + "_pt_BR");
    } catch (const std::exception& e) {
        // A clip that fails to build costs no more than the clip: control goes on to the picture
        // below.
        screenLog().warn("Game logo of {}: {}", game, e.what());
    }
    return image();
}

// True for an edition that is neither one of the five names below nor in "pro_games". "ludara"
// gives false by the list, and a pro edition gives false by the last line.
bool Screen::isSingle() {
    if (AppShell::getAppId() == "NOT IN MOBILE") return false;
    static const char* allGames[] = {"zentaro", "sorvane", "tormelin", "pavlue", "ludara"};
    const std::string edition = AppShell::getAppGameType();
    for (const char* k : allGames)
        if (edition == k) return false;
    return !isSinglePRO();
}

// The comparison is exact, case included, and an empty "pro_games" list makes every edition
// non-pro.
bool Screen::isSinglePRO() {
    const std::string edition = AppShell::getAppGameType();
    for (const auto& k : ResourceBundle::getConfList("pro_games"))
        if (k == edition) return true;
    return false;
}

std::vector<std::string> Screen::getWorkerGameTypes() {
    // One reading of the remote list, the worker bridge's.
    return SimpleWorker::getWorkerGameTypes();
}

bool Screen::isWorkerGameType(const std::string& game) {
    // The game is put in upper case but the list entries are compared as they come, so an entry
    // matches only if it is spelt in upper case.
    const auto games = getWorkerGameTypes();
    return std::find(games.begin(), games.end(), upper(game)) != games.end();
}

bool Screen::startsWorker(const std::string& game) {
    if (isWorkerGameType(game)) return true;
    const GameRegistration* row = GameFactory::rowFor(upper(game));
    // A game outside the remote list still needs the worker when its factory row says its bots
    // search there. The list must not be empty, though: an empty list turns the worker off for
    // every game, and a game without a row gets false.
    return row && row->botsSearchOnWorker && !getWorkerGameTypes().empty();
}

Screen* Screen::getRoomChoiceScreen() {
    Screen* a = activeScreen();
    if (!a) return nullptr;
    if (a->is(ScreenKind::RoomChoice)) return a;
    // A PlayNow screen is not a room choice itself, so the hook is asked for the one that belongs
    // to it; callers must be ready for null.
    if (a->is(ScreenKind::PlayNow)) return hooks().roomChoiceOfPlayNow(*a);
    return nullptr;
}

double Screen::rewardVideoValue() const {
    const std::string v = CoreServices::remoteString("REWARD_BONUS", "100");
    try {
        // std::stod reads a leading number and throws when there is none or it is out of range:
        // "250x" gives 250, while "abc" or an empty value ends in the 100 below.
        return std::stod(v);
    } catch (...) {
        return 100;
    }
}

void Screen::restoreAspectRatio() {
    // Read before setLandscape changes it, as the advert step further down compares the two to see
    // whether the app really turned.
    const bool wasLand = isLandscape();
    // An empty preference counts as portrait. Any value other than the two known words leaves the
    // design space as it was.
    const std::string preferred = Register::getInstance().getString("preferredOrientation", "");
    if (preferred == "landscape")
        DesignSpace::setLandscape(true);
    else if (preferred == "portrait" || preferred.empty())
        DesignSpace::setLandscape(false);
    // initW is the short side and initH the long one in both orientations; only stageWidth and
    // stageHeight swap. A stage of 1080 by 1920 gives 1920 by 1080 in landscape and 1080 by 1920
    // in portrait.
    StageMetrics::initW = DesignSpace::stageShortSide();
    StageMetrics::initH = DesignSpace::stageLongSide();
    auto* stage = getStage();
    Screen* root = rootScreen();
    // The stage itself is turned only when the root screen is on it; the metrics are written in
    // either case.
    const bool shellOnStage = root && root->stage();
    if (isLandscape()) {
        if (shellOnStage && stage) stage->setAspectRatio("landscape");
        StageMetrics::stageWidth = StageMetrics::initH;
        StageMetrics::stageHeight = StageMetrics::initW;
    } else {
        if (shellOnStage && stage) stage->setAspectRatio("portrait");
        StageMetrics::stageWidth = StageMetrics::initW;
        StageMetrics::stageHeight = StageMetrics::initH;
    }
    if (auto login = hooks().loginScreen(true)) login->reinit();
    // Runs only on a real turn, and only with no user or one without a passport user.
    if (wasLand != isLandscape()) {
        auto user = DIVUUser::getInstance();
        if (!user || !user->passportUser()) {
            hooks().destroyAd(false);
            hooks().recreateInterstitial();
            updateOverlayOrientation();
        }
    }
    // Looks at the stage once more after 0.7 seconds, in case its sides have changed since the
    // first reading. If they have, the metrics are written again and the active screen laid out
    // anew. The orientation is asked for inside the callback, so a turn made in the meantime
    // counts.
    pf::Tween::delayedCall(0.7, [] {
        const int s = DesignSpace::stageShortSide(), l = DesignSpace::stageLongSide();
        if (s == StageMetrics::initW && l == StageMetrics::initH) return;
        StageMetrics::initW = s;
        StageMetrics::initH = l;
        StageMetrics::stageWidth = isLandscape() ? l : s;
        StageMetrics::stageHeight = isLandscape() ? s : l;
        if (Screen* a = activeScreen()) a->scale();
    });
}

// ------------------------------------------------------------------ the background

void Screen::initBackground() {
    addButtonFeedback(background.get());
    scaleObj(background);
    // Raised last, so an exception in the two steps above leaves it down.
    backgroundBuilt_ = true;
}

void Screen::scale() {
    if (background) scaleObj(background);
    if (topMenu_) {
        auto* top = topMenu_->display();
        // A top menu that sits directly in the background has already been scaled along with it,
        // and scaling it again would apply the factor twice.
        if (top && top->parent() != background.get()) scaleObj(top);
    }
}

}  // namespace zt
