// Writes PNG pictures of the lobby's table lists in both orientations: a
// full list of a four-seat game, the multi-size tables of Mau-Mau and the
// drawing game, the portrait list view and the free-table filter.
//   zt-lobby-shots OUTPUT_FOLDER [NAME_FILTER]
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "LobbyStage.h"
#include "graphics/lobby/MobileRoomScreen.h"
#include "graphics/lobby/SessionsBar.h"
#include "platform/display/MouseEvent.h"

using namespace zt;
using zt::tools::LobbyStage;

namespace {

struct Shot {
    std::string name;
    std::function<void(LobbyStage&, bool landscape)> make;
};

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
    const std::string out = argc > 1 ? argv[1] : "build/lobby_shots";
    const std::string filter = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(out);
    const std::vector<Shot> shots = {
        {"roomlist_truco", [](LobbyStage& s, bool) { list(s, "truco", "GALERA", 12); }},
        {"roomlist_maumau", [](LobbyStage& s, bool) { list(s, "maumau", "GALERA", 8); }},
        {"roomlist_sketch", [](LobbyStage& s, bool) { list(s, "sketch", "RANKEADA", 8); }},
        {"roomlist_listview",
         [](LobbyStage& s, bool land) {
             auto l = list(s, "buraco", "GALERA", 6);
             if (land) return;
             auto semi = l->screenClip()->getChild<pf::Sprite>("semitop");
             pf::MouseEvent tap(pf::MouseEvent::CLICK);
             semi->getChildByName("changeView")->dispatchEvent(tap);
         }},
    };
    int written = 0;
    for (const auto& shot : shots) {
        if (!filter.empty() && shot.name.find(filter) == std::string::npos) continue;
        for (bool land : {true, false}) {
            LobbyStage stage;
            stage.orientation(land);
            shot.make(stage, land);
            stage.advance(1500);
            const std::string path = out + "/" + shot.name + (land ? "_landscape" : "_portrait") + ".png";
            if (stage.host().saveScreenshot(path)) {
                std::cout << path << "\n";
                ++written;
            }
            stage.clear();
        }
    }
    return written > 0 ? 0 : 1;
}
