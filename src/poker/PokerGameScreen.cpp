/*
 * Lays out the poker table once and lets the server play a hand on it. Table parts are found by
 * name, a prefix plus the seat letter in lower case, so layout, accessors and server calls all
 * rely on the same names. initScreen comes first: it hides what a hand later reveals and makes the
 * map of round bets that roundBet and setRoundBet share. Server calls arrive through pokerMethods,
 * whose entries turn a loose argument list into typed parameters and pass them to the screen or
 * its betting bar. Timed effects are tweens added to one timeline through queue and queueGroup.
 */
#include "poker/PokerGameScreen.h"

#include <algorithm>
#include <optional>

#include "avatar/Avatar.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "poker/PokerAmountText.h"
#include "poker/PokerBarClips.h"
#include "poker/PokerClips.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& pokerLog() {
    static Logger& l = Logger::getLogger("poker::PokerGameScreen");
    return l;
}

// The size is the second extra argument, and without it the table has 4 seats. A value that is not
// numeric goes through atoi, so the text "6" gives 6 and text that does not start with a number
// gives 0.
int tableSizeArg(const pf::Value& extraArgs) {
    if (!extraArgs.isList() || extraArgs.list()->size() < 2) return 4;
    const pf::Value& v = extraArgs.list()->at(1);
    return v.isNumeric() ? v.toInt() : std::atoi(v.toText().c_str());
}

// The type is the third extra argument, so the list needs at least three entries before it is
// read.
std::string tableTypeArg(const pf::Value& extraArgs) {
    if (!extraArgs.isList() || extraArgs.list()->size() < 3) return "";
    return extraArgs.list()->at(2).toText();
}

// Readers of a server call's arguments: what is missing takes the default.
std::string argText(const pf::List& a, size_t i, const std::string& fallback = "") {
    // A null in the slot counts as missing and takes the fallback; a value of another type is
    // passed on as its text.
    return a.size() > i && !a.at(i).isNullish() ? a.at(i).toText() : fallback;
}
// A value that is not numeric counts as missing too, so playerBet receives -1 as its last argument
// unless a number was sent.
double argNumber(const pf::List& a, size_t i, double fallback = 0) {
    return a.size() > i && a.at(i).isNumeric() ? a.at(i).toNumber() : fallback;
}
bool argBool(const pf::List& a, size_t i, bool fallback = false) {
    return a.size() > i && !a.at(i).isNullish() ? a.at(i).toBoolean() : fallback;
}
/// A count, index or time: missing takes the fallback, a number an int does not hold is refused.
std::optional<int> argInt(const pf::List& a, size_t i, const std::string& call, int fallback = 0) {
    // There are two ways out: a usable int (sent or fallback), or an empty optional for a refused
    // number. Callers test the optional before they forward, so a refused number drops the whole
    // call instead of running it with a wrong count.
    return a.size() > i && !a.at(i).isNullish() ? WireNumber::toInt(a.at(i), call) : fallback;
}
// A missing entry and one of another type both come back as a null pointer, so the methods fed
// from here have to accept null.
pf::ListPtr argList(const pf::List& a, size_t i) {
    return a.size() > i && a.at(i).isList() ? a.at(i).list() : nullptr;
}
pf::MapPtr argMap(const pf::List& a, size_t i) {
    return a.size() > i && a.at(i).isMap() ? a.at(i).map() : nullptr;
}

}  // namespace

// Only settings are stored here; no table part is touched. Size and type must be known before
// initScreen runs, which picks the chairs by size and the "_nobar" frames by type.
PokerGameScreen::PokerGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArgs, bool autoBot)
    : GameScreen(gameType, roomType, playerId, extraArgs, autoBot) {
    setName("PokerGameScreen");
    tableSize = tableSizeArg(extraArgs);
    tableType = tableTypeArg(extraArgs);
    directions = PokerClips::seats();
    myPlayerPos = "A";
    cardSoundsDistribution = {GameSoundsFiles::POKER_CARD_1_SFX, GameSoundsFiles::POKER_CARD_3_SFX,
                              GameSoundsFiles::POKER_CARD_5_SFX};
    cardSoundsCommunity = {GameSoundsFiles::POKER_CARD_2_SFX, GameSoundsFiles::POKER_CARD_4_SFX};
    coinSounds = {GameSoundsFiles::POKER_COIN_1_SFX, GameSoundsFiles::POKER_COIN_2_SFX,
                  GameSoundsFiles::POKER_COIN_3_SFX};
    // The ends of the coin's travel are fixed for the orientation the screen is made in.
    // initScreen puts the coin at the first and spans the drag area up to the second.
    const bool landscape = isLandscape();
    coinBaseX1 = PokerBarClips::coinStart(landscape);
    coinBaseX2 = PokerBarClips::coinEnd(landscape);
}

PokerGameScreen::~PokerGameScreen() = default;

// ---------------------------------------------------------------- names

pf::MovieClipPtr PokerGameScreen::getGameScreen() {
    return PokerClips::pokerScreen(isLandscape());
}

// Calls address this screen by a name that is not the C++ class's own, so renaming the class must
// leave this text as it is.
bool PokerGameScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "PokerScreenUserInterface";
}

// The order of the tests decides: ultrawide wins over everything, and landscape is settled before
// ads are looked at. With ads, an upright screen up to 1137 + 110 = 1247 high takes
// "portrait_ads", while one of 1248 takes plain "portrait". The "_nobar" ending is not added here
// but in initScreen.
std::string PokerGameScreen::getOrientationString() const {
    if (needsUltraWideAdjust()) return "ultrawide";
    if (isLandscape()) return "landscape";
    if (hasAds() && getMaxH() <= 1137 + 110) return "portrait_ads";
    return "portrait";
}

// These table types count at hold'em tables only; a draw-poker table with the same type keeps the
// ordinary frames.
bool PokerGameScreen::isNoBarTable() const {
    return isTexas() &&
           (tableType == "INICIANTES_1" || tableType == "ABONADOS_1" || tableType == "ABONADOS_2");
}

// The own seat is always "A", so at six seats the chairs left empty depend on the player's id: for
// P1 and P5 they are D and H, for P2 and P6 they are C and G.
std::vector<std::string> PokerGameScreen::usedChairs(int size, const std::string& playerId) {
    if (size == 4) return {"A", "C", "E", "G"};
    if (size == 6) {
        if (playerId == "P1" || playerId == "P5") return {"A", "B", "C", "E", "F", "G"};
        if (playerId == "P2" || playerId == "P6") return {"A", "B", "D", "E", "F", "H"};
    }
    return PokerClips::seats();
}

// Unlike usedChairs this does not look at the player's id: six seats always leave B and H empty.
std::vector<std::string> PokerGameScreen::botChairs(int size) {
    if (size == 4) return {"A", "C", "E", "G"};
    if (size == 6) return {"A", "C", "D", "F", "E", "G"};
    return PokerClips::seats();
}

void PokerGameScreen::showUsedChairs() {
    // This only works out the list; initScreen makes the avatars of these seats visible
    // afterwards.
    tempDirections = usedChairs(tableSize, playerId);
}

// The chosen level sets the table size, replacing the one from the constructor; a level with
// another name leaves the size as it was.
void PokerGameScreen::showBotChair() {
    const std::string level = BotDificultyDialog::currentDificultyName();
    if (level == "easy_bot") tableSize = 4;
    if (level == "medium_bot") tableSize = 6;
    if (level == "hard_bot") tableSize = 8;
    // All avatars are hidden first because initScreen has already shown those of the earlier size.
    // Going from 8 seats to 4 would otherwise leave B, D, F and H on the table.
    for (const auto& seat : PokerClips::seats())
        if (auto a = getPokerAvatar(seat)) a->setVisible(false);
    tempDirections = botChairs(tableSize);
    for (const auto& seat : tempDirections)
        if (auto a = getPokerAvatar(seat)) a->setVisible(true);
}

// ---------------------------------------------------------------- accessors

pf::DisplayObjectPtr PokerGameScreen::seatObj(const std::string& prefix, const std::string& seat) const {
    // Prefix "hand_" and seat "A" look up "hand_a". Callers test the result, since not every
    // lookup has to find a part.
    return getObj(prefix + TableText::lowerKey(seat));
}

pf::MovieClipPtr PokerGameScreen::getHand(const std::string& seat) const {
    // The cast gives null both for a missing part and for one of another type, so callers need a
    // single test.
    return std::dynamic_pointer_cast<pf::MovieClip>(seatObj("hand_", seat));
}

std::shared_ptr<Avatar> PokerGameScreen::getPokerAvatar(const std::string& seat) const {
    // The Avatar object is the part with the prefix "avatar_hide_". The "avatar_show_" and
    // "avatar_back_" parts are separate ones that stay hidden after initScreen.
    return std::dynamic_pointer_cast<Avatar>(seatObj("avatar_hide_", seat));
}

pf::TextFieldPtr PokerGameScreen::seatText(const std::string& prefix, const std::string& seat) const {
    return std::dynamic_pointer_cast<pf::TextField>(seatObj(prefix, seat));
}

pf::TextFieldPtr PokerGameScreen::handText(const std::string& seat, const std::string& name) const {
    auto hand = getHand(seat);
    if (!hand) return nullptr;
    // The bet's text sits one level deeper than the others, inside the hand's "label" clip. If
    // that clip is missing, the search goes on among the hand's own children.
    if (name == "betValue")
        if (auto label = hand->getChild<pf::MovieClip>("label"))
            return label->getChild<pf::TextField>("betValue");
    return hand->getChild<pf::TextField>(name);
}

pf::TextFieldPtr PokerGameScreen::tableText(const std::string& name) const {
    return std::dynamic_pointer_cast<pf::TextField>(getObj(name));
}

pf::MovieClipPtr PokerGameScreen::tableClip(const std::string& name) const {
    return std::dynamic_pointer_cast<pf::MovieClip>(getObj(name));
}

// A seat without an entry, or with one that is not a number, reads as a bet of 0. The key is made
// as in setRoundBet, so both must change together.
double PokerGameScreen::roundBet(const std::string& seat) const {
    const pf::Value v = currentPlayerBets->get(TableText::lowerKey(seat));
    return v.isNumeric() ? v.toNumber() : 0;
}

void PokerGameScreen::setRoundBet(const std::string& seat, double value) {
    currentPlayerBets->put(TableText::lowerKey(seat), value);
}

// The match is exact and in upper case: "a" is refused here although seatObj would find its parts.
// A false result tells the caller to leave the call without effect.
bool PokerGameScreen::knownSeat(const std::string& call, const std::string& seat) const {
    const auto& all = PokerClips::seats();
    if (std::find(all.begin(), all.end(), seat) != all.end()) return true;
    pokerLog().warn("{}: no seat \"{}\" at the poker table; the call is ignored", call, seat);
    return false;
}

// Tests an amount before it is used, so that a call with a number the text cannot show is dropped
// as a whole and not half carried out.
bool PokerGameScreen::amountShown(const std::string& call, double amount) const {
    if (PokerAmountText::showable(amount)) return true;
    pokerLog().warn("{}: the amount {} cannot be shown; the call is ignored", call, pf::numberToText(amount));
    return false;
}

// texasCall names the game the call belongs to. A hold'em call (true) at a draw-poker table
// (isTexas() false) differs, so it is logged and refused; a draw-poker call at a draw-poker table
// (false and false) passes.
bool PokerGameScreen::forThisGame(const std::string& call, bool texasCall) const {
    if (texasCall == isTexas()) return true;
    pokerLog().warn("{}: a {} call at a {} table; it is ignored", call, texasCall ? "hold'em" : "draw-poker",
                    isTexas() ? "hold'em" : "draw-poker");
    return false;
}

// ---------------------------------------------------------------- the animation queue

pf::TweenPtr PokerGameScreen::step(double duration, double delay, std::function<void()> started,
                                   std::function<void()> ended) {
    // The tween moves alpha to the value it already has, so nothing changes on screen: it serves
    // as a timer that runs the two callbacks. Overwrite::None matters because all steps share this
    // one target, and a new step must not cancel those still waiting. Passing the owner ties the
    // step to this screen.
    auto target = getObj("dummy");
    if (!target) target = gameScreen;
    return pf::Tween::to(*target, duration, {{"alpha", target->alpha()}},
                         {.delay = delay,
                          .onStart = std::move(started),
                          .onComplete = std::move(ended),
                          .owner = owner(),
                          .overwrite = pf::Overwrite::None});
}

void PokerGameScreen::queue(double duration, std::function<void()> started, std::function<void()> ended) {
    // The step carries no delay of its own, as its place in the timeline decides when it starts.
    // The callbacks therefore run later, and must not rely on locals of the caller by reference.
    animTimeline->append(step(duration, 0, std::move(started), std::move(ended)));
}

// The steps go to the timeline in one append, as a group; an empty group leaves the timeline
// untouched.
void PokerGameScreen::queueGroup(const std::vector<pf::AnimationPtr>& steps) {
    if (steps.empty()) return;
    animTimeline->appendMultiple(steps);
}

// ---------------------------------------------------------------- construction and layout

void PokerGameScreen::buildTable() {
    initScreen();
}

void PokerGameScreen::initScreen() {
    // The layout may run only once, since it shifts parts from where they stand and adds
    // listeners. A call made before the table clip exists returns without setting the flag, so a
    // later call can still do the work.
    if (layoutDone_ || !gameScreen) return;
    layoutDone_ = true;
    // This comes before everything that reads or sets positions below: the coin's base height, for
    // one, has to be taken after the bar has moved down.
    if (needsUltraWideAdjust()) tallPortraitAdjust();
    // On a tall screen tallPortraitAdjust has already chosen "ultrawide_nobar"; the search for the
    // ending keeps it from being added twice.
    if (isNoBarTable() && gameScreen->currentLabel().find("_nobar") == std::string::npos)
        gameScreen->gotoAndStop(gameScreen->currentLabel() + "_nobar");
    applyTableLook();
    hideLoadingIcon();
    directions = PokerClips::seats();
    myPlayerPos = "A";
    showUsedChairs();
    // The new map has to be in place before the loop below writes a bet of 0 for each seat.
    currentPlayerBets = pf::Map::make();
    for (const auto& seat : PokerClips::seats()) {
        if (auto hand = getHand(seat)) {
            hand->setVisible(false);
            hand->setMouseEnabled(false);
            for (const char* part : {"background", "nick", "value"})
                if (auto p = std::dynamic_pointer_cast<pf::InteractiveObject>(hand->getChildByName(part)))
                    p->setMouseEnabled(false);
        }
        // Every seat gets the placeholder and is hidden, whether used or not; the loop over
        // tempDirections further down shows only the chairs in use.
        if (auto a = getPokerAvatar(seat)) {
            a->gotoAndStop("placeHolder");
            a->setVisible(false);
        }
        // These are the seat parts that appear only in the course of a hand. A new part of that
        // kind belongs in this list, and also in the one in tallPortraitAdjust if it is to move
        // with its seat.
        for (const char* prefix :
             {"cardt1",      "cardt2",          "card1",           "card2",      "card3",      "card4",
              "card5",       "avatar_show_",    "dealer_button_",  "coin_bet_",  "bet_value_", "avatar_back_",
              "showt1",      "showt2",          "show1",           "show2",      "show3",      "show4",
              "show5",       "show_gamet_",     "show_game_",      "win_gamet_", "win_game_",  "current_",
              "anim_allin_", "anim_allincall_", "anim_pot_ganho_", "msg_"})
            if (auto o = seatObj(prefix, seat)) o->setVisible(false);
        setRoundBet(seat, 0);
    }
    for (const char* name : {"bet_field", "bet_field2"})
        if (auto f = tableText(name)) f->setText("+0");
    if (auto o = getObj("anim_raise")) o->setVisible(false);
    for (const auto& seat : tempDirections)
        if (auto a = getPokerAvatar(seat)) a->setVisible(true);
    if (auto risk = tableClip("risco")) {
        risk->setVisible(false);
        if (auto dialog = risk->getChildByName("dialog")) dialog->setVisible(false);
        // Adding a child that is already there moves it to the end of the child list, so the meter
        // and its dialog are drawn above the other parts.
        gameScreen->addChild(risk);
        risk->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { toggleRiskDialog(); }, owner());
    }
    for (const char* name : {"dummy", "pot", "pot_value"})
        if (auto o = getObj(name)) o->setVisible(false);
    // Hold'em leaves the pot where the clip has it, while draw poker moves it. The tall upright
    // screen is left out because tallPortraitAdjust has already placed the pot there, and a fixed
    // 400 would undo that. The value stays 31 below the pot in each case: 275 and 306, or 400 and
    // 431.
    if (!isTexas()) {
        const bool tall = needsUltraWideAdjust();
        auto pot = getObj("pot");
        auto potValue = getObj("pot_value");
        if (isLandscape()) {
            if (pot) pot->setX(565.5), pot->setY(275);
            if (potValue) potValue->setX(507.5), potValue->setY(306);
        } else if (!tall) {
            if (pot) pot->setY(400);
            if (potValue) potValue->setY(431);
        }
    }
    for (const char* name : {"deck", "flop1", "flop2", "flop3", "turn", "river", "button_dealer_anim",
                             "button_sb_anim", "button_bb_anim"})
        if (auto o = getObj(name)) o->setVisible(false);
    bar_.wire();
    if (auto coin = getObj("coin")) {
        coinBaseY = coin->y();
        coin->setX(coinBaseX1);
    }
    // The height of 0 lets the coin slide sideways only, between the two ends set in the
    // constructor.
    dragArea = pf::Rectangle(coinBaseX1, coinBaseY, coinBaseX2 - coinBaseX1, 0);
    // The slider's fill starts empty, to match the coin standing at the start of its travel.
    if (auto slider = tableClip("bet_slider"))
        if (auto b = slider->getChildByName("bar")) b->setWidth(0);
    for (const char* name : {"order_label", "order_labels"})
        if (auto o = getObj(name)) o->setVisible(false);
    // The dialog and its button share one toggle, so a click on the open dialog closes it just as
    // the button does.
    if (!hand_types_dialog) {
        hand_types_dialog = tableClip("hand_types_dialog");
        if (hand_types_dialog) {
            hand_types_dialog->setVisible(false);
            hand_types_dialog->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { toggleHandTypesDialog(); }, owner());
        }
        if (auto button = getObj("hand_types_button"))
            button->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { toggleHandTypesDialog(); }, owner());
    }
    setTotalPotText(0, false);
    bar_.enableCheckboxes(false);
    // The betting controls start switched off; the server's "enableBottomBar" call reaches this
    // same method with its own flag.
    bar_.enableBottomBar(false);
    bar_.enableSlider(false);
    communityCards.clear();
    keepSpareCards();
    if (scoreboard) {
        // The board waits closed at the table's left edge, its tab to open it: open, it would lie over
        // the emoji button upright and over the top-left seat's cards lying down.
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
    }
}

void PokerGameScreen::moveBy(const std::string& name, double dy) {
    if (auto o = getObj(name)) o->setY(o->y() + dy);
}

// Stretches the upright layout to a taller screen in three ways: the betting bar moves down as a
// block, each seat moves as a unit, and the rest is scaled by its own height. The scale is 1 at a
// height of 1386 and about 1.08 at 1500. Positions are multiplied from their present values, so a
// second pass would scale them again; initScreen's flag prevents that.
void PokerGameScreen::tallPortraitAdjust() {
    gameScreen->gotoAndStop(isNoBarTable() ? "ultrawide_nobar" : "ultrawide");
    const double scale = getMaxH() / 1386.0;
    auto area = getObj("player_area");
    if (area) {
        area->setHeight(171 * scale);
        // The shift brings the lower edge of the stretched area to the bottom of the screen. At
        // height 1386, an area at y 1200 ends at 1371, so the whole bar goes down by 15. One
        // shared distance keeps the buttons' places relative to each other.
        const double dy = getMaxH() - (area->y() + area->height());
        for (const char* name : {"player_area", "order_labels", "button_minus", "coin", "bet_slider",
                                 "button_plus", "bet_value", "bet_cifrao", "bet_field", "bet_cifrao2",
                                 "bet_field2", "checkbox_run", "button_run", "checkbox_call", "button_change",
                                 "button_call", "button_check", "button_see_cards", "button_raise"})
            moveBy(name, dy);
    }
    // Remembers what has been placed, so the last loop does not move it a second time. The
    // pointers are only compared, and only within this call; the display list keeps the objects.
    std::vector<pf::DisplayObject*> moved;
    for (const auto& seat : PokerClips::seats()) {
        auto hand = getHand(seat);
        if (!hand) continue;
        // The distance comes from the hand alone and applies to all parts of the seat, so the seat
        // keeps its shape. With scale 1.1 and a hand at 400 it is 40: a card at 430 goes to 470,
        // where scaling it by itself would give 473 and pull it away from the hand.
        const double dy = hand->y() * scale - hand->y();
        for (const char* prefix :
             {"hand_",       "avatar_show_",    "avatar_hide_", "avatar_back_", "dealer_button_",
              "show_gamet_", "show_game_",      "win_gamet_",   "win_game_",    "bet_value_",
              "anim_allin_", "anim_allincall_", "msg_",         "coin_bet_",    "anim_pot_ganho_",
              "current_",    "card1",           "card2",        "card3",        "card4",
              "card5",       "show1",           "show2",        "show3",        "show4",
              "show5",       "cardt1",          "cardt2",       "showt1",       "showt2"})
            if (auto o = seatObj(prefix, seat)) {
                o->setY(o->y() + dy);
                moved.push_back(o.get());
            }
    }
    if (auto flop = getObj("flop1")) {
        // As with the seats, the first flop card sets one distance for the whole row and the
        // decoration around it.
        const double dy = flop->y() * scale - flop->y();
        for (const char* name :
             {"flop1", "flop2", "flop3", "turn", "river", "table_decoration", "table_decoration_old"})
            if (auto o = getObj(name)) {
                o->setY(o->y() + dy);
                moved.push_back(o.get());
            }
    }
    // Draw poker gives the pot a place of its own, with the value 31 below it as in initScreen. At
    // hold'em neither is noted as moved, so the loop below scales both like any other part.
    if (!isTexas()) {
        if (auto pot = getObj("pot")) {
            pot->setY(600 * scale);
            if (auto value = getObj("pot_value")) value->setY(pot->y() + 31);
            moved.push_back(pot.get());
            if (auto value = getObj("pot_value")) moved.push_back(value.get());
        }
    }
    // Every other part of the table keeps its place in proportion.
    static const std::vector<std::string> bar = {
        "player_area", "order_labels", "button_minus",     "coin",          "bet_slider",
        "button_plus", "bet_value",    "bet_cifrao",       "bet_field",     "bet_cifrao2",
        "bet_field2",  "checkbox_run", "button_run",       "checkbox_call", "button_change",
        "button_call", "button_check", "button_see_cards", "button_raise",  "scoreboard"};
    // Only direct children are visited, as nested parts move with their parent. Those above the
    // top edge, with a negative y, stay where they are.
    for (int i = 0; i < gameScreen->numChildren(); ++i) {
        auto child = gameScreen->getChildAt(i);
        if (!child || child->y() < 0) continue;
        // The bar's parts already had their shift. The scoreboard is in this list although nothing
        // above moves it, so it keeps its original height.
        if (std::find(bar.begin(), bar.end(), child->name()) != bar.end()) continue;
        if (std::find(moved.begin(), moved.end(), child.get()) != moved.end()) continue;
        child->setY(child->y() * scale);
    }
}

// ---------------------------------------------------------------- match start and bots

void PokerGameScreen::begin(const pf::DisplayObjectPtr& button) {
    // The base class starts the match first; at a training table the chairs are then set again for
    // the bots' level, which can change the table size.
    GameScreen::begin(button);
    if (isTreino()) showBotChair();
}

void PokerGameScreen::drawBotsButton(bool) {
    // In place of the fill-with-bots button the table asks for the bots' level at once.
    auto dialog = std::make_shared<BotDificultyDialog>();
    // The dialog's callback holds a bare pointer to this screen and could fire after the screen is
    // gone, so the owner reference is checked before that pointer is used.
    pf::OwnerRef alive = owner();
    dialog->init([this, alive](int level) {
        if (alive.alive()) onSelectBotLevel(level);
    });
    dialog->setName("BotDificultyDialog");
    guiLayer->addChild(dialog);
}

// ---------------------------------------------------------------- the published calls

const pf::MethodTable& PokerGameScreen::pokerMethods() {
    // Built at first use and then shared by all screens of this class, so the entries must not
    // capture a screen: each receives it as its first parameter. The helper "none" is captured by
    // value because the table outlives it.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<PokerGameScreen>();
        using P = PokerGameScreen;
        const auto none = [] { return pf::Value(); };
        t.addRaw<P>("beginDistribution2",
                    [none](P& p, const pf::List& a) {
                        p.beginDistribution2(argBool(a, 0));
                        return none();
                    })
            .addRaw<P>("setDealer",
                       [none](P& p, const pf::List& a) {
                           // The first three arguments are passed on as raw values, with null for
                           // a missing one, so setDealer itself has to sort out their types.
                           p.setDealer(a.size() > 0 ? a.at(0) : pf::Value::null(),
                                       a.size() > 1 ? a.at(1) : pf::Value::null(),
                                       a.size() > 2 ? a.at(2) : pf::Value::null(), argNumber(a, 3));
                           return none();
                       })
            .addRaw<P>("setDealerClassic",
                       [none](P& p, const pf::List& a) {
                           p.setDealerClassic(a.size() > 0 ? a.at(0) : pf::Value::null(), argNumber(a, 1));
                           return none();
                       })
            .addRaw<P>("distributePokerTexas",
                       [none](P& p, const pf::List& a) {
                           p.distributePokerTexas(argList(a, 0), argList(a, 1), argBool(a, 2));
                           return none();
                       })
            .addRaw<P>("distributePokerClassic",
                       [none](P& p, const pf::List& a) {
                           p.distributePokerClassic(argList(a, 0), argList(a, 1), argBool(a, 2));
                           return none();
                       })
            .addRaw<P>("playersPingo",
                       [none](P& p, const pf::List& a) {
                           p.playersPingo(argList(a, 0), argNumber(a, 1));
                           return none();
                       })
            .addRaw<P>("setPlayerInterfaceChange",
                       [none](P& p, const pf::List& a) {
                           p.bar().setPlayerInterfaceChange(argBool(a, 0), argBool(a, 1));
                           return none();
                       })
            .addRaw<P>("changeCards",
                       [none](P& p, const pf::List& a) {
                           // The count is the third argument; the second is not used. If the
                           // number is refused, no cards are changed.
                           if (auto n = argInt(a, 2, "changeCards")) p.changeCards(argText(a, 0), *n);
                           return none();
                       })
            .addRaw<P>("changeCards2",
                       [none](P& p, const pf::List& a) {
                           p.changeCards2(argText(a, 0), argList(a, 1));
                           return none();
                       })
            .addRaw<P>("setBetRange",
                       [none](P& p, const pf::List& a) {
                           // A missing third argument arrives as -1 and not as 0 like the first
                           // two, which lets the method tell "not sent" from a sent 0.
                           p.setBetRange(argNumber(a, 0), argNumber(a, 1), argNumber(a, 2, -1));
                           return none();
                       })
            .addRaw<P>("updateBetButtons",
                       [none](P& p, const pf::List&) {
                           p.updateBetButtons();
                           return none();
                       })
            .addRaw<P>("showPokerPlayTime",
                       [none](P& p, const pf::List& a) {
                           // A refused time drops the call, text included.
                           if (auto ms = argInt(a, 0, "showPokerPlayTime"))
                               p.showPokerPlayTime(*ms, argText(a, 1));
                           return none();
                       })
            .addRaw<P>("playerBet",
                       [none](P& p, const pf::List& a) {
                           p.playerBet(argText(a, 0), argNumber(a, 1), argText(a, 2), argNumber(a, 3, -1));
                           return none();
                       })
            .addRaw<P>("check",
                       [none](P& p, const pf::List& a) {
                           p.check(argText(a, 0));
                           return none();
                       })
            .addRaw<P>("run",
                       [none](P& p, const pf::List& a) {
                           p.run(argText(a, 0));
                           return none();
                       })
            .addRaw<P>("updatePotCash",
                       [none](P& p, const pf::List& a) {
                           p.updatePotCash(argNumber(a, 0), argBool(a, 1));
                           return none();
                       })
            .addRaw<P>("updateTotalPot",
                       [none](P& p, const pf::List& a) {
                           p.updateTotalPot(argNumber(a, 0));
                           return none();
                       })
            .addRaw<P>("updatePlayerCash",
                       [none](P& p, const pf::List& a) {
                           p.updatePlayerCash(argText(a, 0), argNumber(a, 1));
                           return none();
                       })
            .addRaw<P>("updateRisco",
                       [none](P& p, const pf::List& a) {
                           if (auto level = argInt(a, 0, "updateRisco")) p.updateRisco(*level);
                           return none();
                       })
            .addRaw<P>("enableBottomBar",
                       [none](P& p, const pf::List& a) {
                           p.bar().enableBottomBar(argBool(a, 0));
                           return none();
                       })
            .addRaw<P>("distributeCommunityCard",
                       [none](P& p, const pf::List& a) {
                           p.distributeCommunityCard(argText(a, 0), argBool(a, 1));
                           return none();
                       })
            .addRaw<P>("showCardsHand",
                       [none](P& p, const pf::List& a) {
                           p.showCardsHand(argText(a, 0), argList(a, 1));
                           return none();
                       })
            .addRaw<P>("allInState",
                       [none](P& p, const pf::List& a) {
                           p.allInState(argMap(a, 0));
                           return none();
                       })
            .addRaw<P>("showHandsOrder",
                       [none](P& p, const pf::List& a) {
                           // Only the first argument is a number; the six after it are texts, and
                           // each missing one is filled in by argText.
                           if (auto first = argInt(a, 0, "showHandsOrder"))
                               p.showHandsOrder(*first, argText(a, 1), argText(a, 2), argText(a, 3),
                                                argText(a, 4), argText(a, 5), argText(a, 6));
                           return none();
                       })
            .addRaw<P>("showdown",
                       [none](P& p, const pf::List& a) {
                           // Positions follow the server's argument list, not the method's: index
                           // 1 is skipped, so the maps start at 2. Changing the method's
                           // parameters must not shift these numbers.
                           p.showdown(argText(a, 0), argMap(a, 2), argMap(a, 3), argList(a, 4), argList(a, 5),
                                      argBool(a, 6), argList(a, 7));
                           return none();
                       })
            .addRaw<P>("endMatch",
                       [none](P& p, const pf::List& a) {
                           // Index 0 is not passed on, so the method's first parameter comes from
                           // index 1.
                           p.endMatch(argMap(a, 1), argMap(a, 2), argList(a, 3), argList(a, 4),
                                      argList(a, 5));
                           return none();
                       })
            .addRaw<P>("setGameEndedByTime",
                       [none](P& p, const pf::List& a) {
                           p.setGameEndedByTime(argBool(a, 0));
                           return none();
                       })
            .addRaw<P>("refreshPlayerBet",
                       [none](P& p, const pf::List& a) {
                           p.refreshPlayerBet(argText(a, 0), argNumber(a, 1));
                           return none();
                       })
            .addRaw<P>("refreshHands", [none](P&, const pf::List&) { return none(); })
            .addRaw<P>("endRefresh",
                       [none](P& p, const pf::List& a) {
                           p.endRefresh(argNumber(a, 0));
                           return none();
                       })
            .addRaw<P>("onStreakProgress", [none](P& p, const pf::List& a) {
                // The argument is handed on unconverted, and an empty list gives a default value,
                // so the method is called either way.
                p.onStreakProgressPoker(a.empty() ? pf::Value() : a.at(0));
                return none();
            });
        // The calls common to the table screens are joined to poker's own, so one table answers
        // for both.
        t.extend(GameScreen::tableMethods());
        return t;
    }();
    return table;
}

}  // namespace zt
