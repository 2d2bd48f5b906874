// The Trilha table's play: the pieces laid out for a match, taps on the points and what they send,
// placements, moves, lines and removals as the controller reports them, a resumed match and the end.
#include <charconv>

#include "avatar/Avatar.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEnd.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"
#include "trilha/system/TrilhaBoard.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& trilhaTableLog() {
    static Logger& l = Logger::getLogger("TrilhaGameScreen");
    return l;
}

int trilhaPointOf(const std::string& text) {
    int n = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || ptr != text.data() + text.size() || !TrilhaBoard::isPoint(n)) return -1;
    return n;
}

}  // namespace

bool TrilhaGameScreen::isMovingTime() const {
    return piecesOnBoard.size() + capturedSouth.size() + capturedNorth.size() == 18;
}

pf::MovieClipPtr TrilhaGameScreen::pieceOn(int point) const {
    const auto it = piecesOnBoard.find(point);
    return it == piecesOnBoard.end() ? nullptr : it->second;
}

std::string TrilhaGameScreen::sideOf(const pf::MovieClipPtr& piece) const {
    return piece && piece->name().rfind("peca_south", 0) == 0 ? "SOUTH" : "NORTH";
}

std::string TrilhaGameScreen::colourOf(const std::string& seat) const {
    const bool dark = (seat == "SOUTH") == darkPiecesOnSouth;
    if (pieceColors == 1) return dark ? "marrom" : "bege";
    return dark ? "preta" : "branca";
}

void TrilhaGameScreen::toSlot(const pf::MovieClipPtr& piece, const std::string& slot) {
    auto place = getObj(slot);
    if (!place) return;
    piece->setX(place->x());
    piece->setY(place->y());
    piece->setVisible(true);
}

void TrilhaGameScreen::lightFreePoints(bool on) {
    for (int p = 1; p <= 24; ++p)
        if (auto light = getObj("highlight" + std::to_string(p))) light->setVisible(on && !pieceOn(p));
}

void TrilhaGameScreen::send(const std::string& method, pf::List args) {
    if (pf::Stage* s = stage()) showLoadingIcon(nullptr, s->mouseX(), s->mouseY());
    propagateMethod(method, std::make_shared<pf::List>(std::move(args)));
}

// ---------------------------------------------------------------------- a match

void TrilhaGameScreen::clearBoard() {
    piecesOnBoard.clear();
    capturedSouth.clear();
    capturedNorth.clear();
    selectedPiece.reset();
    selectedPoint = -1;
    captureTime = false;
    lightFreePoints(false);
    if (auto s = getObj("selected")) s->setVisible(false);
}

void TrilhaGameScreen::showPiecesOnDrawer(bool darkPieces, bool isRefresh) {
    darkPiecesOnSouth = darkPieces;
    clearBoard();
    for (int i = 0; i < 9; ++i) {
        for (const auto& [list, seat] :
             {std::pair{&southPieces, "SOUTH"}, std::pair{&northPieces, "NORTH"}}) {
            if (size_t(i) >= list->size()) continue;
            auto piece = (*list)[size_t(i)];
            piece->gotoAndStop(colourOf(seat) + "_lado");
            piece->setAlpha(1);
            toSlot(piece, std::string("peca_") + (std::string(seat) == "SOUTH" ? "south" : "north") +
                              std::to_string(i + 1) + "_ref");
            piece->setVisible(!isRefresh);
        }
    }
    beginDistribution();
}

void TrilhaGameScreen::setCurrentPlayer(const std::string& seat) {
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, seat] {
            myTurn = seat == "SOUTH";
            currentPlayerPosition = seat;
            for (const char* name : {"current_player_south", "current_player_north"})
                if (auto o = getObj(name)) o->setVisible(false);
            for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
                if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
                    if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
            if (isTreino() || autoBot)
                if (auto a = getObjAs<pf::DisplayObjectContainer>(seat == "SOUTH" ? "avatar_hide_south"
                                                                                  : "avatar_hide_north"))
                    if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
            if (!isMovingTime() && myTurn && !captureTime) lightFreePoints(true);
        },
        {.owner = owner()}));
}

void TrilhaGameScreen::refreshCurrentPlayer(const std::string& seat) {
    setCurrentPlayer(seat);
}

void TrilhaGameScreen::showNewPlayTimeTrilha(int playTime, const std::string& seat, bool) {
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, playTime, seat] {
                                                    auto avatar = getSeatAvatar(seat);
                                                    if (!avatar) return;
                                                    if (seat == "SOUTH")
                                                        newCurrentPlayerAnim(avatar, playTime, seat);
                                                    else
                                                        showNewPlayTime(playTime, seat, avatar);
                                                },
                                                {.owner = owner()}));
}

// ---------------------------------------------------------------------- taps

void TrilhaGameScreen::tapPoint(int point) {
    if (!myTurn || currentPlayerPosition != "SOUTH" || !gameBegan) return;
    const std::string text = std::to_string(point);
    if (captureTime) {
        // Any opponent piece is sent: the line rule is the controller's.
        auto piece = pieceOn(point);
        if (piece && sideOf(piece) == "NORTH") send("onRemoveMobile", {pf::Value(text), pf::Value("NORTH")});
        return;
    }
    if (!isMovingTime()) {
        send("onPlayMobile", {pf::Value(text)});
        return;
    }
    auto piece = pieceOn(point);
    if (piece && sideOf(piece) == "SOUTH") {
        // An own piece: it becomes the selection, and its reachable points light up.
        selectedPiece = piece;
        selectedPoint = point;
        if (auto s = getObj("selected")) {
            s->setX(piece->x());
            s->setY(piece->y());
            s->setVisible(true);
        }
        const bool flying = capturedNorth.size() == 6;
        for (int p = 1; p <= 24; ++p)
            if (auto light = getObj("highlight" + std::to_string(p)))
                light->setVisible(!pieceOn(p) && (flying || TrilhaBoard::areNeighbours(point, p)));
        return;
    }
    const bool flying = capturedNorth.size() == 6;
    if (!piece && selectedPiece && (flying || TrilhaBoard::areNeighbours(selectedPoint, point)))
        send("onMoveMobile", {pf::Value(std::to_string(selectedPoint)), pf::Value(text)});
}

// ---------------------------------------------------------------------- the controller's plays

void TrilhaGameScreen::putOn(const pf::MovieClipPtr& piece, int point, bool animate) {
    for (auto it = piecesOnBoard.begin(); it != piecesOnBoard.end();)
        it = it->second == piece ? piecesOnBoard.erase(it) : std::next(it);
    piecesOnBoard[point] = piece;
    const pf::Point at = TrilhaClips::pointCentre(point, isLandscape());
    piece->gotoAndStop(colourOf(sideOf(piece)) + "_cima");
    piece->setVisible(true);
    if (gameScreen) gameScreen->setChildIndex(piece.get(), gameScreen->numChildren() - 1);
    if (!animate) {
        piece->setX(at.x);
        piece->setY(at.y);
        return;
    }
    animTimeline->append(pf::Tween::to(
        *piece, PIECE_TWEEN_S, {{"x", at.x}, {"y", at.y}},
        {.onComplete =
             [this] {
                 const char* sounds[] = {"trilha_peao_1.mp3", "trilha_peao_2.mp3", "trilha_peao_3.mp3"};
                 AudiosDownloader::getIntance().playSound(sounds[piecesOnBoard.size() % 3]);
                 lightFreePoints(false);
             },
         .owner = owner()}));
}

void TrilhaGameScreen::onPutPieceOnPanel(const std::string& seat, const std::string& pointText) {
    hideLoadingIcon();
    const int point = trilhaPointOf(pointText);
    if (point < 0 || pieceOn(point)) {
        trilhaTableLog().warn("onPutPieceOnPanel refused: point {}", pointText);
        return;
    }
    const auto& list = seat == "SOUTH" ? southPieces : northPieces;
    const auto& taken = seat == "SOUTH" ? capturedNorth : capturedSouth;
    pf::MovieClipPtr piece;
    for (const auto& p : list) {
        bool used = std::find(taken.begin(), taken.end(), p) != taken.end();
        for (const auto& [_, on] : piecesOnBoard) used = used || on == p;
        if (!used) {
            piece = p;
            break;
        }
    }
    if (!piece) {
        trilhaTableLog().warn("onPutPieceOnPanel: {} has no piece left to place", seat);
        return;
    }
    if (auto s = getObj("selected")) s->setVisible(false);
    selectedPiece.reset();
    selectedPoint = -1;
    putOn(piece, point, true);
}

void TrilhaGameScreen::movePiece(const std::string& origin, const std::string& destination,
                                 const std::string&) {
    hideLoadingIcon();
    const int from = trilhaPointOf(origin), to = trilhaPointOf(destination);
    auto piece = from > 0 ? pieceOn(from) : nullptr;
    if (!piece || to < 0 || pieceOn(to)) {
        trilhaTableLog().warn("movePiece refused: {} to {}", origin, destination);
        return;
    }
    if (auto s = getObj("selected")) s->setVisible(false);
    selectedPiece.reset();
    selectedPoint = -1;
    putOn(piece, to, true);
}

void TrilhaGameScreen::playerCanRemovePiece(bool) {
    captureTime = true;
    // The opponent's pieces light up: one of them is to go (which may, is the controller's to say).
    for (int p = 1; p <= 24; ++p)
        if (auto light = getObj("highlight" + std::to_string(p)))
            light->setVisible(pieceOn(p) && sideOf(pieceOn(p)) == "NORTH");
}

void TrilhaGameScreen::opponentMill() {
    lightFreePoints(false);
}

void TrilhaGameScreen::removePieceFromBoard(const std::string& pointText) {
    hideLoadingIcon();
    const int point = trilhaPointOf(pointText);
    auto piece = point > 0 ? pieceOn(point) : nullptr;
    if (!piece) {
        trilhaTableLog().warn("removePieceFromBoard: no piece on {}", pointText);
        return;
    }
    piecesOnBoard.erase(point);
    const bool south = sideOf(piece) == "SOUTH";
    auto& row = south ? capturedNorth : capturedSouth;  // a south piece is taken by north
    row.push_back(piece);
    captureTime = false;
    lightFreePoints(false);
    auto slot = getObj(std::string("captured_") + (south ? "north" : "south") +
                       std::to_string(std::min<size_t>(row.size(), 7)));
    piece->gotoAndStop(colourOf(sideOf(piece)) + "_lado");
    if (slot)
        animTimeline->append(pf::Tween::to(
            *piece, PIECE_TWEEN_S, {{"x", slot->x()}, {"y", slot->y()}, {"alpha", 0.6}}, {.owner = owner()}));
}

void TrilhaGameScreen::refreshPiecesOnBoard(const std::vector<int>& south, const std::vector<int>& north,
                                            const std::vector<int>& southRemoved,
                                            const std::vector<int>& northRemoved) {
    clearBoard();
    auto lay = [this](const std::vector<pf::MovieClipPtr>& list, const std::vector<int>& on, size_t gone,
                      std::vector<pf::MovieClipPtr>& taken, const std::string& row) {
        if (on.size() + gone > list.size()) {
            trilhaTableLog().warn("refreshPiecesOnBoard refused: more than nine pieces");
            return;
        }
        for (size_t i = 0; i < gone; ++i) {
            taken.push_back(list[i]);
            toSlot(list[i], row + std::to_string(std::min<size_t>(i + 1, 7)));
            list[i]->setAlpha(0.6);
        }
        for (size_t i = 0; i < on.size(); ++i)
            if (TrilhaBoard::isPoint(on[i]) && !pieceOn(on[i])) putOn(list[gone + i], on[i], false);
        for (size_t i = gone + on.size(); i < list.size(); ++i) list[i]->setVisible(true);
    };
    lay(southPieces, south, southRemoved.size(), capturedNorth, "captured_north");
    lay(northPieces, north, northRemoved.size(), capturedSouth, "captured_south");
}

void TrilhaGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    hideLoadingIcon();
    GameScreen::errorMessage(getString(msg), timeline);
}

// ---------------------------------------------------------------------- the end

void TrilhaGameScreen::endGameTrilha(int pointsSouth, int pointsNorth, const std::string&) {
    animTimeline->append(pf::Tween::delayedCall(
        1,
        [this, pointsSouth, pointsNorth] {
            if (!gameBegan) return;
            canSave = false;
            auto finalInfo = matchEnd().teamsFinalInfo({"SOUTH"}, {"NORTH"}, {pointsSouth, pointsNorth});
            if (!matchEnd().finalScreen) openFinalScreen(finalInfo);
            GameScreen::endGame(finalInfo);
            gameBegan = false;
        },
        {.owner = owner()}));
}

void TrilhaGameScreen::onGameEnded() {
    setVisible(true);
    for (const auto& list : {&southPieces, &northPieces})
        for (const auto& p : *list) p->setVisible(false);
    clearBoard();
    GameScreen::onGameEnded();
}

}  // namespace zt
