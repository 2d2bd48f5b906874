#include <algorithm>
#include <set>

#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianSavedCards.h"
#include "conquian/system/ConquianSeatMaps.h"
#include "conquian/system/ConquianSystem.h"
#include "conquian/system/ConquianValues.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "utils/Logger.h"

namespace zt {

namespace {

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
            .field("meldsToSelect", &ConquianSystem::meldsToSelect)
            .field("needCambiar", &ConquianSystem::needCambiar)
            .field("needDiscard", &ConquianSystem::needDiscard)
            .field("alreadyQuiero", &ConquianSystem::alreadyQuiero)
            .field("sysContainerType", &ConquianSystem::sysContainerType)
            .field("cardsPerPlayer", &ConquianSystem::cardsPerPlayer)
            .field("elapsedTime", &ConquianSystem::elapsedTime)
            .field("enginePending", &ConquianSystem::enginePending)
            .field("enginePendingSeat", &ConquianSystem::enginePendingSeat);
        r.field(
            "botSystem",
            [](const pf::Record& rec) {
                auto bot = std::dynamic_pointer_cast<ConquianBot>(
                    static_cast<const ConquianSystem&>(rec).botSystem_);
                return bot ? pf::Value(bot) : pf::Value::null();
            },
            [](pf::Record& rec, const pf::Value& v) {
                if (auto bot = v.recordAs<ConquianBot>()) static_cast<ConquianSystem&>(rec).botSystem_ = bot;
            });
        addSeatMapField(r, "botsToUse", &ConquianSystem::botsToUse);
        // The deck and the hands are saved as card containers; the bots' record names the same hands.
        r.field(
            "deck",
            [](const pf::Record& rec) {
                const auto& sys = static_cast<const ConquianSystem&>(rec);
                return pf::Value(std::static_pointer_cast<pf::Record>(sys.savedCards().box("deck", sys.deck)));
            },
            [](pf::Record& rec, const pf::Value& v) {
                static_cast<ConquianSystem&>(rec).deck = ConquianSavedCards::read(v).value_or(Ids{});
            });
        r.field(
            "hands",
            [](const pf::Record& rec) {
                const auto& sys = static_cast<const ConquianSystem&>(rec);
                return sys.savedCards().hands(sys.hands);
            },
            [](pf::Record& rec, const pf::Value& v) {
                static_cast<ConquianSystem&>(rec).hands = ConquianSavedCards::readHands(v);
            });
        addSeatMapField(r, "meldsInBoard", &ConquianSystem::meldsInBoard);
        addSeatMapField(r, "nickPerPosition", &ConquianSystem::nickPerPosition);
        addSeatMapField(r, "playerActionMap", &ConquianSystem::playerActionMap);
        addSeatMapField(r, "playersAlreadyCambiarPlayed", &ConquianSystem::playersAlreadyCambiarPlayed);
        // Older saves listed the cards under the offered card; they are out of play, so the list is
        // read past and nothing of the game is lost without it.
        r.readOnly("discardPile", [](pf::Record&, const pf::Value&) {});
        return r;
    }();
    return t;
}

void ConquianSystem::registerSaveClasses() {
    SaveGame::addClass(type());
    SaveGame::addClass(ConquianBot::type());
}

bool ConquianSystem::restorable() const {
    if (positions != ConquianRules::seats() || botLevel < 1 || botLevel > 3) return false;
    // The next deal is made with these: only the game's own deal can be made from its 40 cards.
    if (sysContainerType != 0 || cardsPerPlayer != ConquianRules::CARDS_PER_PLAYER) return false;
    if (!ConquianRules::isSeat(currentPlayer) || !ConquianRules::isSeat(turnOwner)) return false;
    if (!isSeatOrNone(currentPlayerPlay) || !isSeatOrNone(positionForzarPlay)) return false;
    // A step left waiting is one the engine runs, for a seat of the game.
    static const std::set<std::string> steps = {"forcedTake", "forcedMove", "paidBack", "drawnBack"};
    if (!enginePending.empty() && (!steps.count(enginePending) || !ConquianRules::isSeat(enginePendingSeat)))
        return false;
    for (const auto& seat : positions)
        if (!hands.count(seat)) return false;
    // An open exchange goes on with a card from each bot hand that has not passed one yet.
    if (needCambiar)
        for (const auto& seat : positions)
            if (isBot(seat) && !playersAlreadyCambiarPlayed.count(seat) && hands.at(seat).empty())
                return false;
    for (const auto& [seat, m] : meldsInBoard) {
        if (!ConquianRules::isSeat(seat)) return false;
        for (const auto& meld : m)
            if (!ConquianRules::isValid(meld)) return false;
    }
    // The cards not held lie on the discard pile, which no save lists: what can be checked is that
    // every card held, and the pile's visible card, is a card of the deck and in one place only.
    auto held = heldCards();
    if (oldDiscardCard) held.push_back(*oldDiscardCard);
    std::sort(held.begin(), held.end());
    if (std::adjacent_find(held.begin(), held.end()) != held.end()) return false;
    auto deck40 = ConquianRules::deckCodes();
    std::sort(deck40.begin(), deck40.end());
    return std::includes(deck40.begin(), deck40.end(), held.begin(), held.end());
}

bool ConquianSystem::refresh() {
    if (!restorable()) {
        conquianLog().warn("A saved game that cannot be played on was not restored");
        return false;
    }
    // A game saved before its bots had a record of their own gets a new driver at its level.
    if (!botSystem_ && !fixedBot_) botSystem_ = std::make_shared<ConquianBot>(botLevel);
    if (fixedBot_) botSystem_ = fixedBot_;
    linkBot();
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
    } else if (someSeatWentOut()) {
        // The end shows again; its points were given when it ended and are not sent again.
        gameEnded = true;
        winner = currentPlayer;
        deckRanOut = false;
        tell("cortarPlay", {currentPlayer});
    } else {
        refreshPlay();
    }
    tell("refreshEnded");
    tell("restoreElapsedTime", {static_cast<double>(elapsedTime)});
    return true;
}

void ConquianSystem::refreshSeats() {
    for (const auto& seat : positions) {
        // The user comes back under the alias signed in now, as at a start; the bots keep theirs.
        const std::string nick = !isBot(seat)                  ? facts_.alias()
                                 : nickPerPosition.count(seat) ? nickPerPosition.at(seat)
                                                               : std::string();
        nickPerPosition[seat] = nick;
        tell("enterPlayer", {seat, nick, avatarOf(seat)});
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

bool ConquianSystem::someSeatWentOut() const {
    for (const auto& seat : positions)
        if (static_cast<int>(ConquianRules::cardsOf(melds(seat)).size()) >= ConquianRules::CARDS_TO_GO_OUT)
            return true;
    return false;
}

bool ConquianSystem::drawDue() const {
    // A seat that used the offered card has nothing on offer either, but owes a pay.
    return currentPlayer == turnOwner && !discardCard && !currentPlayerPlay && !positionForzarPlay &&
           !needDiscard;
}

bool ConquianSystem::cardWentRound() const {
    // A seat that took the card (quiero, agrupar, forzar) still has its move to make.
    for (const auto& seat : positions) {
        auto it = playerActionMap.find(seat);
        if (it == playerActionMap.end() || (it->second != "pasar" && it->second != "pagar")) return false;
    }
    return !positions.empty();
}

void ConquianSystem::refreshPlay() {
    auto optional = [](const OptionalId& id) { return id ? pf::Value(*id) : pf::Value::null(); };
    // The user as turn owner before the draw gets no set, so that the table asks for the draw.
    pf::Value set = pf::Value::null();
    if (currentPlayer == myPlayer && !drawDue()) set = chooseButtons();
    tell("refreshCurrentPlayer", {currentPlayer, optional(currentPlayerPlay), optional(positionForzarPlay),
                                  turnOwner, optional(discardCard), set});
    if (botSystem_) {
        botSystem_->setDiscardCard(discardCard);
        botSystem_->setCurrentPlayer(currentPlayer);
    }
    if (deck.empty() && cardWentRound()) {
        // The last card went round untaken: the game ends by the empty deck here, not after a wait.
        enginePending.clear();
        enginePendingSeat.clear();
        verifyWinner();
        return;
    }
    for (const auto& [seat, action] : playerActionMap) showBalloon(action, seat);
    // A save can fall inside one of the engine's own waits (a forced take, a card that came back):
    // that step runs again.
    if (resumeEngineStep()) return;
    if (!isBot(currentPlayer) || !botSystem_) return;
    // The bot's own step under way goes on where it was.
    if (botSystem_->resume()) return;
    if (discardCard)
        botSystem_->onBotPlay();
    else if (drawDue())
        botSystem_->onBotBuy();
    else
        botSystem_->onBotForzar();
}

}  // namespace zt
