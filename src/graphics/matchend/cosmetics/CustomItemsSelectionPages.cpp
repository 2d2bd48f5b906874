// The play-now looks chooser: the lists of a side, its pages of item cards, taps and applying a choice.
#include <algorithm>

#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CosmeticPurchase.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/matchend/cosmetics/CustomItemsSelectionArt.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

// In seconds, for the cards as well as the page dots.
constexpr double PAGES_FADE = 4.0 / 30;

/// Moves the owned entries (after the first `from`) to the places from `from` on, in list order.
void ownedFirst(std::vector<std::string>& list, size_t from,
                const std::function<bool(const std::string&)>& owns) {
    // `from` is capped at the list's size, so a list shorter than that comes back unchanged. With
    // `from` 1 and only c owned, [a, b, c, d] becomes [a, c, b, d]: a keeps its place, and both
    // groups keep their inner order.
    std::vector<std::string> head(list.begin(),
                                  list.begin() + static_cast<long>(std::min(from, list.size())));
    std::vector<std::string> mine, rest;
    for (size_t i = head.size(); i < list.size(); ++i) (owns(list[i]) ? mine : rest).push_back(list[i]);
    head.insert(head.end(), mine.begin(), mine.end());
    head.insert(head.end(), rest.begin(), rest.end());
    list = head;
}

// Pages count from 0, and an item that is not in the list gives page 0. With 6 cards a page, the
// item at index 7 is on page 1.
int pageOf(const std::vector<std::string>& list, const std::string& item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? 0 : static_cast<int>((it - list.begin()) / CustomItemsSelection::ITEMS);
}

}  // namespace

// Returns the member itself and not a copy, so the reference sees any later rebuild by
// `setCustomItemsPages`. Any side other than RIGHT, including 0 for no open side, gives the deck
// or domino list.
const std::vector<std::string>& CustomItemsSelection::sideList() const {
    return openSide == RIGHT ? tables : isDomino ? dominoes : cards;
}

std::string CustomItemsSelection::sideSelection() const {
    return openSide == RIGHT ? selectedTable : isDomino ? selectedDomino : selectedCard;
}

// Rebuilds the list of the open side, brings the owned looks forward and opens the page that holds
// the current choice. `openSide` must be set before the call, and `showCards` and `setArrows` must
// come after it, since they read the list, `currentPage` and `lastPage` settled here. Pass holders
// keep the plain order, as every look is usable for them.
void CustomItemsSelection::setCustomItemsPages() {
    const bool oneDeck = GameType::hasOneDeck(gameType);
    if (openSide == RIGHT) {
        tables = CustomItemsAvailable::getTableAvailable(gameType);
        // The first felt keeps its place even when others are owned, because `usable` treats
        // position 0 as free.
        if (!hasPassport)
            ownedFirst(tables, 1, [this](const std::string& f) { return owned.ownsTable(f, gameType); });
        currentPage = pageOf(tables, selectedTable);
    } else if (isDomino) {
        dominoes = CustomItemsAvailable::getDominoPieces();
        if (!hasPassport)
            ownedFirst(dominoes, 1, [](const std::string& s) { return CosmeticOwnership::ownsDominoNow(s); });
        currentPage = pageOf(dominoes, selectedDomino);
    } else {
        cards = CustomItemsAvailable::getCardsAvailable(gameType);
        freeCards = CustomItemsAvailable::getUnlockedCards(gameType, true);
        if (!hasPassport) {
            // Each owned deck after the free ones goes back in at the free count: the last listed first.
            const auto list = cards;
            // Walks the copy, because `cards` changes on the way. With 2 free decks and c and e
            // owned, [a, b, c, d, e] first keeps c at index 2, then e is put in before it: [a, b,
            // e, c, d].
            for (size_t i = static_cast<size_t>(freeCards); i < list.size(); ++i) {
                if (!CosmeticOwnership::ownsCardNow(list[i], false)) continue;
                cards.erase(std::find(cards.begin(), cards.end(), list[i]));
                cards.insert(cards.begin() + std::min<long>(freeCards, static_cast<long>(cards.size())),
                             list[i]);
            }
        }
        // The split into lettered decks comes after the sorting, which works on names without
        // letters, so the two halves of a deck stay side by side. The free count doubles with it:
        // [x, y] with 1 free becomes [xa, xb, ya, yb] with 2 free.
        if (oneDeck) {
            std::vector<std::string> both;
            for (const auto& c : cards) {
                both.push_back(c + "a");
                both.push_back(c + "b");
            }
            cards = both;
            freeCards *= 2;
        }
        if (std::find(cards.begin(), cards.end(), selectedCard) == cards.end()) {
            // A look the list does not hold opens the first page; with its letter it may still be listed.
            currentPage = 0;
            const std::string lettered = selectedCard + "a";
            // Taking over the lettered name lets `fillCard` mark the right card, as it compares
            // whole names.
            if (std::find(cards.begin(), cards.end(), lettered) != cards.end()) selectedCard = lettered;
        } else {
            currentPage = pageOf(cards, selectedCard);
        }
    }
    const size_t n = sideList().size();
    // Rounds up to whole pages and makes the result zero-based: with 6 a page, 12 looks give 1 and
    // 13 give 2. An empty list is handled apart because the sum would give -1.
    lastPage = n == 0 ? 0 : static_cast<int>((n + ITEMS - 1) / ITEMS) - 1;
    showPageDots();
}

void CustomItemsSelection::showPageDots() {
    auto dots = std::dynamic_pointer_cast<MovieClip>(contents("pages"));
    if (!dots) return;
    // Ends a fade still waiting or running from an earlier call, so that quick page changes do not
    // pile up several on the same clip. The last line starts a new one if the dots are not yet
    // fully visible.
    Tween::killTweensOf(*dots);
    if (lastPage <= 0) {
        dots->setVisible(false);
        return;
    }
    dots->setVisible(true);
    // Frame `lastPage` holds `lastPage` + 1 dots, one for each page; three pages use frame 2. The
    // frame has to be set before the loop, which looks the dots up by name on it.
    dots->gotoAndStop(std::min(lastPage, dots->totalFrames()));
    for (int i = 0; i <= lastPage; ++i)
        if (auto dot = std::dynamic_pointer_cast<MovieClip>(dots->getChildByName("page" + std::to_string(i))))
            dot->gotoAndStop(i == currentPage ? "white" : "off");
    if (dots->alpha() < 1) Tween::to(*dots, PAGES_FADE, {{"alpha", 1}}, {.delay = 1, .owner = owner_});
}

// Runs after every page change, so the old click listeners are removed first; otherwise one tap
// would turn several pages. The listeners hold the chooser weakly because it owns the root that
// holds the arrows, and a strong pointer would close a cycle that keeps both alive.
void CustomItemsSelection::setArrows() {
    auto prev = contents("previous_page"), next = contents("next_page");
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    if (prev) {
        prev->setVisible(lastPage > 0 && currentPage > 0);
        prev->removeEventListeners(MouseEvent::CLICK);
        prev->addEventListener(
            MouseEvent::CLICK,
            [weak](Event&) {
                if (auto self = weak.lock()) self->previousCustomItemPage();
            },
            owner_);
    }
    if (next) {
        next->setVisible(lastPage > 0 && currentPage < lastPage);
        next->removeEventListeners(MouseEvent::CLICK);
        next->addEventListener(
            MouseEvent::CLICK,
            [weak](Event&) {
                if (auto self = weak.lock()) self->nextCustomItemPage();
            },
            owner_);
    }
}

void CustomItemsSelection::previousCustomItemPage() {
    // Does nothing when no side is open or the first page is showing, so a click that arrives late
    // cannot take `currentPage` below 0.
    if (openSide == 0 || currentPage <= 0) return;
    --currentPage;
    showPageDots();
    showCards();
    setArrows();
}

void CustomItemsSelection::nextCustomItemPage() {
    if (openSide == 0 || currentPage >= lastPage) return;
    ++currentPage;
    // The page number has to change before these three calls, as the dots, the cards and the
    // arrows are all worked out from it.
    showPageDots();
    showCards();
    setArrows();
}

void CustomItemsSelection::removeCards() {
    // The last slot leaves first, each 0.05 s after the one after it. A card still takes its tap while
    // it fades: the box counts as open until half a second after the closing began.
    const size_t n = itemCards.size();
    // With six slots, slot 5 starts at once and slot 0 after 0.25 s, so the last card is gone
    // after about 0.38 s. An empty slot is skipped but still uses up its turn.
    for (size_t i = 0; i < n; ++i) {
        auto card = itemCards[n - 1 - i];
        if (!card) continue;
        std::weak_ptr<MovieClip> weak = card;
        // A card may still be fading in from `showCards`; that tween would pull its alpha back
        // towards 1.
        Tween::killTweensOf(*card);
        Tween::to(*card, PAGES_FADE, {{"alpha", 0}},
                  {.delay = static_cast<double>(i) * 0.05, .onComplete = [weak] {
                       if (auto c = weak.lock())
                           if (c->parent()) c->parent()->removeChild(c.get());
                   }});
    }
}

void CustomItemsSelection::showCards() {
    for (auto& card : itemCards)
        if (card && card->parent()) card->parent()->removeChild(card.get());
    // There is always one entry per slot, null where the page has no card, so a slot number can be
    // used directly as an index.
    itemCards.assign(ITEMS, nullptr);
    const auto& list = sideList();
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    for (int slot = 0; slot < ITEMS; ++slot) {
        // Turns page and slot into a place in the whole list: with 6 a page, slot 3 of page 2 is
        // entry 15. On the last page the slots past the end stay empty.
        const size_t at = static_cast<size_t>(currentPage * ITEMS + slot);
        auto ref = part("item_ref_" + std::to_string(slot));
        if (at >= list.size() || !ref) continue;
        // Size and position come from the hidden reference shape, so the layout for each
        // orientation is decided in `CustomItemsSelectionArt::contents` alone. The card joins the
        // same parent as the shape, which keeps the coordinates valid.
        auto card = CustomItemsSelectionArt::itemCard(ref->width(), ref->height());
        card->setName("itemCard" + std::to_string(slot));
        card->setX(ref->x());
        card->setY(ref->y());
        fillCard(*card, list[at], at);
        card->setAlpha(0);
        Tween::to(*card, PAGES_FADE, {{"alpha", 1}}, {.delay = slot * 0.05, .owner = owner_});
        card->addEventListener(
            MouseEvent::CLICK,
            [weak, slot](Event&) {
                // The listener knows only its slot, and `onItemTap` finds the look again from
                // `currentPage`. Page, list and cards therefore have to change together.
                if (auto self = weak.lock()) self->onItemTap(slot);
            },
            owner_);
        Screen::addFeedback(card.get());
        customItemsSelection->addChild(card);
        itemCards[static_cast<size_t>(slot)] = card;
    }
}

// `position` is the index in the whole side list, not the slot on the page, because the free looks
// are recognised by standing at its front: the first felt or domino set, or the first `freeCards`
// decks.
bool CustomItemsSelection::usable(const std::string& entry, size_t position) const {
    if (hasPassport) return true;
    if (openSide == RIGHT) return position == 0 || owned.ownsTable(entry, gameType);
    if (isDomino) return position == 0 || CosmeticOwnership::ownsDominoNow(entry);
    return static_cast<int>(position) < freeCards ||
           CosmeticOwnership::ownsCardNow(entry, GameType::hasOneDeck(gameType));
}

// Shows the look, marks the card if it is the current choice and picks the strip's state. For
// decks and dominoes owned comes before free, then the pass, then a price; for felts the default
// is free, and the pass comes before ownership. "vip" is also the starting value, so a look that
// is neither free, owned nor on sale keeps it.
void CustomItemsSelection::fillCard(MovieClip& card, const std::string& entry, size_t position) {
    auto item = std::dynamic_pointer_cast<MovieClip>(card.getChildByName("item"));
    auto box = std::dynamic_pointer_cast<MovieClip>(card.getChildByName("box"));
    auto desc = std::dynamic_pointer_cast<MovieClip>(card.getChildByName("desc"));
    const bool oneDeck = GameType::hasOneDeck(gameType);
    std::string state = "vip", category;
    if (openSide == RIGHT) {
        category = "table";
        if (item) setCustomTableDisplay(*item, entry);
        if (entry == tableDefault)
            state = "free";
        else if (hasPassport)
            state = "vip";
        else if (owned.ownsTable(entry, gameType))
            state = "bought";
        else if (owned.onSale("table", entry))
            state = "price";
    } else {
        category = isDomino ? "dominoPiece" : "card";
        const bool mine = isDomino ? CosmeticOwnership::ownsDominoNow(entry)
                                   : CosmeticOwnership::ownsCardNow(entry, oneDeck);
        const bool free = isDomino ? position == 0 : static_cast<int>(position) < freeCards;
        // The sale check uses the deck's name without its letter, while the card still displays
        // the lettered entry.
        const std::string key = isDomino ? entry : CosmeticOwnership::withoutLetter(entry, oneDeck);
        if (item) {
            if (isDomino) {
                setDominoDisplay(*item, entry);
            } else {
                item->gotoAndStop("cards");
                setCardDisplay(entry, *item, gameType);
            }
        }
        if (mine)
            state = "bought";
        else if (free)
            state = "free";
        else if (hasPassport)
            state = "vip";
        else if (owned.onSale(category, key))
            state = "price";
    }
    if (box) box->gotoAndStop(entry == sideSelection() ? "selected" : "not");
    if (!desc) return;
    // The frame is chosen before the text is looked up, because `descText` and `price` belong to
    // different frames of the strip. The words of "vip" are fixed in the art and need no setting
    // here.
    desc->gotoAndStop(state);
    auto text = std::dynamic_pointer_cast<TextField>(desc->getChildByName("descText"));
    if (state == "bought" && text) text->setText(TableText::upperLabel(ResourceBundle::get("acquired")));
    if (state == "free" && text) text->setText(ResourceBundle::get("free"));
    if (state == "price")
        if (auto price = std::dynamic_pointer_cast<TextField>(desc->getChildByName("price"))) {
            const int itemId = CosmeticPurchase::idOf(category, entry, oneDeck);
            price->setText(ZTStringUtils::formatInt(CosmeticCatalogue::getItemPrice(category, itemId)));
        }
}

// A usable look is selected and applied at once. Any other look leads a guest to the login screen
// and a logged-in user to the preview dialog.
void CustomItemsSelection::onItemTap(int slot) {
    if (openSide == 0 || slot < 0 || slot >= ITEMS || static_cast<size_t>(slot) >= itemCards.size()) return;
    const size_t at = static_cast<size_t>(currentPage * ITEMS + slot);
    // Takes a copy on purpose: `entry` refers into it, and stays valid even if a call further down
    // rebuilds the side's list.
    const auto list = sideList();
    if (at >= list.size()) return;
    const bool deck = openSide == LEFT && !isDomino;
    // A deck waits for the box to count as open.
    if (deck && isClosed) return;
    TableSound::play(GameSoundsFiles::CUSTOM_ITEM_CLICK_SFX);
    const std::string& entry = list[at];
    if (usable(entry, at)) {
        auto card = itemCards[static_cast<size_t>(slot)];
        auto boxOf = [](const MovieClipPtr& c) {
            return c ? std::dynamic_pointer_cast<MovieClip>(c->getChildByName("box")) : nullptr;
        };
        // Read before the loop below sets every box to "not", which would wipe out the answer.
        const bool wasSelected = card && boxOf(card) && boxOf(card)->currentLabel() == "selected";
        for (const auto& c : itemCards)
            if (auto b = boxOf(c)) b->gotoAndStop("not");
        // A second tap on the chosen felt takes the choice back and leaves no box marked. Decks
        // and dominoes have no such way back: tapping them again just applies them once more.
        if (openSide == RIGHT && wasSelected) {
            resetTable();
            return;
        }
        if (auto b = boxOf(card)) b->gotoAndStop("selected");
        if (openSide == RIGHT) {
            // The member has to be set first, as the change methods take no argument and read the
            // choice from it.
            selectedTable = entry;
            inGame ? onChangeTableInGame() : onChangeTable();
        } else {
            (isDomino ? selectedDomino : selectedCard) = entry;
            inGame ? onChangeStuffInGame() : onChangeStuff();
        }
        return;
    }
    if (DIVUUser::isNotLogged()) {
        // The chooser closes before the login screen is added, using the closing that fits where
        // it was opened.
        inGame ? itemSelectionHideInGame() : itenSelectionHide();
        if (auto login = ScreenHooks::hooks().openLoginScreen())
            if (Screen* a = Screen::activeScreen()) a->addScreen(login);
        return;
    }
    openPreviewItemDialog(entry, static_cast<int>(at));
}

// The chooser closes in every case. A guest is sent to the login screen instead, and the click is
// tracked only when the store is really opened.
void CustomItemsSelection::goToStore() {
    inGame ? itemSelectionHideInGame() : itenSelectionHide();
    if (DIVUUser::isNotLogged()) {
        if (auto login = ScreenHooks::hooks().openLoginScreen())
            if (Screen* a = Screen::activeScreen()) a->addScreen(login);
        return;
    }
    EventAnalytics event("click_items_store", Map({{"button_items_location", "customgame"}}));
    ExtensionManager::getAnalytics().trackEventObject(event);
    MenuSeams::hooks().openItemStore();
}

void CustomItemsSelection::wireStoreButton() {
    auto store = contents("store_btn");
    if (!store) return;
    // Clears any earlier click listener, so wiring the button again does not make one tap open the
    // store twice.
    store->removeEventListeners(MouseEvent::CLICK);
    std::weak_ptr<CustomItemsSelection> weak = weak_from_this();
    store->addEventListener(
        MouseEvent::CLICK,
        [weak](Event&) {
            if (auto self = weak.lock()) self->goToStore();
        },
        owner_);
    Screen::addFeedback(store.get());
}

// Stores both the deck and the domino choice, whichever side was tapped; an empty one is skipped
// and leaves the stored value as it is. `onChangeStuffInGame` writes only the kind the table plays
// with.
void CustomItemsSelection::onChangeStuff() {
    if (!selectedCard.empty()) CosmeticChoices::setCardType(gameType, selectedCard);
    if (!selectedDomino.empty()) CosmeticChoices::setDominoType(gameType, selectedDomino);
    Register::getInstance().save();
    refreshTiles();
}

void CustomItemsSelection::onChangeTable() {
    const std::string felt = selectedTable.empty() ? std::string(tableDefault) : selectedTable;
    // The name splits at its first dash: "classico-blue" is stored as type "classico" and colour
    // "blue". Without a dash `find` gives npos, so the whole name becomes the type and the colour
    // falls back to "green".
    const auto dash = felt.find('-');
    auto& store = Register::getInstance();
    store.setValue(CosmeticChoices::key("tableType_", gameType), felt.substr(0, dash));
    store.setValue(CosmeticChoices::key("tableColor_", gameType),
                   dash == std::string::npos ? std::string("green") : felt.substr(dash + 1));
    store.save();
    refreshTiles();
    // The host is held weakly and may be gone, in which case the cast yields null and the step is
    // skipped. A felt without a frame in the `color` clip leaves that clip as it was.
    if (auto color = std::dynamic_pointer_cast<MovieClip>(host_.lock() ? host_.lock()->getChildByName("color")
                                                                       : nullptr))
        if (color->frameOfLabel(felt) > 0) color->gotoAndStop(felt);
}

void CustomItemsSelection::resetTable() {
    // The felt goes back to the place's own (the classic green outside a table, the stake level's at
    // one), and nothing counts as chosen.
    selectedTable = defaultTable();
    // At a table this first stores the default felt, because the table draws from the stored keys.
    // The clearing below must therefore come second; the other way round, the reset felt would
    // stay stored as if it had been chosen.
    if (inGame) {
        onChangeTableInGame();
    } else {
        refreshTiles();
        if (auto color = std::dynamic_pointer_cast<MovieClip>(
                host_.lock() ? host_.lock()->getChildByName("color") : nullptr))
            color->gotoAndStop(tableDefault);
    }
    auto& store = Register::getInstance();
    const std::string g = TableText::upperKey(gameType);
    // Type and colour are each cleared under two keys: the one `CosmeticChoices::key` builds, when
    // there is a user instance, and the plain prefix with the game type. Leaving either one filled
    // would keep a stored felt behind.
    for (const char* kind : {"tableType_", "tableColor_"}) {
        if (DIVUUser::getInstance()) store.setValue(CosmeticChoices::key(kind, g), Value::null());
        store.setValue(std::string(kind) + g, Value::null());
    }
    store.save();
}

}  // namespace zt
