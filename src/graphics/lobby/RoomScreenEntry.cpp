// The table list's seat requests (a table, a chair, any free chair), the price check before them, and
// the list's life on the screen stack.
#include <algorithm>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "game/GameTraits.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/lobby/RoomScreenInternal.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/ResumeRecord.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace rs = detail::room;

namespace {

/// No table of a room costs more; a larger price is the server's fault, not a price.
constexpr double MAX_TABLE_PRICE = 1e9;
/// No room has more pages of tables than this.
constexpr int MAX_PAGES = 1000;

/// Sends the seat request after an interstitial closes, or at once when none shows.
void afterInterstitial(const std::function<void()>& send) {
    // The same closure can be reached from the advert's close callback and from the direct call
    // below. The flag sits in shared memory because copies of the closure must see one value; with
    // a plain captured bool each copy would have its own and the request could go out twice.
    auto& h = ScreenHooks::hooks();
    auto once = std::make_shared<bool>(false);
    auto run = [send, once] {
        if (*once) return;
        *once = true;
        send();
    };
    // The callback is registered before the advert is asked for, so a close that follows straight
    // away already finds it. When no advert shows, the direct call sets the flag and a late
    // callback does nothing.
    h.interestialOnCloseCallBack(run);
    if (!h.showAdInterestitial(false)) run();
}

void hideRewardOffer() {
    if (Screen::watchVideo && Screen::watchVideo->visible()) Screen::watchVideo->closeWatch();
}

}  // namespace

// A negative count leaves the old one in place, while 5000 is cut to 1000. Zero is accepted and
// stops the landscape list from turning forward, because nextPageCallback compares the current
// page with maxPages.
void RoomScreen::setPages(int count) {
    if (count < 0) {
        rs::log().warn("a room of {} pages is not shown", count);
        return;
    }
    if (count > MAX_PAGES) {
        rs::log().warn("a room of {} pages shows its first {}", count, MAX_PAGES);
        count = MAX_PAGES;
    }
    maxPages = count;
    if (drag_) drag_->_panelCount = count;
    // Widgets are built just for the pages seen so far: 9 tables per page and maxSeenPage 2 cover
    // tables 1 to 18, whatever the new count is. Those already present are kept.
    const int last = static_cast<int>(tablesPerPage) * maxSeenPage;
    const bool land = isLandscape();
    for (int n = 1; n <= last; ++n) {
        if (tableWidget(n)) continue;
        createTable(n);
    }
    for (auto& [n, w] : tables)
        if (w) w->setMouseChildren(true);
    (void)land;
}

void RoomScreen::enterTable(int number, int pos, bool showLoading, bool) {
    // tapsOff stores the container's position when a drag begins, and -1 means no drag. A start at
    // -200 with the list now at -215 has moved 15 units, so the tap is dropped; at -208 it still
    // counts. The mark is cleared even when the tap is refused, so the next tap is judged afresh.
    const bool dragged = startDragY != -1 && std::abs(getDragContainerY() - startDragY) > 10;
    startDragY = -1;
    if (!clickEnabled || dragged) return;
    // The price answer and the advert's close can both come after the list is gone. The callbacks
    // hold a weak reference and lock it again at each stage, so they neither keep the screen alive
    // nor use a dead one.
    std::weak_ptr<Screen> weak = self();
    checkCredits([weak, number, pos, showLoading] {
        auto me = std::dynamic_pointer_cast<RoomScreen>(weak.lock());
        if (!me) return;
        hideRewardOffer();
        if (showLoading) showSimpleLoading(45);
        lastSelectedTableNumber = number;
        afterInterstitial([weak, number, pos] {
            auto list = std::dynamic_pointer_cast<RoomScreen>(weak.lock());
            // The connection is tested again here because time has passed since the price check.
            if (!list || !list->shared) return;
            list->shared->propagateMethod(std::string(REMOTE_CLASS) + ".enterTable",
                                          {pf::Value(rs::alias()), pf::Value(number), pf::Value(pos)});
        });
    });
}

void RoomScreen::onEnterFreeChair() {
    std::weak_ptr<Screen> weak = self();
    checkCredits([weak] {
        if (!weak.lock()) return;
        showSimpleLoading(25);
        hideRewardOffer();
        afterInterstitial([weak] {
            auto list = std::dynamic_pointer_cast<RoomScreen>(weak.lock());
            if (!list || !list->shared) return;
            list->shared->propagateMethod(std::string(REMOTE_CLASS) + ".enterFreeChair",
                                          {pf::Value(rs::alias())});
        });
    });
}

void RoomScreen::checkCredits(std::function<void()> action) {
    // On this path the action runs before checkCredits returns, so callers must have their state
    // ready before the call.
    if (rs::hasPass() || GameTraits::of(gameType_).roomSkipsCreditCheck) {
        action();
        return;
    }
    if (!shared) {
        rs::log().warn("no connection to ask the table price");
        return;
    }
    // A failed price query answers null, which counts as no price: the server still decides the seat.
    std::weak_ptr<Screen> weak = self();
    shared->get(
        std::string(REMOTE_CLASS) + ".getPriceForMatchGalera",
        [weak, action](const pf::Value& answer) {
            auto me = std::dynamic_pointer_cast<RoomScreen>(weak.lock());
            if (!me) return;
            // Two taps can each send a price query. The dialog of the earlier answer is taken down
            // first, so the member never loses track of one still on the stage.
            if (me->payGameDialog) {
                if (me->payGameDialog->parent())
                    me->payGameDialog->parent()->removeChild(me->payGameDialog.get());
                me->payGameDialog.reset();
            }
            const double price = answer.isNumeric() ? answer.toNumber() : 0;
            // NaN needs this test because it compares false with everything and would slip past
            // the free-table branch below. The upper limit also keeps the rounded price within an
            // int.
            if (!std::isfinite(price) || price > MAX_TABLE_PRICE) {
                rs::log().warn("the table price {} is out of range", answer.toText());
                removeSimpleLoading();
                showOverlay(ResourceBundle::get("serviceOut"));
                return;
            }
            if (price <= 0) {
                action();
                return;
            }
            // The action is handed to the dialog instead of being run here. The price is rounded
            // to a whole number, so 2.5 is passed as 3.
            me->payGameDialog = LobbyTablesHooks::hooks().openPayGameDialog(
                static_cast<int>(std::lround(price)), me->getGameType(), action);
        },
        60000);
}

void RoomScreen::onShowUserProfile(const std::string& nick) {
    ScreenHooks::hooks().openPlayerCard(nick);
}

// ---------------------------------------------------------------- life cycle

void RoomScreen::init() {
    Screen::init();
    if (visible() && Register::getInstance().hasKey(ResumeRecord::KEY)) reenterTable();
}

void RoomScreen::reinit() {
    // Undoes the detaching in deInit. The landscape list moves by page turns and needs no frame
    // handler.
    if (!isLandscape()) attachFrameHandler();
}

void RoomScreen::deInit() {
    detachFrameHandler();
}

void RoomScreen::close(bool showParent) {
    // Closing may release the last other reference to this screen, and members are still read
    // after it, so a strong reference is held until the end.
    auto keep = self();
    Screen::close(showParent);
    if (drag_) drag_->removeListeners();
    // A list opened with autoLogin takes the connection down with it; otherwise the connection
    // outlives the list.
    if (autoLogin) {
        if (shared) shared->close();
        if (auto* c = DIVUSharedController::getInstance()) c->closeConnection();
    }
}

}  // namespace zt
