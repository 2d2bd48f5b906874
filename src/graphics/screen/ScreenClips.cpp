/*
 * Draws the screens' shared clips in code, such as dialogs, buttons, badges, the toast and the
 * loading artwork, and makes them available by symbol name. Each builder puts one clip together
 * from ClipArt pieces, entries() pairs the builders with their names, and registerAll() passes the
 * pairs to pf::ClipLibrary. In a clip of several frames the frames stand for layouts, looks or
 * steps of an animation, depending on the clip. Other code reaches the parts through child names
 * and frame numbers, so both have to stay as they are when a drawing changes. Registration must
 * come before the first clip is created by name.
 */
#include "graphics/screen/ScreenClips.h"

#include <cmath>
#include <functional>

#include "game/GameType.h"
#include "graphics/component/button/ZTButton.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/GameLogoArt.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/DeviceID.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

using Builder = std::function<DisplayObjectPtr()>;

// Starts a named clip whose timeline has the given number of frames. The count is set before any
// child is placed, since placeChild() refers to frames by number.
SymbolClipPtr symbol(const std::string& name, int frames = 1) {
    auto mc = std::make_shared<SymbolClip>(name);
    mc->setTotalFrames(frames);
    return mc;
}

/// The clip's hit area is its invisible `hitbox` child.
void tapArea(const SymbolClipPtr& mc, double x, double y, double w, double h) {
    // The box is measured in the clip's own coordinates and need not match the art. The
    // arrow_close_180 clip, for instance, takes taps in a full 48 by 44 rectangle, though only a
    // thin chevron is drawn there.
    auto box = ClipArt::hitbox(w, h);
    box->setX(x);
    box->setY(y);
    box->setVisible(false);
    mc->addChild(box);
    mc->setHitArea(box);
}

// Has to run after the named children were added. A name with no match, or one whose object takes
// no input anyway, is skipped without a word, so a misspelt name shows up only as a label that
// catches taps.
void noTaps(const DisplayObjectContainer& mc, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (auto t = std::dynamic_pointer_cast<InteractiveObject>(mc.getChildByName(n)))
            t->setMouseEnabled(false);
}

// x and y are the top left corner of the field, not the middle of the text. To centre a word on a
// button, pass the button's width along with "center": x 0 and width 240 on a pill 240 wide.
std::shared_ptr<TextField> placeText(DisplayObjectContainer& parent, const std::string& name,
                                     const std::string& text, double size, uint32_t color, bool bold,
                                     double x, double y, double w = 0, const std::string& align = "left") {
    auto t = ClipArt::text(name, text, size, color, bold, align, w, 0, false);
    t->setX(x);
    t->setY(y);
    parent.addChild(t);
    return t;
}

// ------------------------------------------------------------------ spinner and loading screen

DisplayObjectPtr loadingAction() {
    auto mc = symbol("LoadingAction", 12);
    // Each frame holds its own spinner turned 30 degrees further: 0 on frame 1, 30 on frame 2, 330
    // on frame 12. The step back to frame 1 is again 30 degrees, so the loop turns evenly.
    for (int f = 1; f <= 12; ++f) {
        auto s = ClipArt::spinner(26);
        s->setRotation((f - 1) * 30);
        mc->placeChild(s, f, f);
    }
    mc->setMouseEnabled(false);
    mc->gotoAndPlay(1);
    return mc;
}

DisplayObjectPtr loadingScreenBase() {
    auto mc = symbol("LoadingScreenBase", 2);
    // The backdrop is a single clip with a timeline of its own, placed across both outer frames.
    // Moving the outer clip to frame 2 doesn't move `bg`; it stays on its own frame until it is
    // told to change.
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg");
    bg->setTotalFrames(2);
    for (int f = 1; f <= 2; ++f) {
        const double w = f == 1 ? 640 : 1137, h = f == 1 ? 1137 : 640;
        bg->placeChild(ClipArt::backdrop(w, h, 0.55), f, f);
    }
    bg->gotoAndStop(1);
    mc->placeChild(bg, 1, 2);
    // Frame 1 is the upright layout, 640 by 1137, and frame 2 the lying one with the sides
    // swapped.
    for (int f = 1; f <= 2; ++f) {
        const double w = f == 1 ? 640 : 1137, h = f == 1 ? 1137 : 640;
        auto card = ClipArt::roundRect(132, 132, 30, 0xFFFFFF, 0.96);
        // Half of the card's 132 is 66, which centres it: on the upright frame x is 320 - 66 =
        // 254. The spinner below is placed at the centre itself, as it turns around its origin.
        card->setX(w / 2 - 66);
        card->setY(h / 2 - 66);
        mc->placeChild(card, f, f);
        // Each layout has its own spinner, but both carry the same name, so one lookup serves
        // either frame.
        auto spin = std::dynamic_pointer_cast<MovieClip>(loadingAction());
        spin->setName("spinner");
        spin->setX(w / 2);
        spin->setY(h / 2);
        mc->placeChild(spin, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ staff input dialog

DisplayObjectPtr inputDialog() {
    auto mc = symbol("InputDialog", 2);
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        // The portrait height is read once, when the clip is built, and fixes the layout of frame
        // 1. A later change of the design height has no effect on a clip that already exists.
        const double W = land ? 1137 : 640, H = land ? 640 : DesignSpace::portraitHeight(),
                     pw = land ? 560 : 520, ph = 330;
        // Centres the panel; every other position below is counted from this corner. Upright, px
        // is (640 - 520) / 2 = 60; lying, it is (1137 - 560) / 2 = 288.5.
        const double px = (W - pw) / 2, py = (H - ph) / 2;
        mc->placeChild(ClipArt::backdrop(W, H, 0.6), f, f);
        auto panel = ClipArt::panel(pw, ph);
        panel->setX(px);
        panel->setY(py);
        mc->placeChild(panel, f, f);
        auto title = ClipArt::text("title", "", 32, ClipArt::HEADER, true, "center", pw - 80, 50);
        title->setX(px + 40);
        title->setY(py + 28);
        mc->placeChild(title, f, f);
        auto msg = ClipArt::text("msg", "", 22, Palette::TEXT_MUTED, false, "left", pw - 100, 34);
        msg->setX(px + 50);
        msg->setY(py + 92);
        mc->placeChild(msg, f, f);
        auto input = ClipArt::input("inputText", pw - 100, 52, 26);
        input->setX(px + 50);
        input->setY(py + 132);
        mc->placeChild(input, f, f);
        auto ok = ClipArt::button("ok", 200, 64, ClipArt::POSITIVE);
        // The button is 200 wide, so half of it is taken off the panel's middle.
        ok->setX(px + pw / 2 - 100);
        ok->setY(py + ph - 100);
        mc->placeChild(ok, f, f);
        auto label = ClipArt::text("okLabel", "", 26, Palette::TEXT_ON_COLOR, true, "center");
        // The label lies on top of the button as a separate child. With its mouse input on, it
        // would catch taps meant for the `ok` beneath it.
        label->setMouseEnabled(false);
        // The label's top is 16 below the button's top, which stands at ph - 100. Both numbers
        // have to move together.
        ClipArt::centerText(*label, px + pw / 2, py + ph - 84);
        mc->placeChild(label, f, f);
        auto close = ClipArt::closeCross("close");
        close->setX(px + pw - 18);
        close->setY(py + 18);
        mc->placeChild(close, f, f);
    }
    // Both frames are complete layouts and not an animation, so the clip must stand still.
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ abuse report dialog

DisplayObjectPtr flagraUser() {
    // One row of a user list: a check box with the nick beside it. The nick starts at 30, clear of
    // the 24 wide box, and lets taps go by.
    auto mc = symbol("FlagraUser");
    auto box = ClipArt::checkBox("box", 24);
    mc->addChild(box);
    auto nick = ClipArt::text("nick", "", 18, Palette::TEXT, false, "left", 100, 26);
    nick->setX(30);
    nick->setY(-1);
    nick->setMouseEnabled(false);
    mc->addChild(nick);
    return mc;
}

DisplayObjectPtr flagraScreen() {
    auto mc = symbol("FlagraScreen", 8);
    // Eight frames cover four steps in two orientations: 1 to 4 upright, 5 to 8 lying. Frame 6
    // gives land true and step (6 - 1) % 4 + 1 = 2, so the lying form of a step is its upright
    // frame plus 4.
    for (int f = 1; f <= 8; ++f) {
        const bool land = f > 4;
        const int step = (f - 1) % 4 + 1;
        const double W = land ? 1137 : 640, H = land ? 640 : DesignSpace::portraitHeight(),
                     pw = land ? 700 : 580, ph = land ? 520 : 760;
        const double px = (W - pw) / 2, py = (H - ph) / 2;
        mc->placeChild(ClipArt::backdrop(W, H, 0.6), f, f);
        auto panel = ClipArt::panel(pw, ph);
        panel->setX(px);
        panel->setY(py);
        mc->placeChild(panel, f, f);
        // These helpers capture the loop's variables by reference and are called only within the
        // same pass, so each one places its object on the current frame alone.
        auto place = [&](const DisplayObjectPtr& o) { mc->placeChild(o, f, f); };
        auto okButton = [&](double y) {
            auto ok = ClipArt::button("ok", 220, 64, ClipArt::POSITIVE, "OK", 26);
            ok->setX(px + pw / 2 - 110);
            ok->setY(y);
            place(ok);
        };
        // Draws only the empty rounded field, named `users`, as a container for rows. Its width
        // leaves 40 on both sides of the panel: 500 upright, 620 lying.
        auto usersArea = [&](double y, double h) {
            auto users = std::make_shared<Sprite>();
            users->setName("users");
            users->graphics().beginFill(0xF4F6FA);
            users->graphics().drawRoundRect(0, 0, pw - 80, h, 20);
            users->graphics().endFill();
            users->setX(px + 40);
            users->setY(y);
            place(users);
        };
        // Step 1 asks what to do: the list of users, two radios, and a pair of buttons.
        if (step == 1) {
            auto title = ClipArt::text("title", "", 32, ClipArt::HEADER, true, "center", pw - 120, 50);
            title->setX(px + 60);
            title->setY(py + 26);
            place(title);
            usersArea(py + 92, land ? 200 : 380);
            // Both values keep the radios 22 below the list: 92 + 380 = 472 against 494 upright,
            // 92 + 200 = 292 against 314 lying. Change a list height and the matching number here
            // has to follow.
            const double ry = py + (land ? 314 : 494);
            auto addRadio = [&](const char* name, const char* text, double x, double y) {
                auto r = ClipArt::radio(name, 15);
                r->setX(x);
                r->setY(y);
                place(r);
                // The caption's name is the radio's name plus "Txt", as in `blockTxt`, so a
                // caption can be found from its radio.
                auto t = ClipArt::text(std::string(name) + "Txt", text, 22, Palette::TEXT, false, "left");
                t->setMouseEnabled(false);
                t->setX(x + 40);
                t->setY(y - 1);
                place(t);
            };
            addRadio("block", "Bloquear", px + 50, ry);
            // The 700 wide lying panel takes the two radios side by side; the narrower upright one
            // has them in two lines, 46 apart.
            if (land)
                addRadio("blockAndReport", "Bloquear e denunciar", px + 290, ry);
            else
                addRadio("blockAndReport", "Bloquear e denunciar", px + 50, ry + 46);
            auto cancel = ClipArt::button("cancel", 220, 64, ClipArt::NEGATIVE, "Cancelar", 24);
            auto send = ClipArt::button("send", 220, 64, pf::Palette::DANGER, "Enviar", 24);
            // Each button is 220 wide. The left one ends at -234 + 220 = -14 from the middle and
            // the right one begins at +14, which leaves an even gap of 28.
            cancel->setX(px + pw / 2 - 234);
            send->setX(px + pw / 2 + 14);
            cancel->setY(py + ph - 96);
            send->setY(py + ph - 96);
            place(cancel);
            place(send);
            auto close = ClipArt::closeCross("close");
            close->setX(px + pw - 18);
            close->setY(py + 18);
            place(close);
        } else if (step == 2 || step == 3) {
            // Steps 2 and 3 share one layout and differ only in this sentence: step 2 says that
            // the users were blocked and reported, step 3 that they were only blocked.
            auto desc = ClipArt::text("desc",
                                      step == 2 ? "Estes usuários foram bloqueados e denunciados:"
                                                : "Estes usuários foram bloqueados:",
                                      24, ClipArt::HEADER, true, "center", pw - 80, 70, true);
            desc->setX(px + 40);
            desc->setY(py + 30);
            place(desc);
            // The list ends at 110 + ph - 240 = ph - 130, so the OK button at ph - 100 is 30 below
            // it whatever the panel's height.
            usersArea(py + 110, ph - 240);
            okButton(py + ph - 100);
        } else {
            // Step 4 shows a message in place of the list. The text starts empty, to be filled by
            // the code that shows this step, and unlike steps 2 and 3 it also has a close cross.
            auto msg =
                ClipArt::text("messageRequired", "", 24, Palette::TEXT, false, "center", pw - 80, 160, true);
            msg->setX(px + 40);
            msg->setY(py + 100);
            place(msg);
            okButton(py + ph - 100);
            auto close = ClipArt::closeCross("close");
            close->setX(px + pw - 18);
            close->setY(py + 18);
            place(close);
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ combo box parts

DisplayObjectPtr lightBox() {
    auto mc = symbol("LightBox", 2);
    // The upright backdrop is a fixed 1422 tall, more than the 1137 of the loading screen, and
    // doesn't ask DesignSpace for the height.
    mc->placeChild(ClipArt::backdrop(640, 1422, 0.75), 1, 1);
    mc->placeChild(ClipArt::backdrop(1137, 640, 0.75), 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr comboBoxMask() {
    auto mc = symbol("ComboBoxMask");
    mc->graphics().beginFill(0x000000);
    mc->graphics().drawRect(0, 0, 100, 100);
    mc->graphics().endFill();
    return mc;
}

DisplayObjectPtr comboBoxItem() {
    auto mc = symbol("ComboBoxItem", 3);
    const double w = 560, h = 103;
    // The frames are the places a row can have in a list: 1 rounds the top corners, 2 none, 3 the
    // bottom ones. Stacked in that order the rows look like one rounded panel.
    for (int f = 1; f <= 3; ++f) {
        auto row = std::make_shared<Shape>();
        auto& g = row->graphics();
        g.lineStyle(1, Palette::PANEL_EDGE, 1);
        g.beginFill(0xFFFFFF);
        const double top = f == 1 ? 24 : 0, bottom = f == 3 ? 24 : 0;
        g.drawRoundRectComplex(0, 0, w, h, top, top, bottom, bottom);
        g.endFill();
        mc->placeChild(row, f, f);
    }
    // The radio and the text are added once with addChild(), not placed on a frame, so they are
    // the same objects whichever row shape is showing.
    auto radio = ClipArt::radio("radio", 16);
    radio->setX(w - 70);
    radio->setY(h / 2 - 16);
    radio->setMouseEnabled(false);
    mc->addChild(radio);
    auto item = ClipArt::text("item", "", 28, Palette::TEXT, false, "left", w - 130, 42);
    item->setX(36);
    item->setY(h / 2 - 21);
    item->setMouseEnabled(false);
    mc->addChild(item);
    // The row is tapped as a whole: events name the row itself as their target and not one of its
    // parts.
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ shared buttons and badges

SymbolClipPtr crossButton(const std::string& name, double r) {
    auto mc = symbol(name);
    auto cross = ClipArt::closeCross("cross", r);
    // With its radius r the cross sits 3 in from each side, and the tap area of 2r + 6 runs around
    // it. For r = 24 the centre is at 27 and the area is 54 square.
    cross->setX(r + 3);
    cross->setY(r + 3);
    cross->setMouseEnabled(false);
    mc->addChild(cross);
    tapArea(mc, 0, 0, 2 * r + 6, 2 * r + 6);
    mc->setButtonMode(true);
    return mc;
}

// The common base of the labelled buttons. The face goes in first, so that text added by the
// caller is drawn over it, and it takes no taps itself. No hit area is set here; a caller that
// wants one calls tapArea().
SymbolClipPtr pill(const std::string& name, double w, double h, uint32_t color) {
    auto mc = symbol(name);
    auto face = ClipArt::button("face", w, h, color);
    face->setMouseEnabled(false);
    mc->addChild(face);
    return mc;
}

/// The remove-banner button: its origin at the stage's bottom-right corner, drawn up and left of it.
/// Outside a table a tab stands beside the banner's right end, in the banner's strip, where a lying
/// screen's banner leaves room; upright, where the banner takes the whole width, on its top. At a
/// table a strip as tall as the banner runs beside it. The close mark `fechar` sits on its top-right
/// corner.
DisplayObjectPtr removeBannerButton() {
    constexpr double STRIP = 90;  // the standard banner's height
    auto mc = symbol("RemoveBannerNewButton", 4);
    const char* labels[] = {"landscape", "portrait", "ingame-landscape", "ingame-portrait"};
    // The four looks can be reached by label as well as by number, so the order of the labels must
    // match the frames drawn below.
    for (int f = 1; f <= 4; ++f) mc->addLabel(labels[f - 1], f);
    for (int f = 1; f <= 4; ++f) {
        const bool inGame = f >= 3, lying = f == 1;
        const double w = inGame ? 60 : 120, h = inGame ? 110 : 46;
        // Coordinates are negative because the origin is the bottom right corner. Lying outside a
        // table, y is -(90 + 46) / 2 = -68, which centres the tab in the strip of 90. Upright, it
        // is -46 - 90 - 14 = -150, so the tab ends 14 above the strip. At a table the tab is 60 by
        // 110 and stands on the bottom edge in both orientations.
        const double x = -w - 12, y = inGame ? -h : lying ? -(STRIP + h) / 2 : -h - STRIP - 14;
        auto tab = std::make_shared<Sprite>();
        tab->addChild(ClipArt::roundRect(w, h, 12, ClipArt::HEADER, 0.88));
        // "AD" struck through: what the button takes away.
        auto ad = ClipArt::text("ad", "AD", 22, 0xFFFFFF, true, "center", w);
        ad->setY(inGame ? h / 2 - 16 : 8);
        tab->addChild(ad);
        auto strike = std::make_shared<Shape>();
        strike->graphics().lineStyle(4, pf::Palette::DANGER, 1, false, "normal", "round");
        // The middle height of the stroke, close to the middle of the letters. The line rises from
        // 9 below it on the left to 9 above it on the right.
        const double cy = inGame ? h / 2 : 24;
        strike->graphics().moveTo(w / 2 - 20, cy + 9);
        strike->graphics().lineTo(w / 2 + 20, cy - 9);
        tab->addChild(strike);
        tab->setX(x);
        tab->setY(y);
        // The tab takes its own taps, so that none reaches what lies beneath it.
        tab->setMouseChildren(false);
        mc->placeChild(tab, f, f);
        // The mark is a child of the clip and not of the tab, whose children get no mouse input;
        // inside the tab it could not be tapped on its own. It is placed later, so it also lies on
        // top.
        auto mark = ClipArt::closeCross("fechar", 14);
        mark->setX(x + w - 17);
        mark->setY(y + (inGame ? 18 : 0));
        mc->placeChild(mark, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

/// A screen's toast: a dark pill of one line (frame 1) or of more lines (frame 2) with the text `msg`,
/// which the toast player centres on the pill `bg`.
DisplayObjectPtr toastMessage() {
    auto mc = symbol("ToastMessage", 2);
    for (int f = 1; f <= 2; ++f) {
        const double h = f == 1 ? 64 : 120;
        auto bg = ClipArt::roundRect(620, h, 24, 0x1E2533, 0.9);
        // The name is set by hand because the toast player looks for the pill as `bg`.
        bg->setName("bg");
        mc->placeChild(bg, f, f);
        // The field is 600 wide at x 10 on a pill of 620 and 16 less than its height, so the
        // margins are equal on opposite sides: 48 of 64 for one line, 104 of 120 for more.
        auto msg = ClipArt::text("msg", "", 24, 0xFFFFFF, true, "center", 600, h - 16, true);
        msg->setX(10);
        msg->setY(8);
        msg->setMouseEnabled(false);
        mc->placeChild(msg, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr backButton() {
    auto mc = symbol("BackButton");
    // The three points run from the upper right to the left tip and back to the lower right, so
    // the arrow points left.
    auto arrow = ClipArt::chevron(6, ClipArt::HEADER, 22, 8, 8, 24, 22, 40);
    mc->addChild(arrow);
    // topTest() finds this text by the name `backTxt` to recolour it, so a new name here has to be
    // carried over there.
    placeText(*mc, "backTxt", "Voltar", 24, ClipArt::HEADER, true, 34, 7);
    tapArea(mc, 0, 0, 130, 48);
    noTaps(*mc, {"backTxt"});
    mc->setButtonMode(true);
    return mc;
}

DisplayObjectPtr choice2Overlay() {
    auto mc = symbol("Choice2Overlay", 2);
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 2;
        // As in the input dialog, both panels are centred on the stage: px is (640 - 560) / 2 = 40
        // upright and (1137 - 700) / 2 = 218.5 lying.
        const double W = land ? 1137 : 640, H = land ? 640 : DesignSpace::portraitHeight(),
                     pw = land ? 700 : 560, ph = 380;
        const double px = (W - pw) / 2, py = (H - ph) / 2;
        mc->placeChild(ClipArt::backdrop(W, H), f, f);
        auto panel = ClipArt::panel(pw, ph);
        panel->setX(px);
        panel->setY(py);
        mc->placeChild(panel, f, f);
        auto title = ClipArt::text("title", "", 30, ClipArt::HEADER, true, "center", pw - 120, 48);
        title->setX(px + 60);
        title->setY(py + 30);
        mc->placeChild(title, f, f);
        auto desc = ClipArt::text("desc", "", 22, Palette::TEXT, false, "center", pw - 80, 130, true);
        desc->setX(px + 40);
        desc->setY(py + 96);
        desc->setMouseEnabled(false);
        mc->placeChild(desc, f, f);
        auto cancel = ClipArt::button("cancel", 200, 60, ClipArt::NEGATIVE);
        auto confirm = ClipArt::button("confirm", 200, 60, ClipArt::POSITIVE);
        // With a width of 200 the two buttons end and begin 14 from the panel's middle.
        cancel->setX(px + pw / 2 - 214);
        confirm->setX(px + pw / 2 + 14);
        cancel->setY(py + ph - 92);
        confirm->setY(py + ph - 92);
        mc->placeChild(cancel, f, f);
        mc->placeChild(confirm, f, f);
        auto close = ClipArt::closeCross("close");
        close->setX(px + pw - 18);
        close->setY(py + 18);
        mc->placeChild(close, f, f);
        // Stops on whichever layout is reached, even by a playing call, so the dialog can't run on
        // into the other orientation. The script holds a plain pointer because the clip owns its
        // scripts; a shared one would make the clip keep itself alive for good.
        mc->addFrameScript(f, [raw = mc.get()] { raw->stop(); });
    }
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr configItem() {
    auto mc = symbol("ConfigItem");
    mc->addChild(ClipArt::roundRect(560, 84, 16, 0xFFFFFF, 1, 1, Palette::PANEL_EDGE));
    // The field ends at 28 + 480 = 508, short of the chevron that begins at 526, so a long text
    // doesn't run under it.
    auto msg = placeText(*mc, "msg", "", 26, Palette::TEXT, false, 28, 22, 480);
    msg->setMouseEnabled(false);
    auto chevron = ClipArt::chevron(5, Palette::TEXT_MUTED, 526, 28, 540, 42, 526, 56);
    mc->addChild(chevron);
    tapArea(mc, 0, 0, 560, 84);
    mc->stop();
    return mc;
}

DisplayObjectPtr symbol17() {
    auto mc = symbol("Symbol17");
    mc->addChild(ClipArt::roundRect(260, 64, 32, 0xFFFFFF, 1, 1, Palette::PANEL_EDGE));
    // A Sprite of its own, so that it can be found by name. The alias starts at 66, to the right
    // of the circle's edge at 58, and its field ends at 216, before the arrow at 226.
    auto avatar = std::make_shared<Sprite>();
    avatar->setName("avatar");
    avatar->graphics().beginFill(0xD6DCE6);
    avatar->graphics().drawCircle(32, 32, 26);
    avatar->graphics().endFill();
    mc->addChild(avatar);
    placeText(*mc, "alias", "", 22, Palette::TEXT, true, 66, 16, 150);
    auto arrow = std::make_shared<Sprite>();
    arrow->setName("downArrow");
    arrow->graphics().beginFill(Palette::TEXT_MUTED);
    // A triangle pointing down, 18 wide and 11 high.
    arrow->graphics().moveTo(0, 0);
    arrow->graphics().lineTo(18, 0);
    arrow->graphics().lineTo(9, 11);
    arrow->graphics().endFill();
    arrow->setX(226);
    arrow->setY(27);
    mc->addChild(arrow);
    noTaps(*mc, {"alias"});
    mc->stop();
    return mc;
}

DisplayObjectPtr errorOverlaySmall() {
    auto mc = symbol("ErrorOverlaySmall_1387", 8);
    for (int f = 1; f <= 8; ++f) {
        auto box = std::make_shared<Sprite>();
        box->addChild(ClipArt::roundRect(460, 150, 22, 0xFFFFFF, 1, 3, pf::Palette::DANGER));
        // The box grows from 0.6 to full size over the eight frames while it fades in from 0.3 to
        // 1.
        const double s = 0.6 + 0.4 * (f - 1) / 7.0;
        box->setScale(s);
        // Scaling works from the top left corner, so the box is shifted to keep its middle in
        // place. On frame 1 the scale is 0.6, x is 92 and the width 276, and 92 + 138 gives 230,
        // the same middle as at full size.
        box->setX(230 * (1 - s));
        box->setY(75 * (1 - s));
        box->setAlpha(0.3 + 0.7 * (f - 1) / 7.0);
        mc->placeChild(box, f, f);
    }
    auto msg = ClipArt::text("msg", "", 22, Palette::TEXT, true, "center", 420, 36);
    msg->setX(20);
    msg->setY(34);
    // Both texts exist on the last frame only, so they appear once the box has its full size and
    // are never scaled with it.
    mc->placeChild(msg, 8, 8);
    auto msg2 = ClipArt::text("msg2", "", 18, Palette::TEXT_MUTED, false, "center", 420, 56, true);
    msg2->setX(20);
    msg2->setY(74);
    mc->placeChild(msg2, 8, 8);
    SymbolClip* raw = mc.get();
    // On iOS the growth is left out and the clip goes straight to the finished frame.
    mc->addFrameScript(1, [raw] {
        if (DeviceID::isIOS()) raw->gotoAndStop(8);
    });
    // Without this stop the timeline would start again at frame 1 and the box would pop up over
    // and over.
    mc->addFrameScript(8, [raw] { raw->stop(); });
    mc->gotoAndPlay(1);
    return mc;
}

DisplayObjectPtr productLogo() {
    auto mc = symbol("ZentaroHorizontal_1509", 6);
    // One frame for each language: Portuguese, English, Italian, German, French, Spanish. Code
    // that picks a frame by number relies on this order.
    const char* words[6] = {"Jogos", "Games", "Giochi", "Spiele", "Jeux", "Juegos"};
    for (int f = 1; f <= 6; ++f) {
        auto logo = std::make_shared<Sprite>();
        logo->graphics().beginFill(ClipArt::INFO);
        logo->graphics().drawCircle(28, 28, 28);
        logo->graphics().endFill();
        auto z = ClipArt::text("", "Z", 36, 0xFFFFFF, true, "center");
        // The letter is centred by its measured height, so the text must be complete before this
        // is worked out.
        ClipArt::centerText(*z, 28, 28 - z->height() / 2);
        logo->addChild(z);
        auto word =
            ClipArt::text("", std::string("Zentaro ") + words[f - 1], 30, ClipArt::HEADER, true, "left");
        word->setX(66);
        word->setY(28 - word->height() / 2);
        logo->addChild(word);
        logo->setMouseChildren(false);
        mc->placeChild(logo, f, f);
        SymbolClip* raw = mc.get();
        // Each frame stops, so playing the clip can't lead from one language to the next.
        mc->addFrameScript(f, [raw] { raw->stop(); });
    }
    tapArea(mc, 0, 0, 300, 56);
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr topTest() {
    auto mc = symbol("TopTest_1483");
    mc->addChild(ClipArt::roundRect(1137, 110, 0, ClipArt::HEADER));
    // Created through the library, so BackButton has to be registered by the time this builder
    // runs. Their order in the table doesn't matter, as builders run only when a clip is asked
    // for.
    auto back = pf::ClipLibrary::create("BackButton");
    back->setName("back");
    back->setX(20);
    back->setY(30);
    // The back text is normally drawn in HEADER, the colour of this bar, and would not show on it;
    // here it becomes white.
    if (auto b = std::dynamic_pointer_cast<SymbolClip>(back))
        if (auto t = b->getChild<TextField>("backTxt")) t->setTextColor(0xFFFFFF);
    mc->addChild(back);
    auto combo = ClipArt::button("combobox", 200, 54, ClipArt::INFO);
    combo->setX(910);
    combo->setY(28);
    mc->addChild(combo);
    // The title and the description share the span from 200 to 900, between the back button and
    // the combo box at 910.
    placeText(*mc, "title", "", 30, 0xFFFFFF, true, 200, 18, 700, "center");
    placeText(*mc, "desc", "", 20, 0xCFD8E6, false, 200, 62, 700, "center");
    noTaps(*mc, {"title", "desc"});
    return mc;
}

DisplayObjectPtr arrowClose() {
    auto mc = symbol("arrow_close_180");
    // The middle point is the highest, so this chevron points up.
    auto arrow = ClipArt::chevron(7, ClipArt::HEADER, 8, 30, 24, 14, 40, 30);
    mc->addChild(arrow);
    tapArea(mc, 0, 0, 48, 44);
    mc->stop();
    return mc;
}

DisplayObjectPtr avatarButton() {
    auto mc = symbol("avatar_button_3130");
    mc->graphics().beginFill(0xD6DCE6);
    mc->graphics().drawCircle(50, 50, 50);
    mc->graphics().endFill();
    // The white circle and ellipse make a head and shoulders on the grey disc.
    mc->graphics().beginFill(0xFFFFFF);
    mc->graphics().drawCircle(50, 38, 18);
    mc->graphics().drawEllipse(22, 60, 56, 34);
    mc->graphics().endFill();
    // The field is wider than the disc of 100: from -10 with a width of 120 its middle is at 50,
    // right below the disc's centre.
    placeText(*mc, "txt", "", 20, ClipArt::HEADER, true, -10, 106, 120, "center");
    noTaps(*mc, {"txt"});
    mc->setButtonMode(true);
    return mc;
}

DisplayObjectPtr cancelButton() {
    auto mc = pill("botao_cancelar_502", 240, 66, ClipArt::NEGATIVE);
    auto msg = placeText(*mc, "msg", "Cancelar", 26, Palette::TEXT_ON_COLOR, true, 0, 15, 240, "center");
    msg->setMouseEnabled(false);
    // An invisible button lies over the pill for code that looks for a child named `ok`. It is
    // hidden with alpha 0 and not with setVisible(false), because a transparent object still takes
    // taps and an invisible one doesn't.
    auto ok = std::make_shared<ZTButton>();
    ok->setName("ok");
    ok->setX(120 + 3);
    ok->setY(33);
    ok->setAlpha(0);
    mc->addChild(ok);
    mc->setButtonMode(true);
    noTaps(*mc, {"msg"});
    return mc;
}

DisplayObjectPtr sendBugButton() {
    auto mc = pill("botao_enviar_bug_501", 240, 66, ClipArt::POSITIVE);
    // The shadow is a second text, added first and moved by 2 in both directions so that it shows
    // from under the real one. Code that changes the word has to set both fields, or the old word
    // stays visible behind the new.
    auto shadow = placeText(*mc, "msgShadow", "Enviar", 26, 0x1B6E3E, true, 2, 17, 240, "center");
    auto msg = placeText(*mc, "msg", "Enviar", 26, Palette::TEXT_ON_COLOR, true, 0, 15, 240, "center");
    shadow->setMouseEnabled(false);
    msg->setMouseEnabled(false);
    mc->setButtonMode(true);
    return mc;
}

DisplayObjectPtr closeLabelButton() {
    // The label has no mouse input, so a tap on the word counts as a tap on the button.
    auto mc = pill("botao_fechar_13", 220, 62, pf::Palette::DANGER);
    placeText(*mc, "closeTxt", "Fechar", 26, Palette::TEXT_ON_COLOR, true, 0, 13, 220, "center");
    noTaps(*mc, {"closeTxt"});
    mc->setButtonMode(true);
    return mc;
}

DisplayObjectPtr askNo() {
    auto mc = pill("bt_ask_user_no_88", 240, 70, ClipArt::NEGATIVE);
    placeText(*mc, "txt", "Não", 28, Palette::TEXT_ON_COLOR, true, 0, 15, 240, "center");
    // The area equals the pill's size, so the two answers of the question are tapped anywhere on
    // their faces.
    tapArea(mc, 0, 0, 240, 70);
    noTaps(*mc, {"txt"});
    return mc;
}

DisplayObjectPtr askYes() {
    auto mc = pill("bt_ask_user_yes_85", 240, 84, ClipArt::POSITIVE);
    placeText(*mc, "txt1", "Sim", 28, Palette::TEXT_ON_COLOR, true, 0, 6, 240, "center");
    // A smaller second line, empty until it is given a text. It is the reason why this pill is 84
    // high and the one for "no" only 70.
    placeText(*mc, "txt2", "", 18, 0xE8F7EE, false, 0, 48, 240, "center");
    tapArea(mc, 0, 0, 240, 84);
    noTaps(*mc, {"txt1", "txt2"});
    return mc;
}

DisplayObjectPtr bigButton() {
    auto mc = pill("bt_big_166", 360, 86, ClipArt::POSITIVE);
    // The caption starts empty and spans the full 360, so any text set later comes out centred.
    placeText(*mc, "text", "", 32, Palette::TEXT_ON_COLOR, true, 0, 20, 360, "center");
    noTaps(*mc, {"text"});
    mc->stop();
    return mc;
}

DisplayObjectPtr naBoaButton() {
    auto mc = symbol("bt_na_noa_638", 16);
    mc->addChild(ClipArt::button("face", 240, 70, ClipArt::SPECIAL));
    auto label = std::make_shared<MovieClip>();
    label->setName("cacheta_na_boa_text");
    label->setTotalFrames(16);
    for (int f = 1; f <= 16; ++f) {
        auto t = ClipArt::text("", "Na boa!", 30, Palette::TEXT_ON_COLOR, true, "center", 240, 44);
        // The caption grows from 0.625 on frame 1 to 1 on frame 16. The next line keeps it
        // centred: at 0.625 it is 150 wide and starts at 45, so its middle is still 120.
        t->setScale(0.6 + 0.4 * f / 16.0);
        t->setX(120 * (1 - t->scaleX()));
        t->setY(14 + 10 * (1 - t->scaleY()));
        t->setMouseEnabled(false);
        label->placeChild(t, f, f);
    }
    SymbolClip* raw = mc.get();
    MovieClip* text = label.get();
    // The caption and the button are separate timelines of 16 frames, so each needs its own stop;
    // with only the outer one stopped, the caption would go on looping.
    label->addFrameScript(16, [text] { text->stop(); });
    mc->addChild(label);
    tapArea(mc, 0, 0, 240, 70);
    mc->addFrameScript(16, [raw] { raw->stop(); });
    mc->setMouseChildren(false);
    mc->gotoAndPlay(1);
    return mc;
}

DisplayObjectPtr smallHorizButton() {
    auto mc = symbol("bt_small2_horiz_87", 4);
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg");
    bg->setTotalFrames(4);
    // The order of the colours is the frame number of the look: 1 positive, 2 info, 3 special, 4
    // negative.
    const uint32_t looks[4] = {ClipArt::POSITIVE, ClipArt::INFO, ClipArt::SPECIAL, ClipArt::NEGATIVE};
    for (int f = 1; f <= 4; ++f) bg->placeChild(ClipArt::roundRect(180, 56, 20, looks[f - 1]), f, f);
    bg->gotoAndStop(1);
    mc->addChild(bg);
    SymbolClip* raw = mc.get();
    MovieClip* inner = bg.get();
    // The background has its own timeline and doesn't follow the outer clip by itself. These
    // scripts pass the frame on, so outer frame 3 shows the third look. The plain pointers hold
    // because the clip owns both its scripts and the background.
    mc->addFrameScript(1, [raw, inner] {
        raw->stop();
        inner->gotoAndStop(1);
    });
    for (int f = 2; f <= 4; ++f) mc->addFrameScript(f, [inner, f] { inner->gotoAndStop(f); });
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr checkBox1190() {
    auto mc = symbol("check_box_1190", 2);
    auto box = ClipArt::checkBox("look", 40);
    box->setMouseEnabled(false);
    mc->addChild(box);
    tapArea(mc, 0, 0, 40, 40);
    SymbolClip* raw = mc.get();
    MovieClip* look = box.get();
    // The inner box copies the outer frame, 1 or 2, so setting the state of this clip is enough to
    // change what is drawn. Each state also stops the timeline, or the box would flip back and
    // forth when played.
    mc->addFrameScript(1, [raw, look] {
        raw->stop();
        look->gotoAndStop(1);
    });
    mc->addFrameScript(2, [raw, look] {
        raw->stop();
        look->gotoAndStop(2);
    });
    mc->gotoAndStop(1);
    return mc;
}

DisplayObjectPtr counterNotification() {
    auto mc = symbol("counter_notification_1453");
    // The white disc of 18 lies under a coloured one of 15, which leaves a white ring 3 wide. The
    // order of the two fills matters.
    mc->graphics().beginFill(0xFFFFFF);
    mc->graphics().drawCircle(18, 18, 18);
    mc->graphics().endFill();
    mc->graphics().beginFill(pf::Palette::DANGER);
    mc->graphics().drawCircle(18, 18, 15);
    mc->graphics().endFill();
    placeText(*mc, "text", "", 18, 0xFFFFFF, true, 0, 5, 36, "center");
    tapArea(mc, 0, 0, 36, 36);
    noTaps(*mc, {"text"});
    return mc;
}

DisplayObjectPtr bugIcon() {
    auto mc = symbol("ico_bugreport_464");
    auto& g = mc->graphics();
    g.beginFill(pf::Palette::DANGER);
    g.drawEllipse(14, 14, 28, 36);
    g.endFill();
    g.beginFill(ClipArt::HEADER);
    g.drawCircle(28, 12, 9);
    g.endFill();
    g.lineStyle(3, ClipArt::HEADER, 1);
    // Draws three pairs of legs, mirrored around x = 28. The outer ends step by 12 and the inner
    // ones by 10, so the legs fan out: the first goes from y 24 to 20, the last is level at 44.
    for (int i = 0; i < 3; ++i) {
        g.moveTo(14, 24 + i * 10);
        g.lineTo(4, 20 + i * 12);
        g.moveTo(42, 24 + i * 10);
        g.lineTo(52, 20 + i * 12);
    }
    // Ends the line style, so that anything drawn on this graphics later has no outline.
    g.lineStyle();
    tapArea(mc, 0, 0, 56, 56);
    return mc;
}

DisplayObjectPtr smallGray() {
    auto mc = symbol("ux_bt_small_gray_landscape_4199", 2);
    mc->placeChild(ClipArt::roundRect(170, 54, 18, 0xB8BCC6), 1, 1);
    mc->placeChild(ClipArt::roundRect(170, 54, 18, 0x8C96A8), 2, 2);
    auto label = ClipArt::text("label", "", 22, Palette::TEXT_ON_COLOR, true, "center", 170, 34);
    label->setY(10);
    // One label spans both frames, so a text set on the first look is still there on the second.
    mc->placeChild(label, 1, 2);
    SymbolClip* raw = mc.get();
    mc->addFrameScript(1, [raw] {
        raw->stop();
        // The label is looked up when the frame runs, and its input is turned off so that taps on
        // the word go to the button.
        if (auto l = raw->getChild<InteractiveObject>("label")) l->setMouseEnabled(false);
    });
    mc->addFrameScript(2, [raw] { raw->stop(); });
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

// ------------------------------------------------------------------ game loading banner artwork

DisplayObjectPtr pattern(bool horizontal) {
    auto mc = symbol(horizontal ? "PadraoHorizontal" : "PadraoVertical");
    const double W = horizontal ? 1137 : 640, H = horizontal ? 640 : 1137;
    auto& g = mc->graphics();
    g.beginFill(0x9AA5B8);
    // Dots lie 48 apart in rows 48 apart, with every second row shifted by 24. The cast cuts the
    // row number down: y = 24 gives 0 and starts at x 24, y = 72 gives 1 and starts at x 48.
    for (double y = 24; y < H; y += 48)
        for (double x = (static_cast<int>(y / 48) % 2) ? 48 : 24; x < W; x += 48) g.drawCircle(x, y, 5);
    g.endFill();
    return mc;
}

DisplayObjectPtr bannerFrame(bool horizontal) {
    auto mc = symbol(horizontal ? "GameLoadingHorizontal" : "GameLoadingVertical");
    const double W = horizontal ? 1137 : 640, H = horizontal ? 640 : 1137;
    auto& g = mc->graphics();
    g.beginFill(0xFFFFFF);
    // The top and bottom bars take the full width, and the side bars run only between them, from
    // 26 with a height of H - 52, so the corners aren't covered twice within one fill.
    g.drawRect(0, 0, W, 26);
    g.drawRect(0, H - 26, W, 26);
    g.drawRect(0, 26, 26, H - 52);
    g.drawRect(W - 26, 26, 26, H - 52);
    g.endFill();
    g.lineStyle(6, 0xFFFFFF, 1);
    g.drawRoundRect(50, 50, W - 100, H - 100, 60);
    g.lineStyle();
    return mc;
}

DisplayObjectPtr gameLogo(const std::string& game, const std::string& locale) {
    // The locale goes only into the symbol's name; the drawing depends on the game alone.
    auto mc = symbol("logo_" + game + locale);
    GameLogoArt::draw(*mc, game);
    return mc;
}

// A symbol's name with the function that builds it. Each call of the builder returns a new clip,
// so two users of a symbol never share children or frame state.
struct Entry {
    std::string name;
    Builder builder;
};

// The one table behind symbols() and registerAll(), filled on first use and kept. Filling it
// builds no clip. A new symbol needs its builder and a row here, and the row's name should be the
// one the builder gives its clip.
std::vector<Entry>& entries() {
    static std::vector<Entry> all = [] {
        std::vector<Entry> v = {
            {"Dialog", [] { return std::make_shared<Dialog>(); }},
            {"LoadingScreenBase", loadingScreenBase},
            {"LoadingAction", loadingAction},
            {"InputDialog", inputDialog},
            {"FlagraScreen", flagraScreen},
            {"FlagraUser", flagraUser},
            {"LightBox", lightBox},
            {"ComboBoxMask", comboBoxMask},
            {"ComboBoxItem", comboBoxItem},
            {"ZTButton", [] { return std::make_shared<ZTButton>(); }},
            {"BackButton", backButton},
            {"RemoveBannerNewButton", removeBannerButton},
            {"ToastMessage", toastMessage},
            {"CloseAdButton", [] { return crossButton("CloseAdButton", 24); }},
            {"CloseButton", [] { return crossButton("CloseButton", 22); }},
            {"CloseOverlayButton", [] { return crossButton("CloseOverlayButton", 28); }},
            {"Choice2Overlay", choice2Overlay},
            {"ConfigItem", configItem},
            {"Symbol17", symbol17},
            {"ErrorOverlaySmall_1387", errorOverlaySmall},
            {"ZentaroHorizontal_1509", productLogo},
            {"TopTest_1483", topTest},
            {"arrow_close_180", arrowClose},
            {"avatar_button_3130", avatarButton},
            {"botao_cancelar_502", cancelButton},
            {"botao_enviar_bug_501", sendBugButton},
            {"botao_fechar_13", closeLabelButton},
            {"bt_ask_user_no_88", askNo},
            {"bt_ask_user_yes_85", askYes},
            {"bt_big_166", bigButton},
            {"bt_na_noa_638", naBoaButton},
            {"bt_small2_horiz_87", smallHorizButton},
            {"check_box_1190", checkBox1190},
            {"counter_notification_1453", counterNotification},
            {"ico_bugreport_464", bugIcon},
            {"ux_bt_small_gray_landscape_4199", smallGray},
            {"PadraoHorizontal", [] { return pattern(true); }},
            {"PadraoVertical", [] { return pattern(false); }},
            {"GameLoadingHorizontal", [] { return bannerFrame(true); }},
            {"GameLoadingVertical", [] { return bannerFrame(false); }},
        };
        for (auto key : GameType::ALL()) {
            // The loop variable is a copy, so the game type's own key keeps its case. The cast to
            // unsigned char is required: std::tolower is undefined for negative values, which a
            // plain char can hold.
            for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Adds a logo for each game type; a key "ABC" would give "logo_abc_pt_BR". The key is
            // captured by value because the builder runs long after this pass of the loop has
            // ended.
            v.push_back({"logo_" + key + "_pt_BR", [key] { return gameLogo(key, "_pt_BR"); }});
        }
        return v;
    }();
    return all;
}

}  // namespace

// Lists the names in table order. The list is copied out once, so the returned reference stays
// valid and unchanged.
const std::vector<std::string>& ScreenClips::symbols() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& e : entries()) v.push_back(e.name);
        return v;
    }();
    return names;
}

// Passes on every pair without a test of its own, so a second call registers them all again;
// ensureRegistered() is the way to avoid that.
void ScreenClips::registerAll() {
    for (const auto& e : entries()) pf::ClipLibrary::registerSymbol(e.name, e.builder);
}

// Can be called any number of times. One symbol stands for the whole set, which works because
// registerAll() adds them together; registering LoadingScreenBase alone elsewhere would keep the
// others from being added here.
void ScreenClips::ensureRegistered() {
    if (!pf::ClipLibrary::has("LoadingScreenBase")) registerAll();
}

}  // namespace zt
