#include "graphics/table/TableClips.h"

#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Point.h"

namespace zt {

using namespace pf;

void TableClips::registerAll() {
    static const bool done = [] {
        ClipLibrary::registerSymbol("CompleteWithBotsButton", [] { return completeWithBotsButton(); });
        ClipLibrary::registerSymbol("WaitingForPlayersText", [] { return waitingForPlayersText(); });
        ClipLibrary::registerSymbol("CheckConnection", [] { return checkConnection(); });
        ClipLibrary::registerSymbol("ShareDialog", [] { return shareDialog(); });
        ClipLibrary::registerSymbol("ConfirmOverlayFacebook", [] { return confirmOverlayFacebook(); });
        registerLookClips();
        registerMenuClips();
        registerPhotoClips();
        registerVoteClips();
        registerStakeClips();
        return true;
    }();
    (void)done;
}

MovieClipPtr TableClips::standardTable(const std::vector<std::string>& seats, bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(3);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    mc->addLabel("portrait_ads", 3);
    mc->gotoAndStop(landscape ? 1 : 2);
    addFelt(*mc, landscape);
    const int n = static_cast<int>(seats.size());
    for (const auto& seat : seats) addSeatParts(*mc, seat, landscape, n);
    for (const auto& seat : seats) addTurnParts(*mc, seat, landscape, n);
    for (const auto& seat : seats) addChatParts(*mc, seat, landscape, n);
    addTableStrip(*mc, landscape);
    mc->addChild(std::make_shared<BuracoScoreboard>(landscape));
    return mc;
}

Point TableClips::seatPoint(const std::string& seat, bool landscape, int seatCount) {
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    if (seat == "SOUTH" || seat == "A") return {w / 2, h - (landscape ? 78.0 : 120.0)};
    if (seat == "NORTH" || seat == "C") return {w / 2, landscape ? 78.0 : 120.0};
    if (seat == "WEST" || seat == "B") return {landscape ? 84.0 : 70.0, h / 2};
    if (seat == "EAST" || seat == "D") return {w - (landscape ? 84.0 : 70.0), h / 2};
    (void)seatCount;
    return {w / 2, h / 2};
}

void TableClips::addFelt(MovieClip& table, bool landscape) {
    table.addChild(felt(landscape));
}

void TableClips::addTableStrip(MovieClip& table, bool landscape) {
    const double w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    auto strip = std::make_shared<MovieClip>();
    strip->setName("errorMessage");
    strip->addChild(ClipArt::roundRect(520, 60, 30, 0x000000, 0.72));
    auto msg = ClipArt::text("msg", "", 22, 0xFFFFFF, true, "center", 500, 40);
    msg->setX(10);
    msg->setY(14);
    strip->addChild(msg);
    strip->setX((w - 520) / 2);
    strip->setY(h / 2 - 30);
    table.addChild(strip);
    auto chat = std::make_shared<Sprite>();
    chat->setName("chat");
    table.addChild(chat);
}

MovieClipPtr TableClips::completeWithBotsButton() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("CompleteWithBotsButton");
    mc->setTotalFrames(3);
    mc->addChild(ClipArt::roundRect(280, 72, 36, ClipArt::POSITIVE));
    auto bar = std::make_shared<Sprite>();
    bar->setName("bar");
    bar->addChild(ClipArt::roundRect(280, 10, 5, 0xFFFFFF, 0.7));
    bar->setY(62);
    bar->setVisible(false);
    mc->addChild(bar);
    auto barMask = std::make_shared<Sprite>();
    barMask->setName("bar_mask");
    mc->addChild(barMask);
    auto text = ClipArt::text("text", "", 26, 0xFFFFFF, true, "center", 280, 40);
    text->setY(18);
    text->setMouseEnabled(false);
    mc->addChild(text);
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    mc->setVisible(false);
    return mc;
}

MovieClipPtr TableClips::waitingForPlayersText() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("WaitingForPlayersText");
    auto text = ClipArt::text("text", "", 24, 0xFFFFFF, true, "center", 600, 40);
    text->setX(-300);
    mc->addChild(text);
    return mc;
}

MovieClipPtr TableClips::checkConnection() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("CheckConnection");
    mc->addChild(ClipArt::roundRect(34, 34, 17, 0xE04848));
    auto mark = ClipArt::text("mark", "!", 24, 0xFFFFFF, true, "center", 34, 34);
    mc->addChild(mark);
    return mc;
}

}  // namespace zt
