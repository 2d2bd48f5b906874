/*
 * Draws the notification list's screen and its entry cards in code and registers them with the
 * clip library. NotificationScreen creates them by symbol name, picks the frame for the
 * orientation and fills in the texts, so the child names and frame labels set here are what it
 * looks up. The category list serves twice, as the frame labels of a card's icon and as the input
 * that chooses the icon's art.
 */
#include "graphics/menu/NotificationClips.h"

#include "graphics/shell/ShellClipKit.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

/// A category icon: a coloured disc with a simple sign per category.
ShapePtr categoryArt(const std::string& category, double d) {
    // BRAND stays for "social" and for a name not tested below. The sign is split differently: a
    // bubble for social, a figure for user and a plain dot for the rest.
    uint32_t color = K::BRAND;
    if (category == "user") color = K::GREEN;
    if (category == "market") color = K::GOLD;
    if (category == "system") color = K::MUTED;
    if (category == "gift") color = K::RED;
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(color);
    g.drawCircle(d / 2, d / 2, d / 2);
    g.endFill();
    g.beginFill(K::WHITE);
    if (category == "social") {
        // A speech bubble.
        g.drawRoundRect(d * 0.22, d * 0.26, d * 0.56, d * 0.38, d * 0.16, d * 0.16);
        g.endFill();
        g.beginFill(K::WHITE);
        g.moveTo(d * 0.34, d * 0.6);
        g.lineTo(d * 0.3, d * 0.78);
        g.lineTo(d * 0.48, d * 0.62);
    } else if (category == "user") {
        g.drawCircle(d / 2, d * 0.38, d * 0.14);
        g.endFill();
        g.beginFill(K::WHITE);
        g.drawRoundRect(d * 0.26, d * 0.56, d * 0.48, d * 0.2, d * 0.2, d * 0.2);
    } else {
        g.drawCircle(d / 2, d / 2, d * 0.14);
    }
    g.endFill();
    return s;
}

}  // namespace

const std::vector<std::string>& NotificationClips::categories() {
    // The order sets the frames: "social" is frame 1, where entry() leaves the icon, and "gift" is
    // frame 5.
    static const std::vector<std::string> names = {"social", "user", "market", "system", "gift"};
    return names;
}

MovieClipPtr NotificationClips::entry(bool land) {
    // The white back takes h - 12 of the height, and the icon is centred on that: its top is at
    // (100 - 12 - 60) / 2 = 14 in landscape and (130 - 12 - 72) / 2 = 23 in portrait.
    const double w = listWidth(land), h = land ? 100 : 130, d = land ? 60 : 72;
    auto mc = std::make_shared<MovieClip>();
    mc->setName(land ? "NotificationPanelHoriz" : "NotificationPanelVert");
    auto bg = std::make_shared<MovieClip>();
    bg->setName("bg");
    bg->addChild(K::roundRect(w, h - 12, 16, K::WHITE, 1, 1.5, K::LINE));
    bg->setButtonMode(true);
    mc->addChild(bg);
    auto category = K::labelled(categories());
    category->setName("category");
    for (size_t i = 0; i < categories().size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        K::place(*category, categoryArt(categories()[i], d), 0, 0, f, f);
    }
    category->gotoAndStop(1);
    category->setX(18);
    category->setY((h - 12 - d) / 2);
    category->setMouseEnabled(false);
    mc->addChild(category);
    // The text box ends 76 short of the card's right edge, before the close button that starts 48
    // short of it. In landscape it runs from 94 to 924, with the button at 952.
    auto text = K::text("panelText", "", land ? 22 : 24, K::INK, false, "left", w - d - 110);
    text->setHeight(h - 30);
    text->setX(d + 34);
    text->setY(land ? 16 : 20);
    mc->addChild(text);
    auto time = K::text("panelTime", "", 16, K::MUTED, false, "right", 120);
    time->setX(w - 140);
    time->setY(h - 40);
    mc->addChild(time);
    auto close = K::iconButton("close", "close", 36, K::MUTED);
    close->setX(w - 48);
    close->setY(10);
    mc->addChild(close);
    return mc;
}

MovieClipPtr NotificationClips::notificationScreen() {
    auto mc = K::labelled({"land", "port"});
    mc->setName("NotificationScreen");
    auto notification = K::labelled({"land", "port"});
    notification->setName("notification");
    // Frame 1 is landscape and frame 2 portrait, with width and height swapped. Both get children
    // of the same names, so NotificationScreen sets the frame before it looks one up.
    for (int land = 1; land >= 0; --land) {
        const int f = land ? 1 : 2;
        const double w = land ? K::LAND_W : K::LAND_H, h = land ? K::LAND_H : K::LAND_W;
        const double bar = land ? 80 : 96;
        K::place(*notification, K::rect(w, h, 0xF2F5FA), 0, 0, f, f);
        auto topo = std::make_shared<MovieClip>();
        topo->setName("topo");
        topo->addChild(K::rect(w, bar, K::BRAND));
        auto icon = K::labelled({"notification"});
        icon->setName("icon");
        auto bell = std::make_shared<Shape>();
        bell->graphics().beginFill(K::GOLD);
        bell->graphics().drawRoundRect(6, 4, 32, 30, 14, 14);
        bell->graphics().drawCircle(22, 38, 6);
        bell->graphics().endFill();
        icon->placeChild(bell, 1, 1);
        icon->setX(w / 2 - 190);
        icon->setY((bar - 46) / 2);
        topo->addChild(icon);
        auto title = K::text("title", "", land ? 30 : 32, K::WHITE, true, "center", 320);
        title->setX(w / 2 - 160);
        title->setY((bar - 44) / 2);
        topo->addChild(title);
        topo->setMouseChildren(false);
        K::place(*notification, topo, 0, 0, f, f);
        K::place(*notification, K::iconButton("back", "back", 56, K::BRAND_DARK), 14, (bar - 56) / 2, f, f);
        K::place(*notification, K::iconButton("close", "close", 56, K::RED), w - 70, (bar - 56) / 2, f, f);
        auto none = K::text("noMsgText", "", 26, K::MUTED, false, "center", w - 80);
        K::place(*notification, none, 40, bar + 120, f, f);
        auto sc = std::make_shared<MovieClip>();
        sc->setName("sc");
        // Alpha 0: an unseen rectangle that gives the list area its size before an entry is added.
        sc->addChild(K::rect(listWidth(land), listHeight(land), 0xF2F5FA, 0));
        K::place(*notification, sc, (w - listWidth(land)) / 2, bar + 16, f, f);
    }
    notification->gotoAndStop(1);
    // One `notification` spans both frames of the outer clip, so the inner clip's own frame has to
    // be set as well.
    K::place(*mc, notification, 0, 0, 1, 2);
    mc->gotoAndStop(1);
    return mc;
}

void NotificationClips::registerAll() {
    // The library is handed factories rather than finished clips, and this has to run before the
    // symbols are asked for.
    ClipLibrary::registerSymbol("NotificationScreen", [] { return notificationScreen(); });
    ClipLibrary::registerSymbol("NotificationPanelHoriz", [] { return entry(true); });
    ClipLibrary::registerSymbol("NotificationPanelVert", [] { return entry(false); });
}

}  // namespace zt
