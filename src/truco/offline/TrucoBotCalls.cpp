/*
 * Decides what a bot calls or answers in truco, flor and envido, and leaves the playing of it to
 * the caller. The methods with an out parameter first look for a pending call of their kind; if
 * there is one they return true, and fill out when this seat has to answer. With nothing pending,
 * bet and envido weigh the hand against the thresholds and chances in config, while a flor is
 * called as soon as the game allows it. The answer methods return a TrucoGame code, and run looks
 * at the score before it folds.
 */
#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"

namespace zt {

namespace t = detail::truco;

bool TrucoBot::thinkAboutBet(TrucoBotAction& out) {
    if (game.isBetActive()) {
        // When the pending bet is for another seat to answer, out keeps the caller's value, so a
        // true result alone does not mean that an action was chosen.
        if (game.doIHaveToAnswer(slot)) out = TrucoBotAction::bet(thinkAboutBetAnswer());
        return true;
    }
    if (game.botNoBet || !game.canIRaise(slot)) return false;
    if (sureWin) {
        out = TrucoBotAction::bet(TrucoGame::RAISE);
        return true;
    }
    // The comparison is strict: at level 1, where the minimum is 4, a combined power of exactly 4
    // stays silent.
    if (!(handPowerCombined > config.minChanceToBet)) return false;
    const int hand = game.getCurrentGame();
    // In the tutorial's third hand a rival raises at any bet below 6, without the chance draw and
    // ahead of the tutorial limits further down.
    if (tutorial() && hand == 3 && isRivalSeat() && game.currentBet < 6) {
        out = TrucoBotAction::bet(TrucoGame::RAISE);
        return true;
    }
    if (!pass(config.betChance)) return false;
    if (weAreLosingTheRound && beaters.empty()) return false;
    if (tutorial() &&
        (slot->seat == "NORTH" || (hand == 3 && (game.currentBet == 6 || game.currentBet == 1)) || hand > 3))
        return false;
    out = TrucoBotAction::bet(TrucoGame::RAISE);
    return true;
}

int TrucoBot::thinkAboutBetAnswer() {
    const int hand = game.getCurrentGame();
    if (tutorial() && hand > 3) return TrucoGame::RUN;
    if (game.isSpecialHand(slot->team)) {
        if (sureWin) return TrucoGame::ACCEPT;
        // The user's partner leaves the choice to the user: the team's highest answer counts.
        if (totalPlayers == 4 && slot->idx == 2) return TrucoGame::RUN;
        return handPowerCombined > config.minChanceToAcceptSpecialHand ? TrucoGame::ACCEPT : run();
    }
    if (teamPlayed && weAreLosingTheRound && (atLeastOneRoundLost || atLeastOneTiedRound)) return run();
    // Raising is weighed before accepting, since an ACCEPT returned first would leave no room for
    // it. A failed raise draw still falls through to the accept test.
    if (!tutorial() && game.canIRaise(slot)) {
        if (sureWin) return TrucoGame::RAISE;
        if (handPowerCombined > config.minChanceToRaise && pass(config.raiseChance)) return TrucoGame::RAISE;
    }
    if (sureWin) return TrucoGame::ACCEPT;
    if (handPowerCombined > config.minChanceToAccept && pass(config.acceptChance)) return TrucoGame::ACCEPT;
    if (tutorial() && hand >= 1 && hand <= 3) return TrucoGame::ACCEPT;
    return run();
}

int TrucoBot::run() {
    const int other = t::otherTeam(slot->team);
    // Folding is pointless when the current bet would take the other team to the target. With
    // maxScore 12 and a bet of 3, a rival score of 9 gives 12 and the bot accepts; a score of 8
    // gives 11 and it runs.
    return game.scores[other] + game.currentBet >= game.maxScore ? TrucoGame::ACCEPT : TrucoGame::RUN;
}

bool TrucoBot::thinkAboutFlor(TrucoBotAction& out) {
    if (game.isFlorActive()) {
        if (game.doIHaveToAnswerFlor(slot)) out = TrucoBotAction::flor(thinkAboutFlorAnswer());
        return true;
    }
    // A flor is sung at the first decision that may sing it, over an envido to answer too.
    if (game.canPlayFlor(slot)) {
        out = TrucoBotAction::flor(TrucoGame::FLOR);
        return true;
    }
    return false;
}

int TrucoBot::thinkAboutFlorAnswer() {
    if (!game.canPlayFlor(slot)) return TrucoGame::RUN;
    const int value = game.calculateFlorHand(slot);
    if (value == 38) return TrucoGame::ACCEPT;
    if (game.canIRaiseFlor(slot)) {
        // The higher call is tried first and a failed draw drops to the next one. At level 1
        // (thresholds 30 and 28) a value of 31 tries CONTRA_FLOR_RESTO, then CONTRA_FLOR, then
        // accepts; a value of 29 starts at CONTRA_FLOR.
        if (value >= config.minPointsToPlayContraFlorResto && pass(config.contraFlorRestoChance))
            return TrucoGame::CONTRA_FLOR_RESTO;
        if (value >= config.minPointsToPlayContraFlor && pass(config.contraFlorChance))
            return TrucoGame::CONTRA_FLOR;
    }
    return TrucoGame::ACCEPT;
}

bool TrucoBot::thinkAboutEnvido(TrucoBotAction& out) {
    if (game.isEnvidoActive()) {
        if (game.doIHaveToAnswerEnvido(slot)) out = TrucoBotAction::envido(thinkAboutEnvidoAnswer());
        return true;
    }
    if (!game.canPlayEnvido()) return false;
    const int value = game.calculateEnvidoHand(slot);
    if (value < config.minPointsToPlayEnvido) return false;
    if (!pass(config.envidoChance)) return false;
    if (value == 33) {
        out = TrucoBotAction::envido(TrucoGame::ENVIDO);
        return true;
    }
    if (value >= config.minPointsToPlayFaltaEnvido && pass(config.faltaEnvidoChance)) {
        out = TrucoBotAction::envido(TrucoGame::FALTA_ENVIDO);
        return true;
    }
    if (value >= config.minPointsToPlayRealEnvido && pass(config.realEnvidoChance)) {
        out = TrucoBotAction::envido(TrucoGame::REAL_ENVIDO);
        return true;
    }
    if (value >= config.minPointsToPlayEnvido && pass(config.envidoChance)) {
        out = TrucoBotAction::envido(TrucoGame::ENVIDO);
        return true;
    }
    return false;
}

int TrucoBot::thinkAboutEnvidoAnswer() {
    const int value = game.calculateEnvidoHand(slot);
    if (value == 33) return TrucoGame::ACCEPT;
    if (game.canIRaiseEnvido(slot)) {
        // The codes grow with the strength of the call, so comparing with currentEnvido keeps an
        // answer from repeating or lowering the pending one: with REAL_ENVIDO (5) pending,
        // FALTA_ENVIDO (6) remains possible.
        if (value >= config.minPointsToPlayFaltaEnvido && pass(config.faltaEnvidoChance) &&
            TrucoGame::FALTA_ENVIDO > game.currentEnvido)
            return TrucoGame::FALTA_ENVIDO;
        if (value > config.minPointsToPlayRealEnvido && pass(config.realEnvidoChance) &&
            TrucoGame::REAL_ENVIDO > game.currentEnvido)
            return TrucoGame::REAL_ENVIDO;
    }
    return run();
}

}  // namespace zt
