#pragma once

#include <memory>

#include "domino/DominoTutorialFrames.h"
#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"

namespace zt {

class DominoGameScreen;

/// The domino table's tutorial: the walk through the first hand of a variant's first training game
/// (one frame of the tutorial clip at a time: opening with the 6-6, then connecting tiles and
/// points), and, after a completed tutorial, the buy and automatic-pass frames once each at this
/// table. The table owns it and tells it of turns, tiles played, buys, passes and hands' ends.
class DominoTutorial {
  public:
    explicit DominoTutorial(DominoGameScreen& table);
    ~DominoTutorial();
    DominoTutorial(const DominoTutorial&) = delete;
    DominoTutorial& operator=(const DominoTutorial&) = delete;

    /// A seat's turn starts (half a second after the controller names it).
    void onTurnStart(bool mine);
    /// Shows the tutorial, making its clip at the variant's first frame when none is held.
    void showTutorial();
    /// The step button; `animate` false for the first-tile advance.
    void nextTutorialFrame(bool animate = true);
    /// The user tries to open the empty line of play.
    void onFirstTileAttempt();
    /// A tile was played: the arrow goes.
    void onTilePlayed();
    /// A play animation ended: whether it shows the going-out effect (once).
    bool takeStars();
    /// Closes as completed, or as skipped.
    void closeTutorial(bool isFromSkipButton = false);
    /// The skip button.
    void exitTutorial();
    /// The user buys or passes: an open buy frame closes.
    void onUserBuyOrPass();
    /// The user's turn with a non-empty line: the buy frame, once.
    void checkOutOfFlowTutorial();
    /// The automatic pass would come: its frame comes instead, once; true when it did.
    bool showAutoPassTutorial();
    /// The end of a hand: the clip is forgotten.
    void onHandEnd();

    /// A clip is held (on screen or kept until the hand's end).
    bool held() const { return static_cast<bool>(clip_); }
    const TableTutorial& clip() const { return clip_; }
    int frame() const { return clip_.frame(); }
    bool wasTutorial() const { return wasTutorial_; }
    const pf::MovieClipPtr& arrow() const { return discardArrow_; }

  private:
    DominoTutorialFrames::Variant variant() const;
    DominoTutorialFrames::Layout layout() const;
    DominoTutorialFrames::BuyLayout buyLayout() const;
    int currentTutorialFrame(bool isFirstFrame) const;
    void present();
    void animateTutorial();
    void updateTutorialButton();
    void disableTutorialBackgroundMouse();
    void showOutOfFlowTutorial(int frame);
    void exitTutorialOutOfFlow();
    void placeArrow();

    DominoGameScreen& table_;
    TableTutorial clip_;
    pf::MovieClipPtr discardArrow_;
    bool wasTutorial_ = false;
    bool tutorialBuy_ = false;
    bool wasAutoPassFrame_ = false;
    bool tutorialStars_ = false;
    bool outOfFlow_ = false;
};

}  // namespace zt
