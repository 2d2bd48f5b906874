/*
 * Builds the account screens in code as movie clips with a timeline frame per layout, and
 * registers them under symbol names. All but the terms dialog let placeFrame draw the backdrop,
 * the brand and, where wanted, the back button, then add a panel and its controls while a running
 * y moves down the panel. No handlers are attached here: controls are told apart by name and
 * layouts by frame label, so both must stay in step with the code that uses the clips. Message
 * texts are read when a clip is built, not when it is registered.
 */
#include "graphics/account/AccountClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;
using RB = ResourceBundle;

// Each key serves twice in the sign-up overlay: as the label of a frame and as the message key of
// that frame's text. The order fixes the frame numbers, from "pleaseInsertEmail" at 1 to
// "genericError" at 14.
const char* const AccountClips::SIGN_UP_ERRORS[] = {
    "pleaseInsertEmail", "invalidMail",         "pleaseInsertPassword", "pleaseConfirmPassword",
    "invalidPass",       "passwordsDoNotMatch", "pleaseCheckEmail",     "error",
    "mailInUse",         "cantChangeNick",      "falseAvailable",       "invalidNick",
    "facebookError",     "genericError"};
// Has to equal the number of keys above, because createProfileScreenHoriz loops up to it; a larger
// value would read past the array, a smaller one would drop the last frames.
const int AccountClips::SIGN_UP_ERROR_COUNT = 14;

namespace {

struct AccountBox {
    double x, y, w, h;
};

// Portrait swaps the two landscape constants, so LAND_H is the portrait width and LAND_W the
// portrait height.
double widthOf(bool land) {
    return land ? K::LAND_W : K::LAND_H;
}
double heightOf(bool land) {
    return land ? K::LAND_H : K::LAND_W;
}

/// The background (a clip with the frame "vexa"), the brand column and the
/// back button of an account layout frame; answers where the panel goes.
AccountBox placeFrame(MovieClip& mc, int frame, bool land, bool withBack = true) {
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg");
    bg->setTotalFrames(2);
    bg->addLabel("vexa", 2);
    // The same backdrop spans both frames of the background, so a jump to "vexa" keeps the
    // picture.
    bg->placeChild(K::backdrop(widthOf(land), heightOf(land)), 1, 2);
    bg->gotoAndStop(1);
    // Passing the frame as both first and last limits the part to that one layout. The same names
    // are therefore used again on the other frames, for separate objects.
    K::place(mc, bg, 0, 0, frame, frame);
    {
        auto logo = K::emblem("logo", land ? 110 : 84);
        auto brand = K::brandClip("brand", land ? 52 : 40, K::WHITE);
        auto since = K::text("since", RB::getMessages(true)->getString("loginSince"), 19, 0xDCE8F8, false,
                             "center", land ? 470 : 560);
        if (land) {
            K::place(mc, logo, 225, 170, frame, frame);
            K::place(mc, brand, 142, 300, frame, frame);
            K::place(mc, since, 45, 380, frame, frame);
        } else {
            K::place(mc, logo, 278, 30, frame, frame);
            K::place(mc, brand, 208, 126, frame, frame);
            K::place(mc, since, 40, 192, frame, frame);
        }
    }
    if (withBack) {
        auto back = K::iconButton("back", "back", 56, 0x000000);
        back->setAlpha(0.35);
        K::place(mc, back, 24, 24, frame, frame);
    }
    // The box is only a suggestion. Callers with less content ignore it and set their own, but
    // then draw their panel from those numbers.
    return land ? AccountBox{560, 36, 530, 568} : AccountBox{40, 250, 560, 700};
}

MovieClipPtr vexaButton(const std::string& name, const std::string& text, double w, double h,
                        uint32_t color) {
    return K::button(name, text, w, h, color);
}

/// An error overlay with one frame per key, each holding the key's message
/// in `label`, with `okButton` and `close`; extra parts on the frames given.
MovieClipPtr errorOverlay(const std::string& name, bool land, const std::vector<std::string>& keys,
                          const std::vector<std::string>& texts, const std::string& confirmKey = {}) {
    // Frame i + 1 carries keys[i] as its label and texts[i] as its message, so texts needs at
    // least as many entries as keys. A caller can jump by error key without knowing the number.
    auto mc = K::labelled(keys);
    mc->setName(name);
    const double w = widthOf(land), h = heightOf(land);
    const double pw = land ? 620 : 560, ph = 340;
    const double px = (w - pw) / 2, py = (h - ph) / 2;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        K::place(*mc, K::rect(w, h, 0x000000, 0.55), 0, 0, frame, frame);
        K::place(*mc, K::panel(pw, ph), px, py, frame, frame);
        // With the default empty confirmKey no frame asks a question, and each one gets a single
        // centred OK.
        const bool confirm = !confirmKey.empty() && keys[i] == confirmKey;
        auto label = K::text("label", texts[i], 25, K::INK, confirm, "center", pw - 70);
        K::place(*mc, label, px + 35, py + 40, frame, frame);
        if (confirm) {
            auto desc = K::text("desc", "", 20, K::MUTED, false, "center", pw - 70);
            // The fixed height keeps room for text filled in later: it runs from py + 96 to py +
            // 206, clear of the buttons at py + 248.
            desc->setHeight(110);
            K::place(*mc, desc, px + 35, py + 96, frame, frame);
            K::place(*mc, vexaButton("okButton", RB::getMessages(true)->getString("yes"), 200, 60, K::GREEN),
                     px + pw / 2 - 215, py + ph - 92, frame, frame);
            // The button is built without text and gets its caption as a child named labelNo,
            // which can then be looked up and changed on its own.
            auto cancel = vexaButton("cancel", "", 200, 60, K::RED);
            auto labelNo =
                K::text("labelNo", RB::getMessages(true)->getString("no"), 24, K::WHITE, true, "center", 200);
            labelNo->setY(16);
            cancel->addChild(labelNo);
            K::place(*mc, cancel, px + pw / 2 + 15, py + ph - 92, frame, frame);
        } else {
            K::place(*mc, vexaButton("okButton", "OK", 220, 60, K::GREEN), px + (pw - 220) / 2, py + ph - 92,
                     frame, frame);
        }
        // Starts 30 inside the right edge and is 48 wide, so it sticks out 18 to the right and 18
        // above the panel.
        K::place(*mc, K::iconButton("close", "close", 48, K::RED), px + pw - 30, py - 18, frame, frame);
    }
    mc->gotoAndStop(1);
    // Hidden from the start; showing it takes a jump to the wanted frame and setVisible(true).
    mc->setVisible(false);
    return mc;
}

/// The sign-up form's e-mail notice: frame 1 a suggestion (`didYouMean`,
/// `desc`, `hitboxYes`, `hitboxNo`), frame 2 a message (`desc`), frame "alerta".
MovieClipPtr emailNotice(double w) {
    // Only the third frame has a usable label; the first two must be reached by number.
    auto mc = K::labelled({"", "", "alerta"});
    mc->setName("notify");
    K::place(*mc, K::roundRect(w, 92, 12, 0xFFF4D6), 0, 0, 1, 1);
    auto desc1 = K::text("desc", "", 16, K::INK, false, "left", w - 24);
    K::place(*mc, desc1, 12, 6, 1, 1);
    // The width of w - 200 ends the suggestion at w - 188, just short of the yes button at w -
    // 184.
    auto mean = K::text("didYouMean", "", 18, K::BRAND, true, "left", w - 200);
    K::place(*mc, mean, 12, 32, 1, 1);
    K::place(*mc,
             K::button("hitboxYes", RB::getMessages(true)->getString("yes"), 80, 36, K::GREEN, K::WHITE, 16),
             w - 184, 48, 1, 1);
    K::place(*mc, K::button("hitboxNo", RB::getMessages(true)->getString("no"), 80, 36, K::RED, K::WHITE, 16),
             w - 94, 48, 1, 1);
    // Frames 2 and 3 look alike but hold separate desc objects, so text written on one does not
    // appear on the other.
    for (int frame = 2; frame <= 3; ++frame) {
        K::place(*mc, K::roundRect(w, 38, 10, 0xFDE3E3), 0, 0, frame, frame);
        auto desc = K::text("desc", "", 16, K::RED, true, "left", w - 20);
        K::place(*mc, desc, 10, 8, frame, frame);
    }
    // Rests on the message frame rather than the suggestion, hidden until needed.
    mc->gotoAndStop(2);
    mc->setVisible(false);
    return mc;
}

// Lays out the sign-in icons around the centre cx. Google covers cx - 66 to cx - 14 and Facebook
// cx + 14 to cx + 66, a gap of 28 between them; the next slot at cx + 94 keeps the same gap.
void placeSocial(MovieClip& mc, int frame, double cx, double top) {
    auto connectWith = K::text("connectWith", RB::getMessages(true)->getString("loginConnectWith"), 19,
                               K::MUTED, false, "center", 300);
    K::place(mc, connectWith, cx - 150, top, frame, frame);
    K::place(mc, K::iconButton("google", "google", 52, K::WHITE), cx - 66, top + 30, frame, frame);
    K::place(mc, K::iconButton("facebook", "facebook", 52, K::FACEBOOK), cx + 14, top + 30, frame, frame);
    auto apple = K::iconButton("apple", "apple", 52, 0x000000);
    auto circle = K::iconButton("facebook_circle", "facebook", 52, K::FACEBOOK);
    // apple and facebook_circle share one position, so both start hidden and at most one should be
    // shown at a time.
    apple->setVisible(false);
    circle->setVisible(false);
    K::place(mc, apple, cx + 94, top + 30, frame, frame);
    K::place(mc, circle, cx + 94, top + 30, frame, frame);
}

}  // namespace

// ---------------------------------------------------------------- first-login choice

MovieClipPtr AccountClips::askProfileScreenHoriz() {
    auto mc = K::labelled({"portrait", "landscape"});
    for (int land = 0; land <= 1; ++land) {
        // Here portrait is frame 1 and landscape frame 2, the reverse of the sign-up and nick
        // screens, so frame numbers cannot be carried over between them.
        const int frame = land ? 2 : 1;
        AccountBox p = placeFrame(*mc, frame, land);
        if (!land)
            p = {40, 300, 560, 560};
        else
            p = {560, 96, 530, 448};
        K::place(*mc, K::panel(p.w, p.h), p.x, p.y, frame, frame);
        const double fx = p.x + 40, fw = p.w - 80;
        auto title = K::text("title", RB::getMessages(true)->getString("askProfileTitle"), 28, K::INK, true,
                             "center", fw);
        K::place(*mc, title, fx, p.y + 36, frame, frame);
        const double step = land ? 100 : 110;
        // The buttons are spaced by step: in landscape they start at 208, 308 and 408, and the
        // last ends at 478, inside a panel that ends at 544.
        double y = p.y + (land ? 112 : 128);
        K::place(*mc, K::button("have", RB::getMessages(true)->getString("askProfileHave"), fw, 70, K::GREEN),
                 fx, y, frame, frame);
        y += step;
        K::place(*mc,
                 K::button("createProfile", RB::getMessages(true)->getString("askProfileCreate"), fw, 70,
                           K::BRAND),
                 fx, y, frame, frame);
        y += step;
        K::place(*mc,
                 K::button("dontHave", RB::getMessages(true)->getString("askProfileGuest"), fw, 70, 0xE4ECF7,
                           K::BRAND),
                 fx, y, frame, frame);
        auto brandName = K::brandClip("brandName", 24, K::GOLD);
        K::place(*mc, brandName, p.x + p.w / 2 - 70, p.y + p.h + 18, frame, frame);
    }
    // Frame 2 is landscape here, so this clip also opens in landscape like the sign-up screen.
    mc->gotoAndStop(2);
    return mc;
}

// ---------------------------------------------------------------- e-mail sign-up

MovieClipPtr AccountClips::createProfileScreenHoriz() {
    auto mc = K::labelled({"vexa_land", "vexa_port"});
    std::vector<std::string> keys, texts;
    for (int i = 0; i < SIGN_UP_ERROR_COUNT; ++i) {
        keys.push_back(SIGN_UP_ERRORS[i]);
        texts.push_back(RB::getMessages(true)->getString(SIGN_UP_ERRORS[i]));
    }
    for (int land = 0; land <= 1; ++land) {
        const int frame = land ? 1 : 2;
        AccountBox p = placeFrame(*mc, frame, land);
        K::place(*mc, K::panel(p.w, p.h), p.x, p.y, frame, frame);
        const double fx = p.x + 40, fw = p.w - 80;
        // Stretches the vertical steps for the taller portrait panel. The step of 70 between
        // fields becomes 91, and the social row starts at 440 in landscape and at about 767 in
        // portrait.
        const double gap = land ? 1 : 1.3;
        double y = p.y + 26;
        auto enter = K::text("enterTxt", RB::getMessages(true)->getString("createProfileTitle"), 27, K::INK,
                             true, "center", fw);
        K::place(*mc, enter, fx, y, frame, frame);
        y += 52 * gap;
        auto email = K::field("emailField", RB::getMessages(true)->getString("emailLower"), fw, 56, false);
        // The e-mail field's notice offers a corrected address.
        if (auto old = email->getChildByName("notify")) email->removeChild(old.get());
        auto notice = emailNotice(fw);
        // Lifts the 92-high suggestion above the field with 4 to spare. In landscape, where the
        // field starts at y 114, it covers 18 to 110 and so lies over the title.
        notice->setY(-96);
        email->addChild(notice);
        K::place(*mc, email, fx, y, frame, frame);
        y += 70 * gap;
        auto pass1 = K::field("pass1Field", RB::getMessages(true)->getString("passwordLower"), fw, 56, true);
        K::place(*mc, pass1, fx, y, frame, frame);
        y += 70 * gap;
        auto pass2 =
            K::field("pass2Field", RB::getMessages(true)->getString("confirmPasswordLower"), fw, 56, true);
        K::place(*mc, pass2, fx, y, frame, frame);
        y += 78 * gap;
        K::place(*mc,
                 vexaButton("createProfile", RB::getMessages(true)->getString("createProfileButton"), fw, 60,
                            K::GREEN),
                 fx, y, frame, frame);
        y += 70 * gap;
        K::place(*mc,
                 K::link("termsOfService", RB::getMessages(true)->getString("termsOfServiceLink"), 17,
                         K::BRAND, fw),
                 fx, y, frame, frame);
        y += 38 * gap;
        placeSocial(*mc, frame, p.x + p.w / 2, y);
        // Each orientation has its own overlay sized for it, with the same name.
        // "pleaseCheckEmail" is the one frame that asks yes or no; the rest show OK.
        auto ov = errorOverlay("errorOverlay", land, keys, texts, "pleaseCheckEmail");
        K::place(*mc, ov, 0, 0, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

// ---------------------------------------------------------------- nick choice

MovieClipPtr AccountClips::profileOKScreenHoriz() {
    auto mc = K::labelled({"vexa_land", "vexa_port"});
    for (int land = 0; land <= 1; ++land) {
        const int frame = land ? 1 : 2;
        // Built without a back button, so this screen offers no part named "back".
        placeFrame(*mc, frame, land, false);
        AccountBox p = land ? AccountBox{560, 110, 530, 420} : AccountBox{40, 300, 560, 520};
        K::place(*mc, K::panel(p.w, p.h), p.x, p.y, frame, frame);
        const double fx = p.x + 40, fw = p.w - 80;
        double y = p.y + 34;
        auto enter = K::text("enterTxt", RB::getMessages(true)->getString("profileOkTitle"), 28, K::INK, true,
                             "center", fw);
        K::place(*mc, enter, fx, y, frame, frame);
        y += 50;
        auto desc = K::text("desc", RB::getMessages(true)->getString("profileOkDesc"), 19, K::MUTED, false,
                            "center", fw);
        K::place(*mc, desc, fx, y, frame, frame);
        y += land ? 66 : 80;
        auto nick = K::field("nick", "", fw, 64, false);
        K::place(*mc, nick, fx, y, frame, frame);
        y += 74;
        // Shows the result of the nick check: frame 1 is empty for no answer yet, frame 2 says
        // taken and frame 3 says free. Both texts are named txt, as only one is on the timeline at
        // a time.
        auto check = std::make_shared<MovieClip>();
        check->setName("check");
        check->setTotalFrames(3);
        auto no = K::text("txt", RB::getMessages(true)->getString("nickNotAvailable"), 19, 0xFE1E1E, true,
                          "center", fw);
        auto yes = K::text("txt", RB::getMessages(true)->getString("nickAvailable"), 19, 0x48CE06, true,
                           "center", fw);
        check->placeChild(no, 2, 2);
        check->placeChild(yes, 3, 3);
        check->gotoAndStop(1);
        K::place(*mc, check, fx, y, frame, frame);
        y += land ? 56 : 80;
        K::place(*mc,
                 vexaButton("startPlay", RB::getMessages(true)->getString("startPlay"), fw, 66, K::GREEN), fx,
                 y, frame, frame);
        // The nick error overlay: frame 1 the server's text, frame 2 the fixed message.
        auto error = std::make_shared<MovieClip>();
        error->setName("error");
        error->setTotalFrames(2);
        const double w = widthOf(land), h = heightOf(land), pw = land ? 600 : 540, ph = 320;
        const double px = (w - pw) / 2, py = (h - ph) / 2;
        // Backdrop, panel and buttons are built separately for both frames, so okButton and close
        // on frame 1 are different objects from those on frame 2.
        for (int f = 1; f <= 2; ++f) {
            K::place(*error, K::rect(w, h, 0x000000, 0.55), 0, 0, f, f);
            K::place(*error, K::panel(pw, ph), px, py, f, f);
            K::place(*error, vexaButton("okButton", "OK", 220, 60, K::GREEN), px + (pw - 220) / 2,
                     py + ph - 92, f, f);
            K::place(*error, K::iconButton("close", "close", 48, K::RED), px + pw - 30, py - 18, f, f);
        }
        // Left empty for text set at run time; with height 150 it ends at py + 194, above the
        // button at py + 228.
        auto texto = K::text("texto", "", 25, K::INK, false, "center", pw - 70);
        texto->setHeight(150);
        K::place(*error, texto, px + 35, py + 44, 1, 1);
        auto label = K::text("label", RB::getMessages(true)->getString("nickCannotBeUsed"), 25, K::INK, false,
                             "center", pw - 70);
        K::place(*error, label, px + 35, py + 44, 2, 2);
        error->gotoAndStop(1);
        error->setVisible(false);
        K::place(*mc, error, 0, 0, frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

// ---------------------------------------------------------------- password recovery

MovieClipPtr AccountClips::lostPasswordScreen() {
    auto mc = K::labelled({"vexa_land_lost", "vexa_port_lost", "vexa_land_lost_ok", "vexa_port_lost_ok"});
    for (int ok = 0; ok <= 1; ++ok) {
        for (int land = 0; land <= 1; ++land) {
            // Matches the label order above: landscape form 1, portrait form 2, landscape
            // confirmation 3, portrait confirmation 4. Adding 2 to a form's frame gives its
            // confirmation in the same orientation.
            const int frame = 1 + (land ? 0 : 1) + (ok ? 2 : 0);
            placeFrame(*mc, frame, land);
            AccountBox p = land ? AccountBox{560, 86, 530, 468} : AccountBox{40, 300, 560, 580};
            K::place(*mc, K::panel(p.w, p.h), p.x, p.y, frame, frame);
            const double fx = p.x + 40, fw = p.w - 80;
            double y = p.y + 34;
            if (!ok) {
                K::place(*mc,
                         K::text("enterTxt", RB::getMessages(true)->getString("lostTitle"), 28, K::INK, true,
                                 "center", fw),
                         fx, y, frame, frame);
                y += 52;
                K::place(*mc,
                         K::text("desc", RB::getMessages(true)->getString("lostDesc"), 19, K::MUTED, false,
                                 "center", fw),
                         fx, y, frame, frame);
                y += land ? 70 : 90;
                K::place(*mc,
                         K::field("emailField", RB::getMessages(true)->getString("emailOrNickLower"), fw, 62,
                                  false),
                         fx, y, frame, frame);
                y += land ? 88 : 110;
                K::place(*mc,
                         vexaButton("rememberPassword", RB::getMessages(true)->getString("lostSend"), fw, 64,
                                    K::GREEN),
                         fx, y, frame, frame);
                y += land ? 86 : 104;
                K::place(*mc,
                         K::link("createProfile", RB::getMessages(true)->getString("lostCreate"), 18,
                                 K::BRAND, fw),
                         fx, y, frame, frame);
                // A single key gives an overlay with one frame, and without a confirmKey it has
                // just OK and close. Only the form frames carry it; the confirmation has none.
                auto ov = errorOverlay("errorOverlay", land, {"error"},
                                       {RB::getMessages(true)->getString("lostError")});
                K::place(*mc, ov, 0, 0, frame, frame);
            } else {
                K::place(*mc,
                         K::text("enterTxt", RB::getMessages(true)->getString("lostOkTitle"), 28, K::INK,
                                 true, "center", fw),
                         fx, y, frame, frame);
                y += 60;
                K::place(*mc,
                         K::text("desc", RB::getMessages(true)->getString("lostOkDesc"), 19, K::MUTED, false,
                                 "center", fw),
                         fx, y, frame, frame);
                y += land ? 70 : 90;
                // Starts empty and has to be filled with the address on the frame being shown,
                // since each orientation has its own email text.
                K::place(*mc, K::text("email", "", 24, K::BRAND, true, "center", fw), fx, y, frame, frame);
                y += land ? 100 : 140;
                K::place(
                    *mc,
                    vexaButton("entrarButton", RB::getMessages(true)->getString("connect"), fw, 64, K::GREEN),
                    fx, y, frame, frame);
            }
        }
    }
    mc->gotoAndStop(1);
    return mc;
}

// ---------------------------------------------------------------- terms

MovieClipPtr AccountClips::termsDialog() {
    std::vector<std::string> labels;
    // Every base name yields two labels, portrait first and then "-land", so the six names make
    // twelve frames: "privacidade" is 1, "privacidade-land" 2, "termos" 3. Odd frames are portrait
    // and even ones landscape.
    for (const char* base : {"privacidade", "termos", "privacidade-termos", "privacidade-update",
                             "termos-update", "privacidade-termos-update"}) {
        labels.push_back(base);
        labels.push_back(std::string(base) + "-land");
    }
    auto mc = K::labelled(labels);
    for (size_t i = 0; i < labels.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        // The length is tested first because size() - 5 is unsigned and would wrap round for a
        // shorter label.
        const bool land = labels[i].size() > 5 && labels[i].compare(labels[i].size() - 5, 5, "-land") == 0;
        const double w = widthOf(land), h = heightOf(land);
        const double pw = land ? 680 : 580, ph = land ? 420 : 520;
        const double px = (w - pw) / 2, py = (h - ph) / 2;
        K::place(*mc, K::rect(w, h, 0x000000, 0.6), 0, 0, frame, frame);
        K::place(*mc, K::panel(pw, ph), px, py, frame, frame);
        // Picks the title for changed terms wherever the label contains "update", so
        // "termos-update-land" gets it and "termos-land" does not.
        const bool update = labels[i].find("update") != std::string::npos;
        auto title =
            K::text("title", RB::getMessages(true)->getString(update ? "termsUpdatedTitle" : "termsTitle"),
                    28, K::INK, true, "center", pw - 80);
        K::place(*mc, title, px + 40, py + 34, frame, frame);
        auto msg = K::text("msg", "", 22, K::INK, false, "center", pw - 80);
        // Ties the text area to the panel height: 200 in landscape and 300 in portrait, which
        // leaves 28 above the button in both.
        msg->setHeight(ph - 220);
        msg->setMouseEnabled(true);
        K::place(*mc, msg, px + 40, py + 96, frame, frame);
        // As with the cancel button of the error overlay, the caption is a named child, okLabel,
        // so that it can be replaced without rebuilding the button.
        auto ok = K::button("ok", "", 280, 64, K::GREEN);
        auto okLabel = K::text("okLabel", RB::getMessages(true)->getString("termsAccept"), 24, K::WHITE, true,
                               "center", 280);
        okLabel->setY(16);
        ok->addChild(okLabel);
        K::place(*mc, ok, px + (pw - 280) / 2, py + ph - 96, frame, frame);
        K::place(*mc, K::iconButton("close", "close", 48, K::RED), px + pw - 30, py - 18, frame, frame);
    }
    // Opens on the portrait "privacidade" frame and stays visible, so the user of the clip has to
    // choose the right label before showing it.
    mc->gotoAndStop(1);
    return mc;
}

// Only the factories are stored here and no clip is built yet. Each run gives a fresh clip with
// the messages current at that time; one already built keeps its old texts after a language
// change.
void AccountClips::registerAll() {
    ClipLibrary::registerSymbol("AskProfileScreenHoriz", [] { return askProfileScreenHoriz(); });
    ClipLibrary::registerSymbol("CreateProfileScreenHoriz", [] { return createProfileScreenHoriz(); });
    ClipLibrary::registerSymbol("ProfileOKScreenHoriz", [] { return profileOKScreenHoriz(); });
    ClipLibrary::registerSymbol("LostPasswordScreen", [] { return lostPasswordScreen(); });
    ClipLibrary::registerSymbol("TermsDialog", [] { return termsDialog(); });
}

}  // namespace zt
