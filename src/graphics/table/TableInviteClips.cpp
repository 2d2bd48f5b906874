// The invitation clips of the tables: the share dialog with its app
// buttons, the friend-is-missing alert and the seats' "+" buttons. Texts
// placed here are base-locale texts, translated when the clip is shown.
#include "graphics/table/TableClips.h"
#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

namespace {

// Builds the invitation clips in code out of drawn shapes and ClipArt parts. Each factory returns
// a MovieClip whose origin is its centre, so the table only has to put it at a point. The children
// carry fixed names such as "close", "btnBots", "app1" or "message", by which the table finds them
// to set texts and attach clicks; renaming one here breaks that lookup. Where a clip has variants,
// they are frames with labels, and the table picks the frame before it looks for children.
struct AppFace {
    const char* label;
    const char* caption;
    uint32_t colour;
};

// The order is the frame order of an app button: entry 0 is frame 1. The labels must stay equal to
// the share targets in TableInvites.cpp, which are used to jump to a frame. A seventh entry also
// needs the frame count and the loops over six raised.
const AppFace APPS[] = {
    {"falatrix", "MENSAGENS", ClipArt::INFO}, {"instagram", "INSTAGRAM", 0xC13584},
    {"whatsapp", "WHATSAPP", 0x25D366},       {"facebook", "FACEBOOK", 0x1877F2},
    {"messenger", "MESSENGER", 0x0084FF},     {"outros", "OUTROS", 0x7A7F91},
};

constexpr double APP_R = 38;

/// The white sign of an app on its disc.
void drawSign(Graphics& g, const std::string& app) {
    // This fill stays open for the branches below. A branch that changes colour ends it and begins
    // its own, and the last endFill() closes whichever one is open.
    g.beginFill(0xFFFFFF);
    if (app == "falatrix" || app == "messenger") {
        g.drawRoundRect(-20, -16, 40, 28, 14);
        // The speech bubble's tail: a triangle that starts just inside the bubble's lower edge, at
        // y = 12, and points down to the left.
        g.moveTo(-10, 10);
        g.lineTo(-16, 20);
        g.lineTo(2, 10);
        g.endFill();
        // The three dots take the disc's own colour, so they look punched through the white
        // bubble. The colours repeat those in APPS and have to change together with them.
        g.beginFill(app == "falatrix" ? ClipArt::INFO : 0x0084FF);
        for (int i = -1; i <= 1; ++i) g.drawCircle(i * 10, -2, 3.5);
    } else if (app == "instagram") {
        // The white fill ends before the outline begins, so that the camera's body and lens are
        // strokes with the disc showing through. lineStyle() without arguments switches the stroke
        // off again before the small dot is filled.
        g.endFill();
        g.lineStyle(5, 0xFFFFFF);
        g.drawRoundRect(-18, -18, 36, 36, 12);
        g.drawCircle(0, 0, 8);
        g.lineStyle();
        g.beginFill(0xFFFFFF);
        g.drawCircle(11, -11, 3);
    } else if (app == "whatsapp") {
        g.drawCircle(0, 0, 19);
        g.moveTo(-14, 10);
        g.lineTo(-20, 20);
        g.lineTo(-6, 16);
        g.endFill();
        g.beginFill(0x25D366);
        g.drawRoundRect(-9, -9, 18, 18, 8);
    } else if (app == "facebook") {
        // A lower-case "f": stem with a rounded top and a crossbar.
        // Each part in a fill of its own: overlapping parts of one fill would cut holes.
        g.drawRoundRect(-5, -16, 10, 38, 6);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(-5, -20, 20, 10, 10);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRect(-12, -4, 22, 8);
    } else {
        for (int i = -1; i <= 1; ++i) g.drawCircle(i * 13, 0, 5);
    }
    g.endFill();
}

/// One app button: a frame per target, labelled with it, each with its disc and caption `txt`.
MovieClipPtr appButton(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(6);
    for (int f = 1; f <= 6; ++f) {
        // Frames count from 1 and the array from 0, so frame 6 takes APPS[5], "outros".
        const AppFace& app = APPS[f - 1];
        mc->addLabel(app.label, f);
        auto disc = std::make_shared<Shape>();
        // The darker disc is drawn first and 3 units lower, which leaves a shaded rim below the
        // coloured one.
        disc->graphics().beginFill(ClipArt::shade(app.colour, 0.75));
        disc->graphics().drawCircle(0, 3, APP_R);
        disc->graphics().endFill();
        disc->graphics().beginFill(app.colour);
        disc->graphics().drawCircle(0, 0, APP_R);
        disc->graphics().endFill();
        drawSign(disc->graphics(), app.label);
        mc->placeChild(disc, f, f);
        // Each frame has a "txt" of its own, so a caption must be looked up after the button has
        // moved to its frame. The box is 120 wide and starts at -60, which centres it under the
        // disc.
        auto txt = ClipArt::text("txt", app.caption, 15, Palette::TEXT, true, "center", 120, 24);
        txt->setX(-60);
        txt->setY(APP_R + 8);
        txt->setMouseEnabled(false);
        mc->placeChild(txt, f, f);
    }
    mc->setButtonMode(true);
    // Clicks land on the button itself and not on its disc or caption, so one listener on the
    // button is enough.
    mc->setMouseChildren(false);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace

MovieClipPtr TableClips::shareDialog() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ShareDialog");
    mc->setTotalFrames(2);
    mc->addLabel("share-land", 1);
    mc->addLabel("share-port", 2);
    // Both layouts are built in full, each frame with its own children under the same names. A
    // listener attached to one frame's "close" is therefore not on the other's.
    for (int f = 1; f <= 2; ++f) {
        const bool land = f == 1;
        const double w = land ? 800 : 580, h = land ? 430 : 640;
        auto backdrop = ClipArt::backdrop(1400, 1400, 0.5);
        backdrop->setX(-700);
        backdrop->setY(-700);
        mc->placeChild(backdrop, f, f);
        auto panel = ClipArt::panel(w, h);
        panel->setX(-w / 2);
        panel->setY(-h / 2);
        mc->placeChild(panel, f, f);
        // One line in both layouts: the portrait panel is narrower, so its title is smaller.
        const double titleW = land ? w - 120 : w - 80;
        auto title = ClipArt::text("title", "Convide amigos para jogar nesta mesa", land ? 26 : 23,
                                   Palette::TEXT, true, "center", titleW, land ? 40 : 80, !land);
        title->setX(-titleW / 2);
        title->setY(-h / 2 + 30);
        title->setMouseEnabled(false);
        mc->placeChild(title, f, f);
        auto close = ClipArt::closeCross("close", 24);
        close->setX(w / 2 - 36);
        close->setY(-h / 2 + 36);
        mc->placeChild(close, f, f);
        for (int i = 0; i < 6; ++i) {
            auto app = appButton("app" + std::to_string(i + 1));
            if (land) {
                // The row is centred on 0: the first button sits at -2.5 * 122 = -305 and the last
                // at 305. The step of 122 just clears the captions, which are 120 wide.
                app->setX((i - 2.5) * 122);
                app->setY(-30);
            } else {
                // Three columns and two rows by integer division: i = 4 gives column 1 and row 1,
                // so x = 0 and y = 50.
                app->setX(((i % 3) - 1) * 160);
                app->setY(-120 + (i / 3) * 170);
            }
            mc->placeChild(app, f, f);
        }
        auto bots = ClipArt::button("btnBots", 320, 64, ClipArt::POSITIVE, "Completar com robôs", 24);
        bots->setX(-160);
        bots->setY(h / 2 - 100);
        mc->placeChild(bots, f, f);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr TableClips::confirmOverlayFacebook() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("ConfirmOverlayFacebook");
    auto backdrop = ClipArt::backdrop(1400, 1400, 0.6);
    backdrop->setX(-700);
    backdrop->setY(-700);
    mc->addChild(backdrop);
    const double w = 560, h = 320;
    auto panel = ClipArt::panel(w, h);
    panel->setX(-w / 2);
    panel->setY(-h / 2);
    mc->addChild(panel);
    // The message and both captions start empty; checkInvitedFriend() fills them in the user's
    // language before the alert is shown.
    auto message = ClipArt::text("message", "", 24, Palette::TEXT, true, "center", w - 80, 130, true);
    message->setX(-(w - 80) / 2);
    message->setY(-h / 2 + 40);
    message->setMouseEnabled(false);
    mc->addChild(message);
    int i = 0;
    // The order matters: btn1 is the left, positive button and is wired as "yes", btn2 the right
    // one and "no". At 200 wide they cover -220 to -20 and 20 to 220, a gap of 40 around the
    // centre.
    for (auto [name, colour] : {std::pair{"btn1", ClipArt::POSITIVE}, std::pair{"btn2", ClipArt::NEGATIVE}}) {
        auto btn = ClipArt::button(name, 200, 64, colour);
        // The caption and its shadow copy, one unit lower.
        auto shadow =
            ClipArt::text("labelShadow", "", 24, ClipArt::shade(colour, 0.6), true, "center", 200, 34);
        shadow->setY(17);
        // The shadow is added before the label so that the label is drawn over it.
        btn->addChild(shadow);
        auto label = ClipArt::text("label", "", 24, Palette::TEXT_ON_COLOR, true, "center", 200, 34);
        label->setY(15);
        btn->addChild(label);
        btn->setX(i == 0 ? -220 : 20);
        btn->setY(h / 2 - 100);
        mc->addChild(btn);
        ++i;
    }
    return mc;
}

MovieClipPtr TableClips::inviteButton(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    auto& g = mc->graphics();
    g.beginFill(0xFFFFFF);
    g.drawCircle(0, 0, 19);
    g.endFill();
    // The smaller disc over the white one of radius 19 leaves a white rim 3 units wide.
    g.beginFill(ClipArt::POSITIVE);
    g.drawCircle(0, 0, 16);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(-9, -2.5, 18, 5, 3);
    g.drawRoundRect(-2.5, -9, 5, 18, 3);
    g.endFill();
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    // Hidden until showAvatarInviteButton() finds the seat empty and inviting allowed.
    mc->setVisible(false);
    return mc;
}

}  // namespace zt
