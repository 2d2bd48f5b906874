/*
 * Sets up the chess table and ties it to whoever runs the match. Calls arrive by name through a
 * method table: the server gets a reduced one, while a training table's own engine has extra
 * calls. buildTable() puts the clips in their starting state, wires the buttons, and at a training
 * table ends by restoring or creating the engine. Both ways go through attachEngine(), which
 * equips the engine before play. The seat methods write names, avatars and badges into the clips,
 * and the last method spreads the layout over very tall portrait screens.
 */
#include "chess/ChessGameScreen.h"

#include <fstream>
#include <sstream>

#include "avatar/Avatar.h"
#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClips.h"
#include "chess/system/ChessSystem.h"
#include "chess/system/ChessWorkerRunner.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/OfflineBotsIndexCall.h"
#include "graphics/table/TableEngineLink.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "system/SysContainer2.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

Logger& chessTableLog() {
    static Logger& l = Logger::getLogger("ChessGameScreen");
    return l;
}

/// The packaged opening book; empty (no book moves) when it cannot be read.
std::string chessBookText() {
    std::ifstream in(AppShell::resourcePath("res/book.txt"), std::ios::binary);
    if (!in) {
        // The bot plays without its book.
        chessTableLog().debug("Error loading bundle: {}", "res/book.txt cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ChessGameScreen::ChessGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                 bool loadGame)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(loadGame) {
    setName("ChessGameScreen");
    directions = {"NORTH", "SOUTH"};
}

ChessGameScreen::~ChessGameScreen() {
    // The engine is shared and may outlive this table, so its link back is emptied before the
    // table goes.
    if (engine) engine->setGui({});
}

// ---------------------------------------------------------------------- calls

const pf::MethodTable& ChessGameScreen::chessMethods() {
    // Built once, on the first call, and shared by every table of this class. The general table
    // calls go in first and the chess calls are added to them.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<ChessGameScreen>();
        t.extend(GameScreen::tableMethods());
        addChessMethods(t);
        return t;
    }();
    return table;
}

void ChessGameScreen::addChessMethods(pf::MethodTable& t) {
    t.add("setColor", &ChessGameScreen::setColor)
        .add("selectPiece", &ChessGameScreen::selectPiece)
        .add("showValidMoves", &ChessGameScreen::showValidMoves)
        .add("hideSquareBorders", &ChessGameScreen::hideSquareBorders)
        .add("movePiece", &ChessGameScreen::movePiece)
        .add("capturePiece", &ChessGameScreen::capturePiece)
        .addRaw<ChessGameScreen>(
            "getPieceAt",
            [](ChessGameScreen& s, const pf::List& args) {
                // Answers with the piece's frame label. An empty square, a missing argument and
                // one that yields no number all end as null, so the caller cannot tell them apart.
                const auto square = args.empty() ? std::nullopt : WireNumber::toInt(args[0], "getPieceAt");
                const auto piece = square ? s.getPieceAt(*square) : nullptr;
                return piece ? pf::Value(piece->currentLabel()) : pf::Value::null();
            })
        .add("onInvalidMove", &ChessGameScreen::onInvalidMove, {pf::Value(true)})
        .add("onMoveNotation", &ChessGameScreen::onMoveNotation)
        .add("drawPersonalTime", &ChessGameScreen::drawPersonalTime)
        .add("cleanPieces", &ChessGameScreen::cleanPieces)
        .add("refreshBoard", &ChessGameScreen::refreshBoard)
        .add("refreshCaptured", &ChessGameScreen::refreshCaptured)
        .add("piecePromotion", &ChessGameScreen::piecePromotion)
        .add("promovePiece", &ChessGameScreen::promovePiece)
        .add("setCurrentPlayer2", &ChessGameScreen::setCurrentPlayer2)
        .add("check", &ChessGameScreen::check)
        .add("fallTheKing", &ChessGameScreen::fallTheKing)
        .add("endMatch", &ChessGameScreen::endMatch)
        .add("setEndedMatch", &ChessGameScreen::setEndedMatch)
        .add("setMatchStartTime", &ChessGameScreen::setMatchStartTime);
    addOfflineBotsIndexCall(t);
}

// serverMethodTable() takes these names out of the full table. A new call meant just for the local
// engine has to be registered in addChessMethods() and listed here too, or the server could make
// it as well.
const std::vector<std::string>& ChessGameScreen::engineOnlyMethods() {
    static const std::vector<std::string> names = {"capturePiece",     "getPieceAt",      "cleanPieces",
                                                   "refreshBoard",     "refreshCaptured", "setEndedMatch",
                                                   "setMatchStartTime", "getMapByPositionOfOfflineBotsIndex"};
    return names;
}

const pf::MethodTable& ChessGameScreen::serverMethodTable() const {
    static const pf::MethodTable table = chessMethods().without(engineOnlyMethods());
    return table;
}

// ---------------------------------------------------------------------- making

pf::Point ChessGameScreen::bugReportPlace() const {
    return {gameScreen ? -gameScreen->y() : 0.0, 0.0};
}

// A game type without portrait play counts as landscape however the device is held;
// getGameScreen() and the tall-screen layout both follow this answer.
bool ChessGameScreen::isLandscape() const {
    return Entry::isPortraitGameEnabled(gameType) ? Screen::isLandscape() : true;
}

pf::MovieClipPtr ChessGameScreen::getGameScreen() {
    return ChessClips::chessScreen(isLandscape());
}

void ChessGameScreen::createShared() {
    // A training table talks to its own controller only.
    if (!autoBot) GameScreen::createShared();
}

double ChessGameScreen::getCurrentMatchTime() const {
    // The whole time since the match began: an hour or more stays an hour or more.
    if (!std::isfinite(matchStartTime)) return 0;
    // A start before the app's own is negative and still adds up: with a start of -60000 and the
    // clock at 5000, the match has lasted 65000 ms.
    return static_cast<double>(pf::EventLoop::current().now()) - matchStartTime;
}

void ChessGameScreen::setMatchStartTime(double ms) {
    // A value that is no finite number is ignored, so an earlier start stays in force.
    if (!std::isfinite(ms)) return;
    matchStartTime = ms;
    // The scoreboard's clock goes on from the same start (a start before the app's own is not one it keeps).
    if (scoreboard && ms > 0) scoreboard->start = static_cast<int64_t>(ms);
}

pf::MovieClipPtr ChessGameScreen::clip(const std::string& name) const {
    return getObjAs<pf::MovieClip>(name);
}

// The pointer is borrowed, and null when the layer is absent or is no container. Callers test it
// and should not keep it.
pf::DisplayObjectContainer* ChessGameScreen::piecesLayer() const {
    return dynamic_cast<pf::DisplayObjectContainer*>(getObj("boardPieces").get());
}

// A name with no text field behind it is passed over silently.
void ChessGameScreen::setText(const std::string& name, const std::string& text) {
    if (auto t = getObjAs<pf::TextField>(name)) t->setText(text);
}

// Runs once the table clip exists. The engine comes last, because its calls may reach the clips,
// texts and listeners prepared above it.
void ChessGameScreen::buildTable() {
    if (!gameScreen) return;
    if (auto layer = getObj("boardPieces")) {
        layer->setVisible(false);
        if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(layer))
            for (const auto& child : c->children())
                if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(child)) mc->stop();
    }
    for (const char* name :
         {"avatar_show_north", "avatar_show_south", "avatar_north_in", "avatar_south_in",
          "avatar_hide_north2", "avatar_hide_south2", "current_player_north", "current_player_south"})
        if (auto o = getObj(name)) o->setVisible(false);
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = clip(name)) a->gotoAndStop("placeHolder");
    if (auto board = clip("board")) {
        board->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { boardClicked(); }, owner());
        board->gotoAndStop(1);
        // Keeps the place and scale the layout gave the board, as the reference for later changes
        // to it.
        boardInitSize_ = {board->x(), board->y(), board->scaleX(), board->scaleY()};
    }
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
    }
    for (const char* name : {"north_name", "south_name"})
        if (auto o = getObj(name)) o->setVisible(false);
    setText("time_north", "");
    setText("time_south", "");
    for (const char* name : {"captureAreaNorth", "captureAreaSouth"})
        if (auto o = getObj(name)) o->setVisible(false);
    // The notation box reports messages by key; they are translated here before they are shown.
    notation_.attach(*gameScreen, owner(), [this](const std::string& key) { showMessage(getString(key)); });
    if (auto actions = getObj("gameActions")) {
        // Read before the panel is hidden or moved, so that its layout place is known later.
        gameActionsPanelInitPos_ = {actions->x(), actions->y()};
        actions->setVisible(false);
        if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(actions)) {
            if (auto close = c->getChildByName("close"))
                close->addEventListener(
                    pf::MouseEvent::CLICK, [this](pf::Event&) { toggleGameAction(); }, owner());
            for (const char* name : {"abandon", "draw", "close"})
                if (auto b = c->getChildByName(name)) TextTranslator::addClickListeners(*b);
        }
        wireActions();
    }
    if (auto small = getObj("gameActionsSmall")) small->setVisible(false);
    if (auto button = clip("botao_cor")) {
        // Frames count from 1 and pieceColors from 0, so colour set 0 is frame 1.
        button->gotoAndStop(pieceColors + 1);
        button->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { buttonColorClicked(); }, owner());
        Screen::addFeedback(button.get());
        button->setVisible(false);
    }
    refreshPiecesColor();
    checkHints();
    allPieces.clear();
    // The GUI layer takes the table clip's scale and place once the table stands.
    owner().delayedCall(1.5, [this] {
        // The table clip may be gone by the time this delayed call runs, so it is tested again.
        if (!gameScreen) return;
        guiLayer->setScaleX(gameScreen->scaleX());
        guiLayer->setScaleY(gameScreen->scaleY());
        guiLayer->setX(gameScreen->x());
        guiLayer->setY(gameScreen->y());
    });
    if (roomType == "GALERA" && !autoBot) invites().onInvitePlayersToMyTable();
    // The saved match is tried only when the table was opened to load one. If that was not asked
    // for, or the restore fails, a new engine is created, so a training table gets one either way.
    if (autoBot && !(loadGame_ && restoreLocalSystem())) createLocalSystem();
}

// ---------------------------------------------------------------------- the local controller

void ChessGameScreen::createLocalSystem() {
    // An engine left from before loses its link first, so that two engines never drive the same
    // table.
    if (engine) engine->setGui({});
    TableEngineLink::create<ChessSystem>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            return std::make_shared<ChessSystem>(std::move(link), TableEngineLink::timersOf(*this),
                                                 SysContainer2::rd(), ChessFacts::fromApp());
        },
        [this](const std::shared_ptr<ChessSystem>& made) {
            engine = made;
            attachEngine();
        });
    // Relies on create() having run its second callback by now, since that is what sets and equips
    // the engine.
    engine->onBeginConfirmation();
}

// Returns false when nothing could be restored. Unlike createLocalSystem() it does not call
// onBeginConfirmation(), which would begin the confirmation for a match already under way.
bool ChessGameScreen::restoreLocalSystem() {
    return TableEngineLink::restore<ChessSystem>(*this, [this](const std::shared_ptr<ChessSystem>& saved) {
               engine = saved;
               attachEngine();
           }) != nullptr;
}

// Shared by new and restored engines. The timers belong to this table, so a restored engine needs
// them handed over again; the runner and the book text are given here for both.
void ChessGameScreen::attachEngine() {
    engine->setTimers(TableEngineLink::timersOf(*this));
    engine->setRandom(SysContainer2::rd());
    ChessFacts facts = ChessFacts::fromApp();
    // The training choice has to be written into the facts before they are moved into the engine;
    // the local copy is not usable afterwards.
    TableEngineLink::setTrainingChoice(*this, facts);
    engine->setFacts(std::move(facts));
    engine->setRunner(std::make_shared<ChessWorkerRunner>());
    engine->setBookText(chessBookText());
}

// ---------------------------------------------------------------------- seats

void ChessGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    const std::string lower = position == "NORTH" ? "north" : "south";
    setText(lower + "_name", nick);
    // The seat's picture (a bot's, fetched by name); without it the seat shows a blank disc.
    seats().handleBotAndAvatarNicks(position, nick, avatar);
    if (auto a = clip("avatar_hide_" + lower)) a->gotoAndStop("inGame");
    GameScreen::enterPlayer(position, nick, avatar);
    if (position == "SOUTH" || position == "NORTH") {
        // The seat's name as the table shows it (a people-styled bot's may differ).
        const std::string shown = getNickByPosition(position).empty() ? nick : getNickByPosition(position);
        // Replaces the plain nick written at the start. The seat's own nick wins, and the one
        // passed in serves when the seat has none.
        setText(lower + "_name", shown);
        // The scoreboard has seat names of its own: SOUTH here is "north" there, and NORTH is
        // "east".
        if (scoreboard) scoreboard->enterPlayerCacheta(position == "SOUTH" ? "north" : "east", shown);
    }
}

void ChessGameScreen::hideHand(const std::string& position) {
    const bool north = position == "NORTH";
    setText(north ? "north_name" : "south_name", "");
    // The badge sits on a different side at each seat: bottom left for NORTH, bottom right for
    // SOUTH. setUserVip() uses the same pair, so the two must change together.
    if (auto a = getObjAs<pf::DisplayObjectContainer>(north ? "avatar_hide_north" : "avatar_hide_south"))
        if (auto badge = a->getChildByName(north ? "bottom_left" : "bottom_right")) badge->setVisible(false);
    GameScreen::hideHand(position);
}

std::string ChessGameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return pos == "NORTH" ? "avatar_north_in" : "avatar_south_in";
}

void ChessGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    const bool north = position == "NORTH";
    if (auto a = getObjAs<pf::DisplayObjectContainer>(north ? "avatar_hide_north" : "avatar_hide_south"))
        if (auto badge = a->getChildByName(north ? "bottom_left" : "bottom_right")) badge->setVisible(isVip);
}

// ---------------------------------------------------------------------- layout

void ChessGameScreen::ultraWidePortraitAdjustChildY() {
    // Applies just to a portrait table without ads whose available height exceeds the base height.
    // The shifts build on the children's current y, so a second run on the same clip would move
    // them again.
    if (isLandscape() || hasAds() || !gameScreen) return;
    const double max = getMaxH(), base = getBaseH();
    if (max <= base) return;
    for (const auto& child : gameScreen->children()) {
        std::string name = child->name();
        // Has to come before the search for "board" below, which this name would also match.
        if (name == "scoreboard") continue;
        std::string lower = name;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The board, its guide and the piece layer share "board" in their names and move by the
        // same amount, which keeps the pieces on their squares. With a base height of 1000 and
        // 1200 available, each goes down by 100.
        if (lower.find("board") != std::string::npos)
            child->setY(child->y() + (max - base) / 2);
        else if (child->y() >= 0 && name != "version")
            child->setY(child->y() * max / base);
    }
}

}  // namespace zt
