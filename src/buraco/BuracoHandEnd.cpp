// The end of a Buraco hand and match: the reveal of the other seats' cards
// with their points (BuracoReveal), the hand's totals, the score sheet (after an advert on
// the last hand) and the end-of-match screen through the framework.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "avatar/Avatar.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoEndGameScreen.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoHandEnd.h"
#include "connection/DIVUSharedController.h"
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
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& endLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

// Anything that is not a list gives an empty vector, so a seat missing from the referee's map
// counts as holding no cards.
std::vector<std::string> idsOf(const pf::Value& v) {
    std::vector<std::string> out;
    if (!v.isList()) return out;
    for (const auto& id : *v.list()) out.push_back(id.toText());
    return out;
}

// Reads TOTAL_POINTS from the team's own map, the figure for the match; handTotal below reads
// TOTAL, the hand's. Missing maps and unreadable numbers count as 0.
int totalOf(const pf::MapPtr& info, const char* team) {
    if (!info || !info->hasValue(team) || !info->get(team).isMap()) return 0;
    auto m = info->get(team).map();
    return m ? WireNumber::toIntOr(m->get("TOTAL_POINTS"), 0, std::string("TOTAL_POINTS of ") + team) : 0;
}

pf::MapPtr mapOf(const pf::MapPtr& info, const char* key) {
    return info && info->hasValue(key) && info->get(key).isMap() ? info->get(key).map() : pf::Map::make();
}

int handTotal(const pf::MapPtr& points) {
    return points ? WireNumber::toIntOr(points->get("TOTAL"), 0, "the hand's TOTAL") : 0;
}

ScreenHooks::Hooks& adverts() {
    return ScreenHooks::hooks();
}

void bannersOff() {
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(false);
    if (adverts().destroyAd) adverts().destroyAd(false);
}

void setAdvertClose(std::function<void()> f) {
    if (adverts().interestialOnCloseCallBack) adverts().interestialOnCloseCallBack(std::move(f));
}

}  // namespace

// Tells whether the referee's second team must be shown first, which is so when the user's alias
// is not in team1. With team1 {a, b} and alias c the answer is true. Training rooms and a missing
// map give false; a missing team1 reads as empty and gives true. Each method below that shows
// totals asks this again, so they put the same side first.
bool BuracoHandEnd::sidesSwapped(const pf::MapPtr& info) const {
    if (TableText::lowerKey(table_.roomType) == "treino" || !info) return false;
    // With no user record at all there is no side to put first.
    const auto user = DIVUUser::getInstance();
    if (!user) return false;
    const auto team1 = idsOf(info->get("team1"));
    return std::find(team1.begin(), team1.end(), user->alias) == team1.end();
}

// ================================================================ the end of a hand

void BuracoHandEnd::endMatch(const pf::MapPtr& info) {
    table_.achievementsEndMatch(pf::Value(info));
    // gameBegan goes false before anything is queued: the advert's callback and onGameEnded both
    // refuse to act while it is true. Raising handSerial makes callbacks planned for an earlier
    // hand stale, and the cancel drops a fallback still waiting.
    table_.gameBegan = false;
    gameInfo = info ? info : pf::Map::make();
    ++handSerial;
    sheetFallback.cancel();
    // WEST is present when the side seats hold cards too; otherwise only NORTH's hand is given and
    // the two sides stay empty.
    if (gameInfo->hasValue("WEST"))
        table_.handView().setOpponentHands(idsOf(gameInfo->get("WEST")), idsOf(gameInfo->get("NORTH")),
                                           idsOf(gameInfo->get("EAST")));
    else
        table_.handView().setOpponentHands({}, idsOf(gameInfo->get("NORTH")), {});
    table_.animTimeline->append(
        pf::Tween::delayedCall(0, [this] { table_.reveal().showHandsCards(); }, {.owner = table_.owner()}));
    const bool swap = sidesSwapped(gameInfo);
    // us and them are computed here and captured by value, with the user's side first: scores1
    // TOTAL 300 and scores2 TOTAL 450 give us 450 and them 300 when the sides are swapped.
    int us = handTotal(mapOf(gameInfo, "scores1")), them = handTotal(mapOf(gameInfo, "scores2"));
    if (swap) std::swap(us, them);
    if (table_.isTreino() && table_.currentPlayerPosition == "SOUTH" && us > them)
        table_.animTimeline->append(pf::Tween::delayedCall(0.1, [this] { table_.attemptReactionGoOut(); },
                                                           {.owner = table_.owner()}));
    table_.animTimeline->append(pf::Tween::delayedCall(
        0.1, [this, us, them] { table_.updateScore(us, them); }, {.owner = table_.owner()}));
    table_.animTimeline->append(
        pf::Tween::delayedCall(0.1, [this] { table_.showScore(); }, {.owner = table_.owner()}));
    // The steps are appended in the order they are seen: reveal, perhaps a reaction, the score's
    // update, its showing, and then the check, whose delay of 5 seconds leaves the cards and
    // points in view.
    table_.animTimeline->append(
        pf::Tween::delayedCall(5, [this] { checkIfGameEnded(); }, {.owner = table_.owner()}));
    table_.hideTimerAndGlow();
}

void BuracoHandEnd::checkIfGameEnded() {
    const bool last = gameInfo && gameInfo->get("canEndGame").toBoolean();
    const bool allowed =
        RemoteConfigFirebase::getString("SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", "true") == "true";
    // Three cases go straight to the sheet: a hand that does not end the match, adverts switched
    // off by the remote setting, and a TORNEIO room.
    if (!last || !allowed || table_.roomType == "TORNEIO") {
        showEndMatchGameScreen();
        return;
    }
    // The advert's close and the fallback both carry the hand they were planned for: neither may
    // ever show an earlier hand's sheet over a later hand.
    const int serial = handSerial;
    pf::OwnerRef alive = table_.owner();
    auto forThisHand = [this, alive, serial] {
        if (!alive.alive() || serial != handSerial || table_.gameBegan) return;
        showEndMatchGameScreen();
    };
    // The close call is in place before the advert opens, so closing it at any moment leads on.
    // When no advert opens it is removed again and the sheet shows at once.
    setAdvertClose(forThisHand);
    if (!adverts().showAdInterestitial || !adverts().showAdInterestitial(true)) {
        setAdvertClose({});
        showEndMatchGameScreen();
        return;
    }
    if (Screen::notifyTimeLine) Screen::notifyTimeLine->pause();
    // The 15-second fallback brings the sheet even if the advert's close never reports, but only
    // where people play: a training table or one with bots waits for the close.
    if (table_.roomType != "TREINO" && !table_.turns().isPlayingWithBots())
        sheetFallback = table_.owner().delayedCall(15, forThisHand);
}

void BuracoHandEnd::showEndMatchGameScreen() {
    setAdvertClose({});
    sheetFallback.cancel();
    // The advert's close and the fallback can both arrive; the first one shows the sheet and the
    // flag stops the second until onNewHandDealt clears it. The close call and the timer are
    // dropped before this test, so that is done on each call.
    if (endMatchShowed) return;
    if (Screen::notifyTimeLine) Screen::notifyTimeLine->resume();
    endMatchShowed = true;
    callMatchGameScreen(gameInfo);
    if (Screen::getMaxH() > 1202) {
        table_.showBannerAd();
    } else {
        bannersOff();
    }
}

void BuracoHandEnd::callMatchGameScreen(const pf::MapPtr& info, bool) {
    table_.trySave();
    table_.clearCards();
    // The reveal's badges and bars, and the icons it hid, go with the table's reset.
    table_.initScreen();
    table_.showPoints(false);
    const bool swap = sidesSwapped(info);
    int total1 = totalOf(info, "T1"), total2 = totalOf(info, "T2");
    pf::MapPtr scores1 = mapOf(info, "scores1"), scores2 = mapOf(info, "scores2");
    // Totals and score maps swap together; swapping one alone would put a side's points beside the
    // other side's details. The names need no swap: they are read by seat, with SOUTH on the first
    // side.
    if (swap) {
        std::swap(total1, total2);
        std::swap(scores1, scores2);
    }
    auto nick = [this](const char* seat) {
        return table_.seats().finalScreenNames->hasValue(seat)
                   ? table_.seats().finalScreenNames->get(seat).toText()
                   : std::string();
    };
    std::vector<std::string> team1, team2;
    if (table_.isFourPlayers()) {
        team1 = {nick("SOUTH"), nick("NORTH")};
        team2 = {nick("WEST"), nick("EAST")};
    } else {
        team1 = {nick("SOUTH")};
        team2 = {nick("NORTH")};
    }
    auto self = std::dynamic_pointer_cast<BuracoGameScreen>(table_.self());
    auto sheet = std::make_shared<BuracoEndGameScreen>(team1, team2, scores1, scores2, self, total1, total2,
                                                       table_.gameType, BuracoGameScreen::isLandscape());
    sheet->setAlpha(0);
    endGameScreen = sheet;
    pf::DisplayObjectPtr logo = table_.getGameLogo();
    if (logo) {
        const pf::Rectangle b = logo->getBounds(logo.get());
        // The logo is scaled to 120 high; one without height keeps its scale, which avoids
        // dividing by zero. In landscape it is centred on a width of 960: bounds of 400 by 240
        // give scale 0.5 and x (960 - 200) / 2 = 380.
        if (b.height > 0) logo->setScale(120 / b.height);
        if (BuracoGameScreen::isLandscape()) {
            logo->setY(15);
            logo->setX((960 - b.width * logo->scaleX()) / 2);
        } else {
            logo->setX(139.5);
            logo->setY(30);
        }
    }
    sheet->init(logo);
    if (logo && !BuracoGameScreen::isLandscape()) sheet->addChild(logo);
    if (table_.isFourPlayers())
        sheet->setAvatars(table_.getSeatAvatar("SOUTH"), table_.getSeatAvatar("NORTH"),
                          table_.getSeatAvatar("WEST"), table_.getSeatAvatar("EAST"));
    else
        sheet->setAvatars(nullptr, table_.getSeatAvatar("SOUTH"), table_.getSeatAvatar("NORTH"), nullptr);
    sheet->setUserVipAvatar(table_.seats().getUserVipMap(), table_.isFourPlayers());
    if (adverts().destroyAd) adverts().destroyAd(false);
    if (auto ad = table_.getObj("default_ad")) ad->setVisible(false);
    // The completion holds the sheet weakly, so it does not keep it alive by itself; if the sheet
    // is gone by then, nothing more is done.
    std::weak_ptr<BuracoEndGameScreen> weak = sheet;
    table_.animTimeline->append(pf::Tween::to(*sheet, 0.5, {{"alpha", 1}},
                                              {.onComplete =
                                                   [this, weak] {
                                                       if (auto s = weak.lock()) endGameScreenComplete(s);
                                                   },
                                               .owner = table_.owner()}));
}

void BuracoHandEnd::endGameScreenComplete(const std::shared_ptr<BuracoEndGameScreen>& sheet) {
    // A sheet the player has already left is not put on the table. Otherwise the table is cleared
    // once more before the sheet goes in, as queued animations may have run since
    // callMatchGameScreen cleared it.
    if (!sheet || sheet->isLeft()) return;
    table_.clearCards();
    table_.initScreen();
    if (table_.scoreboard) table_.scoreboard->setVisible(false);
    table_.getScoreboardLayer()->addChild(sheet);
    if (Screen::getMaxH() < 1202) bannersOff();
}

void BuracoHandEnd::onMatchEnded() {
    if (table_.scoreboard) table_.scoreboard->setVisible(true);
    endGameScreen.reset();
    table_.GameScreen::onMatchEnded();
}

void BuracoHandEnd::onNewHandDealt() {
    // The new hand gets its own sheet; a pending fallback of the last one is dropped.
    endMatchShowed = false;
    sheetFallback.cancel();
}

// ================================================================ the end of the match

void BuracoHandEnd::endGame(const pf::MapPtr& info) {
    table_.gameBegan = false;
    table_.hideTimerAndGlow();
    // An exception while the match's end is being set up is turned into endOfMatchFailed, so the
    // match still reaches onGameEnded after 3 seconds rather than stopping here.
    try {
        endGameBuraco(info);
    } catch (const std::exception& e) {
        endOfMatchFailed(e);
    }
}

void BuracoHandEnd::endOfMatchFailed(const std::exception& e) {
    // Cleared first because onGameEnded returns early while it is set, and the step planned below
    // would then do nothing.
    finalScreenPending = false;
    DIVUSharedController::log(std::string(e.what()) + "\n" + Logger::stackTrace(),
                              DIVUSharedController::ERROR);
    table_.GameScreen::endGame(nullptr);
    planEndStep(3);
}

void BuracoHandEnd::planEndStep(double seconds) {
    // The table's own end step is the only one: the framework's wait for a match without an end
    // screen would send "onEndGame" a second time.
    table_.matchEnd().dropEndWithoutFinalScreen();
    // At most one end step is pending: a second failure replaces the first one's step, so the time
    // counts from the latest.
    endStep.cancel();
    endStep = table_.owner().delayedCall(seconds, [this] { table_.onGameEnded(); });
}

void BuracoHandEnd::endGameBuraco(const pf::MapPtr& info) {
    const bool swap = sidesSwapped(info);
    int total1 = totalOf(info, "T1"), total2 = totalOf(info, "T2");
    if (swap) std::swap(total1, total2);
    double wait = 0.1;
    // The coins' totals are keyed by TEAM1 and TEAM2 for four players and by SOUTH and NORTH for
    // two, the user's side first after the swap.
    if (TableText::lowerKey(table_.roomType) == "rankeadapro" && TableLooks::getExtraAnimation()) {
        auto points = pf::Map::make();
        points->put(table_.isFourPlayers() ? "TEAM1" : "SOUTH", pf::Value(total1));
        points->put(table_.isFourPlayers() ? "TEAM2" : "NORTH", pf::Value(total2));
        table_.stakes().rankeadaProCoinsAnimation(points, table_.isTwoPlayers());
        // The coins fly to the winners before the end-of-match screen covers the table.
        wait = 5;
    }
    // The inner try is needed because this runs later from the timeline, after endGame's own try
    // has been left. The call stays queued even if something below throws, so initFinalScreen can
    // still run after endOfMatchFailed.
    table_.animTimeline->append(pf::Tween::delayedCall(wait,
                                                       [this, info] {
                                                           try {
                                                               initFinalScreen(info);
                                                           } catch (const std::exception& e) {
                                                               finalScreenFailed(e.what());
                                                           }
                                                       },
                                                       {.owner = table_.owner()}));
    // The end-of-match screen follows: until it shows, the framework's own end of a match without
    // one waits (finalScreenFailed stands for it).
    finalScreenPending = true;
    table_.GameScreen::endGame(info);
}

void BuracoHandEnd::finalScreenFailed(const std::string& why) {
    finalScreenPending = false;
    endLog().error("the end-of-match screen failed: " + why);
    table_.setVisible(true);
    planEndStep(TableEnd::END_WITHOUT_FINAL_SCREEN_S);
}

void BuracoHandEnd::initFinalScreen(const pf::MapPtr& info) {
    // The framework's end of match opens the end-of-match screen from this map, the user's side first.
    const bool swap = sidesSwapped(info);
    int total1 = totalOf(info, "T1"), total2 = totalOf(info, "T2");
    if (swap) std::swap(total1, total2);
    auto nick = [this](const char* seat) {
        return pf::Value(table_.seats().finalScreenNames->hasValue(seat)
                             ? table_.seats().finalScreenNames->get(seat).toText()
                             : std::string());
    };
    auto names1 = std::make_shared<pf::List>(), names2 = std::make_shared<pf::List>();
    names1->push_back(nick("SOUTH"));
    if (table_.isFourPlayers()) {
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
    // The list holds four entries in this fixed order, with null for a seat not in use, so each
    // position keeps its seat: a two-player table with both avatars gives SOUTH, NORTH, null,
    // null.
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        const bool used =
            table_.isFourPlayers() || std::string(seat) == "SOUTH" || std::string(seat) == "NORTH";
        auto widget =
            used && table_.seats().playersAvatars->hasValue(seat) ? table_.getSeatAvatar(seat) : nullptr;
        avatars->push_back(widget ? pf::Value(widget) : pf::Value::null());
    }
    finalInfo->put("AVATARS", pf::Value(avatars));
    if (mapData) finalInfo->put("RANKING_DATA", pf::Value(mapData));
    if (!myPointsData.empty()) finalInfo->put("MY_POINTS", pf::Value(myPointsData));
    if (table_.scoreboard) table_.scoreboard->setVisible(false);
    finalScreenPending = false;
    if (!table_.openFinalScreen(finalInfo)) {
        finalScreenFailed("no end-of-match screen was made");
        return;
    }
    // The screen leads on when it closes: a step planned after a failed end of the match would
    // clear the table under it and tell the referee twice (BuracoEndOfHandTest
    // AFailedEndOfTheMatchTellsTheRefereeOnce).
    endStep.cancel();
    if (table_.scoreboard) {
        const auto screen = table_.matchEnd().finalScreen;
        // The match time is handed to the table before the scoreboard's timers stop, and only then
        // is the scoreboard pointed at the end screen.
        table_.setMatchTime(table_.matchEnd().scoreboardMatchTime());
        table_.scoreboard->stopTimers();
        table_.scoreboard->setMatchTimerEndScreen(screen.get());
    }
    table_.updatePreviousPoints(0, 0);
}

void BuracoHandEnd::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    // Data that arrives before the screen is built waits here for initFinalScreen, which adds it
    // to the map; a null map or empty points are left out there.
    mapData = map;
    myPointsData = points;
    // Data that comes after the end-of-match screen was built stays with the table.
    table_.keepFinalScreenRankingData(map, points);
}

void BuracoHandEnd::onGameEnded() {
    // Does nothing while a hand is under way or the final screen is still to come. Cancelling
    // endStep keeps a planned step from ending the table a second time after a direct call.
    if (table_.gameBegan || finalScreenPending) return;
    endStep.cancel();
    table_.clearCards();
    // A match that ended before its last sheet showed still has the reveal's badges on the table.
    table_.initScreen();
    table_.GameScreen::onGameEnded();
    if (!table_.gameScreen) return;
    for (const auto& seat : BuracoClips::seatNames()) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = table_.gameScreen->getChildByName("avatar_hide_" + s);
        auto place = table_.gameScreen->getChildByName("avatar_show_" + s);
        // A hidden avatar stays where it is; the others glide in 1 second to their enlarged
        // places, taking the spot's scaleX as their scale.
        if (!avatar || !place || !avatar->visible()) continue;
        pf::Tween::to(*avatar, 1, {{"x", place->x()}, {"y", place->y()}, {"scale", place->scaleX()}},
                      {.owner = table_.owner()});
    }
}

}  // namespace zt
