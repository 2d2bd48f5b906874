/*
 * Builds the display trees of the achievements screen and of one achievement row in code, and
 * registers a factory for each under its symbol name. The trees start without player data: part
 * names and frame numbers are the contract, since the screen finds parts by name and picks the
 * frame that holds the ones it needs. screen() builds one layout per orientation and tops each
 * with header(), while box() builds a single row. registerAll() has to run before these symbols
 * are asked for.
 */
#include "graphics/achievements/AchievementClips.h"

#include <string>

#include "graphics/shell/ShellClipKit.h"
#include "graphics/util/ClipArt.h"
#include "graphics/trophies/TrophyClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The width goes to the field, so right-aligned text ends at x + w. The mouse is off so that a
// label doesn't take a press meant for what lies under it.
TextFieldPtr boxLabel(const std::string& name, double x, double y, double w, double size, uint32_t color,
                      bool bold, const std::string& align = "left") {
    auto t = K::text(name, "", size, color, bold, align, w);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

// A radius of half the height makes the ends round. The label ignores the mouse so that the press
// belongs to the pill. Its name is a parameter because the screen writes the game and filter
// labels as "a", while the tabs use "text".
MovieClipPtr pill(const std::string& name, double w, double h, uint32_t fill, const std::string& text = "a") {
    auto o = std::make_shared<MovieClip>();
    o->setName(name);
    o->addChild(K::roundRect(w, h, h / 2, fill, 1, 1.5, K::WHITE));
    auto t = K::text(text, "", 18, K::WHITE, true, "center", w);
    // Centres a line taken as 26 high: in a pill 44 high it stands at 9.
    t->setY((h - 26) / 2);
    t->setMouseEnabled(false);
    o->addChild(t);
    o->setButtonMode(true);
    return o;
}

MovieClipPtr header(double w, bool land) {
    auto top = std::make_shared<MovieClip>();
    top->setName("top");
    top->setTotalFrames(2);
    // Every part a timeline child, so the parts of one frame stack in the order they are placed.
    auto both = [](MovieClip& clip, const DisplayObjectPtr& child) { clip.placeChild(child, 1, 2); };
    const double h = AchievementClips::headerHeight(land);
    both(*top, K::rect(w, h, K::BRAND));
    auto back = K::iconButton("back", "back", 56, K::BRAND_DARK);
    back->setX(14);
    back->setY(14);
    both(*top, back);
    auto icon = K::labelled({"achiev"});
    icon->setName("icon");
    auto star = std::make_shared<Shape>();
    star->graphics().beginFill(K::GOLD);
    star->graphics().drawCircle(24, 24, 24);
    star->graphics().endFill();
    icon->placeChild(star, 1, 1);
    icon->setX(84);
    icon->setY(18);
    both(*top, icon);
    // The standing: position, total and score.
    const char* names[] = {"pos", "total", "score"};
    for (int i = 0; i < 3; ++i) {
        auto t = K::text(names[i], "", 24, K::WHITE, true, "center", 110);
        // Fields 110 wide at steps of 120 start at 150, 270 and 390, with 10 between them.
        t->setX(150 + i * 120);
        t->setY(24);
        t->setMouseEnabled(false);
        both(*top, t);
    }
    // The tabs.
    auto list = pill("listAchievs", 200, 44, K::BRAND_DARK, "text");
    if (auto t = list->getChild<TextField>("text")) t->setText(ClipArt::artText("achievListTab"));
    // Both tabs are measured from the right edge: this one ends at w - 230, and the ranking tab
    // runs from w - 220 to 20 short of the edge.
    list->setX(w - 430);
    list->setY(18);
    both(*top, list);
    auto ranking = pill("ranking", 200, 44, K::BRAND_DARK, "text");
    if (auto t = ranking->getChild<TextField>("text")) t->setText(ClipArt::artText("achievRankingTab"));
    ranking->setX(w - 220);
    ranking->setY(18);
    both(*top, ranking);
    // The list view's game and filter buttons, the ranking view's switch.
    const double by = land ? 88 : 96;
    auto game = pill("gameList", 260, 46, K::BRAND_LIGHT);
    game->setX(20);
    // This second line of controls has to end inside the header: 88 + 46 is 134 of 150 in
    // landscape, 96 + 46 is 142 of 190 in portrait.
    game->setY(by);
    top->placeChild(game, 1, 1);
    auto filter = pill("combobox", 260, 46, K::BRAND_LIGHT);
    filter->setX(300);
    filter->setY(by);
    top->placeChild(filter, 1, 1);
    // Frame 1 shows one option; frame 2 adds the other 52 lower, which leaves 6 under a pill 46
    // high. It is stopped on frame 1 so that it starts closed.
    auto sw = std::make_shared<MovieClip>();
    sw->setName("combobox2");
    sw->setTotalFrames(2);
    sw->placeChild(pill("a", 260, 46, K::BRAND_LIGHT), 1, 2);
    auto b = pill("b", 260, 46, K::BRAND_DARK);
    b->setY(52);
    sw->placeChild(b, 2, 2);
    sw->gotoAndStop(1);
    sw->setX(20);
    sw->setY(by);
    top->placeChild(sw, 2, 2);
    top->gotoAndStop(1);
    return top;
}

}  // namespace

MovieClipPtr AchievementClips::box() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("AchievementBox");
    mc->setTotalFrames(4);
    auto all = [](MovieClip& clip, const DisplayObjectPtr& child) { clip.placeChild(child, 1, 4); };
    // A clear plate as tall as a row's step: the list stacks rows by their own height, and the gap
    // under each card belongs to its row.
    all(*mc, K::rect(BOX_W, BOX_H, K::WHITE, 0));
    // The card is 120 high on a plate of 130, which makes the gap 10.
    all(*mc, K::roundRect(BOX_W, BOX_H - 10, 16, K::WHITE, 1, 1.5, K::LINE));
    auto holder = std::make_shared<Sprite>();
    holder->setName("imgPlaceHolder");
    holder->setX(16);
    holder->setY(20);
    all(*mc, holder);
    // Title and description end at 112 + 330 = 442, before the points field, which starts at 450
    // and ends 16 short of the card's right edge.
    all(*mc, boxLabel("title", 112, 12, 330, 22, K::INK, true));
    all(*mc, boxLabel("desc", 112, 42, 330, 16, K::MUTED, false));
    all(*mc, boxLabel("point", BOX_W - 150, 12, 134, 20, K::GOLD, true, "right"));
    // The progress track with its bar, clipped so only the share shows.
    auto track = std::make_shared<MovieClip>();
    track->setName("progressBar");
    auto total = std::make_shared<Sprite>();
    total->setName("total");
    total->graphics().beginFill(0xE4E8EE);
    total->graphics().drawRoundRect(0, 0, TRACK_W, 12, 12, 12);
    total->graphics().endFill();
    track->addChild(total);
    // The bar is as wide as the track, so moving it left hides just that much of it behind the
    // mask: at x -53.5, half of the 107 shows.
    auto bar = std::make_shared<Sprite>();
    bar->setName("bar");
    bar->graphics().beginFill(K::GREEN);
    bar->graphics().drawRoundRect(0, 0, TRACK_W, 12, 12, 12);
    bar->graphics().endFill();
    track->addChild(bar);
    // The mask is a child of the track and not of the bar, so it stays in place when the bar
    // moves.
    auto clip = std::make_shared<Shape>();
    clip->graphics().beginFill(0);
    clip->graphics().drawRoundRect(0, 0, TRACK_W, 12, 12, 12);
    clip->graphics().endFill();
    track->addChild(clip);
    bar->setMask(clip);
    track->setX(112);
    track->setY(84);
    all(*mc, track);
    all(*mc, boxLabel("progress", 230, 78, 120, 18, K::INK, true));
    // The gift (frame 2) and the share of players (frames 2 and 3).
    auto gift = K::roundRect(90, 30, 15, K::GOLD);
    gift->setX(BOX_W - 110);
    gift->setY(46);
    // Gift plate and value are on frame 2 alone, so a row without a gift has neither.
    mc->placeChild(gift, 2, 2);
    auto giftValue = K::text("giftValue", "", 18, K::WHITE, true, "center", 90);
    giftValue->setX(BOX_W - 110);
    giftValue->setY(49);
    mc->placeChild(giftValue, 2, 2);
    auto rare = K::text("rare", "", 18, K::BRAND, true, "right", 90);
    rare->setX(BOX_W - 200);
    rare->setY(84);
    mc->placeChild(rare, 2, 3);
    auto rareText = K::text("rareText", "", 14, K::MUTED, false, "left", 170);
    rareText->setX(BOX_W - 106);
    rareText->setY(80);
    mc->placeChild(rareText, 2, 3);
    // Starts as a short row, with no gift or share of players; the caller picks the frame from its
    // data.
    mc->gotoAndStop(4);
    return mc;
}

MovieClipPtr AchievementClips::screen() {
    auto mc = K::labelled({"land", "port"});
    mc->setName("AchievementScreen");
    // Frame 1 is landscape and frame 2 portrait. Both layouts use the same part names, so lookups
    // need no case for the orientation, but a part fetched on one frame is a different object from
    // its namesake on the other.
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 1;
        // The portrait layout is as wide as the landscape one is high.
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : 1386;
        auto achiev = std::make_shared<MovieClip>();
        achiev->setName("achiev");
        achiev->addChild(K::rect(w, h, 0xF2F5FA));
        auto sc = std::make_shared<MovieClip>();
        sc->setName("sc");
        // A plate with no opacity draws nothing but gives the list area its size before a row is
        // in it.
        sc->addChild(K::rect(w, h - headerHeight(land), 0xF2F5FA, 0));
        sc->setY(headerHeight(land) + 10);
        achiev->addChild(sc);
        auto none =
            K::text("noMsgText", ClipArt::artText("achievNoAchievements"), 24, K::MUTED, true, "center", w - 80);
        none->setX(40);
        none->setY(headerHeight(land) + 40);
        achiev->addChild(none);
        // The profile chrome's own animation (a portrait screen wide), which writes its texts by itself.
        auto empty = ClipLibrary::createAs<MovieClip>("EmptyAchievementsAnimation");
        // A registered animation is preferred, centred as a clip LAND_H wide, so its x is 0 in
        // portrait. Without one, a plain version is made here with the button and description
        // parts the screen looks up.
        if (empty) {
            empty->setX((w - K::LAND_H) / 2);
        } else {
            empty = TrophyClips::emptyAnimation(w, "acceptButton");
            if (auto button = empty->getChild<MovieClip>("acceptButton"))
                if (auto t = button->getChild<TextField>("text")) t->setText(ClipArt::artText("achievShowAll"));
            auto description = K::text("description", "", 18, K::MUTED, false, "center", w - 80);
            description->setX(40);
            description->setY(300);
            empty->addChild(description);
        }
        empty->setY(headerHeight(land) + 90);
        achiev->addChild(empty);
        // Added after the list area and the empty state, so it is drawn over rows that scroll up
        // beneath it.
        achiev->addChild(header(w, land));
        K::place(*mc, achiev, 0, 0, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

void AchievementClips::registerAll() {
    ClipLibrary::registerSymbol("AchievementScreen", [] { return screen(); });
    // box() builds a new tree on each call, which the list relies on, as it shows many rows at
    // once.
    ClipLibrary::registerSymbol("AchievementBox", [] { return box(); });
}

}  // namespace zt
