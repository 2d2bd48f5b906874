// Writes PNG pictures of game tables in their states, in both orientations,
// each state driven from a fresh table on the headless stage through the
// table's published methods as the server drives it.
//
//   zt-table-shots OUTPUT_FOLDER [NAME_FILTER]
//
// Pictures are named TABLE_STATE_ORIENTATION.png; a filter keeps the names
// that contain it. A game adds its tables with a file of shots of its own that
// registers them (see StandInShots.cpp); this folder's build takes every such file.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "TableShots.h"
#include "TableStage.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"

using namespace zt::tools;

int main(int argc, char** argv) {
    // An option where the folder goes would otherwise become a folder of that name.
    if (argc < 2 || argv[1][0] == '-') {
        const bool asked = argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h");
        (asked ? std::cout : std::cerr) << "usage: zt-table-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return asked ? 0 : 2;
    }
    const std::string out = argv[1];
    const std::string filter = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(out);
    TableStage stage;
    // The games' colours (their logos are drawn in them), as the app's start leaves them.
    zt::GameType::refreshAllGamesLists();
    int written = 0, failed = 0;
    for (const auto& kind : TableShotsRegistrar::all()) {
        for (bool landscape : {true, false}) {
            if (landscape && kind.portraitLongSide > 0) continue;
            for (const auto& shot : kind.shots) {
                const std::string name =
                    kind.table + "_" + shot.state + (landscape ? "_landscape" : "_portrait");
                if (!filter.empty() && name.find(filter) == std::string::npos) continue;
                if (kind.portraitLongSide > 0)
                    stage.orientation(false, kind.portraitLongSide);
                else
                    stage.orientation(landscape);
                auto user = zt::DIVUUser::getInstance();
                if (kind.passHolder && user) user->setPassportUser(true);
                auto table = kind.open(stage);
                ShotContext context{stage, *table};
                shot.drive(context);
                stage.settle();
                const std::string path = out + "/" + name + ".png";
                if (stage.host().saveScreenshot(path)) {
                    std::cout << path << "  (should show: " << shot.shows << ")\n";
                    ++written;
                } else {
                    ++failed;
                }
                stage.closeTables();
                if (kind.passHolder && user) user->setPassportUser(false);
            }
        }
    }
    std::cout << written << " pictures\n";
    return failed == 0 ? 0 : 1;
}
