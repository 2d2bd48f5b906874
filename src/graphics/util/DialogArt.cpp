/*
 * Draws the game's dialogs, each onto one frame of a clip. build() reads orientation and kind from
 * the frame's label, sets up a Layout with the screen size and hands it to the function for that
 * kind. Every kind calls backdrop() and then panel(), in that order: children stack as they are
 * placed, and panel() stores the px, py, pw and ph from which the later pieces take their
 * positions. Many text fields are left empty and carry only a name, so the names of fields and
 * buttons are what other code finds them by.
 */
#include "graphics/util/DialogArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "graphics/util/ClipArt.h"
#include "graphics/util/PassCountedLoop.h"
#include "utils/ResourceBundle.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"


namespace zt {

using namespace pf;

namespace {

using Layout = DialogArt::Layout;
using B = DialogArt::ButtonDef;

bool endsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first because the sizes are unsigned: with a suffix longer than the
    // string the subtraction would wrap round.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// Panel sizes of the two orientations.
constexpr double LW = 720, LH = 420;
constexpr double PW = 580, PH = 600;

// Centred on its origin, so callers place it by its middle. An empty glyph leaves the bare disc.
std::shared_ptr<Sprite> iconBadge(double r, uint32_t color, const std::string& glyph) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    if (!glyph.empty()) {
        auto t = ClipArt::text("", glyph, r * 1.1, Palette::TEXT_ON_COLOR, true, "center");
        t->setMouseEnabled(false);
        ClipArt::centerText(*t, 0, -t->height() / 2);
        s->addChild(t);
    }
    return s;
}

/// A clip with one frame per name, each a coloured chip with the name.
MovieClipPtr framedClip(const std::string& name, const std::vector<std::string>& frames, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(static_cast<int>(frames.size()));
    static const uint32_t colors[] = {0x56CCF2, 0x6FCF97, 0xF2994A, 0xBB6BD9, 0xEB5757, 0x2F80ED};
    for (size_t i = 0; i < frames.size(); ++i) {
        int f = static_cast<int>(i) + 1;
        // The six colours repeat from the seventh frame on. Chip and text are placed on the same
        // single frame, so one name shows at a time.
        auto chip = ClipArt::roundRect(w, h, std::min(16.0, h / 2), colors[i % 6]);
        mc->placeChild(chip, f, f);
        auto t =
            ClipArt::text("", frames[i], std::min(22.0, h * 0.4), Palette::TEXT_ON_COLOR, true, "center");
        t->setMouseEnabled(false);
        ClipArt::centerText(*t, w / 2, (h - t->height()) / 2);
        mc->placeChild(t, f, f);
        // Names made of digits get no label, so they can only be reached as frame numbers. The
        // test is also true for an empty string, so the nameless frames of the tournament banner
        // get none either.
        if (!std::all_of(frames[i].begin(), frames[i].end(), ::isdigit)) mc->addLabel(frames[i], f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ kinds

void confirm(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? 640 : 560, l.land ? 360 : 420);
    l.close();
    // The message is centred in a band of 130 by the opening code.
    l.body("msg", "", l.py + 60, l.ph - 170, 24);
    l.buttons({{"ok", "label", "", ClipArt::POSITIVE}}, l.bottom(96), 240);
}

void choice(Layout& l, const std::string& label) {
    // The flags stand behind the orientation in the label, as in "choice_landscape_notitle".
    // kindOf() cuts them off, which is why this function is given the whole label and not the
    // kind.
    const bool noTitle = contains(label, "_notitle");
    const bool large = contains(label, "_largebt");
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 400 : 480);
    // Without a title the close cross goes too, and the buttons are the only way out that is
    // drawn. The question then starts 40 higher.
    if (!noTitle) {
        l.close();
        l.title("title", "", l.py + 34);
    }
    // The question: taller texts move up by their excess over 53 (landscape) or 68 (portrait).
    const double descY = noTitle ? l.py + 70 : l.py + 110;
    l.body("desc", "", descY + (l.land ? 30 : 40), l.land ? 150 : 210, 24);
    // A pair of large buttons with the gap of 28 takes 608 of the 720 wide landscape panel and 528
    // of the 580 wide portrait one. Wider ones would soon reach the edges.
    const double w = large ? (l.land ? 290 : 250) : 200;
    // The row is laid out from left to right, so the refusing button stands on the left and the
    // accepting one on the right.
    l.buttons({{"cancel", "labelNo", "", ClipArt::NEGATIVE}, {"confirm", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(100), w);
}

void choiceCheckbox(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 440 : 520);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("desc", "", l.py + 104, l.land ? 110 : 170, 24);
    auto box = ClipArt::checkBox("check", 38);
    box->setX(l.px + 60);
    box->setY(l.bottom(l.land ? 172 : 180));
    l.add(box);
    auto t = ClipArt::text("checkText", "", 22, Palette::TEXT, false, "left", l.pw - 140, 34);
    // 54 is the box's side of 38 and a space of 16. The text box then ends 26 before the panel's
    // right edge.
    t->setX(box->x() + 54);
    t->setY(box->y() + 2);
    l.add(t);
    l.buttons({{"cancel", "labelNo", "", ClipArt::NEGATIVE}, {"confirm", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(100), 220);
}

void gotCoin(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? 620 : 560, l.land ? 420 : 520);
    l.close();
    auto congrats = ClipArt::text("congrats", "", 40, ClipArt::HEADER, true, "center", l.pw - 60, 58);
    congrats->setX(l.px + 30);
    congrats->setY(l.py + 30);
    l.add(congrats);
    const double coinY = l.py + (l.land ? 150 : 190);
    for (int i = 0; i < 3; ++i) {
        auto c = ClipArt::coin(i == 1 ? 44 : 34);
        // Places the coins at -74, 0 and +74 from the centre. The middle one is larger and raised,
        // and with radii of 44 and 34 the coins overlap a little, each lying over the one before
        // it.
        c->setX(l.cx() + (i - 1) * 74);
        c->setY(coinY + (i == 1 ? -8 : 6));
        l.add(c);
    }
    l.body("you_win_text", "", coinY + 62, 70, 28);
    l.buttons({{"ok", "labelYes", "OK", ClipArt::POSITIVE}}, l.bottom(96), 240);
}

// The shared form for a title, a text and two buttons. The caller names the buttons, while their
// captions stay "labelNo" on the left and "labelYes" on the right.
void twoActions(Layout& l, const std::string& yesButton, const std::string& noButton, uint32_t yesColor) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 400 : 480);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("desc", "", l.py + 110, l.land ? 150 : 210, 24);
    l.buttons({{noButton, "labelNo", "", ClipArt::NEGATIVE}, {yesButton, "labelYes", "", yesColor}},
              l.bottom(100), 220);
}

MovieClipPtr rewardButton(double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("rewardVideo");
    mc->setTotalFrames(2);
    // The two frames differ only in the colour of the face. The inner buttons have no name and the
    // outer clip switches its children's mouse off, so a tap arrives as "rewardVideo" in either
    // frame.
    for (int f = 1; f <= 2; ++f) {
        auto b = ClipArt::button("", w, h, f == 1 ? ClipArt::INFO : ClipArt::SPECIAL);
        auto play = ClipArt::playTriangle(22, 26);
        play->setX(24);
        play->setY((h - 26) / 2);
        b->addChild(play);
        mc->placeChild(b, f, f);
    }
    auto t = ClipArt::text("label", "", 22, Palette::TEXT_ON_COLOR, true, "center");
    t->setMouseEnabled(false);
    // Moved 14 to the right of the middle, because the play mark takes up the left end from 24 to
    // 46. The label is a plain child and stays through both frames.
    ClipArt::centerText(*t, w / 2 + 14, (h - t->height()) / 2);
    mc->addChild(t);
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

/// A video button's caption as four fields of the same words in a holder, in place of its one label.
void captionFields(MovieClip& button, const std::string& holder, double w, double h) {
    // Takes out the label that rewardButton() put in, so that the caption does not stand there
    // twice.
    if (auto label = button.getChildByName("label")) button.removeChild(label.get());
    auto text = std::make_shared<Sprite>();
    text->setName(holder);
    text->setMouseEnabled(false);
    for (int i = 1; i <= 4; ++i) {
        auto t = ClipArt::text("txt" + std::to_string(i), "Wg", 20, Palette::TEXT_ON_COLOR, true, "center",
                               w - 60);
        // Starts just past the play mark, which ends at 46, and with a width of w - 60 stops 8
        // before the button's right edge.
        t->setX(52);
        t->setY((h - t->height()) / 2);
        t->setText("");
        // The four fields lie exactly on top of each other, so only the first one is shown at the
        // start.
        t->setVisible(i == 1);
        text->addChild(t);
    }
    button.addChild(text);
}

void loginToPlay(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 400 : 480);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("desc", "", l.py + 110, l.land ? 140 : 200, 24);
    auto rv = rewardButton(300, 68);
    // Width and height have to be those the button was made with, since the fields are laid out
    // from them.
    captionFields(*rv, "watchText", 300, 68);
    rv->setX(l.cx() - 150);
    rv->setY(l.bottom(104));
    l.add(rv);
}

void needWifi(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 420 : 520);
    l.close();
    l.title("title", "", l.py + 34);
    // The level can be picked by frame label, "medium" or "hard", and starts on "medium". Half of
    // the width of 160 is taken off below to centre it.
    auto level = framedClip("wifiDificult", {"medium", "hard"}, 160, 44);
    level->setX(l.cx() - 80);
    level->setY(l.py + 96);
    l.add(level);
    l.body("desc", "", l.py + 156, l.land ? 120 : 200, 24);
    l.buttons({{"ok", "labelYes", "OK", ClipArt::POSITIVE}}, l.bottom(100), 220);
}

void tutorial(Layout& l) {
    l.backdrop(true);
    l.panel(l.land ? LW : PW, l.land ? 400 : 480);
    l.close();
    auto icon = iconBadge(32, ClipArt::INFO, "?");
    icon->setX(l.cx());
    // With a radius of 32 the badge reaches from 30 to 94 below the panel's top, clear of the text
    // that starts at 112.
    icon->setY(l.py + 62);
    l.add(icon);
    l.body("texto", "", l.py + 112, l.land ? 150 : 210, 26);
    l.buttons({{"back", "labelNo", "", ClipArt::NEGATIVE}, {"confirm", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(100), 220);
}

void reportProblem(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? 760 : PW, l.land ? 460 : 640);
    l.close();
    auto in = ClipArt::input("msg", l.pw - 80, l.land ? 220 : 380, 22, true);
    in->setX(l.px + 40);
    in->setY(l.py + 60);
    l.add(in);
    l.buttons({{"cancel", "labelNo", "", ClipArt::NEGATIVE}, {"send", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(100), 220);
}

void news(Layout& l) {
    l.backdrop(true);
    l.panel(l.land ? 860 : PW, l.land ? 460 : 680);
    l.close();
    l.title("title", "", l.py + 30);
    const double iw = l.pw - 60, ih = l.land ? 220 : 320;
    // Both image holders lie on the same spot in either orientation, the portrait one on top. Code
    // that fills one of them has to deal with the other as well.
    l.holder("dialogImageLandscape", l.px + 30, l.py + 90, iw, ih);
    l.holder("dialogImagePortrait", l.px + 30, l.py + 90, iw, ih, 0xE4E8EE);
    // The text gets what the image leaves and ends 30 above the panel's lower edge: in landscape
    // it starts at 320 and is 460 - 220 - 130 = 110 high, ending at 430 of 460.
    l.body("desc", "", l.py + 100 + ih, l.ph - ih - 130, 22);
}

void seasonal(Layout& l, const std::string& event) {
    l.backdrop(false);
    static const std::map<std::string, uint32_t> colors = {
        {"carnaval", 0xBB6BD9},  {"easter", 0xF2994A},      {"christmas", 0xEB5757},
        {"halloween", 0xF2994A}, {"festaJunina", 0xF2C94C}, {"anniversary", 0x2F80ED},
        {"worldcup", 0x27AE60}};
    // build() sends every kind it does not know here, so an event without a colour of its own is
    // an expected case and gets the plain blue.
    auto it = colors.find(event);
    const uint32_t color = it == colors.end() ? ClipArt::INFO : it->second;
    l.panel(l.land ? LW : PW, l.land ? 420 : 520);
    // Lies over the top of the panel with the same corner radius of 26, so the rounded corners
    // match. It comes before the close cross and the discs, which would otherwise be hidden under
    // it.
    auto band = ClipArt::roundRect(l.pw, 90, 26, color);
    band->setX(l.px);
    band->setY(l.py);
    l.add(band);
    l.close();
    // Puts the three clips at a quarter, half and three quarters of the panel's width, on the
    // middle line of the 90 high band. Frame 1 is a white disc of radius 14, frame 2 a gold one of
    // radius 18.
    for (int i = 1; i <= 3; ++i) {
        auto a = std::make_shared<MovieClip>();
        a->setName("anim" + std::to_string(i));
        a->setTotalFrames(2);
        for (int f = 1; f <= 2; ++f) {
            auto star = std::make_shared<Shape>();
            star->graphics().beginFill(f == 1 ? 0xFFFFFF : ClipArt::GOLD, 0.9);
            star->graphics().drawCircle(0, 0, 10 + 4 * f);
            star->graphics().endFill();
            a->placeChild(star, f, f);
        }
        a->setX(l.px + l.pw * i / 4.0);
        a->setY(l.py + 45);
        a->gotoAndStop(1);
        l.add(a);
    }
    if (event == "anniversary") {
        // The balloon of the anniversary bobs on its string and rests after its thirtieth pass.
        constexpr int FRAMES = 24;
        auto balloon = std::make_shared<PassCountedLoop>(20, 30, false);
        balloon->setName("balloon");
        for (int f = 1; f <= FRAMES; ++f) {
            auto b = std::make_shared<Sprite>();
            // One full sine wave over the 24 frames: 0 on frame 1, 6 up on frame 7, 6 down on
            // frame 19. Frame 24 stops one step short of the start, so the loop runs on without a
            // doubled frame.
            const double lift = 6 * std::sin(2 * std::numbers::pi * (f - 1) / FRAMES);
            b->graphics().lineStyle(2, 0xFFFFFF);
            // The string's lower end stays at 44 while its upper end moves with the balloon: the
            // ellipse starts at -24 - lift and is 46 high, so its bottom is at 22 - lift as well.
            b->graphics().moveTo(0, 22 - lift);
            b->graphics().lineTo(0, 44);
            b->graphics().lineStyle();
            b->graphics().beginFill(ClipArt::GOLD);
            b->graphics().drawEllipse(-18, -24 - lift, 36, 46);
            b->graphics().endFill();
            auto label = ClipArt::text("label", "20", 18, 0xFFFFFF, true, "center", 36, 24);
            label->setX(-18);
            label->setY(-12 - lift);
            b->addChild(label);
            balloon->placeChild(b, f, f);
        }
        balloon->setX(l.px + l.pw - 60);
        balloon->setY(l.py + 40);
        // The balloon is added after the close cross and its box reaches a few units into the
        // cross's. With the mouse off, a tap there still gets to the cross.
        balloon->setMouseEnabled(false);
        balloon->setMouseChildren(false);
        balloon->start();
        l.add(balloon);
    }
    // The greeting and its button carry their words, in the user's language.
    l.body("msg", ResourceBundle::get(event + "Dialog"), l.py + 120, l.land ? 160 : 230, 26);
    l.buttons({{"okButton", "buttonLabel", ResourceBundle::get("ok"), color}}, l.bottom(100), 240);
}

// Serves three kinds and tells them apart by the label: "nocoins", "started", or else the plain
// subscription. Banner and logo are common to them, the lines and buttons below are not.
void tournamentEntry(Layout& l, const std::string& label) {
    l.backdrop(false);
    // Landscape is short: a smaller logo and a taller panel keep the texts above the buttons.
    l.panel(l.land ? 800 : PW, l.land ? 580 : 760);
    l.close();
    // Three frames without words, told apart by their chip's colour and reached by number only.
    auto banner = framedClip("banner", {"", "", ""}, l.pw - 60, 70);
    banner->setX(l.px + 30);
    banner->setY(l.py + 24);
    l.add(banner);
    const double logoH = l.land ? 70 : 90;
    l.holder("logo", l.cx() - 90, l.py + 104, 180, logoH);
    double y = l.py + 104 + logoH + 12;
    // Captures y by reference and moves it down by the line's height, so the order of the calls is
    // the order on the panel. The bold flag also picks the colour: dark for bold, muted for plain.
    auto line = [&](const std::string& name, double size, bool bold, double h) {
        auto t = ClipArt::text(name, "", size, bold ? ClipArt::HEADER : Palette::TEXT_MUTED, bold, "center",
                               l.pw - 80, h, true);
        t->setX(l.px + 40);
        t->setY(y);
        l.add(t);
        y += h;
    };
    if (contains(label, "nocoins")) {
        line("notEnough", 26, true, 44);
        line("currentCoinsTxt", 20, false, 32);
        line("currentCoins", 28, true, 42);
        line("price", 24, false, 38);
        // Side by side, each in its own half of the panel.
        const double bw = std::min(280.0, (l.pw - 100) / 2);
        auto rv = rewardButton(bw, 60);
        rv->setX(l.px + 40);
        rv->setY(l.bottom(96));
        l.add(rv);
        auto b = ClipArt::button("button", bw, 60, ClipArt::POSITIVE);
        b->setX(l.px + l.pw - 40 - bw);
        b->setY(l.bottom(96));
        l.add(b);
        // Without the fee the button only says close; the tap on the dialog closes it.
        auto bl = ClipArt::text("buttonLabel", ResourceBundle::get("close"), 24, Palette::TEXT_ON_COLOR, true,
                                "center");
        // The caption lies on the clip above its button and is not part of it, so it has to let
        // taps through.
        bl->setMouseEnabled(false);
        ClipArt::centerText(*bl, b->x() + bw / 2, b->y() + 14);
        l.add(bl);
        // Leaves before the single button and the continue line that the other two forms share.
        return;
    }
    if (contains(label, "started")) {
        line("welcomeTxt", 28, true, 46);
        line("proTournamentTxt", 22, true, 36);
        line("message", 22, false, l.land ? 150 : 180);
    } else {
        // These five lines reach from 186 to 398 below the panel's top in landscape, the
        // description giving way with 60 instead of 150. Any line added here has to be fitted in
        // above the button.
        line("welcomeTxt", 28, true, 46);
        line("subscriptionTxt", 22, false, 34);
        line("proTournamentTxt", 20, false, 32);
        line("desc", 20, false, l.land ? 60 : 150);
        line("price", 26, true, 40);
    }
    const bool started = contains(label, "started");
    // The started form leaves the caption empty for its own words, the subscription form brings
    // its text along in the user's language.
    l.buttons({{"button", "buttonLabel", started ? "" : ResourceBundle::get("subscription"), ClipArt::POSITIVE}},
              l.bottom(96), 280, 60);
    if (!started) {
        auto cont = ClipArt::text("continueTxt", "", 18, Palette::TEXT_MUTED, false, "center");
        cont->setMouseEnabled(false);
        ClipArt::centerText(*cont, l.cx(), l.bottom(30));
        l.add(cont);
    }
}

void push(Layout& l) {
    twoActions(l, "yes", "no", ClipArt::POSITIVE);
    // Comes after twoActions(), whose panel() call sets the px and py used here, and so lies above
    // everything in that form.
    auto bell = iconBadge(26, ClipArt::SPECIAL, "!");
    bell->setX(l.px + 50);
    bell->setY(l.py + 54);
    l.add(bell);
}

void achievement(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 540 : 620);
    l.close();
    // The whole card is one named sprite, so it can be found and handled as a unit. The positions
    // of its children count from the card's own corner, not from the panel's; the two buttons stay
    // outside it.
    auto box = std::make_shared<Sprite>();
    box->setName("achievBox");
    box->setX(l.px + 30);
    box->setY(l.py + 30);
    const double bw = l.pw - 60;
    const double bh = l.land ? 388 : 450;
    auto bg = ClipArt::roundRect(bw, bh, 18, 0xF4F6FA);
    box->addChild(bg);
    auto grats = ClipArt::text("grats", "", 32, ClipArt::HEADER, true, "center", bw, 48);
    grats->setY(12);
    box->addChild(grats);
    const double r = l.land ? 42 : 50;
    auto img = std::make_shared<Sprite>();
    img->setName("image");
    img->graphics().beginFill(ClipArt::GOLD);
    // Drawn around (r, r), so the picture's origin is its top left corner and it is centred by
    // taking r off half the card's width.
    img->graphics().drawCircle(r, r, r);
    img->graphics().endFill();
    img->setX(bw / 2 - r);
    img->setY(66);
    box->addChild(img);
    const double titleY = 66 + 2 * r + 8;
    auto title = ClipArt::text("achievTitle", "", 26, Palette::TEXT, true, "center", bw, 40);
    title->setY(titleY);
    box->addChild(title);
    const double achievH = l.land ? 56 : 84;
    auto d =
        ClipArt::text("achievDesc", "", 20, Palette::TEXT_MUTED, false, "center", bw - 40, achievH, true);
    d->setX(20);
    d->setY(titleY + 40);
    box->addChild(d);
    // The description takes as many lines as the box has room for below the achievement's own text.
    const double descY = titleY + 40 + achievH + 8;
    // In landscape the title is at 158, the achievement's text at 198 with a height of 56, and
    // this field at 262. Of the card's 388 that leaves 114, with 12 free at the bottom.
    auto desc =
        ClipArt::text("desc", "", 18, Palette::TEXT_MUTED, false, "center", bw - 40, bh - descY - 12, true);
    desc->setX(20);
    desc->setY(descY);
    box->addChild(desc);
    l.add(box);
    l.buttons({{"closeBtn", "labelNo", ResourceBundle::get("close"), ClipArt::NEGATIVE},
               {"shareBtn", "labelYes", ResourceBundle::get("share2"), ClipArt::INFO}},
              l.bottom(96), 220);
}

void copaCards(Layout& l) {
    l.backdrop(true);
    l.panel(l.land ? LW : PW, l.land ? 440 : 560);
    l.close();
    for (int i = 0; i < 3; ++i) {
        auto card = ClipArt::roundRect(90, 130, 10, 0xFFFFFF, 1, 3, 0x27AE60);
        card->setX(l.cx() - 150 + i * 110);
        card->setY(l.py + 50 + (i == 1 ? -10 : 0));
        // The cards fan out at -8, 0 and 8 degrees, the middle one raised by 10. roundRect() draws
        // from the origin, so each card turns about its top left corner and not its centre.
        card->setRotation((i - 1) * 8);
        l.add(card);
    }
    l.buttons(
        {{"okButton", "labelNo", "", ClipArt::NEGATIVE}, {"changeButton", "labelYes", "", ClipArt::POSITIVE}},
        l.bottom(100), 220);
}

void saveGame(Layout& l) {
    // A short notice: the panel holds its two or three lines with the buttons right under them. Its leave
    // button looks as the plain leave question's does: the table says the same thing twice.
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 330 : 400);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("desc", "", l.py + 104, l.land ? 110 : 160, 24);
    l.buttons({{"continueButton", "labelNo", "", ClipArt::NEGATIVE},
               {"sairButton", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(100), 220);
}

void whiteDoor(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 420 : 520);
    l.close();
    l.title("title", "", l.py + 34);
    // The body is called "msg" here where similar dialogs say "desc". The name is what the words
    // are later set by, so it cannot be evened out here alone.
    l.body("msg", "", l.py + 110, l.land ? 160 : 220, 24);
    l.buttons({{"okButton", "label", "OK", ClipArt::POSITIVE}}, l.bottom(100), 240);
}

void loadSaveGame(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? 760 : PW, l.land ? 360 : 440);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("desc", "", l.py + 110, l.land ? 130 : 200, 24);
    // GAP has to equal the gap inside Layout::buttons(). Two buttons of 240 with 28 between start
    // at cx - 254, so the second one is at cx + 14, which is the cx + GAP / 2 used for the video
    // button.
    constexpr double W = 240, H = 64, GAP = 28;
    l.buttons({{"newGameButton", "labelNo", "", ClipArt::NEGATIVE},
               {"loadButton", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(100), W, H);
    // The video button takes the load button's place; its caption lies in "loadText", whose
    // four fields carry the same words (the screen writes all four).
    auto rv = rewardButton(W, H);
    captionFields(*rv, "loadText", W, H);
    rv->setX(l.cx() + GAP / 2);
    rv->setY(l.bottom(100));
    // Added after the row, so it covers the load button and its label as long as it is visible.
    // Nothing here hides either of the two.
    l.add(rv);
}

void reportPhotoSelection(Layout& l) {
    l.backdrop(true);
    l.panel(l.land ? 760 : PW, l.land ? 520 : 700);
    l.close();
    l.title("title", "", l.py + 28);
    double y = l.py + 92;
    // Pairs each tick box with the name of its text. y moves down by 54 per row and keeps its
    // value after the loop, so the input field below follows the last row: 92, 146, then 200 + 6.
    for (auto [box, text] :
         {std::pair{"checkboxFaking", "msgFaking"}, std::pair{"checkboxInadequate", "msgInadequate"}}) {
        auto cb = ClipArt::checkBox(box, 36);
        cb->setX(l.px + 50);
        cb->setY(y);
        l.add(cb);
        auto t = ClipArt::text(text, "", 22, Palette::TEXT, false, "left", l.pw - 150, 34);
        t->setX(l.px + 100);
        t->setY(y + 1);
        l.add(t);
        y += 54;
    }
    auto in = ClipArt::input("msg", l.pw - 100, l.land ? 140 : 260, 22, true);
    in->setX(l.px + 50);
    in->setY(y + 6);
    l.add(in);
    l.buttons({{"cancel", "labelNo", "", ClipArt::NEGATIVE}, {"send", "labelYes", "", ClipArt::POSITIVE}},
              l.bottom(96), 220);
}

void reportPhoto(Layout& l) {
    l.backdrop(true);
    l.panel(l.land ? 640 : 560, l.land ? 380 : 460);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("msg", "", l.py + 110, l.land ? 130 : 190, 24);
    // This button carries its caption inside itself, unlike those of Layout::buttons(), so there
    // is no separate label field to find by name.
    auto ok = ClipArt::button("okButton", 220, 64, ClipArt::POSITIVE, "OK", 26);
    ok->setX(l.cx() - 110);
    ok->setY(l.bottom(100));
    l.add(ok);
}

void tournamentAudience(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 440 : 560);
    l.close();
    auto bonus = ClipArt::text("bonusText", "", 28, ClipArt::HEADER, true, "center", l.pw - 60, 44);
    bonus->setX(l.px + 30);
    bonus->setY(l.py + 34);
    l.add(bonus);
    auto aud = ClipArt::text("audienceBonus", "", 40, ClipArt::SPECIAL, true, "center", l.pw - 60, 60);
    aud->setX(l.px + 30);
    aud->setY(l.py + 86);
    l.add(aud);
    auto bar = std::make_shared<MovieClip>();
    bar->setName("bonusBar");
    const double bw = l.pw - 120;
    bar->setTotalFrames(11);
    // Eleven frames for the steps 0 to 10: frame 1 is the empty track, frame 4 is filled to 30
    // percent, frame 11 is full. To show n tenths, go to frame n + 1.
    for (int f = 1; f <= 11; ++f) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xE4E8EE);
        s->graphics().drawRoundRect(0, 0, bw, 26, 26);
        s->graphics().endFill();
        if (f > 1) {
            s->graphics().beginFill(ClipArt::SPECIAL);
            // Corner width and bar height are both 26, which makes half-round ends. Even the
            // shortest fill, 46 in portrait, is wider than that and keeps its shape.
            s->graphics().drawRoundRect(0, 0, bw * (f - 1) / 10.0, 26, 26);
            s->graphics().endFill();
        }
        bar->placeChild(s, f, f);
    }
    bar->gotoAndStop(1);
    bar->setX(l.px + 60);
    bar->setY(l.py + 170);
    l.add(bar);
    l.body("info", "", l.py + 216, l.land ? 90 : 180, 20);
    auto ok = ClipArt::button("okBtn", 220, 64, ClipArt::POSITIVE, "OK", 26);
    ok->setX(l.cx() - 110);
    ok->setY(l.bottom(100));
    l.add(ok);
}

void maintenance(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? 640 : 560, l.land ? 380 : 460);
    l.close();
    auto gear = iconBadge(34, ClipArt::NEGATIVE, "!");
    gear->setX(l.cx());
    gear->setY(l.py + 62);
    l.add(gear);
    // Texts of the layout itself, in the base language, translated when the dialog is shown.
    l.title("maintenanceTitle", "Torneios em manutenção", l.py + 104);
    // Unlike the fields other dialogs leave empty, this one holds its final words from the start.
    l.body("maintenanceDesc", "Os torneios estão em manutenção. Volte daqui a pouco!", l.py + 160, 90, 22);
    auto ok = ClipArt::button("okButton", 220, 64, ClipArt::POSITIVE, "OK", 26);
    ok->setX(l.cx() - 110);
    ok->setY(l.bottom(96));
    l.add(ok);
}

void rememberTournament(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 400 : 500);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("description", "", l.py + 110, l.land ? 150 : 220, 24);
    // The caption has a name of its own, which buttonTexts() lists too.
    l.buttons({{"rememberButton", "rememberButtonText", "", ClipArt::POSITIVE}}, l.bottom(100), 300);
}

void solitaireLose(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? LW : PW, l.land ? 440 : 540);
    l.close();
    l.body("msg", "", l.py + 50, l.land ? 170 : 240, 26);
    auto box = ClipArt::checkBox("dontShow", 34);
    // "on": the notice keeps showing; "off" (ticked): not again.
    box->addLabel("on", 1);
    box->addLabel("off", 2);
    box->setX(l.px + 60);
    box->setY(l.bottom(164));
    l.add(box);
    auto t = ClipArt::text("dontShowText", "", 20, Palette::TEXT_MUTED, false, "left", l.pw - 140, 32);
    // 108 is the box's margin of 60, its side of 34 and a space of 14.
    t->setX(l.px + 108);
    t->setY(box->y() + 2);
    l.add(t);
    l.buttons({{"leave", "labelleave", "", ClipArt::NEGATIVE}, {"ok", "labelok", "", ClipArt::POSITIVE}},
              l.bottom(100), 220);
}

void purchaseAnimation(Layout& l, double x, double y) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("purchaseAnimation");
    mc->setTotalFrames(2);
    auto c = ClipArt::coin(22);
    // The coin exists on frame 2 only. The clip rests on frame 1, which is empty, so nothing shows
    // until it is moved on.
    mc->placeChild(c, 2, 2);
    mc->setX(x);
    mc->setY(y);
    mc->gotoAndStop(1);
    l.add(mc);
}

void previewTable(Layout& l) {
    l.backdrop(true);
    l.panel(l.land ? 820 : PW, l.land ? 520 : 800);
    l.close();
    l.title("title", "", l.py + 26);
    const double tw = l.pw - 120, th = l.land ? 230 : 360;
    auto table = std::make_shared<MovieClip>();
    table->setName("table");
    table->setTotalFrames(12);
    static const uint32_t felts[] = {0x1E6B45, 0x1F4E79, 0x7B2D26, 0x4B2C6F, 0x2D3142, 0x0F5257};
    // Twelve frames from six felts: frame 7 looks like frame 1. The radius of half the height
    // gives the table round ends, and the border of 8 is its rim.
    for (int f = 1; f <= 12; ++f) {
        auto s = ClipArt::roundRect(tw, th, th / 2, felts[(f - 1) % 6], 1, 8, 0x8B5A2B);
        table->placeChild(s, f, f);
    }
    table->gotoAndStop(1);
    table->setX(l.px + 60);
    table->setY(l.py + 86);
    l.add(table);
    l.body("msg", "", l.py + 96 + th, 60, 20);
    auto price = ClipArt::text("price", "", 24, ClipArt::SPECIAL, true, "center", 200, 36);
    price->setX(l.cx() - 100);
    price->setY(l.bottom(140));
    l.add(price);
    // Takes the caption in the base language, to be translated with the rest of the dialog's
    // texts, whereas ResourceBundle::get() elsewhere in this code is used for words already in the
    // user's language.
    l.buttons({{"buyButton", "btnText", ClipArt::artText("buyNow"), ClipArt::SPECIAL}}, l.bottom(96), 260);
    purchaseAnimation(l, l.cx(), l.bottom(124));
}

void itemPreview(Layout& l, const std::string& label) {
    // "_adquirido" stands at the very end, behind the orientation, so it is looked for in the
    // whole label. An owned item shows neither colours nor anything to buy it with.
    const bool owned = endsWith(label, "_adquirido");
    const bool colors = !contains(label, "nocolor") && !owned;
    l.backdrop(true);
    l.panel(l.land ? 780 : PW, l.land ? 580 : 820);
    l.close();
    l.title("title", "", l.py + 26);
    const double hs = l.land ? 150 : 300;
    l.holder("item", l.cx() - hs / 2, l.py + 82, hs, hs);
    double y = l.py + 92 + hs;
    if (colors) {
        auto palette = std::make_shared<MovieClip>();
        palette->setName("colors");
        static const uint32_t dots[] = {0xEB5757, 0xF2994A, 0xF2C94C, 0x27AE60, 0x2F80ED};
        for (int i = 0; i < 5; ++i) {
            auto d = std::make_shared<Shape>();
            d->graphics().beginFill(dots[i]);
            d->graphics().drawCircle(0, 0, 16);
            d->graphics().endFill();
            d->setX(i * 44);
            palette->addChild(d);
        }
        // Five dots 44 apart span 176 between the first and last centre, so half of that, 88,
        // centres the row.
        palette->setX(l.cx() - 88);
        palette->setY(y + 18);
        l.add(palette);
        for (auto [name, dx] : {std::pair{"btn_left_color", -150.0}, std::pair{"btn_right_color", 150.0}}) {
            auto arrow = std::make_shared<MovieClip>();
            arrow->setName(name);
            arrow->setTotalFrames(2);
            for (int f = 1; f <= 2; ++f) {
                auto s = std::make_shared<Shape>();
                s->graphics().beginFill(f == 2 ? ClipArt::INFO : Palette::DISABLED);
                // The sign mirrors one triangle for both sides: on the right the tip is at 12 and
                // the back at -10, on the left at -12 and 10. Frame 1 is the disabled grey, frame
                // 2 the active blue.
                const double dir = dx < 0 ? -1 : 1;
                s->graphics().moveTo(-10 * dir, -16);
                s->graphics().lineTo(12 * dir, 0);
                s->graphics().lineTo(-10 * dir, 16);
                s->graphics().endFill();
                arrow->placeChild(s, f, f);
            }
            arrow->gotoAndStop(1);
            arrow->setButtonMode(true);
            arrow->setX(l.cx() + dx);
            arrow->setY(y + 18);
            l.add(arrow);
        }
        // Makes room for the colour row, whose dots end at y + 34. Without colours the message
        // takes their place.
        y += 44;
    }
    l.body("msg", "", y, 64, 20);
    auto sub = ClipArt::text("subText", "", 18, Palette::TEXT_MUTED, false, "center", l.pw - 80, 30);
    sub->setX(l.px + 40);
    sub->setY(y + 68);
    l.add(sub);
    if (owned) return;
    auto price = ClipArt::text("price", "", 24, ClipArt::SPECIAL, true, "center", 200, 36);
    price->setX(l.cx() - 100);
    price->setY(l.bottom(140));
    l.add(price);
    // The confirm button stands under the buy button's label, which names either.
    auto confirmBuy = ClipArt::button("confirmBuyButton", 260, 64, ClipArt::POSITIVE);
    confirmBuy->setX(l.cx() - 130);
    confirmBuy->setY(l.bottom(96));
    // Starts hidden on exactly the buy button's place, since a single button of 260 is also laid
    // out from cx - 130. It has to be added before the row: placed later it would cover "btnText",
    // the one label for both.
    confirmBuy->setVisible(false);
    l.add(confirmBuy);
    l.buttons({{"buyButton", "btnText", ClipArt::artText("buyNow"), ClipArt::SPECIAL}}, l.bottom(96), 260);
    purchaseAnimation(l, l.cx(), l.bottom(124));
}

void confirmBuy(Layout& l) {
    l.backdrop(false);
    l.panel(l.land ? 660 : 560, l.land ? 400 : 480);
    l.close();
    l.title("title", "", l.py + 34);
    l.body("msg", "", l.py + 100, l.land ? 100 : 160, 24);
    auto coin = ClipArt::coin(18);
    coin->setX(l.cx() - 70);
    coin->setY(l.bottom(150));
    l.add(coin);
    auto price = ClipArt::text("price", "", 28, ClipArt::SPECIAL, true, "left");
    // Left aligned and sized by its text, the price grows to the right only and never runs into
    // the coin, whose edge is 8 to its left.
    price->setX(l.cx() - 44);
    price->setY(l.bottom(170));
    l.add(price);
    auto cancel = ClipArt::button("cancel", 220, 64, ClipArt::NEGATIVE);
    auto ok = ClipArt::button("confirmBuyButton", 220, 64, ClipArt::POSITIVE, "OK", 26);
    // The row is built by hand because its buttons differ: "OK" has an inner caption, cancel a
    // separate label to be filled. They reach from -236 to -16 and from 16 to 236 around the
    // centre, a gap of 32.
    cancel->setX(l.cx() - 236);
    ok->setX(l.cx() + 16);
    cancel->setY(l.bottom(100));
    ok->setY(l.bottom(100));
    l.add(cancel);
    l.add(ok);
    auto no = ClipArt::text("labelNo", "", 24, Palette::TEXT_ON_COLOR, true, "center");
    no->setMouseEnabled(false);
    ClipArt::centerText(*no, cancel->x() + 110, cancel->y() + 15);
    l.add(no);
    purchaseAnimation(l, l.cx(), l.bottom(124));
}

// Keeps what stands before the first orientation mark and drops the rest, flags included:
// "choice_landscape_notitle" becomes "choice". The underscore matters, as it leaves the "port" in
// "report_problem" alone. A new kind must not contain "_land" or "_port" itself, or it would be
// cut there.
std::string kindOf(const std::string& label) {
    for (const char* suffix : {"_landscape", "_portrait", "_land", "_port"}) {
        auto pos = label.find(suffix);
        if (pos != std::string::npos) return label.substr(0, pos);
    }
    return label;
}

}  // namespace

// ------------------------------------------------------------------ layout helpers

void DialogArt::Layout::add(const DisplayObjectPtr& o) const {
    // First and last frame are the same, so a piece belongs to this dialog only and does not show
    // on the clip's other frames.
    clip.placeChild(o, frame, frame);
}

void DialogArt::Layout::backdrop(bool named) const {
    // Covers the whole screen of the layout, not just the panel. The flag changes nothing but the
    // name it can be found under.
    auto b = ClipArt::backdrop(W, H, 0.6);
    b->setName(named ? "overlay" : "backdrop");
    add(b);
}

// Centres the panel and stores its box for the helpers that follow, so it has to run before them.
// In landscape a 720 × 400 panel on 1137 × 640 gets px = 208.5 and py = 120.
void DialogArt::Layout::panel(double w, double h) {
    pw = w;
    ph = h;
    px = (W - w) / 2;
    py = (H - h) / 2;
    auto p = ClipArt::panel(w, h);
    p->setX(px);
    p->setY(py);
    add(p);
}

void DialogArt::Layout::close() const {
    auto c = ClipArt::closeCross("close", 24);
    // The cross is placed by its centre, 18 inside the corner. With its white ring it has a radius
    // of 27 and so stands out 9 beyond the panel at the top and the right.
    c->setX(px + pw - 18);
    c->setY(py + 18);
    add(c);
}

std::shared_ptr<TextField> DialogArt::Layout::title(const std::string& name, const std::string& text,
                                                    double y) const {
    // The margin of 60 on both sides keeps a long title clear of the close cross, which reaches 45
    // into the panel, and keeps it centred all the same.
    auto t = ClipArt::text(name, text, 32, ClipArt::HEADER, true, "center", pw - 120, 50);
    t->setX(px + 60);
    t->setY(y);
    add(t);
    return t;
}

std::shared_ptr<TextField> DialogArt::Layout::body(const std::string& name, const std::string& text, double y,
                                                   double h, double size) const {
    // A wrapping field of fixed height: it does not grow with its text, so h has to allow for the
    // longest message.
    auto t = ClipArt::text(name, text, size, Palette::TEXT, false, "center", pw - 80, h, true);
    t->setX(px + 40);
    t->setY(y);
    add(t);
    return t;
}

void DialogArt::Layout::buttons(const std::vector<ButtonDef>& row, double y, double w, double h) const {
    // Has to come before the total: row.size() - 1 is unsigned and would wrap round for an empty
    // row.
    if (row.empty()) return;
    const double gap = 28;
    if (w <= 0) w = 220;
    // Two buttons of 220 make 468, so the first starts 234 left of the centre. The row is not
    // checked against the panel's width.
    const double total = row.size() * w + (row.size() - 1) * gap;
    double x = cx() - total / 2;
    for (const auto& s : row) {
        auto b = ClipArt::button(s.name, w, h, s.color);
        b->setX(x);
        b->setY(y);
        add(b);
        // The label is placed on the clip above the button, not inside it, so it can be found by
        // its own name. Its mouse is off so that taps reach the button. An empty label name leaves
        // the button bare.
        if (!s.labelName.empty()) {
            auto t = ClipArt::text(s.labelName, s.caption, h * 0.4, Palette::TEXT_ON_COLOR, true, "center");
            t->setMouseEnabled(false);
            ClipArt::centerText(*t, x + w / 2, y + (h - t->height()) / 2);
            add(t);
        }
        x += w + gap;
    }
}

DisplayObjectPtr DialogArt::Layout::holder(const std::string& name, double x, double y, double w, double h,
                                           uint32_t color) const {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(color);
    // A corner width of 24 is a radius of 12.
    s->graphics().drawRoundRect(0, 0, w, h, 24);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    add(s);
    return s;
}

// Holds every label name that the kinds above pass to buttons(), and the continue line. A dialog
// that brings a new label name needs it added here too, or users of the list will pass it over.
// The list is built once, so the reference stays valid.
const std::vector<std::string>& DialogArt::buttonTexts() {
    static const std::vector<std::string> names = {
        "label",       "labelYes",           "labelNo", "buttonLabel", "btnText",
        "continueTxt", "rememberButtonText", "labelok", "labelleave"};
    return names;
}

bool DialogArt::build(MovieClip& clip, int frame, const std::string& label, double portraitHeight) {
    // The last test catches labels with a flag behind the orientation, such as
    // "choice_landscape_notitle". The short "_land" counts at the very end only. Whatever matches
    // none of the three is laid out as portrait.
    const bool land =
        endsWith(label, "_landscape") || endsWith(label, "_land") || contains(label, "_landscape_");
    // Landscape is fixed at 1137 × 640. Portrait is 640 wide and follows the given height, but not
    // below 1137: 1386 stays 1386, while 0 becomes 1137.
    Layout l{clip, frame, land, land ? 1137.0 : 640.0, land ? 640.0 : std::max(1137.0, portraitHeight)};
    const std::string kind = kindOf(label);
    if (kind == "confirm") {
        confirm(l);
    } else if (kind == "choice") {
        choice(l, label);
    } else if (kind == "choice_checkbox") {
        choiceCheckbox(l);
    } else if (kind == "got_coin") {
        gotCoin(l);
    } else if (kind == "logged_out" || kind == "offline") {
        twoActions(l, "enterButton", "cancel", ClipArt::POSITIVE);
    } else if (kind == "login_to_play") {
        loginToPlay(l);
    } else if (kind == "need_wifi") {
        needWifi(l);
    } else if (kind == "tutorial") {
        tutorial(l);
    } else if (kind == "report_problem") {
        reportProblem(l);
    } else if (kind == "news_dialog") {
        news(l);
    } else if (kind == "subscription" || kind == "nocoins_subscription" || kind == "tournament_started") {
        // The three kinds share one form, which needs the label to tell them apart.
        tournamentEntry(l, label);
    } else if (kind == "push") {
        push(l);
    } else if (kind == "achiev") {
        achievement(l);
    } else if (kind == "copa_cards") {
        copaCards(l);
    } else if (kind == "savegame") {
        saveGame(l);
    } else if (kind == "white_door") {
        whiteDoor(l);
    } else if (kind == "load_savegame") {
        loadSaveGame(l);
    } else if (kind == "report_photo_selection") {
        reportPhotoSelection(l);
    } else if (kind == "report_photo") {
        reportPhoto(l);
    } else if (kind == "tournament_audience") {
        tournamentAudience(l);
    } else if (kind == "maintenance") {
        maintenance(l);
    } else if (kind == "remember_tournament") {
        rememberTournament(l);
    } else if (kind == "solitaire_lose") {
        solitaireLose(l);
    } else if (kind == "preview_table_new" || kind == "preview_table") {
        previewTable(l);
    } else if (kind == "item_preview" || kind == "item_preview_nocolor") {
        // Passed the whole label, because the mark of an owned item stands behind the orientation
        // and is no longer part of the kind.
        itemPreview(l, label);
    } else if (kind == "confirm_buy") {
        confirmBuy(l);
    } else {
        // Seasonal greetings are named after their event.
        seasonal(l, kind);
    }
    // Reached for every label, since an unknown kind is drawn as a seasonal greeting; the result
    // does not tell whether the label was known.
    return true;
}

}  // namespace zt
