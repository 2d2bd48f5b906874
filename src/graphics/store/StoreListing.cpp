/*
 * Builds the scrolling list of the store: section titles, the tiles of the items in today's
 * rotation under them, and the rewarded-video card. onGotItemsBought() runs the sections one after
 * another; each places its title, fills a vector of clips through addTile() and hands it to
 * setCardsPosition(). Sections stack through shared state: oldTitle_, oldItem_ and laidTiles_ tell
 * the next title where to go, so a title must come before its tiles and the order of the calls is
 * the order on the page. A tile's state decides its price plate and which preview its tap opens.
 * reset() clears this state before the list is built anew.
 */
#include "graphics/store/StoreListing.h"

#include <algorithm>

#include "domino/DominoPiece.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/component/DragableObject.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/store/StorePreview.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/ClipLibrary.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// Used between the tiles of a row and between the rows.
constexpr double kTileGap = 10;

Logger& listingLog() {
    static Logger& log = Logger::getLogger("StoreListing");
    return log;
}

// With no user at hand the answer is false, so tiles show their prices instead of the unlocked
// state.
bool listingVip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

// Gives null for a null parent, a parent that is no container, a missing child or a child of
// another type. Lookups can therefore be chained, as in a plate's field, with no check in between.
template <class T = pf::MovieClip>
std::shared_ptr<T> part(const pf::DisplayObjectPtr& parent, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

// A missing field is passed over silently, so a clip without this part simply shows no text.
void setLabel(const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    if (auto t = part<pf::TextField>(parent, name)) t->setText(text);
}

void hide(const pf::DisplayObjectPtr& parent, const std::string& name) {
    if (auto o = part<pf::DisplayObject>(parent, name)) o->setVisible(false);
}

/// A tile's extent: its `bg`, else the tile itself.
pf::Rectangle extentOf(const pf::MovieClipPtr& tile) {
    // `bg` is preferred because the tile's own size also counts whatever sticks out of it or is
    // added to it, which would push the rows apart.
    if (auto bg = part<pf::DisplayObject>(tile, "bg")) return pf::Rectangle(0, 0, bg->width(), bg->height());
    return pf::Rectangle(0, 0, tile->width(), tile->height());
}

// Decks, domino sets and felts are looked up by name, chat items by number. Any other category
// counts as an avatar item. armTile() repeats the same six categories to tell avatar items apart,
// so a new category that is not an avatar item has to be added in both places.
bool owns(const StoreTile& t) {
    if (t.category == "card") return DIVUUser::isCardBought(t.name);
    if (t.category == "dominoPiece") return DIVUUser::hasBoughtDominoPiece(t.name);
    if (t.category == "table") return DIVUUser::isTableBought(t.name);
    if (t.category == "emoji") return DIVUUser::isEmojiBought(t.id);
    if (t.category == "quickchat") return DIVUUser::isQuickChatBought(t.id);
    if (t.category == "reaction") return DIVUUser::isReactionBought(t.id);
    return DIVUUser::isItemBought(t.category, pf::Value(t.id));
}

bool themedColour(const std::string& colour) {
    return colour == "halloween" || colour == "christmas1" || colour == "christmas2" ||
           colour == "carnaval2026";
}

}  // namespace

StoreListing::StoreListing(StoreScreen& screen) : screen_(screen) {}

StoreListing::~StoreListing() = default;

bool StoreListing::shouldSellChatItems() {
    return TableText::upperKey(Entry::getAppGameType()) != "SOLITAIRE";
}

void StoreListing::reset() {
    // Sections still waiting on their delay must be cancelled first, or they would add their tiles
    // to the list built next. The clips themselves are not taken off the content here; only the
    // listing's references go.
    owner_.cancelAll();
    oldTitle_.reset();
    oldItem_.reset();
    titles_.clear();
    tiles_.clear();
    laidTiles_ = false;
    adCard_.reset();
}

void StoreListing::onGotItemsBought() {
    // The delays set the order on the page: reactions, avatar items, looks, emojis, quick chat.
    // Each section measures from the one before, so changing a delay can move a section. Without
    // chat items only the avatar items and the looks remain. Nothing is cleared here: without a
    // reset() in between, new sections go below the old ones. The loading sign goes at 0.13, after
    // the last section at 0.11.
    Screen::showSimpleLoading(20);
    const bool chat = shouldSellChatItems();
    if (chat) owner_.delayedCall(0.03, [this] { showReactionsToSell(); });
    owner_.delayedCall(0.05, [this] { showAvatarItemsToSell(); });
    owner_.delayedCall(0.07, [this] { showCustomItemsToSell(); });
    if (chat) {
        owner_.delayedCall(0.09, [this] { showEmojisToSell(); });
        owner_.delayedCall(0.11, [this] { showQuickChatToSell(); });
    }
    owner_.delayedCall(0.13, [] { Screen::removeSimpleLoading(); });
}

// Places the title by what came before: at the top when it is the first, in the place of the
// previous title when that section laid no tile, otherwise below the last tile. Without a content
// holder it returns null and leaves the layout state as it was.
std::shared_ptr<pf::TextField> StoreListing::showStoreTitle(const std::string& title) {
    auto content = screen_.content();
    auto sc = screen_.viewChild("sc");
    if (!content) return nullptr;
    const double w = sc ? sc->width() : 1000;
    auto t = ClipArt::text("sectionTitle", TableText::upperLabel(ResourceBundle::get(title)), 26, 0xFFFFFF,
                           true, "center", w, 40);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    content->addChild(t);
    if (!oldTitle_) {
        t->setX(0);
        t->setY(0);
    } else if (!laidTiles_) {
        // The section before laid no tile: its title gives way.
        oldTitle_->setVisible(false);
        t->setX(oldTitle_->x());
        t->setY(oldTitle_->y());
    } else {
        // oldItem_ is set here, because setCardsPosition() sets it together with laidTiles_. A
        // last tile at y 300 that is 250 high puts this title at 550 plus spaceFromTitle.
        t->setX(oldTitle_->x());
        t->setY(oldItem_->y() + extentOf(oldItem_).height + spaceFromTitle);
        t->setWidth(oldTitle_->width());
    }
    oldTitle_ = t;
    // The new section starts out as empty; only setCardsPosition() with at least one card changes
    // that.
    laidTiles_ = false;
    titles_.push_back(t);
    return t;
}

std::vector<std::string> StoreListing::sectionTitles() const {
    // Titles that gave way to the next section stay in titles_ but are invisible, so they are left
    // out.
    std::vector<std::string> out;
    for (const auto& t : titles_)
        if (t->visible()) out.push_back(t->text());
    return out;
}

void StoreListing::setState(StoreTile& t) {
    auto plate = part(t.clip, "priceButton");
    // The price is stored in every state, even where the plate does not show it.
    t.price = StoreScreen::getItemPrice(t.category, t.id);
    // Ownership is tested before the pass: a pass holder who bought a deck sees it as acquired,
    // not as unlocked. In each case the plate changes frame before its text is set, because the
    // fields belong to single frames.
    if (owns(t)) {
        t.state = StoreTile::State::Owned;
        if (plate) plate->gotoAndStop("bought");
        setLabel(plate, "acquired", TableText::upperLabel(ResourceBundle::get("acquired")));
    } else if (listingVip()) {
        t.state = StoreTile::State::Unlocked;
        if (plate) plate->gotoAndStop(4);
        setLabel(plate, "price", ResourceBundle::get("unlocked"));
    } else {
        t.state = StoreTile::State::ForSale;
        if (plate) plate->gotoAndStop(1);
        setLabel(plate, "price", ZTStringUtils::formatInt(t.price));
    }
}

void StoreListing::armTile(const std::shared_ptr<StoreTile>& tile) {
    if (!tile->tapTarget) return;
    // The old listeners go before anything else, so arming a tile again does not stack taps, and a
    // deck that has just become owned loses the tap it had while on sale.
    tile->tapTarget->removeEventListeners(pf::MouseEvent::CLICK);
    TextTranslator::removeClickListeners(*tile->tapTarget);
    const bool avatar = tile->category != "card" && tile->category != "dominoPiece" &&
                        tile->category != "table" && tile->category != "emoji" &&
                        tile->category != "quickchat" && tile->category != "reaction";
    // The handlers hold the tile weakly, so a tap target does not keep its tile alive once the
    // listing has dropped it; a late tap then does nothing.
    std::weak_ptr<StoreTile> weak = tile;
    // An owned deck, set, felt or chat item opens nothing, so it does not answer a press either.
    if (tile->state == StoreTile::State::Owned && !avatar) return;
    // Only avatar items get this far when owned. Unlocked tiles fall through to the same previews
    // as tiles for sale.
    if (tile->state == StoreTile::State::Owned) {
        menuTap(tile->tapTarget, owner_, [this, weak] {
            if (auto t = weak.lock()) screen_.previews().previewAcquiredItem(t);
        });
    } else if (tile->category == "table") {
        menuTap(tile->tapTarget, owner_, [this, weak] {
            if (auto t = weak.lock()) screen_.previews().previewTable(t);
        });
    } else {
        menuTap(tile->tapTarget, owner_, [this, weak] {
            if (auto t = weak.lock()) screen_.previews().previewItem(t);
        });
    }
    Screen::addButtonFeedback(tile->tapTarget.get());
}

// Puts the clip on the content, then works out its state and its tap, in that order: armTile()
// reads both the tap target and the state. The tile goes into `cards` for the layout of its
// section and into tiles_ for later lookups.
void StoreListing::addTile(const std::shared_ptr<StoreTile>& tile, std::vector<pf::MovieClipPtr>& cards,
                           bool withHitbox) {
    auto content = screen_.content();
    if (!content) return;
    content->addChild(tile->clip);
    cards.push_back(tile->clip);
    tile->tapTarget = tile->clip;
    if (withHitbox) {
        // Measured before the hit area is added, since a tile without `bg` is measured by its own
        // size. If no hit area can be created, the clip itself stays the tap target.
        const auto box = extentOf(tile->clip);
        auto hit = pf::ClipLibrary::createAs<pf::MovieClip>("Hitbox");
        if (hit) {
            hit->setName("hitbox");
            hit->setWidth(box.width);
            hit->setHeight(box.height);
            hit->setButtonMode(true);
            tile->clip->addChild(hit);
            tile->tapTarget = hit;
        }
    }
    setState(*tile);
    armTile(tile);
    tiles_.push_back(tile);
}

// Turns a tile of the list to acquired in place, without laying the list out again.
void StoreListing::markBought(StoreTile& tile) {
    auto plate = part(tile.clip, "priceButton");
    if (plate) plate->gotoAndStop("bought");
    setLabel(plate, "acquired", TableText::upperLabel(ResourceBundle::get("acquired")));
    // The state must change before armTile() runs below: it leaves an owned look or chat item
    // without a tap and gives an avatar item the preview of an acquired one.
    tile.state = StoreTile::State::Owned;
    if (tile.tapTarget) {
        tile.tapTarget->removeEventListeners(pf::MouseEvent::CLICK);
        TextTranslator::removeClickListeners(*tile.tapTarget);
    }
    // armTile() needs the shared pointer, so the tile is looked up by address; one that is no
    // longer in the list only loses its taps.
    for (const auto& t : tiles_)
        if (t.get() == &tile) armTile(t);
}

// A number is matched together with its category, as the same number can occur in several. Gives
// null when the item is not among the tiles; the rewarded-video card is never found, since it is
// not a StoreTile.
std::shared_ptr<StoreTile> StoreListing::tileOf(const std::string& category, int id) const {
    for (const auto& t : tiles_)
        if (t->category == category && t->id == id) return t;
    return nullptr;
}

void StoreListing::setCardsPosition(const std::vector<pf::MovieClipPtr>& cards) {
    // An empty section leaves laidTiles_ false, so the next title takes over the place of this
    // one.
    if (cards.empty()) return;
    laidTiles_ = true;
    const bool land = Screen::isLandscape();
    const size_t perRow = land ? 4 : 3;
    // Rows are centred on the design width of the orientation.
    const double width = land ? 1137 : 640;
    // The next section title is placed under this tile.
    oldItem_ = cards.back();
    double y = oldTitle_ ? oldTitle_->y() + oldTitle_->height() : 0;
    for (size_t start = 0; start < cards.size(); start += perRow) {
        const size_t end = std::min(cards.size(), start + perRow);
        double rowW = 0;
        // The gap counts only between tiles: three of 190 make 590. In portrait that row starts at
        // 320 - 295 = 25, and its tiles stand at 25, 225 and 425. A last row of two makes 390 and
        // starts at 125, so short rows are centred as well.
        for (size_t i = start; i < end; ++i) rowW += extentOf(cards[i]).width + (i > start ? kTileGap : 0);
        double x = width / 2 - rowW / 2;
        for (size_t i = start; i < end; ++i) {
            cards[i]->setX(x);
            cards[i]->setY(y);
            x += extentOf(cards[i]).width + kTileGap;
        }
        // The first tile sets the height of its row: with tiles 250 high the next row starts 260
        // lower.
        y = cards[start]->y() + extentOf(cards[start]).height + kTileGap;
    }
}

void StoreListing::showAdCard(std::vector<pf::MovieClipPtr>& cards, bool isItemScreen) {
    if (!RemoteConfigFirebase::isConfEnabled("SHOW_STORE_REWARDED_CARD", Entry::getEnviroment() != "prod"))
        return;
    auto content = screen_.content();
    auto card = pf::ClipLibrary::createAs<pf::MovieClip>("StoreItem");
    if (!content || !card) return;
    // The frame is chosen before the texts because `titleBtn` exists only on frames 2 and 3.
    // Readiness is read once, when the card is built.
    card->gotoAndStop(ExtensionManager::getAds().isRewardedVideoReady() ? 2 : 3);
    setLabel(card, "title", ZTStringUtils::formatInt(screen_.rewardVideoValue()));
    if (isItemScreen) setLabel(card, "titleBtn", ResourceBundle::get("getcoin"));
    content->addChild(card);
    // The card takes a place in the rows like any tile but skips addTile(), so it has no price
    // plate, state or preview.
    cards.push_back(card);
    menuTap(card, owner_, [this] { screen_.onVideoReward(); });
    Screen::addButtonFeedback(card.get());
    adCard_ = card;
}

void StoreListing::showAvatarItemsToSell() {
    showStoreTitle("avatarItems");
    std::vector<pf::MovieClipPtr> cards;
    // Added before the items, so it stands first in the section; when it is shown, the section has
    // a card even if the rotation is empty.
    showAdCard(cards, true);
    for (const auto& [category, id] : StoreScreenAvailableItems::getOnRotationAvatarItems()) {
        auto clip = ExternalMovieClipsLoader::getStoreItemAvatarMovieClip();
        // A missing clip ends the loop, not the section: the tiles made so far are still laid out
        // below.
        if (!clip) break;
        StoreScreen::configureAvatarItem(*clip, category, id);
        auto tile = std::make_shared<StoreTile>();
        tile->clip = clip;
        tile->category = category;
        tile->id = id;
        addTile(tile, cards, true);
    }
    setCardsPosition(cards);
}

void StoreListing::showCustomItemsToSell() {
    const std::string edition = TableText::upperKey(Entry::getAppGameType());
    // Leaves before the title is made, so a single edition that cannot change its cards shows no
    // trace of this section.
    if (Screen::isSingle() && !GameType::supportCardChange(edition)) return;
    showStoreTitle("gameCustomization");
    std::vector<pf::MovieClipPtr> cards;
    for (const auto& [category, name] : StoreScreenAvailableItems::getOnRotationCustom()) {
        auto clip = pf::ClipLibrary::createAs<pf::MovieClip>("StoreItem");
        if (!clip) break;
        auto selection = part(clip, "itemSelection");
        // Frames count from 1, so 0 means that the picture has no frame for this category. Only
        // this look is skipped; the ones after it still show.
        if (!selection || selection->frameOfLabel(category) == 0) {
            listingLog().warn("A look of the day the store cannot show: {} {}", category, name);
            continue;
        }
        // The parts filled below belong to single frames, so the picture must be on the right one
        // before they are looked up.
        selection->gotoAndStop(category);
        auto tile = std::make_shared<StoreTile>();
        tile->clip = clip;
        tile->category = category;
        tile->name = name;
        if (category == "card") {
            tile->id = StoreScreenAvailableItems::getCardId(name);
            setLabel(clip, "title",
                     TableText::upperLabel(ResourceBundle::get(TableText::lowerKey(name) + "_card")));
            CustomItemsSelection::setCardDisplay(
                name, *selection, TableText::lowerKey(name) == "conquian" ? "CHINCHON" : "BURACO");
            // The store's tile shows the two backs of the style, deck a and deck b.
            const std::string style = TableText::lowerKey(name);
            for (const auto& [child, code] :
                 {std::pair<const char*, const char*>{"back", "o01b01"}, {"card", "o01a01"}})
                if (auto c = part<Card>(selection, child)) {
                    c->setValue(code, style);
                    c->setFliped(true);
                    c->showBackside();
                }
        } else if (category == "dominoPiece") {
            tile->id = CosmeticCatalogue::getDominoId(name);
            const std::string setKey = "dominoes" + name;
            setLabel(clip, "title", TableText::upperLabel(ResourceBundle::get(setKey)));
            if (auto peca = std::dynamic_pointer_cast<DominoPiece>(selection->getChildByName("peca"))) {
                peca->setID("65");
                peca->setDominoType(name);
                peca->setMouseEnabled(false);
            }
        } else {
            tile->id = CosmeticCatalogue::getTableId(name);
            // The name is split at its first dash: "Round-Green" would give the type "Round", the
            // text key "RoundTable" and the colour "green". Without a dash the whole name is the
            // type.
            const auto dash = name.find('-');
            const std::string type = name.substr(0, dash),
                              colour =
                                  dash == std::string::npos ? "" : TableText::lowerKey(name.substr(dash + 1));
            setLabel(clip, "title", TableText::upperLabel(ResourceBundle::get(type + "Table")));
            if (auto table = part(selection, "table")) {
                // The frame goes by the full name, colour included. A themed colour gets an empty
                // label instead of a colour name.
                table->gotoAndStop(name);
                setLabel(table, "title",
                         themedColour(colour) ? std::string()
                                              : TableText::upperLabel(ResourceBundle::get(colour)));
            }
        }
        // A negative number marks a look missing from the catalogue. The clip is not on the
        // content yet, so skipping it here leaves no gap in the row.
        if (tile->id < 0) {
            listingLog().warn("A look of the day that is not sold: {} {}", category, name);
            continue;
        }
        // No hit area is added for looks: the tile's clip takes the tap itself.
        addTile(tile, cards, false);
    }
    setCardsPosition(cards);
}

void StoreListing::showEmojisToSell() {
    showStoreTitle("emoji");
    std::vector<pf::MovieClipPtr> cards;
    for (int id : StoreScreenAvailableItems::getOnRotationEmoji()) {
        auto clip = ExternalMovieClipsLoader::getStoreItemEmojiQuickChatMovieClip();
        if (!clip) break;
        auto selection = part(clip, "itemSelection");
        if (selection) selection->gotoAndStop("emoji");
        if (auto emoji = part(selection, "emoji")) {
            // The item's number is also its frame in the emoji clip. The badges are hidden after
            // the jump, once the frame's own parts are in place.
            emoji->gotoAndStop(id);
            hide(emoji, "vip2");
            hide(emoji, "newTag");
        }
        setLabel(clip, "title", TableText::upperLabel(ResourceBundle::get("emoji")));
        auto tile = std::make_shared<StoreTile>();
        tile->clip = clip;
        tile->category = "emoji";
        tile->id = id;
        addTile(tile, cards, true);
    }
    setCardsPosition(cards);
}

void StoreListing::showQuickChatToSell() {
    showStoreTitle("quickChat");
    std::vector<pf::MovieClipPtr> cards;
    for (int id : StoreScreenAvailableItems::getOnRotationQuickChat()) {
        auto clip = ExternalMovieClipsLoader::getStoreItemEmojiQuickChatMovieClip();
        if (!clip) break;
        auto selection = part(clip, "itemSelection");
        if (selection) selection->gotoAndStop("quickchat");
        if (auto phrase = part(selection, "quickchat")) {
            phrase->gotoAndStop(id);
            hide(phrase, "vip");
            // The label of the frame is the key of the phrase, so it can be read only after the
            // jump to the item's frame. The tile's title has a key of its own: item 7 uses
            // "quickChat7".
            setLabel(phrase, "desc", ResourceBundle::get(phrase->currentFrameLabel()));
        }
        setLabel(clip, "title", ResourceBundle::get("quickChat" + std::to_string(id)));
        auto tile = std::make_shared<StoreTile>();
        tile->clip = clip;
        tile->category = "quickchat";
        tile->id = id;
        addTile(tile, cards, true);
    }
    setCardsPosition(cards);
}

void StoreListing::showReactionsToSell() {
    showStoreTitle("reaction");
    std::vector<pf::MovieClipPtr> cards;
    for (int id : StoreScreenAvailableItems::getOnRotationReaction()) {
        auto clip = ExternalMovieClipsLoader::getStoreItemReactionMovieClip();
        if (!clip) break;
        clip->gotoAndStop(1);
        auto selection = part(clip, "itemSelection");
        if (auto reaction = part(selection, "selectionReaction")) {
            reaction->gotoAndStop(id);
            // The tile shows the placeholder frame of the reaction instead of running it.
            if (auto still = part(reaction, "reaction")) still->gotoAndStop("reactionPlaceHolder");
            hide(reaction, "vipBlock");
        }
        setLabel(clip, "title", TableText::upperLabel(ResourceBundle::get("reaction")));
        auto tile = std::make_shared<StoreTile>();
        tile->clip = clip;
        tile->category = "reaction";
        tile->id = id;
        addTile(tile, cards, true);
    }
    setCardsPosition(cards);
}

void StoreListing::initRefreshStoreButton() {
    auto button = std::dynamic_pointer_cast<pf::MovieClip>(screen_.viewChild("btnRefreshItems"));
    auto caption = screen_.viewChild("btnRefreshItemsTitle");
    if (!button) return;
    if (RemoteConfigFirebase::isConfEnabled("REFRESH_ITEMS_STORE_BUTTON_DISABLED", false)) {
        button->setVisible(false);
        if (caption) caption->setVisible(false);
        return;
    }
    button->setVisible(true);
    // This can run again on the same button, so the earlier tap is removed before a new one is
    // added.
    button->removeEventListeners(pf::MouseEvent::CLICK);
    // The refresh counts as used while the stored text equals dateText(). Used or without a video
    // ready, the button turns to its muted frame and gets no tap.
    const bool used = Register::getInstance().getString(StoreScreenAvailableItems::REFRESH_DATE_KEY) ==
                      StoreScreenAvailableItems::dateText();
    if (used || !ExtensionManager::getAds().isRewardedVideoReady()) {
        button->gotoAndStop(2);
    } else {
        button->gotoAndStop(1);
        menuTap(button, owner_, [this] { refreshStoreItensVideoRewardedClicked(); });
        Screen::addButtonFeedback(button.get());
    }
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(caption)) {
        t->setMouseEnabled(false);
        t->setText(ResourceBundle::get("updateStoreBtnText"));
    }
}

void StoreListing::refreshStoreItensVideoRewardedClicked() {
    auto& ads = ExtensionManager::getAds();
    // Asked again at the tap, because a video that was ready when the button was armed may be gone
    // by now.
    if (!ads.isRewardedVideoReady()) return;
    // The screen can close while the video plays, so the reward goes through a weak reference and
    // is dropped if the screen no longer exists.
    std::weak_ptr<Screen> weak = screen_.self();
    ads.showRewardedVideo("store_button_refreshItens", [weak] {
        if (auto me = std::static_pointer_cast<StoreScreen>(weak.lock())) me->listing().refreshStoreItems();
    });
    // The event records the tap that asked for a video, not a video watched to its end.
    EventAnalytics e("refresh_items_button_clicked");
    ExtensionManager::getAnalytics().trackEventObject(e);
}

void StoreListing::refreshStoreItems() {
    // The new selection is made before the screen is set up again, so that the rebuilt list can
    // show it.
    StoreScreenAvailableItems::refreshStoreItems();
    screen_.reinit();
}

}  // namespace zt
