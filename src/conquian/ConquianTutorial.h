#pragma once

#include <memory>
#include <set>
#include <string>

#include "graphics/table/TableTutorial.h"
#include "platform/display/MovieClip.h"

namespace zt {

class ConquianGameScreen;

/// The Conquián table's lesson: the first game on a device, dealt by the engine from its fixed
/// tutorial deal, explained in fourteen steps on the panel `TutorialConquian`. Each step fills the
/// panel's texts, points with one arrow at the card or button to use and silences what the step
/// does not want pressed; the table's handlers call the hooks below, which move the lesson on when
/// the user did what the step asks. The table owns it.
class ConquianTutorial {
  public:
    static constexpr int STEPS = 14;
    /// Step 13 hands the move back to the engine this long after it began.
    static constexpr double END_DELAY_S = 4;
    /// The panel comes back this long after the meld of step 7, and after a pass-step set.
    static constexpr double RESHOW_S = 1;
    /// The steps by what they ask for: the pass and the force, and the step that explains the force.
    static constexpr int PASAR_STEP = 10;
    static constexpr int FORZAR_SHOWN_STEP = 11;
    static constexpr int FORZAR_STEP = 12;

    explicit ConquianTutorial(ConquianGameScreen& table);
    ConquianTutorial(const ConquianTutorial&) = delete;
    ConquianTutorial& operator=(const ConquianTutorial&) = delete;

    /// The engine's call: the panel shows step 1.
    void startTutorial();
    /// The panel's close control: the lesson ends at once and the table plays on normally.
    void closeTutorial();
    void nextTutorial();
    /// Shows the panel again at the next step.
    void showTutorialScreen();
    void hideTutorialScreen();
    /// Fills and arms the step of that frame of the panel.
    void nextTutorialFrame(int frame);

    // ------------------------------------------------------------ the table's hooks
    /// A card was selected (not unselected).
    void onCardSelected();
    void onCambiar();
    /// The user is asked to draw from the deck.
    void onAskedToDraw();
    void onDeckTapped();
    void onQuiero();
    void onAgrupar(bool withSelection);
    void onPagarSent();
    /// Forzar was sent with the offered card.
    void onForzarOffered();
    void onPasar();
    /// The cortar button, lesson or not: the going-out step ends.
    void onCortar();
    /// A button set was prepared.
    void onButtonSet(const std::string& set);
    /// The game ended, or the table was left, with the lesson running.
    void onGameEnded();

    /// Whether a button of the set on the table answers: the steps silence some.
    bool buttonAnswers(const std::string& button) const;
    /// Whether a tap on the board reaches the table.
    bool boardAnswers() const { return boardAnswers_; }
    /// The step on the panel (1 to 14), 0 with no panel.
    int step() const;
    bool panelShown() const { return tutorialScreen.onTable() && tutorialScreen.visible(); }
    const TableTutorial& panel() const { return tutorialScreen; }
    const pf::MovieClipPtr& arrow() const { return tutorialArrow; }

    bool isTutorial = false;
    bool isTutorialToCortar = false;
    bool alreadyTutorialCambiar = false;
    bool alreadyTutorialBuy = false;
    bool alreadyTutorialQuieroAgruparPlay = false;
    bool alreadyTutorialForzar = false;
    bool alreadyTutorialPasar = false;
    bool alreadyTutorialPagar = false;
    int currentFrameTutorial = 0;
    /// The panel of the steps.
    TableTutorial tutorialScreen;
    pf::MovieClipPtr tutorialArrow;

  private:
    /// The first frame of the block for this screen and user.
    int blockStart() const;
    /// The user made the move of that step before the step came.
    bool stepDone(int step) const;
    /// Goes to that step of the block on show, passing over the steps already done.
    void goToStep(int step);
    void armNext(bool on);
    /// The next button and the close control of the panel on show answer taps.
    void wireControls();
    void setTexts(std::initializer_list<const char*> keys);
    /// Stands each text below the one before, as tall as its lines, written that many points smaller
    /// than the panel's own sizes; the bottom of the last.
    double stackTexts(int smaller);
    void removeArrow();
    /// An arrow on the table clip over the button row at the x of the layout; the button it points at
    /// is named for the reader.
    void arrowAtButton(const std::string& button, double landX, double portX);
    /// An arrow on the table clip above the user's card of that code.
    void arrowAtCard(const std::string& code);
    /// Only that card of the user's hand answers (none for the empty code).
    void onlyCardAnswers(const std::string& code);
    /// As onlyCardAnswers, from an empty selection: a card selected before would be forced in the
    /// offered card's place.
    void freshSelection(const std::string& code);
    /// Every card and button answers again, and taps on the board reach the table.
    void releaseTable();
    /// Every card of the hand can be selected and dragged again.
    void releaseHand();
    void putOnTop();
    /// Step 13's end: the engine passes the move on.
    void endLesson();
    void storeDone();

    ConquianGameScreen& table_;
    std::set<std::string> silenced_;
    bool nextAnswers_ = false;
    bool boardAnswers_ = true;
};

}  // namespace zt
