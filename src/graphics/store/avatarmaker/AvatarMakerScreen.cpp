/*
 * Builds the avatar editor over its asset clip and turns taps into changes of the preview's
 * layers. selectCategory picks a strip button, select reads the category from that button's frame
 * label and draws a page of nine tiles, and drawTile gives each tile its item, marks and tap
 * handler. A tap that puts something on runs selectItem, which swaps the item and its colour on
 * currentLayer and then redraws the page and palette. currentType, currentLayer, currentPage and
 * currentColor are the state these steps share, so select must have run before a tile is drawn or
 * an item is put on. Save copies the preview's state to the register and, depending on the user,
 * sends the picture or keeps it for a user who is not signed in.
 */
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"

#include <algorithm>
#include <numeric>

#include "extension/AchievementExtension.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarFeatureMap.h"
#include "graphics/store/avatarmaker/AvatarItemShop.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarOutfit.h"
#include "graphics/store/avatarmaker/AvatarPalette.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/value/Convert.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/MobileAchievement.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& makerLog() {
    static Logger& log = Logger::getLogger("AvatarMakerScreen");
    return log;
}

bool production() {
    return AppShell::getEnviroment() == "prod";
}

// False as well when there is no user instance.
bool userVip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

// Both ends are included, so navRange(47, 49) gives 47, 48, 49; a start above the end gives an
// empty list.
std::vector<int> navRange(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

std::vector<int> navJoined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

/// The display order of each category's items.
std::map<std::string, std::vector<int>> navigationTables() {
    // The index in a table is the place in the panel and the value is the layer frame to show. The
    // first costume page is therefore 27, 26, 1, 21, 22, 23, 24, 25, 2. These are only the
    // starting orders: getNavigationArray moves bought items to the front of the screen's own
    // copy.
    return {{"costume", navJoined({{27, 26, 1}, navRange(21, 25), navRange(2, 20), navRange(28, 30)})},
            {"head", navRange(1, 8)},
            {"hair", navRange(1, 90)},
            {"face", navRange(1, 40)},
            {"beard", navRange(1, 28)},
            {"clothes", navJoined({{1}, navRange(78, 80), navRange(2, 77), {81, 82}})},
            {"access2", navJoined({navRange(47, 49), navRange(1, 46), navRange(50, 75)})},
            {"access1", navJoined({{79, 80}, navRange(1, 78), {81, 82, 83}})},
            {"bgcolor", {2, 1, 10, 11, 12, 13, 14, 15, 16, 3, 4, 5, 6, 7, 8, 9}}};
}

// Only the first child found under the name is tried, so one that is not a movie clip gives null.
pf::MovieClipPtr makerChildClip(const pf::MovieClipPtr& parent, const std::string& name) {
    if (!parent) return nullptr;
    return std::dynamic_pointer_cast<pf::MovieClip>(AvatarLayers::findNamed(*parent, name));
}

void setMakerShown(const pf::DisplayObjectPtr& o, bool shown) {
    if (o) o->setVisible(shown);
}

}  // namespace

// The three parts receive a reference to a screen still under construction. While the outfit is
// being made, palette_ and shop_ are still null, so a part's constructor must not reach for its
// siblings through the screen.
AvatarMakerScreen::AvatarMakerScreen()
    : navigation_(navigationTables()),
      outfit_(std::make_unique<AvatarOutfit>(*this)),
      palette_(std::make_unique<AvatarPalette>(*this)),
      shop_(std::make_unique<AvatarItemShop>(*this)) {
    setName("AvatarMakerScreen");
}

// Defined here because the header only forward-declares the outfit, palette and shop classes, and
// unique_ptr needs the complete types to delete them.
AvatarMakerScreen::~AvatarMakerScreen() = default;

// The order is relied on elsewhere: choice1 opens on the first entry, and
// setCurrentPageFromStoreScreen assumes that the last four are reachable only with the strip moved
// on.
const std::vector<std::string>& AvatarMakerScreen::categoriesList() {
    static const std::vector<std::string> list = {"costume", "head",    "hair",    "face",   "beard",
                                                  "clothes", "access2", "access1", "bgcolor"};
    return list;
}

int AvatarMakerScreen::getNonVipItems(const std::string& category) {
    return AvatarFeatureMap::getNonVipItems(category);
}

// Null until initScreen has set the clip, so callers of part() check the result even for names the
// asset movie is known to hold.
pf::DisplayObjectPtr AvatarMakerScreen::findPart(const std::string& name) const {
    return avatarMakerScreen ? AvatarLayers::findNamed(*avatarMakerScreen, name) : nullptr;
}

pf::MovieClipPtr AvatarMakerScreen::preview() const {
    return part<pf::MovieClip>("preview");
}

pf::MovieClipPtr AvatarMakerScreen::tile(int k) const {
    auto panel = part<pf::MovieClip>("selection_panel");
    return panel ? panel->getChild<pf::MovieClip>("item" + std::to_string(k)) : nullptr;
}

// Hidden tiles are not in the map and give 0, which is no item number.
int AvatarMakerScreen::tileItem(const pf::DisplayObject* t) const {
    auto it = tileItems_.find(t);
    return it == tileItems_.end() ? 0 : it->second;
}

void AvatarMakerScreen::init() {
    // Not the base step: the editor lays its own top bar over its clip.
    lastOri = isLandscape();
    initScreen();
}

// The clip is looked up once, at the time of the call, so this works only after avatarMakerScreen
// has been set.
void AvatarMakerScreen::wire(const std::string& name, void (AvatarMakerScreen::*fn)()) {
    menuTap(findPart(name), owner(), [this, fn] { (this->*fn)(); });
}

void AvatarMakerScreen::initScreen() {
    avatarMakerScreen = ExternalMovieClipsLoader::getAvatarMakerMovieClip();
    if (!avatarMakerScreen) {
        // The asset movie loads after the start: until then the editor is an empty screen.
        makerLog().warn("The avatar editor opened before its asset movie loaded");
        return;
    }
    avatarMakerScreen->gotoAndStop(isLandscape() ? 2 : 1);
    addChild(avatarMakerScreen);
    if (auto cheat = findPart("cheat_preview")) cheat->setVisible(!production());
    // Without a purchase record an empty map is used, so each item simply counts as not bought.
    boughtItems = DIVUUser::itemsBought ? DIVUUser::itemsBought : pf::Map::make();
    disabledConquian_ = !RemoteConfigFirebase::isConfEnabled("ENABLE_CONQUIAN_ITENS_AVATAR", !production());
    // The tiles drawn by select() below ask the shop for sale items and new tags, so the shop is
    // prepared first.
    shop_->initItensOnSale();
    isAvatarMakerScreen = true;
    shop_->loadNewItems();
    // Must come before select(): it puts the category labels on the strip buttons, and select()
    // reads the category from such a label.
    initChoices();
    for (const char* hidden :
         {"btn_close", "btn_save_check", "btn_left_category", "btn_left_color", "btn_right_color"})
        setMakerShown(findPart(hidden), false);
    wire("btn_left", &AvatarMakerScreen::pageLeft);
    wire("btn_right", &AvatarMakerScreen::pageRight);
    wire("btn_left_category", &AvatarMakerScreen::pageLeftCategory);
    wire("btn_right_category", &AvatarMakerScreen::pageRightCategory);
    menuTap(findPart("btn_left_color"), owner(), [this] { palette_->pageLeftColor(); });
    menuTap(findPart("btn_right_color"), owner(), [this] { palette_->pageRightColor(); });
    wire("btn_save_and_upload", &AvatarMakerScreen::save);
    if (auto store = part<pf::MovieClip>("goToStoreBtn")) {
        if (StoreScreen::isBtnGoToStoreEnabled()) {
            for (const char* label : {"btnTextBlack", "btnTextWhite"})
                if (auto t = std::dynamic_pointer_cast<pf::TextField>(AvatarLayers::findNamed(*store, label)))
                    t->setText(ResourceBundle::get("openStoreBtn"));
            menuTap(store, owner(), [this] { shop_->goToStoreScreenItens(); });
        } else {
            store->setVisible(false);
        }
    }
    if (auto label = part<pf::TextField>("btn_label")) {
        label->setMouseEnabled(false);
        label->setText(ResourceBundle::get("txtSave"));
    }
    if (auto title = part<pf::TextField>("label_type")) title->setMouseEnabled(false);
    // The stored outfit goes on the preview before the first select(), which looks at the frame a
    // layer shows to find the page to open.
    if (auto p = preview())
        AvatarFeatureMap::restore(*p, outfit_->accessories,
                                  part<pf::DisplayObjectContainer>("cheat_preview").get());
    // The strip stands at position 0 here, so choice1 carries the first category and the editor
    // opens on the costumes.
    currentSelectedType = part<pf::MovieClip>("choice1");
    select();
    TopMenu::placeOn(*this, topMenu_);
    if (topMenu_ && topMenu_->top) {
        setMakerShown(topMenu_->top->getChildByName("logo"), false);
        setMakerShown(topMenu_->top->getChildByName("back"), true);
    }
    scale();
    if (getMaxH() < 1202) ExtensionManager::getInstance().getAdvertsExtension().destroyAd();
    isAvatarMakerScreen = false;
}

void AvatarMakerScreen::scale() {
    scaleObj(this);
}

// ------------------------------------------------------------------ the category strip

void AvatarMakerScreen::initChoices(int page) {
    // Only the sign of the argument matters: a negative one resets the strip, otherwise the
    // position is the one showStripAt has already stored in currentChoicePage.
    if (page < 0) currentChoicePage = 0;
    const auto& cats = categoriesList();
    for (int n = 1; n <= 5; ++n) {
        auto b = part<pf::MovieClip>("choice" + std::to_string(n));
        if (!b) continue;
        // Button n shows the category n - 1 places after the strip position: at position 4, button
        // 5 shows index 8, "bgcolor", the last of nine.
        const std::string cat = cats[static_cast<size_t>(currentChoicePage + n - 1) % cats.size()];
        b->gotoAndStop("choice_" + cat);
        if (auto mark = b->getChild<pf::MovieClip>("choice"))
            mark->gotoAndStop(cat == currentType ? "selected" : "notSelected");
        if (cat == currentType) currentSelectedType = b;
        // The same five clips are reused at every move of the strip. Without this a button would
        // keep the handler of the category it showed before.
        b->removeEventListeners(pf::MouseEvent::CLICK);
        menuTap(b, owner(), [this, cat] { selectCategory(cat); });
    }
}

void AvatarMakerScreen::showStripAt(int position) {
    // Five buttons over nine categories leave positions 0 to 4; position 4 shows "beard" to
    // "bgcolor". The arrows are hidden at the ends, and the clamp keeps the position valid for
    // other callers.
    currentChoicePage = std::clamp(position, 0, 4);
    setMakerShown(findPart("btn_left_category"), currentChoicePage > 0);
    setMakerShown(findPart("btn_right_category"), currentChoicePage < 4);
    initChoices(currentChoicePage);
}

void AvatarMakerScreen::pageRightCategory() {
    showStripAt(currentChoicePage + 1);
}

void AvatarMakerScreen::pageLeftCategory() {
    showStripAt(currentChoicePage - 1);
}

// Searches only the five buttons now on the strip, by the frame label initChoices gave them; null
// means the category is scrolled out of view.
pf::MovieClipPtr AvatarMakerScreen::getChoiceWithType(const std::string& category) const {
    for (int n = 1; n <= 5; ++n)
        if (auto b = part<pf::MovieClip>("choice" + std::to_string(n));
            b && b->currentFrameLabel() == "choice_" + category)
            return b;
    return nullptr;
}

void AvatarMakerScreen::chooseStripButton(const std::string& category) {
    if (currentSelectedType)
        if (auto mark = currentSelectedType->getChild<pf::MovieClip>("choice"))
            mark->gotoAndStop("notSelected");
    currentSelectedType = getChoiceWithType(category);
    if (currentSelectedType) return;
    // The strip was scrolled away from the category: bring it back into view first.
    const auto& cats = categoriesList();
    // For "access1" the index is 7, limited to 4, which puts it on the fourth button. A name
    // outside the list gives 9, also limited to 4, and then no button matches.
    const int at = static_cast<int>(std::find(cats.begin(), cats.end(), category) - cats.begin());
    showStripAt(std::min(at, 4));
    // Looked up again because initChoices, run by showStripAt, marks the button of the old
    // currentType. If the result is null, the select() that follows returns without doing
    // anything.
    currentSelectedType = getChoiceWithType(category);
}

void AvatarMakerScreen::selectCategory(const std::string& category) {
    chooseStripButton(category);
    select();
}

// ------------------------------------------------------------------ the item panel

bool AvatarMakerScreen::isConquianHidden(const std::string& category, int item) const {
    return disabledConquian_ && AvatarItemShop::isConquianItem(category, item);
}

// The page argument counts only while the category stays the same. On a change of category it is
// replaced by the page that holds the item being worn.
void AvatarMakerScreen::select(int page) {
    if (!built() || !currentSelectedType) return;
    if (auto mark = currentSelectedType->getChild<pf::MovieClip>("choice")) mark->gotoAndStop("selected");
    const std::string label = currentSelectedType->currentFrameLabel();
    // "choice_access1" gives "access1". The first underscore is the one that splits, so a category
    // name could itself contain one.
    const std::string category = label.substr(label.find('_') + 1);
    const bool changed = category != currentType;
    currentType = category;
    const std::string titleKey = "av_" + category;
    if (auto title = part<pf::TextField>("label_type")) title->setText(ResourceBundle::get(titleKey));
    auto panel = part<pf::MovieClip>("selection_panel");
    auto p = preview();
    if (!panel || !p) return;
    panel->gotoAndStop(category);
    // Accessories have two layers. If one of them is already current it is kept, so redrawing the
    // page does not throw the user back from the second slot to the first.
    if (category == "access1") {
        auto first = AvatarLayers::layer(*p, "access1"), second = AvatarLayers::layer(*p, "access1b");
        if (currentLayer != first && currentLayer != second) currentLayer = first;
    } else {
        currentLayer = AvatarLayers::layer(*p, category);
    }
    if (!currentLayer) return;
    currentPage = page;
    // Besides returning the order, this call moves bought items forward in navigation_, which
    // drawTile then reads directly.
    const auto nav = getNavigationArray(category);
    if (changed) {
        auto at = std::find(nav.begin(), nav.end(), currentLayer->currentFrame());
        // A worn item at index 22 opens page 2, since pages count from 0 and hold nine. An item
        // missing from the order opens page 0.
        currentPage = at == nav.end() ? 0 : static_cast<int>(at - nav.begin()) / 9;
        currentColor = 1;
        // The "access2" category starts from the colour the body layer has now instead of colour
        // 1.
        if (category == "access2")
            if (auto body = AvatarLayers::layer(*p, "body")) currentColor = AvatarLayers::colour(*body);
        palette_->updateColor();
    }
    const int frames = currentLayer->totalFrames();
    // Pages are counted by the layer's frames, not by the table: 90 frames give 89 / 9 = 9 as the
    // last page, ten pages in all.
    const int lastPage = (frames - 1) / 9;
    setMakerShown(findPart("btn_left"), currentPage > 0);
    bool right = currentPage < lastPage;
    if (right) {
        // The first place of the next page, counted from 1: from page 0 it is 10, which is nav[9].
        // If that item is hidden the arrow goes too, as the page would start with an empty tile.
        const int next = (currentPage + 1) * 9 + 1;
        const int item = next <= static_cast<int>(nav.size()) ? nav[static_cast<size_t>(next - 1)] : next;
        if (isConquianHidden(category, item)) right = false;
    }
    setMakerShown(findPart("btn_right"), right);
    // The map is keyed by raw clip pointers and holds only the page on show, so old entries must
    // go before the tiles are drawn.
    tileItems_.clear();
    for (int k = 1; k <= 9; ++k) drawTile(currentPage * 9 + k, k);
}

// Position counts from 1 through the whole category, slot from 1 to 9 on the page: page 2, slot 5
// is position 23. Expects currentLayer to be set, which select() checks before calling.
void AvatarMakerScreen::drawTile(int position, int slot) {
    auto t = tile(slot);
    auto panel = part<pf::MovieClip>("selection_panel");
    auto mark = panel ? panel->getChild<pf::MovieClip>("vip" + std::to_string(slot)) : nullptr;
    if (!t) return;
    const std::string& category = currentType;
    const auto& nav = navigation_[category];
    // Past the end of the table the position is itself the item, so frames that the table does not
    // list still appear, after the listed ones.
    const int n =
        position <= static_cast<int>(nav.size()) ? nav[static_cast<size_t>(position - 1)] : position;
    if (position > currentLayer->totalFrames() || isConquianHidden(category, n)) {
        t->stop();
        t->setVisible(false);
        setMakerShown(mark, false);
        return;
    }
    t->setVisible(true);
    const bool notLogged = DIVUUser::isNotLogged();
    const bool vip = userVip();
    if (mark) {
        mark->gotoAndStop(notLogged ? 7 : 1);
        if (auto vip2 = mark->getChild<pf::MovieClip>("vip2")) {
            const auto sale = getItensOnSaleArray(category);
            const bool onSale = std::find(sale.begin(), sale.end(), n) != sale.end();
            vip2->gotoAndStop(onSale && !vip ? 2 : 1);
        }
    }
    // Costumes are free only by an explicit list. Elsewhere the items numbered up to the
    // category's limit are free, as are seasonal ones: with a limit of 10, item 12 is paid unless
    // seasonal.
    const bool paid =
        category == "costume"
            ? std::find(AvatarOutfit::freeCostumeItens().begin(), AvatarOutfit::freeCostumeItens().end(),
                        n) == AvatarOutfit::freeCostumeItens().end()
            : n > AvatarFeatureMap::getNonVipItems(category) && !AvatarItemShop::isSeasonal(category, n);
    // A paid item is locked until bought. A free one is locked only for a user who is not logged
    // in, and there the limit is compared with the place in the display order, not with the item
    // number.
    const bool locked =
        paid ? !isItemBought(category, n) : notLogged && position > AvatarFeatureMap::getNonLogged(category);
    setMakerShown(mark, locked);
    if (auto tag = t->getChild<pf::MovieClip>("newTag")) {
        if (shop_->hasToShowNewItemTag(category, n))
            tag->gotoAndStop(ResourceBundle::getUserPreferredLocale() == "_pt_BR" ? "br" : "us");
        else
            tag->gotoAndStop(1);
    }
    if (auto pic = makerChildClip(t, "item")) pic->gotoAndStop(n);
    if (auto pic = makerChildClip(t, "item_b")) pic->gotoAndStop(n);
    // Tiles are reused from page to page, so the previous item's handler is dropped before a new
    // one is laid.
    t->removeEventListeners(pf::MouseEvent::CLICK);
    tileItems_[t.get()] = n;
    auto outline = t->getChild<pf::MovieClip>("selection");
    auto p = preview();
    // A costume counts as worn only when the layer's frame and the outfit's wearingCostume agree,
    // since the layer keeps its frame whether or not the costume is on. Other items need the layer
    // to be visible as well.
    const bool worn = category == "costume" ? p && AvatarLayers::layer(*p, "costume") &&
                                                  AvatarLayers::layer(*p, "costume")->currentFrame() == n &&
                                                  outfit_->wearingCostume == n
                                            : currentLayer->currentFrame() == n && currentLayer->visible();
    // The handler holds the tile weakly so that it does not keep the clip alive; once the tile is
    // gone, a tap does nothing.
    std::weak_ptr<pf::MovieClip> weakTile = t;
    auto put = [this, n, weakTile] {
        if (auto tl = weakTile.lock()) selectItem(n, tl);
    };
    if (worn) {
        if (outline) {
            outline->gotoAndStop(n);
            outline->setVisible(true);
        }
        // Only in these categories does a second tap on a worn item have an effect. In the others
        // the tile is left without a handler.
        if (category == "access1" || category == "access2" || category == "beard" || category == "costume")
            menuTap(t, owner(), put);
        palette_->updateColor(n);
    } else {
        if (outline) {
            outline->stop();
            outline->setVisible(false);
        }
        // A passport user, or anyone while all items are enabled, falls through to the put-on
        // although the lock mark stays visible. Users who are not logged in are sent to the
        // sign-in before either exception is considered.
        if (locked && !notLogged && !vip && !AvatarItemShop::isAllItensEnabled()) {
            menuTap(t, owner(), [this, n] { shop_->showStoreDialog(n); });
        } else if (locked && notLogged) {
            // The tap opens a fresh sign-in screen, not one left over from an earlier visit.
            LoginScreen::clearInstance();
            menuTap(t, owner(), [this] { shop_->showLoginScreen(); });
        } else {
            menuTap(t, owner(), put);
        }
    }
    // The tap handlers were replaced above, the press feedback's sound with them: it is laid again.
    TextTranslator::removeClickListeners(*t);
    Screen::addFeedback(t.get());
    // The layer still stands on this item's frame but was taken off, so there is nothing to colour
    // and the palette is hidden.
    if (currentLayer->currentFrame() == n && !currentLayer->visible())
        setMakerShown(part<pf::MovieClip>("colors"), false);
    // The check above knows only the current slot. This one outlines the accessories of both
    // slots.
    if (category == "access1" &&
        std::find(outfit_->accessories.begin(), outfit_->accessories.end(), n) !=
            outfit_->accessories.end() &&
        outline) {
        outline->gotoAndStop(n);
        outline->setVisible(true);
    }
    // The outline, shown or not, is where the tile takes taps.
    if (outline) t->setHitArea(outline);
}

void AvatarMakerScreen::pageLeft() {
    if (currentPage <= 0) return;
    select(currentPage - 1);
}

void AvatarMakerScreen::pageRight() {
    // The same last-page formula as in select(): with 90 frames, page 9 goes no further.
    if (!currentLayer || currentPage >= (currentLayer->totalFrames() - 1) / 9) return;
    select(currentPage + 1);
}

std::vector<int> AvatarMakerScreen::getItemsBoughtFromCategory(const std::string& category) const {
    std::vector<int> out;
    if (!boughtItems) return out;
    // The key is the category plus "Mobile", such as "hairMobile". A missing or non-list value
    // means nothing was bought, and entries that are not exact integers are skipped.
    const pf::Value list = boughtItems->get(category + "Mobile");
    if (!list.isList()) return out;
    for (const auto& v : *list.list())
        if (const auto id = pf::exactValue<int>(v)) out.push_back(*id);
    return out;
}

bool AvatarMakerScreen::isItemBought(const std::string& category, int item) const {
    const auto bought = getItemsBoughtFromCategory(category);
    return std::find(bought.begin(), bought.end(), item) != bought.end();
}

std::vector<int> AvatarMakerScreen::getNavigationArray(const std::string& category) {
    auto& table = navigation_[category];
    // Each bought item goes to the very front, so the last one in the list ends up first: 5 then
    // 12 bought in "hair" gives 12, 5, 1, 2, 3, 4, 6. Repeating the call gives the same order,
    // because an item is removed before it is inserted again.
    for (int b : getItemsBoughtFromCategory(category)) {
        auto at = std::find(table.begin(), table.end(), b);
        if (at != table.end()) table.erase(at);
        table.insert(table.begin(), b);
    }
    return table;
}

std::vector<int> AvatarMakerScreen::getItensOnSaleArray(const std::string& category) const {
    return shop_->itemsOnSale(category);
}

// ------------------------------------------------------------------ putting items on

void AvatarMakerScreen::selectItem(int item, const pf::MovieClipPtr& t) {
    if (!built() || !currentLayer) return;
    if (auto check = part<pf::MovieClip>("btn_save_check")) check->gotoAndStop(2);
    if (t)
        if (auto tag = t->getChild<pf::MovieClip>("newTag"); tag && tag->currentFrame() > 1) {
            tag->gotoAndStop(1);
            shop_->removeItemTag(currentType, item);
        }
    const std::string category = currentType;
    if (category == "access1") {
        // The outfit decides what a tap means for the two slots; results other than PutOn need
        // nothing more here.
        if (outfit_->accessStep(item) != AvatarOutfit::AccessStep::PutOn) return;
    } else {
        if (category == "head" && item == 8) outfit_->takeOffEarrings();
        if (currentLayer->currentFrame() == item) {
            if (category == "costume") {
                outfit_->wearCostume(item);
                return;
            }
            // These two can be taken off by tapping them again. If the layer was hidden it is
            // shown and the method goes on, so the item is put on in full with its colour and back
            // layer.
            if (category == "access2" || category == "beard") {
                if (currentLayer->visible()) {
                    currentLayer->setVisible(false);
                    select(currentPage);
                    return;
                }
                currentLayer->setVisible(true);
            } else if (category != "costume") {
                return;
            }
        }
    }
    if (category != "costume") showReadout(category, category + " " + std::to_string(item));
    auto colors = part<pf::MovieClip>("colors");
    // A label such as "hair-12" in the palette clip means the item has colours of its own. The
    // current colour number would then refer to another palette, so the item starts at 1.
    const bool own = colors && colors->frameOfLabel(category + "-" + std::to_string(item)) > 0;
    const int colour = own ? 1 : currentColor;
    if (category == "costume") {
        outfit_->wearCostume(item);
        return;
    }
    // A single item ends the costume: the head and face layers are shown again, and the costume
    // number is cleared so that its tile is no longer outlined.
    if (outfit_->wearingCostume != 0) {
        if (auto p = preview()) {
            setMakerShown(AvatarLayers::layer(*p, "head"), true);
            setMakerShown(AvatarLayers::layer(*p, "face"), true);
        }
        outfit_->wearingCostume = 0;
    }
    auto p = preview();
    auto layer = currentLayer;
    auto back = p ? AvatarLayers::back(*p, *layer) : nullptr;
    // The background layer rests at 0.916, not 1. Each path below must end at this value, or the
    // background would change size after the first put-on.
    const double full = category == "bgcolor" ? 0.916 : 1.0;
    // At other frame rates the item is swapped at once, and the scale is set directly in place of
    // the tween.
    if (Entry::getFps() != 60) {
        putOn(item, colour);
        layer->setScale(full);
        return;
    }
    // The put-on: the old part shrinks, the new one springs up.
    std::weak_ptr<pf::MovieClip> weak = layer, weakBack = back;
    // A hidden layer has nothing to show shrinking, so that phase is cut to a tenth but still
    // runs, because the put-on happens in its completion.
    const double shrink = layer->visible() ? 0.1 : 0.01;
    if (back) pf::Tween::to(*back, shrink, {{"scaleX", 0.8}, {"scaleY", 0.8}}, {.owner = owner().ref()});
    pf::Tween::to(*layer, shrink, {{"scaleX", 0.8}, {"scaleY", 0.8}},
                  {.onComplete =
                       [this, weak, weakBack, item, colour, full] {
                           auto l = weak.lock();
                           if (!l) return;
                           if (l != currentLayer) {
                               // Another category was chosen meanwhile: no put-on, but no shrunk part.
                               l->setScale(full);
                               if (auto b = weakBack.lock()) b->setScale(1);
                               return;
                           }
                           // The frame is swapped while the layer is at its smallest, so the
                           // change of item is not seen at full size.
                           dress(item, colour);
                           const auto ease = pf::Ease::elasticOutWith(1, 0.4);
                           l->setScale(0.2);
                           pf::Tween::to(*l, 0.2, {{"scaleX", full}, {"scaleY", full}},
                                         {.ease = ease, .owner = owner().ref()});
                           if (auto b = weakBack.lock()) {
                               b->setScale(0.2);
                               pf::Tween::to(*b, 0.2, {{"scaleX", 1}, {"scaleY", 1}},
                                             {.ease = ease, .owner = owner().ref()});
                           }
                           // The page, the accessory order and the palette follow as it springs up.
                           afterPutOn(item);
                       },
                   .owner = owner().ref()});
}

void AvatarMakerScreen::putOn(int item, int colour) {
    dress(item, colour);
    afterPutOn(item);
}

void AvatarMakerScreen::dress(int item, int colour) {
    // The frame comes first: the colour part belongs to the item shown, so colouring before the
    // move would reach the old item's part.
    currentLayer->gotoAndStop(item);
    currentLayer->setVisible(true);
    updatePreview(colour, item);
}

void AvatarMakerScreen::afterPutOn(int item) {
    // The category has not changed, so select() keeps the page it is given and only redraws the
    // outlines and handlers.
    select(currentPage);
    if (currentType == "access1") outfit_->checkPriorities();
    palette_->updateColor(item);
}

void AvatarMakerScreen::updatePreview(int colour, int item) {
    if (!currentLayer) return;
    AvatarLayers::setColour(*currentLayer, colour);
    auto p = preview();
    // The back layer is set along with the front one so that both stay on the same item and
    // colour; many callers need not know whether one exists.
    auto back = p ? AvatarLayers::back(*p, *currentLayer) : nullptr;
    if (back) AvatarLayers::setBack(*back, item, colour);
}

void AvatarMakerScreen::showReadout(const std::string& field, const std::string& text) {
    // The field has the name of the category: putting on hair 12 writes "hair 12" in the field
    // "hair".
    if (production()) return;
    if (auto cheat = part<pf::DisplayObjectContainer>("cheat_preview"))
        if (auto t = cheat->getChild<pf::TextField>(field)) t->setText(text);
}

// ------------------------------------------------------------------ entries, rebuilds and the way out

void AvatarMakerScreen::goToAPredifinedPageByCategory(const std::string& category, int item) {
    if (!built()) return;
    chooseStripButton(category);
    // Entering the category first, so that the page asked for is the one shown.
    select();
    if (item < 0) return;
    const auto nav = getNavigationArray(category);
    auto at = std::find(nav.begin(), nav.end(), item);
    if (at == nav.end()) return;
    // With nothing bought, clothes item 20 is at index 22, after 1, 78, 79, 80 and 2 to 19. That
    // is page 2, tile 22 % 9 + 1 = 5.
    const int index = static_cast<int>(at - nav.begin());
    select(index / 9);
    selectItem(item, tile(index % 9 + 1));
}

void AvatarMakerScreen::setCurrentPageFromStoreScreen(const std::string& category, int currentFrame,
                                                      int selectedColor) {
    const bool late =
        category == "clothes" || category == "access1" || category == "access2" || category == "bgcolor";
    // Position 4 shows "beard" to "bgcolor" and position 0 shows "costume" to "beard", so the
    // category's button is in view before it is looked up.
    showStripAt(late ? 4 : 0);
    goToAPredifinedPageByCategory(category, currentFrame);
    // On the tweens' own clock, so that at the same moment it comes after the put-on it follows.
    pf::Tween::delayedCall(0.1, [this, selectedColor] { palette_->selectColor(selectedColor); },
                           {.owner = owner().ref()});
}

void AvatarMakerScreen::save() {
    auto p = preview();
    if (!p) return;
    showSimpleLoading();
    auto features = AvatarFeatureMap::saveToRegister(*p);
    auto user = DIVUUser::getInstance();
    auto& store = Register::getInstance();
    // A placeholder user counts as not signed in: the outfit is then kept by saveNotLoggedUser
    // instead of being sent.
    if (user && !user->isPlaceholder()) {
        GameMenu::sendPhotoAvatar(*p, AvatarFeatureMap::PHOTO_W, AvatarFeatureMap::PHOTO_H, true,
                                  AvatarFeatureMap::PICTURE_W, AvatarFeatureMap::PICTURE_H, features, true,
                                  true);
        // The stored key makes the achievement a one-time step, and it is saved right after being
        // set.
        if (!store.hasKey("firstAvatarCustomizationDone")) {
            ExtensionManager::getInstance().getAchievementsExtension().unlockAchievement(
                MobileAchievement::VISUAL_IDENTITY);
            store.setValue("firstAvatarCustomizationDone", true);
            store.save();
        }
    } else {
        AvatarFeatureMap::saveNotLoggedUser(*p);
    }
    store.save();
    removeSimpleLoading();
    if (topMenu_) topMenu_->checkifIsLogedin();
    // If a game table is current, its picture of the player is refreshed at once.
    if (auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get())) table->updatePlayerAvatar();
    // Frame 1 is the saved state; selectItem puts the mark on frame 2 as soon as an item is
    // tapped.
    if (auto check = part<pf::MovieClip>("btn_save_check")) check->gotoAndStop(1);
    if (user) {
        pf::Map params;
        params.put("is_vip_user", pf::Value(user->passportUser()));
        EventAnalytics e("click_profile_save_avatar_maker", params);
        ExtensionManager::getAnalytics().trackEventObject(e);
    }
}

void AvatarMakerScreen::reinit() {
    // The replacement screen starts from the stored outfit, so the present one is written to the
    // register first; otherwise unsaved choices would be lost in the switch.
    if (auto p = preview()) AvatarFeatureMap::saveToRegister(*p);
    switchTo(std::make_shared<AvatarMakerScreen>());
}

void AvatarMakerScreen::goBack() {
    if (avatarMakerScreen && avatarMakerScreen->parent()) removeChild(avatarMakerScreen.get());
    // Read before the base step, which leaves this screen. After that step only this pointer and
    // static calls are used, no members.
    Screen* below = parentScreen();
    Screen::goBack();
    // A signed-in user comes back to the profile menu of the screen below, except on the store.
    if (below && DIVUUser::isLogged() && !below->is(ScreenKind::Store))
        if (auto top = below->getTopMenu()) top->openMenuPerfil();
}

}  // namespace zt
