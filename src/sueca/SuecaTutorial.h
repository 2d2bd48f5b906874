#pragma once

#include <memory>
#include <string>

#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"

namespace zt {

class AnimationPlayer;
class SuecaGameScreen;

/// The guided first hand of Sueca at the training table: the lesson's clip over the table, its 19
/// steps, the holds of the engine's bots at chosen moments and the first trick held on the table
/// until it has been told. The table owns one; the engine reads the step through the table.
class SuecaTutorial {
  public:
    explicit SuecaTutorial(SuecaGameScreen& table);
    ~SuecaTutorial();

    /// The lesson is due for this table (set when the engine starts it in tutorial mode).
    bool enableTutorial = false;
    /// The winner of the held first trick (empty until it is held) and its two sides' points.
    std::string tutorialPos;
    int heldTheirPoints = 0, heldOurPoints = 0;

    /// At the first turn the table shows while due: the clip opens on step 1.
    void showTutorial();
    /// The clip shows again (nothing without an open clip).
    void continueTutorial();
    /// To the next step and its action (nothing without an open clip).
    void nextTutorialFrame();
    /// Ends the lesson: from its leave button, or on reaching step 20.
    void exitTutorial();
    /// A turn the table shows: opens the lesson, or shows it again at the user's turn of steps 8 and 11.
    void turnShown(const std::string& seat);
    /// Whether the table's collection of a trick is held for the lesson (the first trick, at step 9).
    bool holdsTrick(const std::string& winner, int theirPoints, int ourPoints);
    bool isOpen() const { return static_cast<bool>(clip_); }
    const TableTutorial& clip() const { return clip_; }

  private:
    int layoutOffset() const;
    void wire();
    void placeNextButton();
    void runStepAction(int step);
    void startAnimation(int step);
    void releaseBotsLater();
    void collectHeldTrick();
    void removeArrow();

    SuecaGameScreen& table_;
    TableTutorial clip_;
    pf::MovieClipPtr arrow_;
    std::shared_ptr<AnimationPlayer> player_;
    bool trickWasHeld_ = false;
};

}  // namespace zt
