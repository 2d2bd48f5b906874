#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/loop/EventDispatcher.h"

namespace zt {

class BuracoGameScreen;

/// The Buraco table's tutorial: the overlay's logic frames per variant, the next
/// button, the closing steps that hand the match back to the engine, the events
/// that wake a prepared frame and the pointers over the premade deal's cards and
/// the foot. The table owns it and forwards the engine's calls to it.
class BuracoTutorial {
  public:
    explicit BuracoTutorial(BuracoGameScreen& table) : table_(table) {}
    BuracoTutorial(const BuracoTutorial&) = delete;
    BuracoTutorial& operator=(const BuracoTutorial&) = delete;

    /// The play hints a closing step asks for.
    enum class Hint { Buy, Meld, Discard };

    /// The logic frames a variant shows after frame 1.
    static const std::vector<int>& getBuracoTutorialLogics(const std::string& gameType);
    void setShowTutorial(bool show);
    /// Shows the tutorial when it is due and not yet shown; the engine then waits for it.
    bool checkShowTutorial();
    void showTutorial();
    void nextTutorialFrame();
    void closeTutorial(bool isFromSkipButton = false);
    /// The tutorial's own part of leaving it; the table's exitTutorial then does the framework's.
    void exitTutorial(pf::Event* e = nullptr);
    /// The player's turn began, or the player's seat took its foot.
    void checkCurrentPlayerTutorialLogic();
    /// The player bought from the stock or the pile.
    void checkBoughtTutorialLogic();
    /// A card of the player's seat ended its move into a meld.
    void checkMeldTutorialLogic();
    /// The balloons wait while the tutorial's own steps are still to show them.
    bool holdsHints() const;
    int currentTutorialFrame() const;
    int getTutorialFrameOffset() const;
    bool isFrameNoButton() const;
    const pf::MovieClipPtr& getTutorial() const { return tutorial.clip(); }
    int getTutorialLogicFrame() const { return tutorialLogicFrame; }
    bool isTutorialEnabled() const { return enableTutorial; }
    const std::vector<Hint>& getShownTutorialHints() const { return shownTutorialHints; }

  private:
    std::string tutorialMessageKey(int logicFrame) const;
    void checkNextTutorialLogic();
    void checkTutorialArrowPosition();
    void adjustTutorialY();
    void updateTutorialButton();
    void showTutorialHint(Hint hint);
    bool anyFootTaken() const;
    std::optional<pf::Point> tutorialCardPlace(const std::string& cardId) const;

    BuracoGameScreen& table_;
    bool enableTutorial = false;
    TableTutorial tutorial;
    std::vector<int> buracoTutorial;
    int tutorialIndex = 0;
    int tutorialLogicFrame = 0;
    pf::DisplayObjectPtr tutorialArrow;
    bool tutorialButtonsWired = false;
    std::vector<Hint> shownTutorialHints;
};

}  // namespace zt
