/*
 * Builds the clip tree of the profile data screen in code: shapes, texts, inputs and buttons are
 * placed on numbered frames, and the frame a clip stands on selects what it shows.
 * profileDataScreen() joins a title bar for each orientation with one content clip that holds two
 * data forms and four password forms, each bound to its own frame. The forms share child names, so
 * code that wires them must move the clip to a frame first and look names up afterwards. Names,
 * frame labels and frame numbers are therefore a contract with ProfileDataScreen, which finds its
 * controls by them.
 */
#include "graphics/profile/ProfileClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

std::string base(const std::string& key) {
    return ResourceBundle::getMessages(true)->getString(key);
}

/// A transparent zone that takes taps.
MovieClipPtr hitZone(const std::string& name, double w, double h) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->addChild(K::rect(w, h, 0xFFFFFF, 0));
    mc->setButtonMode(true);
    return mc;
}

/// The eye of a password field: frame 5 an open eye (the text shows), frame 6 a crossed one (masked).
MovieClipPtr eye() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("hidePass");
    mc->setTotalFrames(6);
    auto look = std::make_shared<Shape>();
    look->graphics().lineStyle(3, K::MUTED);
    look->graphics().drawEllipse(4, 14, 36, 20);
    look->graphics().beginFill(K::MUTED);
    look->graphics().drawCircle(22, 24, 6);
    look->graphics().endFill();
    // The eye outline lies on frames 1 to 6 and the slash below on frame 6 alone, so moving
    // between frames 5 and 6 is all a caller needs to switch the look.
    mc->placeChild(look, 1, 6);
    auto slash = std::make_shared<Shape>();
    slash->graphics().lineStyle(3, K::RED);
    slash->graphics().moveTo(6, 40);
    slash->graphics().lineTo(38, 8);
    mc->placeChild(slash, 6, 6);
    mc->addChild(K::rect(44, 48, 0xFFFFFF, 0));
    mc->gotoAndStop(6);
    mc->setButtonMode(true);
    return mc;
}

/// A button with its label in `ptext`, one frame per label given (the same look on each).
MovieClipPtr labelButton(const std::string& name, const std::string& label, double w, double h,
                         uint32_t color, const std::vector<std::string>& frames,
                         uint32_t textColor = K::WHITE) {
    auto mc = K::labelled(frames);
    mc->setName(name);
    const int n = static_cast<int>(frames.size());
    K::place(*mc, K::roundRect(w, h, h / 2, color), 0, 0, 1, n);
    auto t = K::text("ptext", label, 24, textColor, true, "center", w);
    // Centres a line taken as 34 high: a button of 72 puts the label at 19, one of 44 at 5. The
    // value is set again after place(), which is handed 0 for y.
    t->setY((h - 34) / 2);
    K::place(*mc, t, 0, 0, 1, n);
    t->setY((h - 34) / 2);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    return mc;
}

/// The nick-change button and availability label; one frame per state.
MovieClipPtr changeButton(double w) {
    auto mc = K::labelled({"firstTime", "changeBuyed", "cantChange", "tarvo_changeBuyed"});
    mc->setName("change");
    // One colour per label, in the label order above: index f - 1 belongs to frame f, so a new
    // state needs an entry in both lists and a higher last frame.
    const uint32_t colors[] = {K::GREEN, K::BRAND, K::LINE, K::RED};
    for (int f = 1; f <= 4; ++f) K::place(*mc, K::roundRect(w, 52, 26, colors[f - 1]), 0, 6, f, f);
    auto label = K::text("label", base("profileChangeNick"), 20, K::WHITE, true, "center", w);
    K::place(*mc, label, 0, 18, 1, 4);
    mc->gotoAndStop(1);
    mc->setButtonMode(true);
    return mc;
}

/// A sex choice: frame 1 off, frame 2 on.
MovieClipPtr sexChoice(const std::string& name, const std::string& label, double w) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->placeChild(K::roundRect(w, 60, 14, K::FIELD, 1, 2, K::LINE), 1, 1);
    mc->placeChild(K::roundRect(w, 60, 14, 0xE3EEFB, 1, 3, K::BRAND), 2, 2);
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(3, K::BRAND);
    ring->graphics().drawCircle(32, 30, 12);
    mc->placeChild(ring, 1, 2);
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(K::BRAND);
    dot->graphics().drawCircle(32, 30, 7);
    dot->graphics().endFill();
    mc->placeChild(dot, 2, 2);
    auto t = K::text("label", label, 22, K::INK, false, "left", w - 64);
    t->setX(56);
    t->setY(14);
    mc->placeChild(t, 1, 2);
    mc->gotoAndStop(1);
    // Ring, dot and label take no taps of their own; the choice is made through the zones
    // femaleHit and maleHit that dataForm() lays over these clips.
    mc->setMouseChildren(false);
    return mc;
}

/// The birth date: three boxes at the places the fields take, `day`, `month`, `year` and the zone `hit`.
MovieClipPtr birthField() {
    auto mc = K::labelled({"disable", "enable"});
    mc->setName("birth");
    const double places[] = {73.8, 263.2, 455.4};
    for (double x : places) {
        K::place(*mc, K::roundRect(130, 64, 14, K::FIELD, 1, 2, K::LINE), x, 0, 1, 1);
        K::place(*mc, K::roundRect(130, 64, 14, K::WHITE, 1, 2, K::BRAND_LIGHT), x, 0, 2, 2);
    }
    const char* names[] = {"day", "month", "year"};
    for (int i = 0; i < 3; ++i) {
        auto t = K::input(names[i], 26, 110, 40);
        auto f = t->defaultTextFormat();
        f.align = "center";
        t->setDefaultTextFormat(f);
        // An input 110 wide set 10 in from the edge of a 130 wide box leaves 10 on both sides.
        // setBirthDate() later moves the inputs to suit the locale's order of day, month and year.
        K::place(*mc, t, places[i] + 10, 12, 1, 2);
    }
    auto caption = K::text("caption", base("profileBirthDate"), 18, K::MUTED, false, "left", 420);
    // The caption stands 28 above the clip's origin, so dataForm() must leave that room: in
    // portrait the clip is at 370 and the caption at 342, below the email field that ends at 304.
    K::place(*mc, caption, 73.8, -28, 1, 2);
    // Placed last, the zone covers the three inputs and gets a tap before them, until the focus
    // handler of wireBirth() turns it off.
    K::place(*mc, hitZone("hit", 600, 64), 0, 0, 1, 2);
    mc->gotoAndStop(1);
    return mc;
}

/// The data form, on the content frame given, for an orientation.
void dataForm(MovieClip& sc, int frame, bool land) {
    auto put = [&](const DisplayObjectPtr& o, double x, double y) { K::place(sc, o, x, y, frame, frame); };
    if (!land) {
        put(ProfileClips::field("nick", 390, {"off", "enable"}), 40, 40);
        put(changeButton(160), 444, 40);
        put(ProfileClips::field("pname", 560, {"disable", "off", "enable"}), 40, 140);
        put(ProfileClips::field("email", 560, {"disable", "enable"}), 40, 240);
        put(birthField(), 0, 370);
        put(sexChoice("female", base("female"), 250), 40, 470);
        put(sexChoice("male", base("male"), 250), 350, 470);
        // The zones come after the two choices and repeat their place and size; moving a choice
        // means moving its zone as well.
        put(hitZone("femaleHit", 250, 60), 40, 470);
        put(hitZone("maleHit", 250, 60), 350, 470);
        put(labelButton("atualizar", base("profileUpdate"), 560, 72, K::GREEN, {"vexa", "vexaGuest"}), 40,
            570);
        put(labelButton("senha", base("uxDadosSenha"), 560, 64, K::WHITE, {"vexa"}, K::BRAND), 40, 664);
        put(labelButton("excluir", base("profileDeleteAccount"), 560, 48, K::WHITE, {"vexa"}, K::RED), 40,
            760);
    } else {
        // Landscape has two columns, 60 to 540 and 597 to 1077. Nick and button share the left one
        // (60 to 390 and 400 to 540), the two sexes the right one (597 to 822 and 852 to 1077).
        put(ProfileClips::field("nick", 330, {"off", "enable"}), 60, 30);
        put(changeButton(140), 400, 30);
        put(ProfileClips::field("pname", 480, {"disable", "off", "enable"}), 597, 30);
        put(ProfileClips::field("email", 480, {"disable", "enable"}), 60, 125);
        put(sexChoice("female", base("female"), 225), 597, 127);
        put(sexChoice("male", base("male"), 225), 852, 127);
        put(hitZone("femaleHit", 225, 60), 597, 127);
        put(hitZone("maleHit", 225, 60), 852, 127);
        put(birthField(), 0, 240);
        put(labelButton("atualizar", base("profileUpdate"), 480, 68, K::GREEN, {"vexa", "vexaGuest"}), 60,
            335);
        put(labelButton("senha", base("uxDadosSenha"), 480, 68, K::WHITE, {"vexa"}, K::BRAND), 597, 335);
        put(labelButton("excluir", base("profileDeleteAccount"), 480, 44, K::WHITE, {"vexa"}, K::RED), 328,
            425);
    }
}

/// A password form: the current password only where withCurrent.
void passwordForm(MovieClip& sc, int frame, bool land, bool withCurrent) {
    const double x = land ? 318 : 40, w = land ? 500 : 560, step = land ? 84 : 100;
    // y runs down the form as rows are added, so leaving out the current password moves the rest
    // up. With it the portrait rows fall at 40, 140 and 240, the notice at 324 and the button at
    // 388; without it the rows are at 40 and 140, the notice at 224 and the button at 288.
    double y = land ? 24 : 40;
    auto put = [&](const DisplayObjectPtr& o, double px, double py) {
        K::place(sc, o, px, py, frame, frame);
    };
    if (withCurrent) {
        put(ProfileClips::field("atual", w, {"enable"}, true), x, y);
        y += step;
    }
    put(ProfileClips::field("nova", w, {"enable"}, true), x, y);
    y += step;
    put(ProfileClips::field("confirma", w, {"enable"}, true), x, y);
    y += land ? 70 : 84;
    auto notify = std::make_shared<MovieClip>();
    notify->setName("notify");
    notify->addChild(K::roundRect(w, 36, 10, 0xFDE3E3));
    auto message = K::text("message", base("passwordsDif"), 17, K::RED, true, "center", w);
    message->setY(6);
    notify->addChild(message);
    put(notify, x, y);
    y += land ? 50 : 64;
    put(labelButton("atualizar", base("profileUpdate"), w, 68, K::GREEN, {"vexa"}), x, y);
}

/// The title bar, the back and close buttons and the panel of one orientation.
void chrome(MovieClip& profile, int frame, bool land) {
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
    K::place(profile, K::rect(w, h, 0xF6F8FC), 0, 0, frame, frame);
    auto topo = std::make_shared<MovieClip>();
    topo->setName("topo");
    // The bar is 80 high, and showForm() puts the form content at the same 80; a change here has
    // to be made there too.
    topo->addChild(K::rect(w, 80, K::BRAND));
    auto icon = K::labelled({"edit", "pass"});
    icon->setName("icon");
    auto pencil = std::make_shared<Shape>();
    pencil->graphics().beginFill(K::GOLD);
    pencil->graphics().drawRoundRect(6, 26, 34, 12, 4);
    pencil->graphics().endFill();
    K::place(*icon, pencil, 0, 0, 1, 1);
    auto lock = std::make_shared<Shape>();
    lock->graphics().lineStyle(4, K::GOLD);
    lock->graphics().drawCircle(22, 22, 9);
    lock->graphics().beginFill(K::GOLD);
    lock->graphics().drawRoundRect(8, 26, 28, 20, 5);
    lock->graphics().endFill();
    K::place(*icon, lock, 0, 0, 2, 2);
    icon->gotoAndStop(1);
    icon->setX(w / 2 - 200);
    icon->setY(16);
    topo->addChild(icon);
    auto title = K::text("title", base("sideMenuEditProfile"), 30, K::WHITE, true, "center", 340);
    title->setX(w / 2 - 170);
    title->setY(20);
    topo->addChild(title);
    topo->setMouseChildren(false);
    K::place(profile, topo, 0, 0, frame, frame);
    K::place(profile, K::iconButton("back", "back", 56, K::BRAND_DARK), 14, 12, frame, frame);
    K::place(profile, K::iconButton("close", "close", 56, K::RED), w - 70, 12, frame, frame);
}

}  // namespace

// Each state frame gets its own box, while input, placeholder and eye are single objects spanning
// all the frames, so typed text survives a change of state. The box is white only for the label
// "enable"; other labels get the muted look. The clip starts on the first label given, so the
// order of `states` picks the initial look.
MovieClipPtr ProfileClips::field(const std::string& name, double w, const std::vector<std::string>& states,
                                 bool password) {
    auto mc = K::labelled(states);
    mc->setName(name);
    const int n = static_cast<int>(states.size());
    for (int f = 1; f <= n; ++f) {
        const std::string& s = states[f - 1];
        const bool editable = s == "enable";
        K::place(*mc,
                 K::roundRect(w, 64, 14, editable ? K::WHITE : K::FIELD, 1, 2,
                              editable ? K::BRAND_LIGHT : K::LINE),
                 0, 0, f, f);
    }
    // The larger deduction keeps the text clear of the eye: for a width of 560 the input runs from
    // 14 to 498 and the eye begins at 506. Otherwise 28 is taken off, 14 for each side.
    auto text = K::input("ptext", 24, w - (password ? 76 : 28), 40);
    K::place(*mc, text, 14, 12, 1, n);
    auto placeholder = K::text("placeholderText", "", 24, K::MUTED, false, "left", w - 28);
    K::place(*mc, placeholder, 14, 12, 1, n);
    auto e = eye();
    e->setX(w - 54);
    e->setY(8);
    K::place(*mc, e, w - 54, 8, 1, n);
    e->setVisible(password);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr ProfileClips::profileDataScreen() {
    // The insert labels stand at 3 and 4 and the change labels at 5 and 6, the same numbers as the
    // matching frames of `sc`. The clips do not move together, though: showForm() sets each one.
    auto mc = K::labelled({"port", "land", "insert_port", "insert_land", "change_port", "change_land"});
    mc->setName("ProfileDataScreen");
    auto profile = K::labelled({"port", "land"});
    profile->setName("profile");
    chrome(*profile, 1, false);
    chrome(*profile, 2, true);
    profile->gotoAndStop(1);
    auto sc = std::make_shared<MovieClip>();
    sc->setName("sc");
    sc->setTotalFrames(6);
    dataForm(*sc, 1, false);
    dataForm(*sc, 2, true);
    passwordForm(*sc, 3, false, false);
    passwordForm(*sc, 4, true, false);
    passwordForm(*sc, 5, false, true);
    passwordForm(*sc, 6, true, true);
    sc->gotoAndStop(1);
    // Added after both title bars, `sc` lies over them; showForm() later moves it into the drag
    // container and raises the bar and the buttons above it.
    profile->addChild(sc);
    K::place(*mc, profile, 0, 0, 1, 6);
    mc->gotoAndStop(1);
    return mc;
}

void ProfileClips::registerAll() {
    // Must run before ProfileDataScreen::init(), which creates its background by this name and
    // gives up with an error when it gets none.
    ClipLibrary::registerSymbol("ProfileDataScreen", [] { return profileDataScreen(); });
}

}  // namespace zt
