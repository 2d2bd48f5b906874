/*
 * Offers one avatar item in a dialog over the editor, lets its colours be tried and sells it for
 * coins. showStoreDialog records the item and category on offer, and the palette, paging and
 * buying methods work from those fields and the dialog clip. buyItem only sends the request; the
 * answer reaches buyResult while the editor lives, which plays the animation and 2 s later has
 * deleteFeedbackItemAdquirido refresh the editor. With the editor gone, only the sale is recorded.
 * Sale lists and new-item tags stay empty until initItensOnSale and loadNewItems have run.
 */
#include "graphics/store/avatarmaker/AvatarItemShop.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/store/StorePurchaseGuard.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarFeatureMap.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& shopLog() {
    static Logger& log = Logger::getLogger("AvatarItemShop");
    return log;
}

// The categories initItensOnSale accepts from the rotation; an entry of another category, such as
// "costume", is dropped.
const std::vector<std::string>& avatarSaleCategories() {
    static const std::vector<std::string> cats = {"head",    "hair",    "face",  "clothes",
                                                  "access1", "access2", "beard", "bgcolor"};
    return cats;
}

// Searches the whole dialog tree, and does nothing when the name is absent or is not a text field,
// so one caller can serve layouts with different fields.
void setDialogText(const pf::MovieClipPtr& dialog, const std::string& name, const std::string& text) {
    if (!dialog) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(AvatarLayers::findNamed(*dialog, name)))
        t->setText(text);
}

// Built anew on each call, so it follows the current user: alias "p7" gives "p7newItemsAvatar",
// and with no user the key is the bare suffix.
std::string avatarNewItemsKey() {
    auto user = DIVUUser::getInstance();
    return (user ? user->alias : std::string()) + "newItemsAvatar";
}

}  // namespace

// The editor is kept by reference, so it must outlive this object.
AvatarItemShop::AvatarItemShop(AvatarMakerScreen& editor) : editor_(editor) {}

// Clearing first keeps a repeated call from listing ids twice. Within a category the ids stay in
// rotation order.
void AvatarItemShop::initItensOnSale() {
    onSale_.clear();
    for (const auto& [category, id] : StoreScreenAvailableItems::getOnRotationAvatarItems())
        if (std::find(avatarSaleCategories().begin(), avatarSaleCategories().end(), category) !=
            avatarSaleCategories().end())
            onSale_[category].push_back(id);
}

// Returns a copy, empty for a category with nothing on sale, so callers need no check for a
// missing entry.
std::vector<int> AvatarItemShop::itemsOnSale(const std::string& category) const {
    auto it = onSale_.find(category);
    return it == onSale_.end() ? std::vector<int>{} : it->second;
}

// Only the exact text "false", which is also the default, turns the seasonal items off; any other
// value lets the list decide.
bool AvatarItemShop::isSeasonal(const std::string& type, int id) {
    if (RemoteConfigFirebase::getString("ENABLE_CHRISTMAS_AVATAR_ITEMS", "false") == "false") return false;
    const auto& list = AvatarFeatureMap::christmasItems(type);
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The test runs the other way from isSeasonal: only the exact text "true" enables this, so an
// unset or odd value leaves it off.
bool AvatarItemShop::isAllItensEnabled() {
    return RemoteConfigFirebase::getString("all_avatar_items_enabled_free", "false") == "true";
}

// Category and id must match together: clothes 73 is one of them, access1 73 is not.
bool AvatarItemShop::isConquianItem(const std::string& type, int id) {
    return (type == "clothes" && id == 73) || (type == "access1" && id == 76) ||
           (type == "access2" && id == 46);
}

// A missing entry or one of another kind becomes an empty map, so newItems_ is never null after
// this call.
void AvatarItemShop::loadNewItems() {
    const pf::Value kept = Register::getInstance().getValue(avatarNewItemsKey());
    newItems_ = kept.isMap() && kept.map() ? kept.map() : pf::Map::make();
}

// False before loadNewItems has run, and for a category that has no list.
bool AvatarItemShop::hasToShowNewItemTag(const std::string& type, int id) const {
    if (!newItems_) return false;
    const pf::Value list = newItems_->get(type);
    if (!list.isList() || !list.list()) return false;
    for (const auto& v : *list.list())
        if (v.toInt() == id) return true;
    return false;
}

// Every entry equal to the id goes: removing 4 from [4, 9, 4] leaves [9]. The remaining ids are
// collected in a new list because the old one is being iterated, and a list that ends up empty
// stays under its category.
void AvatarItemShop::removeItemTag(const std::string& type, int id) {
    if (!newItems_) return;
    const pf::Value list = newItems_->get(type);
    if (!list.isList() || !list.list()) return;
    auto ids = pf::List::make();
    for (const auto& v : *list.list())
        if (v.toInt() != id) ids->push_back(v);
    newItems_->put(type, pf::Value(ids));
    // The map is the stored one: the next save of the store writes the change.
    Register::getInstance().setValue(avatarNewItemsKey(), pf::Value(newItems_));
}

// Null when the dialog is closed, when its present layout lacks the name, or when the object is no
// movie clip. Callers therefore test each part before using it.
pf::MovieClipPtr AvatarItemShop::dialogPart(const std::string& name) const {
    if (!previewItemDialog) return nullptr;
    return std::dynamic_pointer_cast<pf::MovieClip>(AvatarLayers::findNamed(*previewItemDialog, name));
}

// The clip whose frames are the colours of the offered item, so its totalFrames is the number of
// colours. The front drawing is preferred, and the back one serves items coloured only there.
pf::MovieClipPtr AvatarItemShop::dialogColourPart() const {
    auto sel = dialogPart("selection" + offeredCategory);
    auto part = sel ? sel->getChild<pf::MovieClip>(offeredCategory) : nullptr;
    if (part) return part;
    auto back = dialogPart("selectionBack");
    return back ? back->getChild<pf::MovieClip>(offeredCategory) : nullptr;
}

// The id doubles as a frame number in the selection clips. An item on sale gets a price and a buy
// button; any other gets the message that it is for VIPs only.
void AvatarItemShop::showStoreDialog(int id) {
    const std::string category = editor_.currentType;
    // Costumes are not sold for coins.
    if (category == "costume") return;
    auto dialog = ExternalMovieClipsLoader::getDialogAvatarItemMovieClip();
    if (!dialog) return;
    // Has to come before the fields below are set, since it resets offeredItem and drops
    // previewItemDialog.
    closePreviewItem();
    AudiosDownloader::getIntance().playSound(GameSoundsFiles::SFX_OPEN_DIALOG_STORE);
    const auto sale = itemsOnSale(category);
    const bool onSale = std::find(sale.begin(), sale.end(), id) != sale.end();
    const std::string priceText = ZTStringUtils::formatInt(StoreScreen::getItemPrice(category, id));
    const bool background = category == "bgcolor";
    previewItemDialog = dialog;
    offeredItem = id;
    offeredCategory = category;
    Screen* active = Screen::activeScreen();
    Screen& host = active ? *active : static_cast<Screen&>(editor_);
    host.addChild(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    // Clothes on sale in portrait give "item_preview_portrait_no_vip_store"; a background not on
    // sale in landscape gives "item_preview_nocolor_landscape_no_vip_chat".
    const std::string layout = std::string("item_preview_") + (background ? "nocolor_" : "") +
                               (Screen::isLandscape() ? "landscape" : "portrait") + "_no_vip_" +
                               (onSale ? "store" : "chat");
    // The layout is chosen before any part is looked up, because the parts differ between layouts.
    dialog->gotoAndStop(layout);
    if (auto back = dialogPart("selectionBack")) {
        back->gotoAndStop(id);
        if (auto c = back->getChild<pf::MovieClip>(category)) c->gotoAndStop(1);
    }
    // The category's own label wins; a clip without it is moved to the frame number the store
    // gives for the category.
    if (auto item = dialogPart("item")) {
        if (item->frameOfLabel(category) > 0)
            item->gotoAndStop(category);
        else
            item->gotoAndStop(StoreScreenAvailableItems::getFrameByCategory(category));
    }
    // By now the dialog is already on screen, so a missing preview has to take it down again
    // rather than just return.
    auto selection = dialogPart("selection" + category);
    if (!selection) {
        shopLog().warn("The item dialog has no preview of {}", category);
        closePreviewItem();
        return;
    }
    selection->gotoAndStop(id);
    setDialogText(dialog, "title", StoreScreen::avatarCategoryTitle(category));
    if (onSale) {
        setDialogText(dialog, "msg",
                      ResourceBundle::get(background ? "getThisItemNoColor" : "getThisItemNew", priceText));
        setDialogText(dialog, "beVip", ResourceBundle::get("freeForVip"));
        setDialogText(dialog, "price", priceText);
        if (auto buy = AvatarLayers::findNamed(*dialog, "buyButton")) {
            menuTap(buy, editor_.owner(), [this] { buyItem(); });
            Screen::addFeedback(buy.get());
        }
    } else {
        setDialogText(dialog, "msg", ResourceBundle::get("itemAvailableOnlyForVip"));
    }
    // Both are reset before setItemPalette, which wires and marks the swatches from them;
    // otherwise the dialog would open on the page and colour left by the previous item.
    dialogColorCurrentPage = 0;
    dialogCurrentColor = 1;
    auto colors = dialogPart("colors");
    if (!background && colors) setItemPalette(*colors, category, id);
    menuTap(AvatarLayers::findNamed(*dialog, "close"), editor_.owner(), [this] { closePreviewItem(); });
    // Both arrows start hidden, and the left one stays so because the dialog opens on the first
    // page.
    auto left = dialogPart("btn_left_color"), right = dialogPart("btn_right_color");
    for (const auto& arrow : {left, right})
        if (arrow) {
            arrow->setVisible(false);
            arrow->gotoAndStop(2);
        }
    // A page holds five swatches, so the right arrow appears from the sixth colour on.
    if (auto part = dialogColourPart()) {
        part->gotoAndStop(1);
        if (right && part->totalFrames() > 5) right->setVisible(true);
    }
    if (left) menuTap(left, editor_.owner(), [this] { backwardPage(); });
    if (right) menuTap(right, editor_.owner(), [this] { forwardPage(); });
    // Kept hidden until buyResult shows it after a sale.
    if (auto anim = dialogPart("purchaseAnimation")) {
        anim->setVisible(false);
        // The label is a text field of its own in some layouts, a holder of "text" in others.
        auto label = AvatarLayers::findNamed(*anim, "btnText");
        auto text = std::dynamic_pointer_cast<pf::TextField>(label);
        if (auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(label)) {
            holder->setMouseEnabled(false);
            holder->setMouseChildren(false);
            text = holder->getChild<pf::TextField>("text");
        }
        if (text) {
            text->setMouseEnabled(false);
            text->setText(ResourceBundle::get("purchasedItem"));
        }
    }
}

// Item 12 of "hair" uses the label "hair-12" if there is one, else "hair". Backgrounds and clothes
// have no shared palette to fall back on, so theirs is hidden. The frame must be set before the
// two calls at the end, as they look the swatches up by name in the dialog's "colors" clip.
void AvatarItemShop::setItemPalette(pf::MovieClip& colors, const std::string& type, int frame) {
    const std::string own = type + "-" + std::to_string(frame);
    if (colors.frameOfLabel(own) > 0) {
        colors.gotoAndStop(own);
    } else if (type == "bgcolor" || type == "clothes") {
        colors.setVisible(false);
        return;
    } else {
        colors.gotoAndStop(type);
    }
    colors.setVisible(true);
    setColorsListeners();
    markDialogSwatches();
}

// Must run again after each page change, since every page has swatches of other names: on page 1
// the second one is "color7" (2 + 5 × 1).
void AvatarItemShop::setColorsListeners() {
    auto colors = dialogPart("colors");
    if (!colors) return;
    for (int k = 1; k <= 5; ++k) {
        // The swatches of a later page carry the numbers of its colours.
        const int colour = k + 5 * dialogColorCurrentPage;
        auto swatch = colors->getChild<pf::MovieClip>("color" + std::to_string(colour));
        // Swatches are numbered without gaps, so the first missing one ends the page; a page of
        // three colours wires three.
        if (!swatch) break;
        // Drops the listener of an earlier visit to this page, so one tap does not run changeColor
        // several times.
        swatch->removeEventListeners(pf::MouseEvent::CLICK);
        swatch->setMouseChildren(false);
        swatch->setButtonMode(true);
        menuTap(swatch, editor_.owner(), [this, colour] { changeColor(colour); });
        Screen::addButtonFeedback(swatch.get());
    }
}

// Frame 1 marks the chosen swatch and frame 2 the others. With colour 7 chosen, page 1 marks its
// second swatch and page 0 marks none.
void AvatarItemShop::markDialogSwatches() {
    auto colors = dialogPart("colors");
    if (!colors) return;
    for (int k = 1; k <= 5; ++k) {
        auto swatch =
            colors->getChild<pf::MovieClip>("color" + std::to_string(k + 5 * dialogColorCurrentPage));
        if (!swatch) break;
        swatch->gotoAndStop(k + 5 * dialogColorCurrentPage == dialogCurrentColor ? 1 : 2);
    }
}

// The number counts across pages, so it is the colour clip's frame directly. Front and back
// drawings are moved together to keep one colour; a missing one is skipped.
void AvatarItemShop::changeColor(int colour) {
    if (auto sel = dialogPart("selection" + offeredCategory))
        if (auto c = sel->getChild<pf::MovieClip>(offeredCategory)) c->gotoAndStop(colour);
    if (auto back = dialogPart("selectionBack"))
        if (auto c = back->getChild<pf::MovieClip>(offeredCategory)) c->gotoAndStop(colour);
    dialogCurrentColor = colour;
    markDialogSwatches();
}

// Page 0 takes the item's own label, else the category's. For hair item 12, page 1 tries
// "hair-12_b" and then "hair_b"; page 2 without an item label uses "hair_c".
void AvatarItemShop::setPalettePage() {
    auto colors = dialogPart("colors");
    if (!colors) return;
    const std::string own = offeredCategory + "-" + std::to_string(offeredItem);
    if (dialogColorCurrentPage > 0) {
        const std::string later = own + "_b";
        colors->gotoAndStop(colors->frameOfLabel(later) > 0
                                ? later
                                : offeredCategory + (dialogColorCurrentPage == 1 ? "_b" : "_c"));
    } else {
        colors->gotoAndStop(colors->frameOfLabel(own) > 0 ? own : offeredCategory);
    }
}

// The page number changes first, then the palette frame, then the swatches, because each step
// reads the one before. There is no upper limit here: hiding the right arrow stops the paging.
// With 12 colours, page 1 keeps it (10 < 12) and page 2 hides it (15 < 12 fails).
void AvatarItemShop::forwardPage() {
    auto part = dialogColourPart();
    ++dialogColorCurrentPage;
    setPalettePage();
    setColorsListeners();
    markDialogSwatches();
    if (auto left = dialogPart("btn_left_color")) left->setVisible(true);
    if (auto right = dialogPart("btn_right_color"))
        right->setVisible(part && 5 + dialogColorCurrentPage * 5 < part->totalFrames());
}

// The check keeps the page number from going below 0. The right arrow is shown without a test,
// since the page just left lies ahead.
void AvatarItemShop::backwardPage() {
    if (dialogColorCurrentPage <= 0) return;
    --dialogColorCurrentPage;
    setPalettePage();
    setColorsListeners();
    markDialogSwatches();
    if (auto right = dialogPart("btn_right_color")) right->setVisible(true);
    if (auto left = dialogPart("btn_left_color")) left->setVisible(dialogColorCurrentPage > 0);
}

// Returns without waiting for the server. Nothing is sent when no item is on offer or when the
// guard refuses the price.
void AvatarItemShop::buyItem() {
    if (!previewItemDialog || offeredItem <= 0) return;
    // The catalogue's price: the server is told the item, never a price of ours.
    const int price = StoreScreen::getItemPrice(offeredCategory, offeredItem);
    if (StorePurchaseGuard::refuses(price, [] { Screen::closeChoiceOverlay(); })) return;
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    // Held twice: as a member for buyResult, and captured by the callback for a sale that is
    // answered after the editor has closed.
    analytics_ = pf::Map::make({{"item_price", pf::Value(price)},
                                {"item_id", pf::Value(offeredItem)},
                                {"item_type", pf::Value(offeredCategory)},
                                {"item_buy_location", pf::Value("avatar")}});
    const std::string category = offeredCategory;
    const int id = offeredItem;
    // The callback also captures a bare `this`, which may be used only once this pointer has
    // locked; the other path relies on captured copies and static calls.
    std::weak_ptr<Screen> weak = editor_.self();
    shared->propagateMethodCallback(
        "MobileLoginHandler.buyItem",
        [weak, this, category, id, analytics = analytics_](const pf::Value& answer) {
            if (!answer.isBool())
                shopLog().warn("A purchase answered with no yes or no: {}", answer.toText());
            // Anything but a boolean true counts as not sold, so a null answer is logged and then
            // handled like a refusal.
            const bool sold = answer.isBool() && answer.toBoolean();
            // The item sent is the one recorded, whatever the dialog offers by now.
            if (sold) StoreScreen::updateAvatarItemBought(category, id);
            if (weak.lock()) return buyResult(sold);
            // The editor closed meanwhile: a sale is still recorded and the bought lists asked again.
            if (sold) recordSale(analytics);
        },
        {pf::Value(id), pf::Value(category), pf::Value(price), pf::Value(Entry::getAppId()),
         pf::Value(Entry::getAppVersion()), pf::Value(Entry::getOS()), pf::Value::null(), pf::Value::null(),
         pf::Value("avatar")});
}

// Static and free of members, so it can run when the editor is gone. A null map skips only the
// analytics event.
void AvatarItemShop::recordSale(const pf::MapPtr& analytics) {
    DIVUUser::refreshBoughtItems();
    AudiosDownloader::getIntance().playSound(GameSoundsFiles::SFX_BUY_ITEM_STORE);
    if (analytics) {
        EventAnalytics e("buy_item", *analytics);
        ExtensionManager::getAnalytics().trackEventObject(e);
    }
}

// The dialog may have been closed before the answer came; then there is no animation, but the sale
// is still recorded and the refresh still scheduled.
void AvatarItemShop::buyResult(bool ok) {
    if (ok) {
        if (auto anim = dialogPart("purchaseAnimation")) {
            anim->setVisible(true);
            auto coin =
                std::dynamic_pointer_cast<pf::MovieClip>(AvatarLayers::findNamed(*anim, "coinToAnime"));
            AnimationPlayer::play(coin ? coin : anim, 1, -1, 30);
            // The button goes dead for the rest of this dialog, so a tap during the animation
            // cannot start a second purchase.
            if (auto buy =
                    previewItemDialog ? AvatarLayers::findNamed(*previewItemDialog, "buyButton") : nullptr) {
                buy->removeEventListeners(pf::MouseEvent::CLICK);
                if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(buy))
                    io->setMouseEnabled(false);
            }
        }
        recordSale(analytics_);
        editor_.owner().delayedCall(2, [this] { deleteFeedbackItemAdquirido(); });
    } else {
        // Both choices merely close the overlay; the item dialog beneath is left as it was.
        Screen::showChoiceOverlay(
            ResourceBundle::get("youDontHaveMoneyToBuyItem"), std::nullopt, "cancel",
            [](pf::Event&) { Screen::closeChoiceOverlay(); },
            [](pf::Event&) { Screen::closeChoiceOverlay(); });
    }
}

// Relies on recordSale having asked for the bought lists 2 s earlier. A missing list becomes an
// empty map, so the editor never holds null. The page is rebuilt last so that it is drawn from the
// refreshed lists, and it is that of the category the editor shows by then.
void AvatarItemShop::deleteFeedbackItemAdquirido() {
    editor_.boughtItems = DIVUUser::itemsBought ? DIVUUser::itemsBought : pf::Map::make();
    loadNewItems();
    // The balance the server holds after the purchase, not the one cached before it.
    CoinsManager::forceUpdate = true;
    if (auto top = editor_.getTopMenu()) top->updateCoins();
    editor_.goToAPredifinedPageByCategory(editor_.currentType);
}

// Harmless to call with no dialog open. The zeroed item makes buyItem do nothing, while
// offeredCategory keeps its last value.
void AvatarItemShop::closePreviewItem() {
    offeredItem = 0;
    if (previewItemDialog && previewItemDialog->parent())
        previewItemDialog->parent()->removeChild(previewItemDialog.get());
    previewItemDialog.reset();
}

void AvatarItemShop::showLoginScreen() {
    if (Screen* active = Screen::activeScreen()) active->addScreen(LoginScreen::getInstance(true, true));
}

// When the store lies directly below the editor, going back reaches it without stacking a second
// one. A user who is not signed in is sent to the login instead, and the click is counted only
// when the store is really opened from here.
void AvatarItemShop::goToStoreScreenItens() {
    Screen* below = editor_.parentScreen();
    if (below && below->is(ScreenKind::Store)) {
        editor_.goBack();
        return;
    }
    if (DIVUUser::isNotLogged()) {
        showLoginScreen();
        return;
    }
    pf::Map params;
    params.put("button_items_location", pf::Value("avatar"));
    EventAnalytics e("click_items_store", params);
    ExtensionManager::getAnalytics().trackEventObject(e);
    closePreviewItem();
    UserCredit::openStoreScreen();
}

}  // namespace zt
