// Writes PNG pictures of the lobby's table lists in both orientations: a
// full list of a four-seat game, the multi-size tables of Mau-Mau and the
// drawing game, the portrait list view and the free-table filter.
//   zt-lobby-shots OUTPUT_FOLDER [NAME_FILTER]
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "LobbyStage.h"
#include "graphics/lobby/GameSearchScreen.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/LobbyTablesSeams.h"
#include "graphics/lobby/MatchmakingScreen.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/MouseEvent.h"
#include "support/StandInTable.h"
#include "utils/ResourceBundle.h"

using namespace zt;
using zt::tools::LobbyStage;

namespace {

// The name serves both as the start of the file name and as the text the filter is matched
// against. The maker runs once per orientation, each time on a new stage, so it has to build its
// whole scene itself.
struct Shot {
    std::string name;
    std::function<void(LobbyStage&, bool landscape)> make;
};

// Pushes the list before feeding it, so the data reaches a screen that is already on the stage.
// The list is returned so that a scene can go on working with it.
std::shared_ptr<MobileRoomScreen> list(LobbyStage& stage, const std::string& game, const std::string& room,
                                       int pages) {
    auto l = std::make_shared<MobileRoomScreen>(game, room);
    stage.push(l);
    LobbyStage::feed(*l, pages);
    l->setRoomFulness(pf::Value::list({0.9, 0.6, 0.4, 0.2, 0.1, 0.05}));
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    // An option where the folder goes would otherwise become a folder of that name.
    if (argc > 1 && argv[1][0] == '-') {
        // Asking for help prints to the standard output and succeeds; another argument with a
        // leading dash prints the same text as an error and ends with 2.
        const bool asked = std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h";
        (asked ? std::cout : std::cerr) << "usage: zt-lobby-shots [OUTPUT_FOLDER [NAME_FILTER]]\n";
        return asked ? 0 : 2;
    }
    const std::string out = argc > 1 ? argv[1] : "build/lobby_shots";
    // An empty filter lets every scene through.
    const std::string filter = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(out);
    // The top bar's balance.
    UserCredit::userCoinsCache = 12500;
    const std::vector<Shot> shots = {
        {"roomlist_truco", [](LobbyStage& s, bool) { list(s, "truco", "GALERA", 12); }},
        {"roomlist_maumau", [](LobbyStage& s, bool) { list(s, "maumau", "GALERA", 8); }},
        {"roomlist_sketch", [](LobbyStage& s, bool) { list(s, "sketch", "RANKEADA", 8); }},
        {"roomlist_listview",
         [](LobbyStage& s, bool land) {
             auto l = list(s, "buraco", "GALERA", 6);
             // Landscape keeps the table view, so that picture shows the plain list; the switch to
             // the list view is tapped in portrait alone.
             if (land) return;
             auto semi = l->screenClip()->getChild<pf::Sprite>("semitop");
             // The event is sent straight to the button, found by its name inside the clip, so the
             // button's own handler makes the switch.
             pf::MouseEvent tap(pf::MouseEvent::CLICK);
             semi->getChildByName("changeView")->dispatchEvent(tap);
         }},
        {"search_form",
         [](LobbyStage& s, bool) {
             auto panel = std::make_shared<SearchScreen>(false);
             // The panel goes straight on the stage and not over the root, so LobbyStage::clear
             // does not close it; it leaves with the stage at the end of the pass.
             s.host().stage().addChild(panel);
         }},
        {"search_results",
         [](LobbyStage& s, bool) {
             auto panel = std::make_shared<SearchScreen>(true);
             s.host().stage().addChild(panel);
             // Mixes records of nine fields, which name a game, a room and a table, with records
             // of three fields, which carry a nick and two flags, so both kinds of row appear in
             // one picture.
             panel->onGetSearch(
                 pf::Value::list({pf::Value("rui:Truco Paulista:Casual:5:true:false:false:GALERA:TRUCO"),
                                  pf::Value("marina:true:true"),
                                  pf::Value("tiago77:Buraco:Ranqueado:12:true:true:false:RANKEADA:BURACO"),
                                  pf::Value("lulu:false:false"),
                                  pf::Value("bea:Truco Paulista:Casual:0:true:false:false:GALERA:TRUCO")}));
         }},
        {"waiting_overlay",
         [](LobbyStage& s, bool) {
             // The table lays the overlay over itself as it waits, and passes its players on.
             auto t =
                 GameScreen::make<test::StandInGameTable>("TRUCO", "GALERA", "p1", pf::Value::null(), false);
             // The table is on the stage before its players enter, so the seats are filled on a
             // screen already shown.
             s.push(t);
             for (const auto& [seat, nick] :
                  {std::pair<std::string, std::string>{"SOUTH", "ana"}, {"WEST", "marina"}})
                 t->enterPlayer(seat, nick, "");
             t->initMatchmakingTags({"geral", "cartas", "trucos", "trucopaulista"});
             // The invitation the user's own seat opens stands over the overlay; this picture shows the
             // overlay.
             t->closeShareDialog();
         }},
        {"waiting_overlay_stake",
         [](LobbyStage& s, bool) {
             auto t = GameScreen::make<test::StandInGameTable>("TRUCOMANO", "RANKEADAPRO", "p1",
                                                               pf::Value::null(), false);
             // Cuts the table down to two seats, and does so before the push, so the table reaches
             // the stage with them.
             t->directions = {"SOUTH", "NORTH"};
             s.push(t);
             auto overlay = std::make_shared<MatchmakingScreen>(*t);
             // Here the overlay is built by hand: it is handed to the table's bots and also added
             // as a child to be drawn. The player is then entered on the table and on the overlay.
             t->bots().matchmakingScreen = overlay;
             t->addChild(overlay);
             Screen::scaleObj(overlay);
             t->enterPlayer("SOUTH", "ana", "");
             overlay->enterPlayer("SOUTH", "ana");
             overlay->setTableType("RANKEADAPRO_3");
             overlay->initTips({"trucopaulista"});
         }},
        {"game_search", [](LobbyStage& s, bool) { s.push(std::make_shared<GameSearchScreen>()); }},
        {"game_search_results",
         [](LobbyStage& s, bool) {
             auto g = std::make_shared<GameSearchScreen>();
             // Pushed first; the results are then shown on a screen that is already up.
             s.push(g);
             g->showSearchResults(
                 {"truco", "trucomineiro", "trucomano", "buraco", "domino", "sueca", "chess"}, "Mais jogados",
                 "mostPlayed");
         }},
    };
    // Players online per game, as the home screen would have heard them.
    LobbyTablesHooks::Hooks counts;
    counts.onlineCount = [](const std::string& g) {
        // Made up from the name alone, so the pictures do not change between runs, and always
        // within 0 to 899. For "truco" it is 37 * 5 + 11 * 116 = 1461, which leaves 561.
        return static_cast<int>(37 * g.size() + 11 * g[0]) % 900;
    };
    // The hooks and the seams are set once for the process, before the first stage is built, and
    // serve every scene.
    LobbyTablesHooks::set(counts);
    // The tables' waiting overlay, as the app gives it to them.
    LobbyTablesSeams::install();
    // Each value is a comma-separated list of game names. A game may stand in several lists, as
    // buraco and truco do.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"unlocked_games_cardgames", "truco,buraco,sueca"},
                                                         {"unlocked_games_boardgames", "domino,chess"},
                                                         {"unlocked_games_morvanti", "buraco"},
                                                         {"unlocked_games_kelvira", "truco,trucomineiro"},
                                                         {"unlocked_games_tessaly", "domino"},
                                                         {"new_games", "sueca"}}));
    int written = 0;
    for (const auto& shot : shots) {
        // Matches anywhere in the name: "search" picks search_form, search_results, game_search
        // and game_search_results, so eight pictures.
        if (!filter.empty() && shot.name.find(filter) == std::string::npos) continue;
        for (bool land : {true, false}) {
            // A new stage for every picture, so neither the screens nor the orientation of the
            // last one carry over.
            LobbyStage stage;
            stage.orientation(land);
            shot.make(stage, land);
            // Time for what the scene started to play out before the picture is taken.
            stage.advance(1500);
            const std::string path = out + "/" + shot.name + (land ? "_landscape" : "_portrait") + ".png";
            if (stage.host().saveScreenshot(path)) {
                std::cout << path << "\n";
                ++written;
            }
            stage.clear();
        }
    }
    // Succeeds once at least one picture is written, so a filter that matches no scene ends with
    // 1.
    return written > 0 ? 0 : 1;
}
