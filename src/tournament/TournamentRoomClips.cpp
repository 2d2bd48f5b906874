/*
 * Builds the clips of the tournament screens in code: each builder creates named children, sets
 * them on the frames where they belong and returns the clip stopped on frame 1. Frames carry the
 * state or the orientation, and the screens are expected to find children by name, so names and
 * frame numbers are a contract with them. Smaller builders such as prizePanel and resultRow are
 * nested in the larger ones, a fresh instance per frame. registerAll ties most of the builders to
 * symbol names, and must run before a clip is asked for by symbol.
 */
#include "tournament/TournamentRoomClips.h"

#include <string>

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "tournament/TournamentClips.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

/// The header of the tournament room's screens: tinted logo backdrop, logo anchor, title, trophy.
MovieClipPtr roomHeader(double w, double h, int frames) {
    // The children are added without a frame range, so they stand on all of the header's frames,
    // however many the caller asks for: 10 in the waiting room, 1 in the round screen, 5 in the
    // final screen.
    auto header = std::make_shared<MovieClip>();
    header->setName("header");
    header->setTotalFrames(frames);
    // One backdrop for every look, the game's colour can tint it.
    auto backdrop = K::rect(w, h, K::BRAND_DARK);
    backdrop->setName("headerBg");
    header->addChild(backdrop);
    auto logoBg = std::make_shared<MovieClip>();
    logoBg->setName("logoBg");
    logoBg->addChild(K::roundRect(170, h - 30, 20, K::WHITE));
    logoBg->setX(16);
    logoBg->setY(15);
    header->addChild(logoBg);
    auto anchor = std::make_shared<MovieClip>();
    anchor->setName("logoAnchor");
    // The almost transparent rectangle gives the anchor a measurable extent without showing. It is
    // inset by 10 from the white plate behind it on each side: the plate starts at 16, 15 and is
    // 170 wide, the anchor starts at 26, 25 and is 150 wide.
    anchor->addChild(K::rect(150, h - 50, K::WHITE, 0.01));
    anchor->setX(26);
    anchor->setY(25);
    header->addChild(anchor);
    header->addChild(TournamentClips::label("title", 24, K::WHITE, true, "left", w - 360, 200, 8, 64));
    auto trophy = TournamentClips::trophy(h - 30);
    trophy->setX(w - h - 10);
    trophy->setY(15);
    header->addChild(trophy);
    header->gotoAndStop(1);
    return header;
}

// The corner radius is half the height, so a wide button has round ends and a 44 by 44 one is a
// circle. The label scales with the height and starts without text; a caller that wants words on
// the button has to look up the child "label" and write them.
MovieClipPtr faceButton(const std::string& name, double w, double h, uint32_t color) {
    auto b = std::make_shared<MovieClip>();
    b->setName(name);
    b->addChild(K::roundRect(w, h, h / 2, color));
    b->addChild(TournamentClips::label("label", h * 0.4, K::WHITE, true, "center", w, 0, h * 0.22));
    b->setButtonMode(true);
    return b;
}

}  // namespace

// ------------------------------------------------------------------ waiting room

MovieClipPtr TournamentRoomClips::playerInfo() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("PlayerInfo");
    // The row is 6 lower than PLAYER_INFO_HEIGHT, so rows stacked at that pitch keep a gap of 6
    // between them.
    const double w = 280, h = PLAYER_INFO_HEIGHT - 6;
    mc->addChild(K::roundRect(w, h, 12, K::FIELD));
    auto avatar = std::make_shared<MovieClip>();
    avatar->setName("avatar");
    avatar->addChild(K::avatarBox("picture", 40));
    avatar->setX(6);
    avatar->setY(6);
    avatar->setButtonMode(true);
    mc->addChild(avatar);
    mc->addChild(TournamentClips::label("nick", 16, K::INK, true, "left", 130, 54, 14));
    auto button = std::make_shared<MovieClip>();
    button->setName("button");
    button->setTotalFrames(3);
    // Frame 1 is the green face with the plus and frame 2 the grey face without it. Frame 3 gets
    // no face at all, so only "text", which is added for all frames, remains there.
    button->placeChild(K::roundRect(90, 32, 16, K::GREEN), 1, 1);
    button->placeChild(K::roundRect(90, 32, 16, K::LINE), 2, 2);
    auto plus = TournamentClips::label("plus", 16, K::WHITE, true, "center", 90, 0, 6);
    plus->setText("+");
    button->placeChild(plus, 1, 1);
    button->addChild(TournamentClips::label("text", 11, K::INK, false, "center", 90, 0, 8));
    button->setButtonMode(true);
    button->gotoAndStop(1);
    button->setX(w - 96);
    button->setY(10);
    mc->addChild(button);
    return mc;
}

MovieClipPtr TournamentRoomClips::participantsBox(bool land) {
    // Frames 1 and 3 are the collapsed looks, 2 and 4 the open ones. Children that differ between
    // them are created anew for each frame under the same name, so a text or state set on one
    // frame's child does not carry over to its twin and has to be set again after a frame change.
    auto box = std::make_shared<MovieClip>();
    box->setName("participantsBox");
    box->setTotalFrames(4);
    const double w = land ? 320 : 600;
    for (int k = 1; k <= 4; ++k) {
        const bool expanded = k == 2 || k == 4;
        auto back = K::roundRect(w, expanded ? 520 : 260, 22, K::WHITE, 1, 2, K::LINE);
        // The open list's background grows with the pages drawn.
        if (expanded) back->setName("listBg");
        box->placeChild(back, k, k);
    }
    box->addChild(TournamentClips::label("players", 20, K::INK, true, "left", 280, 20, 16));
    box->addChild(TournamentClips::label("minPlayers", 16, K::MUTED, false, "left", 280, 20, 48, 44));
    // Writes the caption on a button's "label" child and hands the same button back, so the call
    // can stand inside K::place. A button without such a text field is returned unchanged.
    auto labelled = [](const MovieClipPtr& button, const std::string& text) {
        if (auto t = std::dynamic_pointer_cast<TextField>(button->getChildByName("label"))) t->setText(text);
        return button;
    };
    for (int k : {1, 3}) {
        // The strip: looks for 1 to 4 avatars and a fifth for five or more.
        auto strip = std::make_shared<MovieClip>();
        strip->setName("avatarStrip");
        strip->setTotalFrames(5);
        // The four places are on every frame of the strip, 36 apart, so changing the frame alone
        // does not hide the unused ones. Only the "+" depends on the frame: it appears on frame 5,
        // at 4 * 36 + 12 = 156, just past the fourth place.
        for (int i = 1; i <= 4; ++i) {
            auto place = std::make_shared<MovieClip>();
            place->setName("avatar" + std::to_string(i));
            place->addChild(K::avatarBox("picture", 44));
            place->setX((i - 1) * 36);
            place->setButtonMode(true);
            strip->addChild(place);
        }
        auto more = TournamentClips::label("more", 18, K::MUTED, true, "left", 40, 4 * 36 + 12, 10);
        more->setText("+");
        strip->placeChild(more, 5, 5);
        strip->gotoAndStop(1);
        K::place(*box, strip, 20, 96, k, k);
        K::place(*box, TournamentClips::label("firstName", 18, K::INK, true, "left", 200), 20, 146, k, k);
        K::place(*box, TournamentClips::label("others", 16, K::MUTED, false, "left", 200), 115, 146, k, k);
        K::place(*box, labelled(faceButton("expandBtn", 44, 44, K::BRAND_LIGHT), "v"), w - 64, 100, k, k);
        K::place(*box, faceButton("inviteBtn", 200, 44, K::BRAND), 20, 196, k, k);
        // The caption is a sibling of the button and not its child, placed 10 below the button's
        // top (206 against 196). Whoever moves or hides inviteBtn has to do the same with
        // inviteLabel.
        K::place(*box, TournamentClips::label("inviteLabel", 18, K::WHITE, true, "center", 200), 20, 206, k,
                 k);
    }
    for (int k : {2, 4}) {
        // The open list: search, rows, not-found line, collapse.
        K::place(*box, K::input("searchField", 18, w - 120, 40), 20, 96, k, k);
        K::place(*box, labelled(faceButton("searchBtn", 60, 40, K::BRAND), "OK"), w - 90, 96, k, k);
        K::place(*box, TournamentClips::label("notFound", 16, K::RED, true, "left", w - 40), 20, 146, k, k);
        // The list area starts as an empty sprite, with no size of its own until rows are put in
        // it. It begins at 150, only 4 below the not-found line at 146, so the two share the same
        // space.
        auto list = std::make_shared<Sprite>();
        list->setName("listArea");
        K::place(*box, list, 20, 150, k, k);
        K::place(*box, labelled(faceButton("collapseBtn", 44, 44, K::BRAND_LIGHT), "^"), w - 64, 20, k, k);
    }
    box->gotoAndStop(1);
    return box;
}

MovieClipPtr TournamentRoomClips::prizePanel() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("prizePanel");
    // As in the participants box, odd frames are collapsed (300 high) and even frames expanded
    // (700 high). Every position below is meant for an unscaled width of 600; callers that need a
    // smaller panel scale the whole clip.
    mc->setTotalFrames(4);
    const double w = 600;
    for (int f = 1; f <= 4; ++f) {
        const bool expanded = f == 2 || f == 4;
        mc->placeChild(K::roundRect(w, expanded ? 700 : 300, 22, K::WHITE, 1, 2, K::LINE), f, f);
    }
    auto trophy = TournamentClips::trophy(70);
    trophy->setX(20);
    trophy->setY(16);
    mc->addChild(trophy);
    mc->addChild(TournamentClips::label("bonusText", 22, K::RED, true, "right", 120, w - 150, 20));
    auto bar = TournamentClips::thermometer(220, 14);
    bar->setX(w - 250);
    bar->setY(56);
    mc->addChild(bar);
    // The hit area spans x 330 to 590 and y 0 to 70, which takes in both the bonus text at y 20
    // and the bar at y 56, so the two act as one target. Its position is set through a lookup by
    // name straight after it is added.
    mc->addChild(TournamentClips::hitbox("bonusHitbox", 260, 70));
    mc->getChildByName("bonusHitbox")->setX(w - 270);
    // Fifteen rows match the longest share table, BONUS_DISTRIBUTION_16_OR_MORE. Places 1 to 3
    // stand 46 apart at y 100, 146 and 192; places 4 to 15 stand 30 apart from y 250 to 250 + 11 *
    // 30 = 580, which leaves room for the completion line at 600 and the close button at 640.
    for (int p = 1; p <= 15; ++p) {
        const std::string n = std::to_string(p);
        const double y = p <= 3 ? 100 + (p - 1) * 46 : 250 + (p - 4) * 30;
        const int from = p <= 3 ? 1 : 2;
        const double size = p <= 3 ? 22 : 16;
        auto place = TournamentClips::label("place" + n, size, K::INK, true, "left", 60, 30, y);
        place->setText(n + "º");
        auto coins = TournamentClips::label("coins" + n, size, K::GREEN, true, "left", 200, 100, y);
        auto pts = TournamentClips::label("pts" + n, size, K::MUTED, false, "right", 200, w - 230, y);
        for (auto& t : {place, coins, pts}) {
            if (from == 1) {
                mc->addChild(t);
            } else {
                // Places 4 to 15 belong on frames 2 and 4 but not on the collapsed frame 3 between
                // them, so one placement with a range from 2 to 4 would be wrong. Each field
                // therefore gets a twin of the same name for frame 4. The top three are single
                // objects shared by all four frames and need their text only once.
                mc->placeChild(t, 2, 2);
                const auto colour = t == coins ? K::GREEN : t == pts ? K::MUTED : K::INK;
                auto copy = TournamentClips::label(t->name(), size, colour, t != pts,
                                                   t == pts ? "right" : "left", 200, t->x(), y);
                // The place number is fixed text and is repeated on the twin here. Coins and
                // points stay empty on both frames until they are filled in.
                if (t == place) copy->setText(n + "º");
                mc->placeChild(copy, 4, 4);
            }
        }
    }
    // The completion line under the top three when collapsed, under place 15 when expanded.
    for (int f = 1; f <= 4; ++f) {
        const bool expanded = f == 2 || f == 4;
        mc->placeChild(TournamentClips::label("conclusion", 16, K::MUTED, false, "center", w - 40, 20,
                                              expanded ? 600 : 250),
                       f, f);
    }
    // The ways into the full table exist only on the collapsed frames and the close button only on
    // the expanded ones, so their handlers have to be attached to the instances of each frame.
    for (int f : {1, 3}) {
        auto more = faceButton("bigPrizeBtn", 160, 36, K::BRAND);
        if (auto t = std::dynamic_pointer_cast<TextField>(more->getChildByName("label"))) t->setText("+ 15");
        more->setX(w - 180);
        more->setY(250);
        mc->placeChild(more, f, f);
        // The smaller way into the full table, on the trophy.
        auto medium = TournamentClips::hitbox("mediumPrizeBtn", 90, 90);
        medium->setX(10);
        medium->setY(6);
        mc->placeChild(medium, f, f);
    }
    for (int f : {2, 4}) {
        auto close = faceButton("closeBtn", 160, 36, K::BRAND_DARK);
        if (auto t = std::dynamic_pointer_cast<TextField>(close->getChildByName("label"))) t->setText("x");
        // Frame 3 is the look the round screen's prize view gives it: the same cross.
        close->setTotalFrames(3);
        close->gotoAndStop(1);
        close->setX((w - 160) / 2);
        close->setY(640);
        mc->placeChild(close, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentRoomClips::showAward() {
    // Landscape is frame 1 here and portrait frame 2, the reverse of waitingRoom and finalScreen.
    // Choosing the frame by its label avoids mixing up the two orders.
    auto mc = K::labelled({"landscape", "portrait"});
    mc->setName("showAward");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 1;
        // Portrait uses the landscape sizes swapped: the screen's width is LAND_H and its height
        // LAND_W. The other full-screen builders do the same.
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        auto backdrop = std::make_shared<Sprite>();
        backdrop->setName("backdrop");
        backdrop->addChild(K::rect(w, h, 0x000000, 0.6));
        K::place(*mc, backdrop, 0, 0, f, f);
        auto panel = prizePanel();
        // Below the top bar, whole on the screen.
        const double scale = land ? 0.8 : 1;
        // At 0.8 the panel is 480 wide, and expanded it is 700 * 0.8 = 560 high, so from y 62 it
        // ends at 622. The centring below uses the scaled width for the same reason.
        panel->setScaleX(scale);
        panel->setScaleY(scale);
        K::place(*mc, panel, (w - 600 * scale) / 2, land ? 62 : 150, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentRoomClips::waitingRoom() {
    // Portrait is frame 1 and landscape frame 2. Each orientation has its own header, prize panel
    // and participants box, so texts, frames and handlers set on one set are missing on the other
    // and must be applied again after a turn of the screen.
    auto mc = K::labelled({"portrait", "landscape"});
    mc->setName("TournamentPreScreenBg");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        K::place(*mc, K::rect(w, h, 0xF2F5FA), 0, 0, f, f);
        const double top = land ? 56 : 72, hh = land ? 150 : 190;
        auto header = roomHeader(w, hh, 10);
        // Lying, the logo stands 45 above its anchor's centre: the anchor lies that much lower.
        if (auto anchor = land ? header->getChildByName("logoAnchor") : nullptr)
            anchor->setY(anchor->y() + 45);
        header->addChild(
            TournamentClips::label("startsIn", 18, K::GOLD, true, "left", 300, 200, land ? 64 : 96));
        header->addChild(TournamentClips::label("time", land ? 34 : 40, K::WHITE, true, "left", 300, 200,
                                                land ? 90 : 124));
        K::place(*mc, header, 0, top, f, f);
        // Everything under the header is measured from cy: 56 + 150 + 20 = 226 lying and 72 + 190
        // + 20 = 282 upright. A change of the header's height thus moves the whole content with
        // it.
        const double cy = top + hh + 20;
        auto remember = faceButton("rememberButton", land ? 320 : 400, 52, K::GREEN);
        K::place(*mc, remember, land ? 40 : (w - 400) / 2, cy, f, f);
        auto rules =
            K::text("rulesLink", "", 18, K::BRAND, true, land ? "left" : "center", land ? 320 : w - 40);
        // The link has no text yet, so the underline goes into the default format, which later
        // text takes on. Starting from the field's current format keeps the size, colour and
        // alignment given just above.
        pf::TextFormat underlined = rules->defaultTextFormat();
        underlined.underline = true;
        rules->setDefaultTextFormat(underlined);
        K::place(*mc, rules, land ? 40 : 20, cy + 70, f, f);
        auto prizes = prizePanel();
        if (land) {
            prizes->setScaleX(0.8);
            prizes->setScaleY(0.8);
        }
        // Lying, the panel stands beside the left column, which ends at 40 + 320 = 360. Upright it
        // lies under the rules link, from 282 + 110 = 392 to 692 when collapsed.
        K::place(*mc, prizes, land ? 390 : 20, cy + (land ? 0 : 110), f, f);
        auto box = participantsBox(land);
        box->gotoAndStop(1);
        // Upright, the box starts at cy + 430 = 712, which is 20 below the collapsed prize panel.
        // An expanded panel reaches 392 + 700 = 1092 and would cover it, so the box has to be
        // moved when the prize table opens.
        K::place(*mc, box, land ? 40 : 20, land ? cy + 110 : cy + 430, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ round screen

MovieClipPtr TournamentRoomClips::resultRow(bool land) {
    // One frame per kind of row, with the frame number being the position in this list plus 1. The
    // branches below read the kind, and for the numbered names also the player count, out of the
    // name itself, so renaming a frame changes its layout.
    const std::vector<std::string> frames = {
        "couples",       "singleMano",       "single1",       "single2",        "single3",
        "single4",       "single5",          "single6",       "couplesClassif", "singleClassif",
        "couplesAvatar", "singleManoAvatar", "single1Avatar", "single2Avatar",  "single3Avatar",
        "single4Avatar", "single5Avatar",    "single6Avatar"};
    auto mc = K::labelled(frames);
    mc->setName("TournamentPlayerResult");
    const double w = land ? 1000 : 600, h = 70;
    for (size_t i = 0; i < frames.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        const std::string& name = frames[i];
        K::place(*mc, K::roundRect(w, h, 16, K::WHITE, 1, 1.5, K::LINE), 0, 0, f, f);
        auto put = [&](const DisplayObjectPtr& o, double x, double y) { K::place(*mc, o, x, y, f, f); };
        // A player's picture: a holder the list loads the picture into, which opens the player's card.
        auto picture = [&](int p, double x, double y) {
            auto holder = std::make_shared<MovieClip>();
            holder->setName("avatar" + std::to_string(p));
            holder->addChild(K::avatarBox("picture", 26));
            holder->setButtonMode(true);
            put(holder, x, y);
        };
        auto star = [&](const std::string& n, double x, double y) {
            auto s = std::make_shared<Shape>();
            s->setName(n);
            s->graphics().beginFill(K::GOLD);
            s->graphics().drawCircle(10, 10, 10);
            s->graphics().endFill();
            put(s, x, y);
        };
        // This branch has to come before the general "Avatar" one: that one reads a number from
        // the seventh character on, and std::stoi would throw on "sAvatar" or "ManoAvatar".
        if (name == "couplesAvatar" || name == "singleManoAvatar") {
            // The pictures view of a team game: each nick beside its picture, no points.
            const bool pairs = name == "couplesAvatar";
            const double col = (w - 40) / 2;
            const int perSide = pairs ? 2 : 1;
            for (int side = 0; side < 2; ++side)
                for (int k = 0; k < perSide; ++k) {
                    const int p = side * perSide + k + 1;
                    // In a row 600 wide col is 280, so a pairs row puts its pictures at 12 and 152
                    // on the left and at 308 and 448 on the right. Players 1 and 2 are the left
                    // side and 3 and 4 the right; without pairs it is player 1 against player 2.
                    const double x = side == 0 ? 12 + k * (col / 2) : col + 28 + k * (col / 2);
                    picture(p, x, 9);
                    put(TournamentClips::label("nick" + std::to_string(p), 16, K::INK, true, "left",
                                               col / perSide - 70),
                        x + 60, 22);
                }
        } else if (name.size() > 6 && name.rfind("Avatar") == name.size() - 6) {
            // For "single3Avatar" the rest is "3Avatar", and std::stoi stops at the first
            // non-digit and gives 3.
            const int n = std::stoi(name.substr(6));
            // The row is divided into at least two cells, so a lone player gets half the width and
            // not all of it.
            const double cell = w / std::max(2, n);
            for (int p = 1; p <= n; ++p) {
                const std::string s = std::to_string(p);
                picture(p, (p - 1) * cell + 10, 9);
                put(TournamentClips::label("nick" + s, 16, K::INK, true, "left", cell - 80),
                    (p - 1) * cell + 70, 22);
            }
        } else if (name == "couples" || name == "singleMano") {
            const bool pairs = name == "couples";
            // The two scores meet around the middle of the row. With w = 600, col is 230: pts1 is
            // right-aligned in 234 to 294 and pts2 left-aligned from 306, 6 on either side of 300.
            // The nicks fill the outer parts, leaving room at both edges for the trophies.
            const double col = (w - 140) / 2;
            put(TournamentClips::label("nick1", 18, K::INK, true, "left", col - 40), 44, pairs ? 8 : 22);
            if (pairs) put(TournamentClips::label("nick2", 18, K::INK, true, "left", col - 40), 44, 36);
            put(TournamentClips::label("pts1", 24, K::BRAND, true, "right", 60), col + 4, 20);
            put(TournamentClips::label("pts2", 24, K::BRAND, true, "left", 60), col + 76, 20);
            // The first nick of the right side is nick3 in pairs but nick2 in a single game,
            // because players are numbered through from left to right.
            put(TournamentClips::label(pairs ? "nick3" : "nick2", 18, K::INK, true, "right", col - 40),
                col + 140, pairs ? 8 : 22);
            if (pairs)
                put(TournamentClips::label("nick4", 18, K::INK, true, "right", col - 40), col + 140, 36);
            star("trophy1", 12, 24);
            // "singleMano" has been taken by the branch above and "singleClassif" is excluded
            // here, so only "single1" to "single6" reach the std::stoi below, which needs a digit
            // after "single".
            star("trophy2", w - 32, 24);
        } else if (name.rfind("single", 0) == 0 && name.find("Classif") == std::string::npos) {
            const int n = std::stoi(name.substr(6));
            const double cell = w / std::max(2, n);
            for (int p = 1; p <= n; ++p) {
                const std::string s = std::to_string(p);
                put(TournamentClips::label("nick" + s, 16, K::INK, true, "center", cell - 30),
                    (p - 1) * cell + 24, 10);
                put(TournamentClips::label("pts" + s, 20, K::BRAND, true, "center", cell - 30),
                    (p - 1) * cell + 24, 36);
                star("trophy" + s, (p - 1) * cell + 6, 10);
            }
        } else {
            const bool pairs = name == "couplesClassif";
            put(TournamentClips::label("pos", 24, K::BRAND, true, "center", 60), 8, 20);
            picture(1, 72, 9);
            if (pairs) picture(2, 130, 9);
            // The nicks start after the last picture: at 192 with two, at 134 with one. Their
            // width shrinks by the same amount, so they end at w - 250 in both cases, 10 before
            // the pv field.
            const double nx = pairs ? 192 : 134;
            put(TournamentClips::label("nick1", 18, K::INK, true, "left", w - nx - 250), nx, pairs ? 8 : 22);
            if (pairs) put(TournamentClips::label("nick2", 18, K::INK, true, "left", w - nx - 250), nx, 36);
            put(TournamentClips::label("pv", 22, K::GREEN, true, "right", 100), w - 240, 20);
            put(TournamentClips::label("pj", 20, K::MUTED, false, "right", 100), w - 120, 22);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentRoomClips::roundScreen() {
    // Landscape is frame 1, as in showAward and unlike the waiting room.
    auto mc = K::labelled({"landscape", "portrait"});
    mc->setName("TournamentRoundScreenBg");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 1;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        K::place(*mc, K::rect(w, h, 0xF2F5FA), 0, 0, f, f);
        const double top = land ? 56 : 72, hh = land ? 130 : 170;
        auto header = roomHeader(w, hh, 1);
        auto panel = std::make_shared<MovieClip>();
        panel->setName("tournamentPanel");
        // The panel is a strip 8 wide at the header's left edge whose frame sets its colour: 1
        // gold, 2 red, 3 green.
        panel->setTotalFrames(3);
        panel->placeChild(K::rect(8, hh, K::GOLD), 1, 1);
        panel->placeChild(K::rect(8, hh, K::RED), 2, 2);
        panel->placeChild(K::rect(8, hh, K::GREEN), 3, 3);
        panel->gotoAndStop(1);
        header->addChild(panel);
        header->addChild(
            TournamentClips::label("caption", 16, K::GOLD, true, "left", 300, 200, land ? 74 : 96));
        header->addChild(TournamentClips::label("clock", land ? 30 : 36, K::WHITE, true, "left", 300, 200,
                                                land ? 94 : 120));
        K::place(*mc, header, 0, top, f, f);
        auto prize = faceButton("prizeBtn", 140, 40, K::BRAND);
        auto cup = TournamentClips::trophy(34);
        // A trophy of 34 on a face of 140 by 40 is centred at (140 - 34) / 2 = 53 and (40 - 34) /
        // 2 = 3. It takes no mouse input itself, so a press on it counts for the button beneath.
        cup->setX(53);
        cup->setY(3);
        cup->setMouseEnabled(false);
        prize->addChild(cup);
        K::place(*mc, prize, w - 160, top + hh + 12, f, f);
        const double ty = top + hh + 12;
        for (const char* tab : {"gamesTabBtn", "classTabBtn"}) {
            const bool games = std::string(tab) == "gamesTabBtn";
            // The two tabs have their labels in opposite order, and the gold face always lies on
            // the "activated" frame. The same frame number on both therefore gives a matching
            // pair: frame 1 means games chosen, frame 2 standings chosen.
            auto b = K::labelled(games ? std::vector<std::string>{"activated", "desactivated"}
                                       : std::vector<std::string>{"desactivated", "activated"});
            b->setName(tab);
            const double bw = land ? 260 : 215;
            b->placeChild(K::roundRect(bw, 44, 22, K::GOLD), games ? 1 : 2, games ? 1 : 2);
            b->placeChild(K::roundRect(bw, 44, 22, K::LINE), games ? 2 : 1, games ? 2 : 1);
            b->addChild(TournamentClips::label("label", 18, K::INK, true, "center", bw, 0, 10));
            b->setButtonMode(true);
            b->gotoAndStop(1);
            K::place(*mc, b, 20 + (games ? 0 : bw + 12), ty, f, f);
        }
        auto pictures = faceButton("seeAvatarBtn", land ? 200 : 150, 40, K::BRAND_LIGHT);
        K::place(*mc, pictures, land ? 580 : 20, land ? ty + 2 : ty + 52, f, f);
        // Upright, the pictures button has a line of its own under the tabs, from ty + 52 to ty +
        // 92, so the list starts at ty + 104. Lying, the button stands beside the tabs and ty + 60
        // is enough.
        const double lx = land ? 68 : 20, ly = ty + (land ? 60 : 104), lw = land ? 1000 : 600;
        auto list = K::labelled({"gamesTab", "classTab", "gamesTabWait", "classTabWait"});
        list->setName("listArea");
        // The fully transparent rectangle shows nothing but gives each frame of the area its size,
        // ending 10 above the screen's lower edge. The queue text appears only on the two "Wait"
        // frames, 3 and 4.
        for (int k = 1; k <= 4; ++k) list->placeChild(K::rect(lw, h - ly - 10, K::WHITE, 0.0), k, k);
        auto queue = TournamentClips::label("queueText", 18, K::RED, true, "center", lw, 0, 0);
        list->placeChild(queue, 3, 4);
        list->gotoAndStop(1);
        K::place(*mc, list, lx, ly, f, f);
        auto headerRow = resultRow(land);
        headerRow->setName("headerRow");
        K::place(*mc, headerRow, lx, ly - 4 + 30, f, f);
        // The heading has the same offset of w - 240, width of 100 and right alignment as the "pv"
        // field of resultRow's standings frames, so it stands over that column. Moving one
        // requires moving the other.
        auto pvHeading =
            TournamentClips::label("pvHeading", 14, K::MUTED, true, "right", 100, lx + lw - 240, ly + 4);
        pvHeading->setText("PV");
        K::place(*mc, pvHeading, lx + lw - 240, ly + 4, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ final standings

MovieClipPtr TournamentRoomClips::finalLine() {
    // The first four frames have no label and are reached by number: 1 and 2 are portrait, 3 and 4
    // landscape. Frames 1 and 3 carry two levels, 2 and 4 one, and the poker frames 5 and 6 one
    // level and no points field.
    auto mc = K::labelled({"", "", "", "", "poker_portrait", "poker_landscape"});
    mc->setName("FinalRankingInfo");
    for (int f = 1; f <= 6; ++f) {
        const bool land = f == 3 || f == 4 || f == 6;
        const double w = land ? 1000 : 600, h = 64;
        K::place(*mc, K::roundRect(w, h, 14, K::WHITE, 1, 1.5, K::LINE), 0, 0, f, f);
        K::place(*mc, TournamentClips::label("position", 22, K::BRAND, true, "center", 60), 6, 18, f, f);
        auto trophy = TournamentClips::trophy(40);
        trophy->setTotalFrames(4);
        K::place(*mc, trophy, 66, 12, f, f);
        // The landscape looks show the players' pictures before their nicks.
        const int pictures = !land ? 0 : f == 3 ? 2 : 1;
        for (int k = 1; k <= pictures; ++k) {
            auto holder = std::make_shared<MovieClip>();
            holder->setName("avatar" + std::to_string(k));
            holder->addChild(K::avatarBox("picture", 26));
            K::place(*mc, holder, 112 + (k - 1) * 60, 6, f, f);
        }
        const double nx = 116 + pictures * 60;
        K::place(*mc, TournamentClips::label("nicks", 18, K::INK, true, "left", w - 470 - pictures * 60), nx,
                 8, f, f);
        K::place(*mc, TournamentClips::label("level1", 14, K::MUTED, false, "left", 140), nx, 36, f, f);
        if (f == 1 || f == 3)
            K::place(*mc, TournamentClips::label("level2", 14, K::MUTED, false, "left", 140), nx + 144, 36, f,
                     f);
        if (f <= 4)
            K::place(*mc, TournamentClips::label("points", 20, K::GREEN, true, "right", 90), w - 320, 18, f,
                     f);
        K::place(*mc, TournamentClips::label("gamePoints", 18, K::INK, false, "right", 90), w - 220, 18, f,
                 f);
        K::place(*mc, TournamentClips::label("bonus", 18, K::GOLD, true, "right", 90), w - 110, 18, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentRoomClips::finalScreen() {
    // Portrait is frame 1 and landscape frame 2, as in the waiting room.
    auto mc = K::labelled({"portrait", "landscape"});
    mc->setName("TournamentFinalScreenBg");
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        K::place(*mc, K::rect(w, h, 0xF2F5FA), 0, 0, f, f);
        const double top = land ? 56 : 72, hh = land ? 110 : 150;
        // The header of the waiting room, with its start time: upright the screen hides those parts
        // and moves the title, drawn below them, 60 up into their place.
        auto header = roomHeader(w, hh, 5);
        header->addChild(TournamentClips::label("startsIn", 18, K::GOLD, true, "left", 300, 200, 8));
        header->addChild(TournamentClips::label("time", 30, K::WHITE, true, "left", 300, 200, 30));
        // The title goes from y 8 to 68, so that the screen's move of 60 upwards brings it back to
        // 8, where the hidden start time stood.
        if (!land)
            if (auto title = header->getChildByName("title")) title->setY(title->y() + 60);
        K::place(*mc, header, 0, top, f, f);
        // The round's two tabs, the standings one chosen, over the header's lower edge beside the logo.
        auto tabs = std::make_shared<Sprite>();
        tabs->setName("roundTabs");
        const double bw = land ? 190 : 140;
        const std::pair<const char*, const char*> faces[] = {{"gamesTab", "jogos da rodada"},
                                                             {"classTab", "classificação"}};
        for (size_t k = 0; k < 2; ++k) {
            auto tab = std::make_shared<Sprite>();
            tab->setName(faces[k].first);
            // The gold face is fixed on the second tab. These are plain sprites with no frames and
            // no button mode, so the choice shown here does not change by itself.
            tab->addChild(K::roundRect(bw, 40, 20, k == 1 ? K::GOLD : K::LINE));
            auto text = TournamentClips::label("label", 15, K::INK, true, "center", bw, 0, 9);
            text->setText(faces[k].second);
            tab->addChild(text);
            tab->setX(static_cast<double>(k) * (bw + 10));
            tabs->addChild(tab);
        }
        K::place(*mc, tabs, 205, top + hh - 50, f, f);
        auto champion = K::labelled({"pt_BR", "it_IT", "es_ES", "fr_FR", "en_US"});
        champion->setName("championTitle");
        // The ribbon is a placement as the words are, so it stays beneath them on every frame.
        champion->placeChild(K::roundRect(260, 40, 20, K::GOLD), 1, 5);
        // The words follow the order of the locale labels above, one per frame. A new language
        // needs a label, a word at the same index and a longer frame range for both the ribbon and
        // the loop.
        const char* words[] = {"CAMPEÕES", "CAMPIONI", "CAMPEONES", "CHAMPIONS", "CHAMPIONS"};
        for (int k = 1; k <= 5; ++k) {
            auto t = TournamentClips::label("text", 20, K::INK, true, "center", 260, 0, 8);
            t->setText(words[k - 1]);
            champion->placeChild(t, k, k);
        }
        champion->gotoAndStop(1);
        const double py = top + hh + 12;
        K::place(*mc, champion, (w - 260) / 2, py, f, f);
        auto podium = std::make_shared<MovieClip>();
        podium->setName("podium");
        podium->setTotalFrames(4);
        const double podW = land ? 600 : 560;
        const double heights[] = {120, 90, 70};
        // First place stands in the middle, second on the left and third on the right. Each
        // block's y is 160 minus its height, so all three rest on the same base line: y 40, 70 and
        // 90.
        const double xs[] = {podW / 3, 0, 2 * podW / 3};
        for (int p = 1; p <= 3; ++p) {
            auto block = K::roundRect(podW / 3 - 10, heights[p - 1], 12,
                                      p == 1   ? K::GOLD
                                      : p == 2 ? 0xC0C0C0
                                               : 0xCD7F32);
            block->setX(xs[p - 1]);
            block->setY(160 - heights[p - 1]);
            podium->addChild(block);
            for (int k = 1; k <= 2; ++k) {
                auto spot = std::make_shared<MovieClip>();
                spot->setName("avatar" + std::to_string(p) + "_" + std::to_string(k));
                spot->addChild(K::avatarBox("picture", 44));
                spot->setX(xs[p - 1] + (podW / 3 - 10) / 2 - 22 + (k == 1 ? -26 : 26));
                // The pictures stand 70 above their block's top, which for first place is 160 -
                // 120 - 70 = -30, above the podium's own origin. Placing the podium at py + 70
                // brings that to py + 40, right under the 40 high ribbon.
                spot->setY(160 - heights[p - 1] - 70);
                podium->addChild(spot);
            }
        }
        podium->gotoAndStop(1);
        K::place(*mc, podium, (w - podW) / 2, py + 70, f, f);
        const double ly = py + 250;
        const double lx = land ? 68 : 20, lw = land ? 1000 : 600;
        // The column headers over the lines' fields: levels under the nicks, then points, game
        // points and bonus (the points column is the one the poker lines lack).
        const std::pair<const char*, const char*> columns[] = {
            {"columnPoints", "PV"}, {"columnGamePoints", "PJ"}, {"columnBonus", "Bônus"}};
        for (size_t c = 0; c < 3; ++c) {
            // The offsets repeat those of finalLine: w - 320 for points, w - 220 for game points
            // and w - 110 for the bonus. The last gap is 110 wide, hence the extra 10 for the
            // third column.
            const double cx = lx + lw - 320 + 100.0 * static_cast<double>(c) + (c == 2 ? 10 : 0);
            auto heading = TournamentClips::label(columns[c].first, 14, K::MUTED, true, "right", 90);
            heading->setText(columns[c].second);
            K::place(*mc, heading, cx, ly - 22, f, f);
        }
        auto levels = TournamentClips::label("columnLevels", 14, K::MUTED, true, "left", 140);
        levels->setText("Nível");
        // The heading lines up with the nicks column of finalLine: 116 upright, and 236 lying,
        // which is its start in the look with two pictures.
        K::place(*mc, levels, lx + (land ? 236 : 116), ly - 22, f, f);
        auto own = finalLine();
        own->setName("ownLine");
        K::place(*mc, own, lx, ly, f, f);
        // The user's own line is 64 high, so the list 80 below its top leaves a gap of 16. The
        // area is transparent and ends 10 above the screen's lower edge.
        auto area = K::rect(land ? 1000 : 600, h - ly - 90, K::WHITE, 0.0);
        area->setName("listArea");
        K::place(*mc, area, land ? 68 : 20, ly + 80, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TournamentRoomClips::bonusDialog() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("TournamentBonusDialog");
    // The two frames have no labels, so the orientation is chosen by number: 1 portrait, 2
    // landscape.
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        const double pw = land ? 640 : 560, ph = land ? 420 : 560;
        const double px = (w - pw) / 2, py = (h - ph) / 2;
        K::place(*mc, K::rect(w, h, 0x000000, 0.6), 0, 0, f, f);
        K::place(*mc, K::roundRect(pw, ph, 28, K::WHITE, 1, 2, K::LINE), px, py, f, f);
        auto close = faceButton("close", 56, 56, K::BRAND_DARK);
        if (auto t = std::dynamic_pointer_cast<TextField>(close->getChildByName("label"))) t->setText("x");
        K::place(*mc, close, px + pw - 72, py + 16, f, f);
        // The text keeps 80 free on both sides, which clears the close button, whose left edge is
        // 72 from the panel's right edge, and still leaves the text centred.
        K::place(*mc, TournamentClips::label("bonusText", 28, K::RED, true, "center", pw - 160), px + 80,
                 py + 30, f, f);
        K::place(*mc, TournamentClips::label("audienceBonus", 34, K::BRAND, true, "center", pw - 60), px + 30,
                 py + 80, f, f);
        auto bar = TournamentClips::thermometer(pw - 140, 22);
        bar->setName("bonusBar");
        K::place(*mc, bar, px + 70, py + 150, f, f);
        // The height of ph - 300 makes the info text end 16 above the OK button in both looks:
        // lying at 196 + 120 = 316 against 332, upright at 196 + 260 = 456 against 472.
        K::place(*mc, TournamentClips::label("info", 20, K::INK, false, "center", pw - 80, 0, 0, ph - 300),
                 px + 40, py + 196, f, f);
        auto ok = faceButton("okBtn", 220, 60, K::GREEN);
        if (auto t = std::dynamic_pointer_cast<TextField>(ok->getChildByName("label"))) t->setText("OK");
        K::place(*mc, ok, px + (pw - 220) / 2, py + ph - 88, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

void TournamentRoomClips::registerAll() {
    // Each symbol gets a function and not a finished clip, so the builder runs when the function
    // is called and returns a new instance. The result row needs two symbols because its frames
    // are used up by the kinds of row, while FinalRankingInfo holds both orientations in its
    // frames.
    ClipLibrary::registerSymbol("TournamentPreScreenBg", [] { return waitingRoom(); });
    ClipLibrary::registerSymbol("showAward", [] { return showAward(); });
    ClipLibrary::registerSymbol("TournamentBonusDialog", [] { return bonusDialog(); });
    ClipLibrary::registerSymbol("TournamentRoundScreenBg", [] { return roundScreen(); });
    ClipLibrary::registerSymbol("TournamentFinalScreenBg", [] { return finalScreen(); });
    ClipLibrary::registerSymbol("FinalRankingInfo", [] { return finalLine(); });
    ClipLibrary::registerSymbol("TournamentPlayerResultLandscape", [] { return resultRow(true); });
    ClipLibrary::registerSymbol("TournamentPlayerResultPortrait", [] { return resultRow(false); });
}

}  // namespace zt
