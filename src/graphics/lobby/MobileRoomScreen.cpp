/*
 * Builds the table list for the current orientation and keeps its pages, page bar, filter, alert
 * and banner strip in step. initBg makes a new background for each orientation, and reinit calls
 * it again when the screen has turned since the last build. Page choices run through
 * changeSession, which turns a page in landscape and moves the long list in portrait; both read
 * and write the currentPage shared with RoomScreen. Server calls arrive by name through
 * methodTable. Listeners and delays hang on owners, so that a new layout or a new alert can drop
 * those of the one before.
 */
#include "graphics/lobby/MobileRoomScreen.h"

#include "graphics/menu/TopMenu.h"

#include <algorithm>
#include <cmath>

#include "extension/AdvertsExtension.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/RoomChat.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/TablePanels.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace rs = detail::room;
using K = ShellClipKit;

namespace {

// Ignores a null object, so callers can pass a child lookup straight in. The click stops here and
// does not reach listeners on the object's parents, and the listener lasts as long as its owner
// keeps it.
void tap(const pf::DisplayObjectPtr& o, const pf::Owner& owner, std::function<void()> fn) {
    if (!o) return;
    o->addEventListener(
        pf::MouseEvent::CLICK,
        [fn](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        owner);
}

std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    // An empty search text is found at position 0, so without this check the replacement would be
    // put in front of the text.
    if (what.empty()) return text;
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

/// The stake of an alert's page: the four levels' values, the last one standing for every page past them.
int stakeOfPage(int page) {
    static const int values[] = {50, 250, 1000, 10000};
    // The clamp keeps the index inside the four values, however high the page number is.
    const int i = std::clamp(page / 4, 0, 3);
    return values[i];
}

}  // namespace

MobileRoomScreen::MobileRoomScreen(const std::string& game, const std::string& room, bool autoLoginFlag,
                                   unsigned perPage, int startPage)
    : RoomScreen(game, room, autoLoginFlag, perPage, startPage) {
    setName("MobileRoomScreen");
    lastOri = isLandscape();
}

MobileRoomScreen::~MobileRoomScreen() {
    removeEscape();
}

const pf::MethodTable& MobileRoomScreen::methodTable() const {
    // Built once, on the first call, and shared by all screens of this class. It adds to the
    // room's table, so the calls RoomScreen answers stay reachable.
    static const pf::MethodTable t = pf::MethodTable::of<MobileRoomScreen>()
                                         .extend(RoomScreen::methodTable())
                                         .add("setPages", &MobileRoomScreen::setPages)
                                         .add("setRoomFulness", &MobileRoomScreen::setRoomFulness)
                                         .add("onUserMessage", &MobileRoomScreen::onUserMessage)
                                         .add("onErrorMessage", &MobileRoomScreen::onErrorMessage)
                                         .add("exitRoomByError", &MobileRoomScreen::exitRoomByError);
    return t;
}

pf::SpritePtr MobileRoomScreen::top() const {
    return background ? background->getChild<pf::Sprite>("top") : nullptr;
}

pf::MovieClipPtr MobileRoomScreen::tableLimitAlert() const {
    return background ? background->getChild<pf::MovieClip>("tableLimitAlert") : nullptr;
}

// True just in portrait with more than 1139 units of height. setPages then asks for a second page
// of tables, and the page bar stands at a different distance from the banner strip.
bool MobileRoomScreen::tallScreen() const {
    return !isLandscape() && getMaxH() > 1137 + 2;
}

// ---------------------------------------------------------------- building

void MobileRoomScreen::initBg() {
    // Drops the tap listeners of the previous layout before their buttons are replaced.
    layoutOwner_.cancelAll();
    const bool land = isLandscape();
    if (background && background->parent()) background->parent()->removeChild(background.get());
    background = pf::ClipLibrary::createAs<pf::MovieClip>("RoomScreenMobile");
    // An empty clip stands in when the library has none; the child lookups below then find nothing
    // and their steps are skipped.
    if (!background) background = std::make_shared<pf::MovieClip>();
    background->gotoAndStop(land ? 2 : 1);
    auto semi = background->getChild<pf::Sprite>("semitop");
    auto view = semi ? semi->getChild<pf::MovieClip>("changeView") : nullptr;
    auto filter = semi ? semi->getChild<pf::MovieClip>("onlyFreeTables") : nullptr;
    auto more = semi ? semi->getChildByName("moreSpots") : nullptr;
    if (land) {
        if (view) view->setVisible(false);
        if (auto screen = background->getChild<pf::Sprite>("screen")) screen->setVisible(false);
    }
    addLogo();
    if (auto t = top()) {
        const std::string type = LobbySelection::roomTypeOf(roomType);
        std::string title = rs::upper(type) == "GALERA" ? ResourceBundle::get("GALERA_NEW_NAME")
                                                        : ResourceBundle::get(rs::lower(type) + "Room");
        if (auto tf = t->getChild<pf::TextField>("title")) tf->setText(title);
        if (auto tf = t->getChild<pf::TextField>("desc")) tf->setText(ResourceBundle::get("tablesRoomDesc"));
        tap(t->getChildByName("freeTable"), layoutOwner_, [this] { onEnterFreeChair(); });
        if (auto tf = t->getChild<pf::TextField>("freeTableText"))
            tf->setText(rs::upper(ResourceBundle::get("play")));
    }
    if (land) {
        if (filter) filter->setVisible(false);
        if (more) more->setVisible(false);
    }
    if (filter) {
        filter->gotoAndStop(1);
        tap(filter, layoutOwner_, [this] { toggleFreeTables(); });
    }
    if (view) {
        // Rooms whose tables differ in size offer no view switch.
        if (rs::isMultiSize(gameType_))
            view->setVisible(false);
        else  // held weakly: a listener of the button that held the button would keep it for ever
            tap(view, layoutOwner_, [this, weak = std::weak_ptr<pf::MovieClip>(view)] {
                if (auto v = weak.lock()) changeViewMode(v);
            });
    }
    // roomBg is not made in this method, so the room's own step has to run before it is placed. It
    // also needs the new background, which is why it cannot come first.
    RoomScreen::initBg();
    roomBg->setY(land ? 113 : 150);
    roomBg->setX(-1);
    background->addChildAt(roomBg, 1);
    // Added again so that the filter strip lies over the scroll area just inserted.
    if (semi) background->addChild(semi);
    if (background->parent() != this) addChild(background);

    sessions_ = std::make_shared<SessionsBar>();
    sessions_->gotoAndStop(land ? 3 : 1);
    sessions_->setMaxSessions(maxPages);
    sessions_->roomType = roomType;
    sessions_->canChangeSession = [this] { return canChangeSession; };
    sessions_->listener = [this](int page, int previous) { changeSession(page, previous); };
    // Goes to the bar directly. This class's own changeSessionSelection would also raise the stake
    // alert while the layout is still being built.
    sessions_->changeSessionSelection(currentPage);
    background->addChild(sessions_);
    // The app's chat panel when it has one (made afresh on each layout); the list's own small panel else.
    chat_.place(*this, *background,
                {land ? 600.0 : 20.0, land ? 140.0 : 300.0, land ? 520.0 : 600.0, land ? 360.0 : 520.0},
                [this](const std::string& method, const std::string& text, bool typed) {
                    if (shared)
                        shared->propagateMethod(std::string(REMOTE_CLASS) + "." + method,
                                                {pf::Value(text), pf::Value(typed)});
                });
    // The last one moved ends in front: the filter strip, then the top bar, then the page bar.
    moveToTop(sessions_);
    if (auto t = top()) moveToTop(t);
    if (semi) moveToTop(semi);
    scaleObj(background);
    // The top bar stays under the filter strip here; only the top menu goes over both.
    placeTopMenu(false);
    // Places the page bar and the banner strip; the number passed is not used.
    setSessionPageHeight(0);
    if (rs::hasPass())
        if (auto grey = background->getChildByName("greyArea")) grey->setVisible(false);
    // reinit compares this with the screen's orientation to tell whether the layout must be built
    // again.
    builtLandscape_ = land;
}

// Can be called repeatedly on the same top bar, as languageChanged does: the old container is
// thrown away, while its backdrop is taken out and used again.
void MobileRoomScreen::addLogo() {
    auto t = top();
    if (!t) return;
    pf::DisplayObjectPtr bg = t->getChildByName("bg");
    if (auto old = t->getChild<pf::Sprite>("logoContainer")) {
        // On the first call the backdrop is a child of the top bar itself; after that it sits in
        // the container made by the call before.
        if (!bg) bg = old->getChildByName("bg");
        t->removeChild(old.get());
    }
    if (!bg) return;
    const bool land = isLandscape();
    auto container = std::make_shared<pf::Sprite>();
    container->setName("logoContainer");
    // The index is held to the number of children, so a top bar with fewer than two still takes
    // the container.
    t->addChildAt(container, std::min<int>(2, t->numChildren()));
    // The backdrop takes the game's colour; a game without one keeps the backdrop's own.
    if (const uint32_t color = GameType::getIntGameColor(gameType_))
        bg->setColorTransform(pf::ColorTransform::tint(color, 1));
    container->addChild(bg);
    // Without a logo the container stays, showing just the backdrop.
    auto logo = getGameLogoMovieClip(gameType_);
    if (!logo) return;
    const double boxH = land ? 40 : 80, boxW = land ? 60 : 120;
    // Fits the logo to the box height, then to its width if it is still too wide. In portrait a
    // logo of 300 by 160 first gets scale 0.5 and is 150 wide; that is over 120, so the scale
    // becomes 120 / (150 / 0.5) = 0.4, giving 120 by 64. A logo without height is left unscaled,
    // which avoids a division by zero.
    if (logo->height() > 0) {
        const double s = boxH / logo->height();
        logo->setScaleX(s);
        logo->setScaleY(s);
        if (logo->width() > boxW) {
            const double s2 = boxW / (logo->width() / s);
            logo->setScaleX(s2);
            logo->setScaleY(s2);
        }
    }
    const double base = land ? bg->x() + 15 : bg->x() - 5;
    logo->setX(base + bg->width() / 2 - logo->width() / 2);
    logo->setY(bg->y() + bg->height() / 2 - logo->height() / 2);
    container->addChild(logo);
}

void MobileRoomScreen::moveToTop(const pf::DisplayObjectPtr& obj) {
    // Adding a child again to the parent it already has moves it to the end of the drawing order,
    // in front of its siblings.
    if (obj && obj->parent()) obj->parent()->addChild(obj);
}

void MobileRoomScreen::scale() {
    if (background) scaleObj(background);
}

void MobileRoomScreen::placeTopMenu(bool raiseTopBar) {
    if (!profile)
        profile = TopMenu::create();
    else
        profile->reinit();
    if (auto t = top(); t && raiseTopBar) moveToTop(t);
    addChild(profile);
}

// ---------------------------------------------------------------- life cycle

void MobileRoomScreen::init() {
    RoomScreen::init();
    reinit();
}

void MobileRoomScreen::reinit() {
    // Without a background nothing is laid out and the room's own reinit is not run either.
    if (!background) return;
    // When the screen has turned, initBg below places the top menu itself, so it is done here just
    // for an unchanged layout.
    if (builtLandscape_ == isLandscape()) placeTopMenu();
    if (builtLandscape_ != isLandscape()) {
        initBg();
    } else if (sessions_) {
        if (isLandscape()) sessions_->gotoAndStop(3);
        moveToTop(sessions_);
    }
    lastOri = isLandscape();
    if (auto err = background->getChild<pf::MovieClip>("errorMessage")) {
        err->setVisible(false);
        err->setMouseEnabled(false);
        setToastClip(err);
    }
    updateCoins();
    setSessionPageHeight(0);
    // A payment dialog left from before is taken down, since goBack would otherwise spend its next
    // call on closing it.
    if (payGameDialog) {
        if (payGameDialog->parent()) payGameDialog->parent()->removeChild(payGameDialog.get());
        payGameDialog.reset();
    }
    registerEscape();
    RoomScreen::reinit();
}

void MobileRoomScreen::deInit() {
    removeEscape();
    RoomScreen::deInit();
}

void MobileRoomScreen::registerEscape() {
    // Removing first keeps a single listener, however often reinit runs.
    removeEscape();
    if (auto* stage = getStage())
        escape_ = stage->addEventListener(
            pf::KeyboardEvent::KEY_DOWN,
            [this](pf::Event& e) {
                auto* k = dynamic_cast<pf::KeyboardEvent*>(&e);
                if (k && k->keyCode == 27) goBack();
            },
            owner());
}

void MobileRoomScreen::removeEscape() {
    if (!escape_) return;
    if (auto* stage = getStage()) stage->removeEventListener(escape_);
    // Zero means that no listener is registered.
    escape_ = 0;
}

// ---------------------------------------------------------------- pages

void MobileRoomScreen::setPages(int count) {
    // The room's step comes first because it settles maxPages, which is used below in place of the
    // number received.
    RoomScreen::setPages(count);
    if (count < 0) return;
    count = maxPages;  // as the room keeps it: a count past its most shows its first pages
    if (sessions_) {
        sessions_->setMaxSessions(count);
        sessions_->changeSessionSelection(std::min(currentPage, count));
    }
    // A room without pages has no page to open; the list stays on its first.
    currentPage = std::max(1, std::min(currentPage, count));
    if (count == 0) return;
    // The first page of an ABONADOS room is opened too, because changeSession with -1 as the old
    // page is what shows its stake alert.
    if (currentPage != 1 || roomType == "ABONADOS") {
        const int target = currentPage;
        // changeSession ignores the page already open in landscape. With target 3, currentPage
        // goes to 0 here, so the call counts as a move forward, sets it to 2 and turns one page.
        if (isLandscape()) currentPage = 0;
        changeSession(target, -1);
        changeSessionSelection(target);
        requestRoomTableUsers(1);
        if (isLandscape() && sessions_) sessions_->setSelectedPage(target);
    } else if (tallScreen()) {
        // A tall portrait screen has room for more than the first page, so two are requested, and
        // maxSeenPage is raised to record that the second one is already covered.
        requestRoomTableUsers(2);
        maxSeenPage = std::max(maxSeenPage, 2);
        needUpdate = true;
        onPortraitFrame();
    }
}

void MobileRoomScreen::setRoomFulness(const pf::Value& fullness) {
    if (!sessions_ || !fullness.isList()) return;
    sessions_->fullness.clear();
    // Each value is held between 0 and 1, so 1.3 counts as full. The list is refilled even when
    // the bar is not drawn again below.
    for (const auto& v : *fullness.list()) sessions_->fullness.push_back(std::clamp(v.toNumber(), 0.0, 1.0));
    // The bar draws its buttons once, on the first fill; later fills show as the bar draws again.
    if (sessions_->init) return;
    sessions_->init = true;
    sessions_->updateSession();
}

void MobileRoomScreen::changeSessionSelection(int page) {
    if (!sessions_) return;
    // Read before the bar takes the new page, because the alert compares the colours of the two
    // pages.
    const int old = sessions_->selectedPage;
    sessions_->changeSessionSelection(page);
    showTableTypeAlert(old, page);
}

void MobileRoomScreen::changeSession(int newSession, int oldSession) {
    // A page outside 1 to maxPages changes nothing and shows no alert.
    if (newSession < 1 || newSession > maxPages) return;
    if (isLandscape()) {
        // Also ignored while a page turn is still running, so two turns cannot overlap.
        if (newSession == currentPage || !animEnd) return;
        if (newSession > currentPage) {
            // A jump is played as a single turn: from page 2 to 5, currentPage is first set to 4
            // and then one step forward is made. Going back from 5 to 2 it is set to 3 and one
            // step back is made.
            currentPage = newSession - 1;
            nextPageCallback(false);
        } else {
            currentPage = newSession + 1;
            previousPageCallback(false);
        }
        // The indicator stays as the tap left it.
        if (drag_) drag_->setCurrentPanelIndex(currentPage - 1);
    } else {
        if (auto* c = content()) {
            // A scroll still running would go on moving the list after the jump, so it is ended
            // first. With pages 800 high, page 3 puts the list at -1600.
            pf::Tween::killTweensOf(*c);
            c->setY(-pageHeight() * (newSession - 1));
        }
        // Runs the frame step at once, so that the tables at the new position are drawn without
        // waiting for the next frame.
        needUpdate = true;
        onPortraitFrame();
    }
    showTableTypeAlert(oldSession, newSession);
}

void MobileRoomScreen::updateScrollBar() {
    if (!background) return;
    auto screen = background->getChild<pf::Sprite>("screen");
    auto thumb = screen ? screen->getChildByName("scroll") : nullptr;
    if (!thumb) return;
    const double y = getDragContainerY();
    // The thumb travels 490 units, starting at 192. With 4 pages of 800 and the list at -1600,
    // half the way is done and the thumb stands at 437. The lower limit of 1 covers a room without
    // pages.
    thumb->setY(490 * (-y / (pageHeight() * std::max(1, maxPages))) + 192);
}

// ---------------------------------------------------------------- the free-table filter

void MobileRoomScreen::toggleFreeTables() {
    if (isLandscape()) return;
    auto semi = background ? background->getChild<pf::Sprite>("semitop") : nullptr;
    auto box = semi ? semi->getChild<pf::MovieClip>("onlyFreeTables") : nullptr;
    onlyFreeTables = !onlyFreeTables;
    if (box) box->gotoAndStop(onlyFreeTables ? 2 : 1);
    auto* c = content();
    if (c) {
        pf::Tween::killTweensOf(*c);
        c->setY(0);
        // Widgets are just taken off the list; they stay in tables, so they can be put back when
        // the filter is switched off.
        for (auto& [n, w] : tables)
            if (w && w->parent() == c) c->removeChild(w.get());
    }
    if (onlyFreeTables) {
        showSimpleLoading(45);
        std::weak_ptr<Screen> weak = self();
        if (shared)
            shared->propagateMethodCallback(
                std::string(REMOTE_CLASS) + ".getFreeTables", [weak](const pf::Value& list) {
                    // The answer may come after the screen is gone or the filter is off again. The
                    // weak reference does not keep the screen alive, and a late list is dropped;
                    // if the screen is gone, the loading sign is removed here, as nobody else is
                    // left to do it.
                    auto me = std::dynamic_pointer_cast<MobileRoomScreen>(weak.lock());
                    if (me && me->onlyFreeTables) me->onGotFreeTables(list);
                    if (!me) removeSimpleLoading();
                });
        // The page bar is hidden while the filter is on, because the filtered list is not divided
        // into the room's pages.
        if (sessions_) sessions_->setVisible(false);
    } else {
        freeTables.clear();
        // Leaving the filter needs no request: the frame step fills the emptied list again.
        needUpdate = true;
        onPortraitFrame();
        if (sessions_) sessions_->setVisible(true);
    }
}

// ---------------------------------------------------------------- the stake-level alert

void MobileRoomScreen::showTableTypeAlert(int oldPage, int newSession) {
    if (roomType != "ABONADOS") return;
    auto& color = LobbyTablesHooks::hooks().tableColorOfPage;
    const std::string next = color(newSession);
    // Turning between pages of one colour shows nothing, as the stake level is the same. An old
    // page of -1 skips the comparison, so the alert appears in any case.
    if (oldPage != -1 && color(oldPage) == next) return;
    auto alert = tableLimitAlert();
    if (!alert) return;
    moveToTop(alert);
    // The frame is chosen before the text fields are looked up and filled, since each colour has
    // its own. A colour without a label leaves the frame as it is.
    if (!next.empty() && alert->frameOfLabel(next) > 0) alert->gotoAndStop(next);
    translateTexts(alert.get());
    alert->setVisible(true);
    const int stake = stakeOfPage(newSession);
    auto pingo = alert->getChild<pf::TextField>("pingoTable");
    if (pingo) pingo->setText(ResourceBundle::get("tablePingo", std::to_string(stake)));
    if (GameTraits::of(gameType_).stakeWordIsBlind) {
        // The word to change stands in a different field by orientation: in landscape in the
        // sentence just written, in portrait in a field of its own.
        auto field = isLandscape() ? pingo : alert->getChild<pf::TextField>("ante");
        if (field) {
            std::string text = field->text();
            // Each word is replaced once where it occurs, and a word that is absent changes
            // nothing: "ANTE 50" becomes "BLIND 50".
            for (const std::string& word :
                 {ResourceBundle::get("pingo"), std::string("ANTE"), std::string("POT"), std::string("BOTE")})
                text = replaceFirst(text, word, "BLIND");
            field->setText(text);
        }
    }
    // Ends the fades and the pending hide of an earlier alert; otherwise its timer would fade out
    // the new one too soon.
    alertOwner_.cancelAll();
    pf::Tween::killTweensOf(*alert);
    alert->setAlpha(0);
    pf::Tween::to(*alert, 1, {{"alpha", 1}}, {.owner = alertOwner_.ref()});
    std::weak_ptr<pf::MovieClip> weak = alert;
    // Measured from this call, the alert fades in until 1, stays until 6 and is hidden at 6.6. The
    // alert is held weakly because a new layout replaces it together with its background.
    alertOwner_.delayedCall(6, [this, weak] {
        auto a = weak.lock();
        if (!a) return;
        pf::Tween::to(*a, 0.6, {{"alpha", 0}},
                      {.onComplete =
                           [weak] {
                               if (auto b = weak.lock()) b->setVisible(false);
                           },
                       .owner = alertOwner_.ref()});
    });
}

// ---------------------------------------------------------------- the banner strip

void MobileRoomScreen::setSessionPageHeight(double) {
    // The height argument is ignored; the position comes from the screen height, the bar and the
    // strip. Called again after each layout and each reinit.
    if (!background || !sessions_) return;
    auto grey = background->getChild<pf::MovieClip>("greyArea");
    if (grey) {
        grey->setVisible(false);
        if (auto f = grey->getChildByName("fechar")) f->setVisible(false);
    }
    const double H = getMaxH();
    const double barH = SessionsBar::indicatorHeight();
    if (grey && AdvertsExtension::canShowAdInGame() && !rs::hasPass()) {
        // The frame has to be set before the height is read, because the strip's shape depends on
        // the orientation.
        grey->gotoAndStop(isLandscape() ? 2 : 1);
        grey->setVisible(true);
        const double s = grey->height();
        // With a height of 1000, a bar of 60 and a strip of 100, the bar stands at 875, or at 890
        // on a tall screen.
        sessions_->setY(tallScreen() ? H - (barH + s / 2) : H - (barH + 0.65 * s));
        grey->setY(H);
        moveToTop(grey);
        moveToTop(sessions_);
    } else {
        // Without a strip the bar ends exactly at the bottom of the screen.
        sessions_->setY(H - barH);
    }
}

// ---------------------------------------------------------------- chat and messages

void MobileRoomScreen::openChat() {
    if (!canOpenChat()) return;
    chat_.open();
}

void MobileRoomScreen::onUserMessage(const std::string& nick, const std::string& message) {
    chat_.onUserMessage(nick, message);
}

void MobileRoomScreen::onErrorMessage(const std::string& text) {
    showOverlay(text);
}

void MobileRoomScreen::exitRoomByError(const std::string& text) {
    showOverlay(text);
    // The wait leaves time to read the message. The delay belongs to the screen's owner, so it
    // ends with the screen.
    owner().delayedCall(10, [this] { goBack(); });
}

// ---------------------------------------------------------------- back and close

void MobileRoomScreen::goBack() {
    // Each call undoes one layer and stops: the payment dialog, then the chat, then the web
    // viewer, and the list itself last. While something is loading, nothing happens at all.
    if (hasSimpleLoading() || hasLoadingBanner()) return;
    // An open side menu is closed by the framework's step below, after the list's own.
    if (payGameDialog && payGameDialog->parent()) {
        payGameDialog->parent()->removeChild(payGameDialog.get());
        payGameDialog.reset();
        return;
    }
    if (chat_.closeIfOpen()) return;
    if (BottomBar::getCurrentWebViewer()) {
        BottomBar::closeWebViewer();
        return;
    }
    if (rs::hasPass() && background)
        if (auto grey = background->getChildByName("greyArea")) grey->setVisible(false);
    Screen::goBack();
}

void MobileRoomScreen::checkCredits(std::function<void()> action) {
    // registerEscape, called from reinit, brings the key back.
    removeEscape();
    RoomScreen::checkCredits(std::move(action));
}

void MobileRoomScreen::close(bool showParent) {
    // Holds a reference for the length of the call, since closing may release the last other one
    // while members are still used below. The room type is copied beforehand for the same reason
    // of order.
    auto keep = self();
    const std::string room = roomType;
    RoomScreen::close(showParent);
    if (rs::hasPass() && background)
        if (auto grey = background->getChildByName("greyArea")) grey->setVisible(false);
    // These two room types do not go on to the room choice.
    if (room == "ABONADOS" || room == "RALE") return;
    // Asked for after the room has closed, so that it is the screen now in front and not this one.
    Screen* active = activeScreen();
    if (!active || !LobbySelection::selectedGameType) return;
    // Back to the game's room choice; one is opened when none lies under the list.
    if (active->checkIfScreenExists(ScreenKind::RoomChoice)) {
        active->goBackToScreen(ScreenKind::RoomChoice, false);
    } else if (auto rooms = ScreenHooks::hooks().newRoomChoiceScreen(*LobbySelection::selectedGameType)) {
        active->addScreen(rooms);
    }
}

void MobileRoomScreen::languageChanged() {
    Screen::languageChanged();
    // The logo is fetched anew, while the rest of the layout stays as built; texts set by hand,
    // such as the button's, have to be written again here.
    addLogo();
    if (auto t = top())
        if (auto tf = t->getChild<pf::TextField>("freeTableText"))
            tf->setText(rs::upper(ResourceBundle::get("play")));
    // Upright, the filter strip is drawn in the new language.
    if (!isLandscape() && background)
        if (auto semi = background->getChild<pf::MovieClip>("semitop"))
            LobbyTableClips::showLocale(*semi);
}

}  // namespace zt
