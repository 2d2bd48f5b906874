/*
 * Builds the duel's clips in code: the search for an opponent, the header over the table, the
 * countdown, the result and the trophy. registerAll ties the full clips to library names, so a
 * clip is built when its name is asked for, while the header and the name plate are got by calling
 * their builders. Each builder returns a new tree whose children are found by name; most texts
 * start empty and are filled by the user of the clip. The orientation is read once, at building,
 * and fixes all coordinates, so a turned screen needs a new clip.
 */
#include "solitaire/SolitaireDuelClips.h"

#include "solitaire/SolitaireClips.h"

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

using pf::MovieClip;
using pf::MovieClipPtr;

constexpr uint32_t kBlue = 0x3C7DD9, kRed = 0xD94C4C;

// Makes an empty, named field that ignores the mouse, so that a label lying on a button does not
// take its press. The box is size + 10 high, and x is its left edge whatever the alignment.
std::shared_ptr<pf::TextField> label(const std::string& name, double size, double x, double y, double w,
                                     uint32_t color = 0xFFFFFF, bool bold = true,
                                     const std::string& align = "center") {
    auto t = ClipArt::text(name, "", size, color, bold, align, w, size + 10);
    t->setX(x);
    t->setY(y);
    t->setMouseEnabled(false);
    return t;
}

std::shared_ptr<Avatar> avatarAt(const std::string& name, double x, double y, double scale) {
    auto a = std::make_shared<Avatar>();
    a->setName(name);
    a->setX(x);
    a->setY(y);
    a->setScale(scale);
    return a;
}

/// A side's progress: the track, and the bar masked by it, drawn right-aligned on its origin so its
/// x is where its right end stands.
std::shared_ptr<pf::Sprite> progressTrack(const std::string& name, uint32_t color, double empty,
                                          double full) {
    auto holder = std::make_shared<pf::Sprite>();
    // The holder takes the part of the name before the underscore: "blue_bar" gives "blue_track".
    // The bar itself keeps the full name.
    holder->setName(name.substr(0, name.find('_')) + "_track");
    const double w = full - empty;
    auto track = ClipArt::roundRect(w, 18, 9, 0x000000, 0.45);
    track->setX(empty);
    holder->addChild(track);
    auto bar = std::make_shared<pf::Sprite>();
    bar->setName(name);
    bar->graphics().beginFill(color);
    // Drawn from -w to 0, so the bar's x is its right end. At x = empty it lies wholly left of the
    // track and the mask hides it; at x = full it fills the track; midway between them it shows
    // half.
    bar->graphics().drawRoundRect(-w, 0, w, 18, 9);
    bar->graphics().endFill();
    bar->setX(empty);
    auto mask = std::make_shared<pf::Shape>();
    mask->graphics().beginFill(0xFFFFFF);
    // The mask is a child of the holder, not of the bar, so it stays over the track while the bar
    // slides beneath it.
    mask->graphics().drawRect(empty, 0, w, 18);
    mask->graphics().endFill();
    holder->addChild(mask);
    holder->addChild(bar);
    bar->setMask(mask);
    return holder;
}

// Fills the strip from x to x + room + 100: the avatar, then the track from x + 58 over the width
// room, then the move count, which ends at x + room + 96. duelHeader counts on that width when it
// places the next part.
void addSide(MovieClip& header, const std::string& side, double x, double room, bool landscape) {
    const uint32_t color = side == "blue" ? kBlue : kRed;
    const double empty =
        landscape ? SolitaireDuelClips::BAR_EMPTY_LANDSCAPE : SolitaireDuelClips::BAR_EMPTY_PORTRAIT;
    const double full =
        landscape ? SolitaireDuelClips::BAR_FULL_LANDSCAPE : SolitaireDuelClips::BAR_FULL_PORTRAIT;
    header.addChild(avatarAt(side + "_avatar", x + 26, 27, 0.4));
    auto track = progressTrack(side + "_bar", color, empty, full);
    // The track's geometry is the bars' own; it is placed and sized to fit its half of the header.
    const double width = full - empty;
    track->setScale(room / width);
    // Scaling works about the holder's origin, so the track's left end moves to empty * room /
    // width and has to be taken off again. With empty 50, full 286 and room 118 the scale is 0.5,
    // the left end lies at 25 inside the holder, and x + 58 - 25 puts it at x + 58. Code that
    // moves the bar can go on using the unscaled BAR_EMPTY and BAR_FULL values.
    track->setX(x + 58 - empty * room / width);
    track->setY(30);
    header.addChild(track);
    header.addChild(label(side + "_bar_text", 13, x + 56, 5, room + 4, 0xFFFFFF, true, "left"));
    header.addChild(label(side + "_moves", 14, x + room + 60, 24, 36));
}

/// The duel's logo, centred on (x, y).
MovieClipPtr duelLogo(double size, double x, double y) {
    auto logo = std::make_shared<MovieClip>();
    logo->setName("logo");
    auto title = label("title", size, -200, -size / 2 - 6, 400, ClipArt::GOLD);
    title->setText("DUEL");
    logo->addChild(title);
    logo->setX(x);
    logo->setY(y);
    return logo;
}

/// The plate of a name: the six frames of its look and length.
MovieClipPtr plate(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    const char* looks[] = {"normal_", "vip_"};
    const char* sizes[] = {"small", "medium", "long"};
    const double widths[] = {140, 200, 260};
    mc->setTotalFrames(6);
    int frame = 1;
    for (const char* look : looks)
        for (int s = 0; s < 3; ++s, ++frame) {
            // The labels join look and length, normal before vip: "normal_small" is frame 1,
            // "normal_long" 3, "vip_small" 4 and "vip_long" 6.
            mc->addLabel(std::string(look) + sizes[s], frame);
            auto bg = ClipArt::roundRect(widths[s], 40, 20,
                                         std::string(look) == "vip_" ? ClipArt::GOLD : ClipArt::HEADER);
            // Centred on the origin, so a change of length grows the plate to both sides while the
            // text, centred in its own 260, stays in place.
            bg->setX(-widths[s] / 2);
            mc->placeChild(bg, frame, frame);
        }
    // The text sits at plate, content, txt and spans all six frames, so a text once set survives a
    // change of look. It is placed after the backgrounds to lie over them.
    auto holder = std::make_shared<MovieClip>();
    holder->setName("plate");
    auto content = std::make_shared<MovieClip>();
    content->setName("content");
    content->addChild(label("txt", 18, -130, 8, 260));
    holder->addChild(content);
    mc->placeChild(holder, 1, 6);
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

// The static's initialiser runs once, so further calls register nothing again.
void SolitaireDuelClips::registerAll() {
    static const bool done = [] {
        // The orientation is asked inside the lambda, when the clip is created, not when it is
        // registered. The trophy instead has a name for each orientation, and the caller chooses.
        pf::ClipLibrary::registerSymbol("SolitaireMatchmakingScreen",
                                        [] { return matchmaking(Screen::isLandscape()); });
        pf::ClipLibrary::registerSymbol("SolitaireDuelCountdown", [] { return countdown(); });
        pf::ClipLibrary::registerSymbol("SolitaireDuelEndScreen",
                                        [] { return duelEndScreen(Screen::isLandscape()); });
        pf::ClipLibrary::registerSymbol("SolitaireRedTrophyLandscape", [] { return trophy(true); });
        pf::ClipLibrary::registerSymbol("SolitaireRedTrophyPortrait", [] { return trophy(false); });
        return true;
    }();
    (void)done;
}

MovieClipPtr SolitaireDuelClips::namePlate(const std::string& name) {
    return plate(name);
}

MovieClipPtr SolitaireDuelClips::duelHeader(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("duel_header");
    const double w = landscape ? 640 : 600, h = 54;
    auto bg = ClipArt::roundRect(w, h, 16, 0x000000, 0.45);
    mc->addChild(bg);
    // Each side: avatar, name and bar, move count; the game clock between the sides; the opponent's
    // top foundation cards at the right end.
    const double room = landscape ? 118 : 104, clock = 64;
    // The 100 covers what addSide puts around the bar: 58 before it and the move count after it. A
    // change to those offsets must be made here too, or the sides run into the clock.
    const double side = room + 100;
    addSide(*mc, "blue", 0, room, landscape);
    auto timer = label("timer", 18, side, 13, clock, ClipArt::GOLD);
    timer->setText("00:00");
    mc->addChild(timer);
    addSide(*mc, "red", side + clock, room, landscape);
    const char* suits[] = {"e", "p", "c", "o"};
    const double slots = 2 * side + clock;
    // The four slots share what the sides and the clock leave. Lying, that is 640 - (2 * 218 + 64)
    // = 140, so the step is 35 and the first slot's centre is at 517.5; upright it is 600 - 472 =
    // 128 and the step 32.
    const double step = (w - slots) / 4;
    for (int i = 0; i < 4; ++i) {
        auto slot = std::make_shared<pf::Sprite>();
        slot->setName(std::string("slot") + suits[i]);
        slot->setX(slots + step * (i + 0.5));
        slot->setY(h / 2);
        mc->addChild(slot);
    }
    mc->setX(landscape ? 250 : 20);
    mc->setY(landscape ? 6 : 96);
    // Starts hidden; the table has to show it when a duel is on.
    mc->setVisible(false);
    return mc;
}

MovieClipPtr SolitaireDuelClips::matchmaking(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("SolitaireMatchmakingScreen");
    mc->setTotalFrames(2);
    mc->gotoAndStop(landscape ? 2 : 1);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    mc->addChild(SolitaireClips::felt(landscape));
    mc->addChild(duelLogo(40, W / 2, landscape ? 70 : 160));
    const double cy = H / 2 - (landscape ? 30 : 60);
    // Upright, the plates' centres are 300 apart, so even two long plates of 260 leave a gap of 40
    // between them.
    const double dx = landscape ? 260 : 150;
    mc->addChild(avatarAt("avatar", W / 2 - dx, cy, 1.1));
    // The opponent's avatar has the same name as the own one, so it is wrapped: the own is
    // "avatar" on the screen, the other is "avatar" inside "avatar2". The wrapper carries the
    // position and the inner avatar stays at 0, 0.
    auto second = std::make_shared<pf::Sprite>();
    second->setName("avatar2");
    second->addChild(avatarAt("avatar", 0, 0, 1.1));
    second->setX(W / 2 + dx);
    second->setY(cy);
    mc->addChild(second);
    auto versus = label("vs", 36, W / 2 - 60, cy - 24, 120, ClipArt::GOLD);
    versus->setText("VS");
    mc->addChild(versus);
    auto mine = plate("mynameplate");
    mine->setX(W / 2 - dx);
    mine->setY(cy + 90);
    mc->addChild(mine);
    auto other = plate("othernameplate");
    other->setX(W / 2 + dx);
    other->setY(cy + 90);
    mc->addChild(other);
    mc->addChild(label("searching", 24, 40, cy + 160, W - 80));
    mc->addChild(label("matchvalue", 20, W / 2 - 150, cy + 210, 300, 0xDDE6F0, false));
    mc->addChild(label("reward", 30, W / 2 - 150, cy + 238, 300, ClipArt::GOLD));
    auto invite = ClipArt::button("invite", 200, 50, ClipArt::INFO, "invite", 20);
    invite->setX(W / 2 - 100);
    invite->setY(H - 150);
    mc->addChild(invite);
    auto back = ClipArt::button("back", 200, 56, ClipArt::NEGATIVE, "<", 28);
    back->setX(30);
    back->setY(30);
    back->setScale(0.6);
    mc->addChild(back);
    return mc;
}

MovieClipPtr SolitaireDuelClips::countdown() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("SolitaireDuelCountdown");
    mc->setTotalFrames(COUNTDOWN_FRAMES);
    auto banner = std::make_shared<MovieClip>();
    banner->setName("banner");
    auto ribbon = ClipArt::roundRect(420, 60, 30, ClipArt::HEADER, 0.9);
    ribbon->setX(-210);
    banner->addChild(ribbon);
    auto go = label("text", 30, -210, 10, 420, ClipArt::GOLD);
    go->setText("DUEL");
    banner->addChild(go);
    banner->setX(320);
    banner->setY(420);
    mc->placeChild(banner, 1, COUNTDOWN_FRAMES);
    // Whole-number division: with 90 frames, 3 stands on 1 to 30, 2 on 31 to 60 and 1 on 61 to 90.
    // If the count does not divide by three, the frames left at the end show the banner alone.
    const int third = COUNTDOWN_FRAMES / 3;
    for (int n = 3; n >= 1; --n) {
        // The three fields share one name, which works because their frame spans do not overlap.
        // Like the banner, they are centred on x = 320.
        auto digit = label("digit", 150, 170, 220, 300, 0xFFFFFF);
        digit->setText(std::to_string(n));
        const int from = (3 - n) * third + 1;
        mc->placeChild(digit, from, from + third - 1);
    }
    // The countdown lies over other content, so neither it nor its children may catch presses.
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr SolitaireDuelClips::duelEndScreen(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("SolitaireDuelEndScreen");
    mc->setTotalFrames(2);
    mc->gotoAndStop(landscape ? 2 : 1);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    mc->addChild(ClipArt::backdrop(W, H, 0.6));
    // Has the name of SolitaireClips::felt's clip but holds a single panel, with no frames or
    // labels for the colours.
    auto felt = std::make_shared<MovieClip>();
    felt->setName("table_big");
    const double pw = landscape ? 760 : 600, ph = landscape ? 560 : 820;
    const double px = (W - pw) / 2, py = (H - ph) / 2;
    auto panel = ClipArt::panel(pw, ph, 0x1F6B45);
    felt->addChild(panel);
    felt->setX(px);
    felt->setY(py);
    mc->addChild(felt);
    mc->addChild(duelLogo(30, W / 2, py + 30));
    const double blueX = px + pw * 0.25, redX = px + pw * 0.75;
    double y = py + 70;
    for (const auto& [side, x] : {std::pair<std::string, double>{"blue", blueX}, {"red", redX}}) {
        // Names carry the side either behind, as in "avatar_img_blue", or in front, as in
        // "blueRibbon"; both columns come from this one pass and so stay alike.
        mc->addChild(avatarAt("avatar_img_" + side, x, y + 50, 0.8));
        auto ribbon = std::make_shared<MovieClip>();
        ribbon->setName(side + "Ribbon");
        auto band = ClipArt::roundRect(160, 34, 17, ClipArt::GOLD);
        band->setX(-80);
        ribbon->addChild(band);
        ribbon->addChild(label("label", 16, -80, 6, 160, ClipArt::HEADER));
        ribbon->setX(x);
        ribbon->setY(y + 100);
        mc->addChild(ribbon);
        for (const char* part : {"Winner", ""}) {
            if (*part == 0) break;
            auto winner = std::make_shared<MovieClip>();
            winner->setName(side + part);
            winner->setTotalFrames(12);
            for (int f = 1; f <= 12; ++f) {
                auto ring = std::make_shared<pf::Shape>();
                // Over twelve frames the ring widens from radius 53 to 86 and fades. Dividing by
                // 13 leaves the last frame faintly visible, at about 0.08.
                ring->graphics().lineStyle(5, ClipArt::GOLD, 1.0 - f / 13.0);
                ring->graphics().drawCircle(0, 0, 50 + 3 * f);
                winner->placeChild(ring, f, f);
            }
            winner->setX(x);
            winner->setY(y + 50);
            // The ring and the shine are built visible for both sides and the ring stands on its
            // first frame, so showing the winner is up to the user of the clip.
            winner->gotoAndStop(1);
            mc->addChild(winner);
        }
        auto shine = std::make_shared<pf::Sprite>();
        shine->setName("shine" + side);
        shine->graphics().beginFill(ClipArt::GOLD, 0.25);
        shine->graphics().drawCircle(0, 0, 70);
        shine->graphics().endFill();
        shine->setX(x);
        shine->setY(y + 50);
        mc->addChild(shine);
        mc->addChild(label(side + "Nickname", 20, x - 130, y + 140, 260));
        mc->addChild(label("prog_" + side, 18, x - 60, y + 172, 120));
        auto track = ClipArt::roundRect(200, 14, 7, 0x000000, 0.45);
        track->setX(x - 100);
        track->setY(y + 204);
        mc->addChild(track);
        auto bar = std::make_shared<pf::Sprite>();
        bar->setName(side + "Bar");
        bar->graphics().beginFill(side == "blue" ? kBlue : kRed);
        // Unlike the header's bar, this one is drawn from 0 rightwards, so it starts full. At x -
        // 100 it fills the track, at x - 200 half of it shows, and at x - 300 none.
        bar->graphics().drawRoundRect(0, 0, 200, 14, 7);
        bar->graphics().endFill();
        bar->setX(x - 100);
        bar->setY(y + 204);
        // The bar slides in from the left of its track and shows only inside it.
        auto mask = std::make_shared<pf::Shape>();
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawRoundRect(x - 100, y + 204, 200, 14, 7);
        mask->graphics().endFill();
        mc->addChild(mask);
        mc->addChild(bar);
        bar->setMask(mask);
    }
    // Moves y past both columns to the table of counts. Lying, the rows start at 346, five of 30
    // bring the time to 496, and it ends at 526, just 10 above the footer at 536; another row
    // would overlap it.
    y += 236;
    const double row = landscape ? 30 : 44;
    const char* rows[][2] = {{"moves", "moves_qtd_"},
                             {"undo", "undo_qtd_"},
                             {"mistakes", "mistakes_qtd_"},
                             {"unlock", "unlock_qtd_"},
                             {"tip", "tips_qtd_"}};
    for (const auto& r : rows) {
        // The row's caption stands in the middle, with a value on either side named by prefix and
        // side, such as "moves_qtd_blue". Upright the fields just meet: blue ends at 230, the
        // caption runs to 410 and red starts there.
        mc->addChild(label(r[0], 18, W / 2 - 90, y, 180, 0xDDE6F0, false));
        mc->addChild(label(std::string(r[1]) + "blue", 20, blueX - 60, y, 120));
        mc->addChild(label(std::string(r[1]) + "red", 20, redX - 60, y, 120));
        y += row;
    }
    mc->addChild(label("time_qtd", 20, W / 2 - 90, y, 180, ClipArt::GOLD));
    auto footer = std::make_shared<MovieClip>();
    footer->setName("footer");
    auto one = ClipArt::button("button1", 200, 54, ClipArt::POSITIVE);
    one->setX(-220);
    footer->addChild(one);
    // The captions are siblings of the buttons, not children, so hiding or moving a button leaves
    // its caption behind unless that is changed as well.
    footer->addChild(label("button1Label", 20, -220, 14, 200));
    auto two = ClipArt::button("button2", 200, 54, ClipArt::INFO);
    two->setX(20);
    footer->addChild(two);
    footer->addChild(label("button2Label", 20, 20, 14, 200));
    auto flogo = label("logo", 14, -100, 60, 200, 0xDDE6F0, false);
    footer->addChild(flogo);
    footer->setX(W / 2);
    footer->setY(py + ph - (landscape ? 64 : 76));
    mc->addChild(footer);
    return mc;
}

MovieClipPtr SolitaireDuelClips::trophy(bool landscape) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(landscape ? "SolitaireRedTrophyLandscape" : "SolitaireRedTrophyPortrait");
    mc->setTotalFrames(TROPHY_FRAMES);
    const double W = landscape ? 1137 : 640, H = landscape ? 640 : 1137;
    const double cx = W / 2, cy = landscape ? H / 2 + 20 : H / 2 - 60;
    mc->placeChild(ClipArt::backdrop(W, H, 0.7), 1, TROPHY_FRAMES);
    // The cup grows in over the first frames, the winner's parts come one after another.
    const int grow = 12;
    for (int f = 1; f <= TROPHY_FRAMES; ++f) {
        // The scale is 0.45 on frame 1, 0.95 on frame 11 and 1 from frame 12 on.
        const double s = f < grow ? 0.4 + 0.6 * f / grow : 1.0;
        auto cup = std::make_shared<pf::Shape>();
        auto& g = cup->graphics();
        g.beginFill(ClipArt::GOLD);
        // Bowl, stem and foot are all scaled about the shape's origin, so they stay joined at any
        // size: at full size the bowl ends at -40 where the stem starts, and the stem at 10 where
        // the foot starts.
        g.drawRoundRect(-70 * s, -150 * s, 140 * s, 110 * s, 40 * s);
        g.drawRect(-14 * s, -40 * s, 28 * s, 50 * s);
        g.drawRoundRect(-55 * s, 10 * s, 110 * s, 24 * s, 10 * s);
        g.endFill();
        cup->setX(cx);
        cup->setY(cy - 40);
        mc->placeChild(cup, f, f);
    }
    auto avatar = avatarAt("avatar", cx, cy - 262, 0.9);
    // The later start frames make the sequence: avatar 10, nick 16, won 22, won2 28. TROPHY_FRAMES
    // must not fall below 28, or the last line has no frame to stand on.
    mc->placeChild(avatar, 10, TROPHY_FRAMES);
    mc->placeChild(label("nick", 34, cx - 300, cy + 20, 600), 16, TROPHY_FRAMES);
    mc->placeChild(label("won", 26, cx - 300, cy + 70, 600, ClipArt::GOLD), 22, TROPHY_FRAMES);
    mc->placeChild(label("won2", 20, cx - 300, cy + 112, 600, 0xDDE6F0, false), 28, TROPHY_FRAMES);
    auto close = ClipArt::closeCross("close", 26);
    close->setX(landscape ? W - 300 : W - 60);
    close->setY(landscape ? 90 : 200);
    // Present from the first frame, so the trophy can be closed before the sequence has run.
    mc->placeChild(close, 1, TROPHY_FRAMES);
    // Stops on the small cup; the user of the clip has to play it for the rest to appear.
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
