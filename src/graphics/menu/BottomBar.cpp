/*
 * Opens the platform's web pages and leads back to the lobby's home screen. Most page openers hand
 * askPage a server method, its arguments, a cache time and an opener; the answer arrives in a
 * callback, which checks it before opening. The rules page differs, as its address is built here.
 * Pages shown in the app share the static webViewer, and a new one closes the one held before it.
 */
#include "graphics/menu/BottomBar.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/menu/SessionLinks.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/util/LobbySelection.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

std::shared_ptr<WebViewer> BottomBar::webViewer;
bool BottomBar::havePassport = false;

namespace {

Logger& barLog() {
    static Logger& log = Logger::getLogger("BottomBar");
    return log;
}

}  // namespace

void BottomBar::openUrl(const std::string& url) {
    if (!SessionLinks::isWebAddress(url)) {
        barLog().warn("Not a web address; nothing opens");
        return;
    }
    WebViewer::openUrl(url);
}

void BottomBar::openWebViewer(const std::string& url) {
    // Closing comes before the check, so a refused address still closes the page that was open.
    closeWebViewer();
    if (!SessionLinks::isWebAddress(url)) {
        barLog().warn("Not a web address; nothing opens");
        return;
    }
    webViewer = WebViewer::open(WebViewer::addAppParam(SessionLinks::secure(url)));
}

// The held viewer counts while it is open and is still the current one. If another viewer has
// taken its place the result is null, though webViewer keeps its pointer.
std::shared_ptr<WebViewer> BottomBar::getCurrentWebViewer() {
    return webViewer && WebViewer::isOpen() && WebViewer::current() == webViewer ? webViewer : nullptr;
}

void BottomBar::closeWebViewer() {
    if (!webViewer) return;
    // The static is emptied before anything closes, so code that runs during the close finds no
    // held viewer. If another viewer is current by now, just the held one is closed.
    auto held = std::move(webViewer);
    webViewer.reset();
    if (WebViewer::current() == held)
        WebViewer::closeWebView();
    else
        held->close();
}

// An empty selection is treated like a missing one.
std::string BottomBar::selectedGame() {
    std::string game = LobbySelection::selectedGameType.value_or("");
    return game.empty() ? Entry::getAppGameType() : game;
}

std::string BottomBar::rulesAddress(const std::string& game) {
    // The site text must end with a slash, since none is added, and game and locale go in
    // unescaped. For "TRUCO" the path is game/minimalGameRules.jsp?game=TRUCO&hl= followed by the
    // locale.
    return ResourceBundle::getSite() + "game/minimalGameRules.jsp?game=" + game +
           "&hl=" + ResourceBundle::getRulesLocale();
}

void BottomBar::openRules() {
    closeWebViewer();
    webViewer = WebViewer::open(rulesAddress(selectedGame()));
}

void BottomBar::askPage(const std::string& method, const std::vector<pf::Value>& args, int cacheMs,
                        std::function<void(const std::string&)> open) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    auto list = pf::List::make();
    for (const auto& a : args) list->push(a);
    // method and open are captured by value, because the answer may come after askPage has
    // returned. An answer that is not text becomes an empty address and passes through the same
    // check.
    auto onAnswer = [method, open](const pf::Value& answer) {
        const std::string url = answer.isText() ? answer.toText() : std::string();
        if (!SessionLinks::isWebAddress(url)) {
            barLog().warn("{}: no page address in the answer", method);
            return;
        }
        open(url);
    };
    if (cacheMs > 0)
        c->get(method, onAnswer, cacheMs, list);
    else
        c->propagateMethodCallbackArgs(method, onAnswer, list);
}

void BottomBar::openCoinExtract() {
    askPage("MobileLoginHandler.getCreditsReportLink", {}, LINK_CACHE_MS, &BottomBar::openWebViewer);
}

// True means that the caller must stop, even when no login screen could be shown.
bool BottomBar::signInFirst() {
    if (DIVUUser::getInstance()) return false;
    if (Screen* a = Screen::activeScreen())
        if (auto login = LoginScreen::getInstance(true, true)) a->addScreen(login);
    return true;
}

void BottomBar::openMatchReport() {
    if (signInFirst()) return;
    openMatchReportWebView();
}

void BottomBar::openMatchReportWebView() {
    askPage("MobileLoginHandler.getGameScoreReportLink", {pf::Value(selectedGame())}, REPORT_CACHE_MS,
            &BottomBar::openWebViewer);
}

void BottomBar::openPerformance() {
    askPage("MobileLoginHandler.getProfileLink", {}, LINK_CACHE_MS, &BottomBar::openUrl);
}

void BottomBar::openEditAvatarPage() {
    askPage("MobileLoginHandler.getEditAvatarLink", {}, LINK_CACHE_MS, &BottomBar::openUrl);
}

void BottomBar::openLastWinners() {
    askPage("MobileLoginHandler.getLastWinnersLink", {pf::Value(selectedGame())}, 0, &BottomBar::openUrl);
}

void BottomBar::openGameRanking() {
    askPage("MobileLoginHandler.getGameRankingLink", {pf::Value(selectedGame())}, 0, &BottomBar::openUrl);
}

void BottomBar::openAchievementsLink() {
    askPage("MobileLoginHandler.getAchievementsLink", {pf::Value(selectedGame())}, 0, &BottomBar::openUrl);
}

void BottomBar::openTournamentLandingPage() {
    askPage("MobileLoginHandler.getTournamentLandingPageURL", {}, LINK_CACHE_MS, &BottomBar::openUrl);
}

void BottomBar::gotoMainMenu() {
    Screen* root = Screen::rootScreen();
    if (!root) return;
    const ScreenKind home = Screen::isSingle() ? ScreenKind::RoomChoice : ScreenKind::GameChoice;
    Screen* active = Screen::activeScreen();
    // Leaving a tournament round needs both the selected room type and the active screen to match;
    // otherwise the way home is taken at once.
    if (LobbySelection::selectedRoomType.value_or("") == "TORNEIO" && active &&
        active->is(ScreenKind::TournamentRound)) {
        Screen::showChoiceOverlay(
            ResourceBundle::get("areYouSureExitTourn"), std::string("no"), "yes",
            [](pf::Event&) { Screen::closeChoiceOverlay(); },
            [home](pf::Event&) {
                Screen::closeChoiceOverlay();
                // The root is fetched again, as it may have changed while the question was open.
                if (Screen* r = Screen::rootScreen()) r->goBackToScreen(home, true);
            });
        return;
    }
    root->goBackToScreen(home, false);
}

}  // namespace zt
