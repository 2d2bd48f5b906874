/*
 * Builds the ranking panel with all its rows empty, then fills it from the result map, runs the
 * countdown and closes itself. Construction only lays out named children; showInfo must follow
 * once a shared_ptr owns the screen, as it makes weak pointers to itself. It sorts the seats
 * first, because that sets isDraw and standings_, which the places, the trophy and the shared
 * message depend on. Play again and the last countdown tick both end in onGameEnded, which acts
 * once and hands control back to the table. Sharing pauses the countdown, and the answer resumes
 * it.
 */
#include "maumau/MauMauEndScreen.h"

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "extension/FacebookExtension.h"
#include "extension/ShareExtension.h"
#include "game/DIVUUser.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/StagePicture.h"
#include "maumau/MauMauGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"

namespace zt {

namespace {

constexpr double PANEL_W = 600, PANEL_H = 600, ROW_H = 50, ROW_TOP = 150;
/// Where the share button stands in a tournament: the place of the play-again button it hides.
constexpr double SHARE_X_TOURNAMENT = 501;

// Makes the child names that build assigns and the show methods look up: row("player", 4) is
// "player4".
std::string row(const std::string& field, int n) {
    return field + std::to_string(n);
}

}  // namespace

// Starts no timer and adds no listener, because shared_from_this cannot be used inside a
// constructor.
MauMauEndScreen::MauMauEndScreen(pf::MapPtr info, std::weak_ptr<MauMauGameScreen> table, pf::MapPtr names)
    : gameInfo(std::move(info)), playerNames(std::move(names)), gameScreen_(std::move(table)) {
    setName("MauMauEndScreen");
    build();
}

MauMauEndScreen::~MauMauEndScreen() {
    // The timer is shared, so it could go on running after this screen if something else still
    // held it.
    if (myTimer_) myTimer_->stop();
}

void MauMauEndScreen::build() {
    auto table = gameScreen_.lock();
    // Without a table the landscape position is used: x = (1137 - 600) / 2 = 268.5, against 20 in
    // portrait.
    const bool landscape = !table || table->landscape();
    setX(landscape ? (1137 - PANEL_W) / 2 : (640 - PANEL_W) / 2);
    setY(landscape ? 20 : 230);
    addChild(ClipArt::panel(PANEL_W, PANEL_H, ClipArt::HEADER));
    auto title =
        ClipArt::text("winner", GameScreen::getString("winner"), 30, 0xFFFFFF, true, "center", PANEL_W, 44);
    title->setY(16);
    addChild(title);
    // Row 1: the winner with the trophy.
    auto avatar1 = std::make_shared<pf::Sprite>();
    avatar1->setName("avatar1");
    avatar1->setX(40);
    avatar1->setY(70);
    addChild(avatar1);
    auto player1 = ClipArt::text("player1", "", 24, 0xFFFFFF, true, "left", 260, 36);
    player1->setX(110);
    player1->setY(80);
    addChild(player1);
    auto points1 = ClipArt::text("points1", "", 24, ClipArt::GOLD, true, "right", 80, 36);
    points1->setX(380);
    points1->setY(80);
    addChild(points1);
    auto trophy = ClipArt::text("trophy", "\u2605", 40, ClipArt::GOLD, true, "center", 60, 50);
    trophy->setX(470);
    trophy->setY(72);
    addChild(trophy);
    // All seven lower rows are made whatever the number of players; row 2 stands at y 150 and row
    // 8 at 450. The show methods later fill, blank or hide them.
    for (int n = 2; n <= 8; ++n) {
        const double y = ROW_TOP + (n - 2) * ROW_H;
        auto back = ClipArt::roundRect(PANEL_W - 40, ROW_H - 6, 12, 0xFFFFFF, 0.08);
        back->setName(row("back", n));
        back->setX(20);
        back->setY(y);
        addChild(back);
        auto place = ClipArt::text(row("place", n), "", 20, 0xFFFFFF, true, "center", 50, 30);
        place->setX(28);
        place->setY(y + 8);
        addChild(place);
        auto avatar = std::make_shared<pf::Sprite>();
        avatar->setName(row("avatar", n));
        avatar->setX(84);
        avatar->setY(y + 2);
        addChild(avatar);
        auto player = ClipArt::text(row("player", n), "", 20, 0xFFFFFF, false, "left", 250, 30);
        player->setX(140);
        player->setY(y + 8);
        addChild(player);
        auto points = ClipArt::text(row("points", n), "", 20, 0xFFFFFF, true, "right", 80, 30);
        points->setX(430);
        points->setY(y + 8);
        addChild(points);
    }
    auto time = ClipArt::text("time", "", 20, 0xFFFFFF, true, "center", 200, 30);
    time->setX((PANEL_W - 200) / 2);
    time->setY(PANEL_H - 110);
    addChild(time);
    auto next = ClipArt::text("nextMatch", "", 16, 0xC8D0DC, false, "center", PANEL_W - 40, 26);
    next->setX(20);
    next->setY(PANEL_H - 84);
    addChild(next);
    // The buttons stand on their middles; play again takes the right-hand place, which the share
    // button takes in a tournament.
    const std::vector<std::tuple<std::string, std::string, uint32_t, double>> buttons = {
        {"exit", GameScreen::getString("exit"), ClipArt::NEGATIVE, 99},
        {"shareButton", GameScreen::getString("maumauShare"), ClipArt::INFO, 300},
        {"jogarButton", GameScreen::getString("maumauPlayAgain"), ClipArt::POSITIVE, SHARE_X_TOURNAMENT}};
    for (const auto& [name, caption, colour, x] : buttons) {
        constexpr double w = 150;
        auto b = ClipArt::button(name, w, 48, colour, caption, 17);
        for (int i = 0; i < b->numChildren(); ++i) {
            auto part = b->getChildAt(i);
            // Moves the parts left by half the width, so the button's x is its middle: 300 is the
            // centre of the 600 wide panel.
            part->setX(part->x() - w / 2);
        }
        b->setX(x);
        b->setY(PANEL_H - 56);
        addChild(b);
    }
}

// ---------------------------------------------------------------------- standings

std::vector<std::string> MauMauEndScreen::orderedPlayers(const pf::Map& info, bool& draw) {
    // Selection sort, taking the lowest unplaced score on each pass. With A 5, B 0 and C 0 the
    // result is C, B, A, and draw turns false because A has more than 0. An empty map returns no
    // seats and leaves draw true.
    draw = true;
    const auto keys = info.getKeys();
    std::vector<std::string> standings;
    std::vector<bool> placed(keys.size(), false);
    while (standings.size() < keys.size()) {
        int best = -1;
        double bestPoints = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (placed[i]) continue;
            const double p = info.get(keys[i]).toNumber();
            if (p > 0) draw = false;
            // Less than or equal: among equal points the key listed last wins.
            if (best < 0 || p <= bestPoints) {
                best = static_cast<int>(i);
                bestPoints = p;
            }
        }
        placed[static_cast<size_t>(best)] = true;
        standings.push_back(keys[static_cast<size_t>(best)]);
    }
    return standings;
}

// Also updates isDraw, so it has to run before anything that reads the flag; without a result map
// the flag keeps its value.
std::vector<std::string> MauMauEndScreen::getOrderedPlayers() {
    return gameInfo ? orderedPlayers(*gameInfo, isDraw) : std::vector<std::string>{};
}

// Gives one row for each place after the first. One player gets none, and with more than eight the
// list ends at row 8, leaving the rest of the standings unshown.
std::vector<int> MauMauEndScreen::rowsFor(int players) {
    if (players == 4) return {4, 5, 6};
    if (players == 6) return {3, 4, 5, 6, 7};
    std::vector<int> rows;
    for (int n = 2; n <= 8 && n <= players; ++n) rows.push_back(n);
    return rows;
}

// Falls back to the seat's own key when there is no name for it.
std::string MauMauEndScreen::nickOf(const std::string& seat) const {
    return playerNames && playerNames->hasValue(seat) ? playerNames->get(seat).toText() : seat;
}

std::string MauMauEndScreen::pointsOf(const std::string& seat) const {
    return gameInfo ? gameInfo->get(seat).toText() : "";
}

void MauMauEndScreen::setText(const std::string& field, const std::string& text) {
    if (auto t = getChild<pf::TextField>(field)) t->setText(text);
}

/// The rows among 2, 3, 7 and 8 that the layout leaves out.
static std::vector<int> emptiedRows(const std::vector<int>& rows) {
    // Rows 4 to 6 are not considered; with few players they simply keep the empty texts from
    // build.
    std::vector<int> out;
    for (int n : {2, 3, 7, 8})
        if (std::find(rows.begin(), rows.end(), n) == rows.end()) out.push_back(n);
    return out;
}

void MauMauEndScreen::showNames(const std::vector<std::string>& standings) {
    if (standings.empty()) return;
    setText("player1", nickOf(standings[0]));
    const auto rows = rowsFor(static_cast<int>(standings.size()));
    // standings[0] is already in row 1, so place i goes to rows[i - 1]. The second bound guards
    // against more players than rows.
    for (size_t i = 1; i < standings.size() && i - 1 < rows.size(); ++i)
        setText(row("player", rows[i - 1]), nickOf(standings[i]));
    for (int n : emptiedRows(rows)) setText(row("player", n), "");
}

void MauMauEndScreen::showPoints(const std::vector<std::string>& standings) {
    if (standings.empty()) return;
    setText("points1", pointsOf(standings[0]));
    const auto rows = rowsFor(static_cast<int>(standings.size()));
    for (size_t i = 1; i < standings.size() && i - 1 < rows.size(); ++i)
        setText(row("points", rows[i - 1]), pointsOf(standings[i]));
    for (int n : emptiedRows(rows)) setText(row("points", n), "");
}

void MauMauEndScreen::showPlaces(const std::vector<std::string>& standings) {
    const auto rows = rowsFor(static_cast<int>(standings.size()));
    // Here i counts rows, not standings: rows[i] belongs to standings[i + 1], whose place is i +
    // 2. With four players, rows 4, 5 and 6 read 2, 3 and 4. A draw leaves the places blank.
    for (size_t i = 0; i < rows.size() && i + 1 < standings.size(); ++i)
        setText(row("place", rows[i]), isDraw ? "" : std::to_string(i + 2) + "\u00BA");
    for (int n : emptiedRows(rows)) setText(row("place", n), "");
    auto trophy = getChildByName("trophy");
    if (trophy) trophy->setVisible(!isDraw);
    if (!isDraw) return;
    // In a draw the trophy is hidden, and the first row's points move into its position.
    if (auto points = getChildByName("points1"); points && trophy) points->setX(trophy->x());
    setText("winner", GameScreen::getString("drawed"));
}

void MauMauEndScreen::showAvatars(const std::vector<std::string>& standings) {
    if (standings.empty()) return;
    // Looked up by nick, not by seat key, so playerNames decides whose picture appears.
    if (auto a = getChild<pf::Sprite>("avatar1")) DIVUUser::getUserAvatar(nickOf(standings[0]), a);
    const auto rows = rowsFor(static_cast<int>(standings.size()));
    for (size_t i = 1; i < standings.size() && i - 1 < rows.size(); ++i)
        if (auto a = getChild<pf::Sprite>(row("avatar", rows[i - 1]))) {
            a->setMouseEnabled(false);
            a->setMouseChildren(false);
            DIVUUser::getUserAvatar(nickOf(standings[i]), a);
        }
    for (int n : emptiedRows(rows))
        if (auto a = getChildByName(row("avatar", n))) a->setVisible(false);
}

// Eight players keep all seven row backs, six or seven keep rows 3 to 7, and fewer keep rows 4 to
// 6.
void MauMauEndScreen::hideBorders(const std::vector<std::string>& standings) {
    const size_t n = standings.size();
    for (int r : {2, 8})
        if (auto b = getChildByName(row("back", r)); b && n < 8) b->setVisible(false);
    for (int r : {3, 7})
        if (auto b = getChildByName(row("back", r)); b && n < 6) b->setVisible(false);
}

// ---------------------------------------------------------------------- filling, countdown, buttons

void MauMauEndScreen::showInfo() {
    const auto standings = getOrderedPlayers();
    // Kept for userWon, which is asked later, when the picture is shared.
    standings_ = standings;
    showNames(standings);
    showPoints(standings);
    showPlaces(standings);
    showAvatars(standings);
    hideBorders(standings);
    setTimer();
    auto table = gameScreen_.lock();
    const bool tournament = table && table->getRoomType() == "TORNEIO";
    auto self = std::static_pointer_cast<MauMauEndScreen>(shared_from_this());
    std::weak_ptr<MauMauEndScreen> weak = self;
    // onTap itself is used only during this call, so it may hold weak by reference; the listener
    // outlives the call and therefore takes its own copy.
    auto onTap = [this, &weak](const std::string& name, std::function<void(MauMauEndScreen&)> fn) {
        auto b = getChildByName(name);
        if (!b) return;
        b->addEventListener(pf::MouseEvent::CLICK, [weak, fn](pf::Event&) {
            if (auto s = weak.lock()) fn(*s);
        });
        Screen::addFeedback(b.get());
    };
    // In a tournament play again is hidden and gets no listener, so here only the countdown leads
    // to onGameEnded.
    if (tournament) {
        if (auto play = getChildByName("jogarButton")) play->setVisible(false);
        if (auto share = getChildByName("shareButton")) share->setX(SHARE_X_TOURNAMENT);
        setText("nextMatch", GameScreen::getString("thisWindowWill"));
    } else {
        onTap("jogarButton", [](MauMauEndScreen& s) { s.jogarButtonClicked(); });
    }
    onTap("shareButton", [](MauMauEndScreen& s) { s.shareButtonClicked(); });
    onTap("exit", [](MauMauEndScreen& s) {
        if (auto t = s.gameScreen_.lock()) t->goBack();
    });
}

void MauMauEndScreen::setTimer() {
    // A timer left from an earlier call would keep calling onTick and speed up the count.
    if (myTimer_) myTimer_->stop();
    auto table = gameScreen_.lock();
    myTimer_ = std::make_shared<pf::Timer>(1000, COUNTDOWN_TICKS, table ? table->owner() : pf::OwnerRef{});
    // Reset only here, so a countdown paused for sharing resumes with the ticks already counted.
    ticks_ = 0;
    std::weak_ptr<MauMauEndScreen> weak = std::static_pointer_cast<MauMauEndScreen>(shared_from_this());
    myTimer_->addEventListener(pf::TimerEvent::TIMER, [weak](pf::Event&) {
        if (auto s = weak.lock()) s->onTick();
    });
    myTimer_->start();
}

void MauMauEndScreen::onTick() {
    ++ticks_;
    // With COUNTDOWN_TICKS at 11, the first tick shows 9, the tenth shows 0 and the eleventh
    // closes the screen.
    if (ticks_ < COUNTDOWN_TICKS) {
        setText("time", std::to_string(COUNTDOWN_TICKS - 1 - ticks_) + " seg");
        return;
    }
    onGameEnded();
}

void MauMauEndScreen::jogarButtonClicked() {
    // The cards go first, because onGameEnded passes control on to the table.
    if (auto t = gameScreen_.lock()) t->clearCards();
    onGameEnded();
}

void MauMauEndScreen::shareButtonClicked() {
    bool stoppedHere = false;
    try {
        // The spinner stays out of the picture.
        Screen::removeSimpleLoading();
        pf::ByteArray png;
        // Off the stage there is nothing to draw, and the picture's bytes stay empty.
        if (pf::Stage* st = stage()) png = StagePicture::png(*st, SHARE_SCALE);
        Screen::showSimpleLoading();
        auto& share = ExtensionManager::getShare();
        if (share.isAppInstalled("facebook")) {
            share.shareApp("facebook", "", png.bytes(), "");
            Screen::removeSimpleLoading();
            // That app never answers: the screen waits for play again or exit.
            if (myTimer_) myTimer_->stop();
            return;
        }
        // Stopped before the post, so that an answer given at once resumes it.
        if (myTimer_ && myTimer_->running()) {
            myTimer_->stop();
            stoppedHere = true;
        }
        std::weak_ptr<MauMauEndScreen> weak = std::static_pointer_cast<MauMauEndScreen>(shared_from_this());
        // Read now and copied into the callback, which may run after the screen and its standings
        // are gone.
        const bool won = userWon();
        ExtensionManager::getFB().postImg("", png.bytes(), [weak, won](const pf::Value&, const pf::Value&) {
            if (auto s = weak.lock())
                s->onFacebookCallback();
            else
                // The screen is gone (play again, or the table moved on): the user still learns the
                // picture went out.
                confirmShare(won);
        });
    } catch (const std::exception& e) {
        DIVUSharedController::log(std::string(e.what()) + "\n" + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
        // The post never went out: the countdown goes on.
        if (stoppedHere && myTimer_ && !closed_) myTimer_->start();
    }
}

// Takes seat "A" as the user. Before showInfo has run it gives false, since isDraw starts true and
// standings_ empty.
bool MauMauEndScreen::userWon() const { return !isDraw && !standings_.empty() && standings_.front() == "A"; }

void MauMauEndScreen::onFacebookCallback() {
    gotoAndStop(1);
    // A closed screen counts down no more; its close would do nothing anyway.
    if (!closed_ && myTimer_) myTimer_->start();
    confirmShare(userWon());
}

void MauMauEndScreen::confirmShare(bool won) {
    Screen::removeSimpleLoading();
    ExtensionManager::getFB().close();
    Screen::showOverlay(GameScreen::getString(won ? "victory_shared" : "played_game_shared"));
}

void MauMauEndScreen::onGameEnded() {
    // Play again and the last tick can both arrive here, and only the first takes effect. Without
    // a parent nothing happens and closed_ stays false, so a later call can still close the
    // screen.
    if (closed_ || !parent()) return;
    closed_ = true;
    if (myTimer_) myTimer_->stop();
    auto table = gameScreen_.lock();
    if (table) table->onMatchEnded();
    SoundMananger::stopLoop();
    // Removing the child and resetting the table's endScreen may drop the last other references;
    // this one keeps the object alive until the method returns.
    auto keep = shared_from_this();
    if (table && table->gameScreen)
        if (auto* p = parent()) p->removeChild(keep);
    if (table) {
        // Cleared before the table moves on, so that its onGameEnded no longer finds this screen
        // in endScreen.
        table->endScreen.reset();
        table->onGameEnded();
    }
}

}  // namespace zt
