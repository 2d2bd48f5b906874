// Turns: whose turn it is, the turn alert, the seat lights and timer bars,
// the bad-connection mark, the time bank, away mode and the scheduled play.
#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"

namespace zt {

// The quoted names are the keys callers use, so renaming a C++ method leaves them valid while
// editing a string doesn't. The braced values line up with the single string parameter of
// hidePlayTime and pausePlayTime.
void GameScreen::addTurnMethods(pf::MethodTable& t) {
    t.add("setCurrentPlayer", &GameScreen::setCurrentPlayer)
        .add("showPlayTime", &GameScreen::showPlayTime)
        .add("hidePlayTime", &GameScreen::hidePlayTime, {"SOUTH"})
        .add("pausePlayTime", &GameScreen::pausePlayTime, {""})
        .add("onTimeBonus", &GameScreen::onTimeBonus)
        .add("onAwayMode", &GameScreen::onAwayMode)
        .add("confirmSchedulePlay", &GameScreen::confirmSchedulePlay)
        .add("setGameEndedByTime", &GameScreen::setGameEndedByTime)
        .add("setMatchTime", &GameScreen::setMatchTime);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Variants are entries of their own, as with "buraco" and "buracomano", so a new
// variant needs its own line if lookups compare whole names. All names are lower case.
const std::vector<std::string>& GameScreen::smallTimer() {
    static const std::vector<std::string> games = {"chess",
                                                   "damas",
                                                   "backgammon",
                                                   "trilha",
                                                   "truco",
                                                   "hearts",
                                                   "spades",
                                                   "roubamonte",
                                                   "cacheta",
                                                   "pifpaf",
                                                   "belote",
                                                   "sueca",
                                                   "chinchon",
                                                   "buraco",
                                                   "tranca",
                                                   "buracofechadosemtrinca",
                                                   "buracofechadosemtrincamano",
                                                   "vexaburaco",
                                                   "buracofechado",
                                                   "buracofechadosujo",
                                                   "buracomano",
                                                   "buracojustificadomano",
                                                   "vexaburacomano",
                                                   "scopa",
                                                   "scopone",
                                                   "trancamano",
                                                   "conquian",
                                                   "domino",
                                                   "dominodraw",
                                                   "dominomano"};
    return games;
}

// Records whose turn it is and derives myTurn from it.
void GameScreen::setCurrentPlayer(const std::string& position) {
    removeGameLogo();
    currentPlayerPosition = position;
    // With myPlayerPos "SOUTH", a call with "SOUTH" gives true and one with "NORTH" gives false.
    // The result is stored, so a later change of myPlayerPos doesn't update it until the next
    // call.
    myTurn = position == myPlayerPos;
}

void GameScreen::showPlayTime(int) {}
void GameScreen::hidePlayTime(const std::string&) {}
void GameScreen::pausePlayTime(const std::string&) {}
void GameScreen::onTimeBonus(int, int, int) {}
void GameScreen::onAwayMode() {}
void GameScreen::confirmSchedulePlay() {}

void GameScreen::setGameEndedByTime(bool ended) {
    // The flag follows the argument both ways, so a call with false clears it again.
    gameEndedByTime = ended;
}

void GameScreen::showNewPlayTime(int, const std::string&, const std::shared_ptr<Avatar>&, bool) {}
void GameScreen::newCurrentPlayerAnim(const std::shared_ptr<Avatar>&, int, const std::string&, bool) {}
void GameScreen::updateBankTimerVisibility(const std::string&) {}
void GameScreen::showLight(const pf::MovieClipPtr&, const std::string&) {}
void GameScreen::hideCurrentPlayerLight() {}
void GameScreen::removePlayerLight(const std::string&) {}
void GameScreen::toggleCurrentPlayerLights(bool) {}
void GameScreen::pauseMyPlayTime() {}
void GameScreen::vibrateAndSound() {}
void GameScreen::currentPlayerStarted(const std::string&, const pf::MovieClipPtr&) {}
void GameScreen::onCurrentPlayerAnimEnd(const std::string&, bool) {}
void GameScreen::createOtherPlayersTimer() {}
void GameScreen::playLightTime() {}
void GameScreen::displayTimer(int, Handler) {}
void GameScreen::activatePlayerBadConnection() {}
void GameScreen::resetPlayerBadConnection() {}
void GameScreen::closeAwayOverlay() {}

bool GameScreen::isTimeBankVisible() {
    return isTimeBankConfVisible;
}

// Judges opponents by their nicks: one named opponent without a bot mark is enough to make the
// answer false. Training tables answer true without looking at the seats.
bool GameScreen::isPlayingWithBots() const {
    if (isTreino()) return true;
    for (const auto& seat : getDirections()) {
        // The player's own seat is skipped, or their own human nick would make the result false at
        // every table.
        if (seat == myPlayerPos) continue;
        const std::string nick = getNick(seat);
        // An empty nick is passed over, so it doesn't count as a human. The mark may stand
        // anywhere in the nick but is case-sensitive. Opponents "bot_4" and "" give true, while
        // "bot_4" and "ana" give false.
        if (!nick.empty() && nick.find("bot_") == std::string::npos && nick.find("bot-") == std::string::npos)
            return false;
    }
    // Also reached when no other seat has a nick, so a table with nobody else named counts as
    // playing with bots.
    return true;
}

// Against at least one human opponent automatic play is on whatever the flag says; the flag
// matters only when all named opponents are bots or the table is a training one. With it false,
// "bot_4" as the sole opponent gives false and "ana" gives true.
bool GameScreen::isAutomaticPlayEnabled() const {
    return automaticPlayWithBots || !isPlayingWithBots();
}

}  // namespace zt
