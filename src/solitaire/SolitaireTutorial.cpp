/*
 * Leads the player through a guided deal in numbered steps, with an overlay for the text and
 * arrows and a glow on the table. The current step number drives everything: it picks the overlay
 * frame, the row of rules, the taps allowed and the marks shown. The overlay's buttons and taps,
 * cards landing and the stock tap all advance through one method, which clears the old marks
 * before it shows the next step. Every way out goes through one ending that gives the table its
 * normal input back.
 */
#include "solitaire/SolitaireTutorial.h"

#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/SolitaireTutorialClips.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& tutorialLog() {
    static Logger& log = Logger::getLogger("solitaire::SolitaireTutorial");
    return log;
}

/// What a step lets the player touch and what it points at. Columns count 1 to 7; 0 is none.
struct StepRule {
    int column;        // the one column whose face-up cards take taps
    int arrowColumn;   // the column whose exposed card the arrow points at
    int targetColumn;  // the column whose exposed card (or, when empty, its place) is lit
    bool clubsMark;    // the clubs foundation's tutorial mark is shown
    bool flipExposed;  // the column's exposed card is turned face up first
};

// Indexed directly by step number, which is why slot 0 is filled but unused. A new step needs its
// row here and its number in the step checks of the landing and tap handlers below.
constexpr StepRule RULES[SolitaireTutorial::LAST_STEP + 1] = {
    {0, 0, 0, false, false},  // unused
    {0, 0, 0, false, false},  // 1 the welcome
    {0, 0, 0, false, false},  // 2 the foundations
    {5, 5, 0, true, false},   // 3 the ace of clubs
    {1, 1, 0, true, false},   // 4 the two of clubs
    {2, 2, 7, false, false},  // 5 the five of spades onto the six of hearts
    {4, 4, 7, false, true},   // 6 the four of hearts onto the five of spades
    {4, 4, 0, true, true},    // 7 the three of clubs
    {7, 7, 3, false, false},  // 8 the six of hearts' run onto the seven of spades
    {7, 7, 0, true, false},   // 9 the four of clubs
    {5, 5, 1, false, false},  // 10 the king of spades to the empty first column
    {0, 0, 0, false, false},  // 11 the stock
    {0, 0, 0, true, false},   // 12 the five of clubs from the waste
    {0, 0, 0, false, false},  // 13 unlock and tip
    {0, 0, 0, false, false},  // 14 the end
};

constexpr double ARROW_GAP = 125;

}  // namespace

// ---------------------------------------------------------------------- showing

void SolitaireTutorial::showTutorial() {
    // A second call while the tutorial runs would put it back to the first step, and without the
    // GUI layer the overlay has no parent.
    if (running() || !table_.guiLayer) return;
    // The guided deal is never kept: a saved tutorial would come back without its overlay.
    table_.canSave = false;
    if (!tutorial_.open("TutorialSolitaire")) {
        tutorialLog().warn("No tutorial overlay in the clip library: the deal goes on without it");
        // Ending here still stores the seen and complete flags and enables the columns and the
        // stock.
        completeTutorial(false);
        return;
    }
    table_.enableTutorial = true;
    TableSound::stopLoop();
    currentTutorialFrame = 1;
    showStep();
    tutorial_.setText("msgtitle", GameScreen::getString("welcome"));
    tutorial_.setText("labelNo", TableText::upperKey(GameScreen::getString("tutorialSolitaireno")));
    tutorial_.setText("labelYes", TableText::upperKey(GameScreen::getString("tutorialSolitaireyes")));
    tutorial_.tap("cancel", table_.owner(), [this](pf::Event& e) {
        e.stopPropagation();
        restartMatchTutorial();
    });
    tutorial_.tap("confirm", table_.owner(), [this](pf::Event& e) {
        e.stopPropagation();
        continueTutorial();
    });
    // Someone who has ended the tutorial before skips the welcome and starts at step 2.
    if (Register::getInstance().getValue(COMPLETE_KEY).toBoolean()) continueTutorial();
    table_.sendInitTutorialEvent();
}

void SolitaireTutorial::showStep() {
    // Landscape frames lie a fixed offset behind the portrait ones. The offset goes into this
    // local value alone, so the step number stays the same in both layouts.
    const int frame = currentTutorialFrame + (Screen::isLandscape() ? SolitaireGameScreen::frameOffset : 0);
    tutorial_.showOn(*table_.guiLayer, frame);
    tutorial_.setText("msg",
                      GameScreen::getString("tutorialSolitaire" + std::to_string(currentTutorialFrame)));
    if (ResourceBundle::getUserPreferredLocale() == "_fr_FR")
        if (auto msg = tutorial_.childAs<pf::TextField>("msg")) {
            pf::TextFormat format;
            format.font = "Open Sans";
            format.size = 20;
            msg->setEmbedFonts(true);
            msg->setTextFormat(format);
        }
    if (currentTutorialFrame == 3) tutorial_.setText("msgb", GameScreen::getString("tutorialSolitaire3b"));
    tutorial_.tap("exit", table_.owner(), [this](pf::Event& e) {
        // The exit alone handles its tap: it is no tap on the overlay as well.
        e.stopPropagation();
        completeTutorialClick();
    });
    auto clip = tutorial_.clip();
    // This method runs for every step but the listener is added once; a second one would advance
    // two steps on one tap.
    if (!overlayTap_)
        overlayTap_ = clip->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onOverlayTap(e); }, table_.owner());
    // At the ace's step the panel lets taps through to the table; its buttons still work.
    const bool through = currentTutorialFrame == 3;
    // Both the clip and its background must let go of the mouse, or the ace could not be tapped
    // through them. Other steps take it back here.
    clip->setMouseEnabled(!through);
    clip->setMouseChildren(true);
    if (auto bg = tutorial_.childAs<pf::InteractiveObject>("bg")) bg->setMouseEnabled(!through);
    armNext();
}

// With tips on, the next button works at once; otherwise it starts to react after three seconds,
// which gives time to read. Frames without that button are left alone.
void SolitaireTutorial::armNext() {
    if (!tutorial_.child("next")) return;
    auto attach = [this] {
        tutorial_.tap("next", table_.owner(), [this](pf::Event& e) {
            // A tap that bubbled on would count twice: at step 13 this handler moves to 14, and
            // the overlay's own handler would then see the last step and end the tutorial.
            e.stopPropagation();
            continueTutorial();
        });
    };
    if (table_.enableTips) {
        attach();
        return;
    }
    // The step is remembered so that a late timer does nothing. If step 2 is left after one
    // second, its timer finds step 3 two seconds later and attaches no handler.
    const int step = currentTutorialFrame;
    table_.owner().delayedCall(3, [this, step, attach] {
        if (running() && tutorial_.visible() && currentTutorialFrame == step) attach();
    });
}

// ---------------------------------------------------------------------- advancing

void SolitaireTutorial::continueTutorial() {
    if (!running()) return;
    if (currentTutorialFrame >= LAST_STEP) {
        completeTutorial(true);
        return;
    }
    // The number goes up before anything is drawn, because the frame, text, taps and marks are all
    // read from it.
    ++currentTutorialFrame;
    removeArrow();
    removeTutorialHighlight();
    showStep();
    if (currentTutorialFrame == 2)
        tutorial_.setText("labelYes", TableText::upperKey(GameScreen::getString("next")));
    if (currentTutorialFrame == 2) {
        tutorial_.tap("confirm", table_.owner(), [this](pf::Event& e) {
            e.stopPropagation();
            continueTutorial();
        });
    }
    applyTaps();
    placeMarks();
}

void SolitaireTutorial::applyTaps() {
    const int s = currentTutorialFrame;
    // All seven columns are closed first and the step's single column is opened afterwards; in the
    // other order the loop would close it again.
    if (s >= 3 && s <= 12)
        for (int c = 1; c <= 7; ++c) table_.disableColumn(c, true);
    // Step 3 is left out because the stock was already taken away at step 2. Step 11 takes it away
    // here as well and gets it back below.
    if (s == 2 || (s >= 4 && s <= 12)) table_.removeDeckListener();
    const StepRule& rule = RULES[s];
    if (rule.column > 0) {
        if (rule.flipExposed)
            if (auto last = table_.getLastCardOnColumn(rule.column); last && last->fliped()) {
                last->setFliped(false);
                last->showCard(true);
            }
        table_.enableColumn(rule.column, true);
    }
    if (s == 11) table_.addDeckListener();
    // The step plays the waste's top card, so no other waste card is enabled here.
    if (s == 12 && !table_.discardList.empty()) table_.enableClip(table_.discardList.back(), true);
}

void SolitaireTutorial::placeMarks() {
    const int s = currentTutorialFrame;
    const StepRule& rule = RULES[s];
    showFoundationMarks(s == 2, rule.clubsMark);
    // An empty column gives a null arrow, which the removal code accepts.
    if (rule.arrowColumn > 0) tutorialArrow = arrowOnCard(rule.arrowColumn);
    if (rule.targetColumn > 0) highlightCard(rule.targetColumn);
    const bool lying = Screen::isLandscape();
    if (s == 11)
        if (auto area = table_.getObj("deck_area")) {
            // The bounds are taken in the parent's coordinates. Lying, the arrow stands below the
            // stock and points up; upright, it stands above and points down.
            const auto b = area->getBounds(area->parent());
            tutorialArrow = lying ? arrowAt(b.x + 30, b.y + 120, 180) : arrowAt(b.x + 30, b.y - 30, 0);
        }
    if (s == 12)
        if (auto mark = table_.getObj("posdiscard")) {
            // Two offsets along from the waste's place, where the third card of a fanned waste
            // lies.
            const double x = mark->x() + 2 * SolitaireGameScreen::offsetX;
            tutorialArrow = lying ? arrowAt(x, mark->y() + 100, 180) : arrowAt(x, mark->y() - 100, 0);
        }
    if (s == 13) {
        tutorialArrow = arrowOnButton("unlock");
        // This step points at two buttons at once, hence the second arrow field; both are cleared
        // together.
        tutorialArrow2 = arrowOnButton("dica");
    }
}

// Sets every mark on each call, so calling it with two false values hides them all.
void SolitaireTutorial::showFoundationMarks(bool all, bool clubs) {
    for (const auto& suit : table_.suits) {
        auto mark = table_.getObj("tutorial" + suit);
        if (!mark) continue;
        const bool on = all || (clubs && suit == "p");
        mark->setVisible(on);
        // Raised so that cards drawn later do not cover it.
        if (on) table_.moveToTop(mark);
    }
}

// A tap on the overlay itself counts at steps 12, 13 and the last one. At the others it is
// ignored, and the player must use a button or make the asked move.
void SolitaireTutorial::onOverlayTap(pf::Event& e) {
    if (!running()) return;
    const int s = currentTutorialFrame;
    if (s == LAST_STEP) {
        e.stopPropagation();
        completeTutorial(true);
    } else if (s == 12 || s == 13) {
        e.stopPropagation();
        continueTutorial();
    }
}

// These are the steps whose move ends on a foundation. A card landing there at another step does
// not advance, so the step number cannot run ahead of the deal.
void SolitaireTutorial::cardLandedOnFoundation() {
    const int s = currentTutorialFrame;
    if (running() && (s == 3 || s == 4 || s == 7 || s == 9 || s == 12)) continueTutorial();
}

// The counterpart for the steps whose move ends on a column.
void SolitaireTutorial::cardLandedOnColumn() {
    const int s = currentTutorialFrame;
    if (running() && (s == 5 || s == 6 || s == 8 || s == 10)) continueTutorial();
}

void SolitaireTutorial::stockTapped() {
    if (running() && currentTutorialFrame == 11) continueTutorial();
}

// ---------------------------------------------------------------------- arrows and highlight

pf::MovieClipPtr SolitaireTutorial::arrowAt(double x, double y, double rotation) {
    auto arrow = pf::ClipLibrary::createAs<pf::MovieClip>("TutorialArrow");
    // Callers keep the null as it is: the step then goes on without its arrow.
    if (!arrow || !table_.gameScreen) return nullptr;
    arrow->setX(x);
    arrow->setY(y);
    arrow->setRotation(rotation);
    // The arrow lies over the table, so it must not catch taps meant for what is under it.
    arrow->setMouseEnabled(false);
    arrow->setMouseChildren(false);
    table_.gameScreen->addChild(arrow);
    return arrow;
}

pf::MovieClipPtr SolitaireTutorial::arrowOnCard(int column) {
    auto card = table_.getLastCardOnColumn(column);
    if (!card) return nullptr;
    // Below the card, pointing up at it.
    return arrowAt(card->x(), card->y() + ARROW_GAP, 180);
}

pf::MovieClipPtr SolitaireTutorial::arrowOnButton(const std::string& name) {
    auto button = table_.getObj(name);
    if (!button) return nullptr;
    // Upright, the arrow sits above the button and points down. Lying, it sits to the left and
    // points right: a button at 500, 300 gets its arrow at 375, 300.
    if (!Screen::isLandscape()) return arrowAt(button->x(), button->y() - ARROW_GAP, 0);
    return arrowAt(button->x() - ARROW_GAP, button->y(), 270);
}

void SolitaireTutorial::highlightAt(double x, double y, double scale) {
    auto glow = pf::ClipLibrary::createAs<pf::MovieClip>("TutorialHighlight");
    if (!glow || !table_.gameScreen) return;
    glow->setX(x);
    glow->setY(y);
    glow->setScale(scale);
    glow->setMouseEnabled(false);
    glow->setMouseChildren(false);
    table_.gameScreen->addChild(glow);
    tutorialHighlight = glow;
}

void SolitaireTutorial::highlightCard(int column) {
    // Where the moved card will land: a step below the exposed card, or the empty column's place.
    if (auto card = table_.getLastCardOnColumn(column)) {
        // The glow takes the card's scale so that it fits the size cards have in the current
        // layout.
        highlightAt(card->x(), card->y() + table_.offsetY, card->scaleX());
        return;
    }
    if (auto mark = table_.getObj("pos" + std::to_string(column)))
        highlightAt(mark->x(), mark->y(), mark->scaleX());
}

void SolitaireTutorial::removeArrow() {
    // Each arrow is taken off its parent before the pointer is dropped; dropping it alone would
    // leave the clip on the table, since the display list holds it too.
    for (auto* a : {&tutorialArrow, &tutorialArrow2}) {
        if (*a && (*a)->parent()) (*a)->parent()->removeChild(a->get());
        a->reset();
    }
}

void SolitaireTutorial::removeTutorialHighlight() {
    if (tutorialHighlight && tutorialHighlight->parent())
        tutorialHighlight->parent()->removeChild(tutorialHighlight.get());
    tutorialHighlight.reset();
}

// ---------------------------------------------------------------------- ending

void SolitaireTutorial::completeTutorial(bool completed) {
    // Read before the lines below take the overlay down and reset the step, since the events at
    // the end depend on it.
    const bool wasShown = running();
    // The listener goes while the clip can still be reached. The zero that follows lets a later
    // showing attach a new one.
    if (overlayTap_ && tutorial_.clip()) tutorial_.clip()->removeEventListener(overlayTap_);
    overlayTap_ = 0;
    tutorial_.close();
    table_.enableTutorial = false;
    removeArrow();
    removeTutorialHighlight();
    showFoundationMarks(false, false);
    // One event is sent for a tutorial that was running, none for one that never opened.
    if (wasShown) {
        if (completed)
            table_.sendCompleteTutorialEvent();
        else
            table_.sendSkipTutorialEvent();
    }
    auto& store = Register::getInstance();
    store.setValue(SEEN_KEY, true);
    // Set after a skip too, so the next showing begins at step 2 whichever way this one ended.
    store.setValue(COMPLETE_KEY, true);
    store.save();
    currentTutorialFrame = 0;
    // Undoes the limits of the last step: whatever columns were closed and whether or not the
    // stock was taken away, both are open again.
    for (int c = 1; c <= 7; ++c) table_.enableColumn(c);
    table_.addDeckListener();
}

void SolitaireTutorial::completeTutorialClick() {
    // Leaving by the exit is reported as completed, not skipped. The tutorial ends before the
    // restart, so the new match begins with the tutorial flag off.
    completeTutorial(true);
    table_.restartMatch();
}

void SolitaireTutorial::restartMatchTutorial() {
    // The welcome's cancel button leads here: it is reported as a skip, and the deal starts over
    // without the guide.
    completeTutorial(false);
    table_.restartGame();
}

}  // namespace zt
