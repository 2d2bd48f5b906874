// Writes PNG pictures of the tournament screens in both orientations: the list of a game's tournaments
// and its dialogs, the waiting room, the round's games and standings, and the final standings.
//   zt-tournament-shots OUTPUT_FOLDER [NAME_FILTER [landscape|portrait]]
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "LobbyStage.h"
#include "game/GameType.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/util/LobbySelection.h"
#include "support/TournamentSamples.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"
#include "tournament/SubscriptionDialog.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentFinalScreen.h"
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentRoundList.h"
#include "tournament/TournamentRoundScreen.h"
#include "tournament/TournamentSeams.h"

using namespace zt;
using pf::Value;
using zt::tools::LobbyStage;

namespace {

// The maker gets no orientation, unlike the lobby pictures' one, because a drawing process works
// in a single orientation.
struct Shot {
    std::string name;
    std::function<void(LobbyStage&)> make;
};

using test::TournamentSamples;

// Shortens the calls in the scenes below; index is the place by which the later screens refer to a
// tournament, 0 being the one they open.
Value tournament(int index, const std::string& type, const std::string& title, int fee, int coins,
                 bool top = true) {
    return TournamentSamples::tournament(index, type, title, fee, coins, top);
}

Value team(int id, int pos, std::vector<std::string> players, int pv, int pj) {
    return TournamentSamples::team(id, pos, std::move(players), pv, pj);
}

// Each team is an id with its players. The points are a separate list in the order of the teams,
// so {12, 7} gives 12 to the first team.
Value game(int id, const std::vector<std::pair<int, std::vector<std::string>>>& teams, std::vector<int> pts) {
    return TournamentSamples::roundGame(id, teams, pts);
}

// Feeds the screen in the order times, tournaments, subscriptions, after it is on the stage. The
// other scenes call this first, so that their screens open over a list that already has its
// tournaments.
std::shared_ptr<TournamentChoiceScreen> list(LobbyStage& s) {
    auto l = std::make_shared<TournamentChoiceScreen>();
    s.push(l);
    // A cancelled time is marked inside its own text, after the hour; the second slot shows that
    // case.
    l->onGotTimes(Value::list({"21:30", "22:00 CANCELED", "22:30", "23:00"}));
    l->onGotTournaments(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000),
                                     tournament(1, "beginner", "beginnerTournament", 0, 0),
                                     tournament(2, "intermediary", "intermediaryTournament", 0, 0, false),
                                     tournament(3, "private", "privateTournament", 0, 0)}));
    l->onGotSubscribed(
        Value::list({Value::list({3, 5, 7, 9}), Value::list({1, 2, 9, 4}), Value::list({0, 0, 0, 0})}));
    return l;
}

// The entry fee is 500, so a balance of 12500 covers it and one of 120 does not; the two entry
// pictures differ in that alone.
void entryDialog(LobbyStage& s, double balance) {
    list(s);
    auto d = std::make_shared<SubscriptionDialog>();
    d->init(0, "21:30", 500, "truco", balance);
    s.host().stage().addChild(d->dialog);
    // The dialog is put straight on the stage rather than pushed as a screen, so it is scaled here
    // by hand.
    Screen::scaleObj(d->dialog);
    // The picture keeps the dialog alive as long as the stage.
    static std::vector<std::shared_ptr<SubscriptionDialog>> kept;
    // The stage is given d->dialog, not the SubscriptionDialog around it, which would otherwise be
    // released when this function returns. The vector is static, so the dialogs last until the
    // process ends.
    kept.push_back(d);
}

std::vector<std::string> nicks(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("player" + std::to_string(i + 1));
    return out;
}

// Expects the tournament list to be up and the selected type set, as its callers do. Standings go
// in before the round starts, and the remaining time is set last.
std::shared_ptr<TournamentRoundScreen> round(LobbyStage& s) {
    auto r = std::make_shared<TournamentRoundScreen>(0);
    s.push(r);
    // Three different cases lead the list: a game at 12 to 7, one level at 3 to 3, and one whose
    // second team has no players and which carries a single score.
    std::vector<Value> games = {Value(game(1, {{1, {"ana", "bia"}}, {2, {"caio", "duda"}}}, {12, 7})),
                                game(2, {{3, {"eva", "fabi"}}, {4, {"gil", "hugo"}}}, {3, 3}),
                                game(3, {{5, {"ivo", "jade"}}, {6, {}}}, {0})};
    // Team ids come from the game number, so no two games share a team: game 4 has teams 9 and 10,
    // game 9 has 19 and 20. The two scores add up to 12, with game 6 level at 6 to 6.
    for (int i = 4; i <= 9; ++i)
        games.push_back(game(i,
                             {{2 * i + 1, {"p" + std::to_string(2 * i), "q" + std::to_string(2 * i)}},
                              {2 * i + 2, {"r" + std::to_string(2 * i), "s" + std::to_string(2 * i)}}},
                             {i, 12 - i}));
    // The user's team comes first, ahead of the ranking, and again at its own second place when i
    // is 1, so the list holds 13 entries. The others follow from i: i = 2 gives id 12, place 3 and
    // the numbers 10 and 48.
    std::vector<Value> standings = {team(1, 2, {"ana", "bia"}, 6, 40)};
    for (int i = 0; i < 12; ++i)
        standings.push_back(
            i == 1 ? team(1, 2, {"ana", "bia"}, 6, 40)
                   : team(10 + i, i + 1, {"t" + std::to_string(i), "u" + std::to_string(i)}, 12 - i, 50 - i));
    // An empty answer is sent ahead of the filled one, so the screen goes through both. The typed
    // braces make it a list with no elements.
    r->updateResults(Value(pf::List::make(std::initializer_list<Value>{})));
    auto sl = pf::List::make();
    for (auto& v : standings) sl->push_back(v);
    r->updateResults(Value(sl));
    auto gl = pf::List::make();
    for (auto& v : games) gl->push_back(v);
    r->onStartRound(Value(gl), 2, 4);
    r->setTimeRemainingRound("00:14:32");
    return r;
}

void waitingRoom(LobbyStage& s, bool openList, bool allPrizes = false) {
    list(s);
    // Set after the list is built and before the waiting room is made, so the room opens with
    // tournament 0 selected, the same index its constructor gets.
    TournamentChoiceScreen::selectedTournamentType = "0";
    auto room = std::make_shared<TournamentPreScreen>(0, "21:30", "");
    s.push(room);
    auto nl = pf::List::make();
    for (const auto& nick : nicks(23)) nl->push_back(Value(nick));
    // The first number has to match the length of the name list, which nicks(23) provides.
    room->updateUsersCount(23, 15, Value(nl), Value(pf::Map::make()), Value(pf::Map::make()));
    room->onNextTournamentStarts("00:12:09");
    // Opening the players or the prizes comes last, once the room has its data to show.
    if (openList) room->participants().open();
    if (allPrizes) room->openMoreAward();
}

}  // namespace

int main(int argc, char** argv) {
    // An option where the folder goes would otherwise become a folder of that name.
    if (argc > 1 && argv[1][0] == '-') {
        const bool asked = std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h";
        (asked ? std::cout : std::cerr) << "usage: zt-tournament-shots [OUTPUT_FOLDER [NAME_FILTER]]\n";
        return asked ? 0 : 2;
    }
    const std::string out = argc > 1 ? argv[1] : "build/tournament_shots";
    const std::string filter = argc > 2 ? argv[2] : "";
    // One orientation a process: a stage leaves the catalogue and the clip library of its run behind it.
    if (argc <= 3) {
        // Without an orientation the program draws nothing itself: it runs itself twice, once for
        // each. The child gets a third argument and so passes this branch by. The quotes keep a
        // path with spaces in one piece, and an empty filter still takes its place, so the
        // orientation stays third.
        int failures = 0;
        for (const char* o : {"landscape", "portrait"})
            failures +=
                std::system(
                    (std::string("\"") + argv[0] + "\" \"" + out + "\" \"" + filter + "\" " + o).c_str()) !=
                0;
        // The comparison adds 1 for each child that did not end with 0, so the whole run fails
        // when both orientations did.
        return failures == 2 ? 1 : 0;
    }
    // Any third argument other than "landscape" means portrait.
    const bool onlyLandscape = std::string(argv[3]) == "landscape";
    std::filesystem::create_directories(out);
    UserCredit::userCoinsCache = 12500;
    TournamentSeams::install();
    // The round scenes share one order: build the list, select tournament "0", then open the round
    // over it. What sets each picture apart is the call made on the round afterwards.
    const std::vector<Shot> shots = {
        {"tournament_list", [](LobbyStage& s) { list(s); }},
        {"tournament_list_later_slot", [](LobbyStage& s) { list(s)->chooseSlot(2); }},
        {"tournament_entry", [](LobbyStage& s) { entryDialog(s, 12500); }},
        {"tournament_entry_nocoins", [](LobbyStage& s) { entryDialog(s, 120); }},
        {"tournament_waiting_room", [](LobbyStage& s) { waitingRoom(s, false); }},
        {"tournament_waiting_room_players", [](LobbyStage& s) { waitingRoom(s, true); }},
        {"tournament_waiting_room_prizes", [](LobbyStage& s) { waitingRoom(s, false, true); }},
        {"tournament_round_games",
         [](LobbyStage& s) {
             list(s);
             TournamentChoiceScreen::selectedTournamentType = "0";
             round(s);
         }},
        {"tournament_round_prizes",
         [](LobbyStage& s) {
             list(s);
             TournamentChoiceScreen::selectedTournamentType = "0";
             round(s)->onSeePrize();
         }},
        {"tournament_round_pictures",
         [](LobbyStage& s) {
             list(s);
             TournamentChoiceScreen::selectedTournamentType = "0";
             auto* l = round(s)->list();
             // The list already shows the round's games, so they are taken off before the pictures
             // view is filled.
             l->clearShown();
             l->showPicturesView();
         }},
        {"tournament_round_standings",
         [](LobbyStage& s) {
             list(s);
             TournamentChoiceScreen::selectedTournamentType = "0";
             round(s)->list()->onChangeToClassTabClick();
         }},
        {"tournament_message",
         [](LobbyStage& s) {
             list(s);
             TournamentChoiceScreen::selectedTournamentType = "0";
             round(s)->showWarningTournamentBye(2);
         }},
        {"tournament_final",
         [](LobbyStage& s) {
             list(s);
             TournamentChoiceScreen::selectedTournamentType = "0";
             std::vector<DIVUTournamentTeamPtr> teams;
             // Turns the sample value into the team record the final screen takes, since that
             // screen is given a vector of teams and not a raw list.
             auto add = [&](const Value& v) { teams.push_back(v.recordAs<DIVUTournamentTeam>()); };
             // The user's team leads the vector and comes again at its second place, after the
             // winners. With places 3 to 9 that makes ten entries.
             add(team(1, 2, {"ana", "bia"}, 9, 40));
             add(team(2, 1, {"caio", "duda"}, 12, 44));
             add(team(1, 2, {"ana", "bia"}, 9, 40));
             for (int i = 3; i <= 9; ++i)
                 add(team(10 + i, i, {"t" + std::to_string(i), "u" + std::to_string(i)}, 12 - i, 40 - i));
             auto bonus = pf::List::make();
             auto levels = pf::List::make();
             auto coins = pf::List::make();
             // The three lists run parallel to the teams, one entry each. Bonuses fall from 10 to
             // 1 and coins are 4000 divided by the place in the vector: 4000, 2000, 1333, down to
             // 400. With ten teams i ends at 9, so the unsigned 10 - i stays positive.
             for (size_t i = 0; i < teams.size(); ++i) {
                 bonus->push_back(Value(static_cast<int>(10 - i)));
                 levels->push_back(Value::list({3, 4}));
                 coins->push_back(Value(static_cast<int>(4000 / (i + 1))));
             }
             s.push(std::make_shared<TournamentFinalScreen>(0, teams, Value(bonus), Value(levels),
                                                            Value(coins)));
         }},
    };
    LobbySelection::selectedGameType = "truco";
    int written = 0;
    for (const auto& shot : shots) {
        if (!filter.empty() && shot.name.find(filter) == std::string::npos) continue;
        // A loop over one value: this process draws the orientation it was started for.
        for (bool land : {onlyLandscape}) {
            LobbyStage stage;
            // The stage starts a fresh run: the catalogue's colours and categories come back.
            stage.orientation(land);
            GameType::refreshAllGamesLists();
            // Chosen again for every scene, after the refresh, so a scene starts from the same
            // game whatever the one before it left selected.
            LobbySelection::selectedGameType = "truco";
            shot.make(stage);
            stage.advance(1500);
            const std::string path = out + "/" + shot.name + (land ? "_landscape" : "_portrait") + ".png";
            if (stage.host().saveScreenshot(path)) {
                std::cout << path << "\n";
                ++written;
            }
            stage.clear();
        }
    }
    // One written picture is enough for success. A filter that matches nothing gives 1, which the
    // parent process counts as a failure for that orientation.
    return written > 0 ? 0 : 1;
}
