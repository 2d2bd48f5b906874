// The end of each deal on the Scala 40 table (the hands shown, an advert between training deals, the knock
// animation, the call for the next deal), the loss screen of a user put out, the calls that frame a rebuild
// of a running table, the seats that leave or are put out, the guided first deal's hooks, the restart in a
// fresh table, and the table's clean-up.
#include <algorithm>
#include <stdexcept>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableReopen.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/system/Scala40System.h"
#include "utils/WireNumber.h"

namespace zt {

// ---------------------------------------------------------------------- the end of a deal

void Scala40GameScreen::endMatch(const pf::MapPtr& points) {
    faceUpEnable = false;
    queue(0.1, [this, points] { endingMatch(points); });
}

void Scala40GameScreen::endingMatch(const pf::MapPtr& points) {
    if (auto& ring = turns().otherPlayersLightTimer) {
        ring->stop();
        ring->removeEventListeners(pf::TimerEvent::TIMER);
    }
    if (auto light = getObjAs<pf::DisplayObjectContainer>("current_player_south"))
        if (auto bar = light->getChildByName("bar")) pf::Tween::killTweensOf(*bar);
    showAllCards();
    const int mine =
        points ? WireNumber::toIntOr(points->get(myPlayerPos), 0, "endingMatch " + myPlayerPos) : 0;
    const int64_t now = pf::EventLoop::current().now();
    // Between training deals an advert may come, at most once every 30 s, for a user with adverts. It is
    // asked on the clock, a second from now, whatever the table still has to play; the knock and the
    // next deal wait for its close.
    if (isTreino() && mine < 101 && hasAds() && now - startTime > AD_SPACING_MS &&
        adChance.getNext() * 11 <= 7) {
        owner().delayedCall(1, [this] { playAd(); });
    } else {
        queue(0.5, [this] { playBatidaAnim(); });
        queue(3, [this] { propagateMethod("onEndMatch", pf::List::make()); });
    }
    updateScore(points);
}

void Scala40GameScreen::playAd() {
    if (interstitial_.show(owner(), AD_WAIT_S, [this] { resumeAnimes(); }))
        startTime = pf::EventLoop::current().now();
}

void Scala40GameScreen::resumeAnimes() {
    interstitial_.cancel();
    ++knockSerial_;
    const uint64_t serial = knockSerial_;
    queue(1, [this, serial] {
        if (serial == knockSerial_) playBatidaAnim();
    });
    queue(5, [this, serial] {
        if (serial == knockSerial_) propagateMethod("onEndMatch", pf::List::make());
    });
}

void Scala40GameScreen::playBatidaAnim() {
    auto knock = getObjAs<pf::MovieClip>("batidaAnim");
    if (!knock) return;
    knock->setVisible(true);
    moveToTop(knock);
    // A seat that laid its whole hand down in one turn gets the longer knock; the clip stays on its last
    // frame until the next deal hides it.
    const int first = isOpeningAndKnocking ? 41 : 2;
    const int last = isOpeningAndKnocking ? knock->totalFrames() : 40;
    knock->gotoAndStop(first);
    AnimationPlayer::play(knock, first, last, KNOCK_FPS, false, 1);
}

// ---------------------------------------------------------------------- a user put out

void Scala40GameScreen::showLoserKickedOutScreenAndForceClose() {
    auto points = pf::Map::make();
    for (const auto& [seat, p] : playersPoints) points->put(seat, pf::Value(p));
    showPutOutScreen(points);
}

// ---------------------------------------------------------------------- rebuilds

void Scala40GameScreen::beginRefresh() {
    GameScreen::beginDistribution();
    clearLists();
}

void Scala40GameScreen::endRefresh() {
    isCardsSelectable = true;
}

void Scala40GameScreen::finishLoading(const Ids& positions) {
    queueGroup(avatarsToGameSpots(positions, 0.1));
}

void Scala40GameScreen::refreshCardToJustify(const std::string& cardId) {
    queue(1, [this, cardId] {
        if (auto card = getCardAtList(cardId, southHandList)) {
            lastBoughtCard = card;
            card->setHighlight5(true);
        }
    });
}

// ---------------------------------------------------------------------- seats

void Scala40GameScreen::hideHand(const std::string& position) {
    GameScreen::hideHand(position);
    const std::string s = TableText::lowerKey(position);
    if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) {
        avatar->gotoAndStop("inGame");
        if (auto vip = avatar->getChildByName(s == "east" ? "bottom_right" : "bottom_left"))
            vip->setVisible(false);
    }
}

void Scala40GameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    const std::string s = TableText::lowerKey(position);
    if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) {
        avatar->gotoAndStop("inGame");
        if (auto vip = avatar->getChildByName(s == "east" ? "bottom_right" : "bottom_left"))
            vip->setVisible(isVip);
    }
}

void Scala40GameScreen::updateLoserPlayers(const pf::MapPtr& nicks) {
    if (!nicks) return;
    // The seats put out are seated again, each with its points.
    for (const auto& seat : nicks->getKeys()) {
        const std::string nick = nicks->get(seat).toText();
        enterPlayer(seat, nick, nick);
        showPointsBadge(seat, playersPoints.count(seat) ? playersPoints[seat] : 0);
    }
}

// ---------------------------------------------------------------------- the guided first deal

void Scala40GameScreen::showTutorial() {
    tutorial_.show();
}

void Scala40GameScreen::nextTutorialFrame(pf::Event*) {
    tutorial_.next();
}

void Scala40GameScreen::exitTutorial(pf::Event* e) {
    closeTutorial(true);
    GameScreen::exitTutorial(e);
}

void Scala40GameScreen::closeTutorial(bool skipped) {
    tutorial_.close(skipped);
}

// ---------------------------------------------------------------------- chat

void Scala40GameScreen::userMessage(const std::string& userName, const std::string& msg,
                                    const std::string& pos) {
    GameScreen::userMessage(userName, msg, pos);
    if (pos == myPlayerPos) staff_.run(msg);
}

void Scala40GameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                                   TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    if (const std::string replay = staff_.wrappedReplay(); !replay.empty())
        DIVUSharedController::log(replay, DIVUSharedController::INFO);
    GameScreen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
}

// ---------------------------------------------------------------------- restart

void Scala40GameScreen::restartLater(double seconds) {
    queue(seconds, [this] { reinitGameScreen(); });
}

void Scala40GameScreen::reinitGameScreen() {
    auto keep = self();
    if (engine) engine->setGui({});
    engine.reset();
    TableReopen::restart(*this, [this]() -> std::shared_ptr<GameScreen> {
        if (!DIVUUser::getInstance()) createFakeUser();
        return GameScreen::make<Scala40GameScreen>(gameType, roomType, playerId, extraArgs, autoBot, false);
    });
}

// ---------------------------------------------------------------------- deck style

void Scala40GameScreen::changeCardType(const std::string& cardType) {
    for (const auto& c : cards)
        if (c) c->changeCardType(cardType);
}

// ---------------------------------------------------------------------- clean-up

void Scala40GameScreen::deInit() {
    ++countSerial;
    ++knockSerial_;
    interstitial_.cancel();
    GameScreen::deInit();
}

}  // namespace zt
