#pragma once

#include <memory>
#include <string>

#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"

namespace zt {

class SolitaireGameScreen;

/// The guided first deal of the Klondike table: an overlay that leads the player through fourteen
/// steps on the scripted deal the engine lays, each step with its text, an arrow on the card or
/// button to use, a highlight on the target and only the one column it needs taking taps. The moves
/// themselves go the normal way through the engine; the table tells this part when a card landed
/// on a foundation or a column, or the stock was tapped, and the step that waits for that advances.
/// After the last step (or "exit", or "cancel" at the welcome) the stored keys say the tutorial was
/// seen, and the deal goes on as a normal one.
class SolitaireTutorial {
  public:
    static constexpr const char* SEEN_KEY = "tutorialSOLITAIRE";
    static constexpr const char* COMPLETE_KEY = "tutorialSOLITAIREcomplete";
    static constexpr int LAST_STEP = 14;

    explicit SolitaireTutorial(SolitaireGameScreen& table) : table_(table) {}

    /// Shows step 1 (or 2 when the tutorial was ended before); the deal must be laid.
    void showTutorial();
    void continueTutorial();
    /// Ends the tutorial: `completed` for a tap on the last step or "exit", else skipped.
    void completeTutorial(bool completed);
    /// "exit": ends it as completed and leaves the deal for a fresh table.
    void completeTutorialClick();
    /// "cancel" at the welcome: ends it as skipped and opens a fresh table.
    void restartMatchTutorial();
    void removeArrow();
    void removeTutorialHighlight();

    // What the table's moves report.
    void cardLandedOnFoundation();
    void cardLandedOnColumn();
    void stockTapped();
    /// At the step of the three of clubs a release counts over no drop place unless the
    /// foundation is lit, so the card goes nowhere but to its foundation.
    bool releaseOnlyToFoundation() const { return running() && currentTutorialFrame == 7; }

    bool running() const { return static_cast<bool>(tutorial_); }
    int step() const { return currentTutorialFrame; }
    const pf::MovieClipPtr& overlay() const { return tutorial_.clip(); }
    const pf::MovieClipPtr& arrow() const { return tutorialArrow; }
    const pf::MovieClipPtr& secondArrow() const { return tutorialArrow2; }
    const pf::MovieClipPtr& targetHighlight() const { return tutorialHighlight; }

  private:
    void showStep();
    void applyTaps();
    void placeMarks();
    void armNext();
    void onOverlayTap(pf::Event& e);
    void showFoundationMarks(bool all, bool clubs);
    pf::MovieClipPtr arrowOnCard(int column);
    pf::MovieClipPtr arrowAt(double x, double y, double rotation);
    pf::MovieClipPtr arrowOnButton(const std::string& name);
    void highlightAt(double x, double y, double scale);
    void highlightCard(int column);

    SolitaireGameScreen& table_;
    TableTutorial tutorial_;
    int currentTutorialFrame = 0;
    pf::MovieClipPtr tutorialArrow;
    pf::MovieClipPtr tutorialArrow2;
    pf::MovieClipPtr tutorialHighlight;
    pf::ListenerId overlayTap_ = 0;
};

}  // namespace zt
