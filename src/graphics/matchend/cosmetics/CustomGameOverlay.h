#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/Map.h"

namespace zt {

class Dialog;
class GameScreen;

/// The chooser of a table's looks: the deck style (the domino set in the
/// domino games) on one tab and the felt on the other, four items a page,
/// each current, usable or locked; a choice is applied to the table at once
/// and stored per game and user. A locked item opens its preview, where an
/// item on sale today is bought with coins through the server.
class CustomGameOverlay : public pf::MovieClip {
  public:
    static constexpr const char* TABLE_GREEN = "GREEN";
    static constexpr const char* TABLETYPE_CLASSIC = "CLASSICO";
    /// Items on a page.
    static constexpr int TILES = 4;
    /// Tiles drawn: two pages' worth, so one page can slide out while the next slides in.
    static constexpr int graphicCardsSize = 8;

    CustomGameOverlay(const std::shared_ptr<GameScreen>& table, std::function<void()> onClosed = {});
    std::string typeName() const override { return "CustomGameOverlay"; }
    /// Builds the chooser; called once after construction.
    void init();

    // The lookups every table reads.
    static std::string getCardType(const std::string& gameType) {
        return CosmeticChoices::getCardType(gameType);
    }
    static std::string getDominoType(const std::string& gameType) {
        return CosmeticChoices::getDominoType(gameType);
    }
    static std::string getTableColor(const std::string& gameType, const std::string& room = {}) {
        return CosmeticChoices::getTableColor(gameType, room);
    }
    static std::string getTableType(const std::string& gameType) {
        return CosmeticChoices::getTableType(gameType);
    }

    void onClose();
    void onConfirmClicked();
    void filterByCardsGames();
    void filterByTablesGames();
    void changePage(int direction);
    /// A tap on tile 1 to 8 (5 to 8 stand for 1 to 4 of the other graphic page).
    void onTileClick(int tile);
    void closePreviewItem();
    void buySelected();
    void buyResult(bool bought);

    std::string gameType;
    bool hasPassport = false;
    bool isDomino = false;
    std::vector<std::string> cards;
    int unlockedCards = 0;
    std::vector<std::string> availableTables;
    std::vector<std::string> avaibleDominoPieces, avaibleDominoPiecesNames;
    /// What the user owns and what is on sale today.
    CosmeticOwnership owned;
    std::string selectedCardType, selectedTableColor, selectedTableType;
    int numberPages = 1, numberTablesPages = 1;
    int currentLogicPage = 1;
    /// Which four of the eight tiles show the page: 1 (tiles 1 to 4) or 2 (tiles 5 to 8).
    int currentGraphicPage = 1;
    bool isCardsFilterSelected = true, isTablesFilterSelected = false;
    std::shared_ptr<Dialog> previewItemDialog;
    std::string selectedCardToBuy, selectedDominoesPieceToBuy, selectedTableToBuy;
    pf::MapPtr eventAnalyticsParametersMap = pf::Map::make();

  private:
    void slidePage(int direction, int oldGraphicPage);
    void readOwned();
    void readLists();
    void showPage(bool findCurrent);
    /// Fills the four tiles of a graphic page with the items of a logic page of the tab showing.
    void fillPage(int graphicPage, int logicPage);
    void showGraphicPage(int graphicPage, bool shown);
    pf::DisplayObject* hitArea(int n) const;
    void fillCardTile(int tile, const std::string& deck, int position);
    void fillTableTile(int tile, const std::string& felt);
    void fillDominoTile(int tile, const std::string& set, const std::string& key);
    void hideTile(int tile);
    void setArrows();
    void selectTab(bool cards, bool animate = false);
    /// The sign-in screen over the active screen, for a locked item tapped by nobody signed in.
    void openSignIn();
    void openPreview(const std::string& category, const std::string& item);
    /// Sends the purchase of the item; its answer reaches the chooser while it lives, else the preview.
    static void purchase(const std::string& category, int id, GameScreen* table,
                         const std::weak_ptr<Dialog>& preview, const std::weak_ptr<CustomGameOverlay>& chooser,
                         pf::MapPtr* parameters);
    static void purchaseAnswered(bool bought, const std::weak_ptr<Dialog>& preview, CustomGameOverlay* chooser,
                                 const pf::Map& parameters);
    bool ownsCard(const std::string& deck) const;
    bool ownsTable(const std::string& felt) const;
    bool ownsDomino(const std::string& set) const;
    bool onSale(const std::string& category, const std::string& item) const;
    std::string currentFelt() const;
    std::vector<int> newList(const std::string& category) const;
    void writeNewList(const std::string& category, const std::vector<int>& ids) const;
    pf::DisplayObjectContainer* tile(int n) const;
    std::pair<double, double> tileSize(int n) const;
    GameScreen* table() const;

    std::weak_ptr<GameScreen> gameScreen_;
    std::function<void()> onClosed_;
    std::vector<std::string> tileItems_ = std::vector<std::string>(graphicCardsSize);
    bool closed_ = false;
    bool sliding_ = false;
    std::vector<std::pair<std::weak_ptr<pf::DisplayObject>, double>> slideHomes_;
    pf::TaskHandle slideEnd_;
};

}  // namespace zt
