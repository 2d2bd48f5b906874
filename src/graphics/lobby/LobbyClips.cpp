// The game choice's clips and the registration of every lobby clip.
#include "graphics/lobby/LobbyClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Sprite.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;
using RB = ResourceBundle;

namespace {

constexpr double CLIPS_TILE_H = 165;

std::string lobbyClipsMsg(const std::string& key) {
    return RB::getMessages(true)->getString(key);
}

std::shared_ptr<Shape> personIcon(uint32_t color) {
    return LobbyClips::personIcon(color);
}

/// Faint diagonal stripes over a tile: the "pattern" backdrop.
MovieClipPtr patternClip(double w, double h) {
    auto mc = K::labelled({"pattern", "plain"});
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(14, 0xFFFFFF, 0.07);
    for (double x = -h; x < w; x += 44) {
        g.moveTo(x, h);
        g.lineTo(x + h, 0);
    }
    auto mask = K::roundRect(w, h, 22, 0x000000);
    mc->placeChild(s, 1, 1);
    LobbyClips::addDominoPatterns(*mc, w, h);
    mc->addChild(mask);
    mc->setMask(mask);
    mask->setVisible(false);
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    return mc;
}

/// A tile's face `bg` (tinted with the game's colour later) and its `bgGrid` backdrop.
void tileFace(MovieClip& mc, double w, double h, int from, int to) {
    auto bg = K::roundRect(w, h, 22, K::WHITE);
    bg->setName("bg");
    bg->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x1B2A4A, 0.22, 10, 10, 1, 2)});
    mc.placeChild(bg, from, to);
    auto grid = patternClip(w, h);
    grid->setName("bgGrid");
    mc.placeChild(grid, from, to);
}

/// The tile's parts on one frame range: `bg`, `bgGrid`, `nameBar`, `gameNameTxt`, `online` and
/// `onlinePerson`, `newFlag` with `newText` (hidden until a game shows it), `feedback`. A slot of the
/// continue card has no count, and its name bar shows only once a game fills it (frame 2).
void tileParts(MovieClip& mc, double w, int from, int to, bool cardSlot = false) {
    tileFace(mc, w, CLIPS_TILE_H, from, to);
    auto bar = K::labelled({"plain", "dark"});
    bar->setName("nameBar");
    auto barShape = std::make_shared<Shape>();
    barShape->graphics().beginFill(0x000000, 0.22);
    barShape->graphics().drawRoundRectComplex(0, 0, w, 40, 0, 0, 22, 22);
    barShape->graphics().endFill();
    bar->placeChild(barShape, cardSlot ? 2 : 1, 2);
    auto barDark = std::make_shared<Shape>();
    barDark->graphics().beginFill(0x000000, 0.12);
    barDark->graphics().drawRect(0, 0, w, 2);
    barDark->graphics().endFill();
    bar->placeChild(barDark, 2, 2);
    bar->gotoAndStop(1);
    K::place(mc, bar, 0, CLIPS_TILE_H - 40, from, to);
    auto name = K::text("gameNameTxt", "", 20, K::WHITE, true, "left", w - 110);
    K::place(mc, name, 16, CLIPS_TILE_H - 34, from, to);
    if (!cardSlot) {
        auto person = personIcon(K::WHITE);
        person->setName("onlinePerson");
        K::place(mc, person, w - 92, CLIPS_TILE_H - 30, from, to);
        auto online = K::text("online", "", 17, K::WHITE, true, "right", 64);
        K::place(mc, online, w - 76, CLIPS_TILE_H - 33, from, to);
    }
    auto flag = K::labelled({"new", "tournament"});
    flag->setName("newFlag");
    flag->placeChild(K::roundRect(110, 30, 15, K::GOLD), 1, 1);
    flag->placeChild(K::roundRect(150, 30, 15, 0x8E44AD), 2, 2);
    auto flagText = K::text("newText", "", 15, K::INK, true, "center", 110);
    flagText->setY(5);
    flag->placeChild(flagText, 1, 2);
    flag->gotoAndStop(1);
    flag->setMouseChildren(false);
    flag->setVisible(false);
    K::place(mc, flag, 10, 10, from, to);
    auto feedback = K::roundRect(w, CLIPS_TILE_H, 22, K::WHITE);
    feedback->setName("feedback");
    feedback->setAlpha(0);
    mc.placeChild(feedback, from, to);
}

/// A store badge: a white pill with a downward arrow over a tray.
SpritePtr storeBadge() {
    auto badge = std::make_shared<Sprite>();
    badge->setName("storeBadge");
    badge->addChild(K::roundRect(54, 30, 15, K::WHITE, 0.95));
    auto arrow = std::make_shared<Shape>();
    auto& g = arrow->graphics();
    g.lineStyle(3, K::INK);
    g.moveTo(27, 6);
    g.lineTo(27, 19);
    g.moveTo(21, 14);
    g.lineTo(27, 20);
    g.lineTo(33, 14);
    g.moveTo(19, 24);
    g.lineTo(35, 24);
    badge->addChild(arrow);
    badge->setMouseEnabled(false);
    badge->setMouseChildren(false);
    return badge;
}

/// An advert tile of one orientation: `bg`, `bgGrid`, the game's name, its banner text, the store
/// badge and the players online. The tall tile keeps its logo in the upper part and the banner on a
/// darker band at the bottom. The wide tile has its logo in the middle, as every tile has: the banner
/// text stands left of it, the store badge right of it, and the name and the count share the name
/// bar along the foot.
void adTileParts(MovieClip& mc, double w, double h, bool tall, int frame) {
    tileFace(mc, w, h, frame, frame);
    auto person = personIcon(K::WHITE);
    person->setName("onlinePerson");
    auto online = K::text("online", "", 17, K::WHITE, true, "right", 64);
    if (tall) {
        auto band = std::make_shared<Shape>();
        band->graphics().beginFill(0x000000, 0.24);
        band->graphics().drawRoundRectComplex(0, h - 150, w, 150, 0, 0, 22, 22);
        band->graphics().endFill();
        mc.placeChild(band, frame, frame);
        auto name = K::text("gameNameTxt", "", 22, K::WHITE, true, "left", w - 110);
        K::place(mc, name, 16, 14, frame, frame);
        auto banner = K::text("bannerTxt", "", 19, K::WHITE, true, "center", w - 36);
        banner->setHeight(84);
        K::place(mc, banner, 18, h - 134, frame, frame);
        K::place(mc, storeBadge(), w / 2 - 27, h - 44, frame, frame);
        K::place(mc, person, w - 92, 18, frame, frame);
        K::place(mc, online, w - 76, 15, frame, frame);
        return;
    }
    // The logo's room in the middle: a grid logo's width and a little air on each side.
    constexpr double LOGO_HALF = 130;
    auto bar = std::make_shared<Shape>();
    bar->graphics().beginFill(0x000000, 0.22);
    bar->graphics().drawRoundRectComplex(0, h - 40, w, 40, 0, 0, 22, 22);
    bar->graphics().endFill();
    mc.placeChild(bar, frame, frame);
    auto name = K::text("gameNameTxt", "", 22, K::WHITE, true, "left", w - 130);
    K::place(mc, name, 16, h - 36, frame, frame);
    const double textW = w / 2 - LOGO_HALF - 16;
    auto banner = K::text("bannerTxt", "", 17, K::WHITE, true, "left", textW);
    banner->setHeight(h - 40 - 16);
    K::place(mc, banner, 16, 12, frame, frame);
    const double rightMiddle = (w / 2 + LOGO_HALF + w) / 2;
    K::place(mc, storeBadge(), rightMiddle - 27, (h - 40 - 30) / 2, frame, frame);
    K::place(mc, person, w - 92, h - 30, frame, frame);
    K::place(mc, online, w - 76, h - 33, frame, frame);
}

}  // namespace

MovieClipPtr LobbyClips::gameContainerAd(bool wide, const std::string& frame) {
    // One row's height and step of the grid: a tall tile covers two rows, a wide one two columns.
    auto mc = K::labelled({"land", "port"});
    if (wide) {
        partsWhenShown(*mc, 1, 1, [](MovieClip& c) { adTileParts(c, 353 + 363, CLIPS_TILE_H, false, 1); });
        partsWhenShown(*mc, 2, 2, [](MovieClip& c) { adTileParts(c, 300 + 310, CLIPS_TILE_H, false, 2); });
    } else {
        partsWhenShown(*mc, 1, 1, [](MovieClip& c) { adTileParts(c, 353, CLIPS_TILE_H + 195, true, 1); });
        partsWhenShown(*mc, 2, 2, [](MovieClip& c) { adTileParts(c, 300, CLIPS_TILE_H + 195, true, 2); });
    }
    mc->gotoAndStop(frame);
    return mc;
}

void LobbyClips::tint(DisplayObject& object, uint32_t color) {
    object.setColorTransform(ColorTransform::tint(color, 1));
}

void LobbyClips::tintTile(DisplayObject& object, uint32_t color) {
    // A little deeper than the game's colour, so that its logo, drawn in that colour, stands out.
    object.setColorTransform(ColorTransform::tint(K::shade(color, 0.8), 1));
}

MovieClipPtr LobbyClips::gameChoiceScreenHoriz() {
    // The page alone: the top bar of the lobby stands over it.
    auto mc = K::labelled({"portrait", "landscape"});
    // Frames 7 and 8: the domino edition's felt page under the same top bar.
    mc->setTotalFrames(8);
    mc->addLabel("domino_portrait", 7);
    mc->addLabel("domino_landscape", 8);
    for (int f : {1, 2, 7, 8}) partsWhenShown(*mc, f, f, [frame = f](MovieClip& clip) {
        const bool land = frame % 2 == 0;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        DisplayObjectPtr bg =
            frame >= 7 ? DisplayObjectPtr(dominoFelt(w, land ? h : 1386)) : K::rect(w, h, PAGE);
        bg->setName("bg");
        clip.placeChild(bg, frame, frame);
    });
    mc->gotoAndStop(1);
    return mc;
}

void LobbyClips::partsWhenShown(MovieClip& mc, int from, int to, std::function<void(MovieClip&)> make) {
    MovieClip* clip = &mc;  // the scripts live in the clip, so it outlives them
    auto made = std::make_shared<bool>(false);
    auto script = [clip, from, to, made, make = std::move(make)] {
        if (*made) return;
        *made = true;
        for (int f = from; f <= to; ++f) clip->addFrameScript(f, {});
        make(*clip);
    };
    for (int f = from; f <= to; ++f) mc.addFrameScript(f, script);
}

MovieClipPtr LobbyClips::gameContainer(int frame) {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(12);
    partsWhenShown(*mc, 1, 4, [](MovieClip& c) { tileParts(c, 300, 1, 4); });
    partsWhenShown(*mc, 5, 10, [](MovieClip& c) { tileParts(c, 353, 5, 10); });
    partsWhenShown(*mc, 11, 12, [](MovieClip& c) { tileParts(c, 353, 11, 12); });
    mc->gotoAndStop(frame);
    return mc;
}

MovieClipPtr LobbyClips::cardTile(const std::string& name) {
    // The continue card's slot: a game fills it (the tint, the pattern and the name cover the face);
    // a slot without a game keeps the quiet face below, the brand in the middle of a light card.
    auto mc = K::labelled({"continue_portrait", "continue_landscape"});
    mc->setName(name);
    tileParts(*mc, 300, 1, 1, true);
    tileParts(*mc, 353, 2, 2, true);
    for (int frame = 1; frame <= 2; ++frame) {
        const double w = frame == 1 ? 300 : 353;
        auto brand = K::brandClip("brandLogo", 24, K::MUTED);
        K::place(*mc, brand, w / 2 - 70, CLIPS_TILE_H / 2 - 36, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr LobbyClips::continuePlayingCard(int startFrame) {
    auto card = std::make_shared<MovieClip>();
    card->setTotalFrames(10);
    card->addLabel("portrait_games", 7);
    card->addLabel("landscape_games", 8);
    card->addLabel("portrait_empty", 9);
    card->addLabel("landscape_empty", 10);
    for (int f = 7; f <= 10; ++f) partsWhenShown(*card, f, f, [frame = f](MovieClip& clip) {
        MovieClip* mc = &clip;
        const bool land = frame % 2 == 0;
        const bool games = frame <= 8;
        const double w = land ? 1073 : 608;
        const double tilesH = games ? CLIPS_TILE_H + 50 : 0;
        if (games) {
            // The card's own panel sets its games apart from the grid.
            auto panel = K::roundRect(w + 20, CLIPS_TILE_H + 70, 26, K::WHITE);
            panel->setName("cardBg");
            panel->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x1B2A4A, 0.18, 12, 12, 1, 2)});
            K::place(*mc, panel, -10, -8, frame, frame);
        }
        auto title = K::text("texto", lobbyClipsMsg(games ? "continuePlaying" : "chooseYourGame"), 24, K::INK,
                             true, "left", w - 300);
        K::place(*mc, title, 4, 4, frame, frame);
        auto info = std::make_shared<Sprite>();
        info->setName("gameInfo");
        info->addChild(K::roundRect(280, 36, 18, K::WHITE, 1, 1, K::LINE));
        auto dot = K::roundRect(12, 12, 6, K::GREEN);
        dot->setX(14);
        dot->setY(12);
        info->addChild(dot);
        // The pill's own words, the number the screen writes after them.
        auto label = K::text("totalPlayersLabel", lobbyClipsMsg("cardPlayersOnline"), 15, K::MUTED, true, "left",
                             150);
        label->setX(34);
        label->setY(9);
        info->addChild(label);
        auto total = K::text("totalPlayers", "", 17, K::INK, true, "right", 86);
        total->setX(184);
        total->setY(7);
        info->addChild(total);
        K::place(*mc, info, w - 282, 2, frame, frame);
        if (games) {
            const int n = land ? 3 : 2;
            for (int i = 0; i < n; ++i) {
                auto t = cardTile("game" + std::to_string(i + 1));
                K::place(*mc, t, i * (land ? 363 : 310), 48, frame, frame);
            }
        }
        auto filter = std::make_shared<MovieClip>();
        filter->setName("gameFilter");
        const char* names[] = {"allFilter", "doubleFilter", "singleFilter"};
        for (int i = 0; i < 3; ++i) {
            auto b = K::labelled({"off", "on"});
            b->setName(names[i]);
            b->placeChild(K::roundRect(150, 42, 21, K::WHITE, 1, 1.5, K::LINE), 1, 1);
            b->placeChild(K::roundRect(150, 42, 21, K::BRAND, 1), 2, 2);
            auto t1 = K::text("title", "", 18, K::INK, true, "center", 150);
            t1->setY(9);
            b->placeChild(t1, 1, 1);
            auto t2 = K::text("title", "", 18, K::WHITE, true, "center", 150);
            t2->setY(9);
            b->placeChild(t2, 2, 2);
            b->gotoAndStop(1);
            b->setButtonMode(true);
            b->setMouseChildren(false);
            b->setX(i * 162);
            filter->addChild(b);
        }
        auto search = K::iconButton("searchBtn", "search", 42, K::BRAND);
        search->setX(3 * 162);
        filter->addChild(search);
        K::place(*mc, filter, 0, 48 + tilesH - (games ? 0 : 0), frame, frame);
    });
    card->gotoAndStop(startFrame);
    return card;
}

void LobbyClips::registerAll() {
    ClipLibrary::registerSymbol("GameChoiceScreenHoriz", [] { return gameChoiceScreenHoriz(); });
    ClipLibrary::registerSymbol("GameContainer", [] { return gameContainer(); });
    ClipLibrary::registerSymbol("ContinuePlayingCard", [] { return continuePlayingCard(); });
    ClipLibrary::registerSymbol("GameContainerAd", [] { return gameContainerAd(false); });
    ClipLibrary::registerSymbol("GameContainerAdHoriz", [] { return gameContainerAd(true); });
    ClipLibrary::registerSymbol("GameContainerFaceliftPortrait", [] { return gameContainerFacelift(false); });
    ClipLibrary::registerSymbol("GameContainerFaceliftLandscape", [] { return gameContainerFacelift(true); });
    ClipLibrary::registerSymbol("TutorialPrimeiroAcessoPortrait", [] { return tutorialFirstAccess(false); });
    ClipLibrary::registerSymbol("TutorialPrimeiroAcessoLandscape", [] { return tutorialFirstAccess(true); });
    ClipLibrary::registerSymbol("RoomChoiceScreenBg", [] { return roomChoiceScreenBg(); });
    ClipLibrary::registerSymbol("RoomChoiceContent", [] { return roomChoiceContent(); });
    ClipLibrary::registerSymbol("RoomChoiceContentHoriz", [] { return roomChoiceContentHoriz(); });
    ClipLibrary::registerSymbol("FastGameConfigScreenClip", [] { return fastGameConfigScreen(); });
    ClipLibrary::registerSymbol("EmojisBallPage", [] { return emojisBallPage(); });
    ClipLibrary::registerSymbol("PlayNowOverlayClip", [] { return playNowOverlay(); });
    ClipLibrary::registerSymbol("GuidedTutorial", [] { return guidedTutorial(); });
}

}  // namespace zt
