/*
 * Builds a menu panel that slides in over a screen, with a header of tabs, a draggable list of
 * rows and a scroll indicator. The constructor lays out the panel hidden. Rows are then stacked
 * downwards with addRow and addEntry, and finishRows closes the list with the version row and
 * measures it for scrolling. toggle moves the panel in and out and registers it on the active
 * screen, and removeNow undoes both. The running height rowsY_ links the row methods, so
 * setListTop and the rows must come before finishRows.
 */
#include "graphics/menu/SideMenu.h"

#include "graphics/menu/BottomBar.h"

#include <algorithm>
#include <cmath>

#include "graphics/menu/MenuTap.h"
#include "graphics/news/NewsLoader.h"

#include <ctime>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Palette.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

namespace {

/// The drawn glyph of a row's icon frame, where the drawn set names it otherwise.
std::string drawnGlyph(const std::string& frame) {
    if (frame == "ranking") return "trofeu";
    if (frame == "notification") return "chat";
    if (frame == "dailyMissions") return "desafio";
    return frame;
}

std::string upperText(const std::string& s) {
    return TableText::upperLabel(s);
}

/// A round tab of the header: a light disc with a glyph of the menu it leads to.
pf::SpritePtr tabButton(const std::string& name, const std::string& icon, double size) {
    auto b = std::make_shared<pf::Sprite>();
    b->setName(name);
    auto disc = std::make_shared<pf::Shape>();
    disc->graphics().beginFill(0xFFFFFF, 0.14);
    disc->graphics().drawCircle(0, 0, size / 2);
    disc->graphics().endFill();
    b->addChild(disc);
    // The glyph takes 78% of the disc's diameter, so the disc shows as a rim around it.
    auto glyph = TableClips::iconClip({icon}, size * 0.78);
    glyph->setName("glyph");
    b->addChild(glyph);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    return b;
}

}  // namespace

SideMenu::SideMenu(Kind kind, const std::string& headerFrame) : kind_(kind) {
    // The orientation is read once; the later layout, scroll and banner code uses this stored
    // value.
    landscape_ = Screen::isLandscape();
    const auto& m = TableMenuLayout::of(landscape_);
    height_ = landscape_ ? Screen::getBaseH() : std::max(Screen::getBaseH(), Screen::getMaxH());
    // Fallback for a screen that reports no height yet, so the list and its hit area never get a
    // zero or negative height.
    if (height_ <= 0) height_ = landscape_ ? 640 : 1137;
    addLabel("land", 1);
    addLabel("port", 1);
    auto side = std::make_shared<pf::MovieClip>();
    side->setName("sideMenu");
    // The profile panel's background and list area have a frame of their own for a taller phone.
    const bool framed = kind_ == Kind::Profile && !landscape_;
    // The framed profile panel is built at the base height and gets the real height as its last
    // argument; the other panels are built at the real height and pass 0 there.
    TableClips::buildSideMenu(*side, landscape_, framed ? Screen::getBaseH() : height_, landscape_ ? 1137 : 640,
                              framed ? height_ : 0);
    if (framed)
        for (const char* part : {"bg", "sc"})
            if (auto clip = side->getChild<pf::MovieClip>(part)) clip->gotoAndStop(Screen::isUltraWide() ? 2 : 1);
    addChild(side);
    // The overlay is transparent and serves as a tap target that closes the menu. It takes no taps
    // until toggle opens the panel.
    if (auto overlay = side->getChild<pf::Sprite>("overlay")) {
        overlay->setAlpha(0);
        overlay->setMouseEnabled(false);
        menuTap(overlay, owner(), [this] { toggle(true); });
    }
    if (auto header = side->getChild<pf::Sprite>("top")) {
        header->setButtonMode(false);
        if (auto arrow = header->getChildByName("closeArrow")) arrow->setVisible(false);
    }
    buildTabs(headerFrame);
    auto sc = side->getChild<pf::Sprite>("sc");
    list_ = std::make_shared<pf::Sprite>();
    list_->setName("list");
    // The fill is transparent but gives the list a surface to be dragged by, also where no row
    // lies. finishRows redraws it once the list's top is known.
    list_->graphics().beginFill(0xFFFFFF, 0);
    list_->graphics().drawRect(0, 0, m.width, height_ - m.headerHeight);
    list_->graphics().endFill();
    if (sc) sc->addChild(list_);
    // The home list on a tall portrait phone: the list area is stretched to its full height and the
    // rows in it are shrunk.
    if (kind_ == Kind::Home && Screen::isPortraitUltraWide() && sc) {
        // Setting the height changes the vertical scale of the list area, which also stretches
        // what is in it; rowScale_ works against that in stack and finishRows, and finishRows
        // reads the scale back for bgHeight_.
        sc->setHeight(TALL_LIST_HEIGHT);
        rowScale_ = 0.8;
    }
    // The coins panel leaves the taps to the drag itself; the other two stop their rows' taps while a
    // drag moves and place their indicator anew.
    DragableObject::ClickCallback enable, disable;
    if (kind_ != Kind::Credits) {
        enable = [this](pf::Event*) { list_->setMouseChildren(true); };
        disable = [this](pf::Event*) {
            list_->setMouseChildren(false);
            updateScroll();
        };
    }
    drag_ = std::make_unique<DragableObject>(list_, nullptr, nullptr, std::move(enable), std::move(disable),
                                             false, false, std::nullopt, -1, true);
    // The height of the drag's bounds, handed over in finishRows: 500 in portrait, 100 for the
    // landscape coins panel and 200 for the other landscape panels.
    boundsH_ = !landscape_ ? 500 : kind_ == Kind::Credits ? 100 : 200;
    setVisible(false);
}

// Defined here because drag_ is a unique_ptr, whose deletion needs the complete DragableObject
// type.
SideMenu::~SideMenu() = default;

// Builds a clip of two frames that differ in the ring alone: white and translucent for "noVip",
// gold and opaque for "vip". The ring is a disc 3 wider in radius than the face in front of it, so
// a size of 50 gives radii 28 and 25. Without a user the clip stays on "noVip".
pf::MovieClipPtr SideMenu::userPicture(const std::string& name, double size) {
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    auto mc = std::make_shared<pf::MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(2);
    mc->addLabel("noVip", 1);
    mc->addLabel("vip", 2);
    for (int frame = 1; frame <= 2; ++frame) {
        auto ring = std::make_shared<pf::Shape>();
        ring->graphics().beginFill(frame == 2 ? ClipArt::GOLD : 0xFFFFFF, frame == 2 ? 1 : 0.6);
        ring->graphics().drawCircle(size / 2, size / 2, size / 2 + 3);
        ring->graphics().endFill();
        mc->placeChild(ring, frame, frame);
    }
    auto holder = std::make_shared<pf::MovieClip>();
    holder->setName("avatar");
    auto image = std::make_shared<pf::MovieClip>();
    image->setName("avatarImage");
    auto face = std::make_shared<pf::Shape>();
    face->graphics().beginFill(0xE6EAF2);
    face->graphics().drawCircle(size / 2, size / 2, size / 2);
    face->graphics().endFill();
    image->addChild(face);
    holder->addChild(image);
    mc->addChild(holder);
    mc->gotoAndStop(vip ? "vip" : "noVip");
    // The avatar is requested just for a signed-in user; otherwise the plain disc drawn above
    // remains as the picture.
    if (user && DIVUUser::isLogged()) DIVUUser::getUserAvatar(user->alias, image);
    return mc;
}

// Lays the header out from the right edge leftwards: the close cross first, then a tab for each
// other menu. In landscape the size is 46, so the cross is centred 37 from the right edge and the
// tabs follow at 95 and 153. The title gets the space that is left.
void SideMenu::buildTabs(const std::string& headerFrame) {
    const auto& m = TableMenuLayout::of(landscape_);
    auto side = getChild<pf::MovieClip>("sideMenu");
    topo_ = std::make_shared<pf::Sprite>();
    topo_->setName("topo");
    const double size = landscape_ ? 46 : 56;
    const double cy = m.headerHeight / 2;
    double x = m.width - size / 2 - 14;
    auto close = ClipArt::closeCross("close", size / 2 - 2);
    close->setX(x);
    close->setY(cy);
    topo_->addChild(close);
    menuTap(close, owner(), [this] { toggle(true); });
    struct Tab {
        const char* name;
        const char* icon;
        Kind kind;
    };
    for (const Tab& t : {Tab{"homeBtn", "config", Kind::Home}, Tab{"profileBtn", "avatar", Kind::Profile},
                         Tab{"creditsBtn", "extrato", Kind::Credits}}) {
        // The menu gives itself no tab, and the profile and coins tabs need a signed-in user. A
        // skipped tab leaves no gap, because x moves after these checks.
        if (t.kind == kind_) continue;
        if (t.kind != Kind::Home && !DIVUUser::isLogged()) continue;
        x -= size + 12;
        pf::DisplayObjectPtr b;
        if (t.kind == Kind::Profile) {
            // The profile tab is the user's own picture, with its VIP ring.
            auto picture = userPicture(t.name, size - 6);
            // The picture is drawn from its top left corner while tabButton draws around its
            // centre, so the picture is shifted by half its size to line up.
            picture->setX(x - (size - 6) / 2);
            picture->setY(cy - (size - 6) / 2);
            picture->setButtonMode(true);
            picture->setMouseChildren(false);
            b = picture;
        } else {
            auto tab = tabButton(t.name, t.icon, size);
            tab->setX(x);
            tab->setY(cy);
            b = tab;
        }
        topo_->addChild(b);
        // The kind is copied for the tap handler, because t refers to an element of a list that is
        // gone when the loop ends.
        const Kind to = t.kind;
        menuTap(b, owner(), [this, to] { switchTo(to); });
    }
    // The card: the menu's title, turned over when the menu gives way to another.
    const double tabsLeft = x - size / 2;
    card_ = std::make_shared<pf::MovieClip>();
    card_->setName("card");
    card_->setTotalFrames(12);
    // The two stops split the card into two turns: played from frame 1 it halts at 6, and from
    // frame 7 at 12. The script holds a raw pointer because the clip owns the script; a shared one
    // would keep the clip alive for good.
    for (int frame : {6, 12}) card_->addFrameScript(frame, [c = card_.get()] { c->stop(); });
    auto holder = std::make_shared<pf::MovieClip>();
    holder->setName("cardTxt");
    // The card starts at x 28 and is tabsLeft - 40 wide, which leaves 12 before the leftmost
    // button. The minimum of 40 keeps the width positive when the buttons take nearly the whole
    // header.
    auto title = ClipArt::text("cardTxt", "", m.fontSize * 1.05, 0xFFFFFF, true, "left",
                               std::max(40.0, tabsLeft - 40), m.fontSize * 1.6);
    title->setMouseEnabled(false);
    holder->addChild(title);
    card_->addChild(holder);
    card_->setX(28);
    card_->setY((m.headerHeight - m.fontSize * 1.6) / 2);
    card_->gotoAndStop(1);
    card_->setMouseEnabled(false);
    card_->setMouseChildren(false);
    topo_->addChild(card_);
    // The panel's own title is hidden because the card takes its place; setCardText fills it.
    if (auto header = side ? side->getChild<pf::Sprite>("top") : nullptr)
        if (auto t = header->getChild<pf::TextField>("title")) t->setVisible(false);
    topoFrame_ = headerFrame;
    if (side) side->addChild(topo_);
}

// Starts the card's turn and reports the wanted menu through onSwitch 0.06 s later, so the turn is
// seen to begin. Going to Credits, or from Credits to Profile, plays from frame 1; other changes,
// such as Home to Profile, play from 7. The weak pointer makes the delayed call do nothing if the
// menu is gone by then.
void SideMenu::switchTo(Kind to) {
    if (card_)
        card_->gotoAndPlay(to == Kind::Credits || (to == Kind::Profile && kind_ == Kind::Credits) ? 1 : 7);
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    owner().delayedCall(0.06, [weak, to] {
        auto me = std::static_pointer_cast<SideMenu>(weak.lock());
        if (me && me->onSwitch) me->onSwitch(to);
    });
}

void SideMenu::setCardText(const std::string& text) {
    auto holder = card_ ? card_->getChild<pf::MovieClip>("cardTxt") : nullptr;
    auto t = holder ? holder->getChild<pf::TextField>("cardTxt") : nullptr;
    if (!t) return;
    t->setText(text);
    ClipArt::fitToWidth(*t);
}

// Gives null when the panel has no such child, so callers check the result before using it.
pf::SpritePtr SideMenu::panelChild(const std::string& name) const {
    auto side = getChild<pf::MovieClip>("sideMenu");
    return side ? side->getChild<pf::Sprite>(name) : nullptr;
}

// Must run before finishRows, which takes the visible height of the list from listTop_ and places
// the indicator by it.
void SideMenu::setListTop(double y) {
    listTop_ = y;
    if (auto sc = panelChild("sc")) sc->setY(y);
}

void SideMenu::fitLabel(pf::TextField& label) const {
    // A label of two lines takes a taller box; the home menu's landscape rows have a lower limit.
    const double limit = !landscape_ ? 60 : kind_ == Kind::Home ? 45 : 50;
    const double box = !landscape_ ? 70 : kind_ == Kind::Home ? 55 : 70;
    // The text must be set before this measurement. In landscape, a text 48 high is over the home
    // limit of 45 and gets a box of 55 at y 7, while on a profile row it stays under 50 and is
    // just placed at 18.4.
    if (label.textHeight() > limit) {
        label.setHeight(box);
        label.setY(landscape_ ? 7 : 15.3);
    } else {
        label.setY(landscape_ ? 18.4 : 31.65);
    }
}

// The label key serves three ends: the text's resource key, the clip's name and the key that row()
// looks up. If the library has no such clip, nothing is stacked and the result is null.
pf::MovieClipPtr SideMenu::addRow(const std::string& labelKey, const std::string& icon,
                                  std::function<void()> tap) {
    const auto& m = TableMenuLayout::of(landscape_);
    auto clip = std::dynamic_pointer_cast<pf::MovieClip>(
        pf::ClipLibrary::create(landscape_ ? "SideMenuItensLand" : "SideMenuItensPort"));
    if (!clip) return nullptr;
    clip->setName(labelKey);
    if (auto i = clip->getChild<pf::MovieClip>("icon")) {
        if (i->frameOfLabel(icon) > 0) {
            i->gotoAndStop(icon);
        } else {
            // An icon the shared menu art has no frame for: drawn on its own, with that label.
            auto own = TableClips::iconClip({drawnGlyph(icon)}, m.iconSize);
            own->setName("icon");
            own->addLabel(icon, 1);
            own->setX(i->x());
            own->setY(i->y());
            // The drawn icon goes in at the old icon's depth, so the index has to be read before
            // the old one is removed.
            clip->addChildAt(own, clip->getChildIndex(i.get()));
            clip->removeChild(i.get());
        }
    }
    if (auto label = clip->getChild<pf::TextField>("itemText")) {
        label->setText(upperText(ResourceBundle::get(labelKey)));
        fitLabel(*label);
    }
    if (auto promo = clip->getChildByName("promo")) promo->setVisible(false);
    stack(labelKey, clip, std::move(tap));
    return clip;
}

// Common last step of addRow and addEntry: places the entry at rowsY_ and moves rowsY_ on by one
// shrunken row. With a row height of 100 and a rowScale_ of 0.8, each entry starts 80 below the
// one before. The scale is multiplied, not set, so that a scale the clip already has is kept.
void SideMenu::stack(const std::string& key, const pf::MovieClipPtr& entry, std::function<void()> tap) {
    entry->setScaleY(entry->scaleY() * rowScale_);
    entry->setY(rowsY_);
    rowsY_ += TableMenuLayout::of(landscape_).itemHeight * rowScale_;
    menuTap(entry, owner(), std::move(tap));
    Screen::addButtonFeedback(entry.get());
    drag_->_container->addChild(entry);
    // The keys and the rows grow together, since row() uses an index from one in the other.
    rowKeys_.push_back(key);
    rows_.push_back(entry);
}

// Puts a ready-made clip into a slot of its own, so that the row scale applied in stack does not
// overwrite the scale that fits the clip. A null clip adds nothing.
void SideMenu::addEntry(const std::string& name, const pf::DisplayObjectPtr& clip,
                        std::function<void()> tap) {
    const auto& m = TableMenuLayout::of(landscape_);
    if (!clip) return;
    auto slot = std::make_shared<pf::MovieClip>();
    slot->setName(name);
    // Fitted into the row's place, centred.
    const double w = clip->width(), h = clip->height();
    // Keeps 16 free at each side and 4 above and below. In a row of 432 × 98, a clip of 200 × 60
    // gets min(2, 1.5) = 1.5 and lands at x 66, y 4. A clip without a size keeps scale 1, which
    // avoids a division by zero.
    const double scale = w > 0 && h > 0 ? std::min((m.width - 32) / w, (m.itemHeight - 8) / h) : 1;
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    clip->setX((m.width - w * scale) / 2);
    clip->setY((m.itemHeight - h * scale) / 2);
    slot->addChild(clip);
    stack(name, slot, std::move(tap));
}

// Asks the server for a page address and opens it in the web view. When address is given it turns
// the answer into the final address; when empty the answer is used as it is. The callback does not
// capture the menu, so the answer may arrive after the menu is gone. An answer that is no web
// address is logged and leaves an open web view alone.
void SideMenu::openServerPage(const std::string& method, const std::vector<pf::Value>& args, int cacheMs,
                              std::function<std::string(const std::string&)> address) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    auto list = pf::List::make();
    for (const auto& a : args) list->push(a);
    c->get(
        method,
        [method, address](const pf::Value& answer) {
            const std::string url = answer.isText() ? answer.toText() : std::string();
            if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
                Logger::getLogger("SideMenu").warn("{}: no page address in the answer", method);
                return;
            }
            // The bar holds the one open web view: the shell reopens it on a rotation.
            BottomBar::closeWebViewer();
            WebViewer::closeWebView();
            BottomBar::webViewer = WebViewer::open(address ? address(url) : url);
        },
        cacheMs, list);
}

void SideMenu::askSignOut() {
    Screen::showChoiceOverlay(
        ResourceBundle::get("sideMenuDisconnectText"), std::string("no"), "yes",
        [](pf::Event& e) {
            e.stopPropagation();
            Screen::closeChoiceOverlay(&e);
        },
        [](pf::Event& e) {
            // The question is closed before signing out, and the active screen is looked up at the
            // tap, not when the question was shown.
            Screen::closeChoiceOverlay(&e);
            if (Screen* a = Screen::activeScreen()) a->logout();
        });
}

// Called once, after the last row: it appends the version row, whose end gives the total height
// for scrolling. A row stacked later would be missing from that total, and a second call would add
// a second version row.
void SideMenu::finishRows() {
    const auto& m = TableMenuLayout::of(landscape_);
    std::string version;
    if (auto* entry = Entry::getInstance()) version = entry->appVersion;
    if (version.empty()) version = Entry::getAppVersion();
    auto footer = std::dynamic_pointer_cast<pf::MovieClip>(
        pf::ClipLibrary::create(landscape_ ? "SideMenuVersionLand" : "SideMenuVersionPort"));
    if (footer) {
        footer->setName("version");
        if (auto t = footer->getChild<pf::TextField>("versionCode"))
            t->setText(ResourceBundle::get("version") + " " + version);
        if (auto t = footer->getChild<pf::TextField>("since")) {
            auto* loop = pf::EventLoop::currentOrNull();
            // wallNow counts milliseconds and time_t seconds, hence the division.
            const std::time_t now = static_cast<std::time_t>((loop ? loop->wallNow() : 0) / 1000);
            std::tm tm{};
            localtime_r(&now, &tm);
            // tm_year counts from 1900, so 124 gives 2024.
            t->setText(ResourceBundle::get("sideMenuSince", std::to_string(1900 + tm.tm_year)));
        }
        // The version row is placed like the others but with its own height and without stack, so
        // row() does not find it.
        footer->setScaleY(footer->scaleY() * rowScale_);
        footer->setY(rowsY_);
        rowsY_ += m.footerHeight * rowScale_;
        // The version row shows this version's change log, even when it was seen.
        menuTap(footer, owner(), [] { NewsLoader::showNewsChangelog(true); });
        Screen::addButtonFeedback(footer.get());
        drag_->_container->addChild(footer);
    }
    const double view = height_ - listTop_;
    if (list_) {
        // The list's hit area is redrawn, not stretched: a stretch would squash the rows.
        list_->graphics().clear();
        list_->graphics().beginFill(0xFFFFFF, 0);
        list_->graphics().drawRect(0, 0, m.width, view);
        list_->graphics().endFill();
    }
    drag_->setPanelBounds(pf::Rectangle(0, 0, m.width, boundsH_));
    // The list area's height as it stands in the panel.
    auto sc = panelChild("sc");
    bgHeight_ = view * (sc ? sc->scaleY() : 1);
    // Taken after the version row was added; updateScroll divides the drag position by it.
    dragTotalHeight_ = rowsY_;
    if (auto thumb = panelChild("scroll")) {
        const bool tallHome = kind_ == Kind::Home && Screen::isPortraitUltraWide();
        // The indicator is to the list area as the area is to the rows: an area of 600 with rows
        // of 900 gives 600 * 600 / 900 = 400. Rows of 500 fit, give 720, more than the area, and
        // so hide the indicator; an empty list gets bgHeight_ + 1 for the same effect. The tall
        // home list uses a fixed height instead.
        const double h = tallHome ? TALL_LIST_HEIGHT : rowsY_ > 0 ? bgHeight_ * bgHeight_ / rowsY_ : bgHeight_ + 1;
        thumb->setVisible(h <= bgHeight_);
        thumb->setHeight(h);
        thumb->setY(trackTop());
    }
}

void SideMenu::updateScroll() {
    auto thumb = panelChild("scroll");
    // Also leaves when the total height is not known yet, which keeps the division below from a
    // zero.
    if (!thumb || !drag_ || dragTotalHeight_ <= 0) return;
    const double t = trackTop(), h = thumb->height();
    const double p = drag_->_container->y() / dragTotalHeight_;
    // The container's y turns negative as the list scrolls, so the sign is flipped to move the
    // indicator down. With a track top of 100, an indicator of 400, a total of 900 and y at -225,
    // it goes to 0.25 * 400 + 100 = 200. The branches below keep it between the track top and the
    // end of the list area.
    const double r = std::trunc(-p * h + t);
    if (r < t)
        thumb->setY(t);
    else if (r + h - t > bgHeight_)
        thumb->setY(bgHeight_ - h + t);
    else
        thumb->setY(r);
}

// A negative scrollTrack_ stands for no track position of its own, and the list's top is used; 0
// is a valid position.
double SideMenu::trackTop() const {
    return scrollTrack_ >= 0 ? scrollTrack_ : listTop_;
}

// Gives the first row stacked under the key, or null when there is none.
pf::MovieClipPtr SideMenu::row(const std::string& labelKey) const {
    for (size_t i = 0; i < rowKeys_.size(); ++i)
        if (rowKeys_[i] == labelKey) return rows_[i];
    return nullptr;
}

double SideMenu::slideDistance() const {
    // The entries' width: the panel is wider so that its far edge stays under the screen's edge.
    return TableMenuLayout::of(landscape_).width * scaleX();
}

bool SideMenu::onDisplay() const {
    return stage() != nullptr && visible();
}

// Each kind has its own field on the screen. The menu remembers the screen in host_ so that
// removeNow can clear the right one later. The field is cleared just when it still holds this
// menu, so a newer menu of the same kind stays registered.
void SideMenu::registerOn(Screen& screen, bool set) {
    std::shared_ptr<ScreenSideMenu>* field = kind_ == Kind::Home      ? &screen.sideMenuHome
                                             : kind_ == Kind::Profile ? &screen.sideMenuProfile
                                                                      : &screen.sideMenuCredits;
    if (set) {
        *field = std::dynamic_pointer_cast<SideMenu>(shared_from_this());
        host_ = screen.self();
    } else if (field->get() == static_cast<ScreenSideMenu*>(this)) {
        field->reset();
    }
}

void SideMenu::removeNow() {
    // The slide is stopped first, so that no later step or completion of it acts on a removed
    // menu.
    pf::Tween::killTweensOf(*this);
    setVisible(false);
    open = false;
    animating = false;
    // The parent and the screen's field may hold the last references; this one keeps the menu
    // alive until onGone has returned.
    auto keep = shared_from_this();
    if (parent()) parent()->removeChild(this);
    // The screen it registered on, which need not be the active one any more.
    if (auto host = host_.lock()) registerOn(*host, false);
    if (onGone) onGone(*this);
}

// Opens a closed menu and closes an open one. Opening moves the panel left by slideDistance and
// closing moves it right by the same amount. While animating is set, a call changes neither the
// position nor open.
void SideMenu::toggle(bool slide) {
    const bool opening = !open;
    auto& ads = ExtensionManager::getAds();
    if (landscape_) {
        if (opening || keepsBannerHidden())
            ads.destroyAd(false);
        else
            ads.showAd();
    }
    if (Screen* a = Screen::activeScreen()) a->removeNotification();
    if (!animating) {
        // The hook runs before anything changes, so open still has its old value there.
        beforeToggle(opening);
        // The home menu holds its lock until the slide ends and waits for its end to go; the other two
        // hold it 0.3 s, with the slide or without, and go 0.5 s after their closing began.
        const bool fromStart = kind_ != Kind::Home;
        auto overlay = panelChild("overlay");
        // The target is counted from the present position, which is why a slide must not be
        // restarted halfway: with a distance of 400, x goes from 1137 to 737 and back to 1137, but
        // from a half-done slide it would end in the wrong place.
        double target = x();
        if (opening) {
            if (Screen* a = Screen::activeScreen()) registerOn(*a, true);
            target -= slideDistance();
            setVisible(true);
            if (fromStart && overlay) overlay->setMouseEnabled(true);
        } else {
            if (drag_) drag_->resetPanelY();
            target += slideDistance();
            if (overlay) overlay->setMouseEnabled(false);
        }
        std::weak_ptr<pf::DisplayObject> weak = shared_from_this();
        // A delay of 0 removes the menu at once, within this call; a longer one goes through a
        // weak pointer, so the timer does not keep the menu alive.
        const auto removeLater = [this, weak](double seconds) {
            if (seconds <= 0) {
                removeNow();
                return;
            }
            owner().delayedCall(seconds, [weak] {
                if (auto me = std::static_pointer_cast<SideMenu>(weak.lock())) me->removeNow();
            });
        };
        if (fromStart) {
            animating = true;
            // The lock is released by a timer of the slide's length and not by the tween, so it
            // also ends when the panel jumps without a slide.
            owner().delayedCall(SLIDE_SECONDS, [weak] {
                if (auto me = std::static_pointer_cast<SideMenu>(weak.lock())) me->animating = false;
            });
            if (slide) {
                pf::TweenVars vars;
                vars.owner = owner();
                pf::Tween::to(*this, SLIDE_SECONDS, {{"x", target}}, vars);
            } else {
                setX(target);
            }
            if (!opening) removeLater(slide ? REMOVE_DELAY : 0);
        } else if (slide) {
            animating = true;
            pf::TweenVars vars;
            vars.owner = owner();
            // The home menu takes taps on its overlay again when the slide is over, and its
            // removal delay starts there too: closing takes 0.3 s plus 0.5 s. removeLater holds a
            // bare this, which stays valid because me owns the menu during the callback.
            vars.onComplete = [weak, opening, removeLater] {
                auto me = std::static_pointer_cast<SideMenu>(weak.lock());
                if (!me) return;
                me->animating = false;
                if (opening) {
                    if (auto o = me->panelChild("overlay")) o->setMouseEnabled(true);
                } else {
                    removeLater(REMOVE_DELAY);
                }
            };
            pf::Tween::to(*this, SLIDE_SECONDS, {{"x", target}}, vars);
        } else {
            setX(target);
            if (opening) {
                if (overlay) overlay->setMouseEnabled(true);
            } else {
                removeLater(0);
            }
        }
        // Set last, so the code above works from the old state; after an immediate removal it
        // repeats the false that removeNow has set.
        open = opening;
    }
    // A menu removed just above has no parent any more, so it is not put back.
    if (parent()) parent()->addChild(shared_from_this());
    Screen::translateTexts(this);
}

}  // namespace zt
