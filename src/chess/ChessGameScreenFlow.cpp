// The chess table's match flow: the start of a match, the colour choice, turns and clocks, the
// messages, the actions panel, the end-of-match panel and the shared end screen.
#include <cmath>
#include <vector>

#include "avatar/Avatar.h"
#include "chess/ChessBoardGeometry.h"
#include "chess/ChessClips.h"
#include "chess/ChessGameScreen.h"
#include "chess/GuideTween.h"
#include "chess/system/ChessSystem.h"
#include "graphics/component/ConfigsDialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/PlaceGlide.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableTurns.h"
#include "graphics/table/TableVotes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "utils/Logger.h"

namespace zt {

using Geo = ChessBoardGeometry;

namespace {

// The time a training match gives each side: 1800000 ms is 30 minutes. endMatch subtracts the
// recorded value from it, so a record of 1500000 is shown as 300 s, that is 05:00.
constexpr double PLAYER_TIME_MS = 1800000;

// Null when the container is null, when it has no child of that name, or when the child is not a
// text field. The pointer is not owning: it is good only while the container keeps the child.
pf::TextField* chessField(const pf::DisplayObjectContainer* c, const std::string& name) {
    return c ? dynamic_cast<pf::TextField*>(c->getChildByName(name).get()) : nullptr;
}

/// The first clip of that name at any depth below the container, nearer levels first.
pf::DisplayObjectPtr namedDescendant(const pf::DisplayObjectContainer& root, const std::string& name) {
    // A walk level by level: a whole level is searched before its children's level is opened, so
    // the clip nearest the root wins when a name occurs twice. The root itself is not compared.
    std::vector<const pf::DisplayObjectContainer*> level{&root};
    while (!level.empty()) {
        std::vector<const pf::DisplayObjectContainer*> next;
        for (const auto* c : level)
            for (const auto& child : c->children()) {
                if (child->name() == name) return child;
                if (auto* inner = dynamic_cast<const pf::DisplayObjectContainer*>(child.get()))
                    next.push_back(inner);
            }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------- the start of a match

void ChessGameScreen::setColor(bool whiteAtBottom) {
    // The colour at the bottom is stored before the rest, because the piece frames below and the
    // times in endMatch are chosen from it.
    myColorIsWhite = whiteAtBottom;
    endedMatch = false;
    // The avatars and the board move to their places together.
    std::vector<pf::AnimationPtr> arrivals = GuideTween::seatsIn(*this, [this] {
        // The names and the play boxes are shown from the callback handed to seatsIn, not at once
        // with the board.
        for (const char* name : {"north_name", "south_name"})
            if (auto o = getObj(name)) o->setVisible(true);
        setPlayBoxVisible(true);
    });
    for (const char* name : {"gameBg", "board"})
        if (auto o = getObj(name)) o->setVisible(true);
    const std::string frame = whiteAtBottom ? "white" : "black";
    // The board and its guide get the same frame, so the board is fitted to a guide drawn for the
    // same colour.
    for (const char* name : {"board", "boardBig"})
        if (auto b = clip(name)) b->gotoAndStop(frame);
    auto board = getObj("board");
    auto boardGuide = getObj("boardBig");
    // The board, which takes the presses, moves to its place at every match (an online match's end
    // shrinks it back); on arrival its picture is made, or shown again at a later match.
    if (board && boardGuide)
        arrivals.push_back(GuideTween::to(*this, *board, *boardGuide, [this] { cacheBoardToImage(); }));
    // In portrait the button hangs 620 below the guide's top edge position; in landscape it keeps
    // the place it already has.
    if (auto button = getObj("botao_cor")) {
        if (!isLandscape())
            if (auto guide = getObj("boardBig")) button->setY(guide->y() + 620);
        // Shown 0.1 s into the board's move to its place.
        arrivals.push_back(
            pf::Tween::delayedCall(0.1, [button] { button->setVisible(true); }, {.owner = owner()}));
    }
    if (!arrivals.empty()) animTimeline->appendMultiple(arrivals);
    // The panel is toggled, not opened: which way it slides depends on gameActionsOpen as the last
    // toggle left it.
    if (auto actions = getObj("gameActions")) {
        actions->setVisible(true);
        toggleGameAction();
    }
    // The layer's resting x is read before the layer is pushed out to 1800, since the slide has to
    // end where the layer stood.
    if (auto layer = getObj("boardPieces")) {
        layer->setVisible(true);
        const double x = layer->x();
        layer->setX(1800);
        animTimeline->append(pf::Tween::to(*layer, 0.8, {{"x", x}}, {.owner = owner()}));
    }
    // The 32 pieces: the opponent's two rows at the top, the user's at the bottom.
    const bool white = isTreino() ? isWhiteChoosed : myColorIsWhite;
    // The two middle letters change places with the colour at the bottom, as turning the board
    // mirrors its columns. Both back rows use the same list, so equal letters face each other on
    // one column.
    const std::vector<std::string> back =
        white ? std::vector<std::string>{"R", "C", "B", "K", "Q", "B", "C", "R"}
              : std::vector<std::string>{"R", "C", "B", "Q", "K", "B", "C", "R"};
    auto layer = piecesLayer();
    // Pieces of an earlier match are taken off their parents first. Dropping them from the array
    // alone would leave them drawn, because the display list holds them too.
    for (auto& p : pieces)
        if (p && p->parent()) p->parent()->removeChild(p.get());
    pieces.assign(64, nullptr);
    // 0 to 7 is the opponent's back row, 8 to 15 his pawns, 16 to 23 the user's pawns and 24 to 31
    // the user's back row. For i = 24 the letter is back[0], "R".
    for (int i = 0; i < 32; ++i) {
        const std::string letter = i < 8 || i >= 24 ? back[static_cast<size_t>(i % 8)] : "P";
        auto piece = getPieceMC(letter);
        const bool mine = i >= 16;
        piece->myPiece = mine;
        // True for the white pieces on either side: the user's when he has white, the opponent's
        // when the user has black. These step one frame on, while the black ones stay on the frame
        // they came with.
        if (mine == myColorIsWhite) piece->nextFrame();
        if (auto sel = piece->getChildByName("selected")) sel->setVisible(false);
        piece->locked = false;
        // The user's pieces skip the four empty rows: i = 15 stays on square 15, i = 16 goes to 48
        // and i = 31 to 63. Squares 16 to 47 stay null.
        const size_t slot = static_cast<size_t>(mine ? i + 32 : i);
        const pf::Point a = Geo::boardPos()[slot];
        piece->setX(a.x + Geo::PIECE_OFFSET_X);
        piece->setY(a.y + Geo::PIECE_OFFSET_Y);
        pieces[slot] = piece;
        wirePiece(piece);
        if (layer) layer->addChild(piece);
        setColorPiece(piece);
        allPieces.push_back(piece);
    }
    beginDistribution();
    // Sent only once all the squares are filled, so whoever answers it can already look pieces up
    // by square.
    propagateMethod("onReadyToPlay");
    notation_.addTextToBox("");
    matchStartTime = static_cast<double>(pf::EventLoop::current().now());
}

// ---------------------------------------------------------------------- the colour choice

void ChessGameScreen::beginConfirmation() {
    // Only a training match asks for the colour here; other matches take the framework's own
    // confirmation.
    if (!isTreino()) {
        GameScreen::beginConfirmation();
        return;
    }
    // A chooser left from an earlier call goes first, together with its countdown, so that two
    // never stand at the same time.
    removeColourChooser();
    // The game begins with its colours: until then there is nothing to keep, and leaving keeps no save.
    canSave = false;
    auto chooser = ConfigsDialog::make(false, "CHESS");
    chooser->setName("pieceColorSelect");
    pieceColorSelect = chooser;
    ChessClips::colourKings(*chooser);
    // "option2" gives the user white; any other button of the dialog gives him black.
    chooser->listenChoices(
        [this](const std::string& button, int) { setColorPieceAndInitGame(button == "option2"); }, owner());
    for (const char* name : {"option1", "option2"})
        if (auto b = chooser->getChildByName(name)) Screen::addButtonFeedback(b.get());
    if (guiLayer) guiLayer->addChild(chooser);
    // The fade's callback holds the chooser weakly and compares it with the current one. A chooser
    // answered or replaced during the half second of the fade therefore starts no countdown.
    std::weak_ptr<ConfigsDialog> weak = chooser;
    animTimeline->append(pf::Tween::to(*chooser, 0.5, {{"alpha", 1}},
                                       {.onComplete =
                                            [this, weak] {
                                                auto c = weak.lock();
                                                if (c && c == pieceColorSelect) startColourCountdown();
                                            },
                                        .owner = owner()}));
}

// Called when the chooser has faded in. Without a chooser there is nothing to count for, and the
// call does nothing.
void ChessGameScreen::startColourCountdown() {
    auto chooser = std::dynamic_pointer_cast<ConfigsDialog>(pieceColorSelect);
    if (!chooser) return;
    // The countdown runs on whatever stands over the chooser: its end gives the user black.
    colourCountdown.start(chooser, owner(), [this] { setColorPieceAndInitGame(false); });
}

// Stops the countdown, then takes the dialog off the screen and clears the pointer. The null
// pointer is what tells setColorPieceAndInitGame that the choice is already made, so it must not
// be left set.
void ChessGameScreen::removeColourChooser() {
    colourCountdown.stop();
    if (pieceColorSelect && pieceColorSelect->parent())
        pieceColorSelect->parent()->removeChild(pieceColorSelect.get());
    pieceColorSelect.reset();
}

// The first answer wins. A press and the countdown's end can both arrive here, but the first call
// clears the chooser and the second returns at the null test, so the engine is started once for
// each chooser.
void ChessGameScreen::setColorPieceAndInitGame(bool white) {
    if (!pieceColorSelect) return;
    removeColourChooser();
    isWhiteChoosed = white;
    if (engine) engine->initGameWithColorPiecesChoosed(white);
}

// ---------------------------------------------------------------------- turns and clocks

void ChessGameScreen::setCurrentPlayer2(const std::string& seat, double playTime) {
    // What the last turn left of a drag is dropped before the new seat is set, so a piece held
    // then is not taken for this turn's move.
    lastDragedPiece.reset();
    propagateMethod("playerInitTime");
    // Both glows go out first; below, at most the glow of the seat to play is lit again.
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    removeTranspPiece();
    if (turns().isPlayingWithBots()) {
        if (auto a = getObjAs<pf::DisplayObjectContainer>(seat == "NORTH" ? "avatar_hide_north"
                                                                          : "avatar_hide_south"))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
        if (seat == "SOUTH" && isTreino()) newCurrentPlayerAnim(getSeatAvatar("SOUTH"), -1, "SOUTH");
    }
    if (roomType == "GALERA") showNewPlayTimeChess(playTime, seat);
    GameScreen::setCurrentPlayer(seat);
    // Training runs without these seat clocks, which is why endMatch takes its times from the
    // record there.
    if (!isTreino()) followTurnWithClocks(seat, playTime);
    clickPiece = false;
    // The stored pre-move goes out last, when the seat, the turn flag and the clocks already stand
    // at the user's turn.
    if (seat == "SOUTH" && lastPreDragedPiece) sendPreMove();
}

// Gives the running clock to the seat to play. A seat's clock is made on its first turn and merely
// resumed on later ones, and the other seat's clock is stopped, so that only one side's time runs.
void ChessGameScreen::followTurnWithClocks(const std::string& seat, double playTime) {
    const bool north = seat == "NORTH";
    // Any seat other than "NORTH" counts as the user's.
    turns().myTurn = !north;
    auto& mine = north ? northTimer : southTimer;
    auto& other = north ? southTimer : northTimer;
    auto& mineStart = north ? northStart_ : southStart_;
    auto& otherStart = north ? southStart_ : northStart_;
    // playTime matters only here, on the seat's first turn. Once the clock exists it goes on from
    // its own count, and later values of playTime are not read.
    if (!mine) {
        // One tick a second, as many as the seat's whole seconds.
        const double seconds = std::isfinite(playTime) && playTime > 0 ? std::min(std::trunc(playTime / 1000), 1e9) : 0;
        // A playTime of 1800000 gives 1800 ticks; zero, negative or non-finite values give none.
        // The cap of 1e9 keeps the cast to int within range. The seat is copied by value because
        // the tick callback outlives this call.
        const std::string clockSeat = north ? "NORTH" : "SOUTH";
        mine = std::make_unique<ChessClock>(
            static_cast<int>(seconds), [this, clockSeat](int left) { clockTick(clockSeat, left); }, owner());
        ChessClock* clock = mine.get();
        // The delayed start holds a bare pointer to the clock, so the call has to be cancelled
        // before the clock is destroyed; dropClocks keeps that order.
        mineStart = owner().delayedCall(CLOCK_FIRST_START_S, [clock] { clock->start(); });
    } else {
        mine->start();
    }
    // If the turn passes before the other seat's first delayed start has fired, stopping its clock
    // would not be enough: the pending call would start it during this seat's turn.
    otherStart.cancel();
    if (other) other->stop();
}

// secondsLeft counts down to 0. North's clock shows its 0 as 00:00 and reports nothing.
void ChessGameScreen::clockTick(const std::string& seat, int secondsLeft) {
    if (seat == "NORTH") {
        setText("time_north", convertToHHMMSS(secondsLeft));
        return;
    }
    // The user's last tick tells the server his time is out; his clock keeps its last second shown.
    if (secondsLeft > 0)
        setText("time_south", convertToHHMMSS(secondsLeft));
    else
        propagateMethod("onPlayerEndTime");
}

// Gives MM:SS, with the hours in front only when there are some: 65 becomes 01:05 and 3725 becomes
// 01:02:05. Negative and non-finite values become 00:00.
std::string ChessGameScreen::convertToHHMMSS(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    auto two = [](double v) {
        // Fractions are cut, not rounded, so 5.9 is written 05. Numbers of more than two digits
        // are written in full.
        const long long n = static_cast<long long>(std::trunc(v));
        return (n < 10 ? "0" : "") + std::to_string(n);
    };
    const double s = std::fmod(seconds, 60);
    const double m = std::floor(std::fmod(seconds, 3600) / 60);
    const double h = std::floor(seconds / 3600);
    return h != 0 ? two(h) + ":" + two(m) + ":" + two(s) : two(m) + ":" + two(s);
}

// Moves the turn's time display to the given seat: the markers and glows of both seats are cleared
// first, so the last seat's do not stay lit beside the new one's.
void ChessGameScreen::showNewPlayTimeChess(double playTime, const std::string& seat) {
    for (const char* name : {"current_player_north", "current_player_south"})
        if (auto o = getObj(name)) o->setVisible(false);
    for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
        if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    // Converting a non-finite double to int is undefined in C++, so such a time becomes 0.
    const int ms = std::isfinite(playTime) ? static_cast<int>(playTime) : 0;
    if (seat == "SOUTH")
        newCurrentPlayerAnim(getSeatAvatar("SOUTH"), ms, "SOUTH");
    else
        showNewPlayTime(ms, "NORTH", getSeatAvatar("NORTH"));
}

// Handles the pre-move when the user's turn comes. With a target in prePos the move is dispatched
// at once; with -1 no target is set yet, and the piece in hand is passed on to the ordinary drag.
void ChessGameScreen::sendPreMove() {
    const int origin = lastPreDragedPieceInitPos;
    if (prePos != -1) {
        prePiece = getPieceAt(prePos);
        // Whether the move captures is judged on the board as it stands now, after the opponent's
        // move, not as it stood when the pre-move was made.
        const bool capture = prePiece != nullptr;
        const std::string target = std::to_string(prePos);
        // The origin is selected before the move is sent in both kinds of match. Training then
        // sends target and capture; online sends target, origin and capture, the origin being read
        // back from selectedPiecePosition. The squares travel as text, inside a list that is
        // itself the one argument.
        if (isTreino()) {
            propagateMethod("selectPiece", pf::List::make({pf::Value(origin)}));
            propagateMethod(
                "onPlay",
                pf::List::make({pf::Value(pf::List::make({pf::Value(target), pf::Value(capture)}))}));
        } else {
            selectPiece(origin, true);
            propagateMethod("makePlay",
                            pf::List::make({pf::Value(pf::List::make(
                                {pf::Value(target), pf::Value(std::to_string(selectedPiecePosition)),
                                 pf::Value(capture)}))}));
        }
        clearPreMove();
        return;
    }
    // The finger still holds the piece: it becomes an ordinary drag, made when the finger lifts.
    auto held = lastPreDragedPiece;
    // The held piece and its origin are copied to the ordinary drag's fields before the pre-move
    // is cleared below.
    lastDragedPiece = held;
    lastDragedPieceInitPos = origin;
    if (isTreino())
        propagateMethod("selectPiece", pf::List::make({pf::Value(origin)}));
    else
        selectPiece(origin, true);
    // Read before clearPreMove, because afterwards it could no longer be relied on to tell whether
    // the finger was still down.
    const bool dragging = listeningPreMove_;
    // The stored pre-move is cleared as after a dispatched one: the origin's frame goes with it.
    clearPreMove();
    if (dragging && held) listenForRelease(held, false);
}

// ---------------------------------------------------------------------- messages

void ChessGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    // Only these three keys are looked up as texts; any other message is shown exactly as it was
    // passed.
    std::string text = msg;
    if (msg == "notyourturn" || msg == "checkMate" || msg == "kingOnCheck") text = getString(msg);
    errorMessageWithDuration(text, 1, timeline);
    // Measured as it stands: a short key with a long text stays a short message.
    const std::string shown = text;
    // The length is counted in UTF-16 units of the text finally shown: 59 stays in the strip, 60
    // goes to the overlay.
    if (pf::utf16Length(shown) >= 60) {
        // A long text gets the one-button overlay instead of the short strip.
        if (errorMsg) {
            // The strip was started just above, so its tweens are killed before it is hidden; a
            // running one could go on changing it.
            pf::Tween::killTweensOf(*errorMsg);
            errorMsg->setVisible(false);
        }
        animTimeline->append(
            pf::Tween::delayedCall(0.1, [shown] { Screen::showOverlayInStage(shown); }, {.owner = owner()}));
    }
}

void ChessGameScreen::showMessage(const std::string& msg, pf::TimelinePtr timeline) {
    GameScreen::showMessage(msg, timeline);
    // Done after the framework's call, which would otherwise have the last word on where the strip
    // stands in portrait.
    if (!isLandscape() && errorMsg) {
        errorMsg->setX(29.75);
        errorMsg->setY(585.2);
    }
}

void ChessGameScreen::check(bool mate) {
    errorMessage(mate ? "checkMate" : "kingOnCheck");
}

// An empty square does nothing. Only the picture moves and turns: the king keeps its square in the
// pieces array.
void ChessGameScreen::fallTheKing(int square) {
    auto king = getPieceAt(square);
    if (!king) return;
    pf::Tween::to(*king, 1, {{"x", king->x() - 20}, {"y", king->y() - 20}, {"rotation", 90}},
                  {.owner = owner()});
}

// ---------------------------------------------------------------------- the actions panel

void ChessGameScreen::toggleGameAction() {
    // Slides the panel between its resting place and one where only its close button's width still
    // shows, then flips gameActionsOpen. The flag is read as the state before this call.
    auto actions = getObjAs<pf::DisplayObjectContainer>("gameActions");
    if (!actions) return;
    auto close = std::dynamic_pointer_cast<pf::MovieClip>(actions->getChildByName("close"));
    // Measured before the button changes its frame, so the distance does not depend on the new
    // frame's size.
    const double closeW = close ? close->width() : 0;
    double x = gameActionsPanelInitPos_.x;
    if (gameActionsOpen) {
        if (close) close->gotoAndStop(2);
        // A panel 300 wide with a close button 40 wide moves 260 to the left of its resting place.
        x = gameActionsPanelInitPos_.x - actions->width() + closeW;
    } else if (close) {
        close->gotoAndStop(1);
    }
    animTimeline->append(pf::Tween::to(*actions, 0.8, {{"x", x}}, {.owner = owner()}));
    gameActionsOpen = !gameActionsOpen;
}

// Listeners from an earlier call are removed first. This is called again at each match's end, and
// without the removal one press would be answered several times.
void ChessGameScreen::wireActions() {
    unwireActions();
    auto actions = getObjAs<pf::DisplayObjectContainer>("gameActions");
    if (!actions) return;
    if (auto b = actions->getChildByName("abandon"))
        actionListeners_.push_back(b->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { onAbandonMatch(); }, owner()));
    if (auto b = actions->getChildByName("draw"))
        actionListeners_.push_back(b->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { onAskForDraw(); }, owner()));
}

// The list does not record which button an id came from, so each id is removed from both buttons.
void ChessGameScreen::unwireActions() {
    auto actions = getObjAs<pf::DisplayObjectContainer>("gameActions");
    if (actions)
        for (const char* name : {"abandon", "draw"})
            if (auto b = actions->getChildByName(name))
                for (pf::ListenerId id : actionListeners_) b->removeEventListener(id);
    actionListeners_.clear();
}

// The offer is sent only after the user confirms it, and the question is asked only on his own
// turn; otherwise he gets the message that it is not his turn.
void ChessGameScreen::onAskForDraw(pf::Event*) {
    if (!isMyTurn()) {
        errorMessage("notyourturn");
        return;
    }
    votes().showConfirmDialog(
        getString("considerDraw"),
        [this] {
            propagateMethod("offerDraw");
            votes().closeDialog();
        },
        [this] { votes().closeDialog(); });
}

void ChessGameScreen::onAbandonMatch() {
    if (!isMyTurn()) {
        errorMessage("notyourturn");
        return;
    }
    votes().showConfirmDialog(
        getString("wannaAbandon"),
        [this] {
            // Both buttons go dead as soon as the user gives up, so no second abandon or draw can
            // follow. initFinalScreen wires them again for the next match.
            unwireActions();
            propagateMethod("fallenKing");
            votes().closeDialog();
        },
        [this] { votes().closeDialog(); });
}

// ---------------------------------------------------------------------- the end of a match

void ChessGameScreen::endMatch(const pf::MapPtr& info) {
    // Builds the end-of-match panel and starts its countdown. The panel is filled from the table's
    // names and clocks, so dropClocks comes only after the times have been read.
    endedMatch = true;
    deadPiecesWhite = deadOffsetXWhite = deadOffsetYWhite = 0;
    deadPiecesBlack = deadOffsetXBlack = deadOffsetYBlack = 0;
    clearPreMove();
    // A panel from an earlier call is taken off before the pointer is replaced; otherwise it would
    // stay on the screen with nothing left to remove it.
    if (endMatchMc && endMatchMc->parent()) endMatchMc->parent()->removeChild(endMatchMc.get());
    const bool land = isLandscape();
    auto panel = ChessClips::endMatch(land);
    panel->setX(land ? 294 : 47);
    panel->setY(land ? 150 : 383);
    endMatchMc = panel;
    auto text = [this](const std::string& name) {
        auto t = getObjAs<pf::TextField>(name);
        return t ? t->text() : std::string();
    };
    auto put = [&panel](const std::string& name, const std::string& value) {
        if (auto t = chessField(panel.get(), name)) t->setText(value);
    };
    put("player1", text("south_name"));
    put("player2", text("north_name"));
    // A null info is treated as an empty record, which leads to the "mate" texts below.
    const pf::MapPtr record = info ? info : pf::Map::make();
    if (isTreino()) {
        // time1 belongs to the user and time2 to the opponent, while the record is kept by colour,
        // so the user's colour decides which entry goes where.
        const std::string mine = myColorIsWhite ? "WHITE_TIME" : "BLACK_TIME";
        const std::string theirs = myColorIsWhite ? "BLACK_TIME" : "WHITE_TIME";
        put("time1", convertToHHMMSS((PLAYER_TIME_MS - record->get(mine).toNumber()) / 1000));
        put("time2", convertToHHMMSS((PLAYER_TIME_MS - record->get(theirs).toNumber()) / 1000));
    } else {
        // A seat that never had a turn has no clock and shows 00:00.
        put("time1", southTimer ? convertToHHMMSS(southTimer->ticks()) : "00:00");
        put("time2", northTimer ? convertToHHMMSS(northTimer->ticks()) : "00:00");
    }
    if (gameScreen) gameScreen->addChild(panel);
    wireEndPanelNext(*panel);
    if (auto b = panel->getChildByName("minimize")) {
        b->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { minimizeButtonClicked(); }, owner());
        Screen::addFeedback(b.get());
    }
    std::string cause = record->hasValue("CAUSE") ? record->get("CAUSE").toText() : "";
    std::string player = record->hasValue("LOOSER") ? record->get("LOOSER").toText() : "";
    // The cause's text takes one name. Without a CAUSE the cause is "mate" and the name is the
    // WINNER's; with a CAUSE it is the LOOSER's. So {CAUSE: x, LOOSER: B} gives the text of x with
    // B. If the name is absent, north's name is used.
    if (!record->hasValue("CAUSE")) {
        cause = "mate";
        player = record->hasValue("WINNER") ? record->get("WINNER").toText() : "";
        if (!record->hasValue("WINNER")) player = text("north_name");
    } else if (!record->hasValue("LOOSER")) {
        player = text("north_name");
    }
    put("cause", getString(cause, {player}));
    // Stays empty until the first tick, a second later, writes the remaining time.
    put("willClose", "");
    dropClocks();
    // An earlier countdown is stopped before it is replaced, as its end would close the new panel
    // too soon.
    if (endTimer) endTimer->stop();
    endTimer = std::make_shared<pf::Timer>(1000, END_COUNTDOWN_S, owner());
    endTimer->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { updateEndMatchTime(); }, owner());
    endTimer->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE, [this](pf::Event&) { closeEndMatchTime(); }, owner());
    endTimer->start();
    // The panel stays invisible for 1.6 s before it fades in, while the countdown is already
    // running.
    panel->setAlpha(0);
    animTimeline->append(pf::Tween::to(*panel, 0.4, {{"alpha", 1}}, {.delay = 1.6, .owner = owner()}));
}

// A press does the same as the countdown running out, only sooner. It is called for the full panel
// and again after the change to the "mini" frame, whose buttons need their own listeners.
void ChessGameScreen::wireEndPanelNext(pf::MovieClip& panel) {
    for (const char* name : {"nextLabel", "nextBtn"})
        if (auto b = panel.getChildByName(name)) {
            b->addEventListener(
                pf::MouseEvent::CLICK,
                [this](pf::Event&) {
                    // Stopped first, so the countdown does not go on ticking for a panel that is
                    // gone.
                    if (endTimer) endTimer->stop();
                    closeEndMatchTime();
                },
                owner());
            Screen::addFeedback(b.get());
        }
}

// The delayed starts are cancelled before the clocks are destroyed, because their callbacks hold
// bare pointers to them.
void ChessGameScreen::dropClocks() {
    northStart_.cancel();
    southStart_.cancel();
    northTimer.reset();
    southTimer.reset();
    setText("time_north", "");
    setText("time_south", "");
}

void ChessGameScreen::updateEndMatchTime() {
    if (!endMatchMc || !endTimer) return;
    // Looked up by name at every tick, so the text goes on counting after the panel has changed to
    // its "mini" frame.
    if (auto t = chessField(endMatchMc.get(), "willClose"))
        t->setText(
            getString("thisWindowWillClose", {std::to_string(END_COUNTDOWN_S - endTimer->currentCount())}));
}

// Reached from the countdown's end and from the next buttons. The first call clears the panel and
// a later one returns at once, so "onNeedEndGame" is sent once for each panel.
void ChessGameScreen::closeEndMatchTime() {
    if (!endMatchMc) return;
    if (endMatchMc->parent()) endMatchMc->parent()->removeChild(endMatchMc.get());
    endMatchMc.reset();
    // Saving is switched off before the end is announced, so the finished match is not written
    // again; in training the saves already there are deleted too.
    canSave = false;
    propagateMethod("onNeedEndGame");
    if (isTreino()) SaveGame::deleteAllSavesFromGametype(gameType);
}

void ChessGameScreen::minimizeButtonClicked() {
    if (!endMatchMc) return;
    auto panel = endMatchMc;
    std::vector<std::pair<std::string, std::string>> texts;
    // The texts are copied while the full panel still stands, since the "mini" frame brings fields
    // of its own that have to be filled again.
    for (const char* name : {"player1", "player2", "time1", "time2", "cause", "willClose"})
        if (auto t = chessField(panel.get(), name)) texts.emplace_back(name, t->text());
    // The area gives the small panel's place and rotation. Without it the panel shrinks where it
    // stands, unrotated.
    auto area = getObj("minimize_area");
    const double x = area ? area->x() : panel->x(), y = area ? area->y() : panel->y();
    const double rotation = area ? area->rotation() : 0;
    std::weak_ptr<pf::MovieClip> weak = panel;
    animTimeline->append(pf::Tween::to(*panel, 0.1, {{"x", x}, {"y", y}, {"rotation", rotation}},
                                       {.delay = 0.2,
                                        .ease = pf::Ease::quadInOut,
                                        .onStart =
                                            [this, weak, texts] {
                                                auto p = weak.lock();
                                                if (!p) return;
                                                // A panel closed during the 0.2 s delay no longer
                                                // has this parent, and asking for its child index
                                                // would then be wrong.
                                                if (gameScreen && p->parent() == gameScreen.get())
                                                    gameScreen->setChildIndex(p.get(),
                                                                              gameScreen->numChildren() - 1);
                                                p->gotoAndStop("mini");
                                                // A text whose field does not exist in the small
                                                // frame is skipped.
                                                for (const auto& [name, value] : texts)
                                                    if (auto t = chessField(p.get(), name)) t->setText(value);
                                                wireEndPanelNext(*p);
                                                Screen::translateTexts(p.get());
                                                if (auto actions = getObj("gameActions"))
                                                    actions->setVisible(false);
                                            },
                                        .owner = owner()}));
}

void ChessGameScreen::endGame(const pf::MapPtr& info) {
    // The end screen follows after 0.1 s, or after 2 s when the coins are animated, so that they
    // can be seen before initFinalScreen clears the table.
    double delay = 0.1;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        const std::string winner = info ? info->get("WINNER").toText() : "";
        auto t = [this](const char* name) {
            auto f = getObjAs<pf::TextField>(name);
            return f ? f->text() : std::string();
        };
        // The winner is found by comparing names with the two seats' fields; the seat that matches
        // gets 1 and the other 0.
        stakes().rankeadaProCoinsAnimation(
            pf::Map::make({{"SOUTH", pf::Value(t("south_name") == winner ? 1 : 0)},
                           {"NORTH", pf::Value(t("north_name") == winner ? 1 : 0)}}));
        delay = 2;
    }
    animTimeline->append(
        pf::Tween::delayedCall(delay, [this, info] { initFinalScreen(info); }, {.owner = owner()}));
}

void ChessGameScreen::initFinalScreen(const pf::MapPtr& info) {
    // Done before the test of gameBegan, so a panel still standing is removed even when there is
    // no match to finish.
    if (endMatchMc) {
        if (endTimer) endTimer->stop();
        if (endMatchMc->parent()) endMatchMc->parent()->removeChild(endMatchMc.get());
        endMatchMc.reset();
    }
    // gameBegan is cleared at the end of this method, so a second call for the same match stops
    // here and does not count it again.
    if (!gameBegan) return;
    try {
        stopTimers();
        cleanPieces();
        if (auto layer = piecesLayer())
            while (layer->numChildren() > 0) layer->removeChildAt(0);
        for (const char* name : {"captureAreaNorth", "captureAreaSouth"})
            if (auto o = getObj(name)) o->setVisible(false);
        pieces.assign(64, nullptr);
        move1.reset();
        move2.reset();
        squareBorders.clear();
        preSquares.clear();
        const std::string winner = info ? info->get("WINNER").toText() : "";
        auto t = [this](const char* name) {
            auto f = getObjAs<pf::TextField>(name);
            return f ? f->text() : std::string();
        };
        // An empty winner gives neither seat a point, even if a name field is empty as well: the
        // result is then 0 to 0.
        const int south = !winner.empty() && winner == t("south_name") ? 1 : 0;
        const int north = !winner.empty() && winner == t("north_name") ? 1 : 0;
        // The ranking data is handed over before the final information is built and the screen
        // opened, so both can use it.
        if (mapData) matchEnd().rankingData = mapData;
        auto finalInfo = matchEnd().teamsFinalInfo({"SOUTH"}, {"NORTH"}, {south, north});
        openFinalScreen(finalInfo);
        // The end screen keeps its score inside its panel: it is looked for below the screen's own
        // children.
        if (auto screen = matchEnd().finalScreen)
            if (auto score = namedDescendant(*screen, "score")) score->setVisible(false);
        if (auto b = getObj("botao_cor")) b->setVisible(false);
        GameScreen::endGame(finalInfo);
    } catch (const std::exception& e) {
        // When the end screen fails, the match is still closed: the lights go out, the table is
        // shown again and planEndStep arranges the way on.
        Logger::getLogger("ChessGameScreen").exception("The end screen cannot be built.", e);
        turns().toggleCurrentPlayerLights(false);
        // The framework's end may have counted the match before it failed: it is not counted twice
        // (ChessTableTest AFailedEndOfTheMatchTellsTheServerOnce).
        matchEnd().endGameAfterFailure(nullptr);
        setVisible(true);
        planEndStep();
    }
    // These steps stand outside the try block, so after a failure too the table is ready for
    // another match and its buttons are wired.
    resetBox();
    gameBegan = false;
    wireActions();
}

void ChessGameScreen::planEndStep() {
    // The table's own end step is the only one: the framework's wait for a match without an end
    // screen would send "onEndGame" a second time, and so would an end screen that stands and calls
    // onGameEnded when the user leaves it; that screen leads on instead (ChessTableTest
    // AFailedEndOfTheMatchTellsTheServerOnce).
    matchEnd().dropEndWithoutFinalScreen();
    // At most one end step is pending: a new plan replaces the old one.
    endStep_.cancel();
    // An end screen on the stage leads on by itself. Only without one does the table end the game
    // on its own, 3 s later.
    if (const auto& screen = matchEnd().finalScreen; screen && screen->stage()) return;
    endStep_ = owner().delayedCall(3, [this] { onGameEnded(); });
}

void ChessGameScreen::onGameEnded() {
    // This can also be called before the planned step fires; cancelling it keeps the end from
    // running twice.
    endStep_.cancel();
    setVisible(true);
    // The next match has already begun: only the old end screen is let go, and the board, the
    // avatars and the timers of the new match are left alone.
    if (gameBegan) {
        matchEnd().finalScreen.reset();
        return;
    }
    if (!isTreino()) {
        for (const char* seat : {"north", "south"}) {
            auto avatar = getObj(std::string("avatar_hide_") + seat);
            auto place = getObj(std::string("avatar_show_") + seat);
            // Only a seat still showing its avatar glides back to the place it has between
            // matches.
            if (avatar && place && avatar->visible()) glideToPlace(*avatar, *place, 1, {.owner = owner()});
        }
        if (auto board = getObj("board")) {
            pf::Tween::to(*board, 1,
                          {{"x", boardInitSize_.x},
                           {"y", boardInitSize_.y},
                           {"scaleX", boardInitSize_.scaleX},
                           {"scaleY", boardInitSize_.scaleY}},
                          {.onComplete =
                               [this] {
                                   // The board is hidden when it has arrived, together with its
                                   // cached picture, which would otherwise stay on the screen. It
                                   // is looked up again by name because the callback runs a second
                                   // later.
                                   if (auto b = getObj("board")) b->setVisible(false);
                                   if (boardCached_) boardCached_->setVisible(false);
                               },
                           .owner = owner()});
        }
        for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
            if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
                if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
        for (const char* name : {"north_name", "south_name", "gameActions"})
            if (auto o = getObj(name)) o->setVisible(false);
    }
    stopTimers();
    GameScreen::onGameEnded();
}

void ChessGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& myPoints) {
    // initFinalScreen reads mapData when it builds the result, so data arriving before that is
    // used there.
    mapData = map;
    myPointsData = myPoints;
    // Only kept: an end screen already open at this table does not take data that comes late.
    keepFinalScreenRankingData(map, myPoints);
}

// Ends the panel's countdown and both seats' clocks. It may be called repeatedly, since a
// countdown already gone is skipped.
void ChessGameScreen::stopTimers() {
    if (endTimer) {
        endTimer->stop();
        endTimer.reset();
    }
    dropClocks();
}

void ChessGameScreen::deInit() {
    // The table's own timers, chooser and listeners go before the framework's part is taken down,
    // so none of them fires into a screen already closed.
    stopTimers();
    removeColourChooser();
    stopListening();
    GameScreen::deInit();
}

}  // namespace zt
