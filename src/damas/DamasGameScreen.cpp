/*
 * Sets up the checkers table and joins it to its controller. buildTable() prepares the clip: it
 * hides what is not needed yet, records starting positions, builds the squares and wires the
 * buttons. Only then, for a training table, does it restore a saved DamasSystem or create a new
 * one; both paths end in attachEngine(). The method tables map call names to the methods a
 * controller may invoke. The seat methods keep the name fields, badges and scoreboard in step with
 * the base screen.
 */
#include "damas/DamasGameScreen.h"

#include <cctype>

#include "chess/ChessClips.h"
#include "damas/DamasBoardGeometry.h"
#include "damas/DamasClips.h"
#include "damas/system/DamasSystem.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/OfflineBotsIndexCall.h"
#include "graphics/table/TableEngineLink.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using Geo = DamasBoardGeometry;

// Building is left to buildTable(). loadGame has an effect only together with autoBot, since a
// table without a local controller has nothing to restore.
DamasGameScreen::DamasGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot,
                                 bool loadGame)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot), loadGame_(loadGame) {
    setName("DamasGameScreen");
    directions = {"NORTH", "SOUTH"};
}

DamasGameScreen::~DamasGameScreen() {
    // The controller is held by shared pointer and may outlive this table, so its link back is
    // cleared here.
    if (engine) engine->setGui({});
}

// ---------------------------------------------------------------------- calls

const pf::MethodTable& DamasGameScreen::damasMethods() {
    // Built once on first use and shared by every table of this type; the base table's calls are
    // included beside the checkers ones.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<DamasGameScreen>();
        t.extend(GameScreen::tableMethods());
        addDamasMethods(t);
        return t;
    }();
    return table;
}

void DamasGameScreen::addDamasMethods(pf::MethodTable& t) {
    // The values in braces stand in for a trailing argument the caller leaves out. A member
    // pointer does not carry C++ default arguments, so these must be kept equal to the defaults in
    // the class declaration.
    t.add("setColor", &DamasGameScreen::setColor)
        .add("selectPiece", &DamasGameScreen::selectPiece, {pf::Value(true)})
        .add("movePieceTo", &DamasGameScreen::movePieceTo)
        .add("capturePiece", &DamasGameScreen::capturePiece)
        .add("crownPiece", &DamasGameScreen::crownPiece)
        .add("onInvalidMove", &DamasGameScreen::onInvalidMove, {pf::Value(true)})
        .add("setBoardPiecesPositions", &DamasGameScreen::setBoardPiecesPositions)
        .add("showCaptureMoves", &DamasGameScreen::showCaptureMoves)
        .add("showCaptureMoves2", &DamasGameScreen::showCaptureMoves2, {pf::Value(false)})
        .add("setCurrentPlayer", &DamasGameScreen::setCurrentPlayer)
        .add("showNewPlayTimeDamas", &DamasGameScreen::showNewPlayTimeDamas)
        .add("endMatch", &DamasGameScreen::endMatch)
        .addRaw<DamasGameScreen>("changePieceColors", [](DamasGameScreen& s, const pf::List&) {
            // Ignores any arguments that come with the call and answers with an empty value.
            s.changePieceColors();
            return pf::Value();
        });
    addOfflineBotsIndexCall(t);
}

const pf::MethodTable& DamasGameScreen::serverMethodTable() const {
    // Starts from the full table and removes two names, so a call added to addDamasMethods() is
    // open to the server too unless it is also listed here.
    static const pf::MethodTable table = damasMethods().without({"setBoardPiecesPositions", "getMapByPositionOfOfflineBotsIndex"});
    return table;
}

// ---------------------------------------------------------------------- making

pf::Point DamasGameScreen::bugReportPlace() const {
    return {gameScreen ? -gameScreen->y() : 0.0, 0.0};
}

bool DamasGameScreen::isLandscape() const {
    // The app's orientation counts only for a game with portrait play enabled; any other game gets
    // landscape even while the app is upright.
    return Entry::isPortraitGameEnabled(gameType) ? Screen::isLandscape() : true;
}

pf::MovieClipPtr DamasGameScreen::getGameScreen() {
    auto mc = ChessClips::chessScreen(isLandscape());
    // The Italian pattern puts the playing squares one column over: the board's squares follow.
    if (mc && ResourceBundle::currentLocale == "_it_IT") DamasClips::useItalianBoards(*mc);
    return mc;
}

void DamasGameScreen::createShared() {
    // A training table talks to its own controller only.
    if (!autoBot) GameScreen::createShared();
}

void DamasGameScreen::initMatchmakingTags(const std::vector<std::string>&) {
    // The tags passed in are ignored: this table always uses the same two.
    GameScreen::initMatchmakingTags({"geral", "damas"});
}

pf::MovieClipPtr DamasGameScreen::clip(const std::string& name) const {
    return getObjAs<pf::MovieClip>(name);
}

pf::DisplayObjectContainer* DamasGameScreen::piecesLayer() const {
    // A borrowed pointer, null when the layer is missing or is no container. Use it at once rather
    // than storing it, since it does not keep the layer alive.
    return dynamic_cast<pf::DisplayObjectContainer*>(getObj("boardPieces").get());
}

void DamasGameScreen::setText(const std::string& name, const std::string& text) {
    // A field absent from the current clip is skipped silently, so callers need not check which
    // layout is in use.
    if (auto t = getObjAs<pf::TextField>(name)) t->setText(text);
}

std::string DamasGameScreen::textOf(const std::string& name) const {
    auto t = getObjAs<pf::TextField>(name);
    return t ? t->text() : std::string();
}

void DamasGameScreen::buildTable() {
    if (!gameScreen) return;
    // This must be the same test as in getGameScreen(), and must come before buildSquares(). If
    // the two disagreed, the squares would lie one column away from the drawn pattern.
    italian = ResourceBundle::currentLocale == "_it_IT";
    // Hides the whole layer and stops the clips directly inside it; clips nested deeper are not
    // visited.
    if (auto layer = getObj("boardPieces")) {
        layer->setVisible(false);
        if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(layer))
            for (const auto& child : c->children())
                if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(child)) mc->stop();
    }
    for (const char* name : {"avatar_show_north", "avatar_show_south", "avatar_hide_north2",
                             "avatar_hide_south2", "current_player_north", "current_player_south"})
        if (auto o = getObj(name)) o->setVisible(false);
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = clip(name)) a->gotoAndStop("placeHolder");
    if (auto board = clip("board")) {
        board->setMouseEnabled(false);
        board->gotoAndStop(italian ? 2 : 1);
        // Keeps the board's starting place and scale. ultraWidePortraitAdjustChildY() records them
        // again after it moves the board.
        boardInitSize_ = {board->x(), board->y(), board->scaleX(), board->scaleY()};
    }
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        if (auto logo = getGameLogo()) {
            scoreboard->setGameLogo(logo, gameType);
            logo->setScaleX(1);
            logo->setScaleY(1);
            logo->setX(70);
            logo->setY(42);
            // A picture still on its way takes the size when it arrives.
            if (auto image = std::dynamic_pointer_cast<AsyncImage>(logo))
                image->setFit(144, 100, false, true);
            else {
                logo->setWidth(144);
                logo->setHeight(100);
            }
        }
    }
    buildSquares();
    setText("time_south", "");
    setText("time_north", "");
    for (const char* name : {"north_name", "south_name"})
        if (auto o = getObj(name)) o->setVisible(false);
    // The place is noted before anything can slide the panel; the panel itself is hidden just
    // below.
    if (auto small = getObj("gameActionsSmall")) gameActionsSmallInitPos_ = {small->x(), small->y()};
    for (const char* name : {"gameActionsSmall", "gameActions", "moves_box", "jogadas_txt", "chess_copy_btn",
                             "jogadas_title", "captureAreaNorth", "captureAreaSouth"})
        if (auto o = getObj(name)) o->setVisible(false);
    if (auto small = getObjAs<pf::DisplayObjectContainer>("gameActionsSmall")) {
        if (auto draw = small->getChildByName("draw")) {
            draw->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { onAskForDraw(&e); }, owner());
            Screen::addFeedback(draw.get());
        }
        if (auto close = small->getChildByName("close"))
            close->addEventListener(
                pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { toggleGameAction(); }, owner());
    }
    checkHints();
    // The set is stored as text: only "true" selects brown, and any other text means the standard
    // set. The button follows it, with frame 2 for brown and 1 for standard.
    isBrownPieceColorSelected = Register::getInstance().getValue("damas_color").toText() == "true";
    if (auto button = clip("botao_cor")) {
        button->gotoAndStop(isBrownPieceColorSelected ? 2 : 1);
        button->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { changePieceColors(); }, owner());
    }
    // A restore is tried only when a saved game was asked for, and a failed one falls back to a
    // new controller. This comes after the squares and controls are ready because the controller
    // calls back into the table. An online table skips both.
    if (autoBot && !(loadGame_ && restoreLocalSystem())) createLocalSystem();
    turns().setAutomaticPlayWithBots(true);
}

// ---------------------------------------------------------------------- the local controller

void DamasGameScreen::createLocalSystem() {
    // Detaches a previous controller first, so that two of them never drive the same table.
    if (engine) engine->setGui({});
    TableEngineLink::create<DamasSystem>(
        *this,
        [this](std::weak_ptr<SystemTable> link) {
            return std::make_shared<DamasSystem>(std::move(link), TableEngineLink::timersOf(*this),
                                                 DamasFacts::fromApp());
        },
        [this](const std::shared_ptr<DamasSystem>& made) {
            // The field has to be set before attachEngine(), which works through it, and before
            // the onBeginConfirmation() call below.
            engine = made;
            attachEngine();
        });
    // Only a new game is begun this way; a restored one goes on from its saved state without this
    // call.
    engine->onBeginConfirmation(true, true);
}

bool DamasGameScreen::restoreLocalSystem() {
    // A null result means nothing was restored, and buildTable() then creates a new controller.
    return TableEngineLink::restore<DamasSystem>(*this, [this](const std::shared_ptr<DamasSystem>& saved) {
               engine = saved;
               attachEngine();
           }) != nullptr;
}

void DamasGameScreen::attachEngine() {
    // A new controller already got its timers when it was made, but a restored one did not pass
    // through that factory, so they are set here for both.
    engine->setTimers(TableEngineLink::timersOf(*this));
    DamasFacts facts = DamasFacts::fromApp();
    // The training choice is written into the facts before they are moved into the controller;
    // facts must not be used after that move.
    TableEngineLink::setTrainingChoice(*this, facts);
    engine->setFacts(std::move(facts));
}

// ---------------------------------------------------------------------- seats

void DamasGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    const bool north = position == "NORTH";
    // Shows the given nick at first; it is replaced further down once the base class has settled
    // the seat's name.
    setText(north ? "north_name" : "south_name", nick);
    // The seat's picture (a bot's, fetched by name); without it the seat looks empty.
    seats().handleBotAndAvatarNicks(position, nick, avatar);
    GameScreen::enterPlayer(position, nick, avatar);
    if (position != "SOUTH" && position != "NORTH") return;
    // The seat's name as the table shows it (a people-styled bot's may differ).
    const std::string shown = getNickByPosition(position).empty() ? nick : getNickByPosition(position);
    setText(north ? "north_name" : "south_name", shown);
    // The scoreboard uses other seat names: NORTH here is its "east", and SOUTH is its "north".
    if (scoreboard) scoreboard->enterPlayerCacheta(north ? "east" : "north", shown);
}

void DamasGameScreen::hideHand(const std::string& position) {
    const bool north = position == "NORTH";
    setText(north ? "north_name" : "south_name", "");
    // The badge sits on opposite sides: bottom left for NORTH, bottom right for SOUTH.
    // setUserVip() uses the same pair, so a change to one must be made in both.
    if (auto a = getObjAs<pf::DisplayObjectContainer>(north ? "avatar_hide_north" : "avatar_hide_south"))
        if (auto badge = a->getChildByName(north ? "bottom_left" : "bottom_right")) badge->setVisible(false);
    GameScreen::hideHand(position);
}

void DamasGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    const bool north = position == "NORTH";
    if (auto a = getObjAs<pf::DisplayObjectContainer>(north ? "avatar_hide_north" : "avatar_hide_south"))
        if (auto badge = a->getChildByName(north ? "bottom_left" : "bottom_right")) badge->setVisible(isVip);
}

std::string DamasGameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return pos == "NORTH" ? "avatar_north_in" : "avatar_south_in";
}

std::string DamasGameScreen::getBeganAvatarExit(const std::string& pos) const {
    // Any seat other than NORTH gets the south label, as in getBeganAvatarEnter().
    return pos == "NORTH" ? "avatar_north_out" : "avatar_south_out";
}

// ---------------------------------------------------------------------- layout

void DamasGameScreen::ultraWidePortraitAdjustChildY() {
    // Applies only to a portrait table without ads whose height exceeds the base height. Positions
    // are changed relative to where they stand, so a second call would move everything again.
    if (isLandscape() || hasAds() || !gameScreen) return;
    const double max = getMaxH(), base = getBaseH();
    if (max <= base) return;
    for (const auto& child : gameScreen->children()) {
        const std::string name = child->name();
        // Has to come before the name test below, because "scoreboard" also contains "board" and
        // would be shifted with the playing area.
        if (name == "scoreboard") continue;
        std::string lower = name;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Anything with "board" in its name moves by half the extra height, so board and pieces
        // stay aligned; the rest spreads in proportion. With a base of 1000 and a height of 1200,
        // the board moves down 100 and a child at 500 goes to 600. Children at a negative y stay
        // where they are.
        if (lower.find("board") != std::string::npos)
            child->setY(child->y() + (max - base) / 2);
        else if (child->y() >= 0)
            child->setY(child->y() * max / base);
    }
    if (auto board = getObj("board"))
        boardInitSize_ = {board->x(), board->y(), board->scaleX(), board->scaleY()};
}

}  // namespace zt
