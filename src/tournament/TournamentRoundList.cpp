/*
 * Shows a round's games, as results or as avatars, and the tournament standings in one scrollable
 * list behind two tabs. Opening a tab draws a first batch and stores in endAction_ how to draw the
 * next, which runs when the list has been scrolled to its end. gamesVisible_ and teamsVisible_
 * hold what is already drawn, while gameContainerMap_ finds the row of a game or team again. These
 * must be cleared together with the rows, or a later draw skips entries or fills rows that are no
 * longer displayed. The user's own entry goes into the fixed header row when it is the first one
 * drawn.
 */
#include "tournament/TournamentRoundList.h"
#include "tournament/TournamentParts.h"

#include <algorithm>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "tournament/TournamentParticipants.h"
#include "tournament/TournamentRoomClips.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace tparts;

namespace {

// Cuts at the first slash only, so "a/b" gives two nicks and "a/b/c" gives "a" and "b/c". The
// result has at least one element, which lets callers read index 0 unchecked.
std::vector<std::string> split(const std::string& name) {
    const auto at = name.find('/');
    if (at == std::string::npos) return {name};
    return {name.substr(0, at), name.substr(at + 1)};
}

// Builds the "a/b" form that split takes apart again; an empty list gives an empty string.
std::string join(const std::vector<std::string>& nicks) {
    std::string out;
    for (const auto& n : nicks) out += (out.empty() ? "" : "/") + n;
    return out;
}

}  // namespace

TournamentRoundList::TournamentRoundList(pf::MovieClipPtr background, TournamentRun& run, std::string alias,
                                         bool threePlayers, bool& queued)
    : inQueue(queued),
      background_(std::move(background)),
      run_(run),
      alias_(std::move(alias)),
      threePlayers_(threePlayers) {
    // Without a list area there is no area_ and no drag_, and the tabs get no tap handlers; that
    // is why the other methods test drag_ before using it.
    auto list = listArea();
    if (!list) return;
    auto header = headerRow();
    if (header) header->setVisible(false);
    const double w = list->width(), h = std::max(200.0, list->height());
    area_ = std::make_shared<pf::Sprite>();
    area_->setName("rowsArea");
    // The almost transparent fill gives the still empty sprite a size of w by h without being
    // seen.
    area_->graphics().beginFill(0xFFFFFF, 0.001);
    area_->graphics().drawRect(0, 0, w, h);
    area_->graphics().endFill();
    area_->setX(list->x());
    // The rows start below the header row's place, so the user's own row never covers the first one.
    area_->setY(header ? header->y() + header->height() + 12 : list->y());
    background_->addChild(area_);
    // The rectangle's height is the list height less 400, but at least 100: a list of 900 gives
    // 500, one of 450 gives 100.
    drag_ = std::make_unique<DragableObject>(area_, nullptr, nullptr, nullptr, nullptr, false, true,
                                             pf::Rectangle(0, 0, w, std::max(100.0, h - 400)), -1, true);
    drag_->scrolledAllCallback = [this] { nextBatch(); };
    ShellLayout::onTap(part(background_, "gamesTabBtn"), owner_, [this] { onChangeToGameTabClick(); });
    ShellLayout::onTap(part(background_, "classTabBtn"), owner_, [this] { onChangeToClassTabClick(); });
}

// background_ is shared and can outlive this object, so the rows' area has to be taken off it
// here.
TournamentRoundList::~TournamentRoundList() {
    if (area_ && area_->parent()) area_->parent()->removeChild(area_.get());
}

pf::MovieClipPtr TournamentRoundList::listArea() const {
    return part<pf::MovieClip>(background_, "listArea");
}

// Null when the background has no such clip, so callers check the result before use.
pf::MovieClipPtr TournamentRoundList::headerRow() const {
    return part<pf::MovieClip>(background_, "headerRow");
}

// A copy in display order; the header row is not among them, since it never passes through
// placeRow.
std::vector<pf::MovieClipPtr> TournamentRoundList::rows() const {
    return rows_;
}

// Does nothing until a tab has been opened, because endAction_ is set there.
void TournamentRoundList::nextBatch() {
    if (endAction_) endAction_();
}

// Takes the placed rows off the display but leaves gameContainerMap_ alone. A caller that will
// draw again must clear that map too, since rowFor returns a known row without placing it again.
void TournamentRoundList::clearContent() {
    if (drag_)
        for (const auto& r : rows_)
            if (r->parent()) r->parent()->removeChild(r.get());
    rows_.clear();
    if (drag_) drag_->resetPanelY();
}

// Forgets what was drawn in both tabs, so the next draw starts from the first entry; it draws
// nothing itself.
void TournamentRoundList::clearShown() {
    gamesVisible_.clear();
    teamsVisible_.clear();
    gameContainerMap_.clear();
    clearContent();
}

// The games label carries the round count, so round 2 of 5 ends in " 2/5".
void TournamentRoundList::setTabLabels() {
    setText(part(background_, "classTabBtn"), "label", ResourceBundle::get("tournamentStandings"));
    setText(part(background_, "gamesTabBtn"), "label",
            ResourceBundle::get("roundGamesLowercase") + " " + std::to_string(run_.progress.currentRound) + "/" +
                std::to_string(run_.progress.totalRounds));
}

// ------------------------------------------------------------------ tabs

void TournamentRoundList::onChangeToGamesTab() {
    lastRoundGamesGraphicUpdate_ = pf::EventLoop::current().now();
    isGameTab = true;
    auto gamesBtn = part<pf::MovieClip>(background_, "gamesTabBtn");
    auto classBtn = part<pf::MovieClip>(background_, "classTabBtn");
    // The button's current look serves as the tab's state: rows are dropped only on a real switch,
    // and a refresh of the open tab keeps them.
    if (gamesBtn && gamesBtn->currentLabel() == "desactivated") {
        if (classBtn) classBtn->gotoAndStop("desactivated");
        gamesBtn->gotoAndStop("activated");
        if (auto l = listArea()) l->gotoAndStop("gamesTab");
        clearContent();
    }
    if (inQueue) {
        if (askQueueLine) askQueueLine();
    } else if (auto l = listArea()) {
        l->gotoAndStop("gamesTab");
    }
    setTabLabels();
    show(background_, "pvHeading", false);
    drawRoundGames();
    // The view is chosen when the end of the list is reached, so switching between results and
    // avatars needs no new action.
    endAction_ = [this] {
        if (isSeeingAvatar)
            drawSeeAvatar();
        else
            drawRoundGames();
    };
    setPicturesButton();
}

void TournamentRoundList::setPicturesButton() {
    auto button = part(background_, "seeAvatarBtn");
    if (!button) return;
    button->setVisible(isGameTab);
    setText(button, "label",
            ResourceBundle::get(isSeeingAvatar ? "tournamentSeeResults" : "tournamentSeeAvatar"));
    // This method runs after each change of view, so the earlier handler is cancelled first, or
    // one tap would toggle several times. The button has its own owner so that the tab and avatar
    // taps held by owner_ survive.
    buttonOwner_.cancelAll();
    ShellLayout::onTap(button, buttonOwner_, [this] {
        // Both views mark games in gamesVisible_ under the same ids, so without this the other
        // view would skip the games already shown.
        gamesVisible_.clear();
        gameContainerMap_.clear();
        clearContent();
        if (isSeeingAvatar) {
            isSeeingAvatar = false;
            onChangeToGamesTab();
        } else {
            showPicturesView();
        }
    });
}

// Clears nothing itself: games still in gamesVisible_ are skipped, so the button's handler empties
// the sets and rows first.
void TournamentRoundList::showPicturesView() {
    isSeeingAvatar = true;
    drawSeeAvatar();
    setPicturesButton();
}

void TournamentRoundList::onChangeToGameTabClick() {
    auto gamesBtn = part<pf::MovieClip>(background_, "gamesTabBtn");
    // A tap on the tab that is already open is ignored, which keeps its rows and scroll position.
    if (!gamesBtn || gamesBtn->currentLabel() != "desactivated") return;
    gamesVisible_.clear();
    gameContainerMap_.clear();
    isSeeingAvatar = false;
    onChangeToGamesTab();
}

// Relies on the caller to have emptied teamsVisible_ and gameContainerMap_ when switching, as
// clearContent removes only the rows.
void TournamentRoundList::onChangeToClassTab() {
    isGameTab = false;
    auto gamesBtn = part<pf::MovieClip>(background_, "gamesTabBtn");
    auto classBtn = part<pf::MovieClip>(background_, "classTabBtn");
    if (classBtn && classBtn->currentLabel() == "desactivated") {
        classBtn->gotoAndStop("activated");
        if (gamesBtn) gamesBtn->gotoAndStop("desactivated");
        setTabLabels();
        if (auto l = listArea()) l->gotoAndStop("classTab");
        clearContent();
    }
    if (inQueue && askQueueLine) askQueueLine();
    drawClassification();
    endAction_ = [this] { drawClassification(); };
    setPicturesButton();
}

void TournamentRoundList::onChangeToClassTabClick() {
    auto classBtn = part<pf::MovieClip>(background_, "classTabBtn");
    if (!classBtn || classBtn->currentLabel() != "desactivated") return;
    teamsVisible_.clear();
    // Game ids and team names are keys in the same map, so the games' rows must be gone before the
    // standings use it.
    gameContainerMap_.clear();
    onChangeToClassTab();
}

// ------------------------------------------------------------------ games of the round

void TournamentRoundList::drawRoundGames() {
    const bool ffa = GameType::isTournamentFreeForAll(run_.gameType);
    int count = 0;
    bool mineInBatch = false;
    bool first = true;
    for (const auto& g : run_.tournamentGameData) {
        if (!g) continue;
        const bool isFirst = first;
        first = false;
        // The first game is drawn again in each batch and counts towards its size. If it is the
        // user's own, mineInBatch is therefore true in later batches too and the header row stays
        // visible.
        if (!isFirst && gamesVisible_.count(g->id)) continue;
        std::vector<std::string> names;
        std::vector<int> pts;
        for (const auto& id : g->teamIds()) {
            const auto players = g->playersOf(id);
            if (players.empty()) {
                // A team without players adds a name but no points, so pts can be shorter than
                // names: "BYE" against "a/b" with 3 points gives two names and the single value 3.
                names.push_back("BYE");
                continue;
            }
            names.push_back(ffa ? players.front() : join(players));
            pts.push_back(g->pointsOf(id));
        }
        const bool mine = g->hasPlayer(alias_);
        if (mine) mineInBatch = true;
        // Only the first game drawn in the batch may take the header row; the user's game further
        // down gets an ordinary row.
        drawGamesOfTheRound(names, pts, std::to_string(g->id), mine && count == 0);
        gamesVisible_.insert(g->id);
        if (++count >= GAMES_PER_BATCH) break;
    }
    if (auto header = headerRow()) header->setVisible(mineInBatch);
}

// Finds the row to fill: the header for the user's own entry, else the row kept under the key,
// else a new one placed at the end. Only the last case sets made. The result is null only when the
// header is wanted and the background has none.
pf::MovieClipPtr TournamentRoundList::rowFor(const std::string& key, bool myGames, bool* made) {
    if (made) *made = false;
    if (myGames) {
        auto header = headerRow();
        if (header) header->setVisible(true);
        return header;
    }
    if (auto it = gameContainerMap_.find(key); it != gameContainerMap_.end()) return it->second;
    auto row = TournamentRoomClips::resultRow(Screen::isLandscape());
    row->setName("torneioPlayer" + key);
    placeRow(row);
    gameContainerMap_[key] = row;
    if (made) *made = true;
    return row;
}

// Moves the list up into the header's place when that is hidden. With the header at 40 and 60
// high, the list starts at 112 when it is shown and at 40 when not.
void TournamentRoundList::placeListUnderHeader() {
    auto header = headerRow();
    if (!area_ || !header) return;
    area_->setY(header->visible() ? header->y() + header->height() + 12 : header->y());
}

void TournamentRoundList::placeRow(const pf::MovieClipPtr& row) {
    double y = 0;
    // Rows are filled one after another, so the previous row already has its final look when its
    // height is read. After a row at 0 that is 50 high, the next starts at 65.
    if (!rows_.empty()) y = rows_.back()->y() + rows_.back()->height() + 15;
    row->setY(y);
    rows_.push_back(row);
    if (drag_) drag_->_container->addChild(row);
}

void TournamentRoundList::drawGamesOfTheRound(const std::vector<std::string>& names,
                                              const std::vector<int>& pts, const std::string& id,
                                              bool myGames) {
    bool made = false;
    auto row = rowFor(id, myGames, &made);
    if (!row) return;
    if (!myGames) placeListUnderHeader();
    // A new row brings the list back to its top.
    if (made && drag_) drag_->resetPanelY();
    const bool ffa = GameType::isTournamentFreeForAll(run_.gameType);
    // A row may be reused from an earlier draw, so old trophies, nicks and points are wiped before
    // it is filled.
    for (int i = 1; i <= 6; ++i) {
        show(row, "trophy" + std::to_string(i), false);
        setText(row, "nick" + std::to_string(i), "");
        setText(row, "pts" + std::to_string(i), "");
    }
    auto ptsOf = [&](size_t i) { return i < pts.size() ? pts[i] : 0; };
    if (!ffa) {
        // A side without players is a bye: the side that played stands first, with the first points.
        std::vector<std::string> sides = names;
        // The swap also brings names and points back in step: "BYE", "a/b" with points {3} becomes
        // "a/b", "BYE", and the 3 now belongs to the first side.
        if (sides.size() > 1 && sides[0] == "BYE") std::swap(sides[0], sides[1]);
        const std::string side1 = sides.empty() ? "" : sides[0];
        const bool bye = sides.size() < 2 || sides[1] == "BYE";
        const auto a = split(side1);
        const bool pairs = a.size() > 1;
        // The missing side gets as many "BYE" entries as the other has nicks, so a pair faces two.
        std::vector<std::string> b = bye ? std::vector<std::string>(pairs ? 2 : 1, "BYE") : split(sides[1]);
        row->gotoAndStop(pairs ? "couples" : "singleMano");
        if (pairs) {
            setText(row, "nick1", a[0]);
            setText(row, "nick2", a[1]);
            setText(row, "nick3", b.empty() ? "" : b[0]);
            setText(row, "nick4", b.size() > 1 ? b[1] : "");
        } else {
            setText(row, "nick1", a[0]);
            setText(row, "nick2", b.empty() ? "" : b[0]);
        }
        setText(row, "pts1", std::to_string(ptsOf(0)));
        setText(row, "pts2", bye ? "" : std::to_string(ptsOf(1)));
        // The hiding above acted on the row's previous look, so it is repeated for the one just
        // chosen.
        for (int i = 1; i <= 2; ++i) show(row, "trophy" + std::to_string(i), false);
        // A bye gives the trophy to the side that is present; equal points, such as 0 to 0, give
        // none.
        if (bye)
            show(row, "trophy1", true);
        else if (ptsOf(0) != ptsOf(1))
            show(row, ptsOf(0) > ptsOf(1) ? "trophy1" : "trophy2", true);
    } else {
        const size_t n = names.size();
        if (n == 1 && !threePlayers_) {
            row->gotoAndStop("single2");
            setText(row, "nick1", names[0]);
            setText(row, "pts1", std::to_string(ptsOf(0)));
            setText(row, "nick2", "BYE");
            show(row, "pts2", false);
        } else {
            // The looks run from "single1" to "single6": no names still selects the first, and
            // eight names select the last with only six filled in.
            row->gotoAndStop("single" + std::to_string(std::clamp<size_t>(n, 1, 6)));
            for (size_t i = 0; i < n && i < 6; ++i) {
                setText(row, "nick" + std::to_string(i + 1), names[i]);
                setText(row, "pts" + std::to_string(i + 1), std::to_string(ptsOf(i)));
            }
        }
        // A trophy needs a sole highest score above zero. Points 5, 5, 3 reset winner at the
        // second 5 and show none; 5, 5, 7 give it to the third player.
        int best = 0, winner = -1;
        for (size_t i = 0; i < n && i < 6; ++i) {
            if (ptsOf(i) > best) {
                best = ptsOf(i);
                winner = static_cast<int>(i);
            } else if (ptsOf(i) == best) {
                winner = -1;
            }
        }
        if (winner >= 0) show(row, "trophy" + std::to_string(winner + 1), true);
    }
}

void TournamentRoundList::drawSeeAvatar() {
    int count = 0;
    bool mineInBatch = false;
    for (const auto& g : run_.tournamentGameData) {
        if (!g || gamesVisible_.count(g->id)) continue;
        std::vector<std::string> names;
        for (const auto& id : g->teamIds()) {
            const auto players = g->playersOf(id);
            // Teams without players are left out here instead of being named "BYE"; seeAvatar
            // recognises a bye by there being fewer than two names.
            if (!players.empty()) names.push_back(join(players));
        }
        const bool mine = g->hasPlayer(alias_);
        // Uses the flag from the games before this one; if this game takes the header itself,
        // rowFor makes it visible right after.
        if (auto header = headerRow()) header->setVisible(mineInBatch);
        if (mine) mineInBatch = true;
        seeAvatar(names, std::to_string(g->id), mine && count == 0);
        gamesVisible_.insert(g->id);
        if (++count >= GAMES_PER_BATCH) break;
    }
}

void TournamentRoundList::seeAvatar(const std::vector<std::string>& names, const std::string& id,
                                    bool myGames) {
    auto row = rowFor(id, myGames);
    if (!row) return;
    std::vector<std::string> nicks;
    if (!GameType::isTournamentFreeForAll(run_.gameType)) {
        const std::string side1 = names.empty() ? "" : names[0];
        const bool bye = names.size() < 2;
        const auto a = split(side1);
        const bool pairs = a.size() > 1;
        const auto b = bye ? std::vector<std::string>(pairs ? 2 : 1, "BYE") : split(names[1]);
        row->gotoAndStop(pairs ? "couplesAvatar" : "singleManoAvatar");
        nicks = a;
        nicks.insert(nicks.end(), b.begin(), b.end());
    } else if (names.size() == 1 && !threePlayers_) {
        row->gotoAndStop("single2Avatar");
        nicks = {names[0], "BYE"};
    } else {
        row->gotoAndStop("single" + std::to_string(std::clamp<size_t>(names.size(), 1, 6)) + "Avatar");
        nicks = names;
    }
    for (size_t i = 0; i < nicks.size() && i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        setText(row, "nick" + n, nicks[i]);
        loadAvatar(part<pf::MovieClip>(row, "avatar" + n), nicks[i]);
    }
}

void TournamentRoundList::loadAvatar(const pf::MovieClipPtr& holder, const std::string& nick) {
    if (!holder) return;
    // A reused row may have hidden this holder for a bye, so visibility is set both ways. An empty
    // nick leaves it visible but loads nothing.
    holder->setVisible(nick != "BYE");
    if (nick == "BYE" || nick.empty()) return;
    DIVUUser::getUserAvatar(nick, holder);
    // The nick is captured by value because the handler runs long after the reference passed in
    // may have ended.
    ShellLayout::onTap(holder, owner_, [nick] { TournamentParticipants::openPlayerCard(nick); });
}

void TournamentRoundList::afterGameResult(int gameId, bool mine, bool tableOpen, int64_t now) {
    // Done before any early return, so a result that arrives while another view is open is still
    // drawn afresh later.
    gamesVisible_.erase(gameId);
    // Scrolling down moves the container to a negative y, so zero or more means the list is at its
    // top.
    const bool atTop = !drag_ || drag_->_container->y() >= 0;
    if (!isGameTab || isSeeingAvatar) return;
    // A reader who has scrolled down is left undisturbed unless the game is the user's own or the
    // last redraw is more than 30000 clock units old; now must come from the same clock as
    // lastRoundGamesGraphicUpdate_.
    if (!(atTop || now - lastRoundGamesGraphicUpdate_ > 30000 || mine)) return;
    if (tableOpen && !mine) return;
    // The tab is already active, so the rows stay and the finished game is redrawn in the one kept
    // under its id.
    onChangeToGamesTab();
}

// ------------------------------------------------------------------ standings

void TournamentRoundList::clearClassificationContainer() {
    clearContent();
    gameContainerMap_.clear();
    teamsVisible_.clear();
}

void TournamentRoundList::drawClassification() {
    // Rows without any marked team are left over from another drawing, so the list starts afresh.
    if (teamsVisible_.empty() && !rows_.empty()) clearClassificationContainer();
    show(background_, "pvHeading", !run_.poker() && !isGameTab);
    int count = 0;
    bool mineSeen = false;
    for (size_t k = 0; k < run_.progress.tournamentResults.size(); ++k) {
        const auto& r = run_.progress.tournamentResults[k];
        // Teams are recognised by the address of their result object, so a new object for the same
        // team is drawn again, into the row kept under its name.
        if (teamsVisible_.count(r.get())) continue;
        // Takes the first result to be the user's own; its order in tournamentResults matters
        // here.
        if (k == 0) run_.progress.myPosition = r->pos;
        const bool mine = r->hasPlayer(alias_);
        if (auto header = headerRow()) header->setVisible(mineSeen);
        drawClassificationLine(r->pos, r->teamName(), r->pv, r->pj, mine && count == 0);
        if (mine) mineSeen = true;
        teamsVisible_.insert(r.get());
        // The count is compared before it grows: for a batch of 10, the tenth line sees 9 and ends
        // the loop.
        if (count++ >= STANDINGS_PER_BATCH - 1) break;
    }
}

void TournamentRoundList::drawClassificationLine(int pos, const std::string& teamName, int pv, int pj,
                                                 bool myGames) {
    auto row = rowFor(teamName, myGames);
    if (!row) return;
    if (!myGames) placeListUnderHeader();
    const auto nicks = split(teamName);
    row->gotoAndStop(nicks.size() > 1 ? "couplesClassif" : "singleClassif");
    setText(row, "nick1", nicks[0]);
    setText(row, "nick2", nicks.size() > 1 ? nicks[1] : "");
    for (size_t i = 0; i < nicks.size() && i < 2; ++i)
        loadAvatar(part<pf::MovieClip>(row, "avatar" + std::to_string(i + 1)), nicks[i]);
    setText(row, "pos", std::to_string(pos));
    setText(row, "pv", std::to_string(pv));
    show(row, "pv", !run_.poker());
    setText(row, "pj", std::to_string(pj));
    // Each line drawn brings the list back to its top, even when its row is reused.
    if (drag_) drag_->resetPanelY();
}

// ------------------------------------------------------------------ queue

void TournamentRoundList::getQueueLine(const std::vector<std::string>& line) {
    inQueue = true;
    const auto at = std::find(line.begin(), line.end(), alias_);
    // A user who is not in the line gets no queue text, but the list below is still redrawn.
    if (at != line.end()) {
        const size_t i = static_cast<size_t>(at - line.begin());
        if (auto l = listArea()) {
            l->gotoAndStop(isGameTab ? "gamesTabWait" : "classTabWait");
            // Positions are shown from one: index 2 in the line reads as 3, while index 0 has a
            // text of its own.
            setText(l, "queueText",
                    i == 0 ? ResourceBundle::get("tournamentInQueueFirst")
                           : ResourceBundle::get("tournamentInQueueLine", static_cast<int>(i + 1)));
        }
    }
    clearContent();
    // Draws directly instead of reopening the tab, which would call askQueueLine again while
    // inQueue is set.
    if (isGameTab) {
        gamesVisible_.clear();
        gameContainerMap_.clear();
        isSeeingAvatar = false;
        drawRoundGames();
        setPicturesButton();
    } else {
        teamsVisible_.clear();
        gameContainerMap_.clear();
        drawClassification();
    }
}

}  // namespace zt
