// The end of a Buraco hand and match: the reveal of the other seats' cards
// with their points, the hand's totals, the score sheet (after an advert on
// the last hand), the end-of-match screen through the framework, and the
// clearing of the table between hands.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "avatar/Avatar.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoEndGameScreen.h"
#include "buraco/BuracoGameScreen.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// Takes a finished hand from its result map to the score sheet, and a finished match to the
// end-of-match screen. endMatch queues the reveal, the totals and checkIfGameEnded on
// animTimeline; the sheet then opens directly or after an advert, once per hand thanks to
// endMatchShowed. endGame goes another way: endGameBuraco queues initFinalScreen, which hands a
// map to the framework. handSerial, gameBegan and sheetFallback keep an advert's late callbacks
// from acting on a later hand, and sidesSwapped lets both ways put the user's side first.
Logger& endLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

// Anything that is not a list gives an empty vector, so a seat without cards in the result needs
// no special case in endMatch.
std::vector<std::string> idsOf(const pf::Value& v) {
    std::vector<std::string> out;
    if (!v.isList()) return out;
    for (const auto& id : *v.list()) out.push_back(id.toText());
    return out;
}

// Reads a team's TOTAL_POINTS from its nested map, while handTotal reads TOTAL from a points map.
// Either gives 0 when a level is absent.
int totalOf(const pf::MapPtr& info, const char* team) {
    if (!info || !info->hasValue(team) || !info->get(team).isMap()) return 0;
    auto m = info->get(team).map();
    return m && m->hasValue("TOTAL_POINTS") ? m->get("TOTAL_POINTS").toInt() : 0;
}

// A missing or wrongly typed entry becomes a new empty map instead of null, so the sheet is handed
// a map for both sides.
pf::MapPtr mapOf(const pf::MapPtr& info, const char* key) {
    return info && info->hasValue(key) && info->get(key).isMap() ? info->get(key).map() : pf::Map::make();
}

int handTotal(const pf::MapPtr& points) {
    return points && points->hasValue("TOTAL") ? points->get("TOTAL").toInt() : 0;
}

ScreenHooks::Hooks& adverts() {
    return ScreenHooks::hooks();
}

void bannersOff() {
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(false);
    if (adverts().destroyAd) adverts().destroyAd(false);
}

// Passing an empty function takes the earlier callback away; showEndMatchGameScreen does this so
// that a late close finds nothing to run.
void setAdvertClose(std::function<void()> f) {
    if (adverts().interestialOnCloseCallBack) adverts().interestialOnCloseCallBack(std::move(f));
}

}  // namespace

// True when the local user's alias is not in team1, and the caller then exchanges the two sides.
// With team1 holding p1 and p3, alias p2 gives true and alias p3 gives false. Training rooms, a
// null info and a user without an alias keep the order as sent.
bool BuracoGameScreen::sidesSwapped(const pf::MapPtr& info) const {
    if (TableText::lowerKey(roomType) == "treino" || !info) return false;
    const auto user = DIVUUser::getInstance();
    if (!user || user->alias.empty()) return false;
    const auto team1 = idsOf(info->get("team1"));
    return std::find(team1.begin(), team1.end(), user->alias) == team1.end();
}

// ================================================================ the end of a hand

void BuracoGameScreen::endMatch(const pf::MapPtr& info) {
    achievementsEndMatch(pf::Value(info));
    gameBegan = false;
    gameInfo = info ? info : pf::Map::make();
    // From here on, any advert callback planned for an earlier hand carries an old number and does
    // nothing.
    ++handSerial;
    sheetFallback.cancel();
    // The presence of WEST marks a result with four hands. Otherwise the side hands are emptied,
    // or the reveal could still find cards of an earlier hand in them.
    if (gameInfo->hasValue("WEST")) {
        westHand = idsOf(gameInfo->get("WEST"));
        northHand = idsOf(gameInfo->get("NORTH"));
        eastHand = idsOf(gameInfo->get("EAST"));
    } else {
        westHand.clear();
        eastHand.clear();
        northHand = idsOf(gameInfo->get("NORTH"));
    }
    // The steps are appended, so they wait for animations already queued and then run in order:
    // reveal, the optional reaction, totals, points, and the sheet check 5 seconds after the
    // points. Without the reaction that check comes about 5.2 seconds after the reveal.
    animTimeline->append(pf::Tween::delayedCall(0, [this] { showHandsCards(); }, {.owner = owner()}));
    const bool swap = sidesSwapped(gameInfo);
    int us = handTotal(mapOf(gameInfo, "scores1")), them = handTotal(mapOf(gameInfo, "scores2"));
    if (swap) std::swap(us, them);
    if (isTreino() && currentPlayerPosition == "SOUTH" && us > them)
        animTimeline->append(
            pf::Tween::delayedCall(0.1, [this] { attemptReactionGoOut(); }, {.owner = owner()}));
    animTimeline->append(
        pf::Tween::delayedCall(0.1, [this, us, them] { updateScore(us, them); }, {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { showScore(); }, {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(5, [this] { checkIfGameEnded(); }, {.owner = owner()}));
    hideTimerAndGlow();
}

// An advert comes first only on a hand that can end the game, outside TORNEIO rooms and with the
// remote setting at "true". In the other cases the sheet opens directly.
void BuracoGameScreen::checkIfGameEnded() {
    const bool last = gameInfo && gameInfo->get("canEndGame").toBoolean();
    const bool allowed =
        RemoteConfigFirebase::getString("SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", "true") == "true";
    if (!last || !allowed || roomType == "TORNEIO") {
        showEndMatchGameScreen();
        return;
    }
    // The advert's close and the fallback both carry the hand they were planned for: neither may
    // ever show an earlier hand's sheet over a later hand.
    const int serial = handSerial;
    pf::OwnerRef alive = owner();
    // Planned with serial 4, this does nothing once endMatch has raised handSerial to 5. The
    // gameBegan test covers the time before that, when the next hand is already in play but has
    // not ended.
    auto forThisHand = [this, alive, serial] {
        if (!alive.alive() || serial != handSerial || gameBegan) return;
        showEndMatchGameScreen();
    };
    // Set before the advert is requested, so that even an immediate close finds it. If no advert
    // opens, it is taken back and the sheet is shown at once.
    setAdvertClose(forThisHand);
    if (!adverts().showAdInterestitial || !adverts().showAdInterestitial(true)) {
        setAdvertClose({});
        showEndMatchGameScreen();
        return;
    }
    if (Screen::notifyTimeLine) Screen::notifyTimeLine->pause();
    // Where this timer is set, the sheet opens after 15 seconds even if the close is never
    // reported; whichever comes first cancels the other. In TREINO rooms and against bots no timer
    // runs, so the sheet waits for the advert to close.
    if (roomType != "TREINO" && !isPlayingWithBots()) sheetFallback = owner().delayedCall(15, forThisHand);
}

void BuracoGameScreen::showEndMatchGameScreen() {
    // Both triggers are dropped before the endMatchShowed test, so even a repeated call leaves no
    // callback or timer behind.
    setAdvertClose({});
    sheetFallback.cancel();
    if (endMatchShowed) return;
    if (Screen::notifyTimeLine) Screen::notifyTimeLine->resume();
    // Set before the sheet is built, so a second call for the same hand returns above;
    // onNewHandDealt clears it.
    endMatchShowed = true;
    callMatchGameScreen(gameInfo);
    if (Screen::getMaxH() > 1202) {
        showBannerAd();
    } else {
        bannersOff();
    }
}

void BuracoGameScreen::callMatchGameScreen(const pf::MapPtr& info, bool) {
    trySave();
    clearCards();
    showPoints(false);
    const bool swap = sidesSwapped(info);
    int total1 = totalOf(info, "T1"), total2 = totalOf(info, "T2");
    pf::MapPtr scores1 = mapOf(info, "scores1"), scores2 = mapOf(info, "scores2");
    // Totals and point maps have to be exchanged together. The names below need no exchange, as
    // they are read by seat and SOUTH's side always comes first.
    if (swap) {
        std::swap(total1, total2);
        std::swap(scores1, scores2);
    }
    auto nick = [this](const char* seat) {
        return finalScreenNames->hasValue(seat) ? finalScreenNames->get(seat).toText() : std::string();
    };
    std::vector<std::string> team1, team2;
    if (isFourPlayers()) {
        team1 = {nick("SOUTH"), nick("NORTH")};
        team2 = {nick("WEST"), nick("EAST")};
    } else {
        team1 = {nick("SOUTH")};
        team2 = {nick("NORTH")};
    }
    auto self = std::dynamic_pointer_cast<BuracoGameScreen>(this->self());
    auto sheet = std::make_shared<BuracoEndGameScreen>(team1, team2, scores1, scores2, self, total1, total2,
                                                       gameType, isLandscape());
    sheet->setAlpha(0);
    endGameScreen = sheet;
    pf::DisplayObjectPtr logo = getGameLogo();
    if (logo) {
        const pf::Rectangle b = logo->getBounds(logo.get());
        // Scales the logo to a height of 120 and skips an empty one, which would divide by zero. A
        // logo 400 by 240 gets scale 0.5 and is 200 wide, so in landscape its x is (960 - 200) / 2
        // = 380.
        if (b.height > 0) logo->setScale(120 / b.height);
        if (isLandscape()) {
            logo->setY(15);
            logo->setX((960 - b.width * logo->scaleX()) / 2);
        } else {
            // Centred over the sheet, whatever the logo's width (139.5 centres a logo 361 wide).
            logo->setX((640 - b.width * logo->scaleX()) / 2 - b.x * logo->scaleX());
            logo->setY(30);
        }
    }
    sheet->init(logo);
    if (logo && !isLandscape()) sheet->addChild(logo);
    if (isFourPlayers())
        sheet->setAvatars(getSeatAvatar("SOUTH"), getSeatAvatar("NORTH"), getSeatAvatar("WEST"),
                          getSeatAvatar("EAST"));
    else
        sheet->setAvatars(nullptr, getSeatAvatar("SOUTH"), getSeatAvatar("NORTH"), nullptr);
    sheet->setUserVipAvatar(getUserVipMap(), isFourPlayers());
    if (adverts().destroyAd) adverts().destroyAd(false);
    if (auto ad = getObj("default_ad")) ad->setVisible(false);
    // The callback holds the sheet weakly: if onMatchEnded has let go of it before the fade is
    // over, lock gives null and a closed sheet is not put on the table.
    std::weak_ptr<BuracoEndGameScreen> weak = sheet;
    animTimeline->append(pf::Tween::to(*sheet, 0.5, {{"alpha", 1}},
                                       {.onComplete =
                                            [this, weak] {
                                                if (auto s = weak.lock()) endGameScreenComplete(s);
                                            },
                                        .owner = owner()}));
}

// Runs when the fade is over. A sheet the player has already left is not added, and the cards are
// cleared once more because views may have come onto the table during the fade.
void BuracoGameScreen::endGameScreenComplete(const std::shared_ptr<BuracoEndGameScreen>& sheet) {
    if (!sheet || sheet->isLeft()) return;
    clearCards();
    if (scoreboard) scoreboard->setVisible(false);
    scoreboardLayer->addChild(sheet);
    if (Screen::getMaxH() < 1202) bannersOff();
}

// clearCards hid the scoreboard, so it has to be shown again here for the next hand.
void BuracoGameScreen::onMatchEnded() {
    if (scoreboard) scoreboard->setVisible(true);
    endGameScreen.reset();
    GameScreen::onMatchEnded();
}

// Without the reset of endMatchShowed, showEndMatchGameScreen would return early and later hands
// would get no sheet.
void BuracoGameScreen::onNewHandDealt() {
    // The new hand gets its own sheet; a pending fallback of the last one is dropped.
    endMatchShowed = false;
    sheetFallback.cancel();
    readyToPlaySent = false;
}

// ================================================================ the end of the match

void BuracoGameScreen::endGame(const pf::MapPtr& info) {
    gameBegan = false;
    hideTimerAndGlow();
    try {
        endGameBuraco(info);
    } catch (const std::exception& e) {
        endOfMatchFailed(e);
    }
}

// The way out when building the end fails: the framework ends the match without data, and
// onGameEnded follows 3 seconds later, so the table does not stay stuck.
void BuracoGameScreen::endOfMatchFailed(const std::exception& e) {
    endLog().exception("the end of the match failed", e);
    GameScreen::endGame(nullptr);
    owner().delayedCall(3, [this] { onGameEnded(); });
}

void BuracoGameScreen::endGameBuraco(const pf::MapPtr& info) {
    const bool swap = sidesSwapped(info);
    int total1 = totalOf(info, "T1"), total2 = totalOf(info, "T2");
    if (swap) std::swap(total1, total2);
    double wait = 0.1;
    if (TableText::lowerKey(roomType) == "rankeadapro" && getExtraAnimation()) {
        auto points = pf::Map::make();
        // The keys follow the table's size: TEAM1 and TEAM2 with four players, SOUTH and NORTH
        // with two. The totals are already in the user's order.
        points->put(isFourPlayers() ? "TEAM1" : "SOUTH", pf::Value(total1));
        points->put(isFourPlayers() ? "TEAM2" : "NORTH", pf::Value(total2));
        rankeadaProCoinsAnimation(points, isTwoPlayers());
        // The coins fly to the winners before the end-of-match screen covers the table.
        wait = 5;
    }
    // The framework's end of match opens the end-of-match screen, so it runs with the screen
    // once the table's animations and the wait are over.
    animTimeline->append(pf::Tween::delayedCall(wait,
                                                [this, info] {
                                                    // This runs later from the timeline, when the try
                                                    // block in endGame has long been left, so it needs
                                                    // its own catch to reach endOfMatchFailed.
                                                    try {
                                                        initFinalScreen(info);
                                                    } catch (const std::exception& e) {
                                                        endOfMatchFailed(e);
                                                    }
                                                },
                                                {.owner = owner()}));
}

void BuracoGameScreen::initFinalScreen(const pf::MapPtr& info) {
    // The framework's end of match opens the end-of-match screen from this map, the user's side first.
    const bool swap = sidesSwapped(info);
    int total1 = totalOf(info, "T1"), total2 = totalOf(info, "T2");
    if (swap) std::swap(total1, total2);
    auto nick = [this](const char* seat) {
        return pf::Value(finalScreenNames->hasValue(seat) ? finalScreenNames->get(seat).toText()
                                                          : std::string());
    };
    auto names1 = std::make_shared<pf::List>(), names2 = std::make_shared<pf::List>();
    names1->push_back(nick("SOUTH"));
    if (isFourPlayers()) {
        names1->push_back(nick("NORTH"));
        names2->push_back(nick("WEST"));
        names2->push_back(nick("EAST"));
    } else {
        names2->push_back(nick("NORTH"));
    }
    auto finalInfo = pf::Map::make();
    finalInfo->put("T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(total1)}})));
    finalInfo->put("T2", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(total2)}})));
    finalInfo->put("T1_NAMES", pf::Value(names1));
    finalInfo->put("T2_NAMES", pf::Value(names2));
    // The seats' own avatar widgets: the end screen copies each player's picture from them.
    auto avatars = std::make_shared<pf::List>();
    // The list always has four places in this order. An unused seat is filled with null and not
    // skipped, so with two players the last two are null and the first two keep their positions.
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        const bool used = isFourPlayers() || std::string(seat) == "SOUTH" || std::string(seat) == "NORTH";
        auto widget = used && playersAvatars->hasValue(seat) ? getSeatAvatar(seat) : nullptr;
        avatars->push_back(widget ? pf::Value(widget) : pf::Value::null());
    }
    finalInfo->put("AVATARS", pf::Value(avatars));
    // Ranking data is added only if setFinalScreenRankingData has stored it by now; that method
    // also passes it straight to the framework.
    if (mapData) finalInfo->put("RANKING_DATA", pf::Value(mapData));
    if (!myPointsData.empty()) finalInfo->put("MY_POINTS", pf::Value(myPointsData));
    if (scoreboard) scoreboard->setVisible(false);
    previousPts = {0, 0};
    // Comes last because the framework opens its screen from finalInfo, which must be complete by
    // then.
    GameScreen::endGame(finalInfo);
}

void BuracoGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    mapData = map;
    myPointsData = points;
    GameScreen::setFinalScreenRankingData(map, points);
}

void BuracoGameScreen::onGameEnded() {
    // The delayed call from endOfMatchFailed may arrive after a new match has begun, and clearing
    // would then remove cards in play.
    if (gameBegan) return;
    clearCards();
    GameScreen::onGameEnded();
    if (!gameScreen) return;
    for (const auto& seat : BuracoClips::seatNames()) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = gameScreen->getChildByName("avatar_hide_" + s);
        auto place = gameScreen->getChildByName("avatar_show_" + s);
        if (!avatar || !place || !avatar->visible()) continue;
        pf::Tween::to(*avatar, 1, {{"x", place->x()}, {"y", place->y()}, {"scale", place->scaleX()}},
                      {.owner = owner()});
    }
}

// ================================================================ clearing the table

void BuracoGameScreen::clearCards() {
    // Every card view leaves the table with its touch handlers; the meld decorations go with them.
    auto drop = [this](const CardPtr& card) {
        if (!card) return;
        // Tweens are stopped first, or a card still in flight could go on moving and reach
        // cardSentToHand after it was removed.
        pf::Tween::killTweensOf(*card);
        if (card->parent()) card->parent()->removeChild(card);
        removeEventsFromCard(card);
    };
    for (auto& [seat, views] : hands) {
        for (auto& card : views) drop(card);
        views.clear();
    }
    for (auto* side : {&southSide, &northSide})
        for (auto& meld : side->melds)
            for (auto& card : meld) drop(card);
    for (auto& card : graphicDiscard) drop(card);
    // A view may be in cards and in a hand, meld or pile as well; the parent test in drop lets it
    // pass through a second time.
    for (auto& card : cards) drop(card);
    graphicDiscard.clear();
    cards.clear();
    selectedCards.clear();
    clearMeldArea();
    for (auto& card : revealedCards)
        if (card && card->parent()) card->parent()->removeChild(card);
    revealedCards.clear();
    clickedOnTrash = false;
    if (!gameScreen) return;
    for (const char* name : {"deck1", "deck2", "foot1", "foot2", "trash", "count_back", "count_discard_back",
                             "sort_button", "hand_south_fundo", "divisao_central", "divisao_central_new"})
        if (auto o = gameScreen->getChildByName(name)) o->setVisible(false);
    // Builds the names of the eight foot clips, foot_south1 to foot_west2; a layout that lacks
    // some of them is fine, as each is tested before use.
    for (const char* seat : {"south", "north", "east", "west"})
        for (const char* n : {"1", "2"})
            if (auto o = gameScreen->getChildByName(std::string("foot_") + seat + n)) o->setVisible(false);
    if (scoreboard) scoreboard->setVisible(false);
}

}  // namespace zt
