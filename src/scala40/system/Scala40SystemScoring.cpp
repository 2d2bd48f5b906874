/*
 * Closes a game and decides what follows. endGame() adds the cards left in the hands to the
 * scores, takes the seats that reach the limit out of positions and sends endMatch; onEndMatch()
 * then starts the next game, or shows the result if the user is out or one seat at most is left.
 */
#include <algorithm>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "utils/Logger.h"

namespace zt {

int Scala40System::getPoints(const std::string& seat) const {
    const auto& h = hand(seat);
    return h ? Scala40MeldsUtils::sumPointsInHand(h->getCardsId()) : 0;
}

void Scala40System::endGame() {
    // A second call would add the same hands to the scores again.
    if (gameScored) return;
    gameScored = true;
    std::vector<std::string> out;
    for (const auto& seat : positions) {
        // The seat in turn is the one that went out and pays nothing; in a locked game nobody did,
        // so all pay.
        if (seat == currentPlayer && !isGameLocked) continue;
        int points = getPoints(seat);
        // With a limit of 100, a seat at 80 holding 12 points gets 24 here, reaches 104 and is
        // out.
        if (isOpeningAndKnocking) points *= 2;
        playersPoints[seat] += points;
        if (playersPoints[seat] >= maxPoints) out.push_back(seat);
    }
    std::erase_if(positions, [&](const std::string& s) { return std::count(out.begin(), out.end(), s) > 0; });
    matchEnded = true;
    tell("endMatch", {pointsValue()});
}

void Scala40System::onEndMatch() {
    if (!hasGui() || !matchEnded) return;
    tutorialEnded(gameType, facts_);
    const bool userIn = std::find(positions.begin(), positions.end(), myPlayer) != positions.end();
    if (positions.size() <= 1 || !userIn) {
        isInFirstRound = false;
        tell("endGameScala40", {pointsValue(), nicksValue()});
        if (!positions.empty() && positions.front() == myPlayer)
            tell("iWon");
        else
            tell("iLost");
        facts_.canSave(false);
        return;
    }
    // The first round of a game that ended early is over as well.
    isInFirstRound = false;
    startMatch();
}

void Scala40System::onEndGame() {
    if (cheat_autoplay) {
        startGame(botLevel);
        return;
    }
    tell("drawBotsButton");
}

pf::Value Scala40System::nicksValue() const {
    auto m = pf::Map::make();
    for (const auto& [seat, nick] : nickPerPosition) m->put(seat, pf::Value(nick));
    return pf::Value(m);
}

}  // namespace zt
