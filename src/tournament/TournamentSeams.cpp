/*
 * Connects the tournament screens to the lobby, login, menu, chat and scoreboard code by filling
 * in their hooks with lambdas. Nothing is opened during install; a lambda builds a screen or reads
 * tournament state only when its hook is called. Login and lobby hooks lead to the choice screen,
 * while the scoreboard and match-end hooks read the class-wide round progress. The hooks have to
 * be in place before those callers use them.
 */
#include "tournament/TournamentSeams.h"

#include <memory>
#include <string>

#include "graphics/account/LoginScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/lobby/InvitedTable.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/matchend/TournamentInfo.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "tournament/SubscriptionDialog.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentClips.h"
#include "tournament/TournamentRecords.h"
#include "tournament/TournamentRoundScreen.h"

namespace zt {

void TournamentSeams::install() {
    TournamentRecords::registerAll();
    TournamentClips::registerAll();
    RoomChoiceScreen::tournamentScreen = [](const std::string&) -> ScreenPtr {
        return std::make_shared<TournamentChoiceScreen>();
    };
    RoomChoiceScreen::tournamentCountsChanged = [](Screen& list) {
        // The hook receives a plain Screen, so the cast limits the refresh to a tournament list;
        // another kind of screen is left untouched.
        if (auto* tournaments = dynamic_cast<TournamentChoiceScreen*>(&list)) tournaments->setOnlineUsers();
    };

    LoginScreen::resumeTournament = [](int level, const std::string& code) {
        TournamentChoiceScreen::resume(level, code);
    };
    LoginScreen::tournamentListFetched = [] { return TournamentChoiceScreen::tournamentDataFetched; };
    LoginScreen::keepTournamentList = [](const pf::Value& list) { TournamentChoiceScreen::keepTournaments(list); };

    // The trophy screen's way to the tournaments of the selected game.
    MenuSeams::hooks().newTournamentChoiceScreen = []() -> ScreenPtr {
        return std::make_shared<TournamentChoiceScreen>();
    };
    // An accepted invitation: the list of the game, then, a moment later, the tournament itself.
    Falatrix::Road road = Falatrix::road();
    // Only this entry of the current road is replaced; the others are carried over when the road
    // is set again below.
    road.enterTournament = [](const std::string& gameType, const std::string& tournamentId) {
        InvitedTable::reachRoomChoice(gameType, "TORNEIO", 0, [tournamentId](RoomChoiceScreen& rooms) {
            RoomChoiceScreen::setSelectedRoom("TORNEIO");
            rooms.playTorneio();
            // The list that came up (not a sign-in asked first) picks the tournament a moment later.
            auto list = std::dynamic_pointer_cast<TournamentChoiceScreen>(
                Screen::activeScreen() ? Screen::activeScreen()->self() : nullptr);
            // Without a list on display the invitation ends here, and no tournament is selected.
            if (!list) return;
            // The delayed call holds the list weakly, so waiting does not keep a closed screen
            // alive. The deleted flag is checked too, because a screen can be marked deleted while
            // something else still holds it.
            std::weak_ptr<TournamentChoiceScreen> weak = list;
            list->owner().delayedCall(2, [weak, tournamentId] {
                if (auto l = weak.lock(); l && !l->deleted) l->tournamentSelected(tournamentId);
            });
        });
    };
    Falatrix::setRoad(std::move(road));

    // The tables and the end of a match read the running tournament's progress.
    TournamentInfo::Hooks info;
    // These read static state at the moment of the call, so they follow the current progress and
    // need no round screen to be open.
    info.getTeamPV = [](const std::vector<std::string>& nicks) {
        return TournamentRoundScreen::getTeamPV(nicks);
    };
    info.getTeamPosition = [](const std::vector<std::string>& nicks) {
        return TournamentRoundScreen::getTeamPosition(nicks);
    };
    info.getTournamentTitle = [] { return TournamentChoiceScreen::getTournamentTitle(); };
    TournamentInfo::set(std::move(info));
    BuracoScoreboard::TournamentRound round;
    round.currentRound = [] { return TournamentRoundScreen::getCurrentRound(); };
    round.totalRounds = [] { return TournamentRoundScreen::getTotalRounds(); };
    round.remainingRoundTime = [] { return TournamentRoundScreen::getRemainingRoundTime(); };
    round.myPosition = [] { return TournamentRoundScreen::getMyPosition(); };
    // An empty type means that none is selected and is passed on as no value, so the scoreboard
    // does not take it for a type.
    round.selectedTournamentType = []() -> std::optional<std::string> {
        const std::string& index = TournamentChoiceScreen::selectedTournamentType;
        return index.empty() ? std::nullopt : std::optional<std::string>(index);
    };
    BuracoScoreboard::setTournamentRound(std::move(round));

    ScreenHooks::hooks().tournamentMessageDialog = [](const std::string& gameType, const std::string& msg,
                                                      const std::string& label) -> pf::DisplayObjectPtr {
        auto box = std::make_shared<SubscriptionDialog>();
        // The framework passes the game key as the title line.
        box->showMessage(gameType, msg, label, {}, gameType);
        // The caller receives the display object of the box, not the SubscriptionDialog that
        // filled it.
        return box->dialog;
    };
}

}  // namespace zt
