/*
 * Builds the preview dialogs for decks, domino sets and felts and carries a purchase to the
 * server. preview() picks the dialog frame by kind, orientation and sale state, fills in title,
 * picture, price and message, and leaves what happens on buy and close to its callbacks. send()
 * runs the local checks for a stake table and then posts the request, whose answer arrives later
 * through done. It neither marks the item as new nor changes the dialog: after a positive answer
 * the caller does that with markNew() and markBought().
 */
#include "graphics/matchend/cosmetics/CosmeticPurchase.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "domino/DominoPiece.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

Logger& cosmeticPurchaseLog() {
    return Logger::getLogger("CosmeticPurchase");
}

/// The backs of deck a and b of a style (or the one colour of the entry in a one-deck game), side by
/// side in the dialog's picture holder.
void deckPicture(DisplayObjectContainer& holder, const std::string& gameType, const std::string& entry) {
    const bool oneDeck = GameType::hasOneDeck(gameType);
    const std::string style = TableText::lowerKey(entry);
    // The box is measured before the cards go in, as they would add to the holder's own bounds.
    const Rectangle box = holder.getBounds(&holder);
    std::vector<std::shared_ptr<Card>> cards;
    for (const char* code : {"o01b01", "o01a01"}) {
        auto c = std::make_shared<Card>(gameType);
        c->setFliped(true);
        // A one-deck game passes the style with its letter, so both cards get the entry's one
        // colour. Otherwise a trailing letter is cut, and the b and a in the two codes tell the
        // backs apart.
        c->setValue(code, oneDeck ? style : CosmeticOwnership::withoutLetter(style, true));
        c->changeCardType(style);
        c->showBackside();
        c->setMouseEnabled(false);
        cards.push_back(c);
    }
    const Rectangle natural = cards[0]->getBounds(cards[0].get());
    // The smaller ratio wins, so the pair fits both ways: a card takes at most 80 percent of the
    // height and 42 percent of the width. A box 300 wide and 200 high with cards of 100 by 150
    // gives min(1.07, 1.26), thus 1.07. The floor of 1.0 avoids a division by zero for a card
    // without a size.
    const double scale = std::min(box.height * 0.8 / std::max(1.0, natural.height),
                                  box.width * 0.42 / std::max(1.0, natural.width));
    const double w = natural.width * scale;
    for (size_t i = 0; i < cards.size(); ++i) {
        auto& c = cards[i];
        c->setScaleX(scale);
        c->setScaleY(scale);
        // The left card starts 1.05 card widths before the middle and the next one 1.1 widths
        // further, which leaves a gap of a tenth of a width around the middle. Taking off
        // natural.x and natural.y at scale places the drawn edge, wherever the card's own origin
        // lies.
        c->setX(box.width / 2 - w * 1.05 + static_cast<double>(i) * w * 1.1 - natural.x * scale);
        c->setY((box.height - natural.height * scale) / 2 - natural.y * scale);
        holder.addChild(c);
    }
}

/// The tile 6-5 of the set standing in the middle of the dialog's picture holder; it takes no touches.
void dominoPicture(DisplayObjectContainer& holder, const std::string& set) {
    const Rectangle box = holder.getBounds(&holder);
    auto peca = std::make_shared<DominoPiece>();
    peca->setName("peca");
    peca->setID("65");
    peca->setDominoType(set);
    peca->setMouseEnabled(false);
    peca->setMouseChildren(false);
    // The factor is the wanted height over the art's own height: a box 200 high gives a tile of
    // 168.
    peca->setScale(box.height * 0.84 / PieceDominoArt::HEIGHT);
    peca->setX(box.x + box.width / 2);
    peca->setY(box.y + box.height / 2);
    holder.addChild(peca);
}

std::string deckTitle(const std::string& style) {
    return TableText::upperLabel(Card::getCardName(style));
}

std::string dominoTitle(const std::string& set) {
    const std::string key = "dominoes" + set;
    return TableText::upperLabel(ResourceBundle::get(key));
}

}  // namespace

std::shared_ptr<Dialog> CosmeticPurchase::storePreview(const std::string& category, const std::string& item,
                                                       bool vip) {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(std::string("item_preview_nocolor_") + (Screen::isLandscape() ? "landscape" : "portrait") +
                   (vip ? "_vip_store" : "_no_vip_store"));
    auto holder = d->element<DisplayObjectContainer>("item");
    // Anything other than "card" is treated as a domino set here, so a felt must not be passed in.
    if (category == "card") {
        d->setText("title", deckTitle(item));
        // The conquian deck is drawn in the Chinchón layout; every other one in the Buraco layout.
        const std::string game = TableText::lowerKey(item) == "conquian" ? "CHINCHON" : "BURACO";
        if (holder) deckPicture(*holder, game, item);
    } else {
        d->setText("title", dominoTitle(item));
        if (holder) dominoPicture(*holder, item);
    }
    return d;
}

// The theme may stand anywhere in the name, so "halloween-halloween" and a bare "halloween" both
// pass. A new theme has to be added here and in CustomGameOverlay::currentFelt(), which keeps its
// own list.
bool CosmeticPurchase::themedFelt(const std::string& felt) {
    for (const char* t : {"halloween", "christmas1", "christmas2", "carnaval2026"})
        if (felt.find(t) != std::string::npos) return true;
    return false;
}

// A caller that has already cut the deck letter passes false for oneDeck. A category other than
// the two tested is taken for a table.
int CosmeticPurchase::idOf(const std::string& category, const std::string& item, bool oneDeck) {
    if (category == "card")
        return CosmeticCatalogue::getCardId(CosmeticOwnership::withoutLetter(item, oneDeck));
    if (category == "dominoPiece") return CosmeticCatalogue::getDominoId(item);
    return CosmeticCatalogue::getTableId(item);
}

std::shared_ptr<Dialog> CosmeticPurchase::preview(const std::string& gameType, const std::string& category,
                                                  const std::string& item, bool sale,
                                                  std::function<void()> onBuy, std::function<void()> onClose,
                                                  bool upperFeltTitle) {
    const bool oneDeck = GameType::hasOneDeck(gameType);
    const bool land = Screen::isLandscape();
    std::string frame;
    if (category == "table")
        frame = sale ? (land ? "preview_table_new_landscape" : "preview_table_new_portrait")
                     : (land ? "preview_table_landscape_vip" : "preview_table_portrait_vip");
    else
        frame = std::string("item_preview_nocolor_") + (land ? "landscape" : "portrait") +
                (sale ? "_no_vip_store" : "_no_vip_chat");
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(frame);
    const int id = idOf(category, item, oneDeck);
    const int price = CosmeticCatalogue::getItemPrice(category, id);
    const std::string priceText = ZTStringUtils::formatInt(price);
    std::string text;
    if (category == "card") {
        // The title uses the style without its letter while the picture gets the full item, so
        // that a one-deck game draws the back that was chosen.
        const std::string style = CosmeticOwnership::withoutLetter(item, oneDeck);
        d->setText("title", deckTitle(style));
        text = ResourceBundle::get("getThisItemNoColor", priceText);
        if (auto holder = d->element<DisplayObjectContainer>("item")) deckPicture(*holder, gameType, item);
    } else if (category == "dominoPiece") {
        d->setText("title", dominoTitle(item));
        text = ResourceBundle::get("getThisItemNoColor", priceText);
        if (auto holder = d->element<DisplayObjectContainer>("item")) dominoPicture(*holder, item);
    } else {
        // The item "fun-blue" gives the title key "funTable" and the message key "blue".
        const auto dash = item.find('-');
        const std::string title =
            ResourceBundle::get(ZTStringUtils::toLowerCase(item.substr(0, dash)) + "Table");
        d->setText("title", upperFeltTitle ? TableText::upperLabel(title) : title);
        // A themed felt says nothing of a colour.
        text = themedFelt(item) ? std::string() : ResourceBundle::get(item.substr(dash + 1));
        if (auto table = d->element("table"); table && table->parent()) {
            // The felt clip of the looks, a frame per felt name, in the place the dialog keeps for it.
            auto felts = CustomItemsSelectionArt::felts(table->width(), table->height());
            felts->setX(table->x());
            felts->setY(table->y());
            auto* holder = table->parent();
            // The new clip goes in at the old one's index before that one is removed, so it ends
            // at the same depth and whatever was drawn over the table stays over it.
            holder->addChildAt(felts, holder->getChildIndex(table.get()));
            holder->removeChild(table.get());
            if (felts->frameOfLabel(item) > 0)
                felts->gotoAndStop(item);
            else
                cosmeticPurchaseLog().warn("No felt frame for {}", item);
        }
    }
    if (auto anim = d->element<MovieClip>("purchaseAnimation")) {
        // A themed felt takes the classic green's coins.
        const std::string label = category != "table" ? category : themedFelt(item) ? "classico-green" : item;
        if (anim->frameOfLabel(label) > 0) anim->gotoAndStop(label);
        if (auto coin = anim->getChild<MovieClip>("coinToAnime"))
            if (auto caption = coin->getChild<DisplayObjectContainer>("btnText"))
                if (auto t = caption->getChild<TextField>("text"))
                    t->setText(ResourceBundle::get("purchasedItem"));
        // The animation takes no touches, so it cannot swallow a tap meant for the buttons.
        anim->setMouseEnabled(false);
        anim->setMouseChildren(false);
    }
    if (sale) {
        d->setText("price", priceText);
        d->setText("msg", text);
        if (auto buy = d->element("buyButton")) {
            buy->addEventListener(
                MouseEvent::CLICK,
                [onBuy = std::move(onBuy)](Event&) {
                    if (onBuy) onBuy();
                },
                d->owner());
            Screen::addFeedback(buy.get());
        }
    } else {
        // Off sale, the price and text worked out above go unused, and with the buy button hidden
        // and without a listener onBuy has no way to run.
        d->setText("msg", ResourceBundle::get("itemAvailableOnlyForVip"));
        if (auto buy = d->element("buyButton")) buy->setVisible(false);
        if (auto p = d->element("price")) p->setVisible(false);
    }
    if (auto close = d->element("close")) {
        close->addEventListener(
            MouseEvent::CLICK,
            [onClose = std::move(onClose)](Event&) {
                if (onClose) onClose();
            },
            d->owner());
        Screen::addFeedback(close.get());
    }
    return d;
}

// True means that the request went out, not that the item was bought; done hears that later. On
// false done never runs, so a caller must not wait for it. A missing controller also gives false,
// with no message shown.
bool CosmeticPurchase::send(const std::string& category, int id, GameScreen* t,
                            std::function<void(bool)> done) {
    const int price = CosmeticCatalogue::getItemPrice(category, id);
    // Away from a stake table the server alone decides whether the balance pays the item.
    if (t && t->getRoomType() == "RANKEADAPRO" && !t->hasGameBegan() &&
        UserCredit::userCoinsCache - t->stakes().getMinBet() < price) {
        // The stake is kept back from the balance: with 500 coins and a minimum bet of 200, an
        // item of 350 is refused, as only 300 are left for it, while one of 300 goes through.
        refused("youDontHaveMoneyToBuyItem2");
        return false;
    }
    if (t && t->getRoomType() == "RANKEADAPRO" && t->stakes().isBetProposeScreenVisible()) {
        Screen::showOverlay(ResourceBundle::get("youCantBuy"));
        return false;
    }
    auto* c = DIVUSharedController::getInstance();
    if (!c) return false;
    const auto room = Entry::getCurrentRoom();
    // The values carry no names, so their order is part of the call. A missing game or room is
    // sent as null, which keeps the ones after it in their places.
    c->propagateMethodCallback(
        "MobileLoginHandler.buyItem",
        [done = std::move(done)](const Value& answer) {
            const bool bought = answer.toBoolean();
            // The item counts as owned once the server's lists come back.
            if (bought) DIVUUser::refreshBoughtItems();
            if (done) done(bought);
        },
        {Value(id), Value(category), Value(price), Value(Entry::getAppId()), Value(Entry::getAppVersion()),
         Value(Entry::getOS()),
         GameType::getCurrentGame() ? Value(*GameType::getCurrentGame()) : Value::null(),
         room ? Value(*room) : Value::null(), Value("customgame")});
    return true;
}

// The id is appended without looking for it first, so marking an item twice stores it twice.
// Whoever clears a mark has to erase every copy, as CustomGameOverlay does with std::remove.
void CosmeticPurchase::markNew(const std::string& category, int id, bool flush) {
    auto marks = CosmeticOwnership::newList(category);
    marks.push_back(id);
    CosmeticOwnership::writeNewList(category, marks, flush);
}

void CosmeticPurchase::refused(const std::string& messageKey) {
    auto cancel = [](Event& e) { Screen::closeChoiceOverlay(&e); };
    Screen::showChoiceOverlay(ResourceBundle::get(messageKey), std::nullopt, "cancel", cancel, cancel);
}

void CosmeticPurchase::markBought(Dialog& d) {
    if (auto buy = d.element("buyButton")) {
        // Dropping the click listeners cuts onBuy off, so a second tap cannot send the purchase
        // again. The close button keeps working.
        buy->removeEventListeners(MouseEvent::CLICK);
        if (auto io = std::dynamic_pointer_cast<InteractiveObject>(buy)) io->setMouseEnabled(false);
    }
    if (auto anim = d.element<MovieClip>("purchaseAnimation")) {
        auto coin = anim->getChild<MovieClip>("coinToAnime");
        AnimationPlayer::play(coin ? coin : anim, 1, -1, 30);
    }
}

}  // namespace zt
