/*
 * Opens a dialog for a tapped store tile, fills it from the tile, and carries a coin purchase from
 * the buy button to the server's answer. A preview puts its dialog and tile into previewItemDialog
 * or previewTableDialog and currentItem, and the palette, buy and close methods then work on those
 * fields, so they must be set before any of these methods runs. Avatar parts add a palette turned
 * by currentPage and currentColor. buyItem copies what the answer needs into a Purchase, because
 * the preview may be closed or replaced before buyResult runs.
 */
#include "graphics/store/StorePreview.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "graphics/matchend/cosmetics/CosmeticPurchase.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/Entry.h"
#include "graphics/store/StorePurchaseGuard.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextField.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& previewLog() {
    static Logger& log = Logger::getLogger("StorePreview");
    return log;
}

bool previewVip() {
    // With no user instance the store falls back to the ordinary, paying preview.
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

bool isAvatarCategory(const std::string& c) {
    const auto& cats = StoreScreenAvailableItems::getAvatarCategories();
    return std::find(cats.begin(), cats.end(), c) != cats.end();
}

/// The first child of that name anywhere under the container.
pf::DisplayObjectPtr findNamed(const pf::DisplayObjectPtr& from, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(from);
    if (!c) return nullptr;
    // Direct children are tried before any descent, so a shallow match wins over a deeper one that
    // comes earlier in the child order. A container that is not found, or a leaf, ends that branch
    // with null.
    if (auto direct = c->getChildByName(name)) return direct;
    for (const auto& child : c->children())
        if (auto found = findNamed(child, name)) return found;
    return nullptr;
}

// Finds by name first and casts afterwards: if the first match is of another type the result is
// null, and the search does not go on to a later child of the same name. A null start is fine, so
// calls can be nested.
template <class T = pf::MovieClip>
std::shared_ptr<T> named(const pf::DisplayObjectPtr& from, const std::string& name) {
    return std::dynamic_pointer_cast<T>(findNamed(from, name));
}

// A dialog frame without that field is skipped silently, which lets one preview routine fill
// frames with different layouts. The same holds for shown().
void text(const pf::DisplayObjectPtr& dialog, const std::string& name, const std::string& value) {
    if (auto t = named<pf::TextField>(dialog, name)) t->setText(value);
}

std::string textOf(const pf::DisplayObjectPtr& from, const std::string& name) {
    // Unlike text(), this looks only at direct children, so a nested field of the same name is not
    // picked up; a missing field reads as an empty string.
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(from);
    auto t = c ? c->getChild<pf::TextField>(name) : nullptr;
    return t ? t->text() : std::string();
}

void shown(const pf::DisplayObjectPtr& dialog, const std::string& name, bool visible) {
    if (auto o = findNamed(dialog, name)) o->setVisible(visible);
}

std::string orientation() {
    return Screen::isLandscape() ? "landscape" : "portrait";
}

}  // namespace

/// What a purchase needs when its answer comes, whatever the previews show by then.
struct StorePreview::Purchase {
    // Held weakly, since the listing may drop its tiles while the server is answering. The
    // category and id are copied beside it so that the bookkeeping of a purchase still works
    // without the tile.
    std::weak_ptr<StoreTile> tile;
    std::string category;
    int id = -1;
    int price = 0;
    pf::MapPtr analytics;
    std::weak_ptr<pf::MovieClip> dialog;
};

StorePreview::StorePreview(StoreScreen& screen) : screen_(screen) {}

StorePreview::~StorePreview() = default;

// Returns null when there is no clip, and the callers then leave the preview already on screen
// untouched. An empty frame name keeps the frame the clip stands on. The frame is chosen before
// the clips are stopped, so that the ones on the new frame are stopped too.
pf::MovieClipPtr StorePreview::openDialog(const pf::MovieClipPtr& clip, const std::string& frame) {
    if (!clip) return nullptr;
    if (!frame.empty()) clip->gotoAndStop(frame);
    ExternalMovieClipsLoader::stopAllMovieClips(clip.get());
    screen_.addChild(clip);
    AnimationPlayer::dialogAnimation(*clip);
    AudiosDownloader::getIntance().playSound(GameSoundsFiles::SFX_OPEN_DIALOG_STORE);
    return clip;
}

void StorePreview::armBuy(const pf::MovieClipPtr& dialog) {
    auto buy = findNamed(dialog, "buyButton");
    if (!buy) return;
    // Old listeners go first, so arming twice, after a cancel for example, still gives one
    // purchase per tap. The mouse is enabled again because buyResult turns it off on the button
    // after a successful purchase.
    buy->removeEventListeners(pf::MouseEvent::CLICK);
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(buy)) io->setMouseEnabled(true);
    menuTap(buy, owner_, [this] { buyItem(); });
    Screen::addFeedback(buy.get());
}

void StorePreview::disarmBuy(const pf::MovieClipPtr& dialog) {
    // Only the listener is removed; the button stays visible and armBuy can bring it back.
    if (auto buy = findNamed(dialog, "buyButton")) buy->removeEventListeners(pf::MouseEvent::CLICK);
}

// Builds the dialog by category, shows the item in it, then splits by status: a VIP user gets the
// unlocked texts and returns before the buy button is armed, others get the price and armBuy.
// Owned tiles and null are ignored. Any category not named in the first branches uses the avatar
// dialog.
void StorePreview::previewItem(const std::shared_ptr<StoreTile>& tile) {
    if (!tile || tile->state == StoreTile::State::Owned) return;
    const std::string& category = tile->category;
    const bool vip = previewVip();
    // The status becomes the end of the frame label, so a user without VIP in portrait gets
    // "item_preview_portrait_no_vip_store" for an avatar part.
    const std::string status = vip ? "_vip_store" : "_no_vip_store";
    pf::MovieClipPtr dialog;
    if (category == "card" || category == "dominoPiece") {
        dialog = openDialog(CosmeticPurchase::storePreview(category, tile->name, vip), "");
    } else if (category == "emoji" || category == "quickchat") {
        dialog = openDialog(ExternalMovieClipsLoader::getDialogEmojiMovieClip(),
                            "item_preview_nocolor_" + orientation() + status);
    } else if (category == "reaction") {
        dialog = openDialog(ExternalMovieClipsLoader::getDialogReactionMovieClip(),
                            "item_preview_nocolor_" + orientation() + status);
    } else {
        dialog = openDialog(ExternalMovieClipsLoader::getDialogAvatarItemMovieClip(),
                            "item_preview_" + orientation() + status);
    }
    if (!dialog) return;  // its asset movie has not loaded yet
    // The old preview is closed only once the new dialog exists, so a failed load does not leave
    // the user without one. This also clears an open felt preview, since closePreviewItem closes
    // both.
    closePreviewItem();
    previewItemDialog = dialog;
    currentItem = tile;
    // Added a second time because the loader may hand back the clip that was already open; closing
    // the old preview has then just taken it off the screen.
    screen_.addChild(dialog);
    for (const char* name : {"close", "overlay"})
        menuTap(findNamed(dialog, name), owner_, [this] { closePreviewItem(); });
    if (auto close = findNamed(dialog, "close")) Screen::addFeedback(close.get());
    const std::string priceText = ZTStringUtils::formatInt(tile->price);
    auto item = std::dynamic_pointer_cast<pf::MovieClip>(findNamed(dialog, "item"));
    // Read from the tile's own clip, so the dialog repeats the title the listing put there.
    const std::string tileTitle = textOf(tile->clip, "title");
    bool singleColour = false;
    if (category == "emoji" || category == "quickchat") {
        if (item) item->gotoAndStop(category);
        // The item's id serves as the frame number inside its category clip.
        if (auto inner = named(item, category)) inner->gotoAndStop(tile->id);
        shown(item, "vip2", false);
        shown(item, "vip", false);
        if (category == "quickchat")
            if (auto inner = named(item, "quickchat"))
                text(inner, "desc", ResourceBundle::get(inner->currentFrameLabel()));
        text(dialog, "title", tileTitle);
    } else if (category == "reaction") {
        if (item) item->gotoAndStop(category);
        if (auto reaction = named(item, "selectionReaction")) {
            reaction->gotoAndStop(tile->id);
            shown(reaction, "vipBlock", false);
            ChatInteractions::playReactionPreview(reaction, dialog);
        }
        text(dialog, "title", TableText::upperLabel(ResourceBundle::get("reaction")));
    } else if (isAvatarCategory(category)) {
        text(dialog, "title", StoreScreen::avatarCategoryTitle(category));
        // showAvatarPart returns the number of colours; one or fewer selects the message without a
        // mention of colours further down. It reads previewItemDialog through setColorsListeners,
        // hence the assignment above must come first.
        singleColour = showAvatarPart(dialog, *tile) <= 1;
        if (category == "bgcolor" && item) item->setY(item->y() + 25);
    }
    // The decks, domino sets, emojis and quick chats stand higher where the price is shown under them.
    const bool movesUp =
        category == "card" || category == "dominoPiece" || category == "emoji" || category == "quickchat";
    // For a card without VIP an item at y 200 ends at 175; with VIP it stays at 200.
    if (movesUp && !vip && item) item->setY(item->y() - 25);
    if (vip) {
        shown(dialog, "buyButton", false);
        shown(dialog, "confirmBuyButton", true);
        text(dialog, "btnText",
             ResourceBundle::get(isAvatarCategory(category) ? "freeToEdit" : "unlockedItem"));
        // The price shown to VIP users is looked up for the category with id 0, not for this
        // tile's id, and stands beside the "yousaved" text.
        text(dialog, "price", ZTStringUtils::formatInt(StoreScreen::getItemPrice(category, 0)));
        text(dialog, "subText", ResourceBundle::get("yousaved"));
        text(dialog, "msg", ResourceBundle::get("confirmBuyItemVip"));
        if (isAvatarCategory(category))
            menuTap(findNamed(dialog, "confirmBuyButton"), owner_, [this] { openAvatarMakerScreen(); });
        // Leaving here keeps armBuy from running, so a VIP preview of an item never gets a
        // purchase listener.
        return;
    }
    text(dialog, "price", priceText);
    // "getThisItemNew" is used just for avatar parts with several colours: a part with 7 colours
    // gets it, while a part with one colour, or a deck, gets "getThisItemNoColor".
    text(dialog, "msg",
         ResourceBundle::get(
             isAvatarCategory(category) && !singleColour ? "getThisItemNew" : "getThisItemNoColor",
             priceText));
    if (auto anim = named(dialog, "purchaseAnimation")) {
        // A category without its own label leaves the animation on its current frame. Its mouse
        // input is switched off below so that it does not take taps meant for the dialog.
        if (anim->frameOfLabel(category) > 0) anim->gotoAndStop(category);
        text(anim, "text", ResourceBundle::get("purchasedItem"));
        anim->setMouseEnabled(false);
        anim->setMouseChildren(false);
    }
    armBuy(dialog);
}

// Puts the part on its frame, resets the choice to colour 1 on page 0 and wires the palette. The
// colour count is the frame count of the part's colour layer, or 1 when the item or the layer is
// missing.
int StorePreview::showAvatarPart(const pf::MovieClipPtr& dialog, const StoreTile& tile) {
    auto item = named(dialog, "item");
    if (!item) return 1;
    item->gotoAndStop(StoreScreenAvailableItems::getFrameByCategory(tile.category));
    auto front = named(item, "selection" + tile.category);
    if (front) front->gotoAndStop(tile.id);
    auto colours = front ? front->getChild<pf::MovieClip>(tile.category) : nullptr;
    // Some parts also have a layer behind. It is moved to the same id, and its colour layer gives
    // the count when the front has none, the same preference as in colourLayer().
    if (auto back = named(item, "selectionBack")) {
        back->gotoAndStop(tile.id);
        if (auto layer = back->getChild<pf::MovieClip>(tile.category)) {
            layer->gotoAndStop(1);
            if (!colours) colours = layer;
        }
    }
    if (colours) colours->gotoAndStop(1);
    if (auto colors = named(dialog, "colors"))
        StoreScreen::setItemPalette(*colors, tile.category, tile.id, false);
    // The choice must be reset before the listeners are set, because the swatch numbers are worked
    // out from currentPage.
    currentColor = 1;
    currentPage = 0;
    setColorsListeners();
    // Both arrows start hidden and without listeners, so a dialog that is shown again does not
    // turn two pages per tap.
    for (const char* arrow : {"btn_left_color", "btn_right_color"})
        if (auto a = named(dialog, arrow)) {
            a->gotoAndStop(2);
            a->setVisible(false);
            a->removeEventListeners(pf::MouseEvent::CLICK);
        }
    menuTap(findNamed(dialog, "btn_right_color"), owner_, [this] { forwardPage(); });
    menuTap(findNamed(dialog, "btn_left_color"), owner_, [this] { backwardPage(); });
    const int count = colours ? colours->totalFrames() : 1;
    // One colour leaves nothing to choose, so the palette is hidden. With 6 or more colours the
    // right arrow appears, as a page holds five; the left one stays hidden on the first page.
    if (count <= 1) shown(dialog, "colors", false);
    if (count > 5) shown(dialog, "btn_right_color", true);
    return count;
}

// Works from the open item preview and currentItem on each call instead of keeping a pointer, so
// it follows whichever preview is open. Null when there is no item preview or the part has no
// colour layer.
pf::MovieClipPtr StorePreview::colourLayer() const {
    auto item = named(previewItemDialog, "item");
    const std::string category = previewCategory();
    auto front = item ? named(item, "selection" + category) : nullptr;
    if (auto layer = front ? front->getChild<pf::MovieClip>(category) : nullptr) return layer;
    auto back = item ? named(item, "selectionBack") : nullptr;
    return back ? back->getChild<pf::MovieClip>(category) : nullptr;
}

std::string StorePreview::previewCategory() const {
    return currentItem ? currentItem->category : std::string();
}

// Wires the swatches of the current page and runs again after each page turn. It stops at the
// first missing swatch, so they must be numbered without gaps.
void StorePreview::setColorsListeners() {
    auto colors = named(previewItemDialog, "colors");
    if (!colors) return;
    for (int n = 1; n <= 5; ++n) {
        // Swatch names count on across pages: page 0 covers color1 to color5, page 1 covers color6
        // to color10.
        const int colour = n + 5 * currentPage;
        auto swatch = colors->getChild<pf::MovieClip>("color" + std::to_string(colour));
        if (!swatch) break;
        swatch->setVisible(true);
        // The swatch is cleared of earlier taps and of its earlier hit box, as the same swatch can
        // be wired more than once. The box has to go before the bounds are taken below, or it
        // would be measured along with the swatch.
        swatch->removeEventListeners(pf::MouseEvent::CLICK);
        if (auto old = swatch->getChildByName("hitbox")) swatch->removeChild(old.get());
        // The tap area is a hit box over the swatch; the swatches drawn here stand on their centre,
        // so the box is shifted back by half its size.
        pf::DisplayObjectPtr target = swatch;
        if (auto hit = pf::ClipLibrary::createAs<pf::MovieClip>("Hitbox")) {
            // Measured in the swatch's own coordinates, since the box becomes its child. A swatch
            // 40 wide and 30 high gets its box at -20, -15.
            const pf::Rectangle area = swatch->getBounds(swatch.get());
            hit->setName("hitbox");
            hit->setWidth(area.width);
            hit->setHeight(area.height);
            hit->setX(-area.width / 2);
            hit->setY(-area.height / 2);
            hit->setVisible(true);
            hit->setButtonMode(true);
            swatch->addChild(hit);
            target = hit;
        }
        // Without a "Hitbox" clip in the library the swatch itself takes the taps. The colour is
        // captured by value, so the handler keeps its number after the loop and after a page turn.
        menuTap(target, owner_, [this, colour] { changeColor(colour); });
        swatch->setButtonMode(true);
        Screen::addFeedback(swatch.get());
    }
}

void StorePreview::markSwatches() {
    auto colors = named(previewItemDialog, "colors");
    if (!colors) return;
    for (int n = 1; n <= 5; ++n) {
        const int colour = n + 5 * currentPage;
        auto swatch = colors->getChild<pf::MovieClip>("color" + std::to_string(colour));
        if (!swatch) break;
        // Frame 1 is the chosen look and frame 2 the plain one; markedSwatch() reads the choice
        // back from this frame. On a page that does not hold the chosen colour, every swatch goes
        // to frame 2.
        swatch->gotoAndStop(colour == currentColor ? 1 : 2);
    }
}

// Picks the palette's frame for currentPage, preferring the item's own label to the category's.
// For category "bgcolor" and id 3, page 0 tries "bgcolor-3" then "bgcolor", page 1 tries
// "bgcolor-3_b" then "bgcolor_b", and page 2 tries "bgcolor_c". Past page 0, if no label exists
// the palette stays on its frame.
void StorePreview::setPalettePage() {
    auto colors = named(previewItemDialog, "colors");
    if (!colors || !currentItem) return;
    const std::string& category = currentItem->category;
    const std::string own = category + "-" + std::to_string(currentItem->id);
    if (currentPage == 0) {
        colors->gotoAndStop(colors->frameOfLabel(own) > 0 ? own : category);
        return;
    }
    // Past the first page an item's own palette has only its second page; the category's has three.
    const std::string second = own + "_b";
    const std::string page = category + "_" + (currentPage == 1 ? "b" : "c");
    if (currentPage == 1 && colors->frameOfLabel(second) > 0)
        colors->gotoAndStop(second);
    else if (colors->frameOfLabel(page) > 0)
        colors->gotoAndStop(page);
}

void StorePreview::forwardPage() {
    auto layer = colourLayer();
    const int count = layer ? layer->totalFrames() : 1;
    // Refuses a page that would start past the last colour. With 12 colours, pages 0 and 1 can go
    // forward (5 and 10 are below 12) and page 2 cannot (15 is not).
    if (5 + 5 * currentPage >= count) return;
    turnPage(1, count);
}

void StorePreview::backwardPage() {
    if (currentPage == 0) return;
    auto layer = colourLayer();
    turnPage(-1, layer ? layer->totalFrames() : 1);
}

// Does not check the range; forwardPage and backwardPage do that first. The palette's frame is
// changed before the swatches are wired and marked, because both look up the swatches of the new
// page in it.
void StorePreview::turnPage(int by, int colours) {
    currentPage += by;
    setPalettePage();
    setColorsListeners();
    markSwatches();
    // The arrows show where there are colours to go to.
    shown(previewItemDialog, "btn_left_color", currentPage != 0);
    shown(previewItemDialog, "btn_right_color", 5 + 5 * currentPage < colours);
}

// A page can show more swatches than the part has colours. With 7 colours, a tap on swatch 8 is
// ignored here, and the marked swatch and currentColor stay as they were.
void StorePreview::changeColor(int colour) {
    auto layer = colourLayer();
    if (!layer || colour < 1 || colour > layer->totalFrames()) return;
    layer->gotoAndStop(colour);
    // The layer behind follows the front one so that both halves of a part keep the same colour.
    // When the part has only the back layer, colourLayer() already returned it and this sets the
    // same frame again.
    if (auto back = named(named(previewItemDialog, "item"), "selectionBack"))
        if (auto backLayer = back->getChild<pf::MovieClip>(previewCategory())) backLayer->gotoAndStop(colour);
    currentColor = colour;
    markSwatches();
}

std::vector<int> StorePreview::shownSwatches() const {
    std::vector<int> out;
    auto colors = named(previewItemDialog, "colors");
    // A hidden palette, as for a part with one colour, counts as showing no swatches.
    if (!colors || !colors->visible()) return out;
    for (int n = 1; n <= 5; ++n) {
        const int colour = n + 5 * currentPage;
        auto swatch = colors->getChild<pf::MovieClip>("color" + std::to_string(colour));
        if (!swatch) break;
        if (swatch->visible()) out.push_back(colour);
    }
    return out;
}

// Looks at the current page alone: with colour 3 chosen and page 1 open the result is 0, although
// currentColor is still 3.
int StorePreview::markedSwatch() const {
    for (int colour : shownSwatches()) {
        auto swatch = named(named(previewItemDialog, "colors"), "color" + std::to_string(colour));
        if (swatch && swatch->currentFrame() == 1) return colour;
    }
    return 0;
}

void StorePreview::previewTable(const std::shared_ptr<StoreTile>& tile) {
    if (!tile || tile->state == StoreTile::State::Owned) return;
    const bool vip = previewVip();
    // The title as the tile shows it, in upper case.
    auto dialog = CosmeticPurchase::preview("BURACO", "table", tile->name, !vip, nullptr, nullptr, true);
    if (!dialog) return;
    // The clip is known to exist here, so the old previews can go first; openDialog then adds the
    // new one, and it needs no second addChild as in previewItem.
    closePreviewItem();
    dialog->stop();
    // The empty frame name keeps the frame that the shared preview has already chosen.
    openDialog(dialog, "");
    previewTableDialog = dialog;
    currentItem = tile;
    for (const char* name : {"close", "overlay"})
        menuTap(findNamed(dialog, name), owner_, [this] { closePreviewTable(); });
    // The felt's colour as its tile names it.
    text(dialog, "msg", textOf(named(named(tile->clip, "itemSelection"), "table"), "title"));
    // The price plate's price and the buy button, with VIP status too (the shared preview hides them
    // for an item it does not sell).
    shown(dialog, "price", true);
    text(dialog, "price", ZTStringUtils::formatInt(StoreScreen::getItemPrice(tile->category, tile->id)));
    shown(dialog, "buyButton", true);
    text(dialog, "btnText", ResourceBundle::get(vip ? "unlockedItem" : "buyNow"));
    if (auto anim = named(dialog, "purchaseAnimation")) {
        // The themed felts share the classic green's coins.
        const std::string label = CosmeticPurchase::themedFelt(tile->name) ? "classico-green" : tile->name;
        // A felt without its own label leaves the animation on the frame it stands on.
        if (anim->frameOfLabel(label) > 0) anim->gotoAndStop(label);
        text(anim, "text", ResourceBundle::get("purchasedItem"));
        anim->setMouseEnabled(false);
        anim->setMouseChildren(false);
    }
    armBuy(dialog);
}

// Uses the avatar dialog's acquired frame, where the button named "buyButton" opens the editor
// instead of buying. Nothing is sent to the server from here.
void StorePreview::previewAcquiredItem(const std::shared_ptr<StoreTile>& tile) {
    if (!tile) return;
    auto dialog = openDialog(ExternalMovieClipsLoader::getDialogAvatarItemMovieClip(),
                             "item_preview_" + orientation() + "_adquirido");
    if (!dialog) return;
    closePreviewItem();
    previewItemDialog = dialog;
    currentItem = tile;
    screen_.addChild(dialog);
    for (const char* name : {"close", "overlay"})
        menuTap(findNamed(dialog, name), owner_, [this] { closePreviewItem(); });
    menuTap(findNamed(dialog, "buyButton"), owner_, [this] { openAvatarMakerScreen(); });
    text(dialog, "title", StoreScreen::avatarCategoryTitle(tile->category));
    text(dialog, "price", ResourceBundle::get("freeToEdit"));
    text(dialog, "msg", ResourceBundle::get("purchasedItem"));
    // Comes last because it needs previewItemDialog and currentItem to point at this preview; it
    // also resets the colour that the editor will be opened with.
    showAvatarPart(dialog, *tile);
}

void StorePreview::openAvatarMakerScreen() {
    // What the preview showed: the editor opens on that part, in the colour chosen here.
    auto tile = currentItem;
    const int colour = currentColor;
    // The preview closes even when there is no active screen to put the editor on.
    closePreviewItem();
    Screen* active = Screen::activeScreen();
    if (!active) return;
    auto editor = std::make_shared<AvatarMakerScreen>();
    active->addScreen(editor);
    if (tile) editor->setCurrentPageFromStoreScreen(tile->category, tile->id, colour);
}

// Takes the felt's preview down too, so that one item is previewed at a time. currentItem is left
// as it is.
void StorePreview::closePreviewItem() {
    if (previewItemDialog && previewItemDialog->parent())
        previewItemDialog->parent()->removeChild(previewItemDialog.get());
    previewItemDialog.reset();
    closePreviewTable();
}

void StorePreview::closePreviewTable() {
    if (previewTableDialog && previewTableDialog->parent())
        previewTableDialog->parent()->removeChild(previewTableDialog.get());
    previewTableDialog.reset();
}

// Checks and sends the purchase. The buttons are disarmed before anything else, so a second tap
// cannot send the item twice while the first answer is pending; onCancel arms them again.
void StorePreview::buyItem() {
    if (previewItemDialog) disarmBuy(previewItemDialog);
    if (previewTableDialog) disarmBuy(previewTableDialog);
    auto tile = currentItem;
    if (!tile) return;
    // The catalogue's price, never one read from a tile or a text.
    const int price = StoreScreen::getItemPrice(tile->category, tile->id);
    // When the guard refuses, nothing is sent; its callback leads to onCancel, which gives the buy
    // button back.
    if (StorePurchaseGuard::refuses(price, [this] { onCancel(); })) return;
    auto* shared = DIVUSharedController::getInstance();
    if (!shared) return;
    auto purchase = std::make_shared<Purchase>();
    purchase->tile = tile;
    purchase->category = tile->category;
    purchase->id = tile->id;
    purchase->price = price;
    // Stored weakly: a preview closed before the answer is not kept alive, and the animation is
    // then left out.
    purchase->dialog = previewItemDialog ? previewItemDialog : previewTableDialog;
    purchase->analytics = pf::Map::make({{"item_price", pf::Value(price)},
                                         {"item_id", pf::Value(tile->id)},
                                         {"item_type", pf::Value(tile->category)},
                                         {"item_buy_location", pf::Value("store")}});
    // The field and the purchase share one map. buyResult reads it through the purchase, so a
    // later purchase that replaces the field does not change what is tracked for this one.
    eventAnalyticsParametersMap = purchase->analytics;
    // The answer may come after the store has closed, so the callback holds the screen weakly and
    // reaches the previews through it instead of capturing this.
    std::weak_ptr<Screen> weak = screen_.self();
    shared->propagateMethodCallback(
        "MobileLoginHandler.buyItem",
        [weak, purchase](const pf::Value& answer) {
            auto me = std::static_pointer_cast<StoreScreen>(weak.lock());
            if (!me) return;
            if (!answer.isBool())
                previewLog().warn("A purchase answered with no yes or no: {}", answer.toText());
            // Only a boolean true counts as bought. Any other type is logged and handled as a
            // refusal.
            me->previews().buyResult(answer.isBool() && answer.toBoolean(), purchase);
        },
        {pf::Value(tile->id), pf::Value(tile->category), pf::Value(price), pf::Value(Entry::getAppId()),
         pf::Value(Entry::getAppVersion()), pf::Value(Entry::getOS()), pf::Value::null(), pf::Value::null(),
         pf::Value("store")});
}

// Applies the server's answer. The dialog and the tile are each used only if they still exist,
// while the owned and new marks rest on the copied category and id. The balance is asked for after
// a refusal as well as after a success.
void StorePreview::buyResult(bool ok, const std::shared_ptr<Purchase>& purchase) {
    if (ok) {
        // The item counts as owned once the server's lists come back.
        DIVUUser::refreshBoughtItems();
        if (auto note =
                std::dynamic_pointer_cast<pf::TextField>(screen_.viewChild("boughtAnimation.anim.title")))
            note->setText(TableText::upperLabel(ResourceBundle::get("purchasedItem")));
        // A dialog that still exists but is off the screen has no parent, and is skipped as well.
        if (auto dialog = purchase->dialog.lock(); dialog && dialog->parent()) {
            if (auto anim = named(dialog, "purchaseAnimation")) {
                anim->setVisible(true);
                auto coin = named(anim, "coinToAnime");
                AnimationPlayer::play(coin ? coin : anim, 1, -1, 30);
            }
            if (auto buy = findNamed(dialog, "buyButton")) {
                // The button must not start another purchase of an item that is now owned; armBuy
                // undoes the disabled mouse if the clip serves another preview.
                buy->removeEventListeners(pf::MouseEvent::CLICK);
                if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(buy))
                    io->setMouseEnabled(false);
            }
        }
        AudiosDownloader::getIntance().playSound(GameSoundsFiles::SFX_BUY_ITEM_STORE);
        if (auto tile = purchase->tile.lock()) screen_.listing().markBought(*tile);
        // Avatar parts are recorded by the store screen; other kinds are appended to their
        // category's list of new items, which is read first so that the earlier marks are kept.
        if (isAvatarCategory(purchase->category)) {
            StoreScreen::updateAvatarItemBought(purchase->category, purchase->id);
        } else {
            auto marks = CosmeticOwnership::newList(purchase->category);
            marks.push_back(purchase->id);
            // On disk with the store's next save.
            CosmeticOwnership::writeNewList(purchase->category, marks, false);
        }
        EventAnalytics e("buy_item", *purchase->analytics);
        ExtensionManager::getAnalytics().trackEventObject(e);
    } else {
        // Both handlers of the overlay lead to onCancel, so either way of leaving it arms the buy
        // button again.
        Screen::showChoiceOverlay(
            ResourceBundle::get("youDontHaveMoneyToBuyItem"), std::nullopt, "cancel",
            [this](pf::Event&) { onCancel(); }, [this](pf::Event&) { onCancel(); });
    }
    // The balance the server holds after its answer, never one worked out here.
    std::weak_ptr<Screen> weak = screen_.self();
    CoinsManager::getCoins(
        [weak](const pf::Value& v) {
            if (auto me = std::static_pointer_cast<StoreScreen>(weak.lock()))
                me->updateUserCoins(v.toNumber());
        },
        true);
}

// Arms whichever preview is still open, so it also works after the user has closed the dialog,
// when just the overlay is left to close.
void StorePreview::onCancel() {
    if (previewItemDialog) armBuy(previewItemDialog);
    if (previewTableDialog) armBuy(previewTableDialog);
    Screen::closeChoiceOverlay();
}

}  // namespace zt
