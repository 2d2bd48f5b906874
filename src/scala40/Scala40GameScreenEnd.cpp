// The end of each deal on the Scala 40 table (the hands shown, the knock animation, the call for the next
// deal), the calls that frame a rebuild of a running table, the seats that leave or are put out, and the
// table's clean-up.
#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"

namespace zt {

// ---------------------------------------------------------------------- the end of a deal

void Scala40GameScreen::endMatch(const pf::MapPtr& points) {
    faceUpEnable = false;
    queue(0.1, [this] { endMatchTimeline(); });
    updateScore(points);
}

void Scala40GameScreen::endMatchTimeline() {
    if (turns().otherPlayersLightTimer) turns().otherPlayersLightTimer->stop();
    if (auto light = getObjAs<pf::DisplayObjectContainer>("current_player_south"))
        if (auto bar = light->getChildByName("bar")) pf::Tween::killTweensOf(*bar);
    showAllCards();
    queue(0.5, [this] {
        auto knock = getObjAs<pf::MovieClip>("batidaAnim");
        if (!knock) return;
        knock->setVisible(true);
        moveToTop(knock);
        // A seat that laid its whole hand down in one turn gets the longer knock.
        knock->gotoAndPlay(isOpeningAndKnocking ? 41 : 2);
    });
    queue(3, [this] { propagateMethod("onEndMatch", pf::List::make()); });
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
        updatePointsBadge(seat, playersPoints.count(seat) ? playersPoints[seat] : 0, false);
    }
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

// ---------------------------------------------------------------------- deck style

void Scala40GameScreen::changeCardType(const std::string& cardType) {
    for (const auto& c : cards)
        if (c) c->changeCardType(cardType);
}

// ---------------------------------------------------------------------- clean-up

void Scala40GameScreen::deInit() {
    ++countSerial;
    GameScreen::deInit();
}

}  // namespace zt
