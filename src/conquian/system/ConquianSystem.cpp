/*
 * Runs the opening of a three-seat card game and guards the calls that reach it from the table.
 * Control passes from the choice of level to seating, shuffling and dealing, then waits for the
 * table to report ready; the bots then pick the cards they pass on, and the user's pick completes
 * the exchange and opens play. After that, the user's actions are checked against the phase and
 * handed to the plays. Hands, deck and phase flags are shared by all these steps, and the table
 * and the bot driver are told of changes as they happen.
 */
#include "conquian/system/ConquianSystem.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianValues.h"
#include "game/AvatarBotChooser.h"
#include "platform/value/Map.h"
#include "system/LocalEngineCalls.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// The cast to unsigned char is needed because tolower is undefined for a negative char.
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const pf::MethodTable& conquianCalls() {
    static const pf::MethodTable table =
        pf::MethodTable::of<ConquianSystem>()
            .add("onReadyToPlay", &ConquianSystem::onReadyToPlay)
            .add("onPlayMobile", &ConquianSystem::onPlayMobile, {pf::Value::null(), pf::Value::null()})
            .add("deckBuying", &ConquianSystem::deckBuyingCall)
            .add("closeTutorial", &ConquianSystem::closeTutorial)
            .add("nextPlayerTutorial", &ConquianSystem::nextPlayerTutorial)
            .add("onFillWithBots", &ConquianSystem::onFillWithBots)
            .add("onEndGame", &ConquianSystem::onEndGame)
            .add("onPropagableAction", &ConquianSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &ConquianSystem::onUserMessage, {pf::Value(false)});
    return table;
}

}  // namespace

Logger& conquianLog() {
    static Logger& l = Logger::getLogger("conquian::ConquianSystem");
    return l;
}

ConquianSystem::ConquianSystem(std::weak_ptr<SystemTable> table, std::shared_ptr<SystemTimers> timers,
                               bool tutorial)
    : isTutorial(tutorial), gui_(std::move(table)), timers_(std::move(timers)) {}

void ConquianSystem::setStaffSwitches(bool enabled, int seed) {
    CHEAT_ENABLED = enabled;
    CHEAT_SEED = seed;
}

const pf::MethodTable& ConquianSystem::methodTable() const {
    static const pf::MethodTable table = LocalEngineCalls::published<ConquianSystem>(
        conquianCalls(), [](ConquianSystem& e, const std::string& name, const pf::List& args) {
            return LocalEngineCalls::answer(e, conquianCalls(), name, args, conquianLog(), "ConquianSystem",
                                            pf::Value());
        });
    return table;
}

pf::Value ConquianSystem::tell(const std::string& method, pf::List args) {
    return LocalEngineCalls::tell(gui_, method, args, conquianLog());
}

// Without timers the step is dropped, not run at once. The waiting closure holds the engine
// weakly, so it does not itself keep a dropped engine alive. The engine must be owned by a
// shared_ptr, or shared_from_this fails.
void ConquianSystem::after(int64_t ms, std::function<void()> step) {
    if (!timers_) return;
    std::weak_ptr<ConquianSystem> weak = std::static_pointer_cast<ConquianSystem>(shared_from_this());
    timers_->schedule(ms, [weak, step = std::move(step)] {
        // A step that falls due after the table was left changes nothing.
        auto self = weak.lock();
        if (self && self->hasGui()) step();
    });
}

// Only the engine's own kind of bot is given the engine; a driver of another type, as setBot may
// supply, is left as it is.
void ConquianSystem::linkBot() {
    if (auto bot = std::dynamic_pointer_cast<ConquianBot>(botSystem_))
        bot->setSystem(std::static_pointer_cast<ConquianSystem>(shared_from_this()));
}

// Guards the user's plays outside the exchange and logs the refusal itself, so callers simply
// return on false.
bool ConquianSystem::userMove(const std::string& what) const {
    // While one of the engine's own steps waits (a card coming back, a forced take) nobody moves.
    if (gameEnded || currentPlayer != myPlayer || positions.empty() || !enginePending.empty()) {
        conquianLog().warn("Ignored " + what + ": not the user's move");
        return false;
    }
    return true;
}

void ConquianSystem::onBeginConfirmation() {
    // The facts are asked only before the first game, while no seats are set. Once closeTutorial
    // has cleared the flag, a later call does not turn the lesson on again.
    if (!isTutorial && positions.empty()) isTutorial = facts_.tutorial();
    if (isTutorial) {
        startGame(1);
        return;
    }
    if (!facts_.chooseLevel) {
        conquianLog().warn("No bot-level dialog to ask for the level: the game waits for onFillWithBots");
        return;
    }
    std::weak_ptr<pf::Record> alive = weak_from_this();
    facts_.chooseLevel([this, alive](int level) {
        // The dialog may answer after the engine is gone, so the weak pointer must be tested
        // first: hasGui and onFillWithBots both use the raw this.
        if (alive.expired() || !hasGui()) return;
        onFillWithBots(level);
    });
}

void ConquianSystem::onFillWithBots(int level) {
    if (level < 1 || level > 3) {
        conquianLog().warn("Ignored a bot level out of range: " + std::to_string(level));
        return;
    }
    // Filled seats with no end reached mean a game is under way. After the end the same call is
    // accepted and starts a new game.
    if (!positions.empty() && !gameEnded) {
        conquianLog().warn("Ignored onFillWithBots during a game");
        return;
    }
    startGame(level);
}

// Order matters here: the driver must exist before deal hands it cards, and seatBots must run
// before the loop that looks up each bot's nick. A fixed driver replaces the engine's own bot, so
// the level is then recorded but builds nothing.
void ConquianSystem::startGame(int level) {
    positions = ConquianRules::seats();
    botLevel = level;
    if (fixedBot_) {
        botSystem_ = fixedBot_;
    } else {
        auto bot = std::make_shared<ConquianBot>(level);
        bot->isTutorial = isTutorial;
        botSystem_ = bot;
        linkBot();
    }
    gameEnded = false;
    finalPoints.clear();
    winner.clear();
    deckRanOut = false;
    seatBots();
    for (const auto& seat : positions) {
        const std::string nick =
            isBot(seat) ? AvatarBotChooser::getBotNick(botsToUse.at(seat), true) : facts_.alias();
        nickPerPosition[seat] = nick;
        tell("enterPlayer", {seat, nick, avatarOf(seat)});
    }
    deal();
}

std::string ConquianSystem::avatarOf(const std::string& seat) const {
    if (!isBot(seat)) return facts_.avatar();
    // A bot's picture follows from its nick: the seat gets the plain bot avatar of its person.
    auto it = botsToUse.find(seat);
    // A seat without a person, or with an index outside the list, falls back to person 0, so the
    // lookup stays in range.
    const int index = it == botsToUse.end() || it->second < 0 || it->second >= botPersons() ? 0 : it->second;
    return AvatarBotChooser::getBotAvatar(index);
}

int ConquianSystem::botPersons() {
    return static_cast<int>(AvatarBotChooser::conquianBots().size());
}

// Uses the table's draw where it names a seat, else the fallback. With ten persons and a draw of 5
// for both seats, "EAST" keeps 5 and "NORTH" moves on to 6; with no draw they get 0 and 1. The
// step past used persons wraps round and ends only at a free one, so the list must hold at least
// two.
void ConquianSystem::seatBots() {
    const pf::Value drawn = tell("getMapByPositionOfOfflineBotsIndex");
    const int persons = botPersons();
    std::set<int> used;
    int fallback = 0;
    for (const char* seat : {"EAST", "NORTH"}) {
        int index = drawn.isMap() && drawn.map()->contains(seat) ? drawn.map()->get(seat).toInt() : fallback;
        // Only the persons that exist have names and pictures, and no two bots are alike.
        if (index < 0 || index >= persons) {
            conquianLog().warn("A bot person out of range was replaced: " + std::to_string(index));
            index = fallback;
        }
        while (used.count(index)) index = (index + 1) % persons;
        used.insert(index);
        botsToUse[seat] = index;
        fallback = (index + 1) % persons;
    }
}

// Everything left from the last game is cleared before the first card moves. The table hears the
// steps in the order it shows them, and saving stays off from here until the exchange is complete.
void ConquianSystem::deal() {
    hands.clear();
    meldsInBoard.clear();
    for (const auto& seat : positions) {
        hands[seat] = {};
        meldsInBoard[seat] = {};
    }
    discardCard.reset();
    oldDiscardCard.reset();
    enginePending.clear();
    enginePendingSeat.clear();
    lessonHoldsMove = false;
    currentPlayerPlay.reset();
    positionForzarPlay.reset();
    meldForzarPlay.clear();
    cardToShowForzarMark.reset();
    meldsToSelect.clear();
    playerActionMap.clear();
    playersAlreadyCambiarPlayed.clear();
    needCambiar = needDiscard = alreadyQuiero = false;
    // Suits o, e, c, p; within a suit the numbers 1 to 7, 11, 12, 13 weighing 1 to 10.
    const SysContainerPtr container = SysCardFactory::createSysContainer(sysContainerType);
    container->createDeckWithWeights({1, 2, 3, 4, 5, 6, 7, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                     false, "a");
    // A switch other than 0 seeds the shared generator again at each deal, and must do so before
    // the shuffle; 0 leaves the generator as it is.
    if (CHEAT_SEED != 0) SysContainer2::rd() = Random(static_cast<uint32_t>(CHEAT_SEED));
    tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});
    tell("beginDistribution");
    tell("createDeck", {ConquianRules::DECK_SIZE});
    container->randomizeCards();
    deck = container->getCardsId();
    tell("setCanSave", {false});
    // The lesson wins over the staff deal when both are set. Hands are listed in seat order,
    // "SOUTH" first, and the last code of the final list ends up at the back of the deck, here
    // "p11a08".
    if (isTutorial) {
        facts_.dropSaves();
        dealFixed({{"o01a01", "c01a01", "e03a03", "e04a04", "p06a06", "c07a07", "o11a08", "e11a08"},
                   {"e13a10", "o13a10", "p13a10", "p05a05", "o05a05", "e02a02", "e01a01", "p07a07"},
                   {"c06a06", "e06a06", "e05a05", "c03a03", "c12a09", "e12a09", "p04a04", "o02a02"}},
                  {"o04a04", "c13a10", "c04a04", "e07a07", "p11a08"});
    } else if (CHEAT_ENABLED) {
        dealFixed({{"c02a02", "e02a02", "p02a02", "o02a02", "p03a03", "p04a04", "p05a05", "e07a07"},
                   {"c13a10", "e13a10", "p06a06", "p07a07", "e03a03", "e06a06", "o01a01", "c05a05"},
                   {"e01a01", "c07a07", "e12a09", "o12a09", "p12a09", "o04a04", "o05a05", "o07a07"}},
                  {"p01a01", "p11a08"});
    } else {
        // Cards go round one at a time from the back of the deck. At eight each, three seats take
        // 24 of the 40 and 16 remain.
        for (int i = 0; i < cardsPerPlayer; ++i) {
            for (const auto& seat : positions) {
                hands[seat].push_back(deck.back());
                deck.pop_back();
            }
        }
    }
    // The driver receives all three hands here, the user's included; when the exchange closes,
    // only the bot seats are sent again.
    for (const auto& seat : positions) {
        if (botSystem_) botSystem_->setBotHand(seat, hands[seat]);
        tell("moveCardToHand", {seat, ConquianValues::codes(hands[seat])});
    }
    tell("endDistribution");
    // The user opens each game, as both mover and turn owner. The table learns of the current
    // player only when the exchange has closed.
    currentPlayer = turnOwner = myPlayer;
    tell("setTurnOwner", {turnOwner});
}

// Cards are taken out of the shuffled deck before they are placed, so that each is held once.
// Since a code the deck lacks is still placed, no code may be listed twice. The lesson moves 24
// cards to hands and 5 to the back, leaving 11 shuffled cards below them.
void ConquianSystem::dealFixed(const std::vector<Ids>& seatsCards, const Ids& topBottomFirst) {
    auto take = [this](const std::string& code) {
        auto it = std::find(deck.begin(), deck.end(), code);
        if (it != deck.end()) deck.erase(it);
    };
    for (size_t i = 0; i < positions.size() && i < seatsCards.size(); ++i) {
        for (const auto& code : seatsCards[i]) {
            take(code);
            hands[positions[i]].push_back(code);
        }
    }
    for (const auto& code : topBottomFirst) {
        take(code);
        deck.push_back(code);
    }
}

void ConquianSystem::onReadyToPlay() {
    // The record of choices stays filled until the next deal, so a repeated call is refused after
    // the exchange as well as during it.
    if (positions.empty() || needCambiar || !playersAlreadyCambiarPlayed.empty() || gameEnded) {
        conquianLog().warn("Ignored onReadyToPlay outside the deal");
        return;
    }
    tell("orderCards");
    if (isTutorial) tell("startTutorial");
    // Must be set before the user can choose: cambiarPlay refuses a card while it is false, and
    // the other plays are refused while it is true.
    needCambiar = true;
    // Both bots choose before any card moves, so "NORTH" never passes back what "EAST" gave it.
    std::string east, north;
    if (botSystem_) {
        east = botSystem_->onCambiarPlay("EAST");
        north = botSystem_->onCambiarPlay("NORTH");
    }
    // An answer that is not in the seat's hand, including the empty one left when there is no
    // driver, is replaced by the first card, so the exchange cannot stall on a bot.
    if (!ConquianRules::contains(hands["EAST"], east)) east = hands["EAST"].front();
    if (!ConquianRules::contains(hands["NORTH"], north)) north = hands["NORTH"].front();
    recordCambiar("EAST", east);
    recordCambiar("NORTH", north);
}

// Passes one card to the next seat and closes the exchange at the third choice. From eight cards
// each, the bots' two choices leave "EAST" with 7, "NORTH" with 8 and "SOUTH" with 9; the user's
// card then brings all back to 8. The code is taken by value, so erasing it from the hand cannot
// destroy the string still in use.
void ConquianSystem::recordCambiar(const std::string& giver, std::string code) {
    const std::string receiver = ConquianRules::nextSeat(giver);
    removeFromHand(giver, {code});
    tell("cambiarChangeCards", {code, lower(giver), lower(receiver)});
    hands[receiver].push_back(code);
    playersAlreadyCambiarPlayed[giver] = code;
    // The map is keyed by giver, so its size counts seats that have chosen. Everything below runs
    // once per deal, when the last seat has given.
    if (playersAlreadyCambiarPlayed.size() < 3) return;
    tell("moveCambiarCardToHand");
    // The bots' hands changed during the exchange while the driver still had those of the deal, so
    // they are sent again before any bot can be asked to play.
    for (const auto& seat : positions)
        if (isBot(seat)) giveBotHand(seat);
    tell("setCanSave", {true});
    needCambiar = false;
    tell("setCurrentPlayer", {currentPlayer});
    tell("setCurrentTurnOwner", {turnOwner});
    driverSetCurrentPlayer();
    if (isBot(currentPlayer) && botSystem_) botSystem_->onBotPlay();
}

// A second choice by the user is refused, as it would take another card out of the hand and
// overwrite the first in the record.
void ConquianSystem::cambiarPlay(std::string code) {
    if (!needCambiar || playersAlreadyCambiarPlayed.count(myPlayer)) {
        conquianLog().warn("Ignored CAMBIAR_PLAY outside the exchange");
        return;
    }
    if (!ConquianRules::contains(hands[myPlayer], code)) {
        conquianLog().warn("Ignored CAMBIAR_PLAY of a card not in the hand: " + code);
        return;
    }
    recordCambiar(myPlayer, code);
}

// Checks the phase and the cards here, then hands over to the play. A null card becomes the empty
// code, which a force takes as no card named and a payment refuses, since no hand holds it.
void ConquianSystem::onPlayMobile(const std::string& action, const pf::Value& card, const pf::Value& cards) {
    const std::string code = card.isNullish() ? std::string() : card.toText();
    Ids list;
    if (cards.isList())
        for (const auto& v : *cards.list()) list.push_back(v.toText());
    // Handled ahead of the general check, because the exchange is the one phase in which that
    // check turns the other actions away.
    if (action == "CAMBIAR_PLAY") {
        cambiarPlay(code);
        return;
    }
    if (needCambiar || !userMove(action)) return;
    if (action == "PASAR_PLAY") {
        // A seat that used the offered card must pay; passing then would keep a card too many.
        if (needDiscard) {
            conquianLog().warn("Ignored PASAR_PLAY while a pay is due");
            return;
        }
        pasarPlay();
    } else if (action == "QUIERO_PLAY") {
        quieroPlay();
    } else if (action == "AGRUPAR_PLAY") {
        agruparPlay(list);
    } else if (action == "FORZAR_PLAY") {
        forzarPlay(code.empty() ? std::nullopt : OptionalId(code));
    } else if (action == "PAGAR_PLAY") {
        if (!needDiscard || !ConquianRules::contains(hands[myPlayer], code)) {
            conquianLog().warn("Ignored PAGAR_PLAY: no pay due or a card not in the hand: " + code);
            return;
        }
        pagarPlay(code);
    } else if (action == "CORTAR_PLAY") {
        cortarPlay();
    } else {
        conquianLog().warn("Ignored an unknown action: " + action);
    }
}

void ConquianSystem::deckBuyingCall() {
    if (!userMove("deckBuying")) return;
    // A draw is due only on the user's own turn, with no card on offer, no play chosen and no
    // force pending. These checks belong to the table's call; deckBuying itself also serves the
    // bots.
    if (needCambiar || turnOwner != myPlayer || discardCard || currentPlayerPlay || positionForzarPlay) {
        conquianLog().warn("Ignored deckBuying: no draw due");
        return;
    }
    deckBuying();
}

// Leaving drops the link to the table, after which steps waiting through after() find no table and
// do nothing.
void ConquianSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action == "quit") gui_.reset();
}

// The line is shown in the chat whether or not it set a switch.
void ConquianSystem::onUserMessage(const std::string& text, bool) {
    staffCommand(text);
    tell("userMessage", {facts_.alias(), text, myPlayer});
}

bool ConquianSystem::staffCommand(const std::string& text) {
    // The words rig the deals: only where the environment's staff check allows them.
    if (!facts_.cheats()) return false;
    bool set = false;
    if (text.find("kavqp") != std::string::npos || text.find("zovi") != std::string::npos) {
        CHEAT_ENABLED = true;
        set = true;
    }
    // "seed 42" gives 42 and "seed 42 x" does too, while "seed" alone, "seed 12x" and a line with
    // two blanks before the number give 0. The value is used from the next deal on.
    if (text.find("seed") != std::string::npos) {
        // The second word of the line split at single blanks.
        const size_t first = text.find(' ');
        std::string word;
        if (first != std::string::npos) word = text.substr(first + 1, text.find(' ', first + 1) - first - 1);
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it, so an old error would reject a good
        // number. The range test is still needed where long is wider than 32 bits.
        errno = 0;
        const long seed = word.empty() ? 0 : std::strtol(word.c_str(), &end, 10);
        const bool number =
            !word.empty() && end && *end == '\0' && errno == 0 && seed >= INT32_MIN && seed <= INT32_MAX;
        CHEAT_SEED = number ? static_cast<int>(seed) : 0;
        set = true;
    }
    return set;
}

// Takes out one copy per listed code and passes over codes the hand lacks, so callers check
// possession first where it matters.
void ConquianSystem::removeFromHand(const std::string& seat, const Ids& cards) {
    auto& h = hands[seat];
    for (const auto& c : cards) {
        auto it = std::find(h.begin(), h.end(), c);
        if (it != h.end()) h.erase(it);
    }
}

void ConquianSystem::giveBotHand(const std::string& seat) {
    if (botSystem_) botSystem_->setBotHand(seat, hands[seat]);
}

void ConquianSystem::setDriverDiscard() {
    if (botSystem_) botSystem_->setDiscardCard(discardCard);
}

void ConquianSystem::driverSetCurrentPlayer() {
    if (botSystem_) botSystem_->setCurrentPlayer(currentPlayer);
}

// An unknown seat yields a shared empty list and gains no entry in the map. The reference follows
// the live hand, so copy it before changing that hand.
const ConquianSystem::Ids& ConquianSystem::hand(const std::string& seat) const {
    static const Ids none;
    auto it = hands.find(seat);
    return it == hands.end() ? none : it->second;
}

const ConquianSystem::Melds& ConquianSystem::melds(const std::string& seat) const {
    static const Melds none;
    auto it = meldsInBoard.find(seat);
    return it == meldsInBoard.end() ? none : it->second;
}

// The offered card is added only if the hand lacks it, so it is not counted twice.
ConquianSystem::Ids ConquianSystem::seatCards(const std::string& seat) const {
    Ids out = hand(seat);
    if (discardCard && !ConquianRules::contains(out, *discardCard)) out.push_back(*discardCard);
    for (const auto& c : ConquianRules::cardsOf(melds(seat))) out.push_back(c);
    return out;
}

// Nothing is filtered, so a card held in two places appears twice and a check for duplicates can
// see it. Right after the deal the result is all 40: 16 in the deck and 24 in hands.
ConquianSystem::Ids ConquianSystem::heldCards() const {
    Ids out = deck;
    if (discardCard) out.push_back(*discardCard);
    for (const auto& [seat, h] : hands) out.insert(out.end(), h.begin(), h.end());
    for (const auto& [seat, m] : meldsInBoard) {
        const Ids c = ConquianRules::cardsOf(m);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}  // namespace zt
