/*
 * Runs the domino table: it builds the clips, offers the calls a server or local referee makes by
 * name, and in offline training creates or restores the referee itself. buildTable looks up the
 * parts, measures them for the line and hand layouts, and starts the referee last, when the table
 * can answer it. In training the match length then passes through beginConfirmation and
 * setTotalMatchPointsAndInitGame, which tells both the panel and the referee. Seat changes go to
 * the base table and are mirrored on the end-of-hand panel or scoreboard. deInit cancels pending
 * work before the base class takes the table down.
 */
#include "domino/DominoGameScreen.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "domino/DominoClips.h"
#include "domino/system/DominoSystem.h"
#include "game/GameType.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/screen/ToastPlayer.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/OfflineBotsIndexCall.h"
#include "graphics/table/PlaceGlide.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string lowerText(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool sameType(const std::string& a, const std::string& b) {
    return lowerText(a) == lowerText(b);
}

}  // namespace

// Nothing is built here: load is only kept, and buildTable later uses it to try the saved game
// before making a new one.
DominoGameScreen::DominoGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                   bool load)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(load) {
    setName("DominoGameScreen");
}

DominoGameScreen::~DominoGameScreen() {
    // The referee is shared and may outlive this screen, so its link to the table is emptied
    // first.
    if (engine) engine->setGui({});
}

// ---------------------------------------------------------------------- calls

const pf::MethodTable& DominoGameScreen::dominoMethods() {
    // Built on the first call and reused after that, with the base table's calls put in before the
    // domino ones.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<DominoGameScreen>();
        t.extend(GameScreen::tableMethods());
        addDominoMethods(t);
        return t;
    }();
    return table;
}

// Callers use the quoted names, which need not match the C++ ones: "showErrorMessage" runs
// refusedPlayMessage. Renaming a method is harmless as long as its string stays.
void DominoGameScreen::addDominoMethods(pf::MethodTable& t) {
    const pf::Value unset;
    t.add("refreshScoreboard", &DominoGameScreen::refreshScoreboard)
        .add("updateMatchCount", &DominoGameScreen::updateMatchCount)
        .add("playPiece", &DominoGameScreen::playPiece, {unset, unset, unset, unset, unset, unset, unset})
        .add("onPass", &DominoGameScreen::onPass)
        .add("showErrorMessage", &DominoGameScreen::refusedPlayMessage,
             {pf::Value(), pf::Value(false), pf::Value(false)})
        .add("updateScore", &DominoGameScreen::updateScore,
             {pf::Value(true), pf::Value("onEndMatch"), pf::Value(false)})
        .add("endMatch", &DominoGameScreen::endMatch)
        .add("refreshFull", &DominoGameScreen::refreshFull)
        .add("refreshFullDrawDominoes", &DominoGameScreen::refreshFullDrawDominoes)
        .add("showNewPlayTimeDomino", &DominoGameScreen::showNewPlayTimeDomino)
        .add("setShowTutorial", &DominoGameScreen::setShowTutorial)
        .add("attemptDominoReaction", &DominoGameScreen::attemptDominoReaction)
        .add("achievementsEndMatch", &DominoGameScreen::achievementsEndMatch)
        .add("achievementsEndGame", &DominoGameScreen::achievementsEndGame)
        .add("setScoreboardStart", &DominoGameScreen::setScoreboardStart)
        .addRaw<DominoGameScreen>("setCanSave", [](DominoGameScreen& s, const pf::List& args) {
            // Only the first argument counts, and a call without arguments turns saving off.
            s.canSave = !args.empty() && args.at(0).toBoolean();
            return pf::Value();
        });
    addOfflineBotsIndexCall(t);
}

// Calls kept out of the table offered to the server. A new call meant for the local referee alone
// has to be listed here as well as added in addDominoMethods, with exactly the same name.
const std::vector<std::string>& DominoGameScreen::refereeOnlyMethods() {
    static const std::vector<std::string> names = {"setShowTutorial",
                                                   "attemptDominoReaction",
                                                   "setScoreboardStart",
                                                   "setCanSave",
                                                   "getMapByPositionOfOfflineBotsIndex",
                                                   "showErrorMessage"};
    return names;
}

const pf::MethodTable& DominoGameScreen::serverMethodTable() const {
    static const pf::MethodTable table = dominoMethods().without(refereeOnlyMethods());
    return table;
}

pf::MovieClipPtr DominoGameScreen::getGameScreen() {
    return DominoClips::dominoScreen(isLandscapeTable(), isDominoMano());
}

// The tags passed in are ignored: the base class receives these two whatever the caller asked for.
void DominoGameScreen::initMatchmakingTags(const std::vector<std::string>&) {
    GameScreen::initMatchmakingTags({"geral", "domino"});
}

bool DominoGameScreen::isDominoMano() const {
    return sameType(gameType, GameType::DOMINOMANO);
}

bool DominoGameScreen::isDominoDraw() const {
    return sameType(gameType, GameType::DOMINODRAW);
}

// A game without an upright layout uses the landscape table on any screen; only the others follow
// the screen's shape. The clips, scales and geometry all rest on this answer.
bool DominoGameScreen::isLandscapeTable() const {
    return !Entry::isPortraitGameEnabled(gameType) || Screen::isLandscape();
}

// Queues fn behind what the timeline already holds, plus the delay. Without a timeline fn is
// dropped and never runs, so nothing essential should depend on it then. The owner ties the call
// to this screen's life.
void DominoGameScreen::appendDelayed(double seconds, std::function<void()> fn) {
    if (!animTimeline) return;
    animTimeline->append(pf::Tween::delayedCall(seconds, std::move(fn), {.owner = owner()}));
}

// ---------------------------------------------------------------------- making the table

void DominoGameScreen::buildTable() {
    const bool landscape = isLandscapeTable();
    // A table built again must start with an empty line, or new tiles would be joined to the old
    // chain.
    line.chain().clear();
    leftPreview_ = getObj("leftPiecePreview");
    rightPreview_ = getObj("rightPiecePreview");
    // Both previews rest at the left one's place, and that place is remembered. They ignore the
    // mouse so that they don't take presses meant for the table.
    if (leftPreview_ && rightPreview_) {
        previewRestX_ = leftPreview_->x();
        previewRestY_ = leftPreview_->y();
        for (const auto& p : {leftPreview_, rightPreview_}) {
            p->setX(previewRestX_);
            p->setY(previewRestY_);
            if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(p)) {
                clip->setMouseEnabled(false);
                clip->gotoAndStop("dimmed");
            }
        }
    }
    // These areas stay hidden until showHandAreas, or the end of the pictures' move in
    // moveAvatarsToMini, shows them. The ball goes to the end of the child list so that it is
    // drawn above the rest of its area.
    for (const char* seat : {"NORTH", "WEST", "EAST"})
        if (auto area = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(handArea(seat))) {
            area->setVisible(false);
            if (auto ball = area->getChildByName("counterBall"))
                area->setChildIndex(ball, area->numChildren() - 1);
        }
    // The room for a hand is the distance between two marks, across for north and down for the
    // sides. If a mark is absent, the earlier width stays.
    const auto begin = getObj("beginNorthHandAreaLimit"), end = getObj("endNorthHandAreaLimit");
    if (begin && end) northHandAreaWidth = end->x() - begin->x();
    const auto sideBegin = getObj("beginSideHandAreaLimit"), sideEnd = getObj("endSideHandAreaLimit");
    if (sideBegin && sideEnd) sideHandsAreaWidth = sideEnd->y() - sideBegin->y();

    passButton = getObjAs<pf::MovieClip>("dominoPassButton");
    if (passButton) {
        passButton->gotoAndStop(3);
        passButton->setVisible(false);
        if (auto label = passButton->getChild<pf::TextField>("label"))
            label->setText(getString("dominoPassOrBuy"));
        setPassButtonEventListener();
        addFeedback(passButton.get());
    }
    // The key is kept per variant and in lower case, so a gameType of "Domino" gives
    // "domino_hintsOn".
    const std::string hintKey = lowerText(gameType) + "_hintsOn";
    auto& store = Register::getInstance();
    if (RemoteConfigFirebase::isConfEnabled("DOMINO_PIECE_HINT", true)) {
        // Only an unset choice becomes true; a player who turned hints off keeps them off.
        if (store.getValue(hintKey).isNullish()) store.setValue(hintKey, pf::Value(true));
        helpEnabled = store.getValue(hintKey).toBoolean();
    } else {
        // With the remote switch off, the stored choice is overwritten with false and not merely
        // ignored for this table.
        store.setValue(hintKey, pf::Value(false));
        helpEnabled = false;
    }
    if (table) {
        table->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onTableClick(e); }, owner());
        if (!landscape) tableInitSize = {table->width(), table->height()};
    }
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->setGameLogo(getGameLogo(), gameType);
        scoreboard->setVisible(false);
    }
    const std::vector<std::pair<std::string, std::string>> anchors = {{"SOUTH", "centralPieceSouth"},
                                                                      {"NORTH", "centralPieceNorth"},
                                                                      {"EAST", "centralPieceEast"},
                                                                      {"WEST", "centralPieceWest"},
                                                                      {TRASH, "centralPieceTrash"}};
    // The reference tiles are never shown as tiles: they are hidden and kept by seat to mark where
    // and how each hand lies. A seat without one gets no entry in this loop.
    for (const auto& [seat, name] : anchors) {
        auto anchor = getObj(name);
        if (!anchor) continue;
        anchor->setVisible(false);
        if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(anchor)) clip->stop();
        // The art draws these two turned the other way round.
        if (seat == "NORTH" || (seat == "EAST" && !landscape)) anchor->setRotation(-anchor->rotation());
        handsBasePieces[seat] = anchor;
    }
    // The lookup adds an empty entry if the boneyard has no reference tile, hence the null test.
    // Since y grows downwards, subtracting lifts the tile, by 100 on the landscape table and by 20
    // upright.
    if (auto trash = handsBasePieces[TRASH]; trash && hasBoneyard()) {
        trash->setRotation(0);
        // The two-seat table's box stands higher, and its reference tile with it.
        if (isDominoMano()) trash->setY(trash->y() - DominoClips::manoBoxRaise(landscape));
    }
    matchScreen = std::make_unique<DominoGameMatchScreen>(isDominoMano(), isDominoDraw(), landscape);
    hideSeatParts();
    // Cutting directions to two seats makes the later loops over it, here and in showPlayers and
    // moveAvatarsToMini, pass over the empty sides.
    if (isDominoMano()) {
        directions = {"NORTH", "SOUTH"};
        matchScreen->setDominoMano(true);
    }
    // The boneyard has its own entry beside the seats' hands, which hideSeatParts has just
    // emptied.
    hands[TRASH] = {};
    turns().toggleCurrentPlayerLights(false);
    createPiecesOnTable();
    toast().charsPerSeconds = static_cast<int>(CHARS_PER_SECOND);
    // Both scales must be set before measureGeometry, which copies them into the line and hand
    // layouts.
    scaleOnMyHand = landscape ? 1.5 : 1.2;
    tablePieceScale = landscape ? 1.1 : 1;
    measureGeometry();
    buyBox.attach(getObjAs<pf::MovieClip>("buy_box"), isDominoMano(), isDominoDraw(), landscape);
    // Adding the holder to guiLayer takes it out of its former parent, so the box is drawn with
    // that layer and not among the table's tiles. The balloons below move the same way.
    if (buyBox.holder()) guiLayer->addChild(buyBox.holder());
    for (const auto& seat : directions)
        if (auto balloon = getObj("action_balloon_" + TableText::lowerKey(seat))) guiLayer->addChild(balloon);
    totalStartingHandPieces = isDominoMano()   ? TOTAL_OF_PIECES_DOMINO_MANO
                              : isDominoDraw() ? TOTAL_OF_PIECES_DOMINODRAW
                                               : TOTAL_OF_PIECES_DOMINO;
    // Kept as the last step, because a new referee begins at once and calls back into the finished
    // table. A saved game is tried only if one was asked for, and a new referee is made when none
    // could be restored.
    if (autoBot && GameType::hasOffline(gameType) && isTreino())
        if (!(loadGame_ && restoreLocalSystem())) createLocalSystem();
}

// Hands the sizes of tiles and play area to the two layouts. It reads the scales and hand widths
// that buildTable sets, so it has to run after them, and again if they change.
void DominoGameScreen::measureGeometry() {
    const bool landscape = isLandscapeTable();
    auto reference = getObj("centerPieceReference");
    const auto bottomLeft = getObj("bottomLeftMark"), topRight = getObj("topRightMark");
    DominoLineLayout::Geometry g;
    g.landscape = landscape;
    g.tablePieceScale = tablePieceScale;
    if (reference) {
        reference->setScale(tablePieceScale);
        g.centerX = reference->x();
        g.centerY = reference->y();
    }
    // The tile's own size: the view's bounds also hold its effect clips and pip labels.
    const double tileW = PieceDominoArt::WIDTH * tablePieceScale,
                 tileL = PieceDominoArt::HEIGHT * tablePieceScale;
    // These two members follow the table's direction, while the line's geometry keeps the tile's
    // own width and height. For a tile of 40 by 80 at scale 1, an upright table gets pieceWidth 80
    // and pieceHeight 40, but g still gets 40 and 80.
    pieceWidth = landscape ? tileW : tileL;
    pieceHeight = landscape ? tileL : tileW;
    g.pieceWidth = tileW;
    g.pieceHeight = tileL;
    // The play band is set only when both corner marks are found; otherwise the geometry keeps its
    // initial values.
    if (bottomLeft && topRight) {
        g.bottomLeftX = bottomLeft->x();
        g.bottomLeftY = bottomLeft->y();
        g.topRightX = topRight->x();
        g.topRightY = topRight->y();
    }
    line.setGeometry(g);
    DominoHandLayout::Geometry h;
    h.landscape = landscape;
    // The hand layout gets the unscaled tile size along with both scales, unlike the line layout
    // above, whose sizes are already scaled. Scaling here too would count the scale twice.
    h.tileWidth = PieceDominoArt::WIDTH;
    h.tileHeight = PieceDominoArt::HEIGHT;
    h.tablePieceScale = tablePieceScale;
    h.scaleOnMyHand = scaleOnMyHand;
    h.northHandWidth = northHandAreaWidth;
    h.sideHandWidth = sideHandsAreaWidth;
    handLayout.setGeometry(h);
}

// Puts the seats back to an empty table and clears their hands. It runs over all four seats and
// not over directions, so the sides a two-seat game leaves empty are cleared too.
void DominoGameScreen::hideSeatParts() {
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        const std::string s = TableText::lowerKey(seat);
        for (const std::string& name : {"avatar_mini_" + s, "avatar_show_" + s, "avatar_hide_" + s + "2",
                                        "current_player_" + s, "action_balloon_" + s})
            if (auto o = getObj(name)) o->setVisible(false);
        for (const std::string& name : {"pass_turn_anim_" + s, "new_pass_turn_anim_" + s})
            if (auto clip = getObjAs<pf::MovieClip>(name)) {
                // Stopped as well as hidden, so the animation doesn't run on unseen.
                clip->stop();
                clip->setVisible(false);
            }
        if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) avatar->gotoAndStop("placeHolder");
        hands[seat] = {};
    }
    // The loop above leaves the main pictures visible on their "placeHolder" frame. With two seats
    // the west and east ones must go altogether.
    if (isDominoMano())
        for (const char* s : {"west", "east"})
            for (const std::string& name :
                 {std::string("avatar_hide_") + s, std::string("avatar_mini_") + s,
                  std::string("avatar_show_") + s, std::string("avatar_hide_") + s + "2"})
                if (auto o = getObj(name)) o->setVisible(false);
}

// SOUTH, the user's own seat, has no such area and gives null, so callers have to test the result.
pf::DisplayObjectPtr DominoGameScreen::handArea(const std::string& seat) const {
    if (seat == "NORTH") return getObj("handAreaNorth");
    if (seat == "WEST") return getObj("handAreaWest");
    if (seat == "EAST") return getObj("handAreaEast");
    return nullptr;
}

void DominoGameScreen::showHandAreas(bool show) {
    for (const char* seat : {"NORTH", "WEST", "EAST"}) {
        // With two seats the side areas are skipped even when hiding, and stay as buildTable left
        // them: hidden.
        if (isDominoMano() && std::string(seat) != "NORTH") continue;
        if (auto area = handArea(seat)) area->setVisible(show);
    }
}

// ---------------------------------------------------------------------- the referee

void DominoGameScreen::createLocalSystem() {
    // The former referee loses its link first, so it can't go on driving the table beside the new
    // one.
    if (engine) engine->setGui({});
    TableEngineLink::create<DominoSystem>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            return std::make_shared<DominoSystem>(std::move(link), gameType);
        },
        [this](const std::shared_ptr<DominoSystem>& made) {
            // The member is set before attachEngine, which works on engine and would otherwise
            // reach the old referee or none.
            engine = made;
            attachEngine();
        });
    // Starts the new game, so the timers, random source and facts must already be attached. A
    // restored referee doesn't take this step, since its game is under way.
    engine->onBeginConfirmation();
}

// True only if a saved referee came back. It gets the same attachments as a new one, and on false
// buildTable creates a fresh game.
bool DominoGameScreen::restoreLocalSystem() {
    return TableEngineLink::restore<DominoSystem>(*this, [this](const std::shared_ptr<DominoSystem>& saved) {
               engine = saved;
               attachEngine();
           }) != nullptr;
}

bool DominoGameScreen::canShowTutorial() const {
    return true;
}

void DominoGameScreen::exitTutorial(pf::Event* e) {
    tutorial_.exitTutorial();
    GameScreen::exitTutorial(e);
}

// Gives the referee what it needs from the app: timers, the random source and the facts it asks
// about. Both new and restored referees pass through here, so a new dependency belongs here and
// not in createLocalSystem.
void DominoGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    engine->setRandom(&SysContainer2::rd());
    DominoFacts facts = DominoFacts::fromApp();
    facts.cheatAllowed = [] { return Entry::isCheatAllowed(); };
    // The callbacks below can run after this screen is gone. Each holds this token and checks it
    // before touching any member through this.
    pf::OwnerRef alive = owner();
    facts.chooseLevel = [this, alive](std::function<void(int)> done) {
        if (!alive.alive()) return;
        // Takes down a dialog that is still open, so that only one asks for the level at a time.
        if (bots().botDificultyDialog && bots().botDificultyDialog->parent())
            bots().botDificultyDialog->parent()->removeChild(bots().botDificultyDialog);
        auto dialog = std::make_shared<BotDificultyDialog>();
        dialog->init([this, alive, done](int chosen) {
            if (!alive.alive()) return;
            // Let go before done runs: if done opens another dialog, clearing the member
            // afterwards would drop the new one.
            bots().botDificultyDialog.reset();
            done(chosen);
        });
        bots().botDificultyDialog = dialog;
        guiLayer->addChild(dialog);
    };
    facts.skipLevelChoice = [] { BotDificultyDialog::ignoreSelection(); };
    engine->setFacts(std::move(facts));
}

// ---------------------------------------------------------------------- seats

void DominoGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                   const std::string& avatar) {
    // The seat, name and picture to show may differ from those passed in, so the rest of the
    // method uses the returned three and not the parameters.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    const std::string& name = shown[1];
    if (matchScreen) matchScreen->setPlayerNick(seat, name);
    if (scoreboard) {
        // The two-seat scoreboard takes the opponent's name in its east field, although the
        // opponent sits NORTH at the table.
        if (isDominoMano()) {
            if (seat == "SOUTH") scoreboard->southPlayer = name;
            if (seat == "NORTH") scoreboard->eastPlayer = name;
        } else if (seat == "SOUTH") {
            scoreboard->southPlayer = name;
        } else if (seat == "NORTH") {
            scoreboard->northPlayer = name;
        } else if (seat == "EAST") {
            scoreboard->eastPlayer = name;
        } else if (seat == "WEST") {
            scoreboard->westPlayer = name;
        }
        scoreboard->updateTeamNames();
    }
    // Takes the picture off the "placeHolder" frame set by hideSeatParts before the base class
    // fills the seat.
    if (auto picture = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        picture->gotoAndStop("inGame");
    GameScreen::enterPlayer(seat, name, shown[2]);
}

void DominoGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    // The east seat has its badge on the other side. hideHand makes the same choice, and the two
    // must agree or the badge shown here would not be cleared there.
    const std::string badge = position == "EAST" ? "bottom_left" : "bottom_right";
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto b = a->getChildByName(badge)) b->setVisible(isVip);
}

void DominoGameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    // The base class goes first because the panel copies what the seat's avatar holds after the
    // change.
    GameScreen::setAvatarImg(userName, avatarImg);
    // The end-of-hand panel shows the picture the seat now shows.
    if (auto seat = getAvatar(userName); seat && matchScreen) matchScreen->setPlayerImage(*seat);
}

void DominoGameScreen::hideHand(const std::string& position) {
    GameScreen::hideHand(position);
    const std::string badge = position == "EAST" ? "bottom_left" : "bottom_right";
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto b = a->getChildByName(badge)) b->setVisible(false);
}

void DominoGameScreen::showPlayers() {
    if (!gameBegan) return;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getObj("avatar_hide_" + s);
        auto shownAt = getObj("avatar_show_" + s), mini = getObj("avatar_mini_" + s);
        if (!avatar || !shownAt || !mini) continue;
        // Raised above its neighbours, so the picture isn't covered while it glides.
        moveToTop(avatar);
        glideToPlace(*avatar, *shownAt, 0.5, {.owner = owner()});
        // Both glides are set up at once: the first ends after 0.5 seconds, the second starts at 2
        // and ends at 2.5, so the picture rests at its show place for 1.5 seconds. Without
        // Overwrite::None the second could cancel the first.
        glideToPlace(*avatar, *mini, 0.5, {.delay = 2, .owner = owner(), .overwrite = pf::Overwrite::None});
    }
}

void DominoGameScreen::moveAvatarsToMini(bool animate, double delay, bool glide) {
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getObj("avatar_hide_" + s);
        auto mini = getObj("avatar_mini_" + s);
        if (!avatar || !mini) continue;
        // Ends glides still running or waiting, such as the delayed one from showPlayers, which
        // would otherwise pull the picture against this move.
        pf::Tween::killTweensOf(*avatar);
        // The deal's move fades the picture in on its own; a rebuild's glide takes the spot's looks whole.
        pf::TweenProps to = {
            {"x", mini->x()}, {"y", mini->y()}, {"scaleX", mini->scaleX()}, {"scaleY", mini->scaleY()}};
        if (glide) {
            to.push_back({"rotation", mini->rotation()});
            to.push_back({"alpha", mini->alpha()});
        }
        // The direct path puts the values in place at once and shows the picture, but leaves the
        // hand areas alone; those appear only when an animated move ends.
        if (!animate) {
            for (const auto& [prop, v] : to) avatar->setNumber(prop, v);
            if (!glide) avatar->setAlpha(1);
            avatar->setVisible(true);
            continue;
        }
        // The move may start much later, after its delay and its turn in the timeline, so the
        // callback holds the picture weakly and checks that it still exists.
        std::weak_ptr<pf::DisplayObject> weak = avatar;
        if (!glide)
            moves.push_back(pf::Tween::to(*avatar, 0.2, {{"alpha", 1}}, {.delay = delay, .owner = owner()}));
        moves.push_back(pf::Tween::to(*avatar, 1, to,
                                      {.delay = delay,
                                       .onStart =
                                           [weak] {
                                               if (auto a = weak.lock()) a->setVisible(true);
                                           },
                                       .onComplete =
                                           [this, seat] {
                                               // With two seats only NORTH passes this test. With
                                               // four, SOUTH passes too but has no area, so nothing
                                               // is shown for it.
                                               if (seat == "NORTH" || !isDominoMano())
                                                   if (auto area = handArea(seat)) area->setVisible(true);
                                           },
                                       .owner = owner()}));
    }
    // Added as one group, so the seats' pictures move together and not one after another.
    if (!moves.empty() && animTimeline) animTimeline->appendMultiple(moves);
}

// ---------------------------------------------------------------------- the match length

void DominoGameScreen::beginConfirmation() {
    // Outside training the base class handles the confirmation. In training the length is fixed at
    // 50, asked for, or read from the store, in that order of tests.
    if (!isTreino()) {
        GameScreen::beginConfirmation();
        return;
    }
    matchLength_.remove();
    // The tutorial game and a bot in the user's seat always play to 50.
    if (engine && (engine->isTutorial || engine->botPlaysUserSeat)) {
        setTotalMatchPointsAndInitGame(50);
        return;
    }
    // Compared as text, so any setting other than exactly "true" brings up the question about the
    // length.
    if (RemoteConfigFirebase::getString("DOMINO_DURATION_WITH_DIFFICULTY", "true") != "true") {
        matchLength_.ask();
        return;
    }
    // The level dialog stores the length beside the level.
    const pf::Value stored = Register::getInstance().getValue("currentDuration_domino");
    // A length never stored becomes 0 here, which the next method raises to 50.
    setTotalMatchPointsAndInitGame(stored.isNullish() ? 0 : static_cast<int>(stored.toUInt()));
}

// Fifty is the least a match is played to: 0 and 30 both become 50, while 100 stays. The panel
// learns the target before the referee starts, so the first score it shows can count down from it.
void DominoGameScreen::setTotalMatchPointsAndInitGame(int points) {
    totalMatchPoints = std::max(points, 50);
    if (matchScreen) matchScreen->setTotalMatchPoints(totalMatchPoints);
    if (engine) engine->initGameWithTotalPoints(totalMatchPoints);
}

// ---------------------------------------------------------------------- looks, tutorial, clock

void DominoGameScreen::ultraWidePortraitAdjustChildY() {
    if (!gameScreen || !needsUltraWideAdjust()) return;
    // These stay where they are: the big tables and the north seat's parts, which belong at the
    // top edge. Another north part that should not move down has to be added by name.
    static const std::set<std::string> kept = {
        "table_big",         "table_big_new",     "new_pass_turn_anim_north", "pass_turn_anim_north",
        "centralPieceNorth", "avatar_mini_north", "action_balloon_north",     "current_player_north",
        "avatar_hide_north", "avatar_show_north"};
    // Stretches positions from the design height of 1137. At a height of 1250.7 the ratio is 1.1,
    // so a child at y 500 moves to 550, and one with a negative y stays. Since the present y is
    // multiplied, a second run on the same clips would stretch them again.
    const double ratio = Screen::getMaxH() / 1137.0;
    for (const auto& child : gameScreen->children())
        if (child->y() >= 0 && !kept.count(child->name())) child->setY(child->y() * ratio);
    // Remembered after the loop, so it holds the table's place as adjusted.
    if (table) tableInitPosition = {table->x(), table->y()};
}

void DominoGameScreen::changeCardType(const std::string& type) {
    cardType = type.empty() ? "normal" : type;
    if (gameScreen)
        for (int i = 0; i < gameScreen->numChildren(); ++i)
            if (auto tile = std::dynamic_pointer_cast<DominoPiece>(gameScreen->getChildAt(i))) {
                // The side showing is noted and set again around the change of type, so a
                // face-down tile doesn't reveal itself.
                const bool down = tile->isFlipped();
                tile->setDominoType(cardType);
                tile->setFlipped(down);
                handlePiece3DType(tile.get());
            }
    if (hasBoneyard()) buyBox.updateBuyBoxPieceType(cardType);
}

// Sets the frame of a tile's thickness part, "normal_v" for the type "normal". The boneyard's
// slots are updated on each call as well, and a null tile updates those alone.
void DominoGameScreen::handlePiece3DType(DominoPiece* tile) {
    const std::string frame = cardType + "_v";
    if (tile)
        if (auto volume = tile->part("pedra_volume")) volume->gotoAndStop(frame);
    if (!hasBoneyard() || !buyBox.box()) return;
    // Slots are numbered from 1 up to and including the maximum.
    for (int i = 1; i <= buyBox.maxTrashPieces(); ++i)
        if (auto slot = std::dynamic_pointer_cast<DominoPiece>(buyBox.slot(i)))
            if (auto volume = slot->part("pedra_volume")) volume->gotoAndStop(frame);
}

void DominoGameScreen::setShowTutorial(bool show) {
    enableTutorial = show && canShowTutorial();
}

void DominoGameScreen::setScoreboardStart(double startMs) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    // Converting a double that doesn't fit into int64_t is undefined, and 1e15 is well inside its
    // range.
    if (!(startMs > -1e15 && startMs < 1e15)) return;
    if (scoreboard) scoreboard->start = static_cast<int64_t>(startMs);
}

// ---------------------------------------------------------------------- leaving

void DominoGameScreen::close(bool showParent) {
    // The waiting tip is cancelled before the base class closes, so it can't come up on a table
    // that is going away.
    tip_.cancel();
    GameScreen::close(showParent);
}

void DominoGameScreen::deInit() {
    tip_.cancel();
    deinitHeavy();
    // Each pending turn set-up is cancelled before the list is emptied, while it can still be
    // reached.
    for (auto& setUp : turnSetUps_) setUp.cancel();
    turnSetUps_.clear();
    matchLength_.remove();
    removeShineLastHandPiece();
    // Done before the base class's deInit, while the stage can still be reached. The handle then
    // goes back to 0, meaning no listener, so a second call doesn't remove it again.
    if (dragFrameListener_ && getStage()) getStage()->removeEventListener(dragFrameListener_);
    dragFrameListener_ = 0;
    GameScreen::deInit();
}

}  // namespace zt
