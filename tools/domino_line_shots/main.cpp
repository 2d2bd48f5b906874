// Draws the domino line of play with all 28 tiles down (every double among them), laid out as a
// hand plays it, with re-centring, on the table's area in landscape and in portrait, and writes
// domino_line_landscape.png and domino_line_portrait.png, so the layout can be looked at.
//
//   domino_line_shots [folder]

#include <cstdio>
#include <filesystem>
#include <string>

#include "DominoLongLine.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "domino_line_shots";
    std::filesystem::create_directories(folder);
    pf::EventLoop loop(std::make_shared<pf::ManualClock>());
    loop.makeCurrent();
    for (bool landscape : {true, false}) {
        const auto g = zt::test::dominoTableGeometry(landscape);
        pf::HeadlessHost host(landscape ? 1137 : 640, landscape ? 640 : 1137);
        auto felt = std::make_shared<pf::Shape>();
        felt->graphics().beginFill(0x1E6B45);
        felt->graphics().drawRect(0, 0, host.stage().stageWidth(), host.stage().stageHeight());
        felt->graphics().endFill();
        // The marks of the area the line may use.
        felt->graphics().lineStyle(1, 0xE8F3EC, 0.5);
        felt->graphics().drawRect(g.bottomLeftX, g.topRightY, g.topRightX - g.bottomLeftX,
                                  g.bottomLeftY - g.topRightY);
        host.stage().addChild(felt);
        zt::DominoLineLayout layout;
        layout.setGeometry(g);
        const auto play = zt::test::playLongLine(layout, zt::test::allTilesInALine());
        auto line = std::make_shared<pf::Sprite>();
        for (const auto& v : play.views) line->addChild(v);
        host.stage().addChild(line);
        const std::string path = folder + "/domino_line_" + (landscape ? "landscape" : "portrait") + ".png";
        if (host.saveScreenshot(path)) std::printf("%s (%d re-centrings)\n", path.c_str(), play.redraws);
    }
    return 0;
}
