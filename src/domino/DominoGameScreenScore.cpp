// The end of a hand and of a game at the domino table: the reveal of the tiles
// left with their pip totals, the end-of-hand panel, the locked-game overlay,
// and the hand-over to the end-of-match screen.
#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "domino/DominoAchievements.h"
#include "domino/DominoClips.h"
#include "domino/DominoGameScreen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableEnd.h"
#include "graphics/table/TableLooks.h"
#include "graphics/table/TableStakes.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "savegame/SaveGame.h"
#include "utils/Logger.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& scoreLog() {
    return Logger::getLogger("domino::DominoGameScreen");
}

}  // namespace

// Both limits are themselves allowed. The name of the calling method is passed in only for the
// log.
bool DominoGameScreen::scoreShown(const std::string& call, int total) const {
    // Totals are shown as they come, below zero too; only a number no scoreboard can hold is refused.
    if (total >= -MAX_SCORE && total <= MAX_SCORE) return true;
    scoreLog().warn("{}: the total {} is not one of -{} to {}; the call is ignored", call, total, MAX_SCORE,
                    MAX_SCORE);
    return false;
}

void DominoGameScreen::refreshScoreboard(int total1, int total2) {
    // Both totals are tested before either display changes, so one refused number leaves the
    // scoreboard and the panel as they were.
    if (!scoreShown("refreshScoreboard", total1) || !scoreShown("refreshScoreboard", total2)) return;
    if (scoreboard) scoreboard->updateScore(total1, total2);
    if (matchScreen) matchScreen->updatePointsAfterRefresh(total1, total2);
}

// Takes the number of the hand from the controller. Between such calls endMatchTimeLine adds one
// after each hand and endGameTimeLine goes back to 1. A refused number leaves the old count in
// place.
void DominoGameScreen::updateMatchCount(int count) {
    if (count < 0 || count > MAX_MATCH_COUNT) {
        scoreLog().warn("updateMatchCount: the hand {} is not one of 0 to {}; the call is ignored", count,
                        MAX_MATCH_COUNT);
        return;
    }
    // 0 when a new game is about to start: no hand of it is the first yet.
    matchCount = count;
}

// Queues the end of a hand: fade the avatars, turn the tiles over with their pips, pause, show the
// panel with the totals, then pass on the given method. With refresh set the scoreboard is not
// written, but the panel still receives both totals.
void DominoGameScreen::updateScore(int total1, int total2, bool, const std::string& methodToPropagate,
                                   bool refresh) {
    if (!scoreShown("updateScore", total1) || !scoreShown("updateScore", total2)) return;
    buyBox.hide();
    // The work runs after this method has returned, so totals and method name are captured by
    // copy. The inner call is made only when the outer one runs.
    appendDelayed(0.1, [=, this] {
        appendDelayed(0.1, [=, this] {
            if (scoreboard && !refresh) scoreboard->updateScore(total1, total2);
            turns().toggleCurrentPlayerLights(false);
            std::vector<pf::AnimationPtr> reveal;
            std::vector<DominoPiecePtr> revealed;
            for (const auto& seat : directions) {
                // The avatars make room for the tiles and stay faded after the reveal;
                // endGameTimeLine and onGameEnded bring them back to full alpha.
                if (auto avatar = getObj("avatar_hide_" + TableText::lowerKey(seat)))
                    reveal.push_back(pf::Tween::to(*avatar, 0.2, {{"alpha", 0}}, {.owner = owner()}));
                // Shifts the side hands towards the middle of the table: a west tile at x 20
                // glides to 90, an east tile at 500 to 430. The north hand comes down by 50 only
                // in landscape, and the south hand stays where it is.
                double dx = 0, dy = 0;
                if (seat == "WEST") dx = 70;
                if (seat == "EAST") dx = -70;
                if (seat == "NORTH" && isLandscapeTable()) dy = 50;
                for (const auto& tile : hands[seat]) {
                    // Remembered so that the panel can later remove exactly the tiles shown here,
                    // even if the hands have changed by then.
                    revealed.push_back(tile);
                    std::weak_ptr<DominoPiece> weak = tile;
                    // The goal is worked out now from the tile's present place, not when the tween
                    // starts.
                    const pf::Point at{tile->x() + dx, tile->y() + dy};
                    reveal.push_back(pf::Tween::to(*tile, 0.5, {{"x", at.x}, {"y", at.y}},
                                                   {.onStart =
                                                        [this, weak, seat] {
                                                            // The tile is turned over only when its tween
                                                            // starts, so it stays hidden while earlier
                                                            // animations still run. The weak pointer covers a
                                                            // tile that is gone by then.
                                                            auto p = weak.lock();
                                                            if (!p) return;
                                                            p->setFlipped(false);
                                                            if (gameScreen)
                                                                gameScreen->setChildIndex(
                                                                    p, gameScreen->numChildren() - 1);
                                                            setScorePieceAnim(*p, seat);
                                                        },
                                                    .owner = owner()}));
                }
            }
            if (!reveal.empty()) animTimeline->appendMultiple(reveal);
            // An empty call whose only effect is the pause: the pips can be read for 1.5 s before
            // the panel comes.
            animTimeline->append(pf::Tween::delayedCall(1.5, [] {}, {.owner = owner()}));
            if (matchScreen && gameScreen) {
                auto panel = matchScreen->clip();
                // The tweens are stored with the panel as their target, so their callbacks hold it
                // weakly and do not keep it alive themselves.
                std::weak_ptr<pf::MovieClip> weak = panel;
                const bool landscape = isLandscapeTable();
                // Both tweens change the alpha of the same clip. The second waits 5 s and then
                // fades for 1 s, and is told not to overwrite, so that it does not cancel the
                // fade-in queued beside it.
                animTimeline->appendMultiple(
                    {pf::Tween::to(*panel, 0.5, {{"alpha", 1}},
                                   {.onStart =
                                        [=, this] {
                                            auto p = weak.lock();
                                            // Tested again although it was tested when queueing,
                                            // because the screen may have been taken down in the
                                            // meantime.
                                            if (!p || !gameScreen) return;
                                            gameScreen->addChild(p);
                                            // The newer panel keeps its own place.
                                            if (!matchScreen->newLayout()) {
                                                const auto at = DominoClips::matchScreenOrigin(landscape);
                                                p->setX(at.x);
                                                p->setY(at.y);
                                            }
                                            p->setAlpha(0);
                                            p->setVisible(true);
                                            // Works on the copy of the list that the callback
                                            // captured, since the local vector no longer exists
                                            // when the panel opens.
                                            removeALLDominoPieces(&revealed, false);
                                            matchScreen->updateScore(total1, total2);
                                        },
                                    .owner = owner()}),
                     pf::Tween::to(*panel, 1, {{"alpha", 0}},
                                   {.delay = 5,
                                    .onComplete =
                                        [weak] {
                                            if (auto p = weak.lock()) p->setVisible(false);
                                        },
                                    .owner = owner(),
                                    .overwrite = pf::Overwrite::None})});
            }
            // Queued last, after the reveal and the panel. An empty name means that nobody waits
            // for the end of the score display.
            if (!methodToPropagate.empty())
                appendDelayed(0.1, [this, methodToPropagate] { propagateMethod(methodToPropagate); });
        });
    });
}

// Shows a tile's pips on the label made for its seat: 6 and 3 give "9", a double blank gives "0".
// A tile without such a label is left alone.
void DominoGameScreen::setScorePieceAnim(DominoPiece& tile, const std::string& seat) {
    auto label = tile.getChild<pf::TextField>("valorText" + ZTStringUtils::capitalize(seat));
    if (!label) return;
    label->setText(std::to_string(tile.getFirstNumber() + tile.getSecondNumber()));
    label->setVisible(true);
    // The label rises to -45 for north and west and to -85 for south and east. The easing carries
    // it a little past that height before it settles.
    const double top = seat == "NORTH" || seat == "WEST" ? -45 : -85;
    pf::Tween::to(*label, 1.2, {{"y", top}}, {.ease = pf::Ease::backOutWith(3), .owner = owner()});
}

// Takes away at once what belongs to the running turn, then queues the rest, so that the flags and
// tiles of the hand change only in endMatchTimeLine.
void DominoGameScreen::endMatch() {
    tip_.cancel();
    removeShineLastHandPiece();
    if (auto a = getSeatAvatar(currentPlayerPosition))
        if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    if (passButton) passButton->setVisible(false);
    hideLoadingIcon();
    appendDelayed(0.01, [this] { endMatchTimeLine(); });
}

void DominoGameScreen::endMatchTimeLine() {
    // onPass lowers the stage to 30 frames a second; the configured rate is set again here in case
    // a pass ended the hand.
    adjustFrameRate();
    endedMatch = true;
    theGameHasBegan = false;
    if (matchScreen)
        for (const auto& seat : directions) matchScreen->setPlayVip(seat, seats().getUserVip(seat));
    ++matchCount;
    // The display list holds its own reference to each tile. A tile must be taken off its parent
    // before the hand lets go of it, or it would stay visible on the table.
    for (const auto& tile : hands[TRASH]) {
        tile->removeEventListeners(pf::MouseEvent::CLICK);
        if (tile->parent()) tile->parent()->removeChild(tile.get());
    }
    hands[TRASH].clear();
    // From here on placeLine finds no tile for any id, so the set must be built again before a
    // line can be laid.
    piecesInGame.clear();
    // Only now, after the plays queued before the end of the hand, is the hand's tutorial clip let go.
    tutorial_.onHandEnd();
}

// Lays the hands out, plays the overlay for a locked game once and removes it at the end. At a
// training table the locked game is also reported for the achievements.
void DominoGameScreen::jogoTrancado() {
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : directions)
        for (const auto& m : reorganizeHand(seat)) moves.push_back(m);
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    const bool landscape = isLandscapeTable();
    trancado = DominoClips::trancado(landscape);
    // The clip is chosen by orientation, and so is its frame; both use the one value read above,
    // so they cannot disagree.
    trancado->gotoAndStop(landscape ? "landscape" : "portrait");
    if (auto anim = trancado->getChild<pf::MovieClip>("anim"))
        if (auto title = anim->getChild<pf::TextField>("title")) title->setText(getString("dominoLocked"));
    addChild(trancado);
    scaleObj(trancado);
    if (auto anim = trancado->getChild<pf::MovieClip>("anim")) {
        std::weak_ptr<pf::MovieClip> weak = trancado;
        // Every frame of the overlay is shown, however slowly the frames come.
        AnimationPlayer::play(anim, {.initialFrame = 1,
                                     .lastFrame = -1,
                                     .animationFPS = 30,
                                     .callbackOnEnd =
                                         [this, weak] {
                                             // The overlay is taken off the display in any case,
                                             // but the field is emptied only if it still holds
                                             // this same clip. Should another locked game have put
                                             // a new overlay there, that one is kept.
                                             auto t = weak.lock();
                                             if (t && t->parent()) t->parent()->removeChild(t.get());
                                             if (trancado == t) trancado.reset();
                                         },
                                     .useAdvanceFrames = false});
    }
    if (!isTreino()) return;
    const auto report = DominoAchievements::trancada(currentPlayerPosition);
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback(report.method, nullptr, nullptr,
                                            std::make_shared<pf::List>(report.args), true);
}

// Closes the game in steps: turn controls and timers at once, the tiles after 0.1 s, and
// endGameTimeLine with the final screen after the wait worked out below.
void DominoGameScreen::endGame(const pf::MapPtr& gameInfo) {
    tip_.cancel();
    theGameHasBegan = false;
    // endGameTimeLine deletes the saves once more and then clears canSave, so a save written
    // during the wait does not outlive the game.
    if (isTreino()) SaveGame::deleteAllSavesFromGametype(gameType);
    hideLoadingIcon();
    if (passButton) passButton->setVisible(false);
    isRefresh = false;
    double wait = 0.3;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        // The stake's coins fly to the winners; the end-of-match screen waits for them.
        for (const auto& seat : directions)
            if (auto a = getSeatAvatar(seat)) {
                // The reveal may have left the avatars faded, and the coins fly before
                // endGameTimeLine shows them again.
                a->setAlpha(1);
                if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
            }
        const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
        // The first total belongs to south's side and the second to the other. Totals of 120 and
        // 80 go out as TEAM1 120 and TEAM2 80, or at a table of two as SOUTH 120 and NORTH 80.
        const bool solo = isDominoMano();
        stakes().rankeadaProCoinsAnimation(pf::Map::make({{solo ? "SOUTH" : "TEAM1", pf::Value(points[0])},
                                                          {solo ? "NORTH" : "TEAM2", pf::Value(points[1])}}),
                                           solo);
        wait = 2.5;
    }
    appendDelayed(0.1, [this] { cleanPieces(); });
    appendDelayed(wait, [this, gameInfo] { endGameTimeLine(gameInfo); });
    if (scoreboard) {
        // Taken now: the training statistics that follow the end of the game send it.
        setMatchTime(matchEnd().scoreboardMatchTime());
        scoreboard->stopTimers();
    }
}

void DominoGameScreen::endGameTimeLine(const pf::MapPtr& gameInfo) {
    if (isTreino()) SaveGame::deleteAllSavesFromGametype(gameType);
    canSave = false;
    // The next game starts counting at its first hand again.
    matchCount = 1;
    // Read before the scoreboard is put away: onGameEnded later sets it back to 0 and 0. Without a
    // scoreboard both sides count as 0.
    const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    turns().toggleCurrentPlayerLights(false);
    // The reveal faded the seats' pictures; the end-of-match screen takes them as they show.
    for (const auto& seat : directions)
        if (auto a = getSeatAvatar(seat)) a->setAlpha(1);
    // The order of the teams must match the order of the two totals: south's side first, then its
    // opponents.
    const std::vector<std::string> team1 =
        isDominoMano() ? std::vector<std::string>{"SOUTH"} : std::vector<std::string>{"SOUTH", "NORTH"};
    const std::vector<std::string> team2 =
        isDominoMano() ? std::vector<std::string>{"NORTH"} : std::vector<std::string>{"WEST", "EAST"};
    auto info = matchEnd().teamsFinalInfo(team1, team2, points);
    (void)gameInfo;
    if (scoreboard) scoreboard->setVisible(false);
    if (buyBox.isOpen()) buyBox.close();
    showHandAreas(false);
    // The table's own displays are put away before the final screen opens, and the base class
    // comes last with the same summary.
    openFinalScreen(info);
    GameScreen::endGame(info);
}

// Leads the table back to its look between games. The scoreboard is hidden in any case, but the
// rest is skipped if a game is running again, since the avatars then belong at their places in the
// game.
void DominoGameScreen::onGameEnded() {
    if (scoreboard) scoreboard->setVisible(false);
    if (theGameHasBegan) return;
    if (auto south = getObj("avatar_hide_south")) south->setVisible(true);
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        // The "avatar_show_" object serves as a marker: its place and scale are the goal for the
        // avatar. A seat lacking either of the two is passed over.
        auto avatar = getObj("avatar_hide_" + s), shownAt = getObj("avatar_show_" + s);
        if (!avatar || !shownAt) continue;
        moves.push_back(pf::Tween::to(*avatar, 1,
                                      {{"x", shownAt->x()},
                                       {"y", shownAt->y()},
                                       {"scaleX", shownAt->scaleX()},
                                       {"scaleY", shownAt->scaleY()},
                                       {"alpha", 1}},
                                      {.owner = owner()}));
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    // Safe for the result only at this point in the order: endGameTimeLine has read the totals
    // before they go back to zero.
    if (scoreboard) scoreboard->updateScore(0, 0);
    GameScreen::onGameEnded();
}

}  // namespace zt
