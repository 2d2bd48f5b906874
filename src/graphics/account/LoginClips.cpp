/*
 * Assembles the login clips in code, mostly as timelines in which a frame number stands for a
 * layout: an orientation, a count of saved accounts or a kind of error. The helpers draw one part
 * into a given frame or frame range, and the builders call them from back to front. Children get
 * fixed names, repeated from layout to layout, by which they can be found. Texts are looked up
 * while a clip is being built. Five builders are registered under symbol names, while the error
 * overlay is built as a child of the login screen.
 */
#include "graphics/account/LoginClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;
using RB = ResourceBundle;

namespace {

// Frames of the layout.
constexpr int SAVED_LAND = 1;  // + K - 1
// Portrait takes frames 4 to 6 for one to three accounts, so two accounts are frame 5 here and
// frame 2 in landscape. The label list in loginScreenHoriz follows this order, and the two must
// change together.
constexpr int SAVED_PORT = 4;  // + K - 1
constexpr int FORM_LAND = 7;
constexpr int FORM_PORT = 8;
// Same portrait form as frame 8, but with the social buttons above the fields.
constexpr int FORM_PORT_TOP = 9;

// A rectangle in screen coordinates; the contents of the panel are positioned from its corner and
// size, so moving the panel moves them too.
struct LoginBox {
    double x, y, w, h;
};

/// Where the panel lies in each kind of frame.
LoginBox panelOf(bool land) {
    return land ? LoginBox{560, 36, 530, 568} : LoginBox{40, 330, 560, 700};
}

// Places the parts that stay the same over a range of frames. Each call creates its own instances,
// so the screen holds one "back" per range, and a handler bound to one of them does not cover the
// others.
void placeStatic(MovieClip& mc, int from, int to, bool land) {
    // Portrait is the landscape stage with width and height swapped.
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
    auto bg = K::backdrop(w, h);
    bg->setName("bg");
    K::place(mc, bg, 0, 0, from, to);

    auto logo = K::emblem("logo", land ? 132 : 110);
    auto brand = K::brandClip("brand", land ? 60 : 52, K::WHITE);
    auto since = K::text("since", RB::getMessages(true)->getString("loginSince"), 21, 0xDCE8F8, false,
                         "center", land ? 470 : 520);
    if (land) {
        K::place(mc, logo, 214, 150, from, to);
        K::place(mc, brand, 118, 300, from, to);
        K::place(mc, since, 45, 392, from, to);
    } else {
        K::place(mc, logo, 265, 40, from, to);
        K::place(mc, brand, 170, 168, from, to);
        K::place(mc, since, 60, 250, from, to);
    }
    auto back = K::iconButton("back", "back", 56, 0x000000);
    back->setAlpha(0.35);
    K::place(mc, back, 24, 24, from, to);
    auto apple = K::iconButton("apple", "apple", 64, 0x000000);
    auto fbCircle = K::iconButton("facebook_circle", "facebook", 64, K::FACEBOOK);
    // The two round buttons are measured from the panel's lower right corner. Their names must
    // differ from the "facebook" button of placeLoginSocial, since both sets are present on the
    // same frames.
    LoginBox p = panelOf(land);
    K::place(mc, apple, p.x + p.w - 80, p.y + p.h - 84, from, to);
    K::place(mc, fbCircle, p.x + p.w - 160, p.y + p.h - 84, from, to);
}

/// The social buttons and their caption, at the given top.
void placeLoginSocial(MovieClip& mc, int from, int to, const LoginBox& p, double top) {
    auto connectWith = K::text("connectWith", RB::getMessages(true)->getString("loginConnectWith"), 20,
                               K::MUTED, false, "center", p.w - 80);
    K::place(mc, connectWith, p.x + 40, top, from, to);
    auto google = K::iconButton("google", "google", 56, K::WHITE);
    auto facebook = K::iconButton("facebook", "facebook", 56, K::FACEBOOK);
    // The 56-wide icons lie evenly about the panel's middle: one spans -72 to -16, the other 16 to
    // 72, leaving 32 between them.
    K::place(mc, google, p.x + p.w / 2 - 72, top + 32, from, to);
    K::place(mc, facebook, p.x + p.w / 2 + 16, top + 32, from, to);
}

// Lays out one form frame from top to bottom with a running y, so a change to one step shifts
// everything below it. In landscape the title is at 64, the fields at 120 and 194, the login
// button at 274 and the sign-up button at 384.
void placeForm(MovieClip& mc, int frame, bool land, bool socialOnTop) {
    LoginBox p = panelOf(land);
    auto panel = K::panel(p.w, p.h);
    K::place(mc, panel, p.x, p.y, frame, frame);
    const double fx = p.x + 45, fw = p.w - 90;
    // Portrait stretches the steps between rows, not the controls: 74 becomes 99.9 while a field
    // stays 60 high.
    const double gap = land ? 1 : 1.35;
    double y = p.y + 28;
    auto enter = K::text("enterTxt", RB::getMessages(true)->getString("loginEnterTitle"), 28, K::INK, true,
                         "center", fw);
    K::place(mc, enter, fx, y, frame, frame);
    y += 56 * gap;
    if (socialOnTop) {
        placeLoginSocial(mc, frame, frame, p, y);
        // Room for the caption and the icons, which end 88 below the top; this step is not scaled
        // by gap.
        y += 110;
    }
    auto nick = K::field("loginField", RB::getMessages(true)->getString("emailOrNickLower"), fw, 60, false);
    K::place(mc, nick, fx, y, frame, frame);
    y += 74 * gap;
    auto pass = K::field("passwordField", RB::getMessages(true)->getString("passwordLower"), fw, 60, true);
    K::place(mc, pass, fx, y, frame, frame);
    y += 80 * gap;
    auto login = K::button("loginButton", RB::getMessages(true)->getString("connect"), fw, 60, K::GREEN);
    K::place(mc, login, fx, y, frame, frame);
    y += 72 * gap;
    auto lost =
        K::link("lostPassword", RB::getMessages(true)->getString("loginLostPassword"), 19, K::BRAND, fw);
    K::place(mc, lost, fx, y, frame, frame);
    y += 38 * gap;

    // Sign-up with the new-device bonus; frame 2 is the landscape look.
    auto create = std::make_shared<MovieClip>();
    create->setName("createProfile");
    create->setTotalFrames(2);
    // Face and label are created anew for each frame, whereas the coin parts and the hitbox below
    // are single instances spanning both frames.
    for (int f = 1; f <= 2; ++f) {
        const double bw = fw, bh = 58;
        auto face = K::roundRect(bw, bh, bh / 2, K::WHITE, 1, 2.5, K::BRAND);
        create->placeChild(face, f, f);
        auto label =
            K::text("txt", RB::getMessages(true)->getString("loginCreateAccount"), 22, K::BRAND, true);
        label->setX(24);
        label->setY((bh - label->height()) / 2);
        create->placeChild(label, f, f);
    }
    auto coin = std::make_shared<Shape>();
    coin->setName("coin");
    coin->graphics().beginFill(K::GOLD);
    coin->graphics().drawCircle(15, 15, 15);
    coin->graphics().endFill();
    coin->graphics().lineStyle(3, 0xD99A12, 1);
    coin->graphics().drawCircle(15, 15, 9);
    // The bonus parts are measured from the right edge, so they follow the button's width: the
    // coin is at 230 when fw is 440 and at 260 when it is 470.
    coin->setX(fw - 210);
    coin->setY(14);
    create->placeChild(coin, 1, 2);
    auto coinValue = K::text("coinValue", "950*", 22, 0xC8860B, true);
    coinValue->setX(fw - 172);
    coinValue->setY(12);
    create->placeChild(coinValue, 1, 2);
    auto coinDesc = K::text("coinDesc", RB::getMessages(true)->getString("loginBonus"), 17, K::MUTED, false);
    coinDesc->setX(fw - 100);
    coinDesc->setY(17);
    create->placeChild(coinDesc, 1, 2);
    auto hitbox = std::make_shared<Sprite>();
    hitbox->setName("hitbox");
    // The fill is almost transparent yet still drawn, which gives the whole 58-high area a surface
    // to hit.
    hitbox->graphics().beginFill(K::WHITE, 0.001);
    hitbox->graphics().drawRect(0, 0, fw, 58);
    hitbox->graphics().endFill();
    create->placeChild(hitbox, 1, 2);
    create->setButtonMode(true);
    // Mouse events then report the clip itself as target, not the label or coin under the pointer.
    create->setMouseChildren(false);
    create->gotoAndStop(1);
    K::place(mc, create, fx, y, frame, frame);
    y += 76 * gap;
    if (!socialOnTop) placeLoginSocial(mc, frame, frame, p, y);
}

// Draws the frame for exactly k saved accounts. The rows are "user1" to "userK", numbered from 1,
// each with a "forgetButton" of the same number.
void placeSaved(MovieClip& mc, int frame, bool land, int k) {
    LoginBox p = panelOf(land);
    auto panel = K::panel(p.w, p.h);
    K::place(mc, panel, p.x, p.y, frame, frame);
    const double fx = p.x + 40, fw = p.w - 80;
    double y = p.y + 34;
    auto enter = K::text("enterTxt", RB::getMessages(true)->getString("loginChooseAccount"), 30, K::INK, true,
                         "center", fw);
    K::place(mc, enter, fx, y, frame, frame);
    y += 70;
    for (int n = 1; n <= k; ++n) {
        auto row = std::make_shared<MovieClip>();
        row->setName("user" + std::to_string(n));
        auto face = K::roundRect(fw, 76, 18, K::FIELD, 1, 1.5, K::LINE);
        row->addChild(face);
        auto destaque = K::roundRect(fw, 76, 18, K::WHITE, 0, 3, K::BRAND_LIGHT);
        destaque->setName("destaque");
        // The highlight outline starts hidden; it is found by name within its row.
        destaque->setVisible(false);
        row->addChild(destaque);
        auto avatar = K::avatarBox("avatar", 60);
        avatar->setX(12);
        avatar->setY(8);
        row->addChild(avatar);
        // The alias ends at fw - 78, which keeps it clear of the forget button starting at fw -
        // 56.
        auto alias = K::text("alias", "", 26, K::INK, true, "left", fw - 170);
        alias->setX(92);
        alias->setY(20);
        row->addChild(alias);
        row->setButtonMode(true);
        row->setMouseChildren(false);
        K::place(mc, row, fx, y, frame, frame);
        // Placed on the screen clip and not in the row: the row has its mouse children switched
        // off, so a button inside it would get no clicks of its own. It comes after the row in
        // order to lie above it.
        auto forget = K::iconButton("forgetButton" + std::to_string(n), "close", 40, 0xB5BBC7);
        K::place(mc, forget, fx + fw - 56, y + 18, frame, frame);
        y += 86;
    }
    // Two bars with a gap of 60 between them: with fw at 450 each is 195 wide, and the second
    // starts at 255.
    auto barra1 = K::rect(fw / 2 - 30, 2, K::LINE);
    barra1->setName("barra1");
    K::place(mc, barra1, fx, y + 18, frame, frame);
    auto barra2 = K::rect(fw / 2 - 30, 2, K::LINE);
    barra2->setName("barra2");
    K::place(mc, barra2, fx + fw / 2 + 30, y + 18, frame, frame);
    y += 36;
    auto other =
        K::button("otherButton", RB::getMessages(true)->getString("loginOtherAccount"), fw, 60, K::BRAND);
    K::place(mc, other, fx, y, frame, frame);
    y += 74;
    // In portrait the social part is held near the panel's bottom: three accounts leave y at 802,
    // and 900 is used. Landscape has no such spare height, so there it follows the last button, at
    // 508 for three accounts.
    placeLoginSocial(mc, frame, frame, p, land ? y : std::max(y, p.y + p.h - 130));
}

/// One frame of the error overlay: backdrop, panel, its text and buttons.
void errorFrame(MovieClip& mc, int frame, bool land, const std::string& fixedText, bool yesNo, bool message) {
    const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
    auto dim = K::rect(w, h, 0x000000, 0.55);
    K::place(mc, dim, 0, 0, frame, frame);
    const double pw = land ? 640 : 560, ph = 360;
    const double px = (w - pw) / 2, py = (h - ph) / 2;
    K::place(mc, K::panel(pw, ph), px, py, frame, frame);
    // A message frame has an empty "texto" to be filled in later, and fixedText is ignored; the
    // other frames carry their wording in "label". Code that sets the text must be on a message
    // frame.
    if (message) {
        auto texto = K::text("texto", "", 26, K::INK, false, "center", pw - 80);
        texto->setHeight(180);
        K::place(mc, texto, px + 40, py + 50, frame, frame);
    } else {
        auto label = K::text("label", fixedText, 26, K::INK, false, "center", pw - 80);
        K::place(mc, label, px + 40, py + 50, frame, frame);
    }
    if (yesNo) {
        // The labels ride on their buttons, so a tap on the text is a tap on the button.
        auto yes = K::button("yesButton", "", 200, 62, K::GREEN);
        auto no = K::button("noButton", "", 200, 62, K::RED);
        auto labelYes =
            K::text("labelYes", RB::getMessages(true)->getString("yes"), 24, K::WHITE, true, "center", 200);
        auto labelNo =
            K::text("labelNo", RB::getMessages(true)->getString("no"), 24, K::WHITE, true, "center", 200);
        labelYes->setY(16);
        labelNo->setY(16);
        yes->addChild(labelYes);
        no->addChild(labelNo);
        // The pair is centred with 40 between the buttons: one ends 20 left of the middle, the
        // other starts 20 right of it.
        K::place(mc, yes, px + pw / 2 - 220, py + ph - 100, frame, frame);
        K::place(mc, no, px + pw / 2 + 20, py + ph - 100, frame, frame);
    } else {
        auto ok = K::button("okButton", "OK", 220, 62, K::GREEN);
        K::place(mc, ok, px + (pw - 220) / 2, py + ph - 100, frame, frame);
    }
    auto close = K::iconButton("close", "close", 48, K::RED);
    // The button sticks out 18 beyond the panel's top and right edges.
    K::place(mc, close, px + pw - 30, py - 18, frame, frame);
}

}  // namespace

// Frames 1 to 7 are portrait and 8 to 11 landscape. Each half opens with a free message frame,
// followed by the three coded errors, which are reached by label.
MovieClipPtr LoginClips::loginErrorOverlay() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("errorOverlay");
    mc->setTotalFrames(11);
    const char* codes[3] = {"invalidLogin", "youAreBlocked", "userAlreadyInUse"};
    const std::string texts[3] = {RB::getMessages(true)->getString("loginInvalidText"),
                                  RB::getMessages(true)->getString("loginBlockedText"),
                                  RB::getMessages(true)->getString("loginInUseText")};
    for (int land = 0; land < 2; ++land) {
        const int base = land ? 8 : 1;
        errorFrame(*mc, base, land, "", false, true);
        for (int i = 0; i < 3; ++i) {
            // For "userAlreadyInUse", i is 2: frame 4 in portrait, and frame 11 under
            // "userAlreadyInUse_landscape". It is the one that asks yes or no; the others have an
            // OK button. The order of codes and texts must match.
            const int frame = base + 1 + i;
            mc->addLabel(std::string(codes[i]) + (land ? "_landscape" : ""), frame);
            errorFrame(*mc, frame, land, texts[i], i == 2, false);
        }
    }
    // Frames 5 to 7 repeat the portrait message frame.
    for (int frame = 5; frame <= 7; ++frame) errorFrame(*mc, frame, false, "", false, true);
    mc->gotoAndStop(1);
    return mc;
}

// Here landscape comes before portrait, the reverse of the error overlay and the light box, so a
// frame number cannot be carried over from one clip to another.
MovieClipPtr LoginClips::loginScreenHoriz() {
    auto mc = K::labelled({"vexa_last_users_land1", "vexa_last_users_land2", "vexa_last_users_land3",
                           "vexa_last_users_port1", "vexa_last_users_port2", "vexa_last_users_port3",
                           "vexa_land", "vexa_port", "vexa_port_test-b"});
    // The four ranges are disjoint and together cover frames 1 to 9, so every frame has one set of
    // static parts. They go in before the panels, which must lie on top of the backdrop.
    placeStatic(*mc, SAVED_LAND, SAVED_LAND + 2, true);
    placeStatic(*mc, SAVED_PORT, SAVED_PORT + 2, false);
    placeStatic(*mc, FORM_LAND, FORM_LAND, true);
    placeStatic(*mc, FORM_PORT, FORM_PORT_TOP, false);
    for (int k = 1; k <= 3; ++k) {
        placeSaved(*mc, SAVED_LAND + k - 1, true, k);
        placeSaved(*mc, SAVED_PORT + k - 1, false, k);
    }
    placeForm(*mc, FORM_LAND, true, false);
    placeForm(*mc, FORM_PORT, false, false);
    placeForm(*mc, FORM_PORT_TOP, false, true);
    // A single hidden overlay serves the screen and is placed last to cover the panels. It has its
    // own timeline, so changing the screen's frame does not choose its orientation; its frame must
    // be set separately.
    auto overlay = loginErrorOverlay();
    overlay->setVisible(false);
    mc->placeChild(overlay, 1, -1);
    mc->gotoAndStop(FORM_LAND);
    return mc;
}

MovieClipPtr LoginClips::lightBox() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    // Frame 1 is the portrait size and frame 2 the landscape one.
    K::place(*mc, K::rect(K::LAND_H, K::LAND_W, 0x000000, 0.6), 0, 0, 1, 1);
    K::place(*mc, K::rect(K::LAND_W, K::LAND_H, 0x000000, 0.6), 0, 0, 2, 2);
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr LoginClips::chooseNick() {
    auto mc = std::make_shared<MovieClip>();
    auto bg = K::roundRect(495, 90, 20, K::BRAND, 1);
    bg->setName("bg");
    mc->addChild(bg);
    auto title = K::text("title", RB::getMessages(true)->getString("chooseNickTitle"), 24, K::WHITE, true,
                         "left", 380);
    title->setX(24);
    title->setY(28);
    mc->addChild(title);
    // The close icon itself is named "hitbox". At 44 wide it keeps 20 from the right edge, and y
    // 23 centres it in the height of 90.
    auto hitbox = K::iconButton("hitbox", "close", 44, 0x000000);
    hitbox->setAlpha(0.4);
    hitbox->setX(495 - 64);
    hitbox->setY(23);
    mc->addChild(hitbox);
    return mc;
}

// One account row, 495 wide like the chooseNick header. Nick and e-mail are left empty for the
// caller to fill in.
MovieClipPtr LoginClips::chooseNickUser() {
    auto mc = std::make_shared<MovieClip>();
    auto face = K::rect(495, 135, K::WHITE);
    mc->addChild(face);
    mc->addChild(K::rect(495, 1, K::LINE));
    auto avatar = K::avatarBox("avatar", 88);
    avatar->setX(20);
    avatar->setY(24);
    mc->addChild(avatar);
    auto avatarBrand = std::make_shared<MovieClip>();
    avatarBrand->setName("avatarBrand");
    auto brand = std::make_shared<MovieClip>();
    brand->setName("brand");
    // The colours run parallel to ORIGINS: entry i gives the label and the colour of frame i + 1,
    // so reordering one without the other would pair a label with the wrong dot.
    const uint32_t colors[4] = {K::GOLD, 0x4285F4, K::FACEBOOK, 0x222222};
    for (auto* clip : {avatarBrand.get(), brand.get()}) {
        clip->setTotalFrames(4);
        for (int i = 0; i < 4; ++i) {
            clip->addLabel(ORIGINS[i], i + 1);
            auto dot = std::make_shared<Shape>();
            dot->graphics().beginFill(colors[i]);
            dot->graphics().drawCircle(12, 12, 12);
            dot->graphics().endFill();
            clip->placeChild(dot, i + 1, i + 1);
        }
        clip->gotoAndStop(1);
    }
    // Puts the 24-wide dot flush with the avatar's lower right corner, as both end at 108 across
    // and 112 down.
    avatarBrand->setX(84);
    avatarBrand->setY(88);
    mc->addChild(avatarBrand);
    brand->setX(440);
    brand->setY(56);
    mc->addChild(brand);
    auto nick = K::text("nick", "", 26, K::INK, true, "left", 300);
    nick->setX(128);
    nick->setY(34);
    mc->addChild(nick);
    auto email = K::text("email", "", 18, K::MUTED, false, "left", 300);
    email->setX(128);
    email->setY(76);
    mc->addChild(email);
    // Added last so that it lies over the whole row and receives the clicks instead of the parts
    // beneath it.
    auto hitbox = std::make_shared<Sprite>();
    hitbox->setName("hitbox");
    hitbox->graphics().beginFill(K::WHITE, 0.001);
    hitbox->graphics().drawRect(0, 0, 495, 135);
    hitbox->graphics().endFill();
    hitbox->setButtonMode(true);
    mc->addChild(hitbox);
    return mc;
}

// Has one frame, sized for landscape only. The title and the two 250-wide buttons share the span
// from 298 to 838, with 40 between the buttons.
MovieClipPtr LoginClips::askPremiumUserDialog() {
    auto mc = std::make_shared<MovieClip>();
    K::place(*mc, K::rect(K::LAND_W, K::LAND_H, 0x000000, 0.55), 0, 0, 1);
    K::place(*mc, K::panel(620, 340), 258, 150, 1);
    auto title = K::text("title", RB::getMessages(true)->getString("askPremiumTitle"), 28, K::INK, true,
                         "center", 540);
    K::place(*mc, title, 298, 200, 1);
    K::place(*mc, K::button("newUser", RB::getMessages(true)->getString("askPremiumNew"), 250, 64, K::GREEN),
             298, 380, 1);
    K::place(*mc, K::button("hasUser", RB::getMessages(true)->getString("askPremiumHas"), 250, 64, K::BRAND),
             588, 380, 1);
    mc->gotoAndStop(1);
    return mc;
}

// Each entry is a function that builds a new clip whenever it is called, so instances share no
// children. The names are the keys for lookup and must stay in step with the code that asks for
// them.
void LoginClips::registerAll() {
    ClipLibrary::registerSymbol("LoginScreenHoriz", [] { return loginScreenHoriz(); });
    ClipLibrary::registerSymbol("LightBox", [] { return lightBox(); });
    ClipLibrary::registerSymbol("ChooseNick", [] { return chooseNick(); });
    ClipLibrary::registerSymbol("ChooseNickUser", [] { return chooseNickUser(); });
    ClipLibrary::registerSymbol("AskPremiumUserDialog", [] { return askPremiumUserDialog(); });
}

}  // namespace zt
