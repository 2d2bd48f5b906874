/*
 * Runs the turns of a hand, for the user and for the bots. A move enters through onPlay, onPass or
 * playBot and ends in executePlay or onPassForReal; both set alreadyPlayedThisTurn and call
 * nextPlayer. nextPlayer first lets shouldEndMatch close the hand, then moves to the next seat and
 * schedules its pass or bot play. Delayed steps check again that their seat is still due, because
 * the state may have changed while they waited.
 */
#include <algorithm>
#include <optional>

#include "domino/system/DominoInternal.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"

namespace zt {

namespace d = detail::domino;

// ---------------------------------------------------------------------- turns

void DominoSystem::nextPlayer(bool newHand) {
    if (players.empty()) return;
    if (newHand) {
        chooseOpener();
    } else {
        // Only a seat that has played or passed can hand on the turn, so a second call for the
        // same turn is refused instead of skipping a seat.
        if (!currentPlayer || !currentPlayer->alreadyPlayedThisTurn) {
            d::log().warn("nextPlayer ignored: {} has neither played nor passed",
                          currentPlayer ? currentPlayer->position : std::string("nobody"));
            return;
        }
        // Asked before the seat changes: the scoring reads currentPlayer as the one who made the
        // last move, both for an empty hand and for the loser of a tie.
        if (shouldEndMatch()) return;
        currentPlayer = getNextPlayer(*currentPlayer);
    }
    tell("setCurrentPlayer", {currentPlayer->position});
    currentPlayer->alreadyPlayedThisTurn = false;
    if (isMyTurn()) startTurnTime = timers_ ? timers_->now() : 0;
    scheduleTurnStep();
}

bool DominoSystem::playsItself(const DominoPlayer& seat) const {
    return seat.isBot() && (seat.position != MY_POSITION || botPlaysUserSeat);
}

void DominoSystem::scheduleTurnStep() {
    const auto seat = currentPlayer;
    // A late step acts only for the seat it was meant for, and only once.
    const auto stillDue = [this, seat] {
        return currentPlayer == seat && !seat->alreadyPlayedThisTurn && !matchEnded;
    };
    // A forced pass is scheduled for the user's seat too; only a bot play depends on playsItself.
    if (haveToPass()) {
        later(ON_PASS_DELAY, [this, stillDue] {
            if (stillDue()) onPassForReal();
        });
    } else if (playsItself(*seat)) {
        later(BOT_PLAY_DELAY, [this, stillDue] {
            if (stillDue()) playBot();
        });
    }
}

// ---------------------------------------------------------------------- the user's moves

void DominoSystem::onPieceSelection(const std::string& piece, int, bool) {
    if (!isMyTurn() || currentPlayer->alreadyPlayedThisTurn || matchEnded) {
        d::log().warn("onPieceSelection ignored out of the user's turn: {}", piece);
        return;
    }
    // Selection accepts either digit order: \"53\" becomes \"35\", the form that hands and line
    // use.
    const std::string tile = DominoUtils::normalized(piece);
    if (tile.empty() || !currentPlayer->holds(tile)) {
        d::log().warn("onPieceSelection ignored: {} is not in the user's hand", piece);
        return;
    }
    currentPlayer->selectedPiece = tile;
}

void DominoSystem::onPlay(int side) {
    if (!isMyTurn() || currentPlayer->alreadyPlayedThisTurn || matchEnded) {
        d::log().warn("onPlay ignored out of the user's turn");
        return;
    }
    auto& user = *currentPlayer;
    if (side != DominoUtils::LEFT_SIDE && side != DominoUtils::RIGHT_SIDE) {
        d::log().warn("onPlay ignored: unknown side {}", side);
        return;
    }
    if (!user.selectedPiece || !user.holds(*user.selectedPiece)) {
        d::log().warn("onPlay ignored: no tile of the hand chosen");
        return;
    }
    // A copy, because executePlay takes the tile by reference and must not see later changes to
    // selectedPiece.
    const std::string tile = *user.selectedPiece;
    if (tablePieces.empty()) {
        // In the first match a user who holds a double must open with the biggest one; the turn
        // stays open after the message, so another tile can be chosen.
        if (isFirstMatch() && user.hasDouble() && !user.didSelectBiggestDouble()) {
            const bool has66 = user.getBiggestDouble() == DominoUtils::PIECE_66;
            tell("showErrorMessage", {text(has66 ? "domino_not_valid_dobre" : "domino_not_valid_greater66")});
            return;
        }
    } else if (!DominoUtils::canPieceConnectOnSide(tile, side, tablePieces)) {
        tell("showErrorMessage", {text("pieceNotConnect")});
        return;
    }
    executePlay(user, tile, side);
}

bool DominoSystem::onPass() {
    if (!isMyTurn() || currentPlayer->alreadyPlayedThisTurn || matchEnded) {
        d::log().warn("onPass ignored out of the user's turn");
        return false;
    }
    std::optional<std::string> drawn;
    // The draw comes before the checks below, so in a game with a boneyard the generator advances
    // even when the call ends in a pass or a refusal.
    if (hasShop()) drawn = DominoUtils::getRandomPiece(shop, random());
    if (isDominoClassic() || shop.empty()) {
        onPassForReal();
        return false;
    }
    if (!canBuy()) {
        d::log().info("onPass refused: the user holds a tile to play");
        return false;
    }
    // The dereference relies on hasShop() being true whenever shop holds tiles, since drawn is
    // filled only then.
    buyPiece(*currentPlayer, *drawn);
    return true;
}

// ---------------------------------------------------------------------- any seat

void DominoSystem::playBot() {
    if (!currentPlayer || currentPlayer->alreadyPlayedThisTurn) {
        d::log().warn("playBot ignored: the seat has already played or passed");
        return;
    }
    auto* bot = dynamic_cast<DominoBot*>(currentPlayer.get());
    if (!bot) {
        d::log().warn("playBot ignored: {} is no bot", currentPlayer->position);
        return;
    }
    // One tile is bought per step. If the bot still cannot play and need not pass, playBot runs
    // again after the delay, and so on until it has a tile to play or has to pass.
    if (hasShop() && !bot->hasPieceToPlay()) {
        if (const auto tile = DominoUtils::getRandomPiece(shop, random())) buyPiece(*bot, *tile);
        if (haveToPass()) {
            onPassForReal();
        } else {
            const auto seat = currentPlayer;
            later(BOT_PLAY_DELAY, [this, seat] {
                if (currentPlayer == seat && !seat->alreadyPlayedThisTurn && !matchEnded) playBot();
            });
        }
        return;
    }
    std::optional<DominoBotPlay> play;
    // The lambda captures local variables by reference, so decisionMeter_ must call it before
    // returning. If it is not called, play stays empty and the bot passes below.
    const auto decide = [&] { play = bot->getBestPlay(); };
    if (decisionMeter_)
        decisionMeter_(decide);
    else
        decide();
    if (!play || !bot->holds(play->piece) ||
        (!tablePieces.empty() && !DominoUtils::canPieceConnectOnSide(play->piece, play->side, tablePieces))) {
        // The bot found nothing the rules take: it passes, so that no turn waits for ever.
        d::log().error("The bot of {} found no legal play: it passes", bot->position);
        onPassForReal();
        return;
    }
    executePlay(*bot, play->piece, play->side);
}

void DominoSystem::executePlay(DominoPlayer& seat, const std::string& piece, int side) {
    // Must be set before nextPlayer at the end, which refuses a seat that has not moved.
    seat.alreadyPlayedThisTurn = true;
    if (tablePieces.empty()) firstPieceOfMatch = piece;
    seat.lastPlayedPiece = piece;
    // The tile leaves the hand and joins the line before \"playPiece\" is told, so the message
    // carries the state after the move.
    seat.removePiece(piece);
    if (side == DominoUtils::LEFT_SIDE)
        tablePieces.insert(tablePieces.begin(), piece);
    else
        tablePieces.push_back(piece);
    const pf::Value none = pf::Value::null();
    tell("playPiece",
         {piece, side, d::tiles(tablePieces), handOf("SOUTH"), handOf("NORTH"),
          isDominoMano() ? none : handOf("EAST"), isDominoMano() ? none : handOf("WEST"),
          hasShop() ? d::tiles(shop) : none, firstPieceOfMatch ? pf::Value(*firstPieceOfMatch) : none});
    nextPlayer();
}

void DominoSystem::onPassForReal() {
    if (!currentPlayer) return;
    currentPlayer->alreadyPlayedThisTurn = true;
    // An empty line (only the staff's open buying passes then) teaches nothing.
    if (!tablePieces.empty()) {
        // Passing shows that the seat lacks both open numbers: on the line \"05\", \"56\" these
        // are 0 and 6.
        currentPlayer->addMissingNumber(
            DominoUtils::getFreeNumberOfSide(DominoUtils::LEFT_SIDE, tablePieces));
        currentPlayer->addMissingNumber(
            DominoUtils::getFreeNumberOfSide(DominoUtils::RIGHT_SIDE, tablePieces));
    }
    tell("onPass");
    nextPlayer();
}

void DominoSystem::buyPiece(DominoPlayer& seat, const std::string& piece) {
    const auto it = std::find(shop.begin(), shop.end(), piece);
    if (it == shop.end()) {
        d::log().error("buyPiece ignored: {} is not in the boneyard", piece);
        return;
    }
    // Recorded before the new tile joins the hand, because it is the old hand that could not
    // answer the open numbers.
    if (!tablePieces.empty()) {
        seat.addMissingNumber(DominoUtils::getFreeNumberOfSide(DominoUtils::LEFT_SIDE, tablePieces));
        seat.addMissingNumber(DominoUtils::getFreeNumberOfSide(DominoUtils::RIGHT_SIDE, tablePieces));
    }
    // piece must not refer to an element of shop, since erase would shift or destroy it before
    // addPiece reads it. The callers here pass a drawn copy.
    shop.erase(it);
    seat.addPiece(piece);
    tell("distribute", {seat.position, piece});
    if (seat.position == MY_POSITION) tell("attemptDominoReaction");
}

}  // namespace zt
