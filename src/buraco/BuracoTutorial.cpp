// The Buraco family table's tutorial: the overlay's logic frames per variant,
// the next button, the closing steps that hand the match back to the engine,
// the events that wake a prepared frame, and the pointers over the premade
// deal's cards and the foot.
#include <algorithm>

#include "buraco/BuracoTutorial.h"

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoTutorialClips.h"
#include "buraco/system/BuracoSystem.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/StageMetrics.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& tutorialLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

bool isAny(const std::string& type, std::initializer_list<const char*> types) {
    return std::any_of(types.begin(), types.end(), [&](const char* t) { return type == t; });
}

/// The variant families the tutorial tells apart.
enum class Family { Buraco, Tranca, Fechado, FechadoSujo, SemTrinca, Justificado, Vexa, None };

// Folds the game types into the families that share a sequence of steps, mostly a type and its
// "MANO" form. Matching is exact, so an unlisted type gives None, which has no steps.
Family familyOf(const std::string& t) {
    if (isAny(t, {"BURACO", "BURACOMANO"})) return Family::Buraco;
    if (isAny(t, {"TRANCA", "TRANCAMANO"})) return Family::Tranca;
    if (t == "BURACOFECHADO") return Family::Fechado;
    if (t == "BURACOFECHADOSUJO") return Family::FechadoSujo;
    if (isAny(t, {"BURACOFECHADOSEMTRINCA", "BURACOFECHADOSEMTRINCAMANO"})) return Family::SemTrinca;
    if (t == "BURACOJUSTIFICADOMANO") return Family::Justificado;
    if (isAny(t, {"VEXABURACO", "VEXABURACOMANO"})) return Family::Vexa;
    return Family::None;
}

// Accepts null because the overlay's frames differ in the children they have; the arrows are
// missing on some.
void hideObj(const pf::DisplayObjectPtr& o) {
    if (o) o->setVisible(false);
}

}  // namespace

// Gives the logic frames in the order they are shown after frame 1, which showTutorial() sets
// itself. The numbers are names of steps and not positions: BURACO goes 2, 14, 15 and then 5. The
// lists are static, so the returned reference stays valid.
const std::vector<int>& BuracoTutorial::getBuracoTutorialLogics(const std::string& gameType) {
    static const std::vector<int> buraco = {2, 14, 15, 5, 7, 9, 10, 11, 12, 13, 16, 17, 18, 19};
    static const std::vector<int> fechado = {2, 4, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    static const std::vector<int> sujo = {2, 4, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};
    static const std::vector<int> vexa = {3, 6, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};
    static const std::vector<int> justificado = {2, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    static const std::vector<int> semTrinca = {2, 4, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    static const std::vector<int> tranca = {2,  4,  20, 21, 6,  7,  9,  10, 11, 13,
                                            14, 15, 16, 17, 18, 22, 23, 24, 19};
    // With an empty list the first tap on the next button goes straight to exitTutorial().
    static const std::vector<int> none;
    switch (familyOf(gameType)) {
        case Family::Buraco:
            return buraco;
        case Family::Fechado:
            return fechado;
        case Family::FechadoSujo:
            return sujo;
        case Family::Vexa:
            return vexa;
        case Family::Justificado:
            return justificado;
        case Family::SemTrinca:
            return semTrinca;
        case Family::Tranca:
            return tranca;
        case Family::None:
            break;
    }
    return none;
}

// ================================================================ the engine's calls

void BuracoTutorial::setShowTutorial(bool show) {
    enableTutorial = show;
}

bool BuracoTutorial::checkShowTutorial() {
    // Does nothing when the tutorial is off or its overlay is already open, so a repeated call
    // cannot restart it.
    if (!enableTutorial || tutorial) return false;
    showTutorial();
    return true;
}

// ================================================================ frames

int BuracoTutorial::getTutorialFrameOffset() const {
    // The clip holds one block of STEPS frames per layout: landscape, portrait, portrait with ads,
    // then both portrait blocks again for screens less than twice as high as wide. At 1080 by 1920
    // with ads the offset is (1 + 1 + 2) * STEPS, and the logic frame, counted from 1, is added to
    // it.
    if (BuracoGameScreen::isLandscape()) return 0;
    int offset = BuracoTutorialClips::STEPS;
    if (table_.hasAds()) offset += BuracoTutorialClips::STEPS;
    // The width is tested first so that a stage not yet measured does not divide by zero; it then
    // counts as a tall screen.
    if (StageMetrics::stageWidth > 0 &&
        static_cast<double>(StageMetrics::stageHeight) / StageMetrics::stageWidth < 2)
        offset += 2 * BuracoTutorialClips::STEPS;
    return offset;
}

int BuracoTutorial::currentTutorialFrame() const {
    if (!tutorial) return 0;
    // Recovers the step from the frame label by removing the layout words wherever they occur:
    // "port14Ads" would give 14. No overlay, an empty label or a rest that is not a number gives
    // 0.
    std::string label = tutorial.clip()->currentFrameLabel();
    for (const char* part : {"port", "land", "Ads"})
        for (auto at = label.find(part); at != std::string::npos; at = label.find(part))
            label.erase(at, std::string(part).size());
    try {
        return label.empty() ? 0 : std::stoi(label);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string BuracoTutorial::tutorialMessageKey(int logicFrame) const {
    std::string key = "buracoFamilyTutorial" + std::to_string(logicFrame);
    // Steps 15 to 18 have their own texts in the listed types: step 16 of TRANCAMANO reads
    // "buracoFamilyTutorial16Mano", while step 14 keeps the plain key.
    if (logicFrame >= 15 && logicFrame <= 18 &&
        isAny(table_.getGameType(),
              {"BURACOMANO", "TRANCAMANO", "BURACOFECHADOSEMTRINCAMANO", "VEXABURACOMANO"}))
        key += "Mano";
    return key;
}

bool BuracoTutorial::isFrameNoButton() const {
    return !tutorial.child("bg");
}

void BuracoTutorial::updateTutorialButton() {
    tutorial.putButtonOnPlace();
}

void BuracoTutorial::adjustTutorialY() {
    if (table_.getOrientationString() != "portrait_ads") return;
    // Adds the ad to the GUI layer again so that it comes to lie above the overlay. This has to
    // follow putOn(), which is why showTutorial() calls it afterwards.
    if (auto ad = table_.getObj("default_ad")) table_.guiLayer->addChild(ad);
}

// Serves both the first opening and each later return. closeTutorial() merely hides the overlay,
// so a later call skips the setup and shows the step that nextTutorialFrame() has prepared in the
// meantime.
void BuracoTutorial::showTutorial() {
    if (!enableTutorial) return;
    if (!tutorial) {
        if (!tutorial.open("TutorialBuracoFamily")) {
            tutorialLog().error("the tutorial overlay TutorialBuracoFamily is missing");
            return;
        }
        buracoTutorial = getBuracoTutorialLogics(table_.getGameType());
        tutorialIndex = 0;
        // The opening step 1 is not part of the list, so the index stays at 0 and the first tap on
        // next takes the list's first entry.
        tutorialLogicFrame = 1;
        tutorialButtonsWired = false;
        table_.sendInitTutorialEvent();
    }
    tutorial.goTo(getTutorialFrameOffset() + tutorialLogicFrame);
    tutorial.setText("msg", GameScreen::getString(tutorialMessageKey(tutorialLogicFrame)));
    tutorial.setText("btnText", GameScreen::getString("next"));
    tutorial.putOn(*table_.guiLayer);
    adjustTutorialY();
    tutorial.show();
    // The flag keeps a second call on an open overlay from wiring the buttons twice;
    // closeTutorial() removes the taps and clears it, so the next showing wires them anew.
    if (!tutorialButtonsWired) {
        tutorialButtonsWired = true;
        // Handing over the event marks the exit as a skip; the end of the list passes nullptr and
        // counts as completed.
        tutorial.tap("exit", table_.owner(), [this](pf::Event& e) { table_.exitTutorial(&e); });
        tutorial.tap("realButton", table_.owner(), [this](pf::Event&) { nextTutorialFrame(); });
    }
    if (auto button = tutorial.putButtonOnPlace()) Screen::addFeedback(button.get());
}

void BuracoTutorial::nextTutorialFrame() {
    if (!tutorial) return;
    if (tutorialIndex >= static_cast<int>(buracoTutorial.size())) {
        table_.exitTutorial(nullptr);
        return;
    }
    // Runs while tutorialLogicFrame is still the step being left. If that step ends a block, the
    // overlay is hidden here and the code below prepares the next step unseen, until one of the
    // check methods shows it. In BURACO step 7 closes, step 9 is prepared, and
    // checkMeldTutorialLogic() brings it up.
    checkNextTutorialLogic();
    // Closing hands control to the table, which may end the tutorial meanwhile, so the overlay is
    // tested again before it is used.
    if (!tutorial) return;
    tutorialLogicFrame = buracoTutorial[static_cast<size_t>(tutorialIndex)];
    tutorial.goTo(getTutorialFrameOffset() + tutorialLogicFrame);
    tutorial.setText("msg", GameScreen::getString(tutorialMessageKey(tutorialLogicFrame)));
    if (tutorial.child("hint")) tutorial.setText("hint", GameScreen::getString("tutorialSequenceHint"));
    ++tutorialIndex;
    tutorial.setText("btnText", GameScreen::getString("next"));
    adjustTutorialY();
    updateTutorialButton();
    // Steps that may point at something. Some do so in certain families only;
    // checkTutorialArrowPosition() hides the first arrow for the rest.
    static const int arrowFrames[] = {5, 6, 7, 8, 14, 15, 16, 18};
    if (std::find(std::begin(arrowFrames), std::end(arrowFrames), tutorialLogicFrame) !=
        std::end(arrowFrames)) {
        checkTutorialArrowPosition();
    } else {
        hideObj(tutorial.child("arrow"));
        hideObj(tutorial.child("arrow2"));
    }
}

// Decides by the step being left whether the player now has to act. Such a step closes the overlay
// so that the match goes on, and most of them also call up the balloon for the expected move.
// Steps not handled here lead on to the next one with the overlay open.
void BuracoTutorial::checkNextTutorialLogic() {
    const Family f = familyOf(table_.getGameType());
    const bool fechadoLike = f == Family::Fechado || f == Family::FechadoSujo || f == Family::SemTrinca ||
                             f == Family::Justificado;
    switch (tutorialLogicFrame) {
        case 1:
            closeTutorial(false);
            break;
        case 3:
            if (f == Family::Vexa) {
                closeTutorial(false);
                showTutorialHint(Hint::Buy);
            }
            break;
        case 4:
            if (fechadoLike) {
                closeTutorial(false);
                showTutorialHint(Hint::Buy);
            }
            break;
        case 7:
            closeTutorial(false);
            showTutorialHint(Hint::Meld);
            break;
        case 13:
            closeTutorial(false);
            showTutorialHint(Hint::Discard);
            break;
        case 15:
            // In BURACO step 15 comes before the first purchase, so the buy balloon follows.
            // TRANCA goes straight on to step 16, and the other families close without a balloon
            // and wait for a foot to be taken.
            if (f == Family::Buraco) {
                closeTutorial(false);
                showTutorialHint(Hint::Buy);
            } else if (f != Family::Tranca) {
                closeTutorial(false);
            }
            break;
        case 21:
            if (f == Family::Tranca) {
                closeTutorial(false);
                showTutorialHint(Hint::Buy);
            }
            break;
        default:
            break;
    }
}

// Ends a showing, not the tutorial: the overlay is hidden and taken off the layer but stays open,
// with index and step kept for the next showTutorial().
void BuracoTutorial::closeTutorial(bool isFromSkipButton) {
    if (!tutorial) return;
    if (isFromSkipButton)
        table_.sendSkipTutorialEvent();
    else
        table_.sendCompleteTutorialEvent();
    tutorial.hide();
    tutorial.detach();
    tutorial.untapAll();
    tutorialButtonsWired = false;
    // Passes the step being left, since nextTutorialFrame() moves on only after this call. Leaving
    // step 7 sends 7.
    table_.propagateMethod("continueTutorialMatch", pf::List::make({pf::Value(tutorialLogicFrame)}));
}

void BuracoTutorial::exitTutorial(pf::Event* e) {
    // Cleared first, so that showTutorial() does nothing if the match, set going again by
    // closeTutorial(), asks for it.
    enableTutorial = false;
    // Must come before close(), because closeTutorial() returns early without an overlay and the
    // match would not be told to continue.
    closeTutorial(e != nullptr);
    tutorial.close();
}

void BuracoTutorial::showTutorialHint(Hint hint) {
    // Recorded in any case, even when the buy balloon is left out because the player has already
    // bought.
    shownTutorialHints.push_back(hint);
    switch (hint) {
        case Hint::Buy:
            // Only while the player has not bought this turn.
            if (!table_.boughtThisTurn) table_.hints().showHintBuy();
            break;
        case Hint::Meld:
            table_.hints().showHintMeld();
            break;
        case Hint::Discard:
            table_.hints().showHintDiscard();
            break;
    }
}

// ================================================================ events that wake a prepared frame

bool BuracoTutorial::anyFootTaken() const {
    // The count is read from the local engine; a table without one reports that no foot was taken,
    // so steps that wait for a foot are not shown through this check.
    const auto engine = table_.engine();
    if (!engine) return false;
    for (const auto& [team, n] : engine->numMortoByTeam)
        if (n > 0) return true;
    return false;
}

void BuracoTutorial::checkCurrentPlayerTutorialLogic() {
    if (!tutorial) return;
    const Family f = familyOf(table_.getGameType());
    // The first step after the opening is 3 in the VEXABURACO family and 2 in the others, matching
    // the heads of the lists in getBuracoTutorialLogics().
    const int first = f == Family::Vexa ? 3 : 2;
    // The step about the foot waits for anyFootTaken(): 14 in TRANCA, 16 elsewhere. In the other
    // families 14 is shown on a turn without that condition, as f2.
    const int footFrame = f == Family::Tranca ? 14 : 16;
    const int f2 = f == Family::Tranca ? 20 : 14;
    if (tutorialLogicFrame == first || tutorialLogicFrame == f2 ||
        (tutorialLogicFrame == footFrame && anyFootTaken()))
        showTutorial();
}

void BuracoTutorial::checkBoughtTutorialLogic() {
    if (!tutorial) return;
    const Family f = familyOf(table_.getGameType());
    // Must agree with the lists: the step after the one that calls up the buy balloon is 5 in
    // these three families and 6 in the others. In BURACO that is 15 then 5, in TRANCA 21 then 6.
    const bool five = f == Family::Buraco || f == Family::SemTrinca || f == Family::Justificado;
    if (tutorialLogicFrame == (five ? 5 : 6)) showTutorial();
}

void BuracoTutorial::checkMeldTutorialLogic() {
    // In every list step 9 directly follows step 7, the one that closes with the meld balloon.
    if (tutorial && tutorialLogicFrame == 9) showTutorial();
}

// ================================================================ pointers

void BuracoTutorial::checkTutorialArrowPosition() {
    auto first = tutorial.child("arrow");
    if (!first) return;
    first->setVisible(true);
    tutorialArrow = first;
    struct CardSpot {
        const char* card;
        double dx;
    };
    // The second arrow keeps the visibility its frame gives it.
    auto onCard = [this](const pf::DisplayObjectPtr& a, const CardSpot& spot, bool shows) {
        // Looks the card up in the hand at this moment. If it is gone, the first arrow is hidden,
        // while the second is left as its frame has it.
        const auto at = tutorialCardPlace(spot.card);
        if (!at) {
            if (shows) a->setVisible(false);
            return;
        }
        if (shows) a->setVisible(true);
        // dx moves the arrow left of the card's x and 100 puts it above: a card at (400, 600) with
        // dx 30 gives (370, 500).
        a->setX(at->x - spot.dx);
        a->setY(at->y - 100);
    };
    auto onFoot = [this](const pf::DisplayObjectPtr& a) {
        auto foot = table_.getObj("foot1");
        if (!foot) {
            a->setVisible(false);
            return;
        }
        // In landscape the arrow stands 50 past the foot's right edge, in portrait 30 to the left
        // of its x.
        a->setX(BuracoGameScreen::isLandscape() ? foot->x() + foot->width() + 50 : foot->x() - 30);
        a->setY(foot->y() + 20);
    };
    const Family f = familyOf(table_.getGameType());
    const int frame = tutorialLogicFrame;
    const bool footFrame =
        frame == 14 || frame == 18 || (f == Family::FechadoSujo && (frame == 15 || frame == 16));
    // Foot steps return here, so the card table below needs no entry for 14 or 18; for 15 and 16
    // it has none either, and in families other than FechadoSujo the arrow is hidden on them.
    if (footFrame) {
        onFoot(first);
        return;
    }
    // Left empty when the step has no card to show in this family, which hides the first arrow
    // further down.
    std::optional<CardSpot> one, two;
    const bool eightJoker =
        f == Family::SemTrinca || f == Family::Fechado || f == Family::Vexa || f == Family::FechadoSujo;
    switch (frame) {
        case 5:
            if (f == Family::Buraco || f == Family::SemTrinca || f == Family::Justificado)
                one = {"o08a07", 10};
            break;
        case 6:
            if (f == Family::Tranca) {
                one = {"o07b06", 30};
                two = {"e06b05", 40};
            } else if (f == Family::Fechado || f == Family::FechadoSujo) {
                one = {"o08a07", 10};
                two = {"e06b05", 40};
            } else if (f == Family::Vexa) {
                one = {"o08a07", 30};
                two = {"e06b05", 40};
            }
            break;
        case 7:
            one = {f == Family::SemTrinca ? "c02b01" : "e02b01", 10};
            break;
        case 8:
            if (eightJoker) one = {"x00a01", 10};
            break;
        default:
            break;
    }
    if (one)
        onCard(first, *one, true);
    else
        first->setVisible(false);
    // Step 6 alone sets a second card. On the other steps handled here "arrow2" is not touched.
    if (two)
        if (auto second = tutorial.child("arrow2")) onCard(second, *two, false);
}

bool BuracoTutorial::holdsHints() const {
    // The table tutorial keeps the balloons back until its own steps have shown them.
    if (!tutorial) return false;
    // Compares the exact game type, so the "MANO" forms and the other variants do not hold the
    // balloons back.
    if (table_.getGameType() == GameType::BURACO) return tutorialLogicFrame < 11;
    if (table_.getGameType() == GameType::TRANCA) return tutorialLogicFrame < 23;
    return false;
}

std::optional<pf::Point> BuracoTutorial::tutorialCardPlace(const std::string& cardId) const {
    // Returns nothing when the card is not in the hand, which lets the caller hide the arrow
    // instead of pointing at an empty place.
    auto card = table_.handView().getCard(cardId);
    if (!card) return std::nullopt;
    return pf::Point{card->x(), card->y()};
}

}  // namespace zt
