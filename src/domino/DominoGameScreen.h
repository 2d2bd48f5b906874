#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domino/DominoBuyBox.h"
#include "domino/DominoGameMatchScreen.h"
#include "domino/DominoHandLayout.h"
#include "domino/DominoLineLayout.h"
#include "domino/DominoMatchLength.h"
#include "domino/DominoPiece.h"
#include "domino/DominoTutorial.h"
#include "graphics/table/GameScreen.h"
#include "utils/Random.h"

namespace pf {
class MouseEvent;
}

namespace zt {

class DominoSystem;

/// The table of the three domino variants ("DOMINO": four seats in teams and no
/// boneyard; "DOMINODRAW": four seats and a boneyard of eight; "DOMINOMANO": two
/// seats and a boneyard of fourteen). It never decides the game: online the
/// server's "DominoController" does, at a training table the referee
/// `DominoSystem` it owns, and both call it by the same names. It deals the
/// tiles from the face-down heap into the hands, lets the user lay a tile on
/// either end of the line of play by tap or drag, flies every reported play onto
/// the line, shows passes, purchases from the boneyard box, the end of a hand
/// and of a game, and rebuilds itself from the controller's lists when they
/// disagree with what it shows.
///
/// Files by concern: DominoGameScreen.cpp (making, calls, seats, the referee,
/// the match length, leaving), DominoGameScreenDeal.cpp (the heap, the deal,
/// the hands' layout), DominoGameScreenTurns.cpp (turns, passing, balloons,
/// play times), DominoGameScreenPlay.cpp (choosing and dragging a tile, the
/// checks, the play animation, messages), DominoGameScreenScore.cpp (the end
/// of a hand, locked games, the end of a game) and DominoGameScreenRefresh.cpp
/// (the state check and the rebuilds).
class DominoGameScreen : public GameScreen {
  public:
    static constexpr int LEFT_SIDE = 0;
    static constexpr int RIGHT_SIDE = 1;
    static constexpr double SCALE_ON_TABLE_BEFORE_ZOOM = 0.8;
    static constexpr int TOTAL_OF_PIECES_DOMINO = 28;
    static constexpr int TOTAL_OF_PIECES_DOMINODRAW = 20;
    static constexpr int TOTAL_OF_PIECES_DOMINO_MANO = 14;
    static constexpr const char* TRASH = "TRASH";
    /// The message strip reads this many characters a second at this table.
    static constexpr double CHARS_PER_SECOND = 22;
    /// The largest total the table takes: the scoreboard and the end-of-hand panel show it and a
    /// hand's points (the difference of two totals) whole, and no sum of them leaves an int.
    static constexpr int MAX_SCORE = 999999;
    /// The largest hand number the table takes, so that counting the hands on never wraps.
    static constexpr int MAX_MATCH_COUNT = 99999;

    DominoGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false, bool load = false);
    ~DominoGameScreen() override;
    std::string typeName() const override { return "DominoGameScreen"; }
    std::string getGameName() const override { return "Domino"; }
    std::string getRealName() const override { return "Dominó"; }

    static const pf::MethodTable& dominoMethods();
    const pf::MethodTable& methodTable() const override { return dominoMethods(); }
    /// The calls only the training table's own referee makes.
    static const std::vector<std::string>& refereeOnlyMethods();
    const pf::MethodTable& serverMethodTable() const override;

    pf::MovieClipPtr getGameScreen() override;
    double onPayDelay() const override { return 2; }
    int getDefaultPlaytime() const override { return 25; }
    void initMatchmakingTags(const std::vector<std::string>& tags) override;

    // ---------------------------------------------------------------- variants
    bool isDominoMano() const;
    bool isDominoDraw() const;
    bool hasBoneyard() const { return isDominoDraw() || isDominoMano(); }
    /// The local referee; null online.
    DominoSystem* getDominoSystem() const { return engine.get(); }

    // ---------------------------------------------------------------- set-up and seats
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void setAvatarImg(const std::string& userName, const pf::Value& avatarImg) override;
    void hideHand(const std::string& position) override;
    void beginConfirmation() override;
    void setTotalMatchPointsAndInitGame(int points);
    DominoMatchLength& matchLength() { return matchLength_; }
    DominoTutorial& tutorial() { return tutorial_; }
    /// The tutorial's skip button: the tutorial ends as skipped, then the framework's step.
    void exitTutorial(pf::Event* e = nullptr) override;
    void showPlayers() override;
    void changeCardType(const std::string& cardType) override;
    /// Tall portrait screens stretch the table's layout, but for the felt and the north seat's parts.
    void ultraWidePortraitAdjustChildY() override;
    /// The edge layer takes the set's edge frame: on the given tile, and on the boneyard box's slots.
    void handlePiece3DType(DominoPiece* tile);
    void setShowTutorial(bool show);
    void setScoreboardStart(double startMs);
    /// The guided tutorial can accompany a game at this table.
    bool canShowTutorial() const;
    void close(bool showParent = true) override;
    void deInit() override;

    // ---------------------------------------------------------------- the deal and the hands
    void beginDistribution() override;
    void distribute(const std::string& pos, const std::string& pieceID) override;
    /// Empties the hands and the line and lays a fresh face-down heap of the 28 tiles.
    void cleanPieces();
    void createPiecesOnTable();
    /// The deal's flights are all placed: their label goes.
    void dropDealLabel();
    void onPlayersReady();
    /// The tweens of a hand laid out again (none for an unknown or empty hand).
    std::vector<pf::AnimationPtr> reorganizeHand(const std::string& position, bool noAnimation = false,
                                                 const DominoPiecePtr& skip = nullptr);
    void updateHandPieceCount(const std::string& position);
    DominoPiecePtr getHandPiece(const std::string& position, const std::string& pieceId) const;
    std::vector<DominoPiecePtr>& hand(const std::string& position) { return hands[position]; }
    /// The shine behind the user's last tile, with its looping sound, while the remote switch allows it.
    void shineLastHandPiece();
    void removeShineLastHandPiece();

    // ---------------------------------------------------------------- turns and passing
    void setCurrentPlayer(const std::string& position) override;
    void onPass();
    void onPassButtonClicked(pf::Event* e, bool force = false);
    void showActionAndClose(bool playerPlayed, const std::string& position);
    void showPlayTime(int playTime) override;
    void showNewPlayTimeDomino(int playTime, const std::string& pos);
    void hidePlayTime(const std::string& position = "SOUTH") override;
    void confirmSchedulePlay() override;
    void displayTimer(int playTimeMillis, Handler callback = {}) override;
    /// In the draw variants: the user holds no tile that fits either end (a message when told).
    bool canBuy(bool showErrorMsg = true);

    // ---------------------------------------------------------------- choosing and playing a tile
    void playPiece(const std::string& pieceId, int side, const pf::Value& piecesOnTable,
                   const pf::Value& handSouth, const pf::Value& handNorth, const pf::Value& handEast,
                   const pf::Value& handWest, const pf::Value& piecesToBuy, const pf::Value& firstPieceId);
    bool checkValidPlay(const DominoPiecePtr& piece, int side, bool showMessage = true);
    void tryPlayingPiece(const DominoPiecePtr& piece, double inputX, double inputY, bool drag = true);
    void onTableClick(pf::Event& e);
    void showErrorMessage(const std::string& msg, const pf::Value& timeline = {},
                          bool changeVisibility = false, bool cantPass = false);
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    /// The referee refused the play it was sent: the message, and the tile back in the hand so the
    /// user can play again in the same turn (nothing else would end it).
    void refusedPlayMessage(const std::string& msg, const pf::Value& timeline = {},
                            bool changeVisibility = false, bool cantPass = false);
    void mouseDownHandler(pf::MouseEvent& e) override;
    void mouseUpHandler(pf::MouseEvent& e) override;
    void verifyPiecesToPlay();
    void disableImpossiblePiecesToPlay(bool force = false);
    /// The side a tile at that point goes to: the only end it fits, else the nearer preview.
    int getPlaySide(double inputX, double inputY) const;
    void setDragEnabled(bool enabled);

    // ---------------------------------------------------------------- the end of a hand and a game
    void updateScore(int total1, int total2, bool showScoreboard = true,
                     const std::string& methodToPropagate = "onEndMatch", bool refresh = false);
    void endMatch();
    void updateMatchCount(int count);
    void refreshScoreboard(int total1, int total2);
    void endGame(const pf::MapPtr& gameInfo) override;
    void onGameEnded() override;
    /// The in-game menu's hints switch: the shading of the user's hand follows at once.
    void toggleHints(bool on) override;
    /// The app is back in front: which of the user's tiles can be played is worked out again.
    void onHandleActivate(pf::Event* e = nullptr) override;
    /// The tip of the user's turn: how to go on when nothing was played some seconds in.
    void callTip();
    /// Now and then an offline bot reacts to the user's draw or pass (shown here only).
    void attemptDominoReaction();
    /// The user's own chat line, and at a training table the staff's "seed": the deals' generator
    /// takes the seed and the table opens afresh 5 s later, dealing with it.
    void userMessage(const std::string& userName, const std::string& msg, const std::string& pos) override;
    /// The stage back at the app's frame rate (after a pass's animation).
    void adjustFrameRate();
    /// The table closed and opened afresh in its place (its referee neither saved nor told).
    void reinitGameScreen();
    /// Takes the heavy landing's dust off the table.
    void deinitHeavy();
    /// The heavy landing's dust while it shows.
    pf::MovieClipPtr heavyAnim;
    /// The controller's reports of the end of a hand and of a game to the achievement handler.
    void achievementsEndMatch(int scoreMatchTeam0, int scoreMatchTeam1, int matchWinnerTeam, int totalPoints0,
                              int totalPoints1, bool batida);
    void achievementsEndGame(int scoreTeam0, int scoreTeam1, int botDifficulty);

    // ---------------------------------------------------------------- the state check and rebuilds
    bool gameStateOk(const std::vector<std::string>& table, const std::vector<std::string>& south,
                     const std::vector<std::string>& north,
                     const std::optional<std::vector<std::string>>& east,
                     const std::optional<std::vector<std::string>>& west,
                     const std::optional<std::vector<std::string>>& trash);
    void refreshPiecesWithServerData(const std::vector<std::string>& table,
                                     const std::vector<std::string>& south,
                                     const std::vector<std::string>& north,
                                     const std::vector<std::string>& east,
                                     const std::vector<std::string>& west,
                                     const std::vector<std::string>& trash, const std::string& firstPieceId,
                                     bool refresh = false);
    void refreshFull(const pf::Value& piecesOnTable, const pf::Value& handSouth, const pf::Value& handNorth,
                     const pf::Value& handEast, const pf::Value& handWest, const pf::Value& firstPieceId);
    void refreshFullDrawDominoes(const pf::Value& piecesOnTable, const pf::Value& handSouth,
                                 const pf::Value& handNorth, const pf::Value& handEast,
                                 const pf::Value& handWest, const pf::Value& trashCards,
                                 const pf::Value& firstPieceId);
    static std::string convertServerPieceIdToMobilePieceId(const std::string& pieceId);
    /// A call of the variants with a boneyard (`boneyardCall`) or of the classic game: true at a
    /// table of that kind, else logged and refused.
    bool forThisVariant(const std::string& call, bool boneyardCall) const;
    /// Whether a controller's lists of a hand can be one set's tiles: no tile named twice and no
    /// more tiles in the boneyard than its box holds; else logged, and the lists are not taken. Ids
    /// that name no tile are left to the readers, which leave them out.
    bool stateFitsTheSet(const std::string& call, const std::vector<std::vector<std::string>>& lists,
                         size_t boneyard) const;
    /// A team's total the table can show and count with (-MAX_SCORE to MAX_SCORE), else logged and refused.
    bool scoreShown(const std::string& call, int total) const;

    // ---------------------------------------------------------------- state
    std::shared_ptr<DominoSystem> engine;
    std::map<std::string, std::vector<DominoPiecePtr>> hands;
    std::map<std::string, pf::DisplayObjectPtr> handsBasePieces;
    std::map<std::string, DominoPiecePtr> piecesInGame;
    DominoLineLayout line;
    DominoHandLayout handLayout;
    DominoBuyBox buyBox{*this};
    std::unique_ptr<DominoGameMatchScreen> matchScreen;
    pf::MovieClipPtr passButton;
    pf::MovieClipPtr trancado;
    /// The shine behind the user's last tile while it shows.
    pf::MovieClipPtr shineAnim;

    int matchCount = 1;
    int totalMatchPoints = 0;
    int totalStartingHandPieces = TOTAL_OF_PIECES_DOMINO;
    bool theGameHasBegan = false;
    bool endedMatch = false;
    bool isRefresh = false;
    bool helpEnabled = true;
    bool enableTutorial = false;
    std::string cardType = "normal";
    double scaleOnMyHand = 1.5;
    double tablePieceScale = 1.1;
    double pieceWidth = 0, pieceHeight = 0;
    double northHandAreaWidth = 0, sideHandsAreaWidth = 0;

    // the deal
    int distPieceCountReceived = 0;
    int handsDistributedPiecesCount = 0;
    bool distributionEnded = false;

    // turns and passing
    bool onPassPropagating = false;
    bool buttonCd = false;
    bool canCheckAutoPassDistribute = false;
    bool isPlayProcessing = false;
    bool alreadyPlayed = false;

    // the user's hand
    DominoPiecePtr dragPiece;
    double dragPieceX = 0, dragPieceY = 0;
    int64_t mouseDownTime = 0;
    bool leftPiecePreviewVisible = false, rightPiecePreviewVisible = false;
    bool needPlay66 = false, needPlayBiggestDouble = false;
    std::string lastPlayedPieceId;
    int64_t turnStartMs = 0;

  protected:
    void buildTable() override;

  private:
    static void addDominoMethods(pf::MethodTable& t);
    void createLocalSystem();
    bool restoreLocalSystem();
    void attachEngine();
    bool isLandscapeTable() const;
    void measureGeometry();
    void hideSeatParts();
    void showHandAreas(bool show);
    /// The seats' pictures to their small corner places (after `delay` seconds of their own when animated).
    void moveAvatarsToMini(bool animate, double delay = 0, bool glide = false);
    pf::DisplayObjectPtr handArea(const std::string& seat) const;
    void appendDelayed(double seconds, std::function<void()> fn);

    // the deal (DominoGameScreenDeal.cpp)
    std::vector<pf::AnimationPtr> movePieceToHand(const std::string& pieceID, const std::string& position,
                                                  bool fromTrash, double delay, bool noAnimation = false);
    void onPieceDistributed(const DominoPiecePtr& piece, const std::string& position, bool fromTrash);
    void startOfDeal();
    void fillBoneyard();
    void beforeMovingPieceToHand(const DominoPiecePtr& piece, const std::string& position, bool bought);
    DominoHandLayout::Slot slotOf(const std::string& position, const DominoPiece& piece, int i, int n);

    // turns (DominoGameScreenTurns.cpp)
    void setCurrentPlayerTimeline(const std::string& position);
    void autoPassSetCurrentPlayerCheck();
    /// The effects of a tile landing on the line: a heavy tile's bump, the user's joining glint, the
    /// going-out burst of a hand's last tile (and of the tutorial's first).
    void landingEffects(const DominoPiecePtr& tile, const std::string& seat, bool lastOfHand);
    void initHeavyAnimation(const DominoPiecePtr& tile);
    void scheduleTip();
    void setPassButtonEventListener();
    void onPassAction(const std::string& playerPosition);
    void showPassButton();

    // the user's hand and plays (DominoGameScreenPlay.cpp)
    void enablePieceDrag(const DominoPiecePtr& piece);
    void disablePieceToPlay(const DominoPiecePtr& piece);
    void disableImpossiblePieceToPlay(const DominoPiecePtr& piece);
    void onPieceSelected(const DominoPiecePtr& piece);
    void deselectPiece(const DominoPiecePtr& piece);
    void onPlayPiece(const DominoPiecePtr& piece, int side);
    void drawPiecePreview(const DominoPiecePtr& piece);
    void hidePiecePreview();
    void lightPreview(int side);
    void dimPreview();
    void onDragFrame();
    bool insideBand(double y, bool strict) const;
    DominoPiecePtr heldPiece(const pf::MouseEvent& e) const;
    void correctMyPiecesIndex();
    void playPieceImpl(const std::string& pieceId, int side, const std::string& seat,
                       const std::vector<std::string>& table, const std::vector<std::string>& south,
                       const std::vector<std::string>& north,
                       const std::optional<std::vector<std::string>>& east,
                       const std::optional<std::vector<std::string>>& west,
                       const std::optional<std::vector<std::string>>& trash, const std::string& firstPieceId,
                       bool complete);
    void recentreLine(bool animate);
    /// Puts the line's tiles at their placements, at once or by 0.8 s moves on the timeline.
    void layOut(const std::vector<DominoLineLayout::Placement>& placements, bool animate);
    void sendPlayReports(const std::string& seat, const std::string& pieceId, int side);

    // the end of a hand (DominoGameScreenScore.cpp)
    void jogoTrancado();
    /// The pip total of a revealed tile rises clear of it on its seat's side.
    void setScorePieceAnim(DominoPiece& tile, const std::string& seat);
    void endMatchTimeLine();
    void endGameTimeLine(const pf::MapPtr& gameInfo);
    void removeALLDominoPieces(const std::vector<DominoPiecePtr>* ignorePieces, bool remove = true);

    // rebuilds (DominoGameScreenRefresh.cpp)
    /// The full refresh of either entry, once its call was found fit for the table.
    void refreshInHand(const pf::Value& piecesOnTable, const pf::Value& handSouth, const pf::Value& handNorth,
                       const pf::Value& handEast, const pf::Value& handWest, const pf::Value& firstPieceId);
    /// The line drawn again around its first tile (moved or at once); the re-centring that follows is
    /// always a move.
    void placeLine(const std::vector<std::string>& ids, const std::string& firstPieceId, bool animate);

    bool loadGame_ = false;
    pf::ListenerId dragFrameListener_ = 0;
    /// Every turn named gets its own set-up; leaving the table cancels those still pending.
    std::vector<pf::TaskHandle> turnSetUps_;
    pf::TaskHandle tip_;
    DominoMatchLength matchLength_{*this};
    DominoTutorial tutorial_{*this};
    pf::DisplayObjectPtr leftPreview_, rightPreview_;
    /// The raise of the tile last selected, while it may still run.
    pf::AnimationPtr currentSelection_;
    /// The heap's scatter: the platform's unseeded source, never the deals' generator.
    Random scatter_{0};
    /// The bots' reactions: the platform's unseeded source, never the deals' generator.
    Random reactionDraws_{0};
    double previewRestX_ = 0, previewRestY_ = 0;
};

}  // namespace zt
