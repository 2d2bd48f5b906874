#include "conquian/ConquianTutorial.h"

#include <algorithm>

#include "conquian/ConquianGameScreen.h"
#include "conquian/ConquianTutorialClips.h"
#include "conquian/system/ConquianSystem.h"
#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableTutorialClips.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

/// The store key whose false value means the lesson was had.
constexpr const char* STORE_KEY = "tutorialCONQUIAN";
/// The arrow's tip stands this far above what it points at.
constexpr double ARROW_GAP = 6;
/// An arrow at a button stands this far above the button row.
constexpr double BUTTON_ARROW_ABOVE = 35;
/// An arrow above a card stands this far left of the card's middle and above its top.
constexpr double CARD_ARROW_LEFT = 80;
constexpr double CARD_ARROW_ABOVE = 100;

}  // namespace

ConquianTutorial::ConquianTutorial(ConquianGameScreen& table) : table_(table) {}

int ConquianTutorial::blockStart() const {
    if (table_.isLandscape()) return 1;
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    if (Screen::isUltraWide()) return vip ? 15 : 29;
    return vip ? 43 : 57;
}

int ConquianTutorial::step() const {
    if (!tutorialScreen) return 0;
    return (tutorialScreen.frame() - 1) % STEPS + 1;
}

bool ConquianTutorial::buttonAnswers(const std::string& button) const {
    return !silenced_.count(button);
}

bool ConquianTutorial::stepDone(int s) const {
    return (s == PASAR_STEP && alreadyTutorialPasar) || (s == FORZAR_STEP && alreadyTutorialForzar);
}

// ---------------------------------------------------------------------- start, steps, close

void ConquianTutorial::startTutorial() {
    if (!tutorialScreen.open("TutorialConquian")) return;
    tutorialScreen.goTo(blockStart());
    currentFrameTutorial = tutorialScreen.frame();
    putOnTop();
    tutorialScreen.show();
    isTutorial = true;
    setTexts({"welcomeToVexa", "tutorialConquianText1", "tutorialConquianText2", "tutorialConquianText3"});
    tutorialScreen.setText("btnText", ResourceBundle::get("next"));
    wireControls();
    armNext(true);
    table_.sendInitTutorialEvent();
}

void ConquianTutorial::wireControls() {
    // The panel of the later steps is a panel of its own: its controls are wired and labelled when it
    // comes.
    if (auto label = tutorialScreen.childAs<pf::TextField>("btnText"); label && label->text().empty())
        label->setText(ResourceBundle::get("next"));
    tutorialScreen.passTaps("btnText");
    const pf::OwnerRef owner = table_.owner();
    tutorialScreen.tap("nextBtn", owner, [this](pf::Event& e) {
        e.stopPropagation();
        if (nextAnswers_) nextTutorial();
    });
    tutorialScreen.tap("exit", owner, [this](pf::Event& e) {
        e.stopPropagation();
        closeTutorial();
    });
}

void ConquianTutorial::putOnTop() {
    if (!table_.guiLayer) return;
    if (table_.scoreboard) table_.guiLayer->addChild(table_.scoreboard);
    tutorialScreen.putOn(*table_.guiLayer);
}

void ConquianTutorial::armNext(bool on) {
    nextAnswers_ = on;
}

void ConquianTutorial::setTexts(std::initializer_list<const char*> keys) {
    int i = 1;
    for (const char* key : keys)
        tutorialScreen.setText("msg" + std::to_string(i++), ResourceBundle::get(key));
    for (; i <= 4; ++i) tutorialScreen.setText("msg" + std::to_string(i), "");
    // A step too long for the room above the next and skip buttons is written smaller, never under them.
    auto next = tutorialScreen.child("nextBtn");
    for (int smaller = 0; smaller <= 5; ++smaller)
        if (stackTexts(smaller) <= (next ? next->y() - 2 : 1e9)) break;
}

double ConquianTutorial::stackTexts(int smaller) {
    std::shared_ptr<pf::TextField> above;
    double bottom = 0;
    for (int k = 1; k <= 4; ++k) {
        auto field = tutorialScreen.childAs<pf::TextField>("msg" + std::to_string(k));
        if (!field) continue;
        const double size =
            (k == 1 ? ConquianTutorialClips::LEAD_SIZE : ConquianTutorialClips::TEXT_SIZE) - smaller;
        pf::TextFormat format = field->defaultTextFormat();
        format.size = size;
        field->setDefaultTextFormat(format);
        pf::TextFormat sized;
        sized.size = size;
        field->setTextFormat(sized);
        if (above) field->setY(above->y() + above->height() + 2);
        field->setHeight(field->text().empty() ? 0 : field->textHeight() + 4);
        if (!field->text().empty()) bottom = field->y() + field->textHeight();
        above = field;
    }
    return bottom;
}

void ConquianTutorial::nextTutorial() {
    if (!tutorialScreen) return;
    goToStep(step() + 1);
}

void ConquianTutorial::goToStep(int target) {
    removeArrow();
    armNext(false);
    // A step whose move the user already made would wait for it for ever: shown on the force's set,
    // the pass step would take the force, and the force step after it would then have nothing left
    // to ask for while the engine waits for the lesson to hand the move back
    // (ConquianTutorialTest APassMadeBeforeThePassStepCameBackPassesThatStepOver).
    while (target < STEPS && stepDone(target)) ++target;
    // A block's last step has no next one: the next frame would be another layout's first.
    const int frame = tutorialScreen.frame() - step() + target;
    if (target > STEPS || frame > tutorialScreen.clip()->totalFrames()) return;
    tutorialScreen.goTo(frame);
    currentFrameTutorial = frame;
    wireControls();
    armNext(false);
    nextTutorialFrame(frame);
}

void ConquianTutorial::showTutorialScreen() {
    if (!tutorialScreen) return;
    tutorialScreen.show();
    putOnTop();
    boardAnswers_ = false;
    nextTutorial();
}

void ConquianTutorial::hideTutorialScreen() {
    removeArrow();
    tutorialScreen.hide();
}

void ConquianTutorial::nextTutorialFrame(int frame) {
    const int s = (frame - 1) % STEPS + 1;
    switch (s) {
        case 2:
            setTexts({"tutorialConquianText4", "tutorialConquianText5"});
            tutorialScreen.setText("btnText", ResourceBundle::get("next"));
            armNext(true);
            break;
        case 3:
            setTexts({"tutorialConquianText6", "tutorialConquianText7"});
            onlyCardAnswers("c07a07");
            arrowAtCard("c07a07");
            break;
        case 4:
            setTexts({"tutorialConquianText8", "tutorialConquianText9"});
            arrowAtButton("cambiar", 540, 330);
            break;
        case 5:
            setTexts({"tutorialConquianText10"});
            break;
        case 6:
            setTexts({"tutorialConquianText11", "tutorialConquianText12"});
            silenced_.insert("pasar");
            arrowAtButton("quiero", 500, 270);
            break;
        case 7:
            setTexts({"tutorialConquianText13"});
            // The meld the engine selected stays as it is.
            onlyCardAnswers("");
            silenced_.insert("pasar");
            arrowAtButton("agrupar", 500, 270);
            break;
        case 8:
            setTexts({"tutorialConquianText14"});
            onlyCardAnswers("p06a06");
            arrowAtCard("p06a06");
            break;
        case 9:
            setTexts({"tutorialConquianText14"});
            arrowAtButton("pagar", 710, 478);
            break;
        case 10:
            // The card the next seat paid is of no use to the user: the pass is shown here.
            setTexts({"tutorialConquianText15"});
            silenced_.insert("agrupar");
            arrowAtButton("pasar", 645, 414);
            break;
        case 11: {
            setTexts({"tutorialConquianText16"});
            tutorialScreen.setText("btnText", ResourceBundle::get("next"));
            armNext(true);
            // The card on offer stays for the next step's force: neither passed on nor laid down,
            // and no card of the hand is forced in its place; a pass here would leave the force
            // step nothing to ask for and the lesson stuck
            // (ConquianTutorialTest APassPressedWhileTheForcingIsExplainedLeavesTheForcingToItsStep).
            freshSelection("");
            silenced_.insert("agrupar");
            silenced_.insert("pasar");
            // Each layout has its own height for it; in landscape it stands turned on the top layer.
            static constexpr double ys[] = {257, 263, 257, 350, 215};
            const double y = ys[(frame - 1) / STEPS % 5];
            tutorialArrow = TableTutorialClips::pointer("TutorialArrow");
            tutorialArrow->setX(table_.isLandscape() ? 920 : 403);
            tutorialArrow->setY(y);
            if (table_.isLandscape()) {
                tutorialArrow->setRotation(180);
                if (table_.guiLayer) table_.guiLayer->addChild(tutorialArrow);
            } else if (table_.gameScreen) {
                table_.gameScreen->addChild(tutorialArrow);
            }
            break;
        }
        case 12:
            setTexts({"tutorialConquianText17", "tutorialConquianText18"});
            silenced_.insert("agrupar");
            silenced_.insert("pasar");
            arrowAtButton("forzar", 565, 332);
            break;
        case 13:
            setTexts({"tutorialConquianText19", "tutorialConquianText20"});
            isTutorialToCortar = true;
            // Not cancelled by closing the panel: the engine must get the move back.
            table_.owner().delayedCall(END_DELAY_S, [this] { endLesson(); });
            break;
        case 14:
            setTexts({"tutorialConquianText21"});
            arrowAtButton("cortar", 556, 336);
            table_.sendCompleteTutorialEvent();
            break;
        default:
            break;
    }
}

void ConquianTutorial::endLesson() {
    hideTutorialScreen();
    storeDone();
    // The silenced buttons stay so until the next set. The forcing's explanation leaves the hand
    // disabled and the move now goes to another seat: only the user's next turn would enable it
    // again, and until then the user's cards could not be selected or dragged
    // (ConquianTutorialTest TheLessonsEndLeavesEveryCardOfTheHandSelectable).
    releaseHand();
    boardAnswers_ = true;
    isTutorial = false;
    table_.sendActionToServer("nextPlayerTutorial");
}

void ConquianTutorial::storeDone() {
    auto& store = Register::getInstance();
    store.setValue(STORE_KEY, pf::Value(false));
    store.save();
}

void ConquianTutorial::closeTutorial() {
    removeArrow();
    // Off the table but kept: closed while step 13 runs out, the lesson still shows the going out
    // when the user can first go out.
    tutorialScreen.detach();
    table_.sendSkipTutorialEvent();
    isTutorial = false;
    table_.sendActionToServer("closeTutorial");
    storeDone();
    releaseTable();
}

void ConquianTutorial::releaseTable() {
    silenced_.clear();
    releaseHand();
    boardAnswers_ = true;
}

void ConquianTutorial::releaseHand() {
    onlyCardAnswers("");
    table_.setCardsSelectable();
}

void ConquianTutorial::onGameEnded() {
    if (!isTutorial && !tutorialScreen) return;
    if (isTutorial) storeDone();
    // A table that was left keeps its clips as they are; the arrow goes with it.
    if (table_.gameScreen)
        removeArrow();
    else
        tutorialArrow.reset();
    tutorialScreen.close();
    isTutorial = false;
    isTutorialToCortar = false;
    silenced_.clear();
    boardAnswers_ = true;
}

// ---------------------------------------------------------------------- arrows and cards

void ConquianTutorial::removeArrow() {
    if (tutorialArrow && tutorialArrow->parent()) tutorialArrow->parent()->removeChild(tutorialArrow.get());
    tutorialArrow.reset();
}

void ConquianTutorial::arrowAtButton(const std::string&, double landX, double portX) {
    if (!table_.gameScreen) return;
    removeArrow();
    // The arrow's tip lies below its place, just over the button row.
    tutorialArrow = TableTutorialClips::pointer("TutorialArrow", false, BUTTON_ARROW_ABOVE - ARROW_GAP);
    tutorialArrow->setX(table_.isLandscape() ? landX : portX);
    tutorialArrow->setY(table_.actionButtonRefY() - BUTTON_ARROW_ABOVE);
    table_.gameScreen->addChild(tutorialArrow);
}

void ConquianTutorial::arrowAtCard(const std::string& code) {
    auto card = table_.getCard(code);
    if (!card || !table_.gameScreen) return;
    removeArrow();
    // The arrow's tip lies that far right of and below its place: over the middle of the card's top.
    tutorialArrow = TableTutorialClips::pointer("TutorialArrow", false, CARD_ARROW_ABOVE - ARROW_GAP);
    if (auto art = tutorialArrow->getChildAt(0)) art->setX(CARD_ARROW_LEFT);
    // The card's place is its top left corner on the table clip (our cards turn about their middle).
    const auto r = card->getBounds(table_.gameScreen.get());
    tutorialArrow->setX(r.x + r.width / 2 - CARD_ARROW_LEFT);
    tutorialArrow->setY(r.y - CARD_ARROW_ABOVE);
    table_.gameScreen->addChild(tutorialArrow);
}

void ConquianTutorial::onlyCardAnswers(const std::string& code) {
    for (const auto& c : table_.southHandList) {
        table_.disableCardToPlay(c);
        if (c->value() == code) table_.enableCardToPlay(c);
    }
}

void ConquianTutorial::freshSelection(const std::string& code) {
    if (!table_.selectedCards.empty()) table_.desselectAllSouthHand();
    onlyCardAnswers(code);
}

// ---------------------------------------------------------------------- hooks

void ConquianTutorial::onCardSelected() {
    if (!isTutorial || !panelShown()) return;
    if (step() == 3 || step() == 8) nextTutorial();
}

void ConquianTutorial::onCambiar() {
    if (!isTutorial) return;
    alreadyTutorialCambiar = true;
    hideTutorialScreen();
}

void ConquianTutorial::onAskedToDraw() {
    if (isTutorial && !alreadyTutorialBuy) showTutorialScreen();
}

void ConquianTutorial::onDeckTapped() {
    if (!isTutorial || alreadyTutorialBuy) return;
    hideTutorialScreen();
    alreadyTutorialBuy = true;
}

void ConquianTutorial::onQuiero() {
    if (isTutorial && !alreadyTutorialQuieroAgruparPlay) hideTutorialScreen();
}

void ConquianTutorial::onAgrupar(bool withSelection) {
    if (!isTutorial || !withSelection || alreadyTutorialQuieroAgruparPlay) return;
    alreadyTutorialQuieroAgruparPlay = true;
    hideTutorialScreen();
    table_.owner().delayedCall(RESHOW_S, [this] {
        if (isTutorial) showTutorialScreen();
    });
}

void ConquianTutorial::onPagarSent() {
    if (!isTutorial) return;
    alreadyTutorialPagar = true;
    hideTutorialScreen();
}

void ConquianTutorial::onForzarOffered() {
    if (!isTutorial || alreadyTutorialForzar) return;
    alreadyTutorialForzar = true;
    nextTutorial();
}

void ConquianTutorial::onPasar() {
    if (!isTutorial || alreadyTutorialPasar) return;
    hideTutorialScreen();
    alreadyTutorialPasar = true;
}

void ConquianTutorial::onCortar() {
    if (!isTutorialToCortar) return;
    isTutorialToCortar = false;
    hideTutorialScreen();
}

void ConquianTutorial::onButtonSet(const std::string& set) {
    // A new set's buttons all answer until a step silences one.
    silenced_.clear();
    if (set == "cortar") {
        if (isTutorialToCortar) showTutorialScreen();
        return;
    }
    if (!isTutorial) return;
    if (set == "quiero_pasar") {
        if (!alreadyTutorialQuieroAgruparPlay) showTutorialScreen();
    } else if (set == "agrupar_pasar") {
        if (!alreadyTutorialQuieroAgruparPlay)
            showTutorialScreen();
        else if (!alreadyTutorialPasar)
            // Not when the user passed meanwhile.
            table_.owner().delayedCall(RESHOW_S, [this] {
                if (isTutorial && !alreadyTutorialPasar) showTutorialScreen();
            });
    } else if (set == "agrupar_forzar_pasar") {
        if (!alreadyTutorialForzar) showTutorialScreen();
    }
}

}  // namespace zt
