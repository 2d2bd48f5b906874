#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Map.h"

namespace zt {

class Card;
class Dialog;
class GameScreen;

/// The chooser of a game's looks, on the play-now screen or over a running table. On the play-now
/// screen it is a closed box of two tiles, the current deck (or domino set) and the current felt,
/// each opening into a paged list of six item cards a page marked owned, free, for pass holders or
/// with today's price; at a table it is a panel that opens at once with two tabs, the decks (or
/// domino sets) and the felts. A usable item becomes the game's look at once (stored per game and
/// user, read by the tables, and at a table redrawn there); an item the user may not use opens its
/// preview, where one on sale today is bought with coins.
class CustomItemsSelection : public std::enable_shared_from_this<CustomItemsSelection> {
  public:
    static constexpr const char* cardDefault = "TRADICIONAL";
    static constexpr const char* dominoDefault = "normal";
    static constexpr const char* tableDefault = "classico-green";
    /// Item cards a page.
    static constexpr int ITEMS = 6;
    /// The sides of the box.
    static constexpr int LEFT = 1, RIGHT = 2;

    explicit CustomItemsSelection(const std::string& gameType);
    ~CustomItemsSelection();

    /// The root clip; the host removes it before it builds a new chooser.
    pf::MovieClipPtr customItemsSelection;

    /// Play-now mode: the root takes the place and scale of `ref` in ref's parent, shows the stored
    /// looks (storing the deck or domino set at once) and the felt on the host's `color` clip.
    void initPlayNow(const pf::DisplayObjectPtr& ref);
    /// In-game mode over the table: the root stands at its fixed place (ref plays no part), the
    /// decks' (or domino sets') tab open; the caller puts the root on the table's GUI layer. The
    /// chooser lives as long as its root is on the stage.
    void initInGame(const pf::DisplayObjectPtr& ref, GameScreen& table);
    /// A tap on tab 1 (decks or domino sets) or 2 (felts) of the in-game panel: that side, built afresh.
    void changeBoxSelectionInGame(int side);
    /// The in-game close button: the panel fades out and leaves.
    void itemSelectionHideInGame();

    // Drawing a look into a look tile.
    static void setCardDisplay(const std::string& cardType, pf::MovieClip& itemMc,
                               const std::string& gameType);
    /// The large value and suit glyphs of a Buraco-family face as the tile shows them for the style.
    static void buracoGlyphLayout(Card& card, const std::string& style);
    static void setDominoDisplay(pf::MovieClip& itemMc, const std::string& dominoType);
    static void setCustomTableDisplay(pf::MovieClip& itemMc, const std::string& tableType);

    // The stored looks of a game, or its defaults.
    static std::string getCardType(const std::string& gameType);
    static std::string getDominoType(const std::string& gameType);
    static std::string getTableType(const std::string& gameType);
    static std::string getTableColor(const std::string& gameType);
    /// The felt name, type-colour in lower case.
    static std::string getTableName(const std::string& gameType);

    /// Opens a side (LEFT: decks or domino sets, RIGHT: felts), only while the box is closed.
    void itemSelectionShow(int side);
    /// Closes the open side, only while the box is open.
    void itenSelectionHide();
    void previousCustomItemPage();
    void nextCustomItemPage();
    /// A tap on the item card of a slot (0 to 5) of the page.
    void onItemTap(int slot);
    /// The store button: the chooser closes and the store opens (the sign-in screen for a guest).
    void goToStore();

    void openPreviewItemDialog(const std::string& item, int logicIndex);
    void buyCard();
    void buyDominoPiece();
    void buyTable();
    void buyResult(bool bought);
    void onClose();

    std::string gameType;
    bool isDomino = false;
    bool hasPassport = false;
    /// Over a running table rather than on the play-now screen.
    bool inGame = false;
    /// The side shown (LEFT or RIGHT), 0 while none is.
    int openSide = 0;
    int currentPage = 0, lastPage = 0;
    std::string selectedCard, selectedDomino, selectedTable;
    std::string cardToBuy, dominoToBuy, tableToBuy;
    int freeCards = 0;
    std::vector<std::string> cards, dominoes, tables;
    CosmeticOwnership owned;
    /// Whether the box counts as closed (taps of tiles and deck cards wait for the right state).
    bool isClosed = true;
    /// The item cards on screen, by slot.
    std::vector<pf::MovieClipPtr> itemCards;
    std::shared_ptr<Dialog> previewItemDialog;
    /// The purchase sent and not answered yet: "item_price", "item_id", "item_type", "item_buy_location".
    pf::MapPtr pendingPurchase;

  private:
    /// A named child of a container, of the type asked for; null when there is none.
    template <class T = pf::DisplayObject>
    static std::shared_ptr<T> childOf(const pf::DisplayObjectPtr& in, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(in);
        return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
    }
    /// What the pending purchase buys: applied when it is bought, whatever is previewed meanwhile.
    std::string pendingEntry_;
    void setPreConfig();
    /// Fetches the side's list afresh, orders it and finds the page of the current choice.
    void setCustomItemsPages();
    void showPageDots();
    void showCards();
    void removeCards();
    void fillCard(pf::MovieClip& card, const std::string& entry, size_t position);
    void setArrows();
    const std::vector<std::string>& sideList() const;
    std::string sideSelection() const;
    bool usable(const std::string& entry, size_t position) const;
    void onChangeStuff();
    void onChangeTable();
    void onChangeStuffInGame();
    void onChangeTableInGame();
    void resetTable();
    /// The felt a reset goes back to: the table's stake level's own colour, else the classic green.
    std::string defaultTable() const;
    void showTabs();
    /// Where the preview dialog goes: the table's GUI layer in game, else the active screen.
    pf::DisplayObjectContainer* dialogHost() const;
    void refreshTiles();
    void buy(const std::string& category, const std::string& item);
    void setItemBought(const std::string& entry);
    /// The other side's tile, caption and box frame.
    std::vector<pf::DisplayObjectPtr> sideParts(int side) const;
    pf::DisplayObjectPtr part(const std::string& name) const;
    pf::DisplayObjectPtr contents(const std::string& name) const;
    void showButtons();
    void wireStoreButton();

    pf::Owner owner_;
    std::weak_ptr<pf::DisplayObjectContainer> host_;
    std::weak_ptr<GameScreen> table_;
    // In game nobody else holds the chooser: it keeps itself while its root is on the stage.
    std::shared_ptr<CustomItemsSelection> keepAlive_;
    /// At a table: lets the chooser go once its panel and its preview have left the stage.
    void releaseWhenGone();
    bool closingInGame_ = false;
    bool busy_ = false;
    double closeScale_ = 1;
    double prevX_ = 0, nextX_ = 0;
};

}  // namespace zt
