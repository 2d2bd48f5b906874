#include <algorithm>

#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianSystem.h"
#include "conquian/system/ConquianValues.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "utils/Logger.h"

namespace zt {

namespace {

/// A record field of a map from seat to a typed value, stored as a Map.
template <class T>
void addSeatMap(pf::RecordType& t, const std::string& name,
                std::map<std::string, T> ConquianSystem::*member) {
    t.field(
        name,
        [member](const pf::Record& r) {
            auto map = pf::Map::make();
            for (const auto& [seat, v] : static_cast<const ConquianSystem&>(r).*member)
                map->put(seat, pf::toValue(v));
            return pf::Value(map);
        },
        [member](pf::Record& r, const pf::Value& v) {
            auto& out = static_cast<ConquianSystem&>(r).*member;
            out.clear();
            if (auto map = v.map())
                for (const auto& key : map->getKeys()) out[key] = pf::fromValue<T>(map->get(key));
        });
}

bool isSeatOrNone(const std::optional<std::string>& seat) {
    return !seat || ConquianRules::isSeat(*seat);
}

}  // namespace

const pf::RecordType& ConquianSystem::type() {
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<ConquianSystem>(ALIAS);
        r.field("myPlayer", &ConquianSystem::myPlayer)
            .field("positions", &ConquianSystem::positions)
            .field("botLevel", &ConquianSystem::botLevel)
            .field("currentPlayer", &ConquianSystem::currentPlayer)
            .field("turnOwner", &ConquianSystem::turnOwner)
            .field("currentPlayerPlay", &ConquianSystem::currentPlayerPlay)
            .field("positionForzarPlay", &ConquianSystem::positionForzarPlay)
            .field("meldForzarPlay", &ConquianSystem::meldForzarPlay)
            .field("cardToShowForzarMark", &ConquianSystem::cardToShowForzarMark)
            .field("discardCard", &ConquianSystem::discardCard)
            .field("oldDiscardCard", &ConquianSystem::oldDiscardCard)
            .field("discardPile", &ConquianSystem::discardPile)
            .field("meldsToSelect", &ConquianSystem::meldsToSelect)
            .field("needCambiar", &ConquianSystem::needCambiar)
            .field("needDiscard", &ConquianSystem::needDiscard)
            .field("alreadyQuiero", &ConquianSystem::alreadyQuiero)
            .field("deck", &ConquianSystem::deck)
            .field("elapsedTime", &ConquianSystem::elapsedTime)
            .field("gameEnded", &ConquianSystem::gameEnded)
            .field("winner", &ConquianSystem::winner)
            .field("deckRanOut", &ConquianSystem::deckRanOut);
        addSeatMap(r, "botsToUse", &ConquianSystem::botsToUse);
        addSeatMap(r, "hands", &ConquianSystem::hands);
        addSeatMap(r, "meldsInBoard", &ConquianSystem::meldsInBoard);
        addSeatMap(r, "nickPerPosition", &ConquianSystem::nickPerPosition);
        addSeatMap(r, "playerActionMap", &ConquianSystem::playerActionMap);
        addSeatMap(r, "playersAlreadyCambiarPlayed", &ConquianSystem::playersAlreadyCambiarPlayed);
        addSeatMap(r, "finalPoints", &ConquianSystem::finalPoints);
        return r;
    }();
    return t;
}

void ConquianSystem::registerSaveClasses() {
    SaveGame::addClass(type());
}

bool ConquianSystem::restorable() const {
    if (positions != ConquianRules::seats() || botLevel < 1 || botLevel > 3) return false;
    if (!ConquianRules::isSeat(currentPlayer) || !ConquianRules::isSeat(turnOwner)) return false;
    if (!isSeatOrNone(currentPlayerPlay) || !isSeatOrNone(positionForzarPlay)) return false;
    for (const auto& seat : positions)
        if (!hands.count(seat)) return false;
    for (const auto& [seat, m] : meldsInBoard) {
        if (!ConquianRules::isSeat(seat)) return false;
        for (const auto& meld : m)
            if (!ConquianRules::isValid(meld)) return false;
    }
    auto all = allCards();
    std::sort(all.begin(), all.end());
    auto deck40 = ConquianRules::deckCodes();
    std::sort(deck40.begin(), deck40.end());
    return all == deck40;
}

bool ConquianSystem::refresh() {
    if (!restorable()) {
        conquianLog().warn("A saved game that cannot be played on was not restored");
        return false;
    }
    tell("beginDistribution");
    tell("clearLists");
    tell("refreshCardsInGame", {ConquianValues::codes(ConquianRules::deckCodes())});
    auto optional = [](const OptionalId& id) { return id ? pf::Value(*id) : pf::Value::null(); };
    tell("refreshDeckList", {ConquianValues::codes(deck), optional(discardCard), optional(oldDiscardCard)});
    refreshSeats();
    tell("setNeedCambiar", {needCambiar});
    if (needCambiar) {
        tell("showActionButtons", {"cambiar"});
        tell("addActionButtons");
        // Only the bot cards not passed yet move again.
        std::string east, north;
        if (!playersAlreadyCambiarPlayed.count("EAST"))
            east = botSystem_ ? botSystem_->onCambiarPlay("EAST") : std::string();
        if (!playersAlreadyCambiarPlayed.count("NORTH"))
            north = botSystem_ ? botSystem_->onCambiarPlay("NORTH") : std::string();
        if (!playersAlreadyCambiarPlayed.count("EAST"))
            recordCambiar("EAST",
                          ConquianRules::contains(hands["EAST"], east) ? east : hands["EAST"].front());
        if (!playersAlreadyCambiarPlayed.count("NORTH"))
            recordCambiar("NORTH",
                          ConquianRules::contains(hands["NORTH"], north) ? north : hands["NORTH"].front());
    } else if (gameEnded) {
        // The end shows again with the points the game ended with.
        auto map = pf::Map::make();
        for (const auto& [seat, p] : finalPoints) map->put(seat, p);
        tell("setPlayerPoints", {map});
        tell("cortarPlay", {winner, deckRanOut});
    } else {
        refreshPlay();
    }
    tell("refreshEnded");
    tell("restoreElapsedTime", {static_cast<double>(elapsedTime)});
    return true;
}

void ConquianSystem::refreshSeats() {
    for (const auto& seat : positions) {
        const std::string nick = nickPerPosition.count(seat) ? nickPerPosition.at(seat) : std::string();
        const int index = botsToUse.count(seat) ? botsToUse.at(seat) : 0;
        tell("enterPlayer", {seat, nick, isBot(seat) ? facts_.botPicture(index) : facts_.avatar()});
        Ids sorted = hand(seat);
        std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return a.substr(0, 3) < b.substr(0, 3);
        });
        if (botSystem_) botSystem_->setBotHand(seat, hand(seat));
        tell("refreshHand", {seat, ConquianValues::codes(sorted)});
        tell("refreshMelds", {seat, ConquianValues::melds(melds(seat)), static_cast<int>(hand(seat).size()),
                              cardToShowForzarMark ? pf::Value(*cardToShowForzarMark) : pf::Value::null()});
    }
}

void ConquianSystem::refreshPlay() {
    auto optional = [](const OptionalId& id) { return id ? pf::Value(*id) : pf::Value::null(); };
    // The user as turn owner before the draw gets no set, so that the table asks for the draw.
    const bool drawDue = turnOwner == myPlayer && currentPlayer == myPlayer && !discardCard &&
                         !currentPlayerPlay && !positionForzarPlay;
    pf::Value set = pf::Value::null();
    if (currentPlayer == myPlayer && !drawDue) {
        const auto b = checkMeldsToShowButtons();
        meldsToSelect = b.meldToSelect;
        set = b.set;
    }
    tell("refreshCurrentPlayer", {currentPlayer, optional(currentPlayerPlay), optional(positionForzarPlay),
                                  turnOwner, optional(discardCard), set});
    if (botSystem_) {
        botSystem_->setDiscardCard(discardCard);
        botSystem_->setCurrentPlayer(currentPlayer);
    }
    if (playerActionMap.size() == 3 && deck.empty()) {
        verifyWinner();
        return;
    }
    for (const auto& [seat, action] : playerActionMap) showBalloon(action, seat);
    // A save can fall between a move and the engine's own timed step (a forced take, a card that
    // came back): the move cycle runs that step again from the seat before.
    const auto ownerAction = playerActionMap.find(turnOwner);
    const bool cameBack = !currentPlayerPlay && currentPlayer == turnOwner && discardCard &&
                          ownerAction != playerActionMap.end() &&
                          (ownerAction->second == "pasar" || ownerAction->second == "forzar");
    if ((positionForzarPlay && *positionForzarPlay == currentPlayer) ||
        (currentPlayerPlay && *currentPlayerPlay == currentPlayer) || cameBack) {
        currentPlayer = ConquianRules::nextSeat(ConquianRules::nextSeat(currentPlayer));
        nextPlayer();
        return;
    }
    if (isBot(currentPlayer) && botSystem_) {
        if (discardCard)
            botSystem_->onBotPlay();
        else
            botSystem_->onBotBuy();
    }
}

}  // namespace zt
