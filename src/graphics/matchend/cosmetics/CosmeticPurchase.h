#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zt {

class Dialog;
class GameScreen;

/// The preview of a table look the user may not use yet and its purchase
/// with coins ("MobileLoginHandler.buyItem", origin "customgame"), shared by
/// the table's looks chooser and the play-now screen's.
class CosmeticPurchase {
  public:
    /// The preview dialog, not yet on screen: the frame of its kind ("card", "dominoPiece", "table"),
    /// orientation and whether it is on sale today, the look's picture, title and text; on sale, the
    /// price and the buy button (onBuy); the close button runs onClose. A felt's title is its message as
    /// written, or in upper case as the deck and domino titles when upperFeltTitle is set.
    static std::shared_ptr<Dialog> preview(const std::string& gameType, const std::string& category,
                                           const std::string& item, bool onSale, std::function<void()> onBuy,
                                           std::function<void()> onClose, bool upperFeltTitle = false);
    /// The item's id: its place in the for-sale list of its category (a deck without its letter).
    /// The store's preview of a deck or a domino set, not yet on screen: the frame of the user's status,
    /// the item's title and its picture; the store writes its price and message.
    static std::shared_ptr<Dialog> storePreview(const std::string& category, const std::string& item,
                                                bool vip);
    /// A felt of a seasonal theme, which names no colour.
    static bool themedFelt(const std::string& felt);
    static int idOf(const std::string& category, const std::string& item, bool oneDeck);
    /// Sends the purchase unless a check refuses it first (too few coins, also beside the stake of a
    /// ranked table about to start; a stake proposal open), which shows why and answers false. A
    /// purchase that went through asks the server for the owned lists again before done hears of it.
    static bool send(const std::string& category, int id, GameScreen* table, std::function<void(bool)> done);
    /// Marks a bought item as new in its category's list (written to the store's file at once unless
    /// flush is off).
    static void markNew(const std::string& category, int id, bool flush = true);
    /// A purchase went through with the dialog open: its buy button dead, its animation played.
    static void markBought(Dialog& dialog);
    /// Why a purchase did not go through, in the choice dialog whose "cancel" closes it.
    static void refused(const std::string& messageKey);
};

}  // namespace zt
