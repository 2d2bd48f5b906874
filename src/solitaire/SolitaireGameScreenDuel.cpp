// The solitaire table in a duel: the opponent found (or the built-in bot), the duel layout with its
// header, the messages both tables exchange through the server, the claim of a win and its
// handshake, giving up, reactions, and the duel result panel.
#include <algorithm>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireDuelClips.h"
#include "solitaire/SolitaireDuelMessage.h"
#include "solitaire/SolitaireDuelText.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& duelLog() {
    static Logger& log = Logger::getLogger("solitaire::SolitaireDuel");
    return log;
}

// Empty when there is no user, so callers that compare names must allow for an empty alias.
std::string myAlias() {
    auto u = DIVUUser::getInstance();
    return u ? u->alias : std::string();
}

bool myVip() {
    auto u = DIVUUser::getInstance();
    return u && u->passportUser();
}

// A null parent, a parent that holds no children, and a missing or non-text field all end in no
// action, so layouts may leave fields out.
void writeField(const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    if (auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr)
        t->setText(text);
}

// A missing figure reads "-". Where the result panel needs a number, that dash falls back to 0.
std::string figure(const pf::MapPtr& map, const std::string& key) {
    if (!map || !map->hasValue(key)) return "-";
    return map->getValue(key).toText();
}

}  // namespace

// ---------------------------------------------------------------------- sending

void SolitaireGameScreen::sendDuelAction(const std::vector<std::string>& fields) {
    // The one gate for messages to the opponent: outside an online duel the call does nothing, so
    // callers need not check for a bot duel themselves.
    if (!isDuel || isLocalDuel) return;
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethod("SolitaireManager.sendSolitaireGameAction",
                           {pf::Value(gameId), pf::Value(SolitaireDuelText::join(fields))});
}

void SolitaireGameScreen::sendDuelPlay(const pf::MapPtr& foundationsMap, int progress) {
    if (!foundationsMap) return;
    // The own bar moves in a bot duel as well; there only the sending stops, inside
    // sendDuelAction.
    if (isDuel) updateProgressBar(progress, true);
    // The foundation map is followed at once by the progress, with no separator.
    sendDuelAction({"sendPlay", SolitaireDuelMessage::mapText(*foundationsMap) + std::to_string(progress)});
}

void SolitaireGameScreen::propagateReaction(const std::string& reaction) {
    sendDuelAction({"reaction", reaction});
}

void SolitaireGameScreen::sendRequestInfo() {
    sendDuelAction({"requestInfo"});
}

// Claims the win but does not end the duel. The end comes through finishOwnWin, either with the
// opponent's gotRequestedInfo answer or when the wait runs out.
void SolitaireGameScreen::duelMyWin(const pf::MapPtr& record) {
    if (!isDuel || isLocalDuel || !record) return;
    sendDuelAction({"win", myAlias(), SolitaireDuelMessage::mapText(*record)});
    win = true;
    duelEnd_.playerWonAnimation(true);
    // A repeated claim restarts the wait instead of leaving two timers that would each end the
    // duel.
    winTimer.cancel();
    // No answer within 5 s: the opponent's last reported figures stand in for its own.
    winTimer = owner().delayedCall(WIN_WAIT_S, [this] {
        duelLog().info("No figures from the opponent after the win: the last reported ones stand in");
        // The reported figures are read when the timer fires, so moves and progress that arrive
        // during the wait still count.
        finishOwnWin(SolitaireDuelMessage::substituteMap(redMoves, cleanNick, redProg));
    });
}

// ---------------------------------------------------------------------- receiving

void SolitaireGameScreen::onSolitaireGameAction(const std::string& message) {
    // A received message carries one field ahead of the kind. The kind is therefore field 1 and
    // its content starts at field 2, although sendDuelAction puts the kind first.
    const auto fields = SolitaireDuelMessage::fields(message);
    if (fields.size() < 2) {
        duelLog().warn("A duel message without a kind is ignored: {}", message);
        return;
    }
    // A message can arrive when the duel is over or a bot has taken the seat; it must not touch
    // that table.
    if (!isDuel || isLocalDuel) {
        duelLog().warn("A duel message outside an online duel is ignored: {}", fields[1]);
        return;
    }
    const std::string& kind = fields[1];
    if (kind == "sendPlay") {
        // The body holds the map with the progress right behind it, so both readers get the same
        // whole text and each takes its own part.
        const std::string body = SolitaireDuelMessage::body(message);
        updateDuelFoundation(SolitaireDuelMessage::readMap(body));
        updateProgressBar(SolitaireDuelMessage::progressAfterMap(body));
    } else if (kind == "moves") {
        // A message without a count hands on an empty text rather than reading past the last
        // field.
        const pf::Value count(fields.size() > 2 ? fields[2] : std::string());
        setRedMoves(WireNumber::count(count, "the opponent's moves"));
    } else if (kind == "reaction") {
        // Only reactions cross from the opponent: no other text of a peer reaches the engine, whose
        // chat takes some texts as commands.
        const std::string text = SolitaireDuelText::after(message, 2);
        // rfind with position 0 matches at the very start only, so "hello /reaction" is refused.
        if (text.rfind("/reaction", 0) == 0)
            showReactionMsg(otherPlayer, text, "NORTH");
        else
            duelLog().warn("A duel reaction that is none is ignored");
    } else if (kind == "win") {
        const auto claim = SolitaireDuelMessage::winClaim(message);
        // Must come before the comparison below: without a user myAlias is empty as well, and a
        // nameless claim would pass for this table's own.
        if (claim.alias.empty()) {
            duelLog().warn("A duel win that names nobody is ignored: {}", message);
            return;
        }
        if (claim.alias == myAlias()) {
            // The server's echo of this table's own claim: the deal is won.
            if (engine_) engine_->endGame("win");
            return;
        }
        // Any other name means the opponent cleared its deal first; the figures in its claim go to
        // the engine with the defeat.
        opponentWon(SolitaireDuelMessage::readMap(claim.figures));
    } else if (kind == "requestInfo") {
        // The opponent asks for this table's figures. Without an engine or a map no answer is
        // sent, and a claimant that waits falls back on its own timer.
        if (engine_)
            if (auto mine = engine_->requestGameInfo())
                sendDuelAction({"gotRequestedInfo", SolitaireDuelMessage::mapText(*mine)});
    } else if (kind == "gotRequestedInfo") {
        // The awaited answer to a claim: it stops the wait and ends the duel with the real figures
        // instead of the substitutes.
        finishOwnWin(SolitaireDuelMessage::readMap(SolitaireDuelText::after(message, 2)));
    } else if (kind != "surrender") {
        // "surrender" is a known kind that gets no action here; it is merely kept out of this log
        // line.
        duelLog().info("A duel message of an unknown kind is ignored: {}", kind);
    }
}

// Shared by the opponent's claim and by giving up. The wait of an own claim is stopped first, or
// it could still end the duel as a win.
void SolitaireGameScreen::opponentWon(const pf::MapPtr& figures) {
    winTimer.cancel();
    if (engine_) engine_->endGame("lose", figures);
}

// Reached from the opponent's answer or from the timer. Cancelling keeps the timer from ending the
// duel again after an answer. Without an engine the own figures are null, and the result panel is
// then skipped.
void SolitaireGameScreen::finishOwnWin(const pf::MapPtr& figures) {
    winTimer.cancel();
    auto mine = engine_ ? engine_->requestGameInfo() : nullptr;
    endDuelGame(mine, figures, true);
}

// ---------------------------------------------------------------------- the opponent

void SolitaireGameScreen::showDuelScreen(int id, double gameSeed, const std::string& player1,
                                         const std::string& player2) {
    if (lobby_.shown()) {
        duelLog().info("An opponent found while the lobby shows is ignored");
        return;
    }
    // Kept for later: startDuelDeal deals from the seed, and sendDuelAction puts the id into each
    // message.
    seed = gameSeed;
    gameId = id;
    matchmaking_.stopSearch();
    // If player1 is not this user, it is taken as the opponent without a look at player2.
    otherPlayer = player1 == myAlias() ? player2 : player1;
    cleanNick = otherPlayer;
    // The answer comes by callback, perhaps after the opponent is already shown; onGotPlayerData
    // then updates what stands on the screen.
    askOpponentVip();
    matchmaking_.opponentFound(otherPlayer, cleanNick);
}

void SolitaireGameScreen::askOpponentVip() {
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodCallback("MobileLoginHandler.requestPlayerVipBool",
                                   [weak = std::weak_ptr<Screen>(self()), this](const pf::Value& v) {
                                       // The callback can outlive the screen. The weak pointer is
                                       // tested before any use of this, which alone could not tell
                                       // whether the screen still exists.
                                       if (weak.lock()) onGotPlayerData(v.toBoolean());
                                   },
                                   {pf::Value(otherPlayer)});
}

void SolitaireGameScreen::startDuelWithBot() {
    // From here on sendDuelAction sends nothing and incoming duel messages are ignored.
    isLocalDuel = true;
    auto indexes = TableSeats::getMapByPositionOfOfflineBotsIndex(gameType);
    const int index = indexes ? indexes->get("NORTH", 0).toInt() : 0;
    otherPlayer = AvatarBotChooser::getBotNick(index, false, true);
    const size_t dash = otherPlayer.find('-');
    // The part behind the first dash is the text key of the bot's name: "a-b-c" looks up "b-c",
    // and a nick without a dash is looked up whole. otherPlayer keeps the full nick for the
    // avatar.
    cleanNick = getString(dash == std::string::npos ? otherPlayer : otherPlayer.substr(dash + 1));
    oppVip = false;
    matchmaking_.opponentFound(otherPlayer, cleanNick);
}

void SolitaireGameScreen::onGotPlayerData(bool vip) {
    // Stored even if no header stands yet, because the result panel reads it at the end.
    oppVip = vip;
    if (auto header = getObjAs<pf::DisplayObjectContainer>("duel_header"))
        if (auto red =
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(header->getChildByName("red_avatar")))
            if (auto corner = red->getChildByName("top_left")) corner->setVisible(vip);
    // While the search panel is open its name plate is drawn again with the new status.
    if (matchmaking_.panel()) matchmaking_.showNamePlate();
}

void SolitaireGameScreen::serverUpdateMessage(double remainingTime) {
    // The error toast plays the error sound itself.
    errorMessage(getString("solitaireUpdate", {pf::Value(remainingTime).toText()}));
    matchmaking_.stopSearch();
}

// The timer is checked before the deal starts. Without an engine no duel is dealt.
void SolitaireGameScreen::startDuelDeal() {
    if (!engine_) return;
    engine_->checkCreateTimer();
    startNewGame(seed);
}

// ---------------------------------------------------------------------- the duel layout

void SolitaireGameScreen::initDuelScreen() {
    if (errorMsg) errorMsg->setVisible(false);
    for (const char* name : {"posdiscard", "posdeck", "deckmark"})
        if (auto o = getObj(name)) o->setVisible(false);
    addPowerupListeners();
    hideMarks("undo", {"ad_mark", "cash_bg", "vip", "counter"});
    hideMarks("dica", {"ad_mark", "counter"});
    hideMarks("unlock", {"ad_mark", "cash_bg", "counter", "vip"});
    hideMarks("surrender", {"ad_mark", "cash_bg", "vip", "counter"});
    // The prices are written as deductions, so a cost of 50 reads "-50". hideMarks has hidden
    // cash_bg above; the text is set regardless.
    for (const auto& [button, cost] : {std::pair<const char*, int>{"undo", undoCost}, {"unlock", unlockCost}})
        if (auto b = getObjAs<pf::DisplayObjectContainer>(button))
            writeField(b->getChildByName("cash_bg"), "coins", "-" + std::to_string(cost));
    // The header takes the info bar's place and shows both players.
    for (const char* name : {"restart", "bar", "avatar_img"})
        if (auto o = getObj(name)) o->setVisible(false);
    // Lying, the header takes the place of the coin count and the sign-in prompt.
    if (isLandscape()) {
        const CoinParts coins = coinParts();
        for (const auto& o : {coins.credits, coins.pill, coins.joinText, coins.login})
            if (o) o->setVisible(false);
    }
    if (auto giveUp = getObj("surrender")) giveUp->setVisible(true);
    for (int c = 1; c <= 7; ++c) {
        // This merely forgets the clips. Taking them off the table is the work of removeCards, so
        // it has to come first when an old deal still lies there.
        cardsOnColumns[c] = {};
        if (auto o = getObj("pos" + std::to_string(c))) o->setVisible(false);
    }
    auto header = getObjAs<pf::MovieClip>("duel_header");
    for (const auto& s : suits) {
        foundations[s] = {};
        for (const char* mark : {"pos", "help", "tutorial"})
            if (auto o = getObj(mark + s)) o->setVisible(false);
    }
    for (const char* name : {"column_help", "help_deck"})
        if (auto o = getObjAs<pf::InteractiveObject>(name)) {
            o->setVisible(false);
            if (std::string(name) == "help_deck") o->setMouseEnabled(false);
        }
    if (auto unlock = getObjAs<pf::DisplayObjectContainer>("unlock"))
        if (auto help = unlock->getChildByName("help_unlock")) help->setVisible(false);
    if (auto complete = getObj("complete")) complete->setAlpha(0);
    setTexts();
    // Cleared for each duel because these two feed the substitute figures; old values would
    // otherwise show up in the next result.
    redProg = 0;
    redMoves = 0;
    if (needsUltraWideAdjust()) ultraWideAdjust();
    win = false;
    mySurrender = false;
    duelEnded = false;
    if (header) {
        header->setVisible(true);
        moveToTop(header);
        // The opponent's top foundation cards, hidden until it reports them.
        for (const auto& s : suits) {
            // The small cards are made once and found again by name, so a second duel on the same
            // header adds no duplicates.
            if (header->getChildByName("card" + s)) continue;
            auto slot = header->getChildByName("slot" + s);
            auto card = std::make_shared<Card>(gameType);
            card->setName("card" + s);
            card->setScale(0.18);
            card->setMouseEnabled(false);
            card->setMouseChildren(false);
            if (slot) {
                card->setX(slot->x());
                card->setY(slot->y());
            }
            card->setVisible(false);
            header->addChild(card);
        }
        // Covers the cards an earlier duel left behind, which the loop above passes over.
        for (const auto& s : suits)
            if (auto card = header->getChildByName("card" + s)) card->setVisible(false);
        writeField(header, "blue_moves", "0");
        writeField(header, "red_moves", "0");
        if (auto blue = std::dynamic_pointer_cast<Avatar>(header->getChildByName("blue_avatar"))) {
            auto u = DIVUUser::getInstance();
            blue->loadAvatar(myAlias(), u ? u->avatar : pf::Value::null());
            if (auto corner = blue->getChildByName("top_left")) corner->setVisible(myVip());
        }
        if (auto red = std::dynamic_pointer_cast<Avatar>(header->getChildByName("red_avatar")))
            red->loadAvatar(otherPlayer, pf::Value::null());
    }
    // Both bars start empty and get their names; the second call also writes the opponent's name
    // from cleanNick, so that must be set before this layout is built.
    updateProgressBar(0, true);
    updateProgressBar(0, false);
    drawModernMenu(true, false);
    // A duel offers reactions only, so the emoji icon shows and the chat icon goes.
    if (auto& icon = chat().emojiIcon) icon->setVisible(true);
    if (auto& icon = chat().chatIcon) icon->setVisible(false);
}

// Moves in a straight line between the empty and the full position of the current layout. If empty
// were -200 and full 0, a progress of 25 would give -150. Fractions are cut off.
int SolitaireGameScreen::progressBarX(int progress, bool landscape) {
    const double empty =
        landscape ? SolitaireDuelClips::BAR_EMPTY_LANDSCAPE : SolitaireDuelClips::BAR_EMPTY_PORTRAIT;
    const double full =
        landscape ? SolitaireDuelClips::BAR_FULL_LANDSCAPE : SolitaireDuelClips::BAR_FULL_PORTRAIT;
    return static_cast<int>(empty + (full - empty) * std::clamp(progress, 0, 100) / 100.0);
}

void SolitaireGameScreen::updateProgressBar(int progress, bool own) {
    progress = std::clamp(progress, 0, 100);
    // Kept before the header is looked for: the substitute figures need the opponent's progress
    // even if no bar can be drawn.
    if (!own) redProg = progress;
    auto header = getObjAs<pf::DisplayObjectContainer>("duel_header");
    if (!header) return;
    const std::string side = own ? "blue" : "red";
    if (auto track = getObjAs<pf::DisplayObjectContainer>(side + "_track", header.get()))
        if (auto bar = track->getChildByName(side + "_bar")) bar->setX(progressBarX(progress, isLandscape()));
    // Reads like "name: 40%". The opponent appears under cleanNick, so a bot shows its readable
    // name.
    writeField(header, side + "_bar_text",
               (own ? myAlias() : cleanNick) + ": " + std::to_string(progress) + "%");
}

void SolitaireGameScreen::updateDuelFoundation(const pf::MapPtr& duelFoundation) {
    auto header = getObjAs<pf::DisplayObjectContainer>("duel_header");
    if (!header || !duelFoundation) return;
    for (const auto& s : suits) {
        auto card = std::dynamic_pointer_cast<Card>(header->getChildByName("card" + s));
        if (!card) continue;
        // Each suit is looked up on its own. A suit missing from the report hides its card, so an
        // undone foundation empties again.
        const std::string code = duelFoundation->get(s, "").toText();
        if (code.empty()) {
            card->setVisible(false);
            continue;
        }
        // A top card of another suit, or no card at all, is the sender's fault: the place stays empty.
        if (code.substr(0, 1) != s || !card->setValue(code, getCardType())) {
            duelLog().warn("The opponent's foundation {} reports a card that is none of its: {}", s, code);
            card->setVisible(false);
            continue;
        }
        card->setFliped(false);
        card->showCard(false);
        card->setVisible(true);
    }
}

// ---------------------------------------------------------------------- reactions

void SolitaireGameScreen::userMessage(const std::string& userName, const std::string& msg,
                                      const std::string& pos) {
    // Every text with a leading slash is shown as a reaction at the given seat and goes no
    // further.
    if (!msg.empty() && msg[0] == '/') {
        showReactionMsg(userName, msg, pos);
        return;
    }
    // Any other text of the player is a staff aid: a fixed deal seed for the following deals, never
    // in production.
    if (engine_ && Entry::getEnviroment() != "prod") {
        const pf::Value number(msg);
        // Only a number above zero becomes a seed; other text is dropped without a message.
        if (number.toNumber() > 0) engine_->setCheatSeed(number.toNumber());
    }
}

void SolitaireGameScreen::showReactionMsg(const std::string& nick, const std::string& text,
                                          const std::string& seat) {
    // One reaction per seat at a time. A second one is dropped, not queued, until the first has
    // left.
    if (reactionBusy_.count(seat)) return;
    auto clip = ExternalMovieClipsLoader::getReactionsMovieClip();
    if (!clip || !guiLayer) return;
    // The prefix is 9 characters long, so "/reaction happy" leaves " happy", and the trimming
    // below turns it into "happy".
    std::string name = text.rfind("/reaction", 0) == 0 ? text.substr(9) : text;
    name.erase(0, name.find_first_not_of(' '));
    // A text of blanks alone is already empty here. The search then gives npos, adding 1 wraps it
    // to 0, and erasing from 0 is valid on an empty string.
    name.erase(name.find_last_not_of(' ') + 1);
    clip->gotoAndStop(name);
    // Marked after the early returns, as a seat marked without a clip would stay blocked with
    // nothing to free it.
    reactionBusy_.insert(seat);
    auto header = getObj("duel_header");
    const double hx = header ? header->x() : 0, hy = header ? header->y() + header->height() : 0;
    const bool mine = nick == myAlias();
    clip->setX(hx + 150);
    // Own reactions sit 75 above the header's lower edge. The opponent's sit 225 above it lying
    // and 125 standing, so both can show at once.
    clip->setY(hy - 75 - (mine ? 0 : (isLandscape() ? 150 : 50)));
    if (auto lock = clip->getChildByName("vipBlock")) lock->setVisible(false);
    guiLayer->addChild(clip);
    if (SoundMananger::isEnabled()) ChatInteractions::playReactionSounds(*clip);
    auto inner = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("reaction"));
    // The end step holds the clip weakly. If the clip is already gone it still frees the seat.
    std::weak_ptr<pf::MovieClip> weak = clip;
    auto done = [this, weak, seat] {
        if (auto c = weak.lock(); c && c->parent()) c->parent()->removeChild(c.get());
        reactionBusy_.erase(seat);
    };
    if (inner && inner->totalFrames() > 1) {
        // The removal is put off by a zero delay, so the clip is not taken away from inside the
        // player's own end callback.
        AnimationPlayer::play(inner, 2, -1, 30, false, 1, [this, done] { owner().delayedCall(0, done); });
    } else {
        // A reaction without an animation has no end of its own, so it stays for 1.5 s.
        owner().delayedCall(1.5, done);
    }
    if (mine) {
        auto& store = Register::getInstance();
        pf::Value list = store.getValue("lastReactionUsed");
        // The stored list is extended if there is one. Repeats are kept, in order of use. A newly
        // made list is not yet in the store, so it has to be written back.
        auto used = list.list() ? list.list() : pf::List::make();
        used->push_back(pf::Value(name));
        store.setValue("lastReactionUsed", pf::Value(used));
        store.save();
    }
}

// ---------------------------------------------------------------------- giving up

void SolitaireGameScreen::surrender() {
    // An open question blocks a second one; surrenderChoice doubles as that mark, and
    // cancelSurrender clears it.
    if (!isDuel || gameFinished || surrenderChoice) return;
    if (auto button = getObjAs<pf::MovieClip>("surrender")) button->gotoAndPlay(2);
    TableSound::play(GameSoundsFiles::SOLITAIRE_POWERUP);
    // The answers and their handlers are in the same order: "no" goes with cancelSurrender, "yes"
    // with surrenderGame.
    surrenderChoice = Screen::showChoiceOverlay(
        getString("wannaAbandon"), std::string("no"), "yes", [this](pf::Event&) { cancelSurrender(); },
        [this](pf::Event&) { surrenderGame(); });
}

void SolitaireGameScreen::cancelSurrender() {
    // Also called when the result opens. Without a question of its own it must not close an
    // overlay that something else may have opened.
    if (!surrenderChoice) return;
    Screen::closeChoiceOverlay();
    surrenderChoice.reset();
}

void SolitaireGameScreen::surrenderGame() {
    cancelSurrender();
    mySurrender = true;
    // Against the bot the engine settles the defeat itself; there is no opponent to tell.
    if (isLocalDuel) {
        if (engine_) engine_->surrender();
        return;
    }
    sendDuelAction({"surrender"});
    // The defeat shows at once: the opponent wins with its last reported figures.
    opponentWon(SolitaireDuelMessage::substituteMap(redMoves, cleanNick, redProg));
}

// ---------------------------------------------------------------------- the duel's end

void SolitaireGameScreen::endDuelGame(const pf::MapPtr& gameInfo, const pf::MapPtr& duelInfo,
                                      bool playerWon) {
    // The result is only stored here. callInitEndScreen reads it later, so these fields must be
    // set before the end animation starts.
    gameMap = gameInfo;
    duelMap = duelInfo;
    win = playerWon;
    duelEnded = true;
    winTimer.cancel();
    // Goes straight to the controller and not through sendDuelAction, so the bot duel check there
    // does not apply.
    if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod("SolitaireManager.close", {});
    duelEnd_.playerWonAnimation();
}

void SolitaireGameScreen::callInitEndScreen(bool press) {
    // The win animation and an open give-up question are cleared first, or they would stand over
    // the result.
    duelEnd_.removeWonAnim();
    cancelSurrender();
    // The figures as they stand now: later ones do not replace them.
    auto open = [this, mine = gameMap, theirs = duelMap, won = win] {
        initDuelFinalScreen(mine, theirs, won);
    };
    // A press opens the result at once; otherwise it follows after the delay.
    if (press)
        open();
    else
        owner().delayedCall(RESULT_DELAY_S, open);
}

void SolitaireGameScreen::initDuelFinalScreen(const pf::MapPtr& mine, const pf::MapPtr& theirs,
                                              bool playerWon) {
    // A press and a delayed opening can both arrive. The second finds the panel standing and does
    // nothing.
    if (finalScreenDuel) return;
    // Runs ahead of the checks below, so the table is ended even when no panel can be shown.
    endGame(mine);
    // Taken first: a skipped result still sends the winner on to the end-of-match screen.
    finalIWon = playerWon;
    preventPause = true;
    if (!mine || !theirs) {
        duelLog().warn("A duel result without both sides' figures is skipped");
        // Closing without a panel still takes the usual way on, so a missing figure does not leave
        // the player on a finished table.
        closeFinalScreenDuel();
        return;
    }
    finalScreenDuel = pf::ClipLibrary::createAs<pf::MovieClip>("SolitaireDuelEndScreen");
    if (!finalScreenDuel) {
        closeFinalScreenDuel();
        return;
    }
    // Frame 2 is the lying layout, frame 1 the standing one. The frame is chosen before any part
    // is looked up by name, since the parts belong to the frame.
    finalScreenDuel->gotoAndStop(isLandscape() ? 2 : 1);
    auto& p = finalScreenDuel;
    showFeltFrame(p->getChildByName("table_big"));
    if (auto logo = std::dynamic_pointer_cast<pf::MovieClip>(p->getChildByName("logo")))
        logo->gotoAndStop("duel" + ResourceBundle::getLocaleFrame());
    // Left is the field name without its colour, right the key in the figures. The two can differ:
    // "mistakes_qtd_blue" is filled from "errors".
    const std::pair<const char*, const char*> rows[] = {{"moves_qtd_", "moves"},
                                                        {"undo_qtd_", "undo"},
                                                        {"mistakes_qtd_", "errors"},
                                                        {"unlock_qtd_", "unlocks"},
                                                        {"tips_qtd_", "tips"}};
    for (const auto& [field, key] : rows) {
        writeField(p, std::string(field) + "blue", figure(mine, key));
        writeField(p, std::string(field) + "red", figure(theirs, key));
    }
    // The panel has one time field, and it shows this player's own time.
    writeField(p, "time_qtd", figure(mine, "timeElapsed"));
    const std::pair<const char*, const char*> labels[] = {{"moves", "plays"},
                                                          {"mistakes", "mistakes"},
                                                          {"unlock", "unlock"},
                                                          {"tip", "tipButton"},
                                                          {"undo", "undo"}};
    for (const auto& [field, key] : labels) writeField(p, field, TableText::lowerKey(getString(key)));
    writeField(p, "blueNickname", myAlias());
    writeField(p, "redNickname", cleanNick);
    // The figure passes through text, so a missing one arrives as "-" and becomes 0. A reported
    // 140 is cut to 100.
    const int blueProg =
        std::clamp(WireNumber::toIntOr(pf::Value(figure(mine, "progress")), 0, "my progress"), 0, 100);
    const int redProgress = std::clamp(
        WireNumber::toIntOr(pf::Value(figure(theirs, "progress")), 0, "the opponent's progress"), 0, 100);
    writeField(p, "prog_blue", std::to_string(blueProg) + "%");
    writeField(p, "prog_red", std::to_string(redProgress) + "%");
    configureProgBar(blueProg, p->getChildByName("blueBar"));
    configureProgBar(redProgress, p->getChildByName("redBar"));
    if (auto blue = std::dynamic_pointer_cast<Avatar>(p->getChildByName("avatar_img_blue"))) {
        auto u = DIVUUser::getInstance();
        blue->loadAvatar(myAlias(), u ? u->avatar : pf::Value::null());
        if (auto corner = blue->getChildByName("top_left")) corner->setVisible(myVip());
    }
    if (auto red = std::dynamic_pointer_cast<Avatar>(p->getChildByName("avatar_img_red"))) {
        red->loadAvatar(otherPlayer, pf::Value::null());
        if (auto corner = red->getChildByName("top_left")) corner->setVisible(oppVip);
    }
    // Both ribbons are labelled, and the loser's is hidden further down.
    for (const char* ribbon : {"blueRibbon", "redRibbon"})
        writeField(p->getChildByName(ribbon), "label", getString("txtWinner"));
    // The colours complete the clip names. If this player wins, "redRibbon", "redWinner" and
    // "shinered" are hidden and "blueWinner" plays.
    const std::string loser = playerWon ? "red" : "blue";
    const std::string winner = playerWon ? "blue" : "red";
    for (const std::string part : {"Ribbon", "Winner"})
        if (auto o = p->getChildByName(loser + part)) o->setVisible(false);
    if (auto o = p->getChildByName("shine" + loser)) o->setVisible(false);
    if (auto anim = std::dynamic_pointer_cast<pf::MovieClip>(p->getChildByName(winner + "Winner"))) {
        // The script stops the animation at its end instead of letting it loop. It holds a raw
        // pointer because a shared one, kept by the clip's own script, would keep the clip alive
        // for good.
        anim->addFrameScript(anim->totalFrames(), [raw = anim.get()] { raw->stop(); });
        anim->play();
    }
    auto footer = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(p->getChildByName("footer"));
    if (footer) {
        writeField(footer, "button1Label", TableText::upperKey(getString("ok")));
        if (auto b = footer->getChildByName("button1")) {
            Screen::addFeedback(b.get());
            onTap(b, owner(), [this] { closeFinalScreenDuel(); });
        }
        writeField(footer, "button2Label", TableText::upperKey(getString("share2")));
        if (auto b = footer->getChildByName("button2")) {
            b->setVisible(true);
            Screen::addFeedback(b.get());
            onTap(b, owner(), [this] { shareImpl(); });
        }
        // The labels would otherwise catch taps meant for the buttons.
        for (const char* name : {"button1Label", "button2Label"})
            if (auto o = std::dynamic_pointer_cast<pf::InteractiveObject>(footer->getChildByName(name)))
                o->setMouseEnabled(false);
        if (isLandscape())
            if (auto logo = footer->getChildByName("logo")) logo->setVisible(false);
    }
    if (guiLayer) guiLayer->addChild(finalScreenDuel);
}

// With the bar drawn at 300 and 200 wide, empty lies at 100 and 25 percent at 150. The present x
// is taken as full, so call this once for each newly made panel; a second call would start from
// the moved bar.
void SolitaireGameScreen::configureProgBar(int prog, const pf::DisplayObjectPtr& bar) {
    if (!bar) return;
    // As drawn the bar stands full; empty lies one width to its left.
    const double full = bar->x();
    bar->setX(full - bar->width() + bar->width() * std::clamp(prog, 0, 100) / 100.0);
}

// The last leg of the winner's way: closeFinalScreenDuel opens the end-of-match screen, its close
// leads here, and the new match starts. Other endings stop after the base class's work.
void SolitaireGameScreen::onGameEnded() {
    GameScreen::onGameEnded();
    // The winner's end-of-match screen has closed: on to a fresh table, out of its close.
    if (duelEnd_.takeClosedFinalScreen()) owner().delayedCall(0, [this] { restartMatch(); });
}

void SolitaireGameScreen::closeFinalScreenDuel() {
    // The panel may be null here, as skipped results use this way too.
    if (finalScreenDuel && finalScreenDuel->parent())
        finalScreenDuel->parent()->removeChild(finalScreenDuel.get());
    // Must be emptied, since initDuelFinalScreen refuses to open while a panel is set.
    finalScreenDuel.reset();
    // The winner goes on to the end-of-match screen; the loser to a fresh table.
    if (finalIWon)
        duelEnd_.initBlueFinalScreen();
    else
        restartMatch();
}

}  // namespace zt
