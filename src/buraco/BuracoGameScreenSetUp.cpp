// The Buraco family table's reset and tear-down, its variant predicates and
// the clearing of the table between hands (the match-length chooser is
// BuracoMatchLength's, the new hand order BuracoHandView's).
#include <algorithm>

#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoSystem.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// The logger is looked up on the first call and the reference is kept for later ones.
Logger& setUpLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

// Accepts null, so the lists of names below may include objects that a given layout does not have.
void hide(const pf::DisplayObjectPtr& o) {
    if (o) o->setVisible(false);
}

// The cast yields null both for a null object and for one that takes no input, and either is
// passed over quietly.
void untouchable(const pf::DisplayObjectPtr& o) {
    if (auto i = std::dynamic_pointer_cast<pf::InteractiveObject>(o)) i->setMouseEnabled(false);
}

}  // namespace

// Binds the names to the methods so that they can be called by name. updateOpponentHands is
// registered with a null default, so a call may leave out an argument.
void BuracoGameScreen::addChooserMethods(pf::MethodTable& t) {
    t.add("beginConfirmation", &BuracoGameScreen::beginConfirmation)
        .add("handSorted", &BuracoGameScreen::handSorted)
        .add("updateOpponentHands", &BuracoGameScreen::updateOpponentHands, {pf::Value::null()});
}

void BuracoGameScreen::handSorted(const std::string& pos, const std::vector<std::string>& hand) {
    handView_.handSorted(pos, hand);
}

void BuracoGameScreen::updateOpponentHands(const pf::Value& west, const pf::Value& north,
                                           const pf::Value& east) {
    handView_.updateOpponentHands(west, north, east);
}

// ================================================================ variant predicates

bool BuracoGameScreen::isBuracoFechadoSemTrinca() const {
    return gameType == GameType::BURACOFECHADOSEMTRINCA || gameType == GameType::BURACOFECHADOSEMTRINCAMANO;
}

bool BuracoGameScreen::isVexaBuraco() const {
    return gameType == GameType::VEXABURACO || gameType == GameType::VEXABURACOMANO;
}

bool BuracoGameScreen::hasBigJoker() const {
    return isBuracoFechadoSemTrinca() || isVexaBuraco();
}

// Defined by exclusion: a game type that is neither of the two named families gets the canasta by
// default, which matters when a type is added.
bool BuracoGameScreen::hasCanasta1000() const {
    return !isVexaBuraco() && !isTranca();
}

bool BuracoGameScreen::isMeldsVertical() const {
    return isVexaBuraco() && isLandscape();
}

// Needs a local engine and exactly the plain BURACO type; the other types do not qualify even with
// an engine.
bool BuracoGameScreen::hasLocalSystemAchievements() const {
    return engine_ != nullptr && gameType == GameType::BURACO;
}

// NORTH is the partner only with four players. With two it is the opponent, and SOUTH stands
// alone.
bool BuracoGameScreen::isMyTeam(const std::string& pos) const {
    return pos == "SOUTH" || (isFourPlayers() && pos == "NORTH");
}

// The two halves are independent: a null balloon still has its seat's fade cancelled. Alpha goes
// back to 1 so that a balloon caught halfway through its fade shows fully next time.
void BuracoGameScreen::ballonFade(const pf::MovieClipPtr& ballon, const std::string& pos) {
    if (ballon) {
        ballon->setVisible(false);
        ballon->setAlpha(1);
    }
    auto& fades = chat().fadeAnimMap;
    if (auto it = fades.find(pos); it != fades.end()) {
        // The fade is killed before its entry goes, since erasing the entry alone need not stop a
        // running tween. An entry holding null is erased too.
        if (it->second) it->second->kill();
        fades.erase(it);
    }
}

// ================================================================ reset and tear-down

void BuracoGameScreen::initScreen() {
    // The presence of deck1 stands for a table whose objects are in place; without it the reset
    // does nothing at all.
    if (!gameScreen || !gameScreen->getChildByName("deck1")) return;
    auto obj = [this](const std::string& name) { return gameScreen->getChildByName(name); };
    const bool landscape = isLandscape();
    for (const char* name : {"deck1", "deck2", "foot1", "foot2", "divisao_central", "divisao_central_new",
                             "count_back", "count_discard_back", "meld_north_base", "meld_south_base",
                             "errorMessage", "discard_help", "sort_button"})
        hide(obj(name));
    hide(getObj("trash"));
    for (const auto& seat : BuracoClips::seatNames())
        for (const char* n : {"1", "2"}) hide(obj("foot_" + TableText::lowerKey(seat) + n));
    if (landscape) {
        hide(obj("meld_north_base_vertical"));
        if (auto placar = gameScreen->getChild<pf::MovieClip>("placar")) placar->gotoAndStop("land");
    } else {
        hide(obj("meld_north_base_small"));
        hide(obj("meld_south_base_small"));
    }
    if (auto help = obj("new_meld_help")) {
        help->setVisible(false);
        untouchable(help);
        // The scale is set to a fixed value, not multiplied, so repeated resets do not shrink the
        // help further.
        help->setScaleX(0.4129);
        help->setScaleY(0.4129);
    }
    hide(scoreboardLayer->getChildByName("tranca_lock"));
    // The strip is made transparent while its visible flag is left alone, so showing it again
    // takes an alpha change and not setVisible.
    if (auto strip = obj("hand_south_event")) strip->setAlpha(0);
    hide(obj("hand_south_fundo"));
    handView_.clearHands(getDirections());
    for (const auto& seat : BuracoClips::seatNames()) {
        const std::string s = TableText::lowerKey(seat);
        hide(obj("card_" + s + "_base"));
        hide(obj("avatar_off_" + s));
        if (auto name = obj("fundo_nome_" + s)) {
            name->setVisible(false);
            untouchable(name);
        }
        hide(obj("pontuacao_final_" + s));
        hide(obj("pontuacao_final_bar_" + s));
    }
    // With two players the west and east seats are empty, so their avatar covers are hidden too.
    if (isTwoPlayers())
        for (const char* s : {"west", "east"}) hide(obj(std::string("avatar_hide_") + s));
    for (const char* name : {"animacao_batida", "animacao_morto", "anim_morto_monte1", "anim_morto_monte2",
                             "anim_canastra_suja", "anim_canastra_limpa", "anim_canastra_1000"})
        hide(obj(name));
    // The names come back with the next hand's players; until then the slots stay empty. They stand
    // on the scoreboard layer, above the cards on the melds.
    for (const auto& seat : BuracoClips::seatNames())
        for (const char* suffix : {"NameTxt2", "NameTxt"})
            if (auto field = nameText(TableText::lowerKey(seat) + suffix)) {
                field->setText("");
                scoreboardLayer->addChild(field);
                // The names lie above the melds, so they must not catch the taps meant for the
                // cards below.
                untouchable(field);
            }
    hints_.hideHintsAll(false);
    // The check follows the blanket hide; in the other order the hide would undo whatever the
    // check had shown.
    hints_.checkHints();
    if (auto area = obj("your_area")) {
        area->setVisible(false);
        untouchable(area);
    }
    melds_.resetForNewTable();
    pileGestures_.forgetPileTouch();
    // The limit is set in portrait only; in landscape the hand view keeps the one it has.
    if (!landscape) handView_.setSecondLineLimit(17);
    // The reveal of the last hand hid them.
    if (chat().chatIcon) chat().chatIcon->setVisible(true);
    if (chat().emojiIcon) chat().emojiIcon->setVisible(true);
    // A reset runs more than once in a table's life, while the places of the feet are to be
    // recorded a single time.
    pileView_.recordFootPlacesOnce();
    melds_.setUpShowPointsButton();
}

// Stops what is moving first, then removes the cards, then the layers, then the calls still
// planned. The base class's tear-down comes last and runs even if one of these steps throws a
// std::exception, though the steps after the failing one are then skipped.
void BuracoGameScreen::deInit() {
    try {
        hints_.resetCountColor();
        matchLength_.stopDurationTimer();
        // Queued moves hold on to card views, so the timeline is emptied and killed before
        // clearCards takes those views away.
        if (animTimeline) {
            animTimeline->pause();
            animTimeline->clear();
            animTimeline->kill();
        }
        // This must come before the layers are removed: clearCards ends by renewing the layer of
        // the melds' cards, and the loop below has to fetch the renewed one.
        clearCards();
        for (const auto& layer : {scoreboardLayer, melds_.getLabelsLayer(), melds_.getCardsOnMeldsLayer()})
            if (layer && layer->parent()) layer->parent()->removeChild(layer);
        // The felt's only tap listener is the table's own.
        if (auto felt = getObj("table")) felt->removeEventListeners(pf::MouseEvent::CLICK);
        matchLength_.removeDurationChooser();
        // Nothing planned for the table may fire after it: the counter blink, the sheet's fallback, helps.
        hints_.cancelCountBlinkCall();
        handEnd_.cancelSheetFallback();
        // These calls and the two before them are cancelled one by one because they do not depend
        // on the timeline killed above.
        hints_.killDelayedCallsToHelps();
    } catch (const std::exception& e) {
        setUpLog().exception("Error in BuracoGameScreen.deInit", e);
    }
    GameScreen::deInit();
}

// ================================================================ clearing the table

void BuracoGameScreen::clearCards() {
    // Every card view leaves the table with its touch handlers; the meld decorations go with them.
    for (const auto& card : melds_.meldViews()) handView_.dropView(card);
    // The views are dropped while the pile still lists them; clearPileViews below would leave
    // nothing to go through. The meld views come before clearMeldArea for the same reason.
    for (const auto& card : pileView_.getDiscardViews()) handView_.dropView(card);
    handView_.dropViews();
    pileView_.clearPileViews();
    melds_.clearMeldArea();
    reveal_.clearRevealedCards();
    pileGestures_.forgetPileTouch();
    // Without a screen the cards and the pile gestures have still been cleared; what is skipped is
    // the hiding of the table's objects and scoreboard and the renewal of the layer.
    if (!gameScreen) return;
    // Objects are hidden, not removed, so the next hand can find them by name and show them again.
    for (const char* name : {"deck1", "deck2", "foot1", "foot2", "trash", "count_back", "count_discard_back",
                             "sort_button", "hand_south_fundo", "divisao_central", "divisao_central_new"})
        if (auto o = gameScreen->getChildByName(name)) o->setVisible(false);
    for (const char* seat : {"south", "north", "east", "west"})
        for (const char* n : {"1", "2"})
            if (auto o = gameScreen->getChildByName(std::string("foot_") + seat + n)) o->setVisible(false);
    // The chat panel stays on the GUI layer above the scoreboard layer: there the touch boxes of the
    // melds laid later would lie over the open panel and take its taps (BuracoEndOfHandTest
    // AfterTheSheetTheOpenChatTakesItsTapsOverTheMeldsBoxes).
    if (scoreboard) scoreboard->setVisible(false);
    // Renewed last, once the old meld views are gone, so the next hand's melds start on a fresh
    // layer.
    melds_.renewCardsOnMeldsLayer();
}

}  // namespace zt
