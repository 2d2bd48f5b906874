/*
 * Builds a sessions bar without the rest of the lobby, drives it through its setters and
 * dispatched clicks, and reads the outcome from its buttons, labels and public fields. Pages are
 * shown in groups, 20 to a group in landscape and 6 in portrait, so a button's position and its
 * page number differ after the first group. Setters change the bar's state and updateSession draws
 * it, so the tests call it before they look at the buttons. The orientation and the table hooks
 * are shared by the whole process, and the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/screen/DesignSpace.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace {

using namespace zt;

class SessionsBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LobbyTableClips::registerAll();
        wasLandscape_ = DesignSpace::isLandscape();
    }
    void TearDown() override {
        // Runs after a failed assertion too, so a test that stops halfway does not pass its
        // orientation or colour hook on to the next one.
        DesignSpace::setLandscape(wasLandscape_);
        LobbyTablesHooks::reset();
    }
    /// A bar laid out for an orientation, its count written in it.
    static std::shared_ptr<SessionsBar> bar(bool landscape, int count) {
        DesignSpace::setLandscape(landscape);
        auto b = std::make_shared<SessionsBar>();
        b->gotoAndStop(landscape ? 3 : 1);
        b->setMaxSessions(count);
        b->updateSession();
        return b;
    }
    static pf::DisplayObjectContainer& row(SessionsBar& b) { return *b.getChild<pf::Sprite>("buttons"); }
    /// The page numbers the bar shows, in order.
    static std::vector<int> shown(SessionsBar& b) {
        std::vector<int> pages;
        for (const auto& c : row(b).children()) {
            // The name lookup needs a container, so a child of the row that is not one would crash
            // here. Children without a "room" text field are left out, and so are hidden buttons,
            // whatever number they hold.
            auto t = std::dynamic_pointer_cast<pf::TextField>(
                std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c)->getChildByName("room"));
            if (t && c->visible()) pages.push_back(std::stoi(t->text()));
        }
        return pages;
    }
    // The position counts within the group on show: in landscape page 21 is "bt1" of the second
    // group.
    static std::shared_ptr<pf::MovieClip> button(SessionsBar& b, int position) {
        return std::dynamic_pointer_cast<pf::MovieClip>(
            row(b).getChildByName("bt" + std::to_string(position)));
    }
    static void click(const pf::DisplayObjectPtr& o) {
        // A fatal assertion leaves only this helper. The calling test goes on, so a missing target
        // is reported without stopping it.
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    // Both ends are included, and a start above the end gives an empty list.
    static std::vector<int> range(int from, int to) {
        std::vector<int> v;
        for (int p = from; p <= to; ++p) v.push_back(p);
        return v;
    }
    bool wasLandscape_ = false;
};

TEST_F(SessionsBarTest, GroupsFollowThePageCountAndTheArrowsStopAtBothEnds) {
    struct Case {
        bool landscape;
        int count;
        int groups;
        std::vector<std::vector<int>> pagesByGroup;
    };
    // The group count is the page count divided by the group size, rounded up: 45 in landscape is
    // 20 + 20 + 5, and 13 in portrait is 6 + 6 + 1. Zero pages give zero groups but still need one
    // empty entry, because back() is read after the loop.
    const std::vector<Case> cases = {
        {true, 45, 3, {range(1, 20), range(21, 40), range(41, 45)}},
        {false, 3, 1, {range(1, 3)}},
        {false, 13, 3, {range(1, 6), range(7, 12), {13}}},
        {true, 20, 1, {range(1, 20)}},
        {true, 0, 0, {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.landscape ? " landscape" : " portrait"));
        auto b = bar(c.landscape, c.count);
        EXPECT_EQ(b->maxPage, c.groups);
        click(row(*b).getChildByName("back"));  // nothing before the first group
        EXPECT_EQ(b->group, 1);
        for (size_t g = 0; g < c.pagesByGroup.size(); ++g) {
            EXPECT_EQ(shown(*b), c.pagesByGroup[g]) << "group " << g + 1;
            // Pressed on the last group as well, so the checks after the loop see the result of
            // one press too many.
            click(row(*b).getChildByName("next"));
        }
        // Past the last group the next arrow does nothing.
        EXPECT_EQ(b->group, std::max(1, c.groups));
        EXPECT_EQ(shown(*b), c.pagesByGroup.back());
        EXPECT_EQ(b->selectedPage, 1);
        // The arrows look the same at the ends as anywhere.
        EXPECT_DOUBLE_EQ(row(*b).getChildByName("back")->alpha(), 1);
        EXPECT_DOUBLE_EQ(row(*b).getChildByName("next")->alpha(), 1);
    }
}

TEST_F(SessionsBarTest, BeforeTheOwnerWritesACountTheBarShowsFourPagesInOneGroup) {
    DesignSpace::setLandscape(false);
    SessionsBar b;
    EXPECT_EQ(b.maxSessions(), 4);
    EXPECT_EQ(b.maxPage, 1);
    b.updateSession();
    EXPECT_EQ(shown(b), range(1, 4));
    EXPECT_EQ(button(b, 1)->currentLabel(), "blue-selected");
    EXPECT_EQ(button(b, 2)->currentLabel(), "blue");
    // A written group count overrides the computed one.
    b.maxPage = 2;
    // The second group would start at page 7 in portrait, past the four pages there are, so the
    // arrow moves but no button is left visible.
    click(row(b).getChildByName("next"));
    EXPECT_EQ(b.group, 2);
    EXPECT_TRUE(shown(b).empty());
}

TEST_F(SessionsBarTest, FullnessPicksTheFrameOfTheOrientationsBar) {
    struct Case {
        bool landscape;
        double fraction;
        int frame;
    };
    for (const auto& c :
         std::vector<Case>{{false, 0, 2}, {false, 0.5, 10}, {true, 0.99, 17}, {true, 1, 18}}) {
        SCOPED_TRACE(c.fraction);
        auto b = bar(c.landscape, 2);
        // One fraction per page. The bar has already been drawn once by then, so it takes another
        // updateSession to show them. The expected frames fit 2 plus sixteen times the fraction,
        // rounded down: 0.5 gives 10, and 0.99 gives 15.84 and so 17.
        b->fullness = {c.fraction, c.fraction};
        b->updateSession();
        auto used = button(*b, 1)->getChild<pf::MovieClip>(c.landscape ? "borderLight" : "border");
        auto other = button(*b, 1)->getChild<pf::MovieClip>(c.landscape ? "border" : "borderLight");
        EXPECT_TRUE(used->visible());
        EXPECT_EQ(used->currentFrame(), c.frame);
        EXPECT_FALSE(other->visible());
    }
    // With no fullness written both borders stay hidden, unlike a fraction of 0, which shows frame
    // 2.
    auto none = bar(false, 2);
    EXPECT_FALSE(button(*none, 1)->getChild<pf::MovieClip>("border")->visible());
    EXPECT_FALSE(button(*none, 1)->getChild<pf::MovieClip>("borderLight")->visible());
}

TEST_F(SessionsBarTest, StakeRoomsColourEachPageByItsLevelAndATapSelectsIt) {
    LobbyTablesHooks::hooks().tableColorOfPage = [](int page) {
        return page <= 2 ? "green" : page <= 4 ? "blue" : page == 5 ? "red" : "black";
    };
    DesignSpace::setLandscape(false);
    auto b = std::make_shared<SessionsBar>();
    b->roomType = "ABONADOS";
    b->setMaxSessions(6);
    std::vector<std::pair<int, int>> told;
    // The new page comes first and the one it replaces second, so going from 1 to 5 is recorded as
    // (5, 1).
    b->listener = [&](int page, int old) { told.emplace_back(page, old); };
    b->updateSession();
    const std::vector<std::string> plain = {"green-selected", "green", "blue", "blue", "red", "black"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(button(*b, i)->currentLabel(), plain[i - 1]) << i;
    // The click redraws the labels by itself; no updateSession follows it here.
    click(button(*b, 5));
    EXPECT_EQ(b->selectedPage, 5);
    EXPECT_EQ(button(*b, 5)->currentLabel(), "red-selected");
    EXPECT_EQ(button(*b, 1)->currentLabel(), "green");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(5, 1));
    // Closed while the owner's list is still sliding.
    b->canChangeSession = [] { return false; };
    click(button(*b, 6));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(b->selectedPage, 5);
}

TEST_F(SessionsBarTest, SilentSelectionMovesOneGroupAtMostAndTellsNoOne) {
    auto b = bar(true, 45);
    int told = 0;
    b->listener = [&](int, int) { ++told; };
    b->changeSessionSelection(21);  // the next group
    EXPECT_EQ(b->group, 2);
    EXPECT_EQ(b->selectedPage, 21);
    EXPECT_EQ(button(*b, 1)->currentLabel(), "blue-selected");
    b->changeSessionSelection(3);  // back again
    EXPECT_EQ(b->group, 1);
    EXPECT_EQ(b->selectedPage, 3);
    // From group 1, page 45 lies in group 3 (41 to 45), so the call only reaches group 2 and page
    // 3 stays selected.
    b->changeSessionSelection(45);  // two groups away: one step, nothing selected
    EXPECT_EQ(b->group, 2);
    EXPECT_EQ(b->selectedPage, 3);
    b->changeSessionSelection(46);  // in the last group's span but past the count
    EXPECT_EQ(b->group, 3);
    EXPECT_EQ(b->selectedPage, 3);
    EXPECT_EQ(told, 0);
    // The selected number is kept while the arrows browse.
    click(row(*b).getChildByName("back"));
    EXPECT_EQ(b->selectedPage, 3);
    // The back arrow has returned the bar to group 2, pages 21 to 40, so page 22 is the second
    // button.
    b->setSelectedPage(22);
    b->updateSession();
    EXPECT_EQ(button(*b, 2)->currentLabel(), "blue-selected");
}

}  // namespace
