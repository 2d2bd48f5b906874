// The user's hand panel: its frames per layout with the card places, the
// truco, accept and run buttons with their placeholders and the prompt, the
// signs panels and, on the Spanish frames, the answer dialog.
#include <cmath>

#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "truco/TrucoClipArt.h"
#include "truco/TrucoClips.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using namespace detail::trucoclips;

namespace {

enum class Kind { Truco, Accept, Run };

/// The frames of the panel, in order, with their layout.
struct HandFrame {
    std::string label;
    Layout layout;
    char state;  // '1', '2', '3' or 'e' (the Spanish frame)
};

const std::vector<HandFrame>& handFrames() {
    static const std::vector<HandFrame> f = [] {
        std::vector<HandFrame> out;
        for (Layout l : {Layout::Landscape, Layout::Portrait, Layout::PortraitAds}) {
            const std::string p = layoutName(l);
            out.push_back({p + "1", l, '1'});
            out.push_back({p + "2", l, '2'});
            out.push_back({p + "3", l, '3'});
            out.push_back({p + "1_esp", l, 'e'});
        }
        return out;
    }();
    return f;
}

// ------------------------------------------------------------------ the labels

/// The truco button's label: "truco" on frame 1, "4+" on frame 3 and "3+" on frame 8.
MovieClipPtr trucoLabel(double w, double h) {
    struct Frame {
        const char* label;  // nullptr: a frame without a label
        const char* text;
    };
    static const Frame frames[8] = {{"truco", "TRUCO"}, {"6+", "6+"},   {"4+", "4+"},       {"9+", "9+"},
                                    {"10+", "10+"},     {"12+", "12+"}, {nullptr, "TRUCO"}, {"3+", "3+"}};
    auto mc = clip("texto", 8);
    for (int f = 1; f <= 8; ++f) {
        const Frame& fr = frames[f - 1];
        if (fr.label) mc->addLabel(fr.label, f);
        const bool word = std::string(fr.text) == "TRUCO";
        const double size = word ? std::min(h * 0.4, w * 0.19) : std::min(h * 0.62, w * 0.3);
        mc->placeChild(
            text("label", fr.text, size, WHITE, true, "center", 0, (h - size * 1.45) / 2 - 1, w, size * 1.45),
            f, f);
    }
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

/// The accept and run labels: one frame per locale frame.
MovieClipPtr answerLabel(Kind kind, double x, double y, double w, double h, double size) {
    struct Word {
        const char* locale;
        const char* accept;
        const char* run;
    };
    static const Word words[5] = {{"_pt_BR", "ACEITO", "CORRO"},
                                  {"_es_ES", "QUIERO", "NO QUIERO"},
                                  {"_en_US", "ACCEPT", "RUN"},
                                  {"_fr_FR", "J'ACCEPTE", "JE FUIS"},
                                  {"_it_IT", "ACCETTO", "SCAPPO"}};
    auto mc = clip("texto", 5);
    for (int f = 1; f <= 5; ++f) {
        const Word& wd = words[f - 1];
        mc->addLabel(wd.locale, f);
        mc->placeChild(
            text("label", kind == Kind::Accept ? wd.accept : wd.run, size, WHITE, true, "center", 0, 0, w, h),
            f, f);
    }
    mc->setX(x);
    mc->setY(y);
    mc->gotoAndStop(1);
    inert(*mc);
    return mc;
}

// ------------------------------------------------------------------ the buttons

void drawIcon(Graphics& g, Kind kind, double cx, double cy, double s) {
    if (kind == Kind::Accept) {
        check(g, cx, cy, s, WHITE);
    } else if (kind == Kind::Run) {
        // A white flag on its pole.
        stroke(g, s * 0.12, WHITE, {{cx - s * 0.3, cy + s * 0.45}, {cx - s * 0.3, cy - s * 0.45}});
        g.beginFill(WHITE);
        g.moveTo(cx - s * 0.26, cy - s * 0.45);
        g.cubicCurveTo(cx, cy - s * 0.58, cx + s * 0.12, cy - s * 0.26, cx + s * 0.42, cy - s * 0.36);
        g.lineTo(cx + s * 0.42, cy + s * 0.04);
        g.cubicCurveTo(cx + s * 0.12, cy + s * 0.14, cx, cy - s * 0.16, cx - s * 0.26, cy - s * 0.04);
        g.lineTo(cx - s * 0.26, cy - s * 0.45);
        g.endFill();
    }
}

/// A truco, accept or run button of a layout, drawn `inset` right of its origin. Frames: 1 at rest,
/// "pressed" (2) to "endPressed" (8) the press, which ends at rest.
MovieClipPtr callButton(const std::string& name, Kind kind, const HandSpots& spots) {
    const double w = spots.buttonW, h = spots.buttonH, x = spots.buttonInset;
    const bool tile = w == h;  // the landscape buttons are square tiles, the portrait ones pills
    const uint32_t color = kind == Kind::Truco ? ORANGE : kind == Kind::Accept ? GREEN : RED;
    auto mc = clip(name, 8);
    mc->addLabel("rest", 1);
    mc->addLabel("pressed", 2);
    mc->addLabel("endPressed", 8);
    auto face = std::make_shared<Shape>();
    pill(face->graphics(), x, 0, w, h, tile ? 24 : h / 2, color);
    mc->placeChild(face);
    if (kind == Kind::Truco) {
        auto label = trucoLabel(w, h);
        label->setX(x);
        mc->placeChild(label);
    } else {
        auto icon = std::make_shared<Shape>();
        if (tile) {
            drawIcon(icon->graphics(), kind, x + w / 2, h * 0.36, h * 0.4);
            mc->placeChild(icon);
            mc->placeChild(answerLabel(kind, x + 2, h * 0.62, w - 4, 26, 15));
        } else {
            drawIcon(icon->graphics(), kind, x + h * 0.55, h / 2, h * 0.46);
            mc->placeChild(icon);
            mc->placeChild(answerLabel(kind, x + h * 0.95, (h - 32) / 2 - 1, w - h * 1.05, 32, 20));
        }
    }
    // The press: a flash over the face and a ring that grows out of it.
    auto flash = std::make_shared<Shape>();
    flash->graphics().beginFill(WHITE);
    flash->graphics().drawRoundRect(x, 0, w, h, tile ? 48 : h);
    flash->graphics().endFill();
    mc->placeChild(flash, 2, 7);
    animate(*mc, flash.get(), 2, 7, [](double t) {
        MovieClip::KeyProps k;
        k.alpha = 0.5 * (1 - t);
        return k;
    });
    auto ring = std::make_shared<Sprite>();
    ring->graphics().lineStyle(4, color, 1);
    ring->graphics().drawRoundRect(-w / 2, -h / 2, w, h, tile ? 48 : h);
    ring->setX(x + w / 2);
    ring->setY(h / 2);
    mc->placeChild(ring, 2, 7);
    animate(*mc, ring.get(), 2, 7, [](double t) {
        MovieClip::KeyProps k;
        k.scaleX = k.scaleY = 1 + 0.28 * t;
        k.alpha = 1 - t;
        return k;
    });
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

// ------------------------------------------------------------------ the signs panels

constexpr double SIGN_W = 92, SIGN_H = 48, SIGN_STEP = 98, STRIP_W = 404, STRIP_H = 60, TAB = 32;

MovieClipPtr signPanel(int i) {
    static const char* suits[4] = {"p", "c", "e", "o"};
    auto mc = clip("panel_" + std::to_string(i));
    auto bg = std::make_shared<Shape>();
    bg->graphics().beginFill(WHITE, 0.96);
    bg->graphics().drawRoundRect(0, 0, SIGN_W, SIGN_H, 20);
    bg->graphics().endFill();
    mc->addChild(bg);
    auto suit = suitClip("suit", 22);
    suit->gotoAndStop(suits[i]);
    suit->setX(17);
    suit->setY(SIGN_H / 2);
    mc->addChild(suit);
    mc->addChild(text("trump_number", "", 19, INK, true, "center", 28, 9, 26, 30));
    auto smile = clip("smile", 5);
    for (int f = 1; f <= 5; ++f) {
        auto s = std::make_shared<Shape>();
        signFace(s->graphics(), f - 1, 0, 0, 18);
        smile->placeChild(s, f, f);
    }
    smile->gotoAndStop(1);
    smile->setX(SIGN_W - 24);
    smile->setY(SIGN_H / 2);
    mc->addChild(smile);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

/// The tab that opens and closes a panel: frame 1 while open, 2 while closed.
MovieClipPtr closeTab(bool landscape) {
    auto mc = clip("close", 2);
    const double w = landscape ? TAB : 60, h = landscape ? STRIP_H : TAB;
    for (int f = 1; f <= 2; ++f) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.beginFill(BOARD, 0.94);
        if (landscape)
            g.drawRoundRectComplex(0, 0, w, h, 0, 14, 0, 14);
        else
            g.drawRoundRectComplex(0, 0, w, h, 14, 14, 0, 0);
        g.endFill();
        // The arrow points where a tap moves the panel.
        const bool closes = f == 1;
        const double cx = w / 2, cy = h / 2, a = 7;
        if (landscape) {
            const double d = closes ? a : -a;
            stroke(g, 4, WHITE, {{cx + d / 2, cy - a}, {cx - d / 2, cy}, {cx + d / 2, cy + a}});
        } else {
            const double d = closes ? -a : a;
            stroke(g, 4, WHITE, {{cx - a, cy + d / 2}, {cx, cy - d / 2}, {cx + a, cy + d / 2}});
        }
        mc->placeChild(s, f, f);
    }
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

MovieClipPtr TrucoClips::signsPanel(const std::string& name) {
    auto mc = symbol("TrucoSignsPanel", 2);
    mc->setName(name);
    mc->addLabel("landscape", 1);
    mc->addLabel("portrait", 2);
    // Landscape: the strip hides to the left behind its tab; portrait: it goes down behind it.
    auto landBg = rounded(0, 0, STRIP_W + 8, STRIP_H, 14, BOARD, 0.9);
    mc->placeChild(landBg, 1, 1);
    auto portBg = std::make_shared<Shape>();
    portBg->graphics().beginFill(BOARD, 0.9);
    portBg->graphics().drawRoundRectComplex(0, TAB, STRIP_W, STRIP_H + 4, 14, 14, 0, 0);
    portBg->graphics().endFill();
    mc->placeChild(portBg, 2, 2);
    auto landTab = closeTab(true);
    landTab->setX(STRIP_W);
    mc->placeChild(landTab, 1, 1);
    auto portTab = closeTab(false);
    portTab->setX((STRIP_W - 60) / 2);
    mc->placeChild(portTab, 2, 2);
    for (int i = 0; i < 4; ++i) {
        auto panel = signPanel(i);
        mc->placeChild(panel, 1, 2);
        mc->setKeyframe(panel.get(), 1, {.x = 8 + i * SIGN_STEP, .y = (STRIP_H - SIGN_H) / 2});
        mc->setKeyframe(panel.get(), 2, {.x = 8 + i * SIGN_STEP, .y = TAB + (STRIP_H + 4 - SIGN_H) / 2});
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TrucoClips::handPanel() {
    const auto& frames = handFrames();
    auto mc = symbol("TrucoHandPanel", static_cast<int>(frames.size()));
    mc->setName("player_hand");
    for (size_t i = 0; i < frames.size(); ++i) mc->addLabel(frames[i].label, static_cast<int>(i) + 1);
    auto frameOf = [&](Layout l, char state) {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i].layout == l && frames[i].state == state) return static_cast<int>(i) + 1;
        return 1;
    };

    // Per layout: the user's tray under the cards, the card places, the placeholders and the prompt.
    for (Layout l : {Layout::Landscape, Layout::Portrait, Layout::PortraitAds}) {
        const HandSpots h = handSpots(l);
        const int first = frameOf(l, '1'), last = frameOf(l, 'e');
        auto tray = std::make_shared<Sprite>();
        tray->setName("black_rectangle");
        tray->setMouseEnabled(false);
        if (isLand(l)) {
            tray->graphics().beginFill(0x000000, 0.2);
            tray->graphics().drawRoundRectComplex(0, h.signs.y - 8, 490, LAND_H - h.panel.y - h.signs.y + 8,
                                                  0, 34, 0, 0);
        } else {
            // From just left of the first card: the user's seat, left of the cards, stays clear.
            const double top = h.card[0].y - 118, left = h.card[0].x - 80 * h.cardScale - 6;
            tray->graphics().beginFill(0x000000, 0.2);
            tray->graphics().drawRoundRectComplex(left, top, PORT_W - left, PORT_H - top, 34, 0, 0, 0);
        }
        tray->graphics().endFill();
        mc->placeChild(tray, first, last);
        for (char state : {'1', '2', '3', 'e'}) {
            const int f = frameOf(l, state);
            const Point* spots = state == '2' ? h.mini : state == '3' ? h.idle : h.card;
            const double scale = state == '2' ? h.miniScale : state == '3' ? h.idleScale : h.cardScale;
            const std::string set = state == '2' ? "mini_card_" : state == '3' ? "idle_card_" : "card_";
            for (int i = 0; i < 3; ++i)
                mc->placeChild(place(set + std::to_string(i), spots[i].x, spots[i].y, scale), f, f);
        }
        // Placeholders: where the working buttons go and how big they are. Always hidden.
        auto placeholder = [&](const std::string& name, Kind kind, Point at, int f) {
            auto b = callButton(name, kind, h);
            b->setX(at.x);
            b->setY(at.y);
            b->setVisible(false);
            b->setMouseEnabled(false);
            mc->placeChild(b, f, f);
        };
        placeholder("truco_button", Kind::Truco, h.trucoButton, frameOf(l, '1'));
        placeholder("accept_button", Kind::Accept, h.answerRow[0], frameOf(l, '2'));
        placeholder("truco_button", Kind::Truco, h.answerRow[1], frameOf(l, '2'));
        placeholder("runaway_button", Kind::Run, h.answerRow[2], frameOf(l, '2'));
        const double promptW = isLand(l) ? 420 : 560;
        auto prompt = text("doWhat", ResourceBundle::get("doWhat"), isLand(l) ? 22 : 26, WHITE, true,
                           "center", h.prompt.x - promptW / 2, h.prompt.y - 36, promptW, 36);
        prompt->setVisible(false);
        mc->placeChild(prompt, frameOf(l, '2'), frameOf(l, '2'));
        auto dialog = spanishDialog(isLand(l));
        dialog->setX(h.dialog.x);
        dialog->setY(h.dialog.y);
        dialog->setVisible(false);
        mc->placeChild(dialog, frameOf(l, 'e'), frameOf(l, 'e'));
    }
    // The working buttons, on every frame of their layouts, parked out of view; the portrait layouts
    // share theirs.
    for (Layout l : {Layout::Landscape, Layout::Portrait}) {
        const HandSpots h = handSpots(l);
        const int first = frameOf(l, '1');
        const int last = isLand(l) ? frameOf(l, 'e') : static_cast<int>(frames.size());
        for (auto [name, kind] :
             {std::pair{"real_truco_button", Kind::Truco}, std::pair{"real_accept_button", Kind::Accept},
              std::pair{"real_runaway_button", Kind::Run}}) {
            auto b = callButton(name, kind, h);
            b->setX(h.parking.x);
            b->setY(h.parking.y);
            mc->placeChild(b, first, last);
        }
    }
    // The three signs panels, on every frame; the table uses the one of its layout.
    for (Layout l : {Layout::Landscape, Layout::Portrait, Layout::PortraitAds}) {
        auto signs = signsPanel("smilePanel_" + layoutName(l));
        signs->gotoAndStop(isLand(l) ? "landscape" : "portrait");
        const Point at = handSpots(l).signs;
        signs->setX(at.x);
        signs->setY(at.y);
        mc->placeChild(signs, 1, static_cast<int>(frames.size()));
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
