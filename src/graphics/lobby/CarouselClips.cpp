// The first-access carousel's clips and the play-now screen's clip.
#include <cmath>

#include "game/GameType.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/RuleIconArt.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/Sprite.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// The result is not checked here. ruleIcon tests it for empty and for ResourceBundle::NO_HAVS
// before it uses it as a caption.
std::string carouselMsg(const std::string& key) {
    return ResourceBundle::getMessages(true)->getString(key);
}

/// Every rule key of the catalogue, for the rule icons' frames.
std::vector<std::string> ruleKeys() {
    // The order fixes the frame numbers in ruleIcon: solo is 1, couple 2, no_icon 3, then the
    // games' rules in the order they first appear. Duplicates are dropped so that one label names
    // one frame.
    std::vector<std::string> keys = {"solo", "couple", "no_icon"};
    for (const auto& g : GameType::ALL())
        for (const auto& r : GameType::getGameRules(g))
            if (std::find(keys.begin(), keys.end(), r) == keys.end()) keys.push_back(r);
    return keys;
}

void carouselAdd(DisplayObjectContainer& c, const DisplayObjectPtr& child, double x, double y) {
    child->setX(x);
    child->setY(y);
    c.addChild(child);
}

/// A big rounded button with its label in `desc` (or `msg`), taking touches as a whole.
MovieClipPtr bigButton(const std::string& name, const std::string& label, double w, double h, uint32_t color,
                       const std::string& textName = "desc") {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto face = K::roundRect(w, h, h / 2, color);
    face->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.25, 10, 10, 1, 2)});
    mc->addChild(face);
    auto hi = K::roundRect(w - 8, h / 2 - 4, h / 2 - 4, 0xFFFFFF, 0.12);
    hi->setX(4);
    hi->setY(4);
    mc->addChild(hi);
    // The font follows the height up to a cap of 28: a 62-high button gets 26.04, an 84-high one
    // would get 35.28 and so takes 28. The field is 20 narrower than the button, which leaves 10
    // on either side, and its height must be known before it can be centred.
    auto t = K::text(textName, label, std::min(28.0, h * 0.42), K::WHITE, true, "center", w - 20);
    t->setX(10);
    t->setY((h - t->height()) / 2);
    mc->addChild(t);
    mc->setButtonMode(true);
    // With its children closed to the mouse, the button itself is the target of a click, whichever
    // face or text lies under the pointer.
    mc->setMouseChildren(false);
    return mc;
}

/// A room button of the new play-now layouts: frame "play_now" (the bots) and "play_online", with a
/// title `msg` and, on the online frame, the count line `desc`.
MovieClipPtr roomButton(const std::string& name, double w, double h) {
    auto mc = K::labelled({"play_now", "play_online"});
    mc->setName(name);
    // Frame 1 gets the green face and frame 2 the brand one, in the order of the two labels above.
    // The faces are placed before the texts so that they lie beneath them.
    for (int f = 1; f <= 2; ++f) {
        auto face = K::roundRect(w, h, h / 2, f == 1 ? K::GREEN : K::BRAND);
        face->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.25, 10, 10, 1, 2)});
        mc->placeChild(face, f, f);
    }
    auto title = K::text("msg", "", std::min(28.0, h * 0.34), K::WHITE, true, "center", w - 20);
    K::place(*mc, title, 10, 12, 1, 2);
    // Placed on frame 2 alone, so the bots' frame has no count line. In a 92-high button it stands
    // at y = 60, under the title that starts at 12.
    auto desc = K::text("desc", "", 17, 0xEAF2FF, false, "center", w - 20);
    K::place(*mc, desc, 10, h - 32, 2, 2);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr arrow(const std::string& name, bool left) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(K::WHITE, f == 2 ? 1 : 0.4);
        g.drawCircle(32, 32, 32);
        g.endFill();
        g.lineStyle(6, K::BRAND_DARK);
        // The sign mirrors the chevron around x = 36. With left set, d is 1 and the line runs
        // (38,18), (24,32), (38,46), so its tip points left; with d = -1 the tip is at (48,32).
        const double d = left ? 1 : -1;
        g.moveTo(36 + 2 * d, 18);
        g.lineTo(36 - 12 * d, 32);
        g.lineTo(36 + 2 * d, 46);
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// A felt preview: one frame per table look ("classico-green" ...), the type's pattern over the colour.
MovieClipPtr feltPreview(double w, double h) {
    const char* types[] = {"classico", "cassino", "fun"};
    const std::pair<const char*, uint32_t> colours[] = {
        {"green", 0x1E7D45}, {"blue", 0x1F5FA8}, {"red", 0xA93226}, {"black", 0x2D3142}};
    // Three types times four colours give twelve looks, and the four seasonal ones bring the clip
    // to sixteen frames. Labels and drawings are both made from this one list, in its order, so a
    // new entry gets its label and its picture together.
    std::vector<std::pair<std::string, uint32_t>> looks;
    for (const char* t : types)
        for (const auto& c : colours) looks.emplace_back(std::string(t) + "-" + c.first, c.second);
    looks.emplace_back("halloween-halloween", 0xD9721E);
    looks.emplace_back("christmas1-christmas1", 0xB22234);
    looks.emplace_back("christmas2-christmas2", 0x145A32);
    looks.emplace_back("carnaval2026-carnaval2026", 0x7B2FBE);
    std::vector<std::string> labels;
    for (const auto& l : looks) labels.push_back(l.first);
    auto mc = K::labelled(labels);
    mc->setName("color");
    int f = 1;
    for (const auto& [name, colour] : looks) {
        // The type is the part before the first dash: "cassino-blue" gives "cassino". Seasonal
        // names such as "halloween-halloween" match none of the three patterns below and take the
        // last branch, a plain wide ring.
        const std::string type = name.substr(0, name.find('-'));
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(type == "cassino" ? 0x3B2414 : 0x6E4B2A);
        g.drawEllipse(0, 0, w, h);
        g.endFill();
        g.beginFill(colour);
        g.drawEllipse(14, 14, w - 28, h - 28);
        g.endFill();
        if (type == "cassino") {
            g.lineStyle(3, 0xF2C94C, 0.7);
            g.drawEllipse(30, 28, w - 60, h - 56);
        } else if (type == "fun") {
            // Clears the line style before the dots are drawn. The nine dots run from 16% to 84%
            // of the width; those with an even index sit at 72% of the height and the odd ones at
            // 28%, which makes a zigzag.
            g.lineStyle();
            g.beginFill(0xFFFFFF, 0.14);
            for (int i = 0; i < 9; ++i) g.drawCircle(w * (0.16 + 0.085 * i), h * (i % 2 ? 0.28 : 0.72), 9);
            g.endFill();
        } else if (type == "classico") {
            g.lineStyle(2, 0xFFFFFF, 0.25);
            g.drawEllipse(34, 30, w - 68, h - 60);
        } else {
            g.lineStyle(4, 0xFFFFFF, 0.35);
            g.drawEllipse(26, 24, w - 52, h - 48);
        }
        mc->placeChild(s, f, f);
        ++f;
    }
    mc->gotoAndStop(1);
    mc->setMouseEnabled(false);
    return mc;
}

/// The play button of the old look: `bot` or `online` with `onlineTxt` (title) and `txt` (line below).
MovieClipPtr oldButton(const std::string& name, const std::string& inner, double w, double h,
                       uint32_t color) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto face = K::roundRect(w, h, 26, color);
    face->setFilters({std::make_shared<DropShadowFilter>(4, 90, 0x000000, 0.25, 10, 10, 1, 2)});
    mc->addChild(face);
    // The two text fields live in this inner sprite, not in the button, so code that fills them
    // must first find the child named by `inner` and look for "onlineTxt" and "txt" there. Their
    // positions are fixed and do not follow h.
    auto in = std::make_shared<Sprite>();
    in->setName(inner);
    carouselAdd(*in, K::text("onlineTxt", "", 26, K::WHITE, true, "center", w - 24), 12, 14);
    carouselAdd(*in, K::text("txt", "", 17, 0xEAF2FF, false, "center", w - 24), 12, 52);
    mc->addChild(in);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

// Builds one frame per rule key, so a screen picks a rule by going to the frame with its label. In
// each frame the icon and its texts centre on x = 44, which is why callers subtract 44 to centre
// an unscaled icon.
MovieClipPtr LobbyClips::ruleIcon(const std::string& name) {
    const auto keys = ruleKeys();
    auto mc = K::labelled(keys);
    mc->setName(name);
    for (size_t i = 0; i < keys.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        if (keys[i] == "no_icon") {
            // A rule told in words: a plain card for the text its screen writes on it.
            g.beginFill(K::WHITE, 0.95);
            // The card spans x from -26 to 114 and the text fields from -21 to 109, so both have
            // their middle at 44 and the text keeps 5 clear on each side.
            g.drawRoundRect(-26, 0, 140, 120, 24);
            g.endFill();
            mc->placeChild(s, f, f);
            // A rule sheet on the card; a screen that tells the rule in words takes it away.
            auto glyph = std::make_shared<Shape>();
            glyph->setName("noIconGlyph");
            auto& gg = glyph->graphics();
            gg.beginFill(K::BRAND, 0.9);
            gg.drawRoundRect(14, 36, 60, 78, 10);
            gg.endFill();
            gg.beginFill(K::WHITE);
            for (int line = 0; line < 4; ++line) gg.drawRoundRect(24, 50 + line * 15.0, line == 3 ? 26 : 40, 6, 3);
            gg.endFill();
            mc->placeChild(glyph, f, f);
            // Two fields share one place and differ in name and colour: the first letter decides,
            // "darkDesc" being white and "lightDesc" in ink. The names are what a caller looks up,
            // so they must stay as they are.
            for (const char* name : {"darkDesc", "lightDesc"}) {
                auto t = K::text(name, "", 17, name[0] == 'd' ? K::WHITE : K::INK, true, "center", 130);
                t->setX(-21);
                t->setY(20);  // the rules screen lifts it 20 onto the card
                t->setWordWrap(true);
                t->setHeight(120);
                mc->placeChild(t, f, f);
            }
            // Skips the drawn icon and the catalogue caption below; the texts of this frame start
            // empty.
            continue;
        }
        // The artwork draws straight into the frame when it knows the key. When it returns false,
        // the simple disc below stands in, and only then is the shape `s` placed on the clip.
        if (!RuleIconArt::draw(*mc, f, keys[i], K::BRAND)) {
            g.beginFill(K::WHITE, 0.95);
            g.drawCircle(44, 44, 44);
            g.endFill();
            g.beginFill(K::BRAND);
            if (keys[i] == "solo" || keys[i] == "couple") {
                const int n = keys[i] == "solo" ? 1 : 2;
                for (int p = 0; p < n; ++p) {
                    // One figure stands at 44; two stand at 31 and 57, that is 13 to either side
                    // of the disc's middle.
                    const double cx = 44 + (n == 2 ? (p ? 13 : -13) : 0);
                    g.drawCircle(cx, 34, 10);
                    g.drawRoundRect(cx - 15, 47, 30, 20, 14);
                }
            } else {
                g.drawRoundRect(26, 22, 36, 46, 8);
                g.endFill();
                g.beginFill(K::WHITE);
                g.drawCircle(44, 45, 8);
            }
            g.endFill();
            mc->placeChild(s, f, f);
        }
        // Two keys differ from their message names: couple reads "duos" and solo reads
        // "individual". Other rules use the key itself, and a key without a usable text is shown
        // as it is, so the icon does not lose its caption.
        std::string label = keys[i] == "couple" ? carouselMsg("duos")
                            : keys[i] == "solo" ? carouselMsg("individual")
                                                : carouselMsg(keys[i]);
        if (label.empty() || label == ResourceBundle::NO_HAVS) label = keys[i];
        // A description wraps under the icon: room for two lines in any language the screens put in.
        for (const char* name : {"darkDesc", "lightDesc"}) {
            // The field starts at -31 and is 150 wide, so its middle falls on 44, under the middle
            // of the icon.
            auto t = K::text(name, label, 16, name[0] == 'd' ? K::WHITE : K::INK, true, "center", 150);
            t->setWordWrap(true);
            t->setHeight(50);
            t->setX(-31);
            t->setY(96);
            mc->placeChild(t, f, f);
        }
    }
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    return mc;
}

MovieClipPtr LobbyClips::emojisBallPage() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        // A fully transparent 40 by 40 square lies under the dot in both frames, so the clip keeps
        // the same extent although the dot's radius changes from 10 to 13.
        s->graphics().beginFill(K::WHITE, 0);
        s->graphics().drawRect(0, 0, 40, 40);
        s->graphics().endFill();
        s->graphics().beginFill(f == 2 ? K::GOLD : K::WHITE, f == 2 ? 1 : 0.45);
        s->graphics().drawCircle(20, 20, f == 2 ? 13 : 10);
        s->graphics().endFill();
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// Lays out one screen twice, portrait on frame 1 and landscape on frame 2. Each frame has its own
// instances under the same names, so a child or listener obtained on one frame does not carry over
// to the other and has to be looked up again after a change of orientation.
MovieClipPtr LobbyClips::fastGameConfigScreen() {
    auto mc = K::labelled({"portrait", "landscape"});
    for (int frame = 1; frame <= 2; ++frame) {
        const bool land = frame == 2;
        // The kit's measures are those of the landscape stage, so portrait swaps them.
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        const double mid = w / 2;
        mc->placeChild(K::backdrop(w, h), frame, frame);
        // A card table seen from above, behind the game's logo.
        auto table = std::make_shared<Sprite>();
        table->setName("table_big");
        const double tw = land ? 620 : 560, th = land ? 300 : 380;
        table->graphics().beginFill(0x000000, 0.18);
        table->graphics().drawEllipse(6, 14, tw, th);
        table->graphics().endFill();
        table->graphics().beginFill(0x6E4B2A);
        table->graphics().drawEllipse(0, 0, tw, th);
        table->graphics().endFill();
        table->graphics().beginFill(0x1E7D45);
        table->graphics().drawEllipse(18, 18, tw - 36, th - 36);
        table->graphics().endFill();
        table->graphics().lineStyle(3, 0xFFFFFF, 0.2);
        table->graphics().drawEllipse(48, 44, tw - 96, th - 88);
        K::place(*mc, table, mid - tw / 2, land ? 36 : 150, frame, frame);
        // A nearly invisible rectangle that marks a place and a size: 256 by 128, with its middle
        // on the screen's middle line. The page marker below works the same way at 40 by 40, the
        // size of one emojisBallPage dot.
        auto logoRef = K::rect(256, 128, 0xFFFFFF, 0.001);
        logoRef->setName("logoRef");
        K::place(*mc, logoRef, mid - 128, land ? 120 : 270, frame, frame);
        auto pageRef = K::rect(40, 40, 0xFFFFFF, 0.001);
        pageRef->setName("gamePageRef");
        K::place(*mc, pageRef, mid - 20, land ? 352 : 560, frame, frame);
        K::place(*mc, arrow("previous", true), land ? mid - 370 : 24, land ? 150 : 300, frame, frame);
        // The arrows are 64 wide. In landscape they reach from mid - 370 to mid - 306 and from mid
        // + 306 to mid + 370; in portrait, w - 88 leaves the same margin of 24 as on the left.
        K::place(*mc, arrow("next", false), land ? mid + 306 : w - 88, land ? 150 : 300, frame, frame);
        for (int r = 0; r < 3; ++r) {
            auto icon = ruleIcon("rule" + std::to_string(r + 1));
            const double step = land ? 200 : 190;
            // The middle icon is centred by subtracting 44, and its neighbours stand one step to
            // either side: in landscape the centres are mid - 200, mid and mid + 200.
            K::place(*mc, icon, mid - 44 + (r - 1) * step, land ? 396 : 640, frame, frame);
        }
        auto more = bigButton("moreRules", carouselMsg("moreRules"), 260, 62, 0xFFFFFF);
        K::place(*mc, more, land ? mid - 280 : mid - 130, land ? 548 : 860, frame, frame);
        auto play =
            bigButton("playGame", carouselMsg("playCaps"), land ? 300 : 420, land ? 68 : 84, K::GREEN);
        K::place(*mc, play, land ? mid - 150 : mid - 210, land ? 544 : 900, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

namespace {

/// The game-mode switch: pairs and single side by side, frame 1 with pairs lit, frame 2 with single.
MovieClipPtr gameModeSwitch() {
    auto mode = K::labelled({"four", "two"});
    mode->setName("gameModeOption");
    const double half = 150;
    for (int f = 1; f <= 2; ++f) {
        mode->placeChild(K::roundRect(2 * half, 50, 25, 0x000000, 0.28), f, f);
        auto lit = K::roundRect(half - 6, 42, 21, K::WHITE);
        // The lit half is 144 wide and keeps 3 free at each end of its 150-wide side: it starts at
        // 3 for pairs and at 153 for single.
        K::place(*mode, lit, f == 1 ? 3 : half + 3, 4, f, f);
        for (int side = 0; side < 2; ++side) {
            // True when the side and the frame agree: pairs on frame 1, single on frame 2. The lit
            // side needs dark ink because its ground is white.
            const bool on = (side == 0) == (f == 1);
            std::string label = carouselMsg(side == 0 ? "duos" : "individual");
            // An empty label has no first character to change. The cast to unsigned char matters
            // because toupper is undefined for negative values, which the bytes of accented UTF-8
            // letters can have where char is signed.
            if (!label.empty())
                label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
            auto t = K::text(side == 0 ? "pairsTxt" : "singleTxt", label, 19, on ? K::INK : K::WHITE, true,
                             "center", half);
            K::place(*mode, t, side * half, 12, f, f);
        }
    }
    mode->gotoAndStop(1);
    mode->setButtonMode(true);
    mode->setMouseChildren(false);
    return mode;
}

/// The special-tournament alert: a gold balloon that sways and the title, one frame per locale.
MovieClipPtr tournamentAlert() {
    auto alert = std::make_shared<MovieClip>();
    alert->setName("anniversaryTournamentAlert");
    alert->setTotalFrames(12);
    auto balloon = std::make_shared<MovieClip>();
    balloon->setName("ballon");
    balloon->setTotalFrames(12);
    for (int f = 1; f <= 12; ++f) {
        // One full sine wave over twelve frames, 30 degrees each: 0 on frame 1, +4 on frame 4, -4
        // on frame 10 and -2 on frame 12, so the step back to frame 1 shows no jump. Changing the
        // frame count means changing the 12 here too.
        const double sway = 4 * std::sin((f - 1) * 2 * M_PI / 12);
        auto b = K::roundRect(250, 64, 32, 0x8E44AD);
        b->setY(sway);
        b->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0x000000, 0.3, 10, 10, 1, 2)});
        balloon->placeChild(b, f, f);
    }
    balloon->gotoAndStop(1);
    alert->placeChild(balloon, 1, 12);
    std::vector<std::string> locales;
    // Drops the first character of each locale frame name to get the label used in the title clip.
    for (const auto& l : K::localeFrames()) locales.push_back(l.substr(1));
    auto title = K::labelled(locales);
    title->setName("title");
    auto text = K::text("txt", carouselMsg("especialTournament"), 18, K::WHITE, true, "center", 230);
    // A single field spans the whole range of locale frames, so its text is the same on each of
    // them and comes from the message bundle at the moment the clip is built.
    K::place(*title, text, 10, 20, 1, static_cast<int>(locales.size()));
    title->gotoAndStop(1);
    alert->placeChild(title, 1, 12);
    alert->gotoAndStop(1);
    alert->setButtonMode(true);
    alert->setMouseChildren(false);
    return alert;
}

}  // namespace

namespace {

/// One frame per upper-case game key, each filled with that game's colour.
MovieClipPtr gameColorBackdrop(double w, double h) {
    // Labels and colours are both taken by index from GameType::ALL(), so the two loops depend on
    // that list having the same order on each call.
    std::vector<std::string> keys;
    for (const auto& key : GameType::ALL()) keys.push_back(LobbyText::upper(key));
    auto mc = K::labelled(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        mc->placeChild(K::rect(w, h, K::shade(GameType::getIntGameColor(GameType::ALL()[i]), 0.8), 0.85), f, f);
    }
    mc->setName("bgGameColor");
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

// Builds 34 frames in one clip: 2 defaults, 15 variants for each orientation and 2 cosmetics
// layouts. Everything about a frame is derived from its label by the tests in the loop, so a
// renamed label can silently change its size, ground or buttons.
MovieClipPtr LobbyClips::playNowOverlay() {
    // Frame 1 and 2: the default layout; then every variant label and the cosmetics layouts.
    std::vector<std::string> labels = {"portrait_default", "landscape_default"};
    for (const char* o : {"portrait_", "landscape_"})
        for (const char* b : {"with_new_buttons", "sem_regras_old_button", "basico_old_button", "completo",
                              "sem_regras", "six_rules", "sem_game_mode", "basico"}) {
            labels.push_back(std::string(o) + b);
            // Each variant but with_new_buttons also gets an "_ads" twin, so eight names give 15
            // labels per orientation.
            if (std::string(b) != "with_new_buttons") labels.push_back(std::string(o) + b + "_ads");
        }
    labels.push_back("customItemsPortrait");
    labels.push_back("customItemsLandscape");
    auto mc = K::labelled(labels);
    for (size_t i = 0; i < labels.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        // The missing first letter lets one search match both "landscape_default" and
        // "customItemsLandscape", whose capitals differ.
        const bool land = labels[i].find("andscape") != std::string::npos;
        // rfind with position 0 can only match at the start, so this is a prefix test.
        const bool cosmetics = labels[i].rfind("customItems", 0) == 0;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        mc->placeChild(K::rect(w, h, 0x1B2A4A), f, f);
        // The default layouts are tinted with the game's colour; the cosmetics layouts keep their own
        // dark ground; the others carry a backdrop with a frame per game.
        const bool tinted = labels[i].find("_default") != std::string::npos ||
                            labels[i].find("with_new_buttons") != std::string::npos;
        if (cosmetics) {
        } else if (tinted) {
            auto color = K::rect(w, h, K::WHITE, 0.85);
            color->setName("transColor");
            // Placed right after the ground and before the controls, which keeps the tint beneath
            // them. Its name is what a screen looks up to colour it.
            mc->placeChild(color, f, f);
        } else {
            mc->placeChild(gameColorBackdrop(w, h), f, f);
        }
        K::place(*mc, K::iconButton("back", "back", 56, K::BRAND_DARK), 20, 20, f, f);
        // The menu icon of the orientation, at the top right, under the notification badge.
        auto menu = std::make_shared<MovieClip>();
        menu->setName(land ? "menuLand" : "menuPort");
        menu->addChild(K::roundRect(56, 56, 28, 0x0B2748, 0.55));
        menu->addChild(K::menuIcon(56));
        menu->setButtonMode(true);
        menu->setMouseChildren(false);
        K::place(*mc, menu, w - 56 - 20, 20, f, f);
        // An empty sprite whose origin marks the middle of its column, not a left edge: 300 and
        // 320 in the cosmetics layouts are the felt's x plus half its width of 420.
        auto logo = std::make_shared<Sprite>();
        logo->setName("gameLogo");
        if (cosmetics) {
            // Centred low enough that a full-height logo clears the top bar and the offline bar
            // under it. In landscape the column is kept short enough that the chooser clears the
            // advert at the screen's foot.
            K::place(*mc, logo, land ? 300 : 320, land ? 150 : 197, f, f);
            auto felt = feltPreview(420, land ? 150 : 240);
            K::place(*mc, felt, land ? 90 : 110, land ? 195 : 270, f, f);
            // The looks chooser's place, under the felt.
            auto ref = K::rect(420, 130, 0xFFFFFF, 0.001);
            ref->setName("customItemRef");
            K::place(*mc, ref, land ? 90 : 110, land ? 362 : 540, f, f);
            const std::string o = land ? "Landscape" : "Portrait";
            const double bx = land ? 640 : 80, bw = land ? 420 : 480;
            // The buttons' own captions, in the user's language when the screen is made.
            auto bot = bigButton("playBot" + o, LobbyText::upper(ResourceBundle::get("TREINO_NEW_NAME")), bw, 96,
                                 K::GREEN, "msg");
            K::place(*mc, bot, bx, land ? 200 : 720, f, f);
            auto rank =
                bigButton("playRank" + o, LobbyText::upper(ResourceBundle::get("playOnline")), bw, 96, K::BRAND, "msg");
            // bigButton centres its title in the button's height. Here it moves up to 14, because
            // a second line goes in at 64, inside the "online" sprite that the old buttons also
            // use.
            if (auto title = std::dynamic_pointer_cast<TextField>(rank->getChildByName("msg")))
                title->setY(14);
            auto in = std::make_shared<Sprite>();
            in->setName("online");
            carouselAdd(*in, K::text("txt", "", 17, 0xEAF2FF, false, "center", bw - 20), 10, 64);
            rank->addChild(in);
            K::place(*mc, rank, bx, land ? 320 : 840, f, f);
            auto link = K::link("otherRoom" + o, ResourceBundle::get("seeAllRooms"), 22, K::WHITE, bw);
            K::place(*mc, link, bx, land ? 440 : 960, f, f);
        } else {
            // Clear of the offline bar under the top bar.
            K::place(*mc, logo, w / 2, land ? 188 : 250, f, f);
            const double bw = land ? 460 : 500, bx = (w - bw) / 2;
            // The default and old-button layouts carry the old buttons; the others the room buttons.
            const bool oldButtons = labels[i].find("old_button") != std::string::npos ||
                                    labels[i].find("_default") != std::string::npos;
            // Not the same split as `tinted`: "portrait_with_new_buttons" is tinted but gets room
            // buttons, while "portrait_basico_old_button_ads" has the game backdrop and old
            // buttons. Names differ as well: the old set has no orientation suffix, the room set
            // ends in Landscape or Portrait.
            if (oldButtons) {
                K::place(*mc, oldButton("playBot", "bot", bw, 92, K::GREEN), bx, land ? 280 : 520, f, f);
                K::place(*mc, oldButton("playRank", "online", bw, 92, K::BRAND), bx, land ? 392 : 640, f, f);
                auto other = K::text("otherRoom", "", 22, K::WHITE, true, "center", bw);
                K::place(*mc, other, bx, land ? 504 : 770, f, f);
            } else {
                const std::string o = land ? "Landscape" : "Portrait";
                K::place(*mc, roomButton("playBotButton" + o, bw, 92), bx, land ? 280 : 520, f, f);
                K::place(*mc, roomButton("playRankButton" + o, bw, 92), bx, land ? 392 : 640, f, f);
                K::place(*mc, K::link("otherRoom" + o, "", 22, K::WHITE, bw), bx, land ? 504 : 770, f, f);
            }
            auto cat = K::labelled({"CARD", "BOARD", "MISC", "BINGO"});
            cat->setName("bgCategory");
            cat->setVisible(false);
            K::place(*mc, cat, 0, 0, f, f);
            auto rules = K::labelled({"three", "six"});
            rules->setName("rulesBox");
            for (int r = 1; r <= 6; ++r) {
                auto icon = ruleIcon("regra" + std::to_string(r));
                icon->setScaleX(0.6);
                icon->setScaleY(0.6);
                // Icons 1 to 3 span both frames and 4 to 6 appear only on "six", so that frame
                // shows all six.
                rules->placeChild(icon, r <= 3 ? 1 : 2, 2);
                icon->setX((r - 1) % 3 * 90.0);
                // The division is between integers and gives the row: icon 5 has (5 - 1) / 3 = 1
                // and stands at y = 90, with x = 4 % 3 * 90 = 90. Making the operands
                // floating-point would put the icons on a slope.
                icon->setY((r - 1) / 3 * 90.0);
            }
            auto more = K::link("moreRules", carouselMsg("moreRules"), 18, K::WHITE, 200);
            rules->placeChild(more, 1, 2);
            more->setY(100);
            rules->gotoAndStop(1);
            // The rules box, like the category clip, the mode switch and the tournament alert,
            // starts hidden; a screen has to make visible the ones it needs.
            rules->setVisible(false);
            K::place(*mc, rules, bx, land ? 40 : 900, f, f);
            auto mode = gameModeSwitch();
            mode->setVisible(false);
            // The switch is 300 wide, twice its half of 150, so this centres it under the buttons:
            // an offset of 80 in landscape and 100 in portrait.
            K::place(*mc, mode, bx + (bw - 300) / 2, land ? 560 : 850, f, f);
            auto badge = K::roundRect(22, 22, 11, K::RED);
            badge->setName("notification");
            // The menu icon covers x from w - 76 to w - 20, so the badge lies on it, and it is
            // seen because it is placed later. The cosmetics layouts have no badge.
            K::place(*mc, badge, w - 60, 24, f, f);
        }
        auto alert = tournamentAlert();
        alert->setVisible(false);
        // The plain layout's alert stands lower, under the menu icon: its screen lifts it for users
        // who see adverts.
        K::place(*mc, alert, w - 270, labels[i].find("_default") != std::string::npos ? 130 : 90, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
