// The play-now looks chooser: the preview of an item not owned and its purchase.
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/GameFactory.h"
#include "game/GameType.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CosmeticPurchase.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "sound/GameSoundsFiles.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

// Puts the item in the field of its own kind, and that field is what the buy button reads later.
// The RIGHT side means tables; the other side means domino pieces or cards, by isDomino. The
// dialog then gets its buy and close callbacks, is put under the host, scaled and animated.
void CustomItemsSelection::openPreviewItemDialog(const std::string& item, int /*logicIndex*/) {
    const bool oneDeck = GameType::hasOneDeck(gameType);
    std::string category;
    if (openSide == RIGHT) {
        category = "table";
        tableToBuy = item;
    } else if (isDomino) {
        category = "dominoPiece";
        dominoToBuy = item;
    } else {
        category = "card";
        cardToBuy = item;
    }
    // The banner is taken down only in landscape, while onClose turns it on again in either
    // orientation.
    if (Screen::isLandscape()) {
        ExtensionManager::getAds().setGlobalBannerEnabled(false);
        ExtensionManager::getAds().destroyAd();
    }
    if (previewItemDialog && previewItemDialog->parent())
        previewItemDialog->parent()->removeChild(previewItemDialog.get());
    // Only the sale lookup uses the key without its letter. The preview and cardToBuy keep the
    // full item.
    const std::string key = category == "card" ? CosmeticOwnership::withoutLetter(item, oneDeck) : item;
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    // The callbacks hold the chooser weakly: it owns the dialog, so a strong pointer inside the
    // dialog's callbacks could keep both alive. The category is captured by value, so the button
    // still buys the previewed kind if openSide changes meanwhile.
    auto buy = [weak, category] {
        auto self = weak.lock();
        if (!self) return;
        if (category == "card") self->buyCard();
        if (category == "dominoPiece") self->buyDominoPiece();
        if (category == "table") self->buyTable();
    };
    previewItemDialog = CosmeticPurchase::preview(
        gameType, category, item, owned.onSale(category, key), buy,
        [weak] {
            if (auto self = weak.lock()) self->onClose();
        },
        true);
    if (inGame)
        previewItemDialog->addEventListener(
            Event::REMOVED_FROM_STAGE,
            [weak, raw = previewItemDialog.get()](Event& e) {
                // Compares the target so that only the removal of the dialog itself counts, not
                // that of a clip inside it. The raw pointer is only compared, never dereferenced.
                if (e.target() == raw)
                    if (auto self = weak.lock()) self->releaseWhenGone();
            },
            owner_);
    if (auto* host = dialogHost()) host->addChild(previewItemDialog);
    Screen::scaleObj(previewItemDialog);
    AnimationPlayer::dialogAnimation(*previewItemDialog);
    TableSound::play(GameSoundsFiles::SFX_OPEN_DIALOG_STORE);
}

void CustomItemsSelection::onClose() {
    // The local copy keeps the dialog alive through its removal, and the member is emptied first,
    // so whatever the removal sets off finds no open preview.
    if (auto d = previewItemDialog) {
        previewItemDialog.reset();
        if (d->parent()) d->parent()->removeChild(d.get());
    }
    ExtensionManager::getAds().setGlobalBannerEnabled(true);
    ExtensionManager::getAds().showAd();
}

void CustomItemsSelection::buyCard() {
    buy("card", cardToBuy);
}

void CustomItemsSelection::buyDominoPiece() {
    buy("dominoPiece", dominoToBuy);
}

void CustomItemsSelection::buyTable() {
    buy("table", tableToBuy);
}

// Checks the purchase, then hands it to CosmeticPurchase::send, whose answer arrives in buyResult.
// An empty item or one without an id ends quietly; only a balance that is too low shows a message.
// pendingPurchase serves both as the lock against a second purchase and as the analytics record.
void CustomItemsSelection::buy(const std::string& category, const std::string& item) {
    // One purchase at a time: taps while the server decides buy nothing more.
    if (pendingPurchase || item.empty()) return;
    const int id = CosmeticPurchase::idOf(category, item, GameType::hasOneDeck(gameType));
    if (id < 0) return;
    const int price = CosmeticCatalogue::getItemPrice(category, id);
    // This box refuses what the known balance cannot pay (a balance not fetched yet pays nothing).
    if (UserCredit::userCoinsCache < price) {
        CosmeticPurchase::refused("youDontHaveMoneyToBuyItem2");
        return;
    }
    auto record = Map::make({{"item_price", Value(price)},
                             {"item_id", Value(id)},
                             {"item_type", Value(category)},
                             {"item_buy_location", Value("customgame")}});
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    // Null when there is no current game or it is not a GameScreen.
    auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
    // Both are set before the send, so buyResult would find them even if the answer came before
    // send returned. The entry is copied because another preview may overwrite the field that item
    // refers to.
    pendingPurchase = record;
    pendingEntry_ = item;
    // The new-item mark reaches the disk with the save of the applied choice.
    if (!CosmeticPurchase::send(category, id, table, [weak, category, id](bool bought) {
            if (bought) CosmeticPurchase::markNew(category, id, false);
            if (auto self = weak.lock()) self->buyResult(bought);
        }))
        pendingPurchase.reset();
}

// Takes the pending purchase into locals and frees the lock first, so a refusal also leaves the
// chooser ready for another purchase.
void CustomItemsSelection::buyResult(bool bought) {
    auto record = pendingPurchase;
    pendingPurchase.reset();
    const std::string entry = std::move(pendingEntry_);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    pendingEntry_.clear();
    if (!bought) {
        CosmeticPurchase::refused("youDontHaveMoneyToBuyItem");
        return;
    }
    if (previewItemDialog) CosmeticPurchase::markBought(*previewItemDialog);
    TableSound::play(GameSoundsFiles::SFX_BUY_ITEM_STORE);
    if (record) {
        EventAnalytics event("buy_item", *record);
        ExtensionManager::getAnalytics().trackEventObject(event);
    }
    owned.read();
    const std::string kind = record ? record->get("item_type").toText() : std::string();
    // What was bought is what becomes the user's choice, not what is previewed now.
    if (entry.empty()) return;
    if (kind == "table") {
        // Cleared only if it still names the bought item. If A is bought while B is being
        // previewed, the field holds B and stays, so B can still be bought. Once cleared, another
        // tap on buy ends at the empty check in buy().
        if (tableToBuy == entry) tableToBuy.clear();
        // The cards on show belong to the open side, so they are re-marked only when that side
        // lists the bought kind.
        if (openSide == RIGHT) setItemBought(entry);
        selectedTable = entry;
        inGame ? onChangeTableInGame() : onChangeTable();
    } else if (kind == "dominoPiece") {
        if (dominoToBuy == entry) dominoToBuy.clear();
        if (openSide == LEFT) setItemBought(entry);
        selectedDomino = entry;
        inGame ? onChangeStuffInGame() : onChangeStuff();
    } else if (kind == "card") {
        if (cardToBuy == entry) cardToBuy.clear();
        if (openSide == LEFT) setItemBought(entry);
        selectedCard = entry;
        inGame ? onChangeStuffInGame() : onChangeStuff();
    }
}

// Re-marks the visible page: every box goes to "not" and the one showing the entry to "selected",
// so the former choice loses its mark. If the entry is on another page, no box here stays
// selected.
void CustomItemsSelection::setItemBought(const std::string& entry) {
    const auto& list = sideList();
    for (int slot = 0; slot < ITEMS && slot < static_cast<int>(itemCards.size()); ++slot) {
        auto card = itemCards[static_cast<size_t>(slot)];
        if (!card) continue;
        auto box = std::dynamic_pointer_cast<MovieClip>(card->getChildByName("box"));
        if (box) box->gotoAndStop("not");
        // Turns a slot into a list index: slot 3 of page 2 shows entry 2 * ITEMS + 3. A last page
        // that is not full gives indexes past the end, which the next line skips.
        const size_t at = static_cast<size_t>(currentPage * ITEMS + slot);
        if (at >= list.size() || list[at] != entry) continue;
        if (box) box->gotoAndStop("selected");
        if (auto desc = std::dynamic_pointer_cast<MovieClip>(card->getChildByName("desc"))) {
            desc->gotoAndStop("bought");
            if (auto t = std::dynamic_pointer_cast<TextField>(desc->getChildByName("descText")))
                t->setText(TableText::upperLabel(ResourceBundle::get("acquired")));
        }
    }
}

}  // namespace zt
