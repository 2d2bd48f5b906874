/*
 * Builds the clip trees of the profile header in code, in a landscape and a portrait form, and
 * registers their factories by symbol name. `header` stacks the panels on frames 2 to 6 below a
 * bar that stays on show in all frames, so changing the frame swaps the panel, and frame 1 shows
 * the bar alone. The builders keep no state between calls: apart from two constant name tables, a
 * call makes new objects. Texts, counts and hidden parts start empty, zero or unseen, to be filled
 * through the child names and frame labels set here, so renaming a child breaks whoever looks it
 * up.
 */
#include "graphics/profile/TopProfileHeaderClips.h"

#include <string>
#include <vector>

#include "graphics/profile/AchievementPanelClips.h"
#include "graphics/profile/PerformancePanelClips.h"
#include "graphics/profile/TrophyPanelClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

/// The logo's frames, in the order the header's locale table gives them.
const std::vector<std::string>& logoLocales() {
    // An entry's place decides its frame: `logo` labels index i as frame i + 1, so "_en_US" at
    // index 1 is frame 2. Inserting or moving an entry shifts the frames after it.
    static const std::vector<std::string> l = {"_pt_BR", "_en_US", "_it_IT", "_de_DE", "_fr_FR", "_es_ES"};
    return l;
}

/// A round count with its number in `text`, which lets taps through.
MovieClipPtr counterBadge(const std::string& name, double d) {
    auto mc = TopProfileHeaderClips::holder(name);
    mc->addChild(K::roundRect(d, d, d / 2, K::RED, 1, 2, K::WHITE));
    // The text box is as wide as the badge and centred, so longer numbers stay in the middle. For
    // a badge of 28 the font size is 15.4 and the text starts at y 3.36.
    auto t = K::text("text", "0", d * 0.55, K::WHITE, true, "center", d);
    t->setY(d * 0.12);
    t->setMouseEnabled(false);
    mc->addChild(t);
    // Hidden from the start, so that the placeholder "0" is not seen before a real count is set.
    mc->setVisible(false);
    return mc;
}

/// The user's picture in a round frame, its picture holder `avatarImage`.
MovieClipPtr avatar(double d) {
    auto mc = TopProfileHeaderClips::holder("avatar");
    mc->addChild(K::roundRect(d, d, d / 2, 0xFFFFFF, 0.2, 2, K::WHITE));
    auto image = TopProfileHeaderClips::holder("avatarImage");
    // An unseen square gives the picture holder its full size d by d while no picture is in it
    // yet.
    image->addChild(K::rect(d, d, 0xFFFFFF, 0));
    mc->addChild(image);
    mc->setButtonMode(true);
    return mc;
}

// The logo with one labelled frame per locale, stopped on the first. In landscape the emblem is 36
// high, the word starts at x 44 and is lowered by (36 - 30) / 2 = 3 to centre on it; the tap face
// is 36 + 8 + 110 = 154 wide.
MovieClipPtr logo(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("logo");
    const auto& locales = logoLocales();
    mc->setTotalFrames(static_cast<int>(locales.size()));
    for (size_t i = 0; i < locales.size(); ++i) mc->addLabel(locales[i], static_cast<int>(i) + 1);
    const double e = land ? 36 : 42;
    // The whole logo takes taps, the gap between the emblem and the word too.
    mc->placeChild(K::rect(e + 8 + (land ? 110 : 120), e, 0xFFFFFF, 0));
    mc->placeChild(K::emblem("emblem", e));
    auto word = K::brandClip("word", land ? 22 : 24, K::WHITE);
    word->setX(e + 8);
    word->setY((e - (land ? 30 : 33)) / 2);
    mc->placeChild(word);
    mc->gotoAndStop(1);
    // With the children out of play, a tap on the emblem, the word or the gap counts as a tap on
    // the logo itself.
    mc->setMouseChildren(false);
    return mc;
}

// The menu icon as one button: the icon's parts take no taps of their own, so the target is the
// clip named `menu`.
MovieClipPtr menuButton(double d) {
    auto menu = TopProfileHeaderClips::holder("menu");
    menu->addChild(K::menuIcon(d));
    menu->setMouseChildren(false);
    menu->setButtonMode(true);
    return menu;
}

/// The coin counter: a pill with a coin and the app's counting widget; frames "noVip" and "vip".
MovieClipPtr coins(double w, double h) {
    auto mc = K::labelled({"noVip", "vip"});
    mc->setName("coins");
    // The last two numbers given to `place` are the first and last frame of the child. The plain
    // pill is on frame 1 and the gold-rimmed one on frame 2, while coin and counter span both and
    // so keep their state when the look changes.
    K::place(*mc, K::roundRect(w, h, h / 2, 0x000000, 0.28), 0, 0, 1, 1);
    K::place(*mc, K::roundRect(w, h, h / 2, 0x000000, 0.28, 2, K::GOLD), 0, 0, 2, 2);
    K::place(*mc, K::barCoin(h), 0, 0, 1, 2);
    auto counter = std::make_shared<UserCredit>();
    counter->setName("counter");
    // The scale also shrinks the counter's vertical offset: at a height of 36 it stands at y 18 +
    // 6 * 19 / 36, about 21.2.
    const double scale = 19.0 / 36;
    counter->setScaleX(scale);
    counter->setScaleY(scale);
    K::place(*mc, counter, w - 16, h / 2 + 6 * scale, 1, 2);
    mc->gotoAndStop(1);
    mc->setMouseChildren(false);
    // The whole pill is the counter's tap: the credits side menu.
    mc->setButtonMode(true);
    // The listener captures nothing, so it holds no reference back to the pill, and it is
    // registered with the pill's own owner.
    mc->addEventListener(
        pf::MouseEvent::CLICK, [](pf::Event&) { UserCredit::openCreditSideMenu(); }, mc->owner());
    return mc;
}

/// The bar: plain and VIP looks ("vexa_noVip", "vexa_vip").
MovieClipPtr userTop(bool land) {
    // Both names are landscape measures, so the portrait width is `LAND_H`.
    const double w = land ? K::LAND_W : K::LAND_H, h = TopProfileHeaderClips::barHeight(land);
    auto top = K::labelled({"vexa_noVip", "vexa_vip"});
    top->setName("userTop");
    K::place(*top, K::rect(w, h, K::BRAND), 0, 0, 1, 1);
    K::place(*top, K::rect(w, h, K::BRAND_DARK), 0, 0, 2, 2);
    auto gold = K::rect(w, 3, K::GOLD);
    K::place(*top, gold, 0, h - 3, 2, 2);
    const double d = land ? 40 : 46;
    auto back = K::iconButton("back", "back", d, 0x0B2748);
    K::place(*top, back, 14, (h - d) / 2, 1, 2);
    auto menu = menuButton(d);
    // Back, menu and logo run from the left with gaps of 10, and 4 more before the logo: in
    // landscape x is 14, 64 and 118, in portrait, with buttons of 46, it is 14, 70 and 130.
    K::place(*top, menu, 14 + d + 10, (h - d) / 2, 1, 2);
    const double e = land ? 36 : 42;
    K::place(*top, logo(land), 14 + 2 * (d + 10) + 4, (h - e) / 2, 1, 2);
    const double cw = 168, ch = land ? 36 : 40;
    // The profile block: inner `profile` with the avatar and the nick (landscape: and the arrow).
    auto block = TopProfileHeaderClips::holder("profile");
    // Two nested holders share the name `profile`. The inner one is a single button whose children
    // take no taps; the outer one exists so that the landscape badge can sit beside that button
    // and still be tapped by itself.
    auto inner = TopProfileHeaderClips::holder("profile");
    const double ad = land ? 48 : 0;
    if (land) {
        inner->addChild(K::roundRect(270, 56, 28, 0x000000, 0.22));
        auto a = avatar(ad);
        a->setX(4);
        a->setY(4);
        inner->addChild(a);
        auto arrow = K::labelled({"closed", "open"});
        arrow->setName("downArrow");
        // Frame 1 draws the triangle pointing down (closed), frame 2 pointing up (open), both in
        // the same 16 by 10 box so that the arrow does not jump.
        for (int f = 1; f <= 2; ++f) {
            auto s = std::make_shared<Shape>();
            s->graphics().beginFill(K::WHITE);
            if (f == 1) {
                s->graphics().moveTo(0, 0);
                s->graphics().lineTo(16, 0);
                s->graphics().lineTo(8, 10);
            } else {
                s->graphics().moveTo(0, 10);
                s->graphics().lineTo(16, 10);
                s->graphics().lineTo(8, 0);
            }
            s->graphics().endFill();
            K::place(*arrow, s, 0, 0, f, f);
        }
        arrow->gotoAndStop(1);
        arrow->setX(242);
        arrow->setY(23);
        inner->addChild(arrow);
    } else {
        inner->addChild(K::rect(cw, 30, 0xFFFFFF, 0));
        auto a = avatar(1);
        a->setVisible(false);
        inner->addChild(a);
    }
    auto alias =
        K::text("alias", "", land ? 22 : 20, K::WHITE, true, land ? "left" : "right", land ? 176 : cw);
    alias->setX(land ? ad + 14 : 0);
    alias->setY(land ? 14 : 2);
    alias->setMouseEnabled(false);
    inner->addChild(alias);
    // Taps on nick, avatar or arrow all arrive at the inner block as one button; a listener put on
    // one of those children would not be reached.
    inner->setMouseChildren(false);
    inner->setButtonMode(true);
    block->addChild(inner);
    if (land) {
        auto badge = counterBadge("notification", 28);
        badge->setX(36);
        badge->setY(-4);
        badge->setButtonMode(true);
        block->addChild(badge);
        // Laid out from the right edge: the block is 270 wide and ends 72 before the edge, and the
        // coin pill ends 20 before the block, so its x is w - 270 - 72 - 168 - 20 = w - 530.
        K::place(*top, block, w - 270 - 72, (h - 56) / 2, 1, 2);
        K::place(*top, coins(cw, ch), w - 270 - 72 - cw - 20, (h - ch) / 2, 1, 2);
    } else {
        const double av = 64;
        // In portrait the nick stands under the coin pill at the same x, w - 64 - 24 - 168 - 16 =
        // w - 272, with the avatar to their right from w - 82 to w - 18.
        K::place(*top, block, w - av - 24 - cw - 16, h - 36, 1, 2);
        K::place(*top, coins(cw, ch), w - av - 24 - cw - 16, 8, 1, 2);
        auto a = avatar(av);
        K::place(*top, a, w - av - 18, (h - av) / 2, 1, 2);
        auto badge = counterBadge("notification", 30);
        // This badge overlaps the avatar's upper right corner and is in front of it. With its
        // mouse input off, a tap there reaches the avatar; the landscape badge is a button of its
        // own instead.
        badge->setMouseEnabled(false);
        badge->setMouseChildren(false);
        K::place(*top, badge, w - 40, 4, 1, 2);
    }
    top->gotoAndStop(1);
    return top;
}

/// A count with its label in a pill: `<name>` the number, the label beside it.
void counterPill(MovieClip& panel, const std::string& name, const std::string& labelKey, double x, double y,
                 double w, bool tappable) {
    // The pill gets the suffix because the plain name belongs to the number inside it:
    // `trophyCounter` is the text, `trophyCounterPill` the thing to tap.
    auto pill = TopProfileHeaderClips::holder(name + "Pill");
    pill->addChild(K::roundRect(w, 44, 22, 0xF2F5FA, 1, 1, K::LINE));
    auto label = K::text("label", ResourceBundle::get(labelKey), 18, K::MUTED, true, "left", w - 70);
    label->setX(16);
    label->setY(10);
    label->setMouseEnabled(false);
    pill->addChild(label);
    auto count = K::text(name, "", 22, K::INK, true, "right", 60);
    count->setX(w - 74);
    count->setY(8);
    count->setMouseEnabled(false);
    pill->addChild(count);
    pill->setMouseChildren(false);
    pill->setButtonMode(tappable);
    pill->setX(x);
    pill->setY(y);
    panel.addChild(pill);
}

/// The e-mail with its confirmation mark (frame 1 confirmed, 2 waiting).
void emailLine(MovieClip& into, double x, double y) {
    auto email = K::text("email", "", 20, K::INK, false, "left", 0);
    email->setX(x);
    email->setY(y);
    into.addChild(email);
    auto check = K::labelled({"confirmed", "waiting"});
    check->setName("check");
    K::place(*check, K::roundRect(26, 26, 13, K::GREEN), 0, 0, 1, 1);
    K::place(*check, K::roundRect(26, 26, 13, K::GOLD), 0, 0, 2, 2);
    auto tick = std::make_shared<Shape>();
    tick->graphics().lineStyle(3, K::WHITE);
    tick->graphics().moveTo(6, 13);
    tick->graphics().lineTo(11, 19);
    tick->graphics().lineTo(20, 7);
    K::place(*check, tick, 0, 0, 1, 1);
    auto dots = K::text("dots", "…", 18, K::WHITE, true, "center", 26);
    K::place(*check, dots, 0, -2, 2, 2);
    check->gotoAndStop(1);
    // Only y is set. The e-mail is still empty here, so there is no text end to stand behind, and
    // the mark stays at x 0, unseen.
    check->setVisible(false);
    check->setY(y);
    into.addChild(check);
}

/// The level block `bottom`: the level text and the progress bars; the badge is added at run time.
MovieClipPtr bottom(double textX) {
    // The block's origin is not its left edge: `textX` says where the text lies from it. With 10
    // the text stands right of the origin, with -224 left of it; in portrait, at x 330, it starts
    // at 330 - 224 = 106.
    auto b = TopProfileHeaderClips::holder("bottom");
    // An unseen face over the text and the bars, so that the whole block takes the tap.
    auto face = K::rect(250, 60, K::WHITE, 0);
    face->setX(textX - 4);
    face->setY(-44);
    b->addChild(face);
    auto level = K::text("level", "", 22, K::INK, true, "left", 240);
    level->setX(textX);
    level->setY(-40);
    level->setVisible(false);
    b->addChild(level);
    auto progress2 = TopProfileHeaderClips::holder("progress2");
    // The track is 2 larger than the bar on all sides: 200 by 14 at (textX - 2, -6) around 196 by
    // 10 at (textX, -4). Changing one size means changing the other.
    progress2->addChild(K::roundRect(200, 14, 7, 0xE3E8F0));
    progress2->setX(textX - 2);
    progress2->setY(-6);
    progress2->setVisible(false);
    b->addChild(progress2);
    auto progress = TopProfileHeaderClips::holder("progress");
    auto bar = K::roundRect(196, 10, 5, K::GOLD);
    bar->setName("bar");
    // The bar is drawn at full length and its x scale is the progress: 0 is empty, 0.5 shows 98 of
    // 196.
    bar->setScaleX(0);
    progress->addChild(bar);
    progress->setX(textX);
    progress->setY(-4);
    progress->setVisible(false);
    b->addChild(progress);
    // The block takes a tap as a whole (it opens the performance panel).
    b->setMouseChildren(false);
    b->setButtonMode(true);
    return b;
}

/// The messaging statuses, in the frame order of the status faces.
const std::vector<std::string>& statusKeys() {
    // Indexed by frame number minus one in `statusFace`, together with its `dots` colours and
    // frame labels. The three lists must keep the same order, or a status shows another one's name
    // or colour.
    static const std::vector<std::string> k = {"messagingStatusOnline", "messagingStatusOffline",
                                               "messagingStatusInvisible"};
    return k;
}

/// A status face: frames 1 online, 2 offline, 3 invisible, each a coloured dot and its name.
MovieClipPtr statusFace(const std::string& name, double w, bool framed) {
    auto face = K::labelled({"ONLINE", "OFFLINE", "INVISIBLE"});
    face->setName(name);
    // The frame spans all three statuses, so only the dot and the name change. The switch's own
    // face goes without it, as the switch draws its pill itself.
    if (framed) K::place(*face, K::roundRect(w, 44, 0, K::WHITE, 1, 1, K::LINE), 0, 0, 1, 3);
    const uint32_t dots[] = {K::GREEN, K::MUTED, K::LINE};
    for (int f = 1; f <= 3; ++f) {
        K::place(*face, K::roundRect(16, 16, 8, dots[f - 1]), 16, 14, f, f);
        K::place(*face,
                 K::text("label", ResourceBundle::get(statusKeys()[f - 1]), 18, K::INK, true, "left", w - 60),
                 42, 10, f, f);
    }
    face->gotoAndStop(1);
    face->setMouseChildren(false);
    return face;
}

/// The messaging status switch of the landscape panel: `status` (frames 1 closed, 2 open) shows the
/// status in `texts`; the two other statuses are offered by `option1` and `option2` below it.
void statusSwitch(MovieClip& panel, double x, double y, double w) {
    auto status = K::labelled({"closed", "open"});
    status->setName("status");
    K::place(*status, K::roundRect(w, 44, 22, 0xF2F5FA, 1, 1, K::LINE), 0, 0, 1, 1);
    K::place(*status, K::roundRect(w, 44, 22, K::WHITE, 1, 2, K::BRAND), 0, 0, 2, 2);
    // The face has its own three frames for the status and spans both frames of the switch, so
    // opening or closing does not change the status shown.
    K::place(*status, statusFace("texts", w, false), 0, 0, 1, 2);
    for (int f = 1; f <= 2; ++f) {
        auto arrow = std::make_shared<Shape>();
        arrow->graphics().beginFill(K::MUTED);
        const double ax = w - 30, ay = 18;
        if (f == 1) {
            arrow->graphics().moveTo(ax, ay);
            arrow->graphics().lineTo(ax + 14, ay);
            arrow->graphics().lineTo(ax + 7, ay + 8);
        } else {
            arrow->graphics().moveTo(ax, ay + 8);
            arrow->graphics().lineTo(ax + 14, ay + 8);
            arrow->graphics().lineTo(ax + 7, ay);
        }
        arrow->graphics().endFill();
        K::place(*status, arrow, 0, 0, f, f);
    }
    status->gotoAndStop(1);
    status->setMouseChildren(false);
    status->setButtonMode(true);
    status->setX(x);
    status->setY(y);
    panel.addChild(status);
    // The options are children of the panel, not of `status`, whose children take no taps. They
    // sit one row of 44 apart: with the switch at y 56 they are at 100 and 144, hidden while it is
    // closed.
    for (int i = 1; i <= 2; ++i) {
        auto option = statusFace("option" + std::to_string(i), w, true);
        option->setButtonMode(true);
        option->setX(x);
        option->setY(y + 44 * i);
        option->setVisible(false);
        panel.addChild(option);
    }
}

// A gear as one button: a ring of radius 11 with four teeth.
MovieClipPtr gearButton() {
    auto mc = TopProfileHeaderClips::holder("config");
    mc->addChild(K::roundRect(52, 52, 26, K::BRAND));
    auto g = std::make_shared<Shape>();
    g->graphics().lineStyle(4, K::WHITE);
    g->graphics().drawCircle(26, 26, 11);
    for (int i = 0; i < 4; ++i) {
        // The teeth go right, down, left and up for i from 0 to 3. For i = 0, dx is 15 and dy 0,
        // so the line runs from x 26 + 11.25 to 26 + 18, starting at the ring's edge.
        const double dx = i % 2 ? 0 : (i == 0 ? 15 : -15), dy = i % 2 ? (i == 1 ? 15 : -15) : 0;
        g->graphics().moveTo(26 + dx * 0.75, 26 + dy * 0.75);
        g->graphics().lineTo(26 + dx * 1.2, 26 + dy * 1.2);
    }
    mc->addChild(g);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

// The user panel of frame 2. The trees differ by orientation: in landscape the e-mail is inside
// `userInfo`, beside the VIP and expiry texts, while in portrait it is a direct child of `user`,
// and those texts and the status switch do not exist. A lookup of them must allow for that.
MovieClipPtr userPanel(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H, h = TopProfileHeaderClips::panelHeight(land);
    auto user = TopProfileHeaderClips::holder("user");
    user->addChild(K::rect(w, h, K::WHITE));
    user->addChild(K::rect(w, 1, K::LINE));
    if (land) {
        auto info = TopProfileHeaderClips::holder("userInfo");
        emailLine(*info, 24, 10);
        auto vip =
            K::text("passportTxt", ResourceBundle::get("profileHeaderVip"), 18, K::GOLD, true, "left", 0);
        vip->setX(24);
        vip->setY(42);
        vip->setVisible(false);
        info->addChild(vip);
        auto expires = K::text("expiresText", ResourceBundle::get("profileHeaderExpires"), 16, K::MUTED,
                               false, "left", 0);
        expires->setX(24);
        expires->setY(72);
        expires->setVisible(false);
        info->addChild(expires);
        auto date = K::text("expira", "", 16, K::INK, true, "left", 160);
        date->setX(150);
        date->setY(72);
        date->setVisible(false);
        info->addChild(date);
        user->addChild(info);
        counterPill(*user, "trophyCounter", "trophy", 330, 8, 200, true);
        counterPill(*user, "achievementsCounter", "achievements", 330, 56, 200, true);
        counterPill(*user, "notificationCounter", "notifications", 546, 8, 200, true);
        auto b = bottom(10);
        b->setX(840);
        b->setY(70);
        user->addChild(b);
        auto gear = gearButton();
        gear->setX(w - 52 - 24);
        gear->setY((h - 52) / 2);
        user->addChild(gear);
        // Last, so its open choice lies over the rest of the panel.
        statusSwitch(*user, 546, 56, 200);
    } else {
        emailLine(*user, 24, 14);
        // Three pills, two gaps of 12 and margins of 24 fill the width: 3 * pw + 24 + 48 = w.
        const double pw = (w - 48 - 24) / 3;
        counterPill(*user, "trophyCounter", "trophy", 24, 56, pw, true);
        counterPill(*user, "achievementsCounter", "achievements", 24 + pw + 12, 56, pw, true);
        counterPill(*user, "notificationCounter", "notifications", 24 + 2 * (pw + 12), 56, pw, true);
        auto b = bottom(-224);
        b->setX(330);
        b->setY(156);
        user->addChild(b);
        auto gear = gearButton();
        gear->setX(w - 52 - 24);
        gear->setY(118);
        user->addChild(gear);
    }
    return user;
}

/// An input on a rounded field: the field's text `name`, its background `name` + "BG" (the nick's
/// `nickBG`; frames 1 read only, 2 editable).
MovieClipPtr inputField(const std::string& name, double w, const std::string& placeholderKey) {
    auto bg = K::labelled({"readOnly", "editable"});
    bg->setName(TopProfileHeaderClips::fieldBackground(name));
    K::place(*bg, K::roundRect(w, 60, 14, K::FIELD, 1, 2, K::LINE), 0, 0, 1, 1);
    K::place(*bg, K::roundRect(w, 60, 14, K::WHITE, 1, 2, K::BRAND_LIGHT), 0, 0, 2, 2);
    auto label = K::text("label", ResourceBundle::get(placeholderKey), 14, K::MUTED, true, "left", w - 28);
    K::place(*bg, label, 14, 4, 1, 2);
    // The input is a child of its background and spans both frames, so switching between read only
    // and editable keeps the typed text. To reach it, go through the clip named by
    // `fieldBackground`.
    auto t = K::input(name, 22, w - 28, 34);
    K::place(*bg, t, 14, 20, 1, 2);
    // Fields start editable; a read-only one has to be put on frame 1 afterwards.
    bg->gotoAndStop(2);
    return bg;
}

/// A sex toggle: frame 1 not chosen, 2 chosen.
MovieClipPtr toggle(const std::string& name, const std::string& labelKey, double w) {
    auto mc = K::labelled({"off", "on"});
    mc->setName(name);
    K::place(*mc, K::roundRect(w, 56, 14, K::FIELD, 1, 2, K::LINE), 0, 0, 1, 1);
    K::place(*mc, K::roundRect(w, 56, 14, 0xE3EEFB, 1, 2, K::BRAND), 0, 0, 2, 2);
    auto label = K::text("label", ResourceBundle::get(labelKey), 20, K::INK, false, "center", w);
    K::place(*mc, label, 0, 14, 1, 2);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    mc->gotoAndStop(1);
    return mc;
}

/// The profile form of frame 3: `top` with the completion bar, `bottom` with the fields.
MovieClipPtr dataPanel(bool land) {
    const double w = land ? K::LAND_W : K::LAND_H;
    // What is left of the screen's height below the bar; the screen's sides swap with the
    // orientation.
    const double h = (land ? K::LAND_H : K::LAND_W) - TopProfileHeaderClips::barHeight(land);
    auto p = TopProfileHeaderClips::holder("profile");
    p->addChild(K::rect(w, h, 0xF6F8FC));
    auto top = TopProfileHeaderClips::holder("top");
    top->addChild(K::rect(w, 56, K::WHITE));
    auto title = K::text("title", ResourceBundle::get("sideMenuEditProfile"), 20, K::INK, true, "left", 300);
    title->setX(24);
    title->setY(14);
    top->addChild(title);
    auto progress = TopProfileHeaderClips::progressTrack("progress", 196, 12, 0xE3E8F0);
    // Relies on `progressTrack` naming its fill `bar`: the result is used without a check, so
    // renaming it there would crash here.
    progress->getChildByName("bar")->setScaleX(0);
    progress->setX(w - 196 - 100);
    progress->setY(22);
    top->addChild(progress);
    auto percent = K::text("percent", "0%", 20, K::INK, true, "right", 70);
    percent->setX(w - 24 - 70);
    percent->setY(14);
    top->addChild(percent);
    auto bottom = TopProfileHeaderClips::holder("bottom");
    auto bg = TopProfileHeaderClips::holder("bg");
    // An unseen face over the whole form area, so that the gaps between the fields belong to
    // `bottom` too.
    bg->addChild(K::rect(w, h - 56, 0xFFFFFF, 0));
    bottom->addChild(bg);
    // Landscape has two columns, with 24 at both edges and between them: 2 * col + 72 = w.
    // Portrait has one column between margins of 24.
    const double col = land ? (w - 72) / 2 : w - 48;
    auto put = [&](const DisplayObjectPtr& o, double x, double y) {
        o->setX(x);
        o->setY(y);
        bottom->addChild(o);
    };
    const double x2 = land ? 48 + col : 24, y0 = TopProfileHeaderClips::FORM_TOP,
                 step = TopProfileHeaderClips::FORM_STEP;
    put(inputField("alias", col, "nickSearch"), 24, y0);
    put(inputField("email", col, "emailLower"), 24, y0 + step);
    // The second group (name, sex, birth date) starts at the top of the right column in landscape
    // and on the third row in portrait, after nick and e-mail.
    const double r = land ? y0 : y0 + 2 * step;
    put(inputField("userName", col, "name"), x2, r);
    // The halves and thirds leave gaps of 16 and end flush with the column: 2 * half + 16 = col
    // and 3 * third + 32 = col.
    const double half = (col - 16) / 2;
    put(toggle("female", "female", half), x2, r + step);
    put(toggle("male", "male", half), x2 + half + 16, r + step);
    const double third = (col - 32) / 3;
    const char* dates[] = {"day", "month", "year"};
    const char* dateKeys[] = {"profileHeaderDay", "profileHeaderMonth", "profileHeaderYear"};
    for (int i = 0; i < 3; ++i)
        put(inputField(dates[i], third, dateKeys[i]), x2 + i * (third + 16), r + 2 * step);
    // A guest's first password: under the e-mail in landscape, above the save button in portrait.
    auto create = TopProfileHeaderClips::holder("createPass");
    auto pass = inputField("pass", col, "password");
    create->addChild(pass);
    if (auto t = pass->getChild<TextField>("pass")) t->setDisplayAsPassword(true);
    // Hidden because the form is built for a user who has a password; whoever shows it must also
    // move the save button to `saveY(land, true)`. In portrait the field lies on row 5, where the
    // button stands in the user's form, so the two would overlap.
    create->setVisible(false);
    put(create, 24, land ? y0 + 2 * step : y0 + 5 * step);
    auto save = K::button("save", ResourceBundle::get("update"), land ? 420 : col, 64, K::GREEN);
    // The kit's button calls its label `txt`; here it is renamed, so it is found as `text` only.
    if (auto label = save->getChild<TextField>("txt")) label->setName("text");
    put(save, land ? (w - 420) / 2 : 24, TopProfileHeaderClips::saveY(land, false));
    bottom->setY(56);
    p->addChild(bottom);
    // Added after `bottom`, so that fields scrolled upwards pass behind the title and completion
    // bar.
    p->addChild(top);
    return p;
}

}  // namespace

// An empty named clip to group parts in; it takes its size from what is added.
MovieClipPtr TopProfileHeaderClips::holder(const std::string& name) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    return mc;
}

// A track `total` with a fill `bar` of the same size in front. The fill starts full, so a caller
// that wants an empty one sets its x scale to 0, as `dataPanel` does.
MovieClipPtr TopProfileHeaderClips::progressTrack(const std::string& name, double w, double h,
                                                  uint32_t trackColour) {
    auto track = holder(name);
    auto total = K::roundRect(w, h, h / 2, trackColour);
    total->setName("total");
    track->addChild(total);
    auto bar = K::roundRect(w, h, h / 2, K::GREEN);
    bar->setName("bar");
    track->addChild(bar);
    return track;
}

// Assembles the whole header. A panel's frame number is part of the contract: 5, for one, must
// equal `ACHIEV_FRAME` of the achievements panel. The clip's name follows the symbol it is
// registered under.
MovieClipPtr TopProfileHeaderClips::header(bool land) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(land ? "TopProfileHeaderHoriz" : "TopProfileHeader");
    mc->setTotalFrames(FRAMES);
    const double h = barHeight(land);
    K::place(*mc, userPanel(land), 0, h, 2, 2);
    K::place(*mc, dataPanel(land), 0, h, 3, 3);
    K::place(*mc, TrophyPanelClips::trophyPanel(land), 0, h, 4, 4);
    K::place(*mc, AchievementPanelClips::achievPanel(land), 0, h, 5, 5);
    K::place(*mc, PerformancePanelClips::statsPanel(land), 0, h, 6, 6);
    // The bar last, so that it stands in front of the panels.
    K::place(*mc, userTop(land), 0, 0, 1, FRAMES);
    mc->gotoAndStop(1);
    return mc;
}

double TopProfileHeaderClips::saveY(bool land, bool guest) {
    // A guest's form, with its password, has the save button low on the scrolled part in both twins.
    if (guest) return 734;
    // The button takes the row after the last field, plus 8: three rows down in landscape, where
    // the columns have three rows at most, and five in portrait, where the single column has five
    // without the password.
    return FORM_TOP + (land ? 3 : 5) * FORM_STEP + 8;
}

MovieClipPtr TopProfileHeaderClips::notificationBox() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("NotificationBox");
    mc->addChild(K::roundRect(ENTRY_W, 64, 10, K::WHITE, 1, 1, K::LINE));
    auto color = std::make_shared<MovieClip>();
    // A strip of its own, named so that its colour can be set apart from the box; 48 high at y 8,
    // it is centred in the box's 64.
    color->setName("color");
    color->addChild(K::roundRect(10, 48, 5, 0x000000));
    color->setX(10);
    color->setY(8);
    mc->addChild(color);
    // The text starts empty at x 30, and its width of ENTRY_W - 44 leaves 14 free at the right.
    auto text = K::text("text", "", 18, K::INK, false, "left", ENTRY_W - 44);
    text->setX(30);
    text->setY(8);
    text->setMouseEnabled(false);
    mc->addChild(text);
    mc->setMouseChildren(false);
    mc->setButtonMode(true);
    return mc;
}

// Must run before the library is asked for these symbols. The factories capture nothing and build
// a new tree on each call, so two instances share no children.
void TopProfileHeaderClips::registerAll() {
    ClipLibrary::registerSymbol("TopProfileHeader", [] { return header(false); });
    ClipLibrary::registerSymbol("TopProfileHeaderHoriz", [] { return header(true); });
    ClipLibrary::registerSymbol("NotificationBox", [] { return notificationBox(); });
}

}  // namespace zt
