/*
 * Builds the table for four rummy-style games and connects it to the engine that drives it.
 * buildTable sets the spacing for the game, puts the table clip into its starting state and, in
 * practice play against bots, takes over a running engine, restores a saved one or creates a new
 * one. Restored and new engines pass through attachEngine, which hands them timers and callbacks
 * into the app. The engine then acts on the table through the methods registered by name in
 * addCachetaMethods. Game differences are decided by isCacheta, isPifPaf, isChinchon and
 * isGinRummy, and clips are found by name, with missing ones mostly skipped.
 */
#include "cacheta/CachetaGameScreen.h"

#include <utility>

#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaTableLog.h"
#include "cacheta/system/CachetaSystem.h"
#include "game/DIVUUser.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zt {

// Returns a reference to a function-local static, so the same call serves to read the flag and to
// set it. The value is shared by every table in the process and outlives each screen.
bool& CachetaGameScreen::FORCE_FACEUP() {
    static bool faceUp = false;
    return faceUp;
}

// The running system is only stored here; buildTable decides later whether it can be continued.
CachetaGameScreen::CachetaGameScreen(const std::string& type, const std::string& room,
                                     const std::string& player, const pf::Value& extra, bool bot, bool load,
                                     std::shared_ptr<CachetaSystem> localSystemContinue)
    : RummyGameScreen("CachetaGameScreen", type, room, player, extra, bot, load),
      localSystemContinue_(std::move(localSystemContinue)) {}

// The engine is shared and may outlive the screen, so its link to the table is emptied before the
// members go.
CachetaGameScreen::~CachetaGameScreen() {
    if (engine) engine->setGui({});
}

// ---------------------------------------------------------------------- calls

void CachetaGameScreen::addCachetaMethods(pf::MethodTable& t) {
    // The strings are the names callers use, so renaming a C++ method must leave them alone. The
    // braced lists hold default arguments: enterPlayer takes three strings and lists one default,
    // for the avatar. Two names lead to wrappers instead of the method of the same name:
    // endDistribution to endDistributionCall and moveHandToBoard to moveHandToBoardCall.
    const pf::Value null = pf::Value::null();
    t.add("enterPlayer", &CachetaGameScreen::enterPlayer, {pf::Value("")})
        .add("setCurrentPlayer", &CachetaGameScreen::setCurrentPlayer)
        .add("beginDistributionCacheta", &CachetaGameScreen::beginDistributionCacheta, {pf::Value(false)})
        .add("distributeCardsCacheta", &CachetaGameScreen::distributeCardsCacheta,
             {null, null, pf::Value(false), pf::Value(""), null, pf::Value(false)})
        .add("createDeck", &CachetaGameScreen::createDeck, {pf::Value(false)})
        .add("moveTrashToDrawDeck", &CachetaGameScreen::moveTrashToDrawDeck)
        .add("boughtFromDrawDeck", &CachetaGameScreen::boughtFromDrawDeck, {null})
        .add("boughtDiscardPile", &CachetaGameScreen::boughtDiscardPile)
        .add("discardCard", &CachetaGameScreen::discardCard, {pf::Value(0), pf::Value(true)})
        .add("showHighlightOnTrashCard", &CachetaGameScreen::showHighlightOnTrashCard)
        .add("stopHighlightOnTrashCard", &CachetaGameScreen::stopHighlightOnTrashCard, {pf::Value("")})
        .add("showOnGoodBaloon", &CachetaGameScreen::showOnGoodBaloon, {pf::Value("")})
        .add("setPlayersOnGood", &CachetaGameScreen::setPlayersOnGood)
        .add("setHasToGoOut", &CachetaGameScreen::setHasToGoOut)
        .add("handSorted", &CachetaGameScreen::handSorted)
        .add("endDistribution", &CachetaGameScreen::endDistributionCall)
        .add("moveHandToBoard", &CachetaGameScreen::moveHandToBoardCall, {null})
        .add("moveCardsToMeld", &CachetaGameScreen::moveCardsToMeld)
        .add("onUndercut", &CachetaGameScreen::onUndercut, {pf::Value(0), pf::Value(0), pf::Value(0)})
        .add("endMatch", &CachetaGameScreen::endMatch)
        .add("endGame", &CachetaGameScreen::endGame, {null})
        .add("updatePoints", &CachetaGameScreen::updatePoints, {pf::Value(false), pf::Value(true)})
        .add("beginRefresh", &CachetaGameScreen::beginRefresh)
        .add("endRefresh", &CachetaGameScreen::endRefresh)
        .add("showNewPlayTimeCacheta", &CachetaGameScreen::showNewPlayTimeCacheta, {pf::Value(false)})
        .add("showPassButton", &CachetaGameScreen::showPassButton)
        .add("showRePassButton", &CachetaGameScreen::showRePassButton)
        .add("onNeedBuyDeck", &CachetaGameScreen::onNeedBuyDeck)
        .add("setDuration", &CachetaGameScreen::setDuration)
        .add("setBuying", &CachetaGameScreen::setBuying)
        .add("setIsTutorial", &CachetaGameScreen::setIsTutorial)
        .add("getDisableBuy", &CachetaGameScreen::getDisableBuy)
        .add("currentTutorialFrame", &CachetaGameScreen::currentTutorialFrame)
        .add("setScoreboardElapsed", &CachetaGameScreen::setScoreboardElapsed)
        .add("setShowTutorial", &CachetaGameScreen::setShowTutorial)
        .add("naboaTutorialVisible", &CachetaGameScreen::naboaTutorialVisible)
        .add("ignoreBotLevelSelection", &CachetaGameScreen::ignoreBotLevelSelection)
        .addRaw<CachetaGameScreen>("showLoadingIcon",
                                   [](CachetaGameScreen& s, const pf::List&) {
                                       // Bound by hand because there is no result to convert; the
                                       // caller gets an empty Value.
                                       s.showLoadingIcon();
                                       return pf::Value();
                                   })
        .addRaw<CachetaGameScreen>("getScoreboard", [](CachetaGameScreen& s, const pf::List&) {
            // The cast to pf::Object is what lets the scoreboard travel inside a Value. A table
            // without a scoreboard answers null.
            return s.scoreboard ? pf::Value(std::static_pointer_cast<pf::Object>(s.scoreboard))
                                : pf::Value::null();
        });
}

// Every name here is also registered in addCachetaMethods, so a rename has to be made in both
// places. The list is built on the first call and then returned by reference.
const std::vector<std::string>& CachetaGameScreen::engineOnlyMethods() {
    static const std::vector<std::string> names = {"setDuration",
                                                   "setBuying",
                                                   "setIsTutorial",
                                                   "getDisableBuy",
                                                   "currentTutorialFrame",
                                                   "setShowTutorial",
                                                   "naboaTutorialVisible",
                                                   "setScoreboardElapsed",
                                                   "ignoreBotLevelSelection",
                                                   "getScoreboard"};
    return names;
}

// The match is exact, and the accepted name differs from the "CachetaGameScreen" that the
// constructor passes to the base.
bool CachetaGameScreen::hasClassAvailableForInvocation(const std::string& className) const {
    return className == "CachetaScreenUserInterface";
}

// Registration comes first on each call. The orientation is read at this moment, so the returned
// clip suits only the layout in force when it was made.
pf::MovieClipPtr CachetaGameScreen::getGameScreen() {
    CachetaClips::registerAll();
    return CachetaClips::cachetaScreen(Screen::isLandscape());
}

// The final 9 covers both Cacheta and Pif Paf.
int CachetaGameScreen::getDefaultHandSize() const {
    if (isGinRummy()) return 10;
    if (isChinchon()) return 7;
    return 9;
}

// The button has separate frames for each locale, so its frame is chosen again once the base has
// switched language: state 2 when the user is on good, otherwise 1.
void CachetaGameScreen::languageChanged() {
    GameScreen::languageChanged();
    updateOnGoodButton(isOnGood ? 2 : 1);
}

// ---------------------------------------------------------------------- construction

void CachetaGameScreen::applyLayoutConstants() {
    // Run this once per screen. The upright branch subtracts from the current values, and Cacheta
    // and Pif Paf set no spacing of their own here, so a second run would squeeze their cards
    // again. In Chinchón the south spacing goes from 79 to 69 upright and the other hands from 35
    // to 31, while the south margin is replaced outright, 55 becoming 30.
    if (isChinchon()) {
        southHandCardSpacing = 79;
        southHandCardsMargin = 55;
        otherHandsCardSpacing = 35;
        spaceBetweenMeldCards = 60;
        spaceBetweenMelds = 30;
        minCardsToKnock = 6;
        maxDeadWood = 3;
    } else if (isGinRummy()) {
        southHandCardSpacing = 62;
        minCardsToKnock = 6;
        maxDeadWood = 10;
    }
    VISIBLE_EACH_N_CARDS = isCacheta() ? 12 : isPifPaf() ? 16 : 10;
    PILE_Y_FACTOR = isPifPaf() ? 4 : 3;
    if (Screen::isLandscape()) {
        maxDeadWoodW = 360;
    } else {
        southHandCardSpacing -= 10;
        otherHandsCardSpacing -= 4;
        if (isChinchon()) {
            southHandCardsMargin = 30;
            northHandCardsMargin = 10;
        }
    }
}

// The layout constants are set before initScreen prepares the clips. Only a practice table with
// autoBot gets an engine here; any other table is complete after initScreen. The three sources of
// an engine are tried in order, and the first that succeeds ends the search.
void CachetaGameScreen::buildTable() {
    meldSearch_ = CachetaFacts::fromApp();
    applyLayoutConstants();
    initScreen();
    if (!autoBot || !isTreino()) return;
    // The exchange empties the member, so a system handed over is tried only once. If it cannot be
    // continued, the code goes on to the saved game and then to a new one.
    if (auto running = std::exchange(localSystemContinue_, nullptr); running && continueLocalSystem(running))
        return;
    // A failed restore returns false and falls through to a fresh engine, so a missing save still
    // leads to a playable table.
    if (loadGame_ && restoreLocalSystem()) return;
    createLocalSystem();
}

// Brings the clip to its state before a deal: most parts hidden, handlers attached, resting
// positions noted. The order matters in places, above all around the seat loop and the change to
// directions after it.
void CachetaGameScreen::initScreen() {
    hideLoadingIcon();
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setVisible(false);
    }
    for (const char* name : {"ginrummy_pass", "chinchonAnime", "deck"}) hideChild(name);
    // Clicks on the stock arrive through deck_hit_area, so the deck picture takes no mouse input
    // even once it is shown.
    for (const char* name : {"chinchonAnime", "deck"})
        if (auto o = getObjAs<pf::InteractiveObject>(name)) o->setMouseEnabled(false);
    // Chinchón and Gin Rummy use the knock button and north_points_rummy; the other two games use
    // cacheta_na_boa and north_points. Each branch hides the pair its game does not use, and
    // getPointsClip makes the same choice for north's count.
    if (isChinchonOrGinRummy()) {
        hideChild("north_points");
        hideChild("cacheta_na_boa");
    } else {
        hideChild("ginrummy_knock");
        hideChild("north_points_rummy");
    }
    // This loop runs before directions is cut to two seats below, so the clips of seats that a
    // two-player game leaves empty are hidden as well.
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        for (const char* prefix : {"avatar_show_", "avatar_mini_", "hand_", "current_player_"})
            hideChild(prefix + s);
        hideChild("avatar_hide_" + s + "2");
        if (auto points = getPointsClip(seat)) {
            // Where a count's grow and shrink return to.
            if (auto counter = std::dynamic_pointer_cast<RummyPointsClip>(points)) counter->recordOriginal();
            points->setVisible(false);
        }
        if (auto icon = getObj("naboa_" + s)) {
            icon->setVisible(false);
            // Adding the icon to guiLayer takes it out of its former parent. naBoaIcons keeps a
            // handle to it under the seat name as spelled in directions.
            guiLayer->addChild(icon);
            naBoaIcons[seat] = icon;
        }
        for (const char* prefix : {"na_boa_ballon_", "action_balloon_"})
            if (auto balloon = getObjAs<pf::MovieClip>(prefix + s)) {
                balloon->setVisible(false);
                // Stopped as well as hidden, so the balloon's timeline does not run on unseen.
                balloon->stop();
            }
    }
    // Only Cacheta seats four. The loop above did not touch avatar_hide_west and avatar_hide_east,
    // so they have to be hidden here.
    if (!isCacheta()) {
        directions = {"NORTH", "SOUTH"};
        for (const char* name :
             {"avatar_show_west", "avatar_hide_west", "avatar_show_east", "avatar_hide_east"})
            hideChild(name);
    }
    if (auto d = getObj("discard")) {
        // Made transparent instead of hidden because the clip also serves as a place and a drop
        // target. trash_area carries the same handler but starts out hidden.
        d->setAlpha(0);
        // Handlers that capture this are registered together with owner(), the same kind of token
        // that attachEngine tests before it touches the screen.
        d->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { trashAnimation(); }, owner());
    }
    if (auto area = getObj("trash_area")) {
        area->setVisible(false);
        area->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { trashAnimation(); }, owner());
    }
    hideChild("vira");
    hideChild("sort_button");
    if (auto sort = getObjAs<pf::MovieClip>("sort_button")) sort->setButtonMode(true);
    if (auto knock = getKnockButton()) {
        knock->setVisible(false);
        knock->stop();
        knock->setButtonMode(true);
        knock->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { onGoodClicked(); }, owner());
        Screen::addFeedback(knock.get());
    }
    updateOnGoodButton(isCacheta() ? 1 : 2);
    if (auto pass = getObjAs<pf::MovieClip>("ginrummy_pass"))
        pass->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { onPassClicked(); }, owner());
    for (const char* name : {"firstMeldCardSouth", "firstMeldCardNorth", "jokers_panel"}) hideChild(name);
    if (auto panel = getObjAs<pf::InteractiveObject>("jokers_panel")) panel->setMouseEnabled(false);
    initLists();
    if (auto felt = getObj("table"))
        felt->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onClickedBoard(&e); }, owner());
    if (auto hit = getObj("deck_hit_area"))
        hit->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { deckAreaClicked(&e); }, owner());
    updateScoreboardIndex();
    // Empty seats show the placeholder frame until enterPlayer moves the clip to "inGame".
    for (const char* seat : {"east", "north", "west", "south"})
        if (auto avatar = getObjAs<pf::MovieClip>(std::string("avatar_hide_") + seat))
            avatar->gotoAndStop("placeHolder");
    isMyPlayerKicked = false;
    hideActionButtons();
    initDeadwoodBoxes();
    for (const char* name : {"melds_area_south", "melds_area_north"}) hideChild(name);
    // The end of a Chinchón or Gin Rummy hand slides these off the felt; each deal brings them back.
    if (auto knock = getKnockButton()) knockButtonOriginalX_ = knock->x();
    if (auto panel = getObj("jokers_panel")) jokersPanelOriginalX_ = panel->x();
}

void CachetaGameScreen::hideActionButtons() {
    // The table clip's buy-action panel: these tables act through the piles and cards instead.
    for (const char* name :
         {"deckIndicator", "discardIndicator", "buyActionTitle", "buyFromDeck", "buyFromDiscard"})
        hideChild(name);
    buttonsAreVisible = false;
}

// A table that has no timeline yet counts as having nothing pending.
int CachetaGameScreen::getTotalPendingAnimes() const {
    return animTimeline ? static_cast<int>(animTimeline->getChildren().size()) : 0;
}

// Spreads the spare height of a tall upright screen over the table, with larger shifts for parts
// nearer the user. With a maximum height of 1309 the spare is 1309 - 1137 - 32 = 140, so the
// buttons move down 140, the south melds 84, the piles 70, the north melds 42 and the jokers panel
// 28. Up to 1169 nothing moves. The shifts add to the current y, so this must run only once on a
// freshly built clip.
void CachetaGameScreen::ultraWidePortraitAdjustChildY() {
    if (!gameScreen || Screen::isLandscape() || hasAds()) return;
    const double diff = Screen::getMaxH() - 1137 - 32;
    if (diff <= 0) return;
    auto move = [this, diff](const std::string& name, double factor) {
        if (auto o = getObj(name)) o->setY(o->y() + diff * factor);
    };
    for (const char* name : {"cacheta_na_boa", "ginrummy_knock", "sort_button", "buyActionTitle",
                             "buyFromDeck", "buyFromDiscard"})
        move(name, 1);
    for (const char* name : {"firstMeldCardSouth", "melds_area_south", "deadwoodPoints", "deadwood_box_left",
                             "deadwood_box_center", "deadwood_box_right"})
        move(name, 0.6);
    move("errorMessage", 0.55);
    // Recorded after the move, so that it holds the strip's shifted resting place and not the
    // designed one.
    if (auto strip = getObj("errorMessage")) oldErrorY = strip->y();
    for (const char* name :
         {"deck", "deck_hit_area", "trash_area", "discard", "vira", "deckIndicator", "discardIndicator"})
        move(name, 0.5);
    for (const char* name : {"firstMeldCardNorth", "melds_area_north", "opp_deadwood_box_left",
                             "opp_deadwood_box_center", "opp_deadwood_box_right", "deadwoodPointsOpp"})
        move(name, 0.3);
    move("jokers_panel", 0.2);
    move("myPlayerArea", 0.95);
    // With a spare of 140, south moves 133, the side seats 77 and north 28. All four seats are
    // named outright because directions may already be down to two; names without a clip are
    // skipped in addY.
    for (const char* seat : {"SOUTH", "EAST", "WEST", "NORTH"})
        addY(seat, diff * (std::string(seat) == "SOUTH" ? 0.95 : std::string(seat) == "NORTH" ? 0.2 : 0.55));
}

// Moves everything that belongs to one seat by the same amount, so its hand, avatar, messages and
// balloons stay aligned. The points clip goes through getPointsClip because north's has a
// different name in Chinchón and Gin Rummy.
void CachetaGameScreen::addY(const std::string& direction, double diff) {
    const std::string s = TableText::lowerKey(direction);
    std::vector<std::string> names;
    for (const char* prefix : {"avatar_show_", "avatar_mini_", "hand_", "current_player_", "msg_",
                               "msg_waiting_", "na_boa_ballon_", "naboa_", "action_balloon_"})
        names.push_back(prefix + s);
    names.push_back("avatar_hide_" + s + "2");
    for (const auto& name : names)
        if (auto o = getObj(name)) o->setY(o->y() + diff);
    if (auto points = getPointsClip(direction)) points->setY(points->y() + diff);
}

// The scoreboard is raised first and the lesson second, since whichever is added last ends up on
// top. Swapping the two would put the scoreboard over the lesson.
void CachetaGameScreen::updateScoreboardIndex() {
    if (scoreboard && scoreboard->parent()) moveToTop(scoreboard);
    // The lesson's overlay stays above the scoreboard.
    const auto& lesson = tutorial_.overlay();
    // The overlay is added again only if it already sits in guiLayer, so this call reorders it but
    // never takes it from another parent.
    if (lesson.onTable() && guiLayer && lesson.clip()->parent() == guiLayer.get())
        guiLayer->addChild(lesson.clip());
}

// ---------------------------------------------------------------------- seats and look-ups

void CachetaGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                    const std::string& avatar) {
    // The handler may replace the seat, nick and avatar. Each part that it leaves out of a shorter
    // result falls back to the argument as received.
    const auto handled = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string seat = handled.size() > 0 ? handled[0] : position;
    const std::string name = handled.size() > 1 ? handled[1] : nick;
    const std::string picture = handled.size() > 2 ? handled[2] : avatar;
    // In the two-player games the scoreboard files the south player under EAST. Only the
    // scoreboard sees this: the avatar clip and the base class still get SOUTH.
    if (scoreboard) scoreboard->enterPlayerCacheta(!isCacheta() && seat == "SOUTH" ? "EAST" : seat, name);
    if (auto clip = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        clip->gotoAndStop("inGame");
    GameScreen::enterPlayer(seat, name, picture);
}

// The seat may come in upper or lower case. The result is null when the clip is missing or is not
// a movie clip, so callers test it before use.
pf::MovieClipPtr CachetaGameScreen::getPointsClip(const std::string& direction) const {
    if (isChinchonOrGinRummy() && TableText::lowerKey(direction) == "north")
        return getObjAs<pf::MovieClip>("north_points_rummy");
    return getObjAs<pf::MovieClip>(TableText::lowerKey(direction) + "_points");
}

// Returns the live list, so changes by the caller change the table's hand. Any name other than
// north, west or east, an empty one included, gives the south hand.
CachetaGameScreen::Cards& CachetaGameScreen::getHandList(const std::string& position) {
    const std::string p = TableText::lowerKey(position);
    if (p == "north") return northHandList;
    if (p == "west") return westHandList;
    if (p == "east") return eastHandList;
    return southHandList;
}

// Empty slots in the list are skipped, and if two cards share an id the first one is returned.
CardPtr CachetaGameScreen::getCardAtList(const std::string& cardId, const Cards& list) const {
    for (const auto& c : list)
        if (c && c->value() == cardId) return c;
    return nullptr;
}

// The hands are searched south, north, west, east, and the first match wins. Cards that are in no
// hand give null.
CardPtr CachetaGameScreen::getCard(const std::string& cardId) const {
    for (const Cards* list : {&southHandList, &northHandList, &westHandList, &eastHandList})
        if (auto c = getCardAtList(cardId, *list)) return c;
    return nullptr;
}

// The second value points at the member list that holds the card, so a caller can remove the card
// from that hand directly. Both values are null when no hand has it.
std::pair<CardPtr, CachetaGameScreen::Cards*> CachetaGameScreen::getCardAndHand(const std::string& cardId) {
    return getCardFromList({&southHandList, &northHandList, &westHandList, &eastHandList}, cardId);
}

std::pair<CardPtr, CachetaGameScreen::Cards*> CachetaGameScreen::getCardFromList(
    const std::vector<Cards*>& lists, const std::string& cardId) const {
    // Null entries in the list of hands are passed over.
    for (Cards* list : lists)
        if (auto c = list ? getCardAtList(cardId, *list) : nullptr) return {c, list};
    return {nullptr, nullptr};
}

// ---------------------------------------------------------------------- the local engine

void CachetaGameScreen::createLocalSystem() {
    // The previous engine is cut off before it is replaced; otherwise, if something still held it,
    // it could go on driving this table beside the new one.
    if (engine) engine->setGui({});
    TableEngineLink::create<CachetaSystem>(
        *this,
        [](std::weak_ptr<SystemTable> link) {
            auto made = std::make_shared<CachetaSystem>();
            made->setGui(std::move(link));
            return made;
        },
        [this](const std::shared_ptr<CachetaSystem>& made) {
            // The code after create uses engine straight away, so this callback must have stored
            // it by the time create returns.
            engine = made;
            attachEngine();
        });
    // The game type has to be in place before onBeginConfirmation starts the engine on its game.
    engine->setGameType(gameType);
    engine->onBeginConfirmation();
}

// True means a saved engine was found and attached. Unlike createLocalSystem, this does not call
// onBeginConfirmation, as the saved game is already under way.
bool CachetaGameScreen::restoreLocalSystem() {
    return TableEngineLink::restore<CachetaSystem>(*this,
                                                   [this](const std::shared_ptr<CachetaSystem>& saved) {
                                                       engine = saved;
                                                       attachEngine();
                                                       saved->setGameType(gameType);
                                                   }) != nullptr;
}

// Gives the engine its timers and the callbacks through which it asks the app for things. The
// engine may keep these callbacks longer than the screen exists, so those that depend on the
// screen carry the owner token and check it first.
void CachetaGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    CachetaFacts facts = CachetaFacts::fromApp();
    pf::OwnerRef alive = owner();
    // Copied so that drawBots can use the game name without reaching back into the screen.
    const std::string game = gameType;
    facts.drawBots = [game] {
        auto map = TableSeats::getMapByPositionOfOfflineBotsIndex(game);
        // The result is positional: west, north, east.
        return std::vector<int>{map->get("WEST").toInt(), map->get("NORTH").toInt(),
                                map->get("EAST").toInt()};
    };
    facts.chooseDifficulty = [this, alive](std::function<void(int, int)> done) {
        if (!alive.alive()) return;
        // An earlier dialog still on display is removed first, so two level choices never stack.
        if (bots().botDificultyDialog && bots().botDificultyDialog->parent())
            bots().botDificultyDialog->parent()->removeChild(bots().botDificultyDialog);
        auto dialog = std::make_shared<BotDificultyDialog>();
        // The dialog stores the callback passed to init. Capturing a shared pointer there would
        // make the dialog own itself and never be freed, hence the weak one.
        std::weak_ptr<BotDificultyDialog> weakDialog = dialog;
        dialog->init([this, alive, done, weakDialog](int chosen) {
            if (!alive.alive()) return;
            // The match length picked with the level (none in the games that count down).
            const auto picked = weakDialog.lock();
            const int duration = picked ? picked->currentDuration : 0;
            bots().botDificultyDialog.reset();
            done(chosen, duration);
        });
        bots().botDificultyDialog = dialog;
        guiLayer->addChild(dialog);
    };
    // Reports true only when an advert hook is installed and that hook itself returns true; with
    // no hook or no screen the answer is false.
    facts.showInterstitial = [alive] {
        if (!alive.alive()) return false;
        auto& hooks = ScreenHooks::hooks();
        return hooks.showAdInterestitial && hooks.showAdInterestitial(true);
    };
    // Uses only the global user, so it needs no owner check. With no user the answer is false.
    facts.passUser = [] {
        auto user = DIVUUser::getInstance();
        return user && user->passportUser();
    };
    // The facts are moved into the engine, so every callback has to be filled in before this line.
    engine->setFacts(std::move(facts));
}

// The icon is held back while the lesson is showing.
void CachetaGameScreen::showOrientationChangeIcon() {
    if (!tutorial_.visible()) GameScreen::showOrientationChangeIcon();
}

// The entry for calls by name: it closes the lesson before the melds are laid out. Calling
// moveHandToBoard directly skips that step.
void CachetaGameScreen::moveHandToBoardCall(const std::string& position, const std::vector<Ids>& melds,
                                            const pf::MapPtr& points) {
    tutorial_.closeTutorial(false);
    moveHandToBoard(position, melds, points);
}

void CachetaGameScreen::ignoreBotLevelSelection() {
    BotDificultyDialog::ignoreSelection();
}

void CachetaGameScreen::setScoreboardElapsed(double elapsedMs) {
    // Written as a negated range test so that NaN is rejected too, since every comparison with NaN
    // is false. The bounds also keep the conversion to int64_t below within range.
    if (!(elapsedMs > -1e15 && elapsedMs < 1e15) || !scoreboard) return;
    // Turns an elapsed time into a start time on this event loop's clock: with now at 100000 and
    // 30000 ms elapsed, start becomes 70000.
    scoreboard->start = static_cast<int64_t>(static_cast<double>(pf::EventLoop::current().now()) - elapsedMs);
}

}  // namespace zt
