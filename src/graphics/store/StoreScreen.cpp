/*
 * Runs the coin store as a screen pushed over the active one. init and reinit both go through
 * build, which picks the frame for the orientation, then the VIP or non-VIP view, and then fills
 * texts, drag panel, listing and countdown in that order. The tile listing and the previews are
 * separate helpers that are given this screen. A one-second timer drives the countdown, and owner_
 * holds the tap registration that each build renews. Leaving the store stops both and refreshes
 * the balance of the screen underneath. The static functions price items, note new avatar parts
 * and draw avatar tiles.
 */
#include "graphics/store/StoreScreen.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <stdexcept>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/component/DragableObject.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/ItemPrices.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/store/StoreClips.h"
#include "graphics/store/StoreListing.h"
#include "graphics/store/StorePreview.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& storeLog() {
    static Logger& log = Logger::getLogger("StoreScreen");
    return log;
}

bool storeVip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

// Both sources give milliseconds; without an event loop the value moves in whole seconds, because
// std::time counts seconds.
int64_t storeWallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
}

/// Milliseconds from now to the start of the next calendar day, local time.
double untilMidnight() {
    const int64_t now = storeWallNow();
    const std::time_t t = static_cast<std::time_t>(now / 1000);
    std::tm d{};
    localtime_r(&t, &d);
    d.tm_hour = 0;
    d.tm_min = 0;
    d.tm_sec = 0;
    // mktime normalises a day past the month's end, so 32 January becomes 1 February.
    d.tm_mday += 1;
    // A negative value lets mktime work out whether daylight saving applies at the coming
    // midnight. Keeping today's flag would put the result an hour off on nights when the clock
    // changes.
    d.tm_isdst = -1;
    const int64_t next = static_cast<int64_t>(std::mktime(&d)) * 1000;
    return static_cast<double>(next - now);
}

// Pads to two digits, so 7 gives "07" and 12 stays "12".
std::string pad2(long long n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The cast gives null for a missing child as well as for one that is no text field, so callers
// pass the result of viewChild unchecked and a view without that field is left alone.
void setText(const pf::DisplayObjectPtr& o, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(o)) t->setText(text);
}

}  // namespace

StoreScreen::StoreScreen(std::string startingStore) : startingStore_(std::move(startingStore)) {
    setName("StoreScreen");
    // Read from the member, because the parameter has already been moved from.
    currentStore = startingStore_;
    listing_ = std::make_unique<StoreListing>(*this);
    previews_ = std::make_unique<StorePreview>(*this);
}

StoreScreen::~StoreScreen() {
    // closeEvent has normally stopped and dropped the timer by now; this covers a store destroyed
    // without passing through it.
    if (timer) timer->stop();
}

bool StoreScreen::openStoreScreen() {
    auto user = DIVUUser::getInstance();
    if (!user) {
        storeLog().warn("The store needs a user record");
        return false;
    }
    // The play pass has no store: the refusal goes to the app's handler of uncaught errors (logged and
    // reported there), without an exception crossing the tap that asked for the store.
    if (user->playPass) {
        const std::runtime_error refused("User with playPass should not access StoreScreen");
        if (Entry* root = Entry::getInstance())
            root->handleUncaughtError(std::make_exception_ptr(refused));
        else
            storeLog().error(refused.what());
        return false;
    }
    // Without an active screen there is nothing to push the store onto, and the caller gets false.
    Screen* active = activeScreen();
    if (!active) return false;
    auto store = std::make_shared<StoreScreen>("items");
    // Opened from the coins menu: leaving the store shows that menu again.
    store->fromCreditsMenu = active->sideMenuCredits != nullptr;
    active->addScreen(store);
    return true;
}

pf::MovieClipPtr StoreScreen::storeScreen() const {
    return background ? background->getChild<pf::MovieClip>("storeScreen") : nullptr;
}

// Follows a dotted path of child names down from the current view. "perfil.avatar.avatarImage"
// looks up perfil, then avatar inside it, then avatarImage. The result is null as soon as one name
// is missing or a step is no container, so callers have to check it.
pf::DisplayObjectPtr StoreScreen::viewChild(const std::string& path) const {
    pf::DisplayObjectPtr at = storeScreen();
    size_t start = 0;
    while (at && start <= path.size()) {
        // find returns npos after the last dot, which min turns into the path's length. start then
        // moves past the length and ends the loop.
        const auto end = std::min(path.find('.', start), path.size());
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(at);
        at = c ? c->getChildByName(path.substr(start, end - start)) : nullptr;
        start = end + 1;
    }
    return at;
}

// Null until setUpDragPanel has made a panel, and again when a rebuild finds no "sc" area.
std::shared_ptr<pf::Sprite> StoreScreen::content() const {
    return dragObj_ ? dragObj_->_container : nullptr;
}

void StoreScreen::init() {
    // The base step is not run: the store has no top bar of its own and no rating overlay.
    lastOri = isLandscape();
    // The clip is made once and kept; a later layout change goes through reinit, which reuses it.
    // If it can't be made, background stays null and reinit stops early too.
    if (!background) {
        background = pf::ClipLibrary::createAs<pf::MovieClip>("StoreScreen");
        if (!background) {
            storeLog().error("The store has no clip");
            return;
        }
        addChild(background);
    }
    build();
    scaleObj(this);
}

void StoreScreen::reinit() {
    // Open previews are closed before the view under them is rebuilt, and this happens even when
    // the store has no clip.
    previews_->closePreviewItem();
    previews_->closePreviewTable();
    if (!background) return;
    build();
    scaleObj(this);
}

void StoreScreen::build() {
    // Drops what the previous build registered with owner_, so the tap on "back" set below is not
    // registered twice.
    owner_.cancelAll();
    ExtensionManager::getAds().destroyAd();
    // The frame is chosen before storeScreen() is called, because the view clip belongs to the
    // background's current frame. The same holds one level down: the view's own frame is set
    // before its children are looked up.
    background->gotoAndStop(isLandscape() ? "land" : "port");
    auto view = storeScreen();
    if (!view) return;
    view->gotoAndStop(storeVip() ? "items_vip" : "items_no_vip");
    auto user = DIVUUser::getInstance();
    if (auto picture =
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(viewChild("perfil.avatar.avatarImage")))
        if (user) DIVUUser::getUserAvatar(user->alias, picture);
    // Shows the cached balance at once; forceUpdateCoins is the path that also asks CoinsManager.
    updateUserCoins(UserCredit::userCoinsCache);
    if (auto note = viewChild("perfil.notification")) note->setVisible(false);
    // The profile block is display only here, so neither it nor its children take the mouse.
    if (auto perfil = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(viewChild("perfil"))) {
        perfil->setMouseEnabled(false);
        perfil->setMouseChildren(false);
    }
    menuTap(viewChild("back"), owner_, [this] { closeEvent(); });
    if (auto icon = std::dynamic_pointer_cast<pf::MovieClip>(viewChild("topo.icon")))
        icon->gotoAndStop("loja");
    setText(viewChild("topo.title"), ResourceBundle::get("storeTitle"));
    if (auto tab = std::dynamic_pointer_cast<pf::MovieClip>(viewChild("buttons.items")))
        tab->gotoAndStop("unselected");
    setText(viewChild("buttons.items.title"), TableText::upperLabel(ResourceBundle::get("items")));
    // The panel comes before the listing is reset and filled, because the listing's content is the
    // container of the new drag object.
    setUpDragPanel();
    listing_->reset();
    initItemsStore(false);
    translateTexts(view.get());
}

void StoreScreen::setUpDragPanel() {
    // Tears down the previous panel first: the container is emptied, the drag object goes, and
    // then the sprite leaves its parent. Without this each rebuild would stack another panel on
    // the view.
    if (dragObj_) {
        if (auto c = dragObj_->_container) c->removeChildren();
        dragObj_.reset();
    }
    if (panel_ && panel_->parent()) panel_->parent()->removeChild(panel_.get());
    panel_.reset();
    auto view = storeScreen();
    // "sc" serves as a placeholder whose position and size the new panel copies. When it is
    // missing, dragObj_ stays null.
    auto sc = viewChild("sc");
    if (!view || !sc) return;
    // The listing scrolls in a panel of its own over the area `sc`, masked to it.
    panel_ = std::make_shared<pf::Sprite>();
    panel_->setName("dragPanel");
    panel_->graphics().beginFill(0x273434);
    panel_->graphics().drawRect(0, 0, sc->width(), sc->height());
    panel_->graphics().endFill();
    panel_->setX(sc->x());
    panel_->setY(sc->y());
    view->addChild(panel_);
    // The callbacks hold their own pointer to this sprite rather than reading panel_, which the
    // next rebuild resets. They switch the mouse handling of the panel's children on and off.
    auto host = panel_;
    dragObj_ = std::make_unique<DragableObject>(
        host, nullptr, nullptr, [host](pf::Event*) { host->setMouseChildren(true); },
        [host](pf::Event*) { host->setMouseChildren(false); }, false, true,
        pf::Rectangle(0, 0, isLandscape() ? 1105 : 921, isLandscape() ? 400 : 700), 0x273434, true);
}

// Fills the items view, with the tab switched to its selected frame only when animating is false,
// as build calls it. It can run again on the same screen: the time left is computed afresh while
// the existing timer is reused.
void StoreScreen::initItemsStore(bool animating) {
    if (!animating)
        if (auto tab = std::dynamic_pointer_cast<pf::MovieClip>(viewChild("buttons.items")))
            tab->gotoAndStop("selected");
    setText(viewChild("buttons.items.title"), TableText::upperLabel(ResourceBundle::get("items")));
    setText(viewChild("title"), ResourceBundle::get("dailyOffers"));
    listing_->initRefreshStoreButton();
    timeRemaining = untilMidnight();
    // Made only when absent, so a rebuild doesn't add a second listener that would take two
    // seconds off per tick.
    if (!timer) {
        timer = std::make_shared<pf::Timer>(1000, 0);
        // The screen owns the timer and the timer owns this listener, so a strong pointer here
        // would form a cycle and keep the screen alive. The lock fails once the screen is gone,
        // and the tick does nothing.
        std::weak_ptr<Screen> weak = self();
        timer->addEventListener(pf::TimerEvent::TIMER, [weak](pf::Event&) {
            if (auto me = std::static_pointer_cast<StoreScreen>(weak.lock())) me->onTimerTick();
        });
    }
    timer->start();
    // Called directly so the text is filled now and not a second later.
    onTimerTick();
    listing_->onGotItemsBought();
    if (auto banner = std::dynamic_pointer_cast<pf::MovieClip>(viewChild("bannerVip"))) {
        // Frame 2 is the landscape banner and frame 1 the portrait one.
        banner->gotoAndStop(isLandscape() ? 2 : 1);
        setText(viewChild("bannerVip.desc"), ResourceBundle::get("bannerVipStoreScreen"));
    }
}

void StoreScreen::onTimerTick() {
    // The countdown is kept by counting ticks; the clock is read only in initItemsStore.
    timeRemaining -= 1000;
    // Once midnight passes the countdown rests at zero; the next opening shows the new day's items.
    const long long t = static_cast<long long>(std::max(0.0, timeRemaining));
    // Splits the milliseconds into clock fields: 45296000 gives 12 hours, 34 minutes and 56
    // seconds, shown as "12:34:56".
    const long long seconds = (t / 1000) % 60, minutes = (t / 60000) % 60, hours = (t / 3600000) % 24;
    setText(viewChild("timeCount"), pad2(hours) + ":" + pad2(minutes) + ":" + pad2(seconds));
}

void StoreScreen::updateUserCoins(double value) {
    setText(viewChild("credits.coins"), value == -1 ? std::string("...") : ZTStringUtils::formatInt(value));
}

// Updates in two steps: the cached balance shows immediately, and the value CoinsManager hands to
// the callback replaces it.
void StoreScreen::forceUpdateCoins() {
    Screen::forceUpdateCoins();
    updateUserCoins(UserCredit::userCoinsCache);
    // The answer may come after the store has been left, so the callback holds the screen weakly
    // and drops the value if it is gone.
    std::weak_ptr<Screen> weak = self();
    CoinsManager::getCoins(
        [weak](const pf::Value& v) {
            if (auto me = std::static_pointer_cast<StoreScreen>(weak.lock()))
                me->updateUserCoins(v.toNumber());
        },
        true);
}

void StoreScreen::goBack() {
    closeEvent();
}

// The one way out of the store, also used by goBack. The timer, the taps and the item preview are
// shut down before close() removes the screen, so none of them acts on a store that is being left.
void StoreScreen::closeEvent() {
    if (timer) {
        timer->stop();
        timer.reset();
    }
    owner_.cancelAll();
    previews_->closePreviewItem();
    close();
    // Asked for after close(), so this is the screen that shows in the store's place. It refreshes
    // its balance because coins may have been spent.
    Screen* now = activeScreen();
    if (!now) return;
    now->forceUpdateCoins();
    // The coins menu is opened if the store came from it, or if the screen now showing still has
    // one. A screen whose top menu is no TopMenu is left as it is.
    if (fromCreditsMenu || now->sideMenuCredits)
        if (auto top = std::dynamic_pointer_cast<TopMenu>(now->getTopMenu())) top->openMenuCredits(false);
}

void StoreScreen::onVideoReward() {
    onVideoRewardClicked("buy_credits");
}

// ---------------------------------------------------------------- the catalogue's own operations

// The price lists themselves live with the prices, which read them.
std::vector<int>& StoreScreen::rareCards = ItemPrices::rare("card");
// Each name is a reference to a list that ItemPrices holds, so a change through it reaches the
// prices too. The references are bound during static initialisation, so ItemPrices::rare and
// rarest must work at that stage without relying on statics of other source files that may not be
// ready.
std::vector<int>& StoreScreen::rarestCards = ItemPrices::rarest("card");
std::vector<int>& StoreScreen::rareTables = ItemPrices::rare("table");
std::vector<int>& StoreScreen::rarestTables = ItemPrices::rarest("table");
std::vector<int>& StoreScreen::rareEmoji = ItemPrices::rare("emoji");
std::vector<int>& StoreScreen::rarestEmoji = ItemPrices::rarest("emoji");
std::vector<int>& StoreScreen::rareQuickChat = ItemPrices::rare("quickchat");
std::vector<int>& StoreScreen::rarestQuickChat = ItemPrices::rarest("quickchat");
std::vector<int>& StoreScreen::rareDominoPiece = ItemPrices::rare("dominoPiece");
std::vector<int>& StoreScreen::rarestDominoPiece = ItemPrices::rarest("dominoPiece");
std::vector<int>& StoreScreen::rareHair = ItemPrices::rare("hair");
std::vector<int>& StoreScreen::rarestHair = ItemPrices::rarest("hair");
std::vector<int>& StoreScreen::rareHead = ItemPrices::rare("head");
std::vector<int>& StoreScreen::rarestHead = ItemPrices::rarest("head");
std::vector<int>& StoreScreen::rareFace = ItemPrices::rare("face");
std::vector<int>& StoreScreen::rarestFace = ItemPrices::rarest("face");
std::vector<int>& StoreScreen::rareClothes = ItemPrices::rare("clothes");
std::vector<int>& StoreScreen::rarestClothes = ItemPrices::rarest("clothes");
std::vector<int>& StoreScreen::rareAccess1 = ItemPrices::rare("access1");
std::vector<int>& StoreScreen::rarestAccess1 = ItemPrices::rarest("access1");
std::vector<int>& StoreScreen::rareAccess2 = ItemPrices::rare("access2");
std::vector<int>& StoreScreen::rarestAccess2 = ItemPrices::rarest("access2");
std::vector<int>& StoreScreen::rareBeard = ItemPrices::rare("beard");
std::vector<int>& StoreScreen::rarestBeard = ItemPrices::rarest("beard");
std::vector<int>& StoreScreen::rareBgColor = ItemPrices::rare("bgcolor");
std::vector<int>& StoreScreen::rarestBgColor = ItemPrices::rarest("bgcolor");
std::vector<int>& StoreScreen::rareReaction = ItemPrices::rare("reaction");
std::vector<int>& StoreScreen::rarestReaction = ItemPrices::rarest("reaction");

int StoreScreen::getItemPrice(const std::string& category, int item) {
    return ItemPrices::of(category, item);
}

// Keeps one map per alias, from category to a list of item ids, and appends the new id. Nothing
// happens without a signed-in user. An id added twice is listed twice.
void StoreScreen::updateAvatarItemBought(const std::string& categoria, int avatarItemId) {
    auto user = DIVUUser::getInstance();
    if (!user || !DIVUUser::isLogged()) return;
    auto& store = Register::getInstance();
    // The alias is part of the key, so users sharing a device keep separate lists: alias "neo7"
    // gives "neo7newItemsAvatar".
    const std::string key = user->alias + "newItemsAvatar";
    pf::Value kept = store.getValue(key);
    // A missing entry, or one of another type, is replaced by an empty map; the list below is
    // treated the same way.
    pf::MapPtr map = kept.isMap() && kept.map() ? kept.map() : pf::Map::make();
    pf::Value list = map->get(categoria);
    pf::ListPtr ids = list.isList() && list.list() ? list.list() : pf::List::make();
    ids->push_back(pf::Value(avatarItemId));
    // Put back because the list may have been created just now and not yet belong to the map.
    map->put(categoria, pf::Value(ids));
    store.setValue(key, pf::Value(map));
}

bool StoreScreen::isBtnGoToStoreEnabled() {
    return CosmeticCatalogue::isBtnGoToStoreEnabled();
}

// Item ids double as frame numbers. The selection clip first goes to the category's frame, then
// its front and back parts go to frame id, and the colour clip inside each, named after the
// category, goes to its first colour. Missing parts are skipped, so an item may have a front, a
// back or both.
void StoreScreen::configureAvatarItem(pf::MovieClip& item, const std::string& category, int id) {
    item.gotoAndStop(1);
    auto selection = item.getChild<pf::MovieClip>("itemSelection");
    if (!selection) return;
    selection->gotoAndStop(StoreScreenAvailableItems::getFrameByCategory(category));
    // The child's name joins the two words as they are: "hair" looks for "selectionhair".
    auto front = selection->getChild<pf::MovieClip>("selection" + category);
    pf::MovieClipPtr frontColours, backColours;
    if (front) {
        front->gotoAndStop(id);
        frontColours = front->getChild<pf::MovieClip>(category);
        if (frontColours) frontColours->gotoAndStop(1);
    }
    if (auto back = selection->getChild<pf::MovieClip>("selectionBack")) {
        back->gotoAndStop(id);
        backColours = back->getChild<pf::MovieClip>(category);
        if (backColours) backColours->gotoAndStop(1);
    }
    if (auto title = item.getChild<pf::TextField>("title")) {
        title->setText(avatarCategoryTitle(category));
        if (category == "bgcolor") {
            pf::TextFormat small;
            small.size = 16;
            title->setTextFormat(small);
        }
    }
    // Each frame of the colour clip is one colour. The front part decides, the back part stands in
    // when the front has no colour clip, and an item with neither counts as having one colour.
    const int colours = frontColours  ? frontColours->totalFrames()
                        : backColours ? backColours->totalFrames()
                                      : 1;
    auto pallete = item.getChild<pf::MovieClip>("pallete");
    if (!pallete) return;
    // The palette has five swatches, so the rest become a number: an item with 8 colours shows
    // "+3".
    if (colours > 5) {
        pallete->gotoAndStop(2);
        setText(pallete->getChildByName("numColors"), "+" + std::to_string(colours - 5));
    }
    if (auto colors = pallete->getChild<pf::MovieClip>("colors")) {
        setItemPalette(*colors, category, id, true);
        // A single colour offers no choice, so its swatches are hidden.
        if (colours == 1) colors->setVisible(false);
    }
}

std::string StoreScreen::avatarCategoryTitle(const std::string& category) {
    const std::string key = "av_" + category;
    return TableText::upperLabel(ResourceBundle::get(key));
}

void StoreScreen::setItemPalette(pf::MovieClip& colors, const std::string& type, int frame,
                                 bool invisibleSelection) {
    // A label for the exact item, such as "hair-12", wins over the category's general label
    // "hair". Backgrounds without a label of their own show no swatches at all.
    const std::string own = type + "-" + std::to_string(frame);
    if (colors.frameOfLabel(own) > 0) {
        colors.gotoAndStop(own);
    } else if (type == "bgcolor") {
        colors.setVisible(false);
        return;
    } else {
        colors.gotoAndStop(type);
    }
    for (int n = 1; n <= 5; ++n) {
        auto swatch = colors.getChild<pf::MovieClip>("color" + std::to_string(n));
        // The swatches are numbered without gaps, so the first missing one ends the loop.
        if (!swatch) break;
        if (invisibleSelection)
            swatch->setVisible(false);
        else
            swatch->gotoAndStop(n == 1 ? 1 : 2);
    }
}

}  // namespace zt
