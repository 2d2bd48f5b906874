/*
 * Drives the bingo hall: a table of server methods turns loosely typed arguments into checked
 * values and forwards them to the parts that handle the lobby, cards, balls, power-ups and chat.
 * Set-up picks a lobby label for the orientation and then prepares sounds, chat and either the
 * practice round or the countdown. Two switch methods move the one hall clip between its lobby and
 * game labels and reset the named parts found there. The parts share the hall's state, such as the
 * tutorial flags, the open balls and the card clips. Leaving the hall stops the parts before the
 * base class is taken down.
 */
#include "bingo/BingoGameScreen.h"

#include <cmath>
#include <limits>

#include "bingo/BingoClips.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Convert.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

// The logger is held in a function-local static, so it is looked up once, on the first message,
// and reused afterwards.
Logger& hallLog() {
    static Logger& l = Logger::getLogger("bingo::BingoGameScreen");
    return l;
}

// Falls back to 0 when the argument is absent or not numeric, so bingoStarted with an empty list
// still reaches the lobby, with 0.
int intArg(const pf::List& a, size_t i, const std::string& call) {
    return a.size() > i && a.at(i).isNumeric() ? WireNumber::toIntOr(a.at(i), 0, call) : 0;
}

// An index past the end yields a default Value, so the handlers below can pass optional arguments
// on without checking the list's size.
pf::Value arg(const pf::List& a, size_t i) {
    return a.size() > i ? a.at(i) : pf::Value();
}

/// The amount argument i of a server call, when a hall can have it; anything else is logged and
/// left out. A bingo count starts at 1, every other amount at 0.
std::optional<int> amountArg(const pf::List& a, size_t i, const char* call, const char* what, int least = 0) {
    // The raw value is kept beside the converted one because the warning has to show what arrived,
    // cut to 40 characters, after the conversion has failed.
    const pf::Value v = arg(a, i);
    auto n = BingoGameScreen::amountOf(v);
    // The lower bound comes after the general range check: with least = 1 a bingo count of 0 is
    // dropped, while a prize of 0 passes under the default of 0.
    if (n && *n < least) n.reset();
    if (!n) hallLog().warn("{}: {} a hall cannot have left out: {}", call, what, v.toText(40));
    return n;
}

/// The winner's alias of a bingo; one that is no text or empty is logged and left out.
std::string aliasArg(const pf::List& a, size_t i, const char* call) {
    // The empty string doubles as the "no alias" result, so a caller cannot tell a missing alias
    // from an empty one; both are logged here.
    const pf::Value v = arg(a, i);
    if (v.isText() && !v.toText().empty()) return v.toText();
    hallLog().warn("{}: a winner with no alias left out: \"{}\"", call, v.toText(40));
    return {};
}

// Tolerates arguments that are no list or are too short by returning the fallback; a present entry
// is converted with toBoolean, whatever its type.
bool flagOf(const pf::Value& args, size_t i, bool fallback) {
    if (!args.isList() || args.list()->size() <= i) return fallback;
    return args.list()->at(i).toBoolean();
}

}  // namespace

// The parts are members built with a reference to this hall while it is still under construction.
// The clip is not touched here; work on it waits for initStuff and initScreen.
BingoGameScreen::BingoGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArgs, bool autoBot)
    : GameScreen(gameType, roomType, playerId, extraArgs, autoBot) {
    setName("BingoGameScreen");
    // The hall seats nobody around a table, so the directions held by the base are emptied.
    directions.clear();
}

BingoGameScreen::~BingoGameScreen() = default;

// Builds the table of calls the server may make, once, on first use, and returns the same table
// afterwards. It takes in the base table's methods, then adds the hall's own. Each handler returns
// an empty Value, so results go to the parts and not back to the caller.
const pf::MethodTable& BingoGameScreen::bingoMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<BingoGameScreen>();
        t.extend(GameScreen::tableMethods());
        using S = BingoGameScreen;
        // Accepts a call and does nothing with it. The names bound to it stay known to the table
        // although the hall has no work for them.
        const auto none = [](S&, const pf::List&) { return pf::Value(); };
        t.addRaw<S>("bingoGameInfo",
                    [](S& s, const pf::List& a) {
                        const char* call = "bingoGameInfo";
                        // Figures are checked one by one: a bad one reaches the lobby as nullopt
                        // while the others keep their values. Arguments 5, "x", 3, 10, 200 arrive
                        // as 5, nullopt, 3, 10, 200.
                        s.lobby().bingoGameInfo(amountArg(a, 0, call, "the cards sold"),
                                                amountArg(a, 1, call, "the players online"),
                                                amountArg(a, 2, call, "the prizes left"),
                                                amountArg(a, 3, call, "the prizes"),
                                                amountArg(a, 4, call, "the prize value"));
                        return pf::Value();
                    })
            .addRaw<S>("bingoPrizeValue",
                       [](S& s, const pf::List& a) {
                           s.lobby().bingoPrizeValue(amountArg(a, 0, "bingoPrizeValue", "the prize value"));
                           return pf::Value();
                       })
            .addRaw<S>("bingoGameRunningInfo",
                       [](S& s, const pf::List& a) {
                           const char* call = "bingoGameRunningInfo";
                           s.lobby().bingoGameRunningInfo(amountArg(a, 0, call, "the prize value"),
                                                          amountArg(a, 1, call, "the players online"));
                           return pf::Value();
                       })
            .addRaw<S>("prizeValue", none)
            .addRaw<S>("userCards", none)
            .addRaw<S>("emoji", none)
            .addRaw<S>("nextGameStartsIn",
                       [](S& s, const pf::List&) {
                           s.lobby().nextGameStartsIn();
                           return pf::Value();
                       })
            .addRaw<S>("bingoScheduled",
                       [](S& s, const pf::List&) {
                           s.lobby().bingoScheduled();
                           return pf::Value();
                       })
            .addRaw<S>("bingoRescheduled",
                       [](S& s, const pf::List&) {
                           s.lobby().bingoRescheduled();
                           return pf::Value();
                       })
            .addRaw<S>("bingoStarted",
                       [](S& s, const pf::List& a) {
                           s.lobby().bingoStarted(intArg(a, 0, "bingoStarted"));
                           return pf::Value();
                       })
            .addRaw<S>("gameInRunning",
                       [](S& s, const pf::List& a) {
                           s.lobby().gameInRunning(arg(a, 0));
                           return pf::Value();
                       })
            .addRaw<S>("setBingoCards",
                       [](S& s, const pf::List& a) {
                           s.lobby().setBingoCards(arg(a, 0));
                           return pf::Value();
                       })
            .addRaw<S>("numberCalled",
                       [](S& s, const pf::List& a) {
                           const auto n = arg(a, 0);
                           // A ball has to convert to an int or the whole call is dropped. This is
                           // stricter than the amounts above, where a bad argument is left out but
                           // the call still goes on.
                           const auto ball = n.isNumeric() ? pf::exactValue<int>(n) : std::nullopt;
                           if (!ball) {
                               hallLog().warn("A ball that is no number left out: {}", n.toText(40));
                               return pf::Value();
                           }
                           s.balls().numberCalled(*ball);
                           return pf::Value();
                       })
            .addRaw<S>("bingo",
                       [](S& s, const pf::List& a) {
                           const char* call = "bingo";
                           // The call goes on even when an argument fails: a bad alias arrives as
                           // an empty string and a bad count or prize as nullopt. The count has a
                           // minimum of 1, the prize of 0.
                           s.cards().bingo(aliasArg(a, 0, call), amountArg(a, 1, call, "a bingo count", 1),
                                           amountArg(a, 2, call, "a prize"));
                           return pf::Value();
                       })
            .addRaw<S>("bingoEnded",
                       [](S& s, const pf::List& a) {
                           s.balls().bingoEnded(arg(a, 0), arg(a, 1), arg(a, 2));
                           return pf::Value();
                       })
            .addRaw<S>("showGiftLoaded",
                       [](S& s, const pf::List& a) {
                           s.powerUps().showGiftLoaded(arg(a, 0), arg(a, 1));
                           return pf::Value();
                       })
            .addRaw<S>("currentGiftLevel",
                       [](S& s, const pf::List& a) {
                           s.powerUps().currentGiftLevel(arg(a, 0));
                           return pf::Value();
                       })
            .addRaw<S>("chat",
                       [](S& s, const pf::List& a) {
                           // [sender, text] as one list, or as the call's two arguments.
                           if (a.size() >= 2 && !a.at(0).isList())
                               s.chatPanel().chat(pf::Value(std::make_shared<pf::List>(a)));
                           else
                               s.chatPanel().chat(arg(a, 0));
                           return pf::Value();
                       })
            .addRaw<S>("bingoServerOffline", [](S& s, const pf::List&) {
                s.bingoServerOffline();
                return pf::Value();
            });
        return t;
    }();
    return table;
}

// Wraps a handler so that a late answer is dropped once the hall is destroyed, closed, deleted or
// without its clip. Only a weak pointer is captured, so a pending request does not keep the hall
// alive; the locked pointer then holds it until fn returns.
ResultCallback BingoGameScreen::answer(std::function<void(const pf::Value&)> fn) {
    std::weak_ptr<Screen> weak = self();
    return [weak, fn = std::move(fn)](const pf::Value& v) {
        auto me = std::dynamic_pointer_cast<BingoGameScreen>(weak.lock());
        if (!me || me->isClosed() || me->deleted || !me->gameScreen) return;
        fn(v);
    };
}

// Range checks come before the cast because converting an out-of-range double to int is undefined.
// A fraction is cut off, so 12.7 gives 12, while -1, NaN, infinity and 2147483648 give nullopt.
std::optional<int> BingoGameScreen::amountOf(const pf::Value& v) {
    if (!v.isNumeric()) return std::nullopt;
    const double n = v.toNumber();
    if (!std::isfinite(n) || n < 0 || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int>(n);
}

std::string BingoGameScreen::lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed. The text is handled byte by byte, so letters
    // encoded in several bytes are not mapped as letters.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void BingoGameScreen::setText(const pf::DisplayObjectPtr& parent, const std::string& name,
                              const std::string& text) {
    // partOf returns null for a null parent, for one that is no container and for a missing child,
    // so callers may pass the result of hallPart unchecked.
    if (auto t = partOf<pf::TextField>(parent, name)) t->setText(text);
}

// ---------------------------------------------------------------- set-up

pf::MovieClipPtr BingoGameScreen::getGameScreen() {
    // The orientation is read here and again in initStuff; both must see the same value, since the
    // labels chosen there belong to the layout built here.
    return BingoClips::hallScreen(Screen::isLandscape());
}

// Runs on the finished clip: selects the lobby label, wires the menu or the settings button and
// registers the message strip. isLandscape is set first because the later view, layout and key
// handling methods rely on it.
void BingoGameScreen::initStuff() {
    isLandscape = Screen::isLandscape();
    if (!gameScreen) return;
    if (isLandscape) {
        gameScreen->gotoAndStop("lobbyLandscape");
        drawModernMenu(false);
        if (auto config = hallPart<pf::DisplayObject>("configLoc"))
            config->addEventListener(
                pf::MouseEvent::CLICK,
                [this](pf::Event& e) {
                    // The click is kept from travelling on to the listeners of the containers
                    // above the button.
                    e.stopPropagation();
                    openVoiceSettings();
                },
                owner());
    } else {
        gameScreen->gotoAndStop(Screen::isUltraWide() ? "lobbyPortraitUltraWide" : "lobbyPortrait");
        drawModernMenu(false, false);
        if (auto menu = hallPart<pf::DisplayObject>("gameMenu"))
            menu->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { openMenu(&e); }, owner());
    }
    // Looked up after the label is chosen, since hallPart finds only what the current view holds.
    errorMsg = hallPart<pf::DisplayObject>("errorMessage");
    if (auto strip = std::dynamic_pointer_cast<pf::MovieClip>(errorMsg)) {
        strip->setVisible(false);
        // The resting position is recorded while the strip is still where the layout put it,
        // before it is handed over as the toast clip.
        oldErrorX = strip->x();
        oldErrorY = strip->y();
        setToastClip(strip);
    }
}

void BingoGameScreen::buildTable() {
    initScreen(extraArgs);
}

// Readies the hall for play. It clears the previous state, sets up sounds and chat, shows the
// lobby and then splits: an unfinished tutorial starts the practice round and returns, otherwise
// the tutorial clip is hidden and the cash check is scheduled.
void BingoGameScreen::initScreen(const pf::Value& args) {
    // Without arguments the tutorial counts as done and no reward is due, so a missing list leads
    // to the normal lobby and not to the practice round.
    tutorialCompleted = flagOf(args, 0, true);
    tutorialReward = flagOf(args, 1, false);
    hideLoadingIcon();
    sounds_.stopLobbyMusic();
    openBalls.clear();
    if (isLandscape) historicPanel = hallPart("bingoHistoricPanel");
    if (auto percent = hallPart<pf::DisplayObject>("downloadPercent")) percent->setVisible(false);
    if (auto text = hallPart<pf::TextField>("timeLeftToBegin")) text->setText("");
    tutorial_.startDemo();
    if (auto final = hallPart<pf::DisplayObject>("bingoFinalScreen")) final->setVisible(false);
    sounds_.configVocSound();
    sounds_.attachVoices();
    // Asks for the countdown at once; showBingoLobby below asks again after 5 seconds. Neither
    // request is made while the tutorial is unfinished.
    if (tutorialCompleted) lobby_.getTimeToNextGame();
    chat_.setChatContainer();
    showBingoLobby();
    if (auto user = DIVUUser::getInstance()) nick = user->alias + ": ";
    if (auto history = partOf<pf::DisplayObject>(hallPart("historicBallsPortrait"), "hitBox"))
        history->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { balls_.openHistoric(); }, owner());
    // The return keeps the cash check from being scheduled during the practice round.
    if (!tutorialCompleted) {
        tutorial_.startBingoTutorial();
        return;
    }
    if (auto tutorial = hallPart<pf::DisplayObject>("tutorial")) tutorial->setVisible(false);
    // The delay belongs to owner(), like the listeners above, and fires half a second after the
    // second countdown request made by showBingoLobby.
    owner().delayedCall(5.5, [this] { lobby_.checkCash(); });
}

void BingoGameScreen::openVoiceSettings() {
    // With no stage there is nothing to hold the dialog, so the click is ignored. The dialog is
    // scaled after it has been added.
    auto* stage = getStage();
    if (!stage) return;
    // The dialog finds the hall as the active screen and hands it the choices on save.
    auto dialog = ConfigsDialog::make(false, "BINGO");
    stage->addChild(dialog);
    Screen::scaleObj(dialog);
}

// ---------------------------------------------------------------- the two views

bool BingoGameScreen::isOnGameScreen() const {
    // The view is read from the clip's current label and not from a separate flag, so the two
    // cannot drift apart. A new game label has to be added here too, or the activation and
    // language handlers would treat it as the lobby.
    if (!gameScreen) return false;
    const std::string label = gameScreen->currentLabel();
    return label == "gameLandscape" || label == "gamePortrait" || label == "gamePortraitNoAds";
}

// Switches the clip to its lobby label and resets what is shown there. The label change comes
// first because the parts are looked up by name in the view now showing.
void BingoGameScreen::showBingoLobby() {
    if (!gameScreen) return;
    if (isLandscape)
        gameScreen->gotoAndStop("lobbyLandscape");
    else
        gameScreen->gotoAndStop(Screen::isUltraWide() ? "lobbyPortraitUltraWide" : "lobbyPortrait");
    auto prize = hallPart("prizeCard");
    // The prize card has one frame per use: 1 for the landscape lobby, 3 for the portrait lobby
    // and 2 for the game, set in showBingoGameScreen.
    if (prize) prize->gotoAndStop(isLandscape ? 1 : 3);
    if (auto history = hallPart("historicBallsPortrait")) history->gotoAndStop("ultraWide");
    setText(prize, "bingoPrizeText", lower(ResourceBundle::get("bingoAwardText")));
    if (auto percent = hallPart<pf::DisplayObject>("downloadPercent")) percent->setVisible(false);
    powerUps_.setPowerUpInfo();
    chat_.addBingoChatToScreen("lobby");
    if (chat_.portraitChat && chat_.portraitChat->isOpen()) chat_.portraitChat->closeChat();
    // Music starts only when no loop channel exists, so returning to the lobby does not start it
    // over one already playing.
    if (!SoundMananger::loopChannel) sounds_.playLobbyMusic(0.5);
    lobby_.preparePanel();
    auto& hooks = ScreenHooks::hooks();
    if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(true);
    hooks.showAd();
    if (tutorialCompleted) owner().delayedCall(5, [this] { lobby_.getTimeToNextGame(); });
}

// Switches to the game label and clears what the last round left: card texts, overlays, tips and
// the list of card clips. Cards stay hidden here; setCardPosition places them but does not make
// them visible either.
void BingoGameScreen::showBingoGameScreen() {
    if (!gameScreen) return;
    powerUps_.stopPowerUpInfo();
    sounds_.stopLobbyMusic();
    if (isLandscape)
        gameScreen->gotoAndStop("gameLandscape");
    else
        gameScreen->gotoAndStop(Screen::isUltraWide() ? "gamePortraitNoAds" : "gamePortrait");
    if (auto history = hallPart("historicBallsPortrait"))
        history->gotoAndStop(Screen::isUltraWide() ? "ultraWide" : "wideClosed");
    auto prize = hallPart("prizeCard");
    if (prize) prize->gotoAndStop(2);
    lobby_.setBingoPrizesAndValuesCache();
    chat_.addBingoChatToScreen("game");
    if (chat_.portraitChat && chat_.portraitChat->isOpen()) chat_.portraitChat->closeChat();
    for (const char* part : {"downloadPercent", "bingoFeedback"})
        if (auto p = hallPart<pf::DisplayObject>(part)) p->setVisible(false);
    // Rebuilt on each entry in the order of letters(). A letter without a clip is skipped, so an
    // index in guiCards matches the letter's index only while no clip before it is missing.
    guiCards.clear();
    for (const auto& letter : BingoCards::letters()) {
        auto card = hallPart("card" + letter);
        if (!card) continue;
        guiCards.push_back(card);
        setText(card, "letter", letter);
        card->setVisible(false);
        for (const char* part :
             {"tipDown", "tipUp", "cardWinnerOverlay", "wrongOverlay", "noMorePrize", "changeCardOverlay"})
            if (auto p = partOf<pf::DisplayObject>(card, part)) p->setVisible(false);
        cards_.setBingoClick(letter);
    }
    powerUps_.refillPools();
    if (isLandscape) {
        if (auto info = hallPart<pf::DisplayObject>("powerUpInfo")) info->setVisible(false);
        if (auto swap = hallPart<pf::DisplayObject>("nextCardsDown")) {
            swap->setVisible(false);
            // Earlier click listeners are removed before the new one is added. Otherwise each
            // return to the game view could add another, and one tap would run moveToNextCardsDown
            // several times.
            swap->removeEventListeners(pf::MouseEvent::CLICK);
            swap->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event&) { cards_.moveToNextCardsDown(); }, owner());
        }
        if (auto shade = hallPart<pf::DisplayObject>("alphaCard")) shade->setVisible(false);
    }
    // The banner goes in landscape and in ordinary portrait; ultra-wide portrait leaves it as it
    // is. showBingoLobby turns it on again.
    if (isLandscape || !Screen::isUltraWide()) {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(false);
        ScreenHooks::hooks().destroyAd(true);
    }
    setText(prize, "bingoPrizeText", lower(ResourceBundle::get("bingoAwardText")));
}

// Chooses a position and scale for each of up to four cards from their number, then applies them
// to the clips by letter. Coordinates are in the clip's design space.
void BingoGameScreen::setCardPosition(int count) {
    const double w = BingoClips::CARD_W, h = BingoClips::CARD_H;
    std::vector<std::tuple<double, double, double>> at;  // x, y, scale
    if (isLandscape) {
        // 510 is two cards of 250 plus the gap of 10, so a single card is centred over that width
        // at x = 320 + 130 = 450. The second row starts at y = 140 + 334 + 16 = 490 and so reaches
        // past the design height of 640.
        const double left = 320, top = 140, gap = 10;
        if (count == 1)
            at = {{left + (510 - w) / 2, top, 1}};
        else if (count == 2)
            at = {{left, top, 1}, {left + w + gap, top, 1}};
        else
            at = {{left, top, 1},
                  {left + w + gap, top, 1},
                  {left, top + h + 16, 1},
                  {left + w + gap, top + h + 16, 1}};
    } else {
        // Two cards and the gap are centred in 640: x1 = (640 - 500 - 24) / 2 = 58 and the second
        // card sits at 332. A single card is enlarged to 300 wide and starts at 170; the third of
        // three is centred at 195 in the second row.
        const double top = Screen::isUltraWide() ? 400 : 350, gap = 24, x1 = (640 - 2 * w - gap) / 2;
        if (count == 1)
            at = {{(640 - w * 1.2) / 2, top, 1.2}};
        else if (count == 2)
            at = {{x1, top, 1}, {x1 + w + gap, top, 1}};
        else if (count == 3)
            at = {{x1, top, 1}, {x1 + w + gap, top, 1}, {(640 - w) / 2, top + h + 14, 1}};
        else
            at = {
                {x1, top, 1}, {x1 + w + gap, top, 1}, {x1, top + h + 14, 1}, {x1 + w + gap, top + h + 14, 1}};
    }
    // Both bounds are needed: three cards in landscape use the four-place table but fill only
    // three, and a count above four stops at the table's end. A count of 0 places nothing.
    for (int i = 0; i < count && i < static_cast<int>(at.size()); ++i) {
        auto card = hallPart("card" + BingoCards::letters()[i]);
        if (!card) continue;
        const auto [x, y, scale] = at[i];
        card->setX(x);
        card->setY(y);
        card->setScaleX(scale);
        card->setScaleY(scale);
    }
    // The shade appears from three cards on, when the landscape layout uses its second row.
    if (isLandscape)
        if (auto shade = hallPart<pf::DisplayObject>("alphaCard")) shade->setVisible(count > 2);
}

// ---------------------------------------------------------------- life cycle

void BingoGameScreen::onKeyDown(pf::KeyboardEvent& e) {
    GameScreen::onKeyDown(e);
    // Key code 13 is Enter. It sends the chat text in landscape, after the base has handled the
    // key.
    if (isLandscape && e.keyCode == 13) chat_.chatTextSend();
}

// The parts stop their own work first, while the hall and its clip still exist for them; the
// base's deInit comes last.
void BingoGameScreen::deInit() {
    lobby_.stop();
    balls_.stop();
    cards_.stop();
    powerUps_.stop();
    tutorial_.stop();
    lobby_.alreadyGetCardPrice = false;
    sounds_.stopAll();
    sounds_.stopLobbyMusic();
    GameScreen::deInit();
}

void BingoGameScreen::notifyServerGameEnded() {
    // The practice round is not a server game, so its end is not reported.
    if (tutorialCompleted) GameScreen::notifyServerGameEnded();
}

void BingoGameScreen::onHandleDeactivate(pf::Event* e) {
    // Sound is silenced before the base reacts, so nothing of the hall keeps playing in the
    // background; onHandleActivate brings the lobby music back.
    sounds_.stopAll();
    sounds_.stopLobbyMusic();
    GameScreen::onHandleDeactivate(e);
}

// On return to the app the hall asks for the remaining time, since its countdown may be out of
// date, reloads the voices and checks the music after 3 seconds.
void BingoGameScreen::onHandleActivate(pf::Event* e) {
    if (tutorialCompleted) propagateMethod("getTimeLeftToStart", pf::List::make({}));
    sounds_.reloadVoices();
    // Cancels a check still waiting, so switching away and back quickly leaves one timer running
    // and not several.
    activateCheck_.cancel();
    activateCheck_ = owner().delayedCall(3, [this] {
        // The view is tested when the timer fires. If a round has opened within the 3 seconds, no
        // lobby music starts over it.
        if (isOnGameScreen()) return;
        if (Register::getInstance().getBoolean("soundDisabled"))
            SoundMananger::enabled = false;
        else
            sounds_.playLobbyMusic(0.5);
    });
    GameScreen::onHandleActivate(e);
}

void BingoGameScreen::languageChanged() {
    GameScreen::languageChanged();
    sounds_.reloadVoices();
    // The remaining texts belong to the lobby. In the game view they are left alone, and the next
    // view switch sets bingoPrizeText afresh.
    if (isOnGameScreen()) return;
    setText(hallPart("prizeCard"), "bingoPrizeText", lower(ResourceBundle::get("bingoAwardText")));
    setText(hallPart("prizeCard"), "userCoinTitle", lower(ResourceBundle::get("balance")));
    auto panel = hallPart("lobbyBuyCard");
    setText(panel, "buyCardDesc", ResourceBundle::get("bingoSelectCards"));
    setText(partOf(panel, "buyCardCancelBtn"), "txt", lower(ResourceBundle::get("cancel")));
}

void BingoGameScreen::bingoServerOffline() {
    close();
}

}  // namespace zt
