#pragma once

#include <map>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Event.h"

namespace zt {

class CachetaGameScreen;

/// The rummy table's lesson, run in the first training match of each of its four games: the overlay
/// `TutorialCacheta` with its numbered steps over the running table, the arrows the table lays on its
/// own parts, and the checks that hold the user's plays to what the step asks. Explaining steps move on
/// by their next button; practising steps wait for the user's draw, reordering, discard, declaration,
/// knock or claim, which the table's handlers report here. It ends at its last step, when a hand is laid
/// down, or by its skip control; each way it is stored as seen. The table owns it; the table's fields
/// `enableTutorial`, `isTutorial`, `toDiscardTutorial` and `disableBuy` say what it needs of the match.
class CachetaTutorial {
  public:
    using Ids = std::vector<std::string>;

    explicit CachetaTutorial(CachetaGameScreen& table) : table_(table) {}
    CachetaTutorial(const CachetaTutorial&) = delete;
    CachetaTutorial& operator=(const CachetaTutorial&) = delete;

    /// Shows the overlay on its step, making it on first use; nothing while the lesson is not wanted,
    /// and (but in Chinchón) a step past the draw stays hidden until the user has drawn.
    void showTutorial();
    /// The next step, in the game's order; a hidden overlay is shown instead.
    void nextTutorialFrame();
    /// Ends the lesson: left by its skip control or finished; the match goes on.
    void closeTutorial(bool clickedToLeave);
    /// The skip control: closed as left, then the framework's handler (which may restart the table).
    void exitTutorial(pf::Event* e);
    /// The engine shows the overlay again for the claim of a discarded card.
    void naboaTutorialVisible();
    /// The step number of the frame shown (0 without an overlay).
    int currentTutorialFrame() const;
    /// The frame's label without its layout prefix: "6", "6_ginrummy", "11_chinchon" ("" without one).
    std::string currentStep() const;

    bool exists() const { return static_cast<bool>(overlay_); }
    bool visible() const { return overlay_ && overlay_.visible() && overlay_.onTable(); }
    const TableTutorial& overlay() const { return overlay_; }

    // ------------------------------------------------------------ the table's hooks
    /// A turn announcement played from the queue: the overlay stays above the scoreboard, and shows
    /// first at another seat's first announcement of the match.
    void onTurnAnnounced(const std::string& position);
    /// The user's turn, from its last queued step: the step of the lesson shows.
    void onOwnTurnStep();
    /// Chinchón: the deal of a training match (not a refresh) wants the lesson when it is due.
    void onDealt(bool refresh);
    /// The user's draw or take, as the call arrives: the lesson moves on.
    void onOwnBuy();
    /// The card the lesson will have the user discard after this buy, marked.
    void setCardToDiscard(const CardPtr& toDiscard);
    /// The user's discard: one step on, then hidden until the user's next turn.
    void onOwnDiscard();
    /// A hand card dropped onto another: the reordering step is done.
    void onHandReordered();
    /// Gin Rummy: the user passed the opening up-card.
    void onOwnPass();
    /// The answer to the user's knock, and to the on-good declaration.
    void onKnockAnswer(bool accepted);
    void onOnGoodAnswer(bool accepted);
    /// While the hand is being put in order no play goes out (the card goes back and the reason shows);
    /// true when refused.
    bool refusesAnyPlay(const CardPtr& card);
    /// A play the step does not ask for is refused here, as above; true when refused.
    bool refusesPlay(const CardPtr& card, const std::string& kind, const Ids& ids);
    /// A play the referee accepted: the arrow on the card to discard has done its work.
    void onPlayAccepted() { removeDiscardArrow(); }

    /// The arrows the table lays on its own parts (none when the step has none).
    pf::MovieClipPtr tutoArrow, secondTutoArrow, discardArrow;
    /// The overlay's own arrow of the step, while it is moved; hidden when the lesson moves on.
    mutable pf::DisplayObjectPtr arrow;
    /// Cacheta: the user's real on-good state, kept while step 10 shows the declared one.
    bool realOnGood = false;
    /// Gin Rummy: the draw step was passed over after the opening and comes after the first discard.
    bool tutorialBuyStepJumped = false;

  private:
    bool refuse(const CardPtr& card, const std::string& message);
    bool portrait() const;
    int getTutorialFrameOffset() const;
    /// One step forward in the game's order, with the step's message.
    void nextTutorialFrameOrder();
    void goToStep(const std::string& step);
    void setMessage(const std::string& key, double size = 0) const;
    void translate() const;
    void placeTutorialArrow();
    void removeTutoArrows();
    void removeDiscardArrow();
    void animateTutorial() const;
    void adjustTutorialY() const;
    void disableTutorialBackgroundMouse() const;
    void updateTutorialButton();
    bool isFrameNoButton() const { return !overlay_.child("bg"); }
    /// Cacheta: the on-good button in the declared state, or back in the real one.
    void showOnGoodState(bool declared);
    /// An arrow on the table clip pointing down at the named part, or up at it from below.
    pf::MovieClipPtr arrowAt(const pf::DisplayObjectPtr& target, double x, double y, bool fromBelow) const;

    /// The overlay's own arrow of the step ("arrow" + its number), when the frame has one.
    pf::DisplayObjectPtr ownArrow() const;
    /// Where each own arrow was drawn: the tall-screen move goes from there, however often it is applied.
    mutable std::map<const pf::DisplayObject*, double> drawnArrowY_;

    CachetaGameScreen& table_;
    TableTutorial overlay_;
};

}  // namespace zt
