// The Trilha table's drawers and turns: the drawers opening with each side's nine pieces and closing
// when the pieces start to move, the turn changes, the pieces' frames and the colour button.
#include <algorithm>
#include <cmath>

#include "graphics/table/TableTurns.h"
#include "platform/tween/Tween.h"
#include "sound/AudiosDownloader.h"
#include "trilha/TrilhaClips.h"
#include "trilha/TrilhaGameScreen.h"
#include "utils/Register.h"

namespace zt {

namespace {

// A piece's number: the digit that ends its instance name.
int trilhaNumberOf(const pf::MovieClipPtr& piece) {
    // Only the last character counts: "peca_south7" gives 7. This holds for the numbers 1 to 9; a
    // name ending in "10" would give 0.
    const std::string& n = piece->name();
    return n.empty() ? 0 : n.back() - '0';
}

}  // namespace

std::string TrilhaGameScreen::colourOf(const std::string& seat) const {
    // Comparing the two truths covers both seats: with darkPiecesOnSouth false, SOUTH gives true
    // == false and is light, while NORTH gives false == false and is dark.
    const bool dark = (seat == "SOUTH") == darkPiecesOnSouth;
    if (pieceColors == 1) return dark ? "marrom" : "bege";
    return dark ? "preta" : "branca";
}

void TrilhaGameScreen::updatePieceFrame(const pf::MovieClipPtr& piece, const std::string& seat, bool top,
                                        bool keepOrientation) {
    if (!piece) return;
    // The four side views are the first four frames, so any later frame is a top view. It has to
    // be read before the jump below. A lit piece ("_cima2") counts as top too and comes back as
    // plain "_cima".
    if (keepOrientation) top = piece->currentFrame() > 4;
    piece->gotoAndStop(colourOf(seat) + (top ? "_cima" : "_lado"));
    // Looked up after the jump, because only the top views have this child. A hidden marker is
    // stopped, while a visible one goes on blinking.
    if (auto marker = std::dynamic_pointer_cast<pf::MovieClip>(piece->getChildByName("capturable")))
        if (!marker->visible()) marker->stop();
}

void TrilhaGameScreen::highlightPiece(const pf::MovieClipPtr& piece, bool on) {
    const std::string label = piece->currentFrameLabel();
    // "_cima" is also found inside "_cima2", so "preta_cima2" gives "preta" and lighting a lit
    // piece again changes nothing. A side view has no match and is left as it is.
    const size_t at = label.find("_cima");
    if (at == std::string::npos) return;
    const std::string colour = label.substr(0, at);
    piece->gotoAndStop(colour + (on ? "_cima2" : "_cima"));
}

std::string TrilhaGameScreen::slotOf(const pf::MovieClipPtr& piece) const {
    // The fourth piece of SOUTH gives "peca_south4_ref", the slot that shares the piece's own
    // number.
    return std::string("peca_") + (sideOf(piece) == "SOUTH" ? "south" : "north") +
           std::to_string(trilhaNumberOf(piece)) + "_ref";
}

void TrilhaGameScreen::buttonColorClicked() {
    AudiosDownloader::getIntance().playSound("poker_toque_botao.mp3");
    // Changed before any frame is set, because colourOf() reads it. Both the drawers' own pieces
    // and the playing pieces are then redrawn, each keeping its side or top view.
    pieceColors = pieceColors == 0 ? 1 : 0;
    for (const auto& [drawer, seat] :
         {std::pair{"gaveta_south", "SOUTH"}, std::pair{"gaveta_north", "NORTH"}})
        if (auto d = getObjAs<pf::DisplayObjectContainer>(drawer))
            for (int i = 1; i <= 9; ++i)
                updatePieceFrame(
                    std::dynamic_pointer_cast<pf::MovieClip>(d->getChildByName("peca" + std::to_string(i))),
                    seat, false, true);
    for (const auto& list : {&southPieces, &northPieces})
        for (const auto& p : *list) updatePieceFrame(p, sideOf(p), false, true);
    updatePieceFrame(clip("icon_south"), "SOUTH", true);
    updatePieceFrame(clip("icon_north"), "NORTH", true);
    if (auto button = clip("botao_cor")) button->gotoAndStop(pieceColors + 1);
    // buildTable() reads this key back, so the next table starts with the same colour set.
    Register::getInstance().setValue("trilha_color", pf::Value(pieceColors));
    Register::getInstance().save();
}

// ---------------------------------------------------------------------- the drawers

void TrilhaGameScreen::showPiecesOnDrawer(bool darkPieces, bool isRefresh) {
    canSave = true;
    // Set before the loop, because the frame of each piece depends on which side is dark.
    darkPiecesOnSouth = darkPieces;
    clearBoard();
    for (const auto& list : {&southPieces, &northPieces})
        for (const auto& piece : *list) {
            endDrag();
            makePressable(piece, false);
            updatePieceFrame(piece, sideOf(piece), false);
            piece->setAlpha(1);
            piece->setRotation(isLandscape() ? 0 : 90);
            toSlot(piece, slotOf(piece));
            // Hidden after being put in its slot, so the piece stays out of sight while the drawer
            // slides with its own copies. The end of the slide puts it in its slot again.
            piece->setVisible(false);
        }
    slideDrawers(true, isRefresh);
    beginDistribution();
}

void TrilhaGameScreen::slideDrawers(bool open, bool isRefresh) {
    std::vector<pf::AnimationPtr> slides;
    for (const bool south : {true, false}) {
        auto drawer = getObjAs<pf::DisplayObjectContainer>(south ? "gaveta_south" : "gaveta_north");
        if (!drawer) continue;
        const std::string seat = south ? "SOUTH" : "NORTH";
        pf::TweenProps props;
        // A slide changes x in landscape and y in portrait. South opens from 265 to 192 in
        // landscape. In portrait the open place takes the tall-screen shift and is cut to a whole
        // number: 852.7 + 68 gives 920. The closed place takes no shift.
        if (!open && isLandscape())
            props = {{"x", double(south ? closedGavetaSouth : closedGavetaNorth)}};
        else if (!open)
            props = {{"y", closedGavetaY(south)}};
        else if (isLandscape())
            props = {{"x", double(south ? TrilhaClips::OPEN_GAVETA_SOUTH : TrilhaClips::OPEN_GAVETA_NORTH)}};
        else
            props = {{"y", std::trunc(
                               (south ? TrilhaClips::OPEN_GAVETA_SOUTH_Y : TrilhaClips::OPEN_GAVETA_NORTH_Y) +
                               adjustPortraitY)}};
        pf::TweenVars options{.owner = owner()};
        options.onStart = [this, drawer, seat, open, isRefresh, south] {
            // Closing plays the sound for the south drawer only, whereas opening plays it for each
            // drawer.
            if (south || open) AudiosDownloader::getIntance().playSound("trilha_gaveta.mp3");
            if (!open) return;
            for (int i = 1; i <= 9; ++i)
                if (auto p = std::dynamic_pointer_cast<pf::MovieClip>(
                        drawer->getChildByName("peca" + std::to_string(i)))) {
                    // On a refresh the drawer's copies stay hidden and the end of the slide stops
                    // early, so the playing pieces stay hidden and not pressable until other code
                    // places them.
                    p->setVisible(!isRefresh);
                    updatePieceFrame(p, seat, false);
                }
            updatePieceFrame(clip(south ? "icon_south" : "icon_north"), seat, true);
        };
        if (open)
            options.onComplete = [this, drawer, south, isRefresh] {
                // The copies give way to the playing pieces at the same places. Only the south
                // pieces become pressable, since the user plays SOUTH.
                for (int i = 1; i <= 9; ++i)
                    if (auto p = drawer->getChildByName("peca" + std::to_string(i))) p->setVisible(false);
                if (isRefresh) return;
                for (const auto& piece : south ? southPieces : northPieces) {
                    toSlot(piece, slotOf(piece));
                    updatePieceFrame(piece, sideOf(piece), false);
                    if (south) makePressable(piece, true);
                }
            };
        slides.push_back(pf::Tween::to(*drawer, 1, props, options));
    }
    // Both slides go to the timeline in one call as a group. With neither drawer on the clip
    // nothing is queued.
    if (!slides.empty()) animTimeline->appendMultiple(slides);
}

double TrilhaGameScreen::closedGavetaY(bool south) const {
    // The upright closed places, which the tall-portrait shift does not move.
    return south ? TrilhaClips::CLOSED_GAVETA_SOUTH_Y : TrilhaClips::CLOSED_GAVETA_NORTH_Y;
}

void TrilhaGameScreen::closeDrawer() {
    // In portrait the drawers slide back under the board too (both stand at one horizontal place
    // there, so the horizontal test alone would keep them open all match).
    auto south = getObj("gaveta_south");
    if (!south) return;
    // The south drawer stands for both. Places are compared as whole numbers because the clip
    // holds doubles. setCurrentPlayer() calls this on every turn of the move phase, so without the
    // test the slide and its sound would repeat.
    if (isLandscape() ? int(south->x()) == closedGavetaSouth : int(south->y()) == int(closedGavetaY(true)))
        return;
    slideDrawers(false, false);
}

// ---------------------------------------------------------------------- turns

void TrilhaGameScreen::setCurrentPlayer(const std::string& seat) {
    // Queued on the table's timeline, so the turn changes after the animations queued before it
    // and not in the middle of them.
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, seat] {
            myTurn = seat == "SOUTH";
            currentPlayerPosition = seat;
            for (const char* name :
                 {"current_player_south", "current_player_north", "icon_south", "icon_north"})
                if (auto o = getObj(name)) o->setVisible(false);
            for (const char* name : {"avatar_hide_north", "avatar_hide_south"})
                if (auto a = getObjAs<pf::DisplayObjectContainer>(name))
                    if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
            // The glow round the seat's picture is used only in play with bots; both were switched
            // off just before, so at most one is lit.
            if (turns().isPlayingWithBots())
                if (auto a = getObjAs<pf::DisplayObjectContainer>(seat == "SOUTH" ? "avatar_hide_south"
                                                                                  : "avatar_hide_north"))
                    if (auto glow = a->getChildByName("glow")) glow->setVisible(true);
            if (isMovingTime()) {
                for (const auto& p : southPieces) {
                    // capturedNorth holds the pieces NORTH has taken, which are south pieces. They
                    // stay in southPieces, so they have to be told apart here.
                    const bool taken =
                        std::find(capturedNorth.begin(), capturedNorth.end(), p) != capturedNorth.end();
                    makePressable(p, pointOf(p) > 0 && !taken);
                }
                // The first turn of the move phase closes the drawers. Before that phase the free
                // points light up instead, but only on the user's turn and with no capture
                // pending.
                closeDrawer();
            } else if (myTurn && !captureTime) {
                lightFreePoints(true);
            }
        },
        {.owner = owner()}));
    // This runs at once, before the queued step above, so myTurn still tells whose turn it was
    // until now.
    if (myTurn) return;
    // Coming from the other's turn: the own pieces left off the board go back to their slots.
    for (const auto& p : southPieces) {
        const bool taken = std::find(capturedNorth.begin(), capturedNorth.end(), p) != capturedNorth.end();
        // A piece being dragged is left alone, or it would be pulled away from under the finger.
        if (pointOf(p) < 0 && !taken && p != dragged_) backToDrawer(p, 0.1);
    }
}

void TrilhaGameScreen::refreshCurrentPlayer(const std::string& seat) {
    // Records the turn only: no marks, lit points, pressable pieces or drawers change, unlike in
    // setCurrentPlayer().
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, seat] {
                                                    myTurn = seat == "SOUTH";
                                                    currentPlayerPosition = seat;
                                                },
                                                {.owner = owner()}));
}

void TrilhaGameScreen::showNewPlayTimeTrilha(int playTime, const std::string& seat, bool) {
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, playTime, seat] {
                                                    // The avatar is looked up when the step runs, not
                                                    // when it is queued, so a seat that has no avatar by
                                                    // then is passed over.
                                                    auto avatar = getSeatAvatar(seat);
                                                    if (!avatar) return;
                                                    if (seat == "SOUTH")
                                                        newCurrentPlayerAnim(avatar, playTime, seat);
                                                    else
                                                        showNewPlayTime(playTime, seat, avatar);
                                                },
                                                {.owner = owner()}));
}

}  // namespace zt
