/*
 * Runs the guided lesson laid over the rummy table. The current step is not stored but read back
 * from the overlay's frame label, so moving the clip is what moves the lesson. The hooks at the
 * end are called as turns, draws, discards, passes and knocks happen, and they either show the
 * waiting step or go through nextTutorialFrame, which picks the next step and then redoes arrows,
 * animations, position and button. The refuse methods hold back plays that do not fit the step.
 * closeTutorial clears the lesson's flags on the table and lets the match go on.
 */
#include "cacheta/CachetaTutorial.h"

#include <algorithm>
#include <cctype>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "cacheta/CachetaTutorialClips.h"
#include "cacheta/system/CachetaSystem.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The height that the background's stretch is measured against: with 1200 usable, the scale is
// 1200 / 1137, about 1.055.
constexpr double DESIGN_H = 1137;

// Step labels without their orientation prefix, in playing order. A step that is not in the list
// leads to the last entry.
const std::vector<std::string>& chinchonOrder() {
    static const std::vector<std::string> order = {"1",  "5",           "6",           "7", "8",
                                                   "10", "11_chinchon", "12_chinchon", "15"};
    return order;
}

// This is only the default order: nextTutorialFrameOrder jumps between 6_ginrummy, 6, 7, 8 and 10
// when the user has the turn at 6_ginrummy.
const std::vector<std::string>& ginRummyOrder() {
    static const std::vector<std::string> order = {"1", "3",  "4",           "6_ginrummy",  "6", "7",
                                                   "8", "10", "11_chinchon", "12_chinchon", "15"};
    return order;
}

/// The step number of a step label: "11_chinchon" is 11.
int stepNumber(const std::string& step) {
    // A label without leading digits, the empty one included, gives 0, which matches no step.
    int n = 0;
    for (char c : step) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The size check comes first, since the unsigned subtraction after it would wrap for a shorter
// string.
bool hasSuffix(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// ---------------------------------------------------------------------- frames

bool CachetaTutorial::portrait() const {
    return !Screen::isLandscape();
}

// Each orientation has its own block of frames in the same clip; this is where the block for the
// current one starts.
int CachetaTutorial::getTutorialFrameOffset() const {
    return portrait() ? CachetaTutorialClips::PORTRAIT_FIRST_FRAME : 1;
}

// "land6_ginrummy" gives "6_ginrummy". Both prefixes are four characters long, hence the fixed
// cut. Without an overlay the step is empty.
std::string CachetaTutorial::currentStep() const {
    if (!overlay_) return "";
    std::string label = overlay_.clip()->currentFrameLabel();
    for (const char* prefix : {"land", "port"})
        if (label.rfind(prefix, 0) == 0) return label.substr(4);
    return label;
}

// Variants share a number: 6 and 6_ginrummy are both 6. Where they must be told apart, compare
// currentStep instead.
int CachetaTutorial::currentTutorialFrame() const {
    return stepNumber(currentStep());
}

// The label is looked up first, so a step missing from the clip leaves the overlay on its present
// frame.
void CachetaTutorial::goToStep(const std::string& step) {
    const std::string label = (portrait() ? "port" : "land") + step;
    if (overlay_.clip()->frameOfLabel(label) <= 0) {
        cachetaTableLog().warn("the tutorial has no frame {}", label);
        return;
    }
    overlay_.clip()->gotoAndStop(label);
}

// A size of 0 keeps the field's own. The format is set before the text so that the new text takes
// it.
void CachetaTutorial::setMessage(const std::string& key, double size) const {
    auto msg = overlay_.childAs<pf::TextField>("msg");
    if (!msg) {
        cachetaTableLog().warn("the tutorial's frame {} has no message", currentStep());
        return;
    }
    if (size > 0) {
        auto format = msg->defaultTextFormat();
        format.size = size;
        msg->setDefaultTextFormat(format);
    }
    msg->setText(ResourceBundle::get(key));
}

void CachetaTutorial::translate() const {
    if (auto clip = overlay_.clip()) Screen::translateTexts(clip.get());
}

// ---------------------------------------------------------------------- showing

void CachetaTutorial::showTutorial() {
    // Serves both to open the lesson and to bring back a step that was hidden while the others
    // played.
    if (!table_.enableTutorial || !table_.guiLayer) return;
    if (table_.menuModern && table_.menuModern->isOpen()) table_.menuModern->openOrCloseMenu();
    if (!overlay_) {
        CachetaTutorialClips::registerAll();
        if (!overlay_.open("TutorialCacheta")) {
            cachetaTableLog().warn("showTutorial: the tutorial clip is missing");
            return;
        }
        overlay_.goTo(getTutorialFrameOffset());
        // These two games replace the first frame's text, under a key that ends in the game type
        // in lower case.
        if (table_.isChinchonOrGinRummy()) {
            std::string type = table_.getGameType();
            std::transform(type.begin(), type.end(), type.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            setMessage("cachetaTutorial1_" + type, 22);
        }
        table_.sendInitTutorialEvent();
    } else if (!table_.isChinchon() && currentTutorialFrame() > 6 && table_.buying && table_.isMyTurn() &&
               table_.currentPlayerPosition == table_.myPlayerPos) {
        // The step after the draw waits for the draw.
        return;
    }
    if (Screen::co && Screen::co->parent()) Screen::co->parent()->removeChild(Screen::co.get());
    overlay_.putOn(*table_.guiLayer);
    adjustTutorialY();
    animateTutorial();
    translate();
    overlay_.show();
    // The arrows are placed after a short wait, and only then is the disableBuy lifted that
    // nextTutorialFrame set when the match began.
    if (currentStep() == "6")
        table_.owner().delayedCall(0.2, [this] {
            // placeTutorialArrow overwrites the arrow pointers, so arrows already placed must be
            // taken off first or they would stay on the table.
            removeTutoArrows();
            placeTutorialArrow();
            table_.disableBuy = false;
        });
    overlay_.tap("exit", table_.owner(), [this](pf::Event& e) { exitTutorial(&e); });
    if (!isFrameNoButton())
        overlay_.tap("realButton", table_.owner(), [this](pf::Event& e) {
            // Keeps the click on the button from travelling on to the objects that contain it.
            e.stopPropagation();
            nextTutorialFrame();
        });
    updateTutorialButton();
    auto background = overlay_.child("background");
    // A frame without a background loses only the fade-in; the step is already shown and its taps
    // are set.
    if (!background) {
        cachetaTableLog().debug("the tutorial's frame {} has no background", currentStep());
        return;
    }
    disableTutorialBackgroundMouse();
    background->setAlpha(0);
    pf::Tween::to(*background, 0.5, {{"alpha", 1}}, {.owner = table_.owner()});
}

// Brings the overlay back as it stands, without changing its step or setting its taps again.
void CachetaTutorial::naboaTutorialVisible() {
    if (!overlay_ || !table_.guiLayer) return;
    overlay_.putOn(*table_.guiLayer);
    overlay_.show();
}

// ---------------------------------------------------------------------- advancing

void CachetaTutorial::nextTutorialFrame() {
    // Leaves the current step. The old message and arrows go first, because the new step places
    // its own.
    if (!overlay_) return;
    table_.hideErrorMessage();
    if (arrow) arrow->setVisible(false);
    removeTutoArrows();
    const std::string now = currentStep();
    // These are closing steps: the lesson ends as completed, not as skipped, and only if the
    // overlay is on the table.
    if (now == "14" || now == "15") {
        if (overlay_.onTable()) closeTutorial(false);
        return;
    }
    // A user who is already on good at step 8 moves one frame further than usual.
    if (table_.isCacheta() && now == "8" && table_.isOnGood) nextTutorialFrameOrder();
    // Pif-Paf leaves step 4 here, so that on reaching 5 the match starts just below without step 5
    // being shown.
    if (table_.isPifPaf() && now == "4") nextTutorialFrameOrder();
    // The step is read again, since the two lines above may have moved it. Gin Rummy does not come
    // here, as its order has no step 5.
    if (currentStep() == "5" && !table_.isChinchon()) {
        // The match begins: the bots play, and the next step shows at the user's turn.
        table_.propagateMethod("continueTutorialMatch", pf::List::make());
        // The overlay is hidden first and then moved, so the next step stands ready for
        // showTutorial. Buying stays disabled until step 6 has been shown.
        overlay_.hide();
        nextTutorialFrameOrder();
        disableTutorialBackgroundMouse();
        adjustTutorialY();
        updateTutorialButton();
        table_.disableBuy = true;
        return;
    }
    if (overlay_.visible()) {
        nextTutorialFrameOrder();
        // Pif-Paf walks through the clip's frames like Cacheta but passes over the steps that are
        // not for it. The guard ends the loop even if nextFrame can no longer move on.
        if (table_.isPifPaf())
            for (int guard = 0; guard < CachetaTutorialClips::TOTAL_FRAMES; ++guard) {
                const std::string s = currentStep();
                const bool skipped = s == "5" || s == "10" || s == "11" || s == "14" ||
                                     hasSuffix(s, "_chinchon") || hasSuffix(s, "_ginrummy");
                if (!skipped) break;
                nextTutorialFrameOrder();
            }
        disableTutorialBackgroundMouse();
        translate();
    } else {
        // A hidden overlay was moved before or while it was hidden, so it already stands on the
        // step to show and must not advance again.
        showTutorial();
    }
    const std::string s = currentStep();
    // Step 10 shows the table as if on good had been declared; step 11 gives the real state back.
    if (table_.isCacheta() && s == "10") showOnGoodState(true);
    if (table_.isCacheta() && s == "11") showOnGoodState(false);
    placeTutorialArrow();
    animateTutorial();
    adjustTutorialY();
    updateTutorialButton();
}

// Cacheta and Pif-Paf take the clip's next frame and a message by its number. Chinchón and Gin
// Rummy look up the next label in their own list.
void CachetaTutorial::nextTutorialFrameOrder() {
    const std::string now = currentStep();
    if (!table_.isChinchonOrGinRummy()) {
        overlay_.nextFrame();
        setMessage("cachetaTutorial" + std::to_string(currentTutorialFrame()));
        return;
    }
    // The orders name the common frame "10"; the portrait block draws it as its own variant.
    auto frameOf = [this](const std::string& step) {
        return step == "10" && portrait() ? "10_chinchon" : step;
    };
    auto stepOf = [](const std::string& label) { return label == "10_chinchon" ? std::string("10") : label; };
    const auto& order = table_.isChinchon() ? chinchonOrder() : ginRummyOrder();
    // In portrait "10_chinchon" is searched as "10", so its successor "11_chinchon" is found.
    const std::string at = stepOf(now);
    auto it = std::find(order.begin(), order.end(), at);
    // The test for end() must come first, because `it + 1` is not valid there. The last step and
    // an unknown one both lead to "15".
    std::string to = it == order.end() || it + 1 == order.end() ? order.back() : *(it + 1);
    // The user's turn at 6_ginrummy puts the discard lesson before the draw lesson: 6_ginrummy, 7,
    // 8, 6, 10. Otherwise the list is followed: 6_ginrummy, 6, 7, 8, 10. The flag remembers the
    // jump from 6_ginrummy until step 6 has been left.
    if (table_.isGinRummy()) {
        if (at == "6" && tutorialBuyStepJumped) {
            to = "10";
            tutorialBuyStepJumped = false;
        } else if (at == "6_ginrummy" && table_.isMyTurn()) {
            to = "7";
            tutorialBuyStepJumped = true;
        } else if (at == "8" && tutorialBuyStepJumped) {
            to = "6";
        }
    }
    goToStep(frameOf(to));
    // Read back from the clip, since goToStep stays put when a label is missing; the text must
    // match the frame that is really shown.
    const std::string reached = currentStep();
    if (table_.isChinchon()) {
        // The remaining Chinchón steps keep the text of their frame. In portrait step 10 reads as
        // 10_chinchon, so the text for 10 is set on the landscape frame only.
        if (reached == "5") setMessage("cachetaTutorial5_chinchon");
        if (reached == "10")
            setMessage("cachetaTutorial10_chinchon", ResourceBundle::isCurrentLocale("_fr_FR") ? 20 : 0);
        return;
    }
    // Gin Rummy shares this text with the other games, so no key of its own is looked up.
    if (reached == "6") {
        setMessage("cachetaTutorial6");
        return;
    }
    std::string plain = reached;
    // The suffix is 9 characters long: "11_chinchon" becomes "11" and the key
    // "cachetaTutorial11_ginrummy". If the bundle has no text for it, the key with the full label
    // is used.
    if (hasSuffix(plain, "_chinchon")) plain.erase(plain.size() - 9);
    const std::string own = "cachetaTutorial" + plain + "_ginrummy";
    setMessage(!ResourceBundle::getMessages()->getEntry(own).empty() ? own : "cachetaTutorial" + reached);
    if (reached == "4" && portrait())
        if (auto background = overlay_.child("background")) background->setX(background->x() - 36);
}

// The calls go in pairs: true saves the table's real flag and sets it, false puts the saved value
// back. A second true in between would save the pretended value over the real one.
void CachetaTutorial::showOnGoodState(bool declared) {
    if (declared) {
        realOnGood = table_.isOnGood;
        table_.isOnGood = true;
    } else {
        table_.isOnGood = realOnGood;
    }
    table_.updateOnGoodButton(table_.isOnGood ? 2 : 1);
    if (auto knock = table_.getKnockButton()) {
        knock->setVisible(true);
        knock->play();
    }
}

// ---------------------------------------------------------------------- closing

void CachetaTutorial::closeTutorial(bool clickedToLeave) {
    // Without an overlay there is nothing to close, so no event is sent and the match is not
    // continued.
    if (!overlay_) return;
    if (clickedToLeave)
        table_.sendSkipTutorialEvent();
    else
        table_.sendCompleteTutorialEvent();
    // A lesson left while it showed the declared on-good state gives the real one back.
    if (table_.isCacheta() && currentStep() == "10") showOnGoodState(false);
    overlay_.untapAll();
    overlay_.detach();
    // Cleared before the match goes on, since the turn hooks would open the lesson again while
    // enableTutorial is set. disableBuy is lifted as well, for a lesson left between step 5 and
    // the user's turn.
    table_.enableTutorial = false;
    table_.isTutorial = false;
    table_.disableBuy = false;
    // With an engine, its facts take the record that the lesson is over; without one, the record
    // goes to the local store under the game type.
    if (table_.engine) {
        CachetaSystem::tutorialEnded(table_.getGameType(), table_.engine->facts());
    } else {
        auto& store = Register::getInstance();
        store.setValue("tutorial" + table_.getGameType(), pf::Value(true));
        store.save();
    }
    removeDiscardArrow();
    table_.toDiscardTutorial.reset();
    // Needed here too: a lesson left before step 5, or one whose order does not start the match
    // there, has not let the bots play yet.
    table_.propagateMethod("continueTutorialMatch", pf::List::make());
    // The clip is closed only now, as the on-good check above still reads its step.
    overlay_.close();
    removeTutoArrows();
}

void CachetaTutorial::exitTutorial(pf::Event* e) {
    closeTutorial(true);
    // The qualified call runs the base version even if the table overrides exitTutorial.
    table_.GameScreen::exitTutorial(e);
}

// ---------------------------------------------------------------------- arrows

pf::MovieClipPtr CachetaTutorial::arrowAt(const pf::DisplayObjectPtr& target, double x, double y,
                                          bool fromBelow) const {
    // x and y are in the space of the target's parent, where the arrow becomes a sibling of the
    // target. A target that is not on the stage tree gets no arrow.
    auto* space = target ? target->parent() : nullptr;
    if (!space) return nullptr;
    // Our own drawing: other tables register art of their own under the library's arrow name.
    auto arrow = CachetaTutorialClips::arrow();
    arrow->setX(x);
    arrow->setY(y);
    if (fromBelow) arrow->setRotation(180);
    space->addChild(arrow);
    return arrow;
}

// Branches test the full step name where a number would be ambiguous, as with 6 and 6_ginrummy.
// Callers remove the previous arrows first.
void CachetaTutorial::placeTutorialArrow() {
    const std::string s = currentStep();
    const int n = currentTutorialFrame();
    auto button = table_.getKnockButton();
    // Measured in the parent's space, to fit the coordinates that arrowAt takes. An object without
    // a parent counts as having no width or height.
    auto sizeOf = [](const pf::DisplayObjectPtr& o) {
        return o && o->parent() ? o->getBounds(o->parent()) : pf::Rectangle{};
    };
    // On a pile's indicator: at its y, centred by the two widths.
    auto onIndicator = [&](const char* name) -> pf::MovieClipPtr {
        auto indicator = table_.getObj(name);
        if (!indicator) return nullptr;
        // An arrow 40 wide and an indicator 100 wide give (40 - 100) / 2 - 1, so the arrow's x is
        // 31 less than the indicator's.
        const double arrowWidth = CachetaTutorialClips::arrow()->width();
        return arrowAt(indicator, indicator->x() + (arrowWidth - sizeOf(indicator).width) / 2 - 1,
                       indicator->y(), false);
    };
    if (s == "5") {
        if (auto panel = table_.getObj("jokers_panel"))
            tutoArrow = arrowAt(panel, panel->x() + sizeOf(panel).width / 2, panel->y() + 125, true);
    } else if (s == "6_ginrummy" && portrait()) {
        if (auto pass = table_.getObj("ginrummy_pass")) {
            const double arrowHeight = CachetaTutorialClips::arrow()->height();
            tutoArrow = arrowAt(pass, pass->x() + sizeOf(pass).width / 2 - 1, pass->y() - arrowHeight - 5, false);
        }
        secondTutoArrow = onIndicator("discardIndicator");
    } else if (s == "6" && portrait()) {
        tutoArrow = onIndicator("deckIndicator");
        secondTutoArrow = onIndicator("discardIndicator");
    } else if (n == 8 || n == 13 || n == 14) {
        // Chosen by setCardToDiscard; until that has happened these steps have nothing to point
        // at.
        auto card = table_.toDiscardTutorial;
        if (!card) {
            cachetaTableLog().debug("the tutorial's step {} has no card to discard", n);
            return;
        }
        // An arrow may still hang on an earlier card. The new one becomes a child of the card, so
        // it moves along when the card is dragged.
        removeDiscardArrow();
        discardArrow = CachetaTutorialClips::arrow();
        discardArrow->setY(-150);
        card->addChild(discardArrow);
        if (auto pile = table_.getObj("discard"))
            secondTutoArrow = portrait() ? arrowAt(pile, pile->x(), pile->y() - 125, false)
                                         : arrowAt(pile, pile->x(), pile->y() + sizeOf(pile).height, true);
    } else if ((n == 9 || n == 10) && button) {
        const double x = n == 10 && table_.isChinchonOrGinRummy() ? button->x() + sizeOf(button).width / 2
                                                                  : button->x();
        tutoArrow = arrowAt(button, x, button->y() - 125, false);
        // Step 10 also uses the arrow drawn in the overlay's frame. It belongs to the clip, so
        // nextTutorialFrame hides it instead of removing it.
        if (n == 10)
            if ((arrow = ownArrow())) {
                auto user = DIVUUser::getInstance();
                const bool passUser = DIVUUser::isLogged() && user && user->playPass;
                arrow->setX(button->x());
                arrow->setY(button->y() - (Screen::isUltraWide() && passUser ? 200 : 100));
                arrow->setVisible(true);
            }
    } else if (table_.isCacheta() && (n == 11 || n == 12)) {
        // Cacheta's step 12 is caught here together with 11, so the branch below, which points at
        // the north seat, serves the other games.
        if (auto points = table_.getPointsClip("EAST"))
            tutoArrow = arrowAt(points, points->x() + sizeOf(points).width / 2, points->y() - 40, false);
    } else if (n == 12) {
        if (auto points = table_.getPointsClip("NORTH"))
            tutoArrow = arrowAt(points, points->x() + sizeOf(points).width / 2, points->y() + 100, true);
    }
}

// Goes over pointers to the two members, so that reset clears the members themselves. The arrow on
// the card to discard is not touched: it stays until that card is played or the lesson closes.
void CachetaTutorial::removeTutoArrows() {
    for (auto* arrow : {&tutoArrow, &secondTutoArrow}) {
        if (*arrow && (*arrow)->parent()) (*arrow)->parent()->removeChild(arrow->get());
        arrow->reset();
    }
}

void CachetaTutorial::removeDiscardArrow() {
    if (discardArrow && discardArrow->parent()) discardArrow->parent()->removeChild(discardArrow.get());
    discardArrow.reset();
}

// ---------------------------------------------------------------------- looks

void CachetaTutorial::animateTutorial() const {
    // A name that the current frame does not hold is passed over.
    auto playOnce = [this](const std::string& name) {
        if (auto clip = overlay_.childAs<pf::MovieClip>(name)) clip->gotoAndPlay(1);
    };
    const std::string s = currentStep();
    const int n = currentTutorialFrame();
    if (n == 1 || n == 2 || n == 15) {
        playOnce("character");
        // The inner clips have timelines of their own and are started separately from the
        // character's.
        if (auto character = overlay_.childAs<pf::MovieClip>("character"))
            for (const char* part : {"detail", "eyes"})
                if (auto loop = std::dynamic_pointer_cast<pf::MovieClip>(character->getChildByName(part)))
                    loop->play();
    } else if (n == 3) {
        // One of the two drawings is hidden and the other shown, so that only the game's own trio
        // is seen.
        const bool gin = table_.isGinRummy();
        if (auto other = overlay_.child(gin ? "trio" : "trioGinRummy")) other->setVisible(false);
        if (auto mine = overlay_.child(gin ? "trioGinRummy" : "trio")) mine->setVisible(true);
        playOnce(gin ? "trioGinRummy" : "trio");
    } else if (n == 4) {
        playOnce("sequence");
    } else if (n == 6) {
        playOnce("pileClick");
    } else if (n == 7) {
        playOnce("drag");
    } else if (n == 8 || n == 13) {
        auto trash = overlay_.childAs<pf::MovieClip>("trash");
        // The animation shows the very card the user is asked to discard, if one has been chosen.
        if (trash && table_.toDiscardTutorial)
            CachetaTutorialClips::showTrashCard(*trash, table_.toDiscardTutorial->value());
        playOnce("trash");
    }
    (void)s;
}

void CachetaTutorial::adjustTutorialY() const {
    auto clip = overlay_.clip();
    if (!clip) return;
    if (table_.getOrientationString() == "portrait_ads") {
        const int n = currentTutorialFrame();
        const bool raised = (portrait() && n >= 1 && n <= 13) || clip->currentFrame() == 41;
        // Raising the clip by 75 would take the exit button along, so its own y grows by the same
        // amount: -75 + 107.5 = 32.5, the place it has when the clip is not raised.
        clip->setY(raised ? -75 : 0);
        if (auto exit = overlay_.child("exit")) exit->setY(raised ? 107.5 : 32.5);
        // Adding the ad again puts it on top of the layer, above the overlay.
        if (auto ad = table_.guiLayer ? table_.guiLayer->getChildByName("default_ad") : nullptr)
            table_.guiLayer->addChild(ad);
    }
    if (auto border = overlay_.child("borda")) border->setVisible(table_.hasAds() || !portrait());
    if (currentTutorialFrame() == 5)
        if (auto panel = table_.getObj("jokers_panel"))
            if ((arrow = ownArrow())) {
                // Step 5's arrow follows the table's joker panel, whose y is not known to the
                // clip.
                arrow->setY(panel->y() + (Screen::isUltraWide() ? 100 : 175));
                arrow->setVisible(true);
            }
}

// Goes by the step's number, so 11 and 11_chinchon both look for "arrow11". The result is null on
// a frame without one.
pf::DisplayObjectPtr CachetaTutorial::ownArrow() const {
    return overlay_.child("arrow" + std::to_string(currentTutorialFrame()));
}

void CachetaTutorial::disableTutorialBackgroundMouse() const {
    auto background = overlay_.childAs<pf::InteractiveObject>("background");
    if (!background) {
        cachetaTableLog().debug("the tutorial's frame {} has no background", currentStep());
        return;
    }
    // From this step on the overlay stops taking the mouse, so that the user can handle the cards
    // beneath it.
    const int from = table_.isGinRummy() && portrait() ? 5 : 4;
    const bool passes = currentTutorialFrame() >= from;
    background->setMouseEnabled(!passes);
    overlay_.clip()->setMouseEnabled(!passes);
    const double usable = Screen::getMaxH();
    // The stretch applies only in portrait without ads and with more than 32 units to spare, that
    // is above 1169 usable.
    if (!(portrait() && !table_.hasAds() && usable - DESIGN_H > 32)) return;
    background->setScaleY(usable / DESIGN_H);
    const int n = currentTutorialFrame();
    // Step 5 is left out because adjustTutorialY places its arrow by the joker panel.
    if (!((n >= 1 && n <= 4) || (n >= 7 && n <= 12))) return;
    if (!(arrow = ownArrow())) return;
    // Moved from where it was drawn, so that showing the step again does not move it further.
    const double drawn = drawnArrowY_.try_emplace(arrow.get(), arrow->y()).first->second;
    // try_emplace keeps the first y seen for an arrow: one drawn at 300 goes to 420 on each
    // showing, or to 520 at Chinchón's step 11.
    arrow->setY(drawn + (table_.isChinchon() && n == 11 ? 220 : 120));
}

void CachetaTutorial::updateTutorialButton() {
    if (auto button = overlay_.putButtonOnPlace()) Screen::addFeedback(button.get());
}

// ---------------------------------------------------------------------- the table's hooks

void CachetaTutorial::onTurnAnnounced(const std::string& position) {
    // An overlay on the table is put on the layer again at each announced turn. Another seat's
    // turn opens the lesson only while there is no overlay, so a hidden step stays hidden.
    if (overlay_.onTable() && table_.guiLayer) overlay_.putOn(*table_.guiLayer);
    // The user's own turn shows its step from the turn's queued steps (onOwnTurnStep).
    if (table_.enableTutorial && position != table_.myPlayerPos && !overlay_) showTutorial();
}

void CachetaTutorial::onOwnTurnStep() {
    if (table_.enableTutorial) showTutorial();
}

void CachetaTutorial::onDealt(bool refresh) {
    // Only a fresh Chinchón deal at a training table can switch the lesson on here. Without an
    // engine to ask, it is switched on directly.
    if (!table_.isChinchon() || !table_.isTreino() || refresh) return;
    if (!table_.engine || CachetaSystem::needShowTutorial(table_.getGameType(), table_.engine->facts()))
        table_.enableTutorial = true;
}

void CachetaTutorial::setCardToDiscard(const CardPtr& toDiscard) {
    // The card kept here is the one that refusesPlay accepts and that the arrow and the trash
    // animation show.
    if (!table_.isTutorial || !toDiscard) return;
    table_.toDiscardTutorial = toDiscard;
    toDiscard->setHighlight3(true);
}

void CachetaTutorial::onOwnBuy() {
    if (!overlay_) return;
    // A visible lesson moves on after the draw; a hidden one shows the step that was waiting.
    if (visible())
        nextTutorialFrame();
    else
        showTutorial();
}

void CachetaTutorial::onOwnDiscard() {
    if (!overlay_) return;
    const int n = currentTutorialFrame();
    // These two steps do not depend on a discard and stay as they are.
    if (n == 1 || n == 14) return;
    nextTutorialFrame();
    // Hidden after moving on, so the next step is ready when showTutorial runs at the user's next
    // turn.
    overlay_.hide();
    removeTutoArrows();
}

void CachetaTutorial::onHandReordered() {
    if (visible() && currentStep() == "7") nextTutorialFrame();
}

void CachetaTutorial::onOwnPass() {
    if (!visible()) return;
    removeTutoArrows();
    nextTutorialFrame();
    overlay_.hide();
}

void CachetaTutorial::onKnockAnswer(bool accepted) {
    // At step 9 a knock moves the lesson on whether or not it was accepted; only an accepted one
    // hides the overlay as well.
    if (visible() && currentTutorialFrame() == 9) nextTutorialFrame();
    if (accepted) overlay_.hide();
}

void CachetaTutorial::onOnGoodAnswer(bool accepted) {
    // Unlike a knock, a refused on-good declaration leaves the lesson at step 9.
    if (accepted && visible() && currentTutorialFrame() == 9) nextTutorialFrame();
}

bool CachetaTutorial::refuse(const CardPtr& card, const std::string& message) {
    // The result is true in every case, so callers can return it directly as "play refused".
    if (card) table_.restoreDraggedCard(card);
    table_.errorMessage(message);
    return true;
}

bool CachetaTutorial::refusesAnyPlay(const CardPtr& card) {
    // A card dropped while the hand is being put in order goes back to its place.
    if (visible() && currentStep() == "7") return refuse(card, ResourceBundle::get("cachetaTutorial7"));
    return false;
}

bool CachetaTutorial::refusesPlay(const CardPtr& card, const std::string& kind, const Ids& ids) {
    // Outside the lesson, and while the user still has to draw, this check stops nothing.
    if (!table_.isTutorial || table_.buying) return false;
    // Gin Rummy's knock lays the melds down: the lesson lets it through at any step.
    if (kind == "BOARD_CLIKED" && table_.isGinRummy()) return false;
    const int n = currentTutorialFrame();
    // Only steps 8 and 13 ask for a discard; at the others the card goes back with a message.
    if (n != 8 && n != 13) return refuse(card, "no_discard_now");
    // The play must be exactly the indicated card: if that is 5, then both {7} and {5, 7} are
    // refused.
    if (!table_.toDiscardTutorial || ids != Ids{table_.toDiscardTutorial->value()})
        return refuse(card, "discard_indicated");
    // The right card is on its way, so its arrow goes before the card leaves the hand.
    removeDiscardArrow();
    return false;
}

}  // namespace zt
