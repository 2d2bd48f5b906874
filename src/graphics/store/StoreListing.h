#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"

namespace zt {

class StoreScreen;

/// One tile of the listing: the item it sells and its state for the user.
struct StoreTile {
    enum class State { Owned, Unlocked, ForSale };
    pf::MovieClipPtr clip;
    /// "card", "dominoPiece", "table", "emoji", "quickchat", "reaction" or an avatar category.
    std::string category;
    int id = -1;
    /// Decks, felts and domino sets: the item's name.
    std::string name;
    int price = 0;
    State state = State::ForSale;
    /// What takes the tile's taps: the tile, or its hit box.
    pf::DisplayObjectPtr tapTarget;
};

/// The items view's listing: one section per kind of item of the day under
/// its title (reactions, avatar parts, game looks, emojis, quick chats), each
/// tile marked owned, unlocked by the pass or with its price; the
/// rewarded-video card and the button that redraws the day's items once a day
/// after a video.
class StoreListing {
  public:
    static constexpr double spaceFromTitle = 75;

    explicit StoreListing(StoreScreen& screen);
    ~StoreListing();

    /// Lays every section anew into the drag panel's content, one delayed call each.
    void onGotItemsBought();
    /// Chat items are sold unless the edition is the stand-alone solitaire.
    static bool shouldSellChatItems();
    std::shared_ptr<pf::TextField> showStoreTitle(const std::string& title);
    void showReactionsToSell();
    void showAvatarItemsToSell();
    void showCustomItemsToSell();
    void showEmojisToSell();
    void showQuickChatToSell();
    void setCardsPosition(const std::vector<pf::MovieClipPtr>& cards);
    void showAdCard(std::vector<pf::MovieClipPtr>& cards, bool isItemScreen = false);
    void initRefreshStoreButton();
    void refreshStoreItensVideoRewardedClicked();
    void refreshStoreItems();
    /// The cursors back to none, the tiles forgotten.
    void reset();
    /// A purchase went through: the tile shows it is owned and takes the taps of its new state.
    void markBought(StoreTile& tile);

    const std::vector<std::shared_ptr<StoreTile>>& tiles() const { return tiles_; }
    /// The tile of an item, or none.
    std::shared_ptr<StoreTile> tileOf(const std::string& category, int id) const;
    /// The titles laid, top to bottom, of sections that kept their title.
    std::vector<std::string> sectionTitles() const;
    pf::MovieClipPtr adCard() const { return adCard_; }

  private:
    void addTile(const std::shared_ptr<StoreTile>& tile, std::vector<pf::MovieClipPtr>& cards,
                 bool withHitbox);
    void setState(StoreTile& tile);
    void armTile(const std::shared_ptr<StoreTile>& tile);

    StoreScreen& screen_;
    pf::Owner owner_;
    std::shared_ptr<pf::TextField> oldTitle_;
    pf::MovieClipPtr oldItem_;
    /// Whether the section under the last title laid a tile.
    bool laidTiles_ = false;
    std::vector<std::shared_ptr<pf::TextField>> titles_;
    std::vector<std::shared_ptr<StoreTile>> tiles_;
    pf::MovieClipPtr adCard_;
};

}  // namespace zt
