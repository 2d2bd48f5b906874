#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buraco/BuracoMeldLayout.h"
#include "buraco/BuracoMeldSide.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace zt {

class BuracoGameScreen;
class Card;

/// The Buraco table's melds: both teams' melds as card ids and views (the local team's side
/// answers to "SOUTH", the other team's to "EAST"), where the layout puts them (rows, or the Vexa
/// columns in landscape), the cards flying onto them, their labels and points, the arrows of
/// compact melds, each meld's touch box and the spread of a pressed meld, and the plays the player
/// makes on them. The table owns it and forwards the engine's "meldPlayed" to it; it holds the two
/// layers the meld cards and labels stand on.
class BuracoMeldArea {
  public:
    using CardPtr = std::shared_ptr<Card>;
    using Tweens = std::vector<pf::TweenPtr>;

    explicit BuracoMeldArea(BuracoGameScreen& table);
    BuracoMeldArea(const BuracoMeldArea&) = delete;
    BuracoMeldArea& operator=(const BuracoMeldArea&) = delete;

    // ---------------------------------------------------------------- the listener and the sides
    /// A meld of pos's team was made or grew (meld, hand: id lists), restored (refresh), or, with
    /// neither list, a spread meld goes back into the layout.
    void meldPlayed(const std::string& pos, int indexMeld, const pf::Value& meld, const pf::Value& hand,
                    bool refresh = false, bool dirtiedCleanCanasta = false, bool playingRedThree = false);
    /// The side of a seat's team: the local team's melds for SOUTH (and NORTH at four seats).
    BuracoMeldSide& meldSide(const std::string& pos);
    const BuracoMeldSide& meldSide(const std::string& pos) const;
    /// The views of the side's meld at index; null for none.
    const std::vector<CardPtr>* getMeld(const std::string& seat, int index) const;
    /// The side's melds as card id lists, as the referee sent them ("south": the local side).
    const std::vector<std::vector<std::string>>& meldIdsOf(const std::string& side) const;
    /// The index of the local team's meld that holds the view, -1 for none.
    int getCardOnSouthMelds(const CardPtr& card) const;
    /// The view lies in a meld of either team.
    bool cardIsOnMelds(const CardPtr& card) const;
    /// The place holder of the team's next new meld; none before the first meld.
    const CardPtr& getGhostCard() const { return ghostCard; }
    /// A new deal (`forDeal`: the hand's meld lists start empty) or the end of a hand (no meld lists
    /// until the next deal): no melds, and their arrows, boxes and labels leave.
    void clearMeldArea(bool forDeal = false);
    /// The hand's meld lists exist: a card was dealt since the table was made or last cleared.
    bool hasMeldLists() const { return meldListsExist; }
    /// The layer of cards on melds is emptied and replaced on the table clip by a new empty one.
    void renewCardsOnMeldsLayer();
    /// The meld labels and their bars of both teams are hidden, stopped and let go.
    void dropLabels();
    /// The meld labels of both teams (the local side's first), wherever each stands now.
    std::vector<pf::MovieClipPtr> meldLabels() const;
    /// A fresh table: the melds start again on the full-size anchors, with no place holder yet.
    void resetForNewTable();
    /// The views of every meld, for the table's clearing.
    std::vector<CardPtr> meldViews() const;

    // ---------------------------------------------------------------- layers
    const std::shared_ptr<pf::Sprite>& getLabelsLayer() const { return labelsLayer; }
    const std::shared_ptr<pf::Sprite>& getCardsOnMeldsLayer() const { return cardsOnMeldsLayer; }
    /// The meld layers go on top of the table clip, above the cards dealt onto it.
    void raiseLayers();

    // ---------------------------------------------------------------- the layout
    double getCardPositionX(const std::string& seat, int m, int j) const;
    double getCardPositionY(const std::string& seat, int m, int j) const;
    /// Melds stand in columns: the Vexa types in a landscape game.
    bool isMeldsInColumns() const;
    /// The rows reached their last allowed line: the meld cards are small.
    bool getReachedMaxLines() const { return reachedMaxLines; }
    double getDivisaoCentralX() const { return divisaoCentralX; }
    /// The divider's x for the column layout of the melds now on the table.
    void updateDivisaoCentral();
    /// Where the rows end on the right (the pile's spread takes the same room).
    double getMeldLimitHorizontal() const { return meldLimitHorizontal; }
    /// Both sides are drawn compact whatever their room.
    bool isForceCompactMode() const { return forceCompactMode; }
    void setForceCompactMode(bool on) { forceCompactMode = on; }
    /// A new card style: the corner marks of the melds in rows are fitted again once the faces are drawn.
    void refitCornerMarks();

    // ---------------------------------------------------------------- touch boxes, the spread, arrows
    /// The meld under a point of the table clip: its index, mine telling the side; -1 for none.
    int getMeldIndexAt(double x, double y, bool& mine) const;
    /// The touch box of a meld (named "meld_box_south_" or "meld_box_north_" plus the index).
    std::shared_ptr<pf::Sprite> getMeldEventBox(const std::string& pos, int index) const;
    /// A pressed meld is spread for viewing.
    bool isShowingMeld() const { return showingMeld; }
    /// The restore's arrows show on top, fully opaque.
    void showMeldArrows();

    // ---------------------------------------------------------------- points
    /// Applies the show-points state to the labels of pos's side; a restore does not resize them.
    void showOrHideMeldsPoints(const std::string& pos, bool fromRefresh = false);
    /// Shows the show-points button and arms its tap, or hides it where the variant has none.
    void setUpShowPointsButton();
    /// The meld labels' bars show each meld's points (from the next labelling on).
    void setShowingMeldsPoints(bool on) { isShowingMeldsPoints = on; }
    bool getShowingMeldsPoints() const { return isShowingMeldsPoints; }

    // ---------------------------------------------------------------- the player's plays on the melds
    /// Lays the selected hand cards as a new meld ("PLAY_MELD"), joining an own set first.
    void onPlayCard();
    /// A selection of one value joins an own set of that value ("INSERT_MELD"); false for none.
    bool checkMergeTrincas(const std::vector<std::string>& cardIds);
    /// A tap on the local team's meld index: the selection joins it.
    void clickedOnMeld(int index, pf::MouseEvent* e = nullptr);

    /// Index of the wild card of a side's meld in its display order, or -1.
    int getJokerIndexOnMeld(const std::string& seat, int indexMeld,
                            const std::vector<CardPtr>* meldCards = nullptr) const;
    /// New card k of n flies to the spotlight over t seconds; going out, the first one plays the
    /// going-out sound.
    void animateBatida(const CardPtr& card, int k, int n, std::vector<pf::AnimationPtr>& group, double t,
                       bool goingOut);

  private:
    // the walk of meldPlayed (BuracoMeldArea.cpp)
    struct MeldWalk;
    void walkMeldSide(MeldWalk& w, const std::string& side);
    void animateCanastra(const std::string& side, int indexMeld, const std::vector<CardPtr>& views,
                         const std::vector<std::string>& ids, std::vector<pf::AnimationPtr>& group);
    bool isMeldSideMine(const std::string& pos) const;

    // the layout, the arrows and the touch boxes (BuracoMeldAreaBoxes.cpp)
    /// Both sides' positions (the Vexa column layout) or the side's rows.
    int calculateAllXYs(const std::string& pos, double distanceCards = 50, int lines = 2);
    void calculateAllXYsVertical(const std::string& pos, double distanceCards = 36);
    BuracoMeldLayout::Rows rowScreen(bool mine, int lines) const;
    /// The facts of the column layout, read from the table clip.
    BuracoMeldLayout::Columns columnScreen() const;
    double getMeldY(const std::string& seat, int m) const;
    bool isCompactMode(const std::string& pos) const;
    bool isMeldCompact(int index, const std::string& pos, int meldsP, int meldsO) const;
    /// A meld card mostly covered by the next one hides its corners.
    bool isCardCoveredOnMeld(const std::string& pos, int indexMeld, int cardIndex) const;
    void placeMeldArrows(const std::string& side, int i, bool refresh, bool relay);
    void updateEventBox(const std::string& pos, int indexMeld);
    void meldMouseDownHandler(pf::MouseEvent& e);
    void meldMouseUpHandler(pf::MouseEvent& e);
    void meldMouseOutHandler(pf::MouseEvent& e);
    void returnMeldToPlace();

    // the cards onto a meld and their corner marks (BuracoMeldAreaCards.cpp)
    /// The placed clip whose scale and rotation a card of this seat's side takes on its melds.
    pf::DisplayObjectPtr meldCardBase(const std::string& pos) const;
    /// Moves a view onto slot cardIndex of meld indexMeld of pos's side, to (x, y); the second
    /// tween raises it on the meld layer. The meld layout gives the place. ownPlay: the walk is for
    /// a play from the local hand (the hand the referee sent is the local hand now).
    Tweens moveCardToMeld(const std::string& pos, const CardPtr& card, const std::vector<std::string>& meld,
                          int indexMeld, int cardIndex, double x, double y, double delay = 0,
                          bool refresh = false, bool ownPlay = false);
    void cardSentToMeld(const CardPtr& card, const std::string& pos, const std::vector<std::string>& meld,
                        int indexMeld, int cardIndex);
    void adjustCardsValueAndSuitOnMeld(const std::string& pos, int meldIndex,
                                       const std::vector<CardPtr>& meld, double cardsSpace);
    /// Column melds: each card shows a strip along its top, so its suit mark moves up under the value.
    void adjustCardsValueAndSuitOnMeldVertical(const std::string& pos, const std::vector<CardPtr>& meld,
                                               int meldIndex, bool setSuitsVisible = true);
    /// A meld card's corner marks: hidden under the next card, shown otherwise (never a joker's).
    static void showMeldCardMarks(Card& card, bool covered);
    void ensureGhostCard();
    /// Spreads a meld for viewing while it is pressed.
    void showMeld(const std::string& pos, int indexMeld);

    // the labels and their points (BuracoMeldAreaLabels.cpp, BuracoMeldAreaPoints.cpp)
    /// Labels meld indexMeld of pos's side; answers its two tweens (label, extension).
    std::vector<pf::AnimationPtr> showMeldSize(const std::string& pos, const std::vector<CardPtr>& meld,
                                               int indexMeld, bool refresh, double delay = 0,
                                               bool isReturningToPlace = false);
    void showMeldScoreEffect(const std::string& side, int i, const pf::MovieClipPtr& extension, double x,
                             double y, const std::string& text, bool red, bool stars, bool isReturningToPlace,
                             std::function<void()> applyState);
    void showCanastraStars(double effectsX, double effectsY);
    void moveMeldLabelsToTop();
    /// The show-points button ("showPointsBtn"): a tap turns the points under every meld on or off.
    void showMeldsPoints(pf::Event* e = nullptr);
    /// Centres an extension's points text in its bar, wherever the bar stands.
    static void placeMeldPointsText(pf::MovieClip& extension);

    BuracoGameScreen& table_;
    std::shared_ptr<pf::Sprite> labelsLayer = std::make_shared<pf::Sprite>();
    std::shared_ptr<pf::Sprite> cardsOnMeldsLayer = std::make_shared<pf::Sprite>();
    BuracoMeldSide southSide;
    BuracoMeldSide northSide;
    CardPtr ghostCard;
    bool forceCompactMode = false;
    bool isLastMeldSelectedSouth = true;
    int lastMeldSelectedIndex = -1;
    pf::AnimationPtr meldPressTime;
    bool isShowingMeldsPoints = false;
    bool showPointsArmed = false;
    double divisaoCentralX = 0;
    /// The meld area uses its last allowed row and small cards.
    bool reachedMaxLines = false;
    /// Set by each dealt card, cleared by the end of a hand: before a deal a meld has no list to join.
    bool meldListsExist = false;
    bool showingMeld = false;
    double meldLimitHorizontal = 1045;
};

}  // namespace zt
