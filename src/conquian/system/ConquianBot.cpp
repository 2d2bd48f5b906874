/*
 * Turns the engine's prompts for the two bot seats into delayed steps and keeps the bot's saved
 * record. A prompt names a step, wait() stores the name in pendingStep and sets a timer on the
 * engine, and runStep() later checks that the seat still has the move before acting. A "buy" step
 * can lead to a "play" step, and a level's move usually ends by queuing "final", so steps chain
 * through the same field. The engine is held weakly: without it a step is dropped with a warning
 * and the board reads as empty.
 */
#include "conquian/system/ConquianBot.h"

#include "conquian/system/ConquianLog.h"
#include "conquian/system/ConquianSavedCards.h"
#include "conquian/system/ConquianSeatMaps.h"
#include "conquian/system/ConquianSystem.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

const pf::RecordType& ConquianBot::type() {
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<ConquianBot>(ALIAS);
        r.field("currentPlayer", &ConquianBot::currentPlayer)
            .field("botLevel", &ConquianBot::botLevel)
            .field("discardCard", &ConquianBot::discardCard)
            .field("isTutorial", &ConquianBot::isTutorial)
            .field("pendingStep", &ConquianBot::pendingStep)
            .field("finalCanForzar", &ConquianBot::finalCanForzar)
            .field("finalPagarPlay", &ConquianBot::finalPagarPlay);
        // A Map from seat to hand container: the engine's own hand containers, one object for both
        // records (a restore hands the bot its hands from the engine's again).
        r.field(
            "botHands",
            [](const pf::Record& rec) {
                const auto& bot = static_cast<const ConquianBot&>(rec);
                auto sys = bot.system();
                auto map = pf::Map::make();
                for (const auto& [seat, cards] : bot.botHands) {
                    std::shared_ptr<SysContainer> box;
                    // With an engine at hand its own hand for the seat is what gets written, and
                    // `cards` is ignored; botHands then only decides which seats appear in the
                    // map.
                    if (sys) {
                        box = sys->savedCards().box("hand " + seat, sys->hand(seat));
                    } else {
                        ConquianSavedCards own;
                        box = own.box(seat, cards);
                    }
                    map->put(seat, pf::Value(std::static_pointer_cast<pf::Record>(box)));
                }
                return pf::Value(map);
            },
            [](pf::Record& rec, const pf::Value& v) {
                static_cast<ConquianBot&>(rec).botHands = ConquianSavedCards::readHands(v);
            });
        return r;
    }();
    return t;
}

std::shared_ptr<ConquianSystem> ConquianBot::system() const {
    return conquianSystem_.lock();
}

Random& ConquianBot::random() const {
    return random_ ? *random_ : SysContainer2::rd();
}

std::string ConquianBot::randomCard(const Ids& cards) const {
    // The bound passed below is size - 1, so an empty list has to leave first. A list of 9 cards
    // gives a position from 0 to 7.
    if (cards.empty()) return {};
    // One of the first n - 1 positions: the last card (the highest, once the hand is sorted) stays
    // unless it is the only one.
    return cards[static_cast<size_t>(random().nextIndex(static_cast<int>(cards.size()) - 1))];
}

int ConquianBot::forcingDraw() const {
    return random().nextIndex(10);
}

void ConquianBot::setBotHand(const std::string& seat, const std::vector<std::string>& hand) {
    botHands[seat] = hand;
}

const ConquianBot::Ids& ConquianBot::getBotHand(const std::string& seat) const {
    // An unknown seat reads as an empty hand instead of gaining a map entry. The reference follows
    // botHands: setBotHand() and partialMelds() replace the cards behind it, so copy the list if
    // the old order matters.
    static const Ids none;
    auto it = botHands.find(seat);
    return it == botHands.end() ? none : it->second;
}

const ConquianBot::Melds& ConquianBot::getMeldsInBoard(const std::string& seat) const {
    static const Melds none;
    auto sys = system();
    return sys ? sys->melds(seat) : none;
}

std::string ConquianBot::onCambiarPlay(const std::string& seat) {
    if (botLevel == EASY) {
        // The tutorial's hands are fixed, and so are the cards its bots give.
        if (isTutorial) return seat == "EAST" ? "p07a07" : "e05a05";
        return randomCard(getBotHand(seat));
    }
    // Reached above the easy level only, so an easy bot gives its card the same way whatever this
    // switch says.
    if (ConquianSystem::CHEAT_ENABLED) return seat == "NORTH" ? "o12a09" : randomCard(getBotHand(seat));
    return getBestCardToDiscard(seat);
}

void ConquianBot::onBotPlay() {
    wait("play", PLAY_MS);
}

void ConquianBot::onBotBuy() {
    wait("buy", BUY_MS);
}

void ConquianBot::onBotForzar() {
    wait("forzar", FORZAR_MS);
}

void ConquianBot::doFinalPlayBot(bool canForzar, bool pagarPlay) {
    // Both permissions are stored as fields, not captured by the timer, so a "final" step started
    // again by resume() finds the same ones.
    finalCanForzar = canForzar;
    finalPagarPlay = pagarPlay;
    wait("final", FINAL_MS);
}

bool ConquianBot::resume() {
    if (pendingStep.empty()) return false;
    const std::string step = pendingStep;
    // The full delay starts again, however much had passed before the save: "play" waits 1500 ms
    // once more.
    const int64_t ms = step == "play"     ? PLAY_MS
                       : step == "buy"    ? BUY_MS
                       : step == "forzar" ? FORZAR_MS
                                          : FINAL_MS;
    wait(step, ms);
    return true;
}

void ConquianBot::wait(const std::string& step, int64_t ms) {
    auto sys = system();
    if (!sys) {
        conquianLog().warn("A bot step without its engine was dropped: " + step);
        return;
    }
    pendingStep = step;
    // The timer holds the bot weakly, so a pending step does not keep a discarded bot alive.
    // shared_from_this() needs the bot to be owned by a shared_ptr already.
    std::weak_ptr<ConquianBot> weak = std::static_pointer_cast<ConquianBot>(shared_from_this());
    sys->after(ms, [weak, step] {
        auto self = weak.lock();
        // A step replaced by a newer one (a restore, a new game) does nothing.
        if (self && self->pendingStep == step) self->runStep(step);
    });
}

bool ConquianBot::stillMoving() const {
    // False as well while the opening exchange is open, after the game has ended, or when the
    // current seat is the engine's own player.
    auto sys = system();
    return sys && !sys->ended() && !sys->needCambiar && sys->currentPlayer == currentPlayer &&
           currentPlayer != sys->myPlayer && ConquianRules::isSeat(currentPlayer);
}

void ConquianBot::runStep(const std::string& step) {
    // Cleared before anything runs, because the move below may queue its successor through wait();
    // clearing afterwards would erase that new step and its timer would do nothing.
    pendingStep.clear();
    if (!stillMoving()) {
        conquianLog().warn("A bot step that no longer has the move was dropped: " + step);
        return;
    }
    auto sys = system();
    if (step == "buy") {
        sys->deckBuying();
        // Buying can end or pass on the move, so it is tested again. The play step follows only
        // when a card is on offer.
        if (stillMoving() && discardCard) onBotPlay();
        return;
    }
    sys->measure([this, &step] {
        // The order of the tests matters: "final" comes first for every level, and only an easy
        // bot pays at once on "forzar". The other levels run their whole move there, so they can
        // lay down cards before paying.
        if (step == "final")
            finalAction();
        else if (step == "forzar" && botLevel == EASY)
            onBotPagar();
        else if (botLevel == EASY)
            doEasyBotPlay();
        else if (botLevel == MEDIUM)
            doMediumBotPlay();
        else
            doHardBotPlay();
    });
}

}  // namespace zt
