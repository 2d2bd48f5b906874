// The hall clip "BingoScreen" put together from its parts, the library symbols it registers, and
// what every part is drawn with.
#include "bingo/BingoClips.h"

#include <algorithm>
#include <tuple>

#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

}  // namespace

void BingoClips::place(pf::DisplayObject& o, double x, double y) {
    o.setX(x);
    o.setY(y);
}

pf::MovieClipPtr BingoClips::clip(const std::string& name, int frames) {
    auto m = std::make_shared<MovieClip>();
    m->setName(name);
    m->setTotalFrames(frames);
    m->gotoAndStop(1);
    return m;
}

pf::MovieClipPtr BingoClips::playOnce(const std::string& name, int frames) {
    auto m = clip(name, frames);
    MovieClip* raw = m.get();
    m->addFrameScript(frames, [raw] { raw->stop(); });
    return m;
}

std::shared_ptr<pf::TextField> BingoClips::label(const std::string& name, const std::string& text,
                                                 double size, uint32_t colour, double w, double h,
                                                 const std::string& align, bool bold) {
    auto t = ClipArt::text(name, text, size, colour, bold, align, w, h > 0 ? h : size * 1.5);
    t->setMouseEnabled(false);
    return t;
}

pf::MovieClipPtr BingoClips::messageStrip(double w, double y) {
    auto m = std::make_shared<SymbolClip>("BingoMessage");
    m->setName("errorMessage");
    m->setTotalFrames(2);
    m->placeChild(ClipArt::roundRect(w, 48, 14, 0x24344D, 0.94), 1, 1);
    m->placeChild(ClipArt::roundRect(w, 84, 14, 0x24344D, 0.94), 2, 2);
    auto t = ClipArt::text("msg", "", 18, 0xFFFFFF, true, "center", w - 20, 72, true);
    place(*t, 10, 10);
    m->addChild(t);
    m->setY(y);
    m->setMouseChildren(false);
    m->gotoAndStop(1);
    return m;
}

uint32_t BingoClips::rangeColour(int frame) {
    static const uint32_t colours[] = {0x19B5FE, 0xE0245E, 0x8E44AD, 0x2BB673, 0xFF8A00};
    return colours[std::clamp(frame, 1, 5) - 1];
}

pf::MovieClipPtr BingoClips::hallScreen(bool landscape) {
    auto h = std::make_shared<SymbolClip>("BingoScreen");
    h->setTotalFrames(6);
    h->addLabel("lobbyLandscape", 1);
    h->addLabel("lobbyPortrait", 2);
    h->addLabel("lobbyPortraitUltraWide", 3);
    h->addLabel("gameLandscape", 4);
    h->addLabel("gamePortrait", 5);
    h->addLabel("gamePortraitNoAds", 6);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1400;
    auto bg = std::make_shared<pf::Shape>();
    bg->graphics().beginFill(kHall);
    bg->graphics().drawRect(0, 0, W, H);
    bg->graphics().endFill();
    bg->graphics().beginFill(kHallDeep, 0.6);
    bg->graphics().drawRect(0, 0, W, 64);
    bg->graphics().endFill();
    h->placeChild(bg);
    auto logo = label("hallTitle", "BINGO", 34, kGold, 300, 50);
    place(*logo, (W - 300) / 2, 8);
    h->placeChild(logo);

    if (landscape) {
        // History and chat share one place at the left under the header, the switch below them; on
        // the game view all three sit a little lower.
        auto history = historicPanel(false);
        auto chat = chatPanel();
        auto tabs = chatSwitch();
        for (const auto& [part, lobbyY, gameY] :
             {std::tuple{history, 78.0, 88.0}, std::tuple{chat, 78.0, 88.0},
              std::tuple{tabs, 566.0, 576.0}}) {
            place(*part, 14, lobbyY);
            h->placeChild(part);
            h->setKeyframe(part.get(), 1, {.y = lobbyY});
            h->setKeyframe(part.get(), 4, {.y = gameY});
        }
    }
    auto prize = prizeCard(landscape ? 500 : 600);
    place(*prize, landscape ? 320 : 20, landscape ? 78 : 96);
    h->placeChild(prize);
    h->setKeyframe(prize.get(), 4, {.y = landscape ? 70.0 : 76.0});

    auto buy = buyPanel(landscape ? 500 : 600);
    place(*buy, landscape ? 320 : 20, landscape ? 240 : 262);
    h->placeChild(buy, 1, 3);
    auto timeLeft = label("timeLeftToBegin", "", 24, 0xFFFFFF, landscape ? 500 : 600, 34);
    place(*timeLeft, landscape ? 320 : 20, landscape ? 552 : 578);
    h->placeChild(timeLeft, 1, 3);

    // The game view: the cards, the last ball and the six before it.
    for (const char* letter : {"A", "B", "C", "D"}) h->placeChild(hidden(card(letter)), 4, 6);
    auto last = ball("lastBall", landscape ? 62 : 52);
    place(*last, landscape ? 975 : 74, landscape ? 190 : 218);
    h->placeChild(last, 4, 6);
    for (int i = 1; i <= 6; ++i) {
        auto b = ball("lastBall" + std::to_string(i), 24);
        if (landscape)
            place(*b, 880 + (i - 1) * 44 + (i > 3 ? 0 : 0), 300 + ((i - 1) / 3) * 0);
        else
            place(*b, 160 + (i - 1) * 62, 218);
        h->placeChild(b, 4, 6);
    }
    // The gift meter, its ball and the tray of power-ups on the game view.
    {
        const double mx = landscape ? 975 : 585, my = landscape ? 430 : 218;
        auto gift = giftMeter(40);
        place(*gift, mx, my);
        h->placeChild(gift, 4, 6);
        auto ball = giftBallClip(landscape ? "bingoGiftBall" : "giftBall", 40);
        place(*ball, mx, my);
        if (landscape) {
            // Lying, the ball shows on both views: at the top right of the lobby, in the ring on the
            // game view.
            h->placeChild(ball);
            h->setKeyframe(ball.get(), 1, {.x = LOBBY_GIFT_X, .y = LOBBY_GIFT_Y});
            h->setKeyframe(ball.get(), 4, {.x = mx, .y = my});
        } else {
            h->placeChild(ball, 4, 6);
        }
        for (int i = 0; i <= 5; ++i) {
            const double x =
                landscape ? (i == 0 ? mx : 850 + (i - 1) * 62) : (i == 0 ? 30 : 120 + (i - 1) * 110);
            h->placeChild(slotMarker(i, x, landscape ? 540 : 1090), 4, 6);
        }
        if (landscape) {
            auto info = powerUpInfoPanel();
            place(*info, 825, 140);
            h->placeChild(info, 4, 6);
        }
    }
    // Lying, the power-up slides stand under the gift ball.
    auto gifs = lobbyGifsInfo(landscape ? 290 : 600, landscape ? 390 : 250, landscape);
    place(*gifs, landscape ? 835 : 20, landscape ? 168 : 616);
    h->placeChild(gifs, 1, 3);
    if (landscape) {
        auto shade = std::make_shared<pf::Sprite>();
        shade->setName("alphaCard");
        shade->graphics().beginFill(kHall, 0.75);
        shade->graphics().drawRect(320, 490, 510, 150);
        shade->graphics().endFill();
        shade->setMouseEnabled(false);
        h->placeChild(hidden(shade), 4, 6);
        auto swap = ClipArt::button("nextCardsDown", 120, 40, 0xC02C9B, "v ^", 20);
        place(*swap, 845, 580);
        h->placeChild(hidden(swap), 4, 6);
        auto config = ClipArt::button("configLoc", 56, 44, kPanel, "♪", 22);
        // Frame 1: the voice on; frame 2: off, the note struck through.
        config->setTotalFrames(2);
        auto slash = std::make_shared<pf::Shape>();
        slash->graphics().lineStyle(4, 0xE04848);
        slash->graphics().moveTo(14, 34);
        slash->graphics().lineTo(42, 10);
        config->placeChild(slash, 2, 2);
        config->gotoAndStop(1);
        place(*config, 990, 10);
        h->placeChild(config);
    } else {
        auto history = historicPanel(true);
        place(*history, 20, 878);
        h->placeChild(history);
        h->setKeyframe(history.get(), 4, {.y = 290.0});
        auto menu = ClipArt::button("gameMenu", 56, 44, kPanel, "≡", 26);
        place(*menu, 14, 10);
        h->placeChild(menu);
        auto chatIcon = clip("chatIcon", 3);
        chatIcon->placeChild(ClipArt::roundRect(56, 44, 14, kPanel), 1, 2);
        chatIcon->placeChild(ClipArt::roundRect(56, 44, 14, 0xE0245E), 3, 3);
        auto bubble = label("glyph", "...", 22, 0xFFFFFF, 56, 30);
        place(*bubble, 0, 2);
        chatIcon->addChild(bubble);
        chatIcon->setMouseChildren(false);
        chatIcon->setButtonMode(true);
        place(*chatIcon, 570, 10);
        h->placeChild(chatIcon);
        // Where the closed panel waits, past the right edge at the top: the panel is as tall as the
        // screen, so lower down a VIP's input row (no banner room) would fall past the bottom edge.
        auto chatMark = hidden(clip("chat"));
        place(*chatMark, W, 0);
        h->placeChild(chatMark);
    }
    auto banner = feedbackBanner(landscape ? 500 : 600);
    place(*banner, landscape ? 320 : 20, landscape ? 70 : 290);
    h->placeChild(banner, 4, 6);
    auto percent = hidden(label("downloadPercent", "", 16, 0xE9D2E6, 300, 24));
    place(*percent, (W - 300) / 2, 44);
    h->placeChild(percent);
    // Lying sideways the message keeps to the middle column, clear of the chat at the left, whose
    // open emoji panel it would otherwise cover.
    h->placeChild(messageStrip(landscape ? 500 : 600, landscape ? 300 : 520));
    h->getChildByName("errorMessage")->setX(landscape ? 320 : 20);
    h->placeChild(landscape ? finalScreen(178, 90, 780, 732) : finalScreen(0, 300, 640, 628));
    h->placeChild(tutorialClip(landscape));
    h->gotoAndStop(1);
    return h;
}

void BingoClips::registerAll() {
    pf::ClipLibrary::registerSymbol("BingoScreen", [] { return hallScreen(true); });
    pf::ClipLibrary::registerSymbol("bingo_final_screen_winner", [] { return winnerEntry(); });
    pf::ClipLibrary::registerSymbol("bingoHistoricPanel", [] { return historicPanel(false); });
    pf::ClipLibrary::registerSymbol("bingoKindsPanel", [] { return kindsPanel(); });
}

}  // namespace zt
