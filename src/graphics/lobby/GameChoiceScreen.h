#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/component/DragableObject.h"
#include "graphics/news/NewsItem.h"
#include "graphics/screen/Screen.h"
#include "platform/value/Map.h"

namespace zt {

/// The home screen of the all-games and collection editions: under the
/// lobby's top bar a dragged panel with the offline status bar, the continue-playing
/// card with its filter bar and the grid of game tiles, each with its logo,
/// colour, name and players online. It decides which games the edition
/// offers, which of them stand as adverts of other apps, and where a chosen
/// game leads (its play-now screen, its room choice, or Solitaire's table).
class TopMenu;

class GameChoiceScreen : public Screen {
  public:
    GameChoiceScreen();
    ~GameChoiceScreen() override;
    std::string typeName() const override { return "GameChoiceScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::GameChoice; }
    const pf::MethodTable& methodTable() const override;
    bool hasClassAvailableForInvocation(const std::string& className) const override;

    void init() override;
    void reinit() override;
    /// Fits the screen again; the tutorial is refitted and open menus and their panels close.
    void scale() override;
    /// Redraws the top bar for the user now signed in (or out) and fits the panel's visible height to
    /// the pass the user holds now.
    void checkPassport() override;
    void afterLogin() override;
    void goBack() override;

    // ------------------------------------------------------------ the game list
    /// The remote game list of the user's language (and edition) and the age rule, then the lists rebuilt.
    static void updateGameList();
    /// Moves the game to the front of the list (inserting it when absent); the others keep their order.
    static void swapListFirstElement(const std::string& game, std::vector<std::string>& list);
    /// 2 for bingo and 1 for the poker games where they stand as adverts of other apps (the all-games
    /// and category editions, online, outside the developer environments and the PC edition); 0 for a
    /// game this edition plays.
    static int isAdGame(const std::string& game);
    /// Starts the background worker for the games that use it and gives the game's first screen.
    static ScreenPtr createRoomChoiceOrPlayNow(const std::string& game);
    /// Whether the game opens its play-now screen first (new users and users not yet seen by the server).
    static bool mustShowPlayNowOverlay(const std::string& game);
    /// The object drawn, smoothed, into a picture of the size given: transparent, or on opaque white.
    static pf::DisplayObjectPtr getBitmapFromMC(const pf::DisplayObject& obj, int width, int height,
                                                bool transparent = false);
    /// Players online per game as the server sent them last; null until the first answer.
    static inline pf::MapPtr onlineMap{};
    /// Forgets the shared state of a run (tests, and a fresh start).
    static void resetSharedState() {
        onlineMap.reset();
        scrollPos = 0;
    }
    /// The games that carry the "new" flag.
    static const std::vector<std::string>& newGameWithFlag();

    /// Makes the game the selected one and opens it.
    void selectGame(const std::string& game);
    /// Draws the games again when the game list's order changed (a game family put first).
    void updateGameOrder();
    /// From the server: players online per game.
    void setUsersOnline(const pf::MapPtr& map);
    /// After a sign-in: the top bar again, and the news strip drawn above the games, which move down.
    void drawNewsWithoutReloading();
    /// The news item drawn in the strip; cleared when the user comes back.
    std::optional<NewsItem> currentNews;
    /// The games a tap opens now (lower case), in the grid's order: the drawn list less the advert
    /// tiles and, offline, less the dimmed games without offline play.
    std::vector<std::string> shownGames() const;
    /// The list the grid draws and the sum of its counts.
    std::vector<std::string> gameTypes;
    int totalPlayersOnline = 0;
    /// Opens the sign-in: the sign-in screen once a non-guest account was used here, else the first-login
    /// choice.
    static void openSignIn();

    // ------------------------------------------------------------ drawing
    /// The lobby's top bar, kept above the panel; made with the first drawing, re-laid after.
    std::shared_ptr<TopMenu> topBar;
    /// The panel's inner container: the status bar, the card and the tiles, by game key.
    std::shared_ptr<pf::Sprite> panelContent() const;
    /// The vertical drag panel around the content; null before the first drawing.
    DragableObject* dragPanel() const { return dragObj_.get(); }
    pf::MovieClipPtr continuePlayingCard;
    bool isSoloGamesSelected = false;
    /// The drawing under way was asked for by a filter.
    bool isRefreshingByFilter = false;
    bool isCouplesGamesSelected = false;
    bool hidePlayerQuantity = false;
    /// Lists shorter than this are one centred column of enlarged tiles.
    int gamesToShow = 7;
    bool clickEnabled = true;
    /// The panel's position saved when a game opens; restored on return.
    static inline double scrollPos = 0;
    /// Applies the filter ("all", "couples", "solo") and redraws.
    void applyFilter(const std::string& filter);

    // ------------------------------------------------------------ first-access tutorial
    /// Opens the tutorial at the step, closing an open one first (as a completion).
    void showTutorial(const std::string& step = "bemVindo");
    /// Closes the tutorial. Closed by a tap (its skip button or the choose-a-game bubble) it is
    /// stored as seen; closed otherwise (a game opened, reopened) nothing is stored.
    void exitTutorial(bool byTap = false);
    /// The remote switch of the tutorial (on outside production by default).
    static bool tutorialEnabled();

    // ------------------------------------------------------------ the domino edition's layouts
    /// Domino tiles on their own backgrounds: the "tessaly" edition with its remote switch (on outside
    /// production by default).
    static bool dominoGameBackgroundOn();
    /// The felt game choice with its game cards: the "tessaly" edition with its remote switch (on outside
    /// production by default); it decides the tiles and their places when both are on.
    static bool dominoNewGameChoiceOn();
    pf::MovieClipPtr tutorial;
    /// The step shown last, which a redraw opens again.
    std::string tutorialFrame;
    /// The panel was redrawn while the tutorial waited at its choose-a-game step.
    bool filteredGamesWhileTutorial = false;

  private:
    /// Where the grid puts its tiles: slots per line, first x, column step, the tiles' own width and
    /// scale, the enlarged-column threshold and, in some layouts, a fixed first row.
    struct GridLayout {
        int perLine;
        double firstX;
        double step;
        double tileW;
        double scale;
        int threshold;
        std::optional<double> startY;
    };
    GridLayout gridLayout(size_t entries) const;
    /// How much of the panel shows at once: what its scrolling is measured against.
    static double panelVisibleHeight();
    /// A game card of the felt game choice.
    pf::MovieClipPtr makeFaceliftTile(const std::string& game);
    void checkTutorial();
    /// Takes the tutorial clip off the screen without reporting how it ended.
    void dropTutorialClip();
    void showTutorialStep(const std::string& step);
    /// The solo and couples filter: its remote switch with more than 8 games in the list.
    static bool filterFlagOn();
    void build();
    void loadGames();
    /// Plans the grid and makes its tiles: all at once, or, in turns, over the next turns of the loop.
    void drawGames(double startY, bool inTurns);
    /// A tile to make: its game, its slot in the grid and whether it stands within the first screen.
    struct PendingTile {
        std::string game;
        size_t slot;
        bool onScreen;
    };
    pf::MovieClipPtr makeTileAt(const PendingTile& pending);
    /// Makes the next few pending tiles, and the rest on later turns; then finishes the drawing.
    void makeTilesInTurns();
    /// Makes every tile still waiting for its turn, now.
    void makeRemainingTiles();
    /// What follows the tiles: their flags, texts and counts, the news strip over them, the tutorial.
    void finishGames();
    void drawCard(double& y);
    /// The news strip at y, when the feed has an item; y moved below it.
    void drawNewsStrip(double& y);
    /// The strip drawn as a picture: a long game list, the remote switch, not the PC edition.
    bool newsAsBitmap() const;
    pf::MovieClipPtr makeTile(const std::string& game, double w);
    /// A tile's count and its icon (in the holder) as the counts map has the game.
    void showCount(const pf::DisplayObjectPtr& holder, const std::string& game, bool writeNumber = true) const;
    /// An advert tile: kind 1 the tall poker tile, 2 the wide bingo tile; a tap opens the store.
    pf::MovieClipPtr makeAdTile(const std::string& game, int kind, double w);
    /// The filter bar's search button: the find-a-game screen.
    void openGameSearch();
    void fillCardTile(const pf::MovieClipPtr& tile, const std::string& game);
    /// A tile's taps: its game opens, or the not-available message for a dimmed one. A press blinks
    /// an active tile, and also a dimmed one when asked (the continue-playing card's tiles).
    void wireTile(const pf::MovieClipPtr& tile, const std::string& game, bool blinkWhenDimmed = false);
    /// With a screen reader on, the tile and its logo are named after the game.
    static void nameForScreenReader(const pf::MovieClipPtr& tile, const std::string& game);
    void setGameCategoryBG();
    void updateOnlineUsers();
    void drawStatusBar(double y);
    void enterRoom(const std::string& game);
    void showNotAvailable();
    /// The list of the game list's games that the grid draws.
    std::vector<std::string> listToDraw() const;
    std::vector<std::string> continueGames() const;
    void landing();
    /// Hands the tiles' accessibility properties to the screen reader when one runs.
    void refreshAccessibility();

    pf::Owner layoutOwner_;
    /// The next turns' tiles: behind the splash the tiles are made a few a turn, each drawn in a frame of
    /// its own, so that no turn of the start-up holds the loop for long; the splash waits for them.
    pf::Owner tilesOwner_;
    std::vector<PendingTile> pendingTiles_;
    /// Where the planned tiles go.
    std::optional<GridLayout> plannedGrid_;
    double plannedStartY_ = 0;
    bool plannedColumn_ = false;
    bool tilesInTurns_ = false;
    /// A count answer came while tiles were still waiting for their turn: the finished drawing gets
    /// it again, so that the tiles made after it show what the ones made before it show.
    bool countsWhileDrawing_ = false;
    pf::Owner dragOwner_;
    pf::Owner tutorialOwner_;
    bool tutorialLandscape_ = false;
    std::shared_ptr<pf::Sprite> logoContainer_;
    std::unique_ptr<DragableObject> dragObj_;
    std::vector<std::string> fullList_;
};

}  // namespace zt
