// The ranking panel's page bar: five page buttons, two arrows, and the far layout that keeps page 1 in reach.
#include <algorithm>

#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Screen.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

// Picks the ball's frame, which has three widths at most: page 12 gives 2, and 1500 still gives 3.
int digits(int page) {
    return page >= 100 ? 3 : page >= 10 ? 2 : 1;
}

}  // namespace

void RankingPanel::updatePageNumber() {
    auto bar = getChild<pf::DisplayObjectContainer>("pages");
    if (!bar) return;
    const bool far = farLayout();
    auto ball = [&](int b) { return bar->getChild<pf::MovieClip>("ball" + std::to_string(b)); };
    auto show = [&](int b, int page, bool sized) {
        auto clip = ball(b);
        if (!clip) return;
        const std::string d = std::to_string(digits(page));
        // The jump comes before the lookup, since the selected and unselected frames have separate
        // "page" fields.
        clip->gotoAndStop((page == selectedPage ? "selected" : "unselected") + d);
        auto label = clip->getChild<pf::TextField>("page");
        if (!label) return;
        label->setMouseEnabled(false);
        double size = 20;
        std::string shown = std::to_string(page);
        // Long numbers shrink to fit the ball: 1500 is set at 15, 12000 at 13, 250000 at 10, and
        // from a million on a dash stands in.
        if (sized) {
            if (page >= 1000000)
                shown = "-";
            else if (page >= 100000)
                size = 10;
            else if (page >= 10000)
                size = 13;
            else if (page >= 1000)
                size = 15;
        }
        // The format is set before the text because a default format applies to text set after it.
        auto format = label->defaultTextFormat();
        format.size = size;
        label->setDefaultTextFormat(format);
        label->setText(shown);
    };
    if (far) {
        if (auto first = ball(1)) {
            first->gotoAndStop("unselected1");
            if (auto label = first->getChild<pf::TextField>("page")) label->setText("1");
        }
        if (auto gap = ball(2)) gap->gotoAndStop("empty");
        // With firstPageOnScreen at 12, balls 3 to 5 show 12, 13 and 14.
        for (int b = 3; b <= 5; ++b) show(b, firstPageOnScreen + b - 3, true);
    } else {
        for (int b = 1; b <= 5; ++b) show(b, firstPageOnScreen + b - 1, false);
    }
    // Stays -1 when the selected page is not on screen. The prefix test does not take "unselected"
    // for "selected".
    selectedBall = -1;
    for (int b = 1; b <= 5; ++b)
        if (auto clip = ball(b); clip && clip->currentFrameLabel().rfind("selected", 0) == 0)
            selectedBall = b;
    if (auto left = bar->getChild<pf::MovieClip>("arrowLeft"))
        left->gotoAndStop(firstPageOnScreen == 1 ? 3 : 2);
    if (auto right = bar->getChild<pf::MovieClip>("arrowRight"))
        right->gotoAndStop(firstPageOnScreen == lastPage - 2 ? 3 : 2);
}

// Moves only the window of pages; the selected page and the rows stay until a ball is tapped. From
// 12 the left arrow goes to 9, from 8 to 3.
void RankingPanel::arrowClicked(bool right) {
    if (right && farLayout())
        firstPageOnScreen = firstPageOnScreen == 6 ? 7 : firstPageOnScreen + 3;
    else if (!right && firstPageOnScreen > 8)
        firstPageOnScreen -= 3;
    else
        firstPageOnScreen += right ? 5 : -5;
    // Keeps the window within 1 and lastPage - 2, the value at which the right arrow takes its end
    // look.
    firstPageOnScreen = std::max(1, firstPageOnScreen);
    if (firstPageOnScreen > 1 && firstPageOnScreen > lastPage - 2)
        firstPageOnScreen = std::max(1, lastPage - 2);
    updatePageNumber();
}

void RankingPanel::pageClicked(int ball) {
    if (ball < 1 || ball > 5 || !pagesEnabled) return;
    const bool far = farLayout();
    if (far && ball == 2) return;
    // Blocks further page taps until populateRanking or afterChoice opens them again.
    pagesEnabled = false;
    Screen::showSimpleLoading(10);
    int page;
    if (far && ball == 1) {
        page = 1;
        firstPageOnScreen = 1;
    } else {
        // In the far layout ball 3 is the first page of the window, so 12 and ball 4 give page 13.
        page = far ? firstPageOnScreen + ball - 3 : firstPageOnScreen + ball - 1;
    }
    selectedPage = page;
    rankingOffset = (page - 1) * PAGE_SIZE;
    gotoMyPage = false;
    rankingData.clear();
    requestRankingData();
    updatePageNumber();
}

}  // namespace zt
