/*
 * Runs the table of the Scopa family of games: it lays out the table clip, seats the players,
 * passes the turn, and styles cards and carpet. Calls arrive by name through a method table, from
 * the server or from a training engine that this class creates, restores and wires up. The clip is
 * prepared first, and only then is an engine, a set-up dialog or an online match started. Turn
 * changes are queued on the animation timeline, so the seat last announced can be ahead of the
 * seat shown as playing. Looks can change in mid-game, and the cards already on the table are then
 * restyled.
 */
#include "scopa/ScopaGameScreen.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "scopa/CaptureTableParts.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameMatchScreen.h"
#include "scopa/system/ScopaSystem.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Delay in seconds before a queued turn change takes effect.
constexpr double TURN_STEP_S = 0.1;

}  // namespace

ScopaGameScreen::ScopaGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                 bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(load) {
    setName("ScopaGameScreen");
    // Online Scopa is always one against one.
    manoChoice = !isTreino() && gameType == "SCOPA";
    // Kept in lower case, unlike gameType, which the comparisons in this class expect in upper
    // case.
    variation = TableText::lowerKey(gameType);
    directions = {"NORTH", "SOUTH", "WEST", "EAST"};
    cardsType = CosmeticChoices::getCardType(gameType);
    if (cardsType.empty()) cardsType = Card::NAPOLITAN;
    // Gives each seat an empty hand from the start, so a walk over handCards meets all four seats.
    for (const auto& seat : directions) handCards[seat] = {};
}

// The engine is shared and may outlive the table, so its link to the table is cleared here.
ScopaGameScreen::~ScopaGameScreen() {
    if (engine) engine->setGui({});
}

// Built once, on the first call, and then shared by all tables of this class. The base's entries
// go in before this table's own.
const pf::MethodTable& ScopaGameScreen::scopaMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<ScopaGameScreen>();
        t.extend(GameScreen::tableMethods());
        addScopaMethods(t);
        return t;
    }();
    return table;
}

void ScopaGameScreen::addScopaMethods(pf::MethodTable& t) {
    // What the server (or the training engine) calls beyond the table's own calls (seats, turns,
    // the start and the end, which reach this table's overrides through the base's entries and guards).
    t.add("showNewPlayTimeScopa", &ScopaGameScreen::showNewPlayTimeScopa)
        .add("createDeck", &ScopaGameScreen::createDeck)
        .add("distributeCards", &ScopaGameScreen::distributeCards,
             {pf::Value(false), pf::Value(3), pf::Value::null()})
        .add("distributeToBoard", &ScopaGameScreen::distributeToBoard)
        .add("capture", &ScopaGameScreen::capture, {pf::Value(false)})
        .add("captureRemaining", &ScopaGameScreen::captureRemaining)
        .add("refreshScopas", &ScopaGameScreen::refreshScopas)
        .add("initMano", &ScopaGameScreen::initMano)
        .add("propagateMatchChoice", &ScopaGameScreen::propagateMatchChoice)
        .add("showModeSelected", &ScopaGameScreen::showModeSelected)
        .add("endMatch", &ScopaGameScreen::endMatch)
        // A seat named in lower case is the same seat: it is checked, and left, in upper case.
        .addRaw<ScopaGameScreen>("hideHand", [](ScopaGameScreen& s, const pf::List& args) {
            const std::string seat = TableText::upperKey(args.at(0).toText());
            if (s.seats().acceptsSeat("hideHand", seat)) s.hideHand(seat);
            return pf::Value();
        });
}

pf::MovieClipPtr ScopaGameScreen::getGameScreen() {
    return ScopaClips::scopaScreen(landscape());
}

// A game without portrait support counts as landscape whatever the screen's shape, so use this
// rather than the screen's own test when choosing a layout.
bool ScopaGameScreen::landscape() const {
    return !Entry::isPortraitGameEnabled(gameType) || Screen::isLandscape();
}

// The clip must be ready before an engine starts, because an engine may act on the table at once.
// In training, Scopa without a saved match goes to its set-up screen, and offline Scopone gets an
// engine directly. Scopone training played by the server gets neither here.
void ScopaGameScreen::buildTable() {
    initScreen();
    if (isTreino()) {
        // Scopone's engine, or a saved match's, is the table's own only where the game plays offline;
        // elsewhere the server plays the training room's bots.
        const bool offline = Entry::hasOfflineMode(gameType);
        if ((isScopone() || loadGame_) && offline) initAutobot(loadGame_);
        // A restore that finds no engine to play on starts a new training match, as the user is told:
        // Scopa by its set-up, Scopone with a fresh engine as at a first opening.
        if (!engine) {
            if (!isScopone())
                createManoChoiceScreen();
            else if (offline)
                initAutobot(false);
        }
    } else if (gameType == "SCOPA") {
        initMano();
    }
}

// ---------------------------------------------------------------------- the table clip

void ScopaGameScreen::initScreen() {
    scopaAnimation = getObjAs<pf::MovieClip>("scopa_animation");
    hideLoadingIcon();
    // The compact rows are hidden only in landscape; in portrait they are left as the clip has
    // them.
    if (landscape()) {
        hide("community_card_compact");
        hide("community_card_compact_lower");
    }
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        // The logo takes the board's own place for it, in the leave button's column: at (120, 62) of
        // this board, 70 high, it would lie wholly left of the screen's edge, open or closed
        // (ScopaTableTest TheScoreboardOpenedByItsTabShowsTheGamesLogoWholeOnTheScreen fails there).
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setVisible(false);
    }
    matchScreen = std::make_shared<ScopaGameMatchScreen>(landscape(), isScopone());
    matchScreen->setLogo(getGameLogo());
    // All piles take the plain frame first, then the user's takes its own. This comes before
    // adjustVariation, which puts the user's pile back on frame 1 for Scopone in portrait.
    for (const auto& seat : directions)
        if (auto f = getObjAs<pf::MovieClip>("capture_" + TableText::lowerKey(seat) + "_frame"))
            f->gotoAndStop(1);
    if (auto f = getObjAs<pf::MovieClip>("capture_south_frame")) f->gotoAndStop(2);
    if (auto strip = part("errorMessage")) {
        errorMsg = strip;
        strip->setVisible(false);
    }
    // The order matters: adjustVariation sets absolute places, and ultraWideAdjust then adds its
    // shifts to them. The other way round, the Scopone places would overwrite the shifts made to
    // the piles and counters.
    adjustVariation();
    hideElements();
    if (needsUltraWideAdjust()) ultraWideAdjust();
    // The tips clip shows frame 1 for Napolitan cards and frame 3 for other decks; changeCardType
    // keeps the same rule.
    if (auto tips = getObjAs<pf::MovieClip>("tips")) tips->gotoAndStop(isNapolitanCard() ? 1 : 3);
    startScores();
    if (auto zone = part("community_cards_position"))
        zone->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onCommunityCardPanelClicked(&e); }, owner());
    for (const auto& seat : directions) pileCards[seat] = {};
    for (const auto& seat : directions)
        if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
            a->gotoAndStop("placeHolder");
    // hideElements does not cover this marker. By now adjustVariation has already read its
    // position.
    hide("deck_scopone");
    translateScores();
    hide("sort_button");
}

// The shifts are added to the present positions, so a second call on the same clip would move
// everything twice. Parts that the layout lacks are skipped.
void ScopaGameScreen::ultraWideAdjust() {
    const auto move = [this](const std::string& name, double dx, double dy) {
        if (auto o = part(name)) {
            o->setX(o->x() + dx);
            o->setY(o->y() + dy);
        }
    };
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        // The user's pile moves further than the others: 10 units up against 5, with its counter
        // 10 to the right and 5 up instead of 5 to the right and 3 down.
        if (seat == "SOUTH") {
            move("capture_" + s + "_quantity", 10, -5);
            move("capture_" + s, 0, -10);
        } else {
            move("capture_" + s + "_quantity", 5, 3);
            move("capture_" + s, 0, -5);
        }
    }
    move("community_cards_position", 0, -ultraWideYFix);
    move("community_card", 0, -ultraWideYFix);
    move("community_card_lower", 0, -30);
}

// Moves the parts to their Scopone places by copying the position of the marker with the same name
// plus "_scopone", so "capture_west_frame" goes where "capture_west_frame_scopone" stands. A part
// or marker that is absent leaves things as they are. Other games return at once.
void ScopaGameScreen::adjustVariation() {
    if (!isScopone()) return;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name :
             {"capture_" + s, "capture_" + s + "_frame", "capture_" + s + "_quantity"})
            if (auto o = part(name))
                if (auto to = part(name.substr(0, name.size()) + "_scopone")) {
                    o->setX(to->x());
                    o->setY(to->y());
                }
        if (seat == "SOUTH" && !landscape()) {
            // The user's pile takes the Scopone place's size too, on the plain frame.
            for (const std::string& name :
                 {"capture_" + s, "capture_" + s + "_frame", "capture_" + s + "_quantity"})
                if (auto o = part(name))
                    if (auto to = part(name + "_scopone")) {
                        o->setWidth(to->width());
                        o->setHeight(to->height());
                    }
            if (auto frame = getObjAs<pf::MovieClip>("capture_" + s + "_frame")) frame->gotoAndStop(1);
        }
        // Only the user's seat and the one opposite move their hand, small avatar and turn marker;
        // West and East keep theirs.
        if (seat == "SOUTH" || seat == "NORTH")
            for (const std::string& name : {"hand_" + s, "avatar_mini_" + s, "current_player_" + s})
                if (auto o = part(name))
                    if (auto to = part(name + "_scopone")) {
                        o->setX(to->x());
                        o->setY(to->y());
                    }
    }
    if (!landscape()) {
        if (auto deck = part("deck"))
            if (auto to = part("deck_scopone")) {
                deck->setX(to->x());
                deck->setY(to->y());
            }
        // These two are relative shifts, unlike the copied positions above, so running the method
        // twice would displace the messages again.
        if (auto msg = part("msg_south")) msg->setY(msg->y() - 100);
        if (auto msg = part("msg_north")) msg->setX(msg->x() + 90);
        hide("deck");
        hide("deck_quantity");
    }
    // Set for Scopone in both orientations; other games left at the top and keep the offsets they
    // had.
    xPlayerHandOffset = 65;
    xHandOffset = 25;
    yHandOffset = 25;
}

// Clears the table before the first deal. Hidden markers keep their position and size, so they can
// still serve as reference places.
void ScopaGameScreen::hideElements() {
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name :
             {"avatar_show_" + s, "avatar_hide_" + s + "2", "avatar_mini_" + s, "hand_" + s, "capture_" + s,
              "capture_" + s + "_quantity", "current_player_" + s, "capture_" + s + "_frame",
              "capture_" + s + "_scopone", "capture_" + s + "_frame_scopone",
              "capture_" + s + "_quantity_scopone", "current_player_" + s + "_scopone",
              "avatar_mini_" + s + "_scopone", "hand_" + s + "_scopone"})
            hide(name);
    }
    for (const char* name : {"community_card_lower", "hand_to_capture", "tips", "scores", "community_card",
                             "deck", "deck_quantity", "carpet"})
        hide(name);
    // The spots of the panel rows: in landscape the panels lie in one row.
    std::vector<std::string> spots = {"line_0_placeholder", "left_placeholder", "right_placeholder"};
    if (!landscape()) spots.insert(spots.end(), {"line_1_placeholder", "line_2_placeholder"});
    for (const auto& name : spots) {
        hide(name);
        if (auto clip = getObjAs<pf::MovieClip>(name)) clip->gotoAndStop(1);
    }
    // Hidden by both visibility and opacity, so showing one of these markers takes both setVisible
    // and a raised alpha.
    for (const char* name : {"cards_marker", "diamonds_marker", "settebello_marker"})
        if (auto m = part(name)) {
            m->setVisible(false);
            m->setAlpha(0);
        }
    // The banner is made transparent, not invisible: its visible flag is untouched, and raising
    // the alpha is enough to show it if that flag is set.
    if (scopaAnimation) {
        scopaAnimation->gotoAndStop(1);
        scopaAnimation->setAlpha(0);
    }
}

// An absent part is ignored, which lets one list of names serve layouts that do not all have the
// same parts.
void ScopaGameScreen::hide(const std::string& name) {
    if (auto o = part(name)) o->setVisible(false);
}

void ScopaGameScreen::setText(const std::string& name, const std::string& text,
                              pf::DisplayObjectContainer* parent) {
    if (auto t = getObjAs<pf::TextField>(name, parent)) t->setText(text);
}

void ScopaGameScreen::translateScores() {
    // Counted in characters, not bytes: "Nós" is three long.
    auto shortLabel = [](const std::string& t) {
        // Holds the byte offset at which each character starts. In UTF-8 a byte of the form
        // 10xxxxxx continues a character and is passed over, so "Nós" gives 0, 1 and 3.
        std::vector<size_t> starts;
        for (size_t i = 0; i < t.size(); ++i)
            if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) starts.push_back(i);
        // Up to five characters stay whole; a longer label keeps its first three and a full stop,
        // so "Nosotros" becomes "Nos.". Cutting at the start of the fourth character never splits
        // one in the middle.
        return starts.size() > 5 ? t.substr(0, starts[3]) + "." : t;
    };
    auto block = getObjAs<pf::MovieClip>("scores");
    if (!block) return;
    // One against one the labels speak of single players, otherwise of teams.
    setText("us", shortLabel(getString(manoChoice ? "me" : "we")), block.get());
    setText("them", shortLabel(getString(manoChoice ? "him" : "they")), block.get());
}

// ---------------------------------------------------------------------- seats

void ScopaGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    // The result holds seat, nick and avatar, in that order, and replaces the arguments from here
    // on. Using the raw position or nick below could make the panel, the scoreboard and the seat
    // disagree.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    const std::string& who = shown[1];
    if (matchScreen) matchScreen->setPlayerNick(seat, who);
    if (scoreboard) {
        // One against one, the opponent shows as the second team.
        std::string* name = seat == "SOUTH" ? &scoreboard->southPlayer
                            : seat == "NORTH"
                                ? (manoChoice ? &scoreboard->eastPlayer : &scoreboard->northPlayer)
                            : seat == "EAST" ? &scoreboard->eastPlayer
                            : seat == "WEST" ? &scoreboard->westPlayer
                                             : nullptr;
        // An unknown seat gives a null pointer and changes no name, though the team names are
        // still refreshed.
        if (name) *name = who;
        scoreboard->updateTeamNames();
    }
    GameScreen::enterPlayer(seat, who, shown[2]);
}

void ScopaGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    CaptureTableParts::showVipMark(*this, position, isVip);
}

void ScopaGameScreen::hideHand(const std::string& position) {
    // Seats are kept in upper case: a lower-case name would leave its player seated.
    GameScreen::hideHand(TableText::upperKey(position));
}

void ScopaGameScreen::showAvatars() {
    // Shown at the opacity the hand's end left them: the next deal fades them in.
    for (const auto& seat : directions)
        if (!getNickByPosition(seat).empty())
            if (auto a = getObj("avatar_hide_" + TableText::lowerKey(seat))) a->setVisible(true);
}

// The caller's tags are not used; the base always gets this fixed list.
void ScopaGameScreen::initMatchmakingTags(const std::vector<std::string>&) {
    GameScreen::initMatchmakingTags({"geral", "cartas", "scopa"});
}

// ---------------------------------------------------------------------- turns

void ScopaGameScreen::setCurrentPlayer(const std::string& position) {
    // An empty seat is ignored, so the turn stays where it is.
    if (position.empty()) return;
    // Recorded at once, while the visible change waits for its step. Until that step runs, this
    // seat and currentPlayerPosition can differ.
    lastCurrentPlayerAlreadyReceived = position;
    auto step = pf::Tween::delayedCall(TURN_STEP_S, [this, position] { setCurrentPlayerTimeline(position); },
                                       {.owner = owner()});
    // Steps run in the order they were appended, so this queue mirrors those still waiting. With
    // NORTH and then EAST queued, NORTH's step removes the first entry and leaves EAST's.
    setPlayerTweens.push_back(step);
    animTimeline->append(step);
}

void ScopaGameScreen::setCurrentPlayerTimeline(const std::string& position) {
    // The step now running is the oldest one. The check for an empty queue covers a call that did
    // not come through it, as popping an empty container is undefined.
    if (!setPlayerTweens.empty()) setPlayerTweens.pop_front();
    // Done before the base call below, while currentPlayerPosition still names the seat that had
    // the turn; afterwards the old glow could no longer be found.
    if (auto before = getSeatAvatar(currentPlayerPosition))
        if (auto glow = before->getChildByName("glow")) glow->setVisible(false);
    createWeights();
    GameScreen::setCurrentPlayer(position);
    auto avatar = getSeatAvatar(position);
    if (avatar)
        if (auto glow = avatar->getChildByName("glow")) glow->setVisible(true);
    // Against bots the user's turn animation starts here, with -1 where showNewPlayTimeScopa
    // passes a play time.
    if (position == myPlayerPos && turns().isPlayingWithBots() && avatar)
        newCurrentPlayerAnim(avatar, -1, position, false);
    const bool mine = position == myPlayerPos;
    isMyTurnToPlay = mine;
    // Drops the card clicked and the options offered in the previous turn, so that they cannot
    // carry over into this one.
    clickedCard = nullptr;
    draggingOptions.clear();
    // The user's hand is refreshed on every seat's turn. Selection is cleared each time, but cards
    // are enabled and their play options worked out only when the turn is the user's.
    for (const auto& c : getHandList(myPlayerPos)) {
        c->setSelected(false);
        if (mine) {
            enableCardToPlay(c);
            checkBelotePts(checkPlayOptions(c), c);
        } else {
            c->showBelotePts(!c->fliped(), c->getWeight(), false);
        }
        c->showCard(false);
    }
    // Cleared when a turn starts with exactly four cards on the table; any other number leaves the
    // flag as it is.
    if (communityCards.size() == 4) firstDistribution = false;
}

// A seat without an avatar is ignored. The user's own seat gets the current-player animation, the
// others the base's play-time display.
void ScopaGameScreen::showNewPlayTimeScopa(int playTime, const std::string& pos) {
    auto avatar = getSeatAvatar(pos);
    if (!avatar) return;
    if (pos == myPlayerPos)
        newCurrentPlayerAnim(avatar, playTime, pos);
    else
        showNewPlayTime(playTime, pos, avatar);
}

void ScopaGameScreen::beginConfirmation() {
    // These rooms skip the base's confirmation and go on to the match-length dialog, except
    // training Scopa, which gets no such dialog here.
    if (roomType == "GALERA" || roomType == "TREINO" || roomType == "FACEBOOK") {
        closeGameModeSelect();
        if (landscape()) adjustLandscape();
        if (!(gameType == "SCOPA" && isTreino())) createGameDurationScreen();
        return;
    }
    GameScreen::beginConfirmation();
}

// ---------------------------------------------------------------------- looks

bool ScopaGameScreen::isNapolitanCard() const {
    std::string style = cardsType;
    // Drops one trailing letter a or b, in either case, before comparing, so the Napolitan style
    // followed by "a", as the tutorial stores it, still counts. The empty test must come first,
    // because back() on an empty string is undefined.
    if (!style.empty() && std::string("abAB").find(style.back()) != std::string::npos) style.pop_back();
    return TableText::upperKey(style) == Card::NAPOLITAN;
}

// Restyles the cards in hands, piles, the table rows and the deck, so that no card keeps the old
// style; null entries are skipped. The style is stored first because the tips frame is chosen from
// it.
void ScopaGameScreen::changeCardType(const std::string& cardType) {
    cardsType = cardType;
    auto restyle = [this](const CardPtr& c) {
        if (!c) return;
        c->changeCardType(cardsType);
    };
    for (auto& [seat, hand] : handCards)
        for (const auto& c : hand) restyle(c);
    for (auto& [seat, pile] : pileCards)
        for (const auto& c : pile) restyle(c);
    for (const auto& c : communityCards) restyle(c);
    for (const auto& c : deckList) restyle(c);
    if (auto tips = getObjAs<pf::MovieClip>("tips")) tips->gotoAndStop(isNapolitanCard() ? 1 : 3);
}

// The first matching line wins, and level and colour weigh the same within a line. Level
// "RANKEADAPRO_5" with a blue table therefore gives frame 2, not 3. With no match the carpet stays
// on frame 1.
int ScopaGameScreen::carpetFrame() const {
    const std::string level = looks().tableTypeRankeada;
    const std::string colour = CosmeticChoices::getTableColor(gameType, level);
    if (level == "RANKEADAPRO_3" || level == "RANKEADAPRO_4" || colour == "blue") return 2;
    if (level == "RANKEADAPRO_5" || level == "RANKEADAPRO_6" || colour == "red") return 3;
    if (level == "RANKEADAPRO_7" || colour == "black") return 4;
    return 1;
}

void ScopaGameScreen::setTableType(const std::string& tableType, bool useTypeForColor) {
    if (auto carpet = getObjAs<pf::MovieClip>("carpet")) carpet->gotoAndStop(carpetFrame());
    setLogoVexaCarpet();
    GameScreen::setTableType(tableType, useTypeForColor);
}

// The logo is a child of the carpet and its frame follows the language, so it is set again both
// when the table type changes and when the language does.
void ScopaGameScreen::setLogoVexaCarpet() {
    auto carpet = getObjAs<pf::MovieClip>("carpet");
    if (!carpet) return;
    if (auto logo = getObjAs<pf::MovieClip>("logo", carpet.get()))
        logo->gotoAndStop(ResourceBundle::getLocaleFrame());
}

void ScopaGameScreen::languageChanged() {
    GameScreen::languageChanged();
    setLogoVexaCarpet();
    translateScores();
    if (matchScreen) matchScreen->translateTexts();
    // Only a set-up dialog still on display is translated; the cast and the parent test leave out
    // another kind of screen and one already closed.
    if (auto d = std::dynamic_pointer_cast<ConfigsDialog>(gameManoChoice); d && d->parent())
        d->translateModeTexts();
}

// ---------------------------------------------------------------------- the training engine

void ScopaGameScreen::initAutobot(bool loadGame) {
    if (loadGame) {
        // The callback stores the engine before attachEngine runs, because attachEngine works on
        // the member.
        const auto restored =
            TableEngineLink::restore<ScopaSystem>(*this, [this](const std::shared_ptr<ScopaSystem>& saved) {
                engine = saved;
                attachEngine();
                engine->setGameType(gameType);
            });
        // A save the engine refused leaves no engine, so that a new match starts.
        if (!restored) engine.reset();
        // Neither a restored match nor a failed restore enables the tutorial here. After a failure
        // buildTable sees no engine and starts afresh.
        enableTutorial = false;
        return;
    }
    // The engine being replaced is cut off from the table first, so that two engines never drive
    // it together.
    if (engine) engine->setGui({});
    TableEngineLink::create<ScopaSystem>(
        *this, [](std::weak_ptr<SystemTable> link) { return std::make_shared<ScopaSystem>(std::move(link)); },
        [this](const std::shared_ptr<ScopaSystem>& made) {
            engine = made;
            // Set before the engine is started below, so that the match begins as one against one.
            if (manoChoice) engine->mano = true;
            attachEngine();
            engine->setGameType(gameType);
        });
    // Started only after the callback has given the engine its timers, facts and game type.
    engine->setStartScopa();
    engine->onBeginConfirmation();
    enableTutorial = tutorialDue();
}

bool ScopaGameScreen::quickStartDue() const {
    return gameType == "SCOPA" && isTreino() && ScopaSystem::needShowTutorial(gameType, ScopaFacts::fromApp());
}

// A remote switch on top of quickStartDue. It defaults to on, and any value other than exactly
// "true" turns the tutorial off.
bool ScopaGameScreen::tutorialDue() const {
    return quickStartDue() && RemoteConfigFirebase::getString("SHOW_SCOPA_TUTORIAL", "true") == "true";
}

// Needs engine to be set already, and the table to be owned by a shared_ptr, as shared_from_this
// requires; it therefore cannot run from the constructor.
void ScopaGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    ScopaFacts facts = ScopaFacts::fromApp();
    CaptureTableParts::addTrainingHooks(*this, facts);
    // The table holds the engine and the engine is given these facts, so a strong pointer here
    // would form a cycle and keep both alive.
    std::weak_ptr<ScopaGameScreen> self = std::static_pointer_cast<ScopaGameScreen>(shared_from_this());
    facts.skipLevelChoice = [] { BotDificultyDialog::ignoreSelection(); };
    facts.useTutorialDeck = [self] {
        const std::string style = std::string(Card::NAPOLITAN) + "a";
        // The style is stored even if the table has gone; only the restyling needs a live table.
        CosmeticChoices::setCardType("SCOPA", style);
        // The tutorial's cards are dealt in the style just stored.
        if (auto table = self.lock()) table->changeCardType(style);
    };
    // Comes last because the facts are moved away: a hook set on the local copy after this would
    // not reach the engine.
    engine->setFacts(std::move(facts));
}

Logger& ScopaGameScreen::log() {
    static Logger& l = Logger::getLogger("ScopaGameScreen");
    return l;
}

// ---------------------------------------------------------------------- teardown

void ScopaGameScreen::deInit() {
    // Both timers stop before the base tears the table down, so that neither fires on a table
    // being dismantled. The capture timer may never have been created, hence the test.
    durationTimer.stop();
    if (captureTimer) captureTimer->stop();
    GameScreen::deInit();
}

}  // namespace zt
