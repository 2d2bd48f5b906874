// The checkers table's match flow: the move display (targets of the selected piece and the marks of
// due captures, judged by the rules on the table's board and switched by the hints setting), turns and the
// turn bar, messages, the end of a match with the shared end screen, the teardown and the staff's chat word.
#include <optional>
#include <set>

#include "avatar/Avatar.h"
#include "damas/DamasBoardGeometry.h"
#include "damas/DamasGameScreen.h"
#include "damas/DamasMoveTargets.h"
#include "damas/system/DamasSystem.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/PlaceGlide.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableTurns.h"
#include "graphics/table/TableVotes.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

using Geo = DamasBoardGeometry;

namespace {

/// A square of the board the controller names: a whole number on the board, else none.
std::optional<int> squareOf(const pf::Value& v) {
    // A value that is not numeric, or that is no exact int (4.5, say), gives none before the board
    // test is reached. Callers can therefore pass the controller's entries straight in and skip
    // those that come back empty.
    const auto n = v.isNumeric() ? pf::exactValue<int>(v) : std::nullopt;
    return n && Geo::onBoard(*n) ? n : std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------- square highlights

void DamasGameScreen::hideSquares() {
    // Alpha alone changes: the squares stay in their layer with their listeners, because presses
    // and pointer moves go through them even when no mark is shown.
    for (const auto& s : squares) s->setAlpha(0);
}

// The number n is a board number, not a place in the squares list; Geo::index converts it, so
// number 31 is entry 0. An empty frame keeps the clip on the frame it had and just makes it
// visible.
void DamasGameScreen::showSquare(int n, const std::string& frame) {
    if (!Geo::onBoard(n)) return;
    const auto& s = squares[static_cast<size_t>(Geo::index(n))];
    if (!frame.empty()) s->gotoAndStop(frame);
    s->setAlpha(1);
}

bool DamasGameScreen::squareShown(int n) const {
    return Geo::onBoard(n) && squares[static_cast<size_t>(Geo::index(n))]->alpha() > 0;
}

// The label is read even when the square is hidden, since hideSquares leaves frames alone. Ask
// squareShown as well to know what the user sees.
std::string DamasGameScreen::squareFrame(int n) const {
    return Geo::onBoard(n) ? squares[static_cast<size_t>(Geo::index(n))]->currentLabel() : std::string();
}

// ---------------------------------------------------------------------- the move display

DamasMoveTargets DamasGameScreen::movesFor() const {
    // The rules board is filled by square number, while the pieces list goes by index; pieceAt
    // bridges the two. Squares without a piece keep their default entry. A visible crown is what
    // makes a piece count as crowned, so the picture is also the state here.
    DamasMoveTargets::Board board{};
    for (int n = 0; n < 32; ++n) {
        auto piece = pieceAt(n);
        if (!piece) continue;
        auto crown = piece->getChildByName("crown");
        board[static_cast<size_t>(n)] = {
            isMyPiece(piece) ? DamasMoveTargets::Owner::Mine : DamasMoveTargets::Owner::Theirs,
            crown && crown->visible()};
    }
    DamasMoveTargets moves(board, capturingPiece);
    // A due capture offers no more than the landings the controller announced.
    if (hasCapturesToDo && captures) {
        // Entries that name no square are dropped. If none is left, the targets worked out from
        // the board stay as they are instead of being cut down to an empty set.
        std::set<int> landings;
        for (const auto& row : *captures)
            if (auto r = row.list())
                for (const auto& e : *r)
                    if (const auto spot = squareOf(e)) landings.insert(*spot);
        if (!landings.empty()) moves.keepLandings(landings);
    }
    return moves;
}

// With nothing selected lastSelectSpot is -1, pieceAt gives null and the method leaves before
// hideSquares, so marks already on the board stay. The same holds off the user's turn or with
// hints off.
void DamasGameScreen::showPossibleMoves() {
    if (!isOwnTurn() || !hintsOn || !pieceAt(lastSelectSpot)) return;
    hideSquares();
    // The capture marks go first and the blue targets last, so a target square ends up blue.
    // Passing true leaves the capturers' squares on the frame they already have.
    if (hasCapturesToDo && announcesCapture(captures)) markCaptures(true);
    DamasMoveTargets moves = movesFor();
    if (!hasCapturesToDo) moves.keepStepsAndBackJumps();
    for (int target : moves.targets(lastSelectSpot)) showSquare(target, "blue2");
}

// The announcement is stored and the old marks are cleared before any check, so an empty or null
// list still wipes the display. The first entry must itself be a list for the work to go on.
void DamasGameScreen::showCaptureMoves2(const pf::ListPtr& table, bool showOnlyRed) {
    captures = table;
    hideSquares();
    if (!table || table->empty() || !table->at(0).list()) return;
    // An announcement that names no landing marks nothing: the pieces are marked for the
    // controller's captures only.
    if (!announcesCapture(table)) return;
    // The flag must be raised before markCaptures, because movesFor reads it to limit the moves to
    // the announced landings. Both capturePiece and initFinalScreen lower it again.
    hasCapturesToDo = true;
    markCaptures(showOnlyRed);
}

// One valid square in any row is enough. Rows that are not lists are passed over, and a null table
// counts as no announcement.
bool DamasGameScreen::announcesCapture(const pf::ListPtr& table) {
    if (!table) return false;
    for (const auto& row : *table)
        if (auto r = row.list())
            for (const auto& e : *r)
                if (squareOf(e)) return true;
    return false;
}

void DamasGameScreen::markCaptures(bool showOnlyRed) {
    // The pieces that must take and the pieces they take, as the rules have them on this board.
    const DamasMoveTargets moves = movesFor();
    // When the rules find no capture on this board, the marks are left exactly as they were.
    if (!moves.capturesDue()) return;
    const std::set<int> own = moves.capturers(), theirs = moves.victims();
    for (int n = 0; n < 32; ++n) {
        // Empty squares are skipped, so marks on them survive. Occupied ones are all settled here:
        // capturer, victim, or hidden. For example, with a capturer on 9 and its victim on 13,
        // those two are lit and the squares of the other pieces go dark.
        if (!pieceAt(n)) continue;
        if (own.count(n))
            showSquare(n, showOnlyRed ? "" : "yellow2");
        else if (theirs.count(n))
            showSquare(n, "red");
        else
            squares[static_cast<size_t>(Geo::index(n))]->setAlpha(0);
    }
}

// The first run finds nothing stored, so hints start on and that choice is written at once. Later
// runs take the stored value.
void DamasGameScreen::checkHints() {
    const pf::Value stored = Register::getInstance().getValue("damas_hintsOn");
    if (stored.isNullish()) {
        hintsOn = true;
        Register::getInstance().setValue("damas_hintsOn", true);
    } else {
        hintsOn = stored.toBoolean();
    }
}

// The member must be set before updateHints, which chooses what to draw from it.
void DamasGameScreen::toggleHints(bool on) {
    hintsOn = on;
    Register::getInstance().setValue("damas_hintsOn", on);
    updateHints();
}

// Due captures win over the selected piece's moves. In the second case showPossibleMoves checks
// turn and selection itself, so switching hints on with nothing selected draws nothing new.
void DamasGameScreen::updateHints() {
    if (hintsOn && hasCapturesToDo)
        showCaptureMoves2(captures, false);
    else if (hintsOn)
        showPossibleMoves();
    else
        hideSquares();
}

// ---------------------------------------------------------------------- turns

void DamasGameScreen::setCurrentPlayer(const std::string& seat) {
    // The draw request flag is cleared when the turn comes to SOUTH and left alone when it goes to
    // NORTH.
    if (seat == "SOUTH") votes().askedForDraw = false;
    // A new turn starts clean: firstPlay makes the next playPiece report the selected piece first,
    // and no capture series is carried over from the turn before.
    firstPlay = true;
    capturingPiece.reset();
    // The drag is stopped while lastDragedPiece still holds the piece; dropping the reference
    // first would leave its listeners in place.
    if (lastDragedPiece) stopDragOf(lastDragedPiece);
    lastDragedPiece.reset();
    waitingPlayResponse = false;
    hideLoadingIcon();
    hideSelectionMarks();
    // Both glows and both turn markers go out before one glow is lit, so two seats cannot glow
    // together. The glow is lit in games with bots alone; the base call at the end handles the
    // rest of the turn change.
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    for (const char* name : {"current_player_south", "current_player_north"})
        if (auto o = getObj(name)) o->setVisible(false);
    if (turns().isPlayingWithBots())
        if (auto a = getObjAs<pf::DisplayObjectContainer>(seat == "SOUTH" ? "avatar_hide_south"
                                                                          : "avatar_hide_north"))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
    GameScreen::setCurrentPlayer(seat);
}

// The seat is compared without regard to case, so "South" and "SOUTH" are the same, and anything
// else is taken as NORTH. The cast to unsigned char is needed because tolower is undefined for
// negative char values.
void DamasGameScreen::showNewPlayTimeDamas(int playTime, const std::string& seat) {
    std::string lower = seat;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string position = lower == "south" ? "SOUTH" : "NORTH";
    auto avatar = getSeatAvatar(position);
    if (position == "SOUTH") {
        if (avatar) newCurrentPlayerAnim(avatar, playTime, position);
    } else {
        showNewPlayTime(playTime, position, avatar, true);
    }
}

// ---------------------------------------------------------------------- messages

void DamasGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    // Two messages are keys to be looked up; any other text is shown as it came. The length test
    // below is made on the looked-up text, not on the key.
    const std::string text = msg == "notyourturn" || msg == "invalidPlay" ? getString(msg) : msg;
    // Counted in characters as the runtime counts them (UTF-16 units), not in bytes.
    if (pf::utf16Length(text) >= 60) {
        // A long text gets the one-button overlay instead of the short strip.
        if (errorMsg) {
            // The strip's running tween is killed before it is hidden, so that tween cannot go on
            // changing the strip beside the overlay. The text is copied into the delayed call,
            // which runs after this method has returned.
            pf::Tween::killTweensOf(*errorMsg);
            errorMsg->setVisible(false);
        }
        animTimeline->append(
            pf::Tween::delayedCall(0.1, [text] { Screen::showOverlayInStage(text); }, {.owner = owner()}));
        return;
    }
    GameScreen::errorMessage(text);
}

void DamasGameScreen::showMessage(const std::string& msg, pf::TimelinePtr timeline) {
    GameScreen::showMessage(msg, timeline);
    // In portrait the strip gets its own place, set after the base call so that these coordinates
    // are the last ones written.
    if (!isLandscape() && errorMsg) {
        errorMsg->setX(29.75);
        errorMsg->setY(585.2);
    }
}

void DamasGameScreen::userMessage(const std::string& userName, const std::string& text,
                                  const std::string& seat) {
    GameScreen::userMessage(userName, text, seat);
    // The chat line has already been shown by the base call. Just the exact word "save", with
    // cheats allowed and an engine present, goes on to copy the list of moves.
    if (!Entry::isCheatAllowed() || text != "save" || !engine) return;
    if (pf::Stage* s = stage()) {
        s->setClipboardText("");
        s->setClipboardText(engine->movesStringList);
    }
}

// ---------------------------------------------------------------------- the end of a match

void DamasGameScreen::endMatch() {
    setText("time_north", "");
    setText("time_south", "");
    // These counters place the taken pieces in captureAnim. Back at zero, the next match's first
    // captured piece goes to the start of the first line again.
    deadPiecesWhite = deadOffsetXWhite = deadOffsetYWhite = 0;
    deadPiecesBlack = deadOffsetXBlack = deadOffsetYBlack = 0;
}

void DamasGameScreen::endGame(const pf::MapPtr& gameInfo) {
    double delay = 0.1;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        const std::string winner = gameInfo ? gameInfo->get("winner").toText() : "";
        stakes().rankeadaProCoinsAnimation(
            pf::Map::make({{"SOUTH", pf::Value(textOf("south_name") == winner ? 1 : 0)},
                           {"NORTH", pf::Value(textOf("north_name") == winner ? 1 : 0)}}));
        // The longer wait gives the coins animation time to play before initFinalScreen clears the
        // table.
        delay = 2;
    }
    animTimeline->append(
        pf::Tween::delayedCall(delay, [this, gameInfo] { initFinalScreen(gameInfo); }, {.owner = owner()}));
}

void DamasGameScreen::initFinalScreen(const pf::MapPtr& gameInfo) {
    endMatch();
    if (lastDragedPiece) stopDragOf(lastDragedPiece);
    lastDragedPiece.reset();
    // Emptying the layer also takes selectLayer out of it. The member keeps that sprite alive, and
    // setColor puts it back for the next match.
    if (auto layer = piecesLayer())
        while (layer->numChildren() > 0) layer->removeChildAt(0);
    // The list keeps its 32 entries, all null, because pieceAt and the loops index it without
    // looking at its size.
    pieces.assign(32, nullptr);
    capturedPieces.clear();
    hasCapturesToDo = false;
    captures.reset();
    capturingPiece.reset();
    lastSelectSpot = -1;
    // The minutes within the hour of the match's clock.
    const int64_t ms = scoreboard ? scoreboard->getGameTime() : 0;
    const int minutes = static_cast<int>((ms % 3600000) / 60000);
    // Whole minutes are compared: 179000 ms gives 2 and counts as cancelled, 180000 ms gives 3 and
    // does not. Without a scoreboard the time is 0.
    const bool cancelled = roomType == "RANKEADAPRO" && minutes < 3;
    const std::string winner = gameInfo ? gameInfo->get("winner").toText() : "";
    // An empty winner gives 0 to both sides, even if a name field is empty too.
    const int south = !winner.empty() && winner == textOf("south_name") ? 1 : 0;
    const int north = !winner.empty() && winner == textOf("north_name") ? 1 : 0;
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    for (const char* name : {"current_player_south", "current_player_north"})
        if (auto o = getObj(name)) o->setVisible(false);
    // Ranking data that came before the end of the match was kept in mapData_ and is handed over
    // here, before the end screen is built.
    if (mapData_) matchEnd().rankingData = mapData_;
    auto finalInfo = matchEnd().teamsFinalInfo({"SOUTH"}, {"NORTH"}, {south, north});
    gameBegan = false;
    // The end screen is made now and shown later; the match ends now (saves, timers, chat).
    if (!matchEnd().finalScreen) {
        const auto& make = ScreenHooks::hooks().newFinalScreen;
        try {
            if (auto screen = make ? make(*this, finalInfo) : nullptr) matchEnd().finalScreen = screen;
        } catch (const std::exception& e) {
            // Without it the base ends the match by itself.
            Logger::getLogger("DamasGameScreen")
                .error("The end-of-match screen cannot be built: {}", e.what());
        }
    }
    // The delayed call holds the screen weakly and compares it with the current one, so a screen
    // that was destroyed or replaced in the meantime is not shown.
    std::weak_ptr<Screen> made = matchEnd().finalScreen;
    // A stake match cancelled in its first minutes leaves its end screen longer in coming.
    owner().delayedCall(cancelled ? CANCELLED_SHOW_DELAY_S : SHOW_DELAY_S, [this, made, cancelled] {
        auto screen = made.lock();
        if (!screen || matchEnd().finalScreen != screen) return;
        if (auto score = screen->getChildByName("score")) score->setVisible(false);
        // No ranking comes for a cancelled match: the user leaves by the next button.
        if (cancelled && !mapData_)
            if (auto final = std::dynamic_pointer_cast<GameFinalScreen>(screen)) final->showNextButton();
        // A screen that is already on a stage is not added a second time.
        if (!screen->stage()) {
            addScreen(screen);
            Screen::scaleObj(screen);
        }
        setVisible(false);
    });
    GameScreen::endGame(finalInfo);
}

void DamasGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) {
    // The data is kept as well as passed on, since it may come before the end screen exists. The
    // delayed call in initFinalScreen also looks at mapData_ when it fires, to decide on the next
    // button.
    mapData_ = map;
    myPointsData_ = myPoints;
    GameScreen::setFinalScreenRankingData(map, myPoints);
}

void DamasGameScreen::onGameEnded() {
    // The table was hidden when the end screen came up, so it has to be shown again here.
    setVisible(true);
    if (!isTreino()) {
        for (const char* seat : {"north", "south"}) {
            auto avatar = getObj(std::string("avatar_hide_") + seat);
            if (!avatar || !avatar->visible()) continue;
            // A seat with no nick glides to the waiting place, "avatar_hide_north2" for north, and
            // a taken seat to "avatar_show_north". Avatars that are not visible stay where they
            // are.
            const bool empty = getNickByPosition(std::string(seat) == "north" ? "NORTH" : "SOUTH").empty();
            auto place =
                getObj(std::string(empty ? "avatar_hide_" : "avatar_show_") + seat + (empty ? "2" : ""));
            if (place) glideToPlace(*avatar, *place, 1, {.owner = owner()});
        }
        for (const char* name : {"north_name", "south_name"})
            if (auto o = getObj(name)) o->setVisible(false);
        if (auto board = getObj("board"))
            pf::Tween::to(*board, 1,
                          {{"x", boardInitSize_.x},
                           {"y", boardInitSize_.y},
                           {"scaleX", boardInitSize_.scaleX},
                           {"scaleY", boardInitSize_.scaleY}},
                          {.owner = owner()});
    }
    if (auto small = getObj("gameActionsSmall")) small->setVisible(false);
    blackPieces.clear();
    whitePieces.clear();
    GameScreen::onGameEnded();
}

void DamasGameScreen::deInit() {
    // The drag ends first, while the piece and the stage can still be reached to remove the
    // listeners. The engine then loses its link to this screen before the base tears the rest
    // down.
    if (lastDragedPiece) stopDragOf(lastDragedPiece);
    pieces.clear();
    capturedPieces.clear();
    selectLayer.reset();
    boardPos.clear();
    blackPieces.clear();
    whitePieces.clear();
    if (engine) engine->setGui({});
    GameScreen::deInit();
}

}  // namespace zt
