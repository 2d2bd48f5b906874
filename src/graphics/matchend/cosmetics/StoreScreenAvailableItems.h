#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zt {

/// The store's catalogue: the lists of decks, felts and domino sets sold
/// (an item's id is its place in its list), the avatar categories, and the
/// items of the day of each kind. The day's lists are drawn from a seed of
/// the date (plus the offset of a paid redraw), so every user sees the same
/// items on a day unless the unique mode leaves out what a user owns; each
/// list is kept per user for the day.
class StoreScreenAvailableItems {
  public:
    using Pair = std::pair<std::string, int>;
    using Look = std::pair<std::string, std::string>;

    /// The eight avatar categories, in the order that the draws index into.
    static const std::vector<std::string>& getAvatarCategories();
    /// The frame of an avatar category in the avatar item-selection clip (1 for any other).
    static int getFrameByCategory(const std::string& category);
    /// The free parts of an avatar category: its first frames, never sold.
    static int getNonVipItems(const std::string& category);

    static const std::vector<std::string>& getForSaleCards();
    static const std::vector<std::string>& getForSaleTable();
    static const std::vector<std::string>& getForSaleDomino();
    /// The id of a deck key, -1 when it is not sold.
    static int getCardId(const std::string& type);

    // ---------------------------------------------------------------- items of the day
    static std::vector<Pair> getOnRotationAvatarItems();
    static std::vector<int> getOnRotationEmoji();
    static std::vector<int> getOnRotationQuickChat();
    static std::vector<int> getOnRotationReaction();
    static std::vector<Look> getOnRotationCustom();
    /// The looks drawn for a day (days since 1970 in local time), neither read from nor kept in the cache.
    static std::vector<Look> drawCustomOfDay(long long day);
    /// Forgets the day's lists and draws them anew with a fresh offset, which is kept for the day.
    static void refreshStoreItems();
    static void refreshStoreItems(int offset);

    /// The forced lists of the remote settings ("avatar" or "custom"; "emoji", "quickchat" or
    /// "reaction"); empty when unset.
    static std::vector<Look> getOnRotationConfigItems(const std::string& config);
    static std::vector<int> getOnRotationConfigSimpleItems(const std::string& config);
    static int getQuantityRandomAvatarItems();
    static int getQuantityRandomEmojiItems();
    static int getQuantityRandomQuickChatItems();
    static int getQuantityRandomReactionItems();
    static int getQuantityRandomCardItems();
    /// Unique mode: the draws leave out what the user owns.
    static bool isOnlyNewItemsAvailable();

    /// Today's date text: day, month from 0 and year, unpadded (1 November and 11 January of a year
    /// share it). The redraw is offered once per date text.
    static std::string dateText();
    static std::string dateTextOfDay(long long day);
    /// The seed of today's draws: the date text read as a number, plus the redraw offset of today.
    static uint32_t seedOfTheDay();
    /// The offset of the last redraw, held for the app's run (0 at start).
    static int refreshOffset();
    /// The offset itself: memory only, so a new run of the app starts again from 0.
    static inline int runRefreshOffset = 0;

    /// The parts of a text between the separators (an empty text is one empty part).
    static std::vector<std::string> splitText(const std::string& text, char sep);
    /// The alias the day's lists are kept under: the signed-in user's, none for anyone else.
    static std::string cacheAlias();

    static constexpr const char* REFRESH_DATE_KEY = "lastTimeTheRefreshButtonWasClicked";
};

}  // namespace zt
