// The header's trophies panel reached by taps on the user panel's trophy count: the list of the
// server laid out in the orientation's grid, its pictures fetched once per header, pages of a hundred
// with the page bar, the kinds' drop-down, and what a failed picture or answer leaves.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderTrophies.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Keyboard.h"
#include "platform/display/PNGCodec.h"

namespace zt::test {

namespace {

using Panel = TopProfileHeaderTrophies;

// Fixture for the trophies panel: a picture site next to the game server, and helpers that tap the
// header and read back what it shows. The helpers that tap or wait return false or null on a miss,
// so a test can stop at the step that failed.
class ProfileHeaderTrophiesTest : public ProfileHeaderTest {
  protected:
    // The base set-up runs first. After it, /cup0.png to /cup2.png all answer the same 200 by 200
    // picture, so tests tell the cups apart by address and hit count, not by pixels.
    void SetUp() override {
        ProfileHeaderTest::SetUp();
        auto bitmap = std::make_shared<pf::BitmapData>(200, 200, false, 0xFFD7A020);
        // The encoded bytes go into the string by an iterator pair, which keeps zero bytes within
        // the PNG; a C string would end at the first one.
        const auto png = pf::PNGCodec::encode(*bitmap, pf::Rectangle(0, 0, 200, 200));
        for (int i = 0; i < 3; ++i)
            site.serve("/cup" + std::to_string(i) + ".png", 200, std::string(png.begin(), png.end()),
                       "image/png");
    }
    // The full address, as a trophy list carries it; the site's own hit counts go by the path
    // alone.
    std::string cup(int i) const { return site.base() + "/cup" + std::to_string(i) + ".png"; }
    /// count trophies "<prefix> n" over the first `pictures` cups, in turn.
    pf::Value trophies(int count, int pictures, const std::string& prefix = "Taça") const {
        auto list = pf::List::make();
        // Numbers start at 1 and the cup is i % pictures: with two pictures, trophies 1 to 5 take
        // cups 1, 0, 1, 0, 1. pictures must be 1 to 3, as zero would divide by zero and a fourth
        // cup has no served address.
        for (int i = 1; i <= count; ++i)
            list->push(
                pf::Value::list({pf::Value(cup(i % pictures)), pf::Value(prefix + " " + std::to_string(i))}));
        return pf::Value(list);
    }
    // Sums the hits of the three cups, so a picture fetched twice shows as a total above the
    // number of different addresses in the list.
    int pictureHits() {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += site.hits("/cup" + std::to_string(i) + ".png");
        return n;
    }
    /// Opens the panel as the user does, by the trophy count of the user panel.
    bool openPanel(TopProfileHeader& h) {
        // Counted before the tap, so on a second opening the request of the first one is not taken
        // for the new one.
        const size_t before = server.callsOf(Panel::REQUEST_TROPHIES).size();
        if (!tapWhereHit(in(h.user(), "trophyCounterPill"))) return false;
        run(100);
        // Returns once the request has reached the server, not when the page is drawn; drawnWith
        // waits for that.
        return runUntil([&] { return server.callsOf(Panel::REQUEST_TROPHIES).size() > before; }, 3000);
    }
    // The descriptions' texts in the order the panel holds them; empty while no page is drawn.
    std::vector<std::string> shown(TopProfileHeader& h) {
        std::vector<std::string> out;
        for (const auto& t : h.trophiesPanel().descriptions()) out.push_back(t->text());
        return out;
    }
    // Waits until the first description reads as given. A new list needs another first text than
    // the page before it, or this returns at once with the old page still up; hence the different
    // prefixes in the tests.
    bool drawnWith(TopProfileHeader& h, const std::string& first) {
        return runUntil(
            [&] {
                auto s = shown(h);
                return !s.empty() && s.front() == first;
            },
            5000);
    }
    // Looked up anew on each call, so no test holds on to a drop-down the panel may have replaced;
    // null when it isn't a movie clip.
    pf::MovieClipPtr box(TopProfileHeader& h) {
        return std::dynamic_pointer_cast<pf::MovieClip>(in(in(h.trophiesPanel().panel(), "top"), "combobox"));
    }
    // Slot "a" shows the current kind, "b" and "c" the two others on offer.
    std::string slot(TopProfileHeader& h, const char* name) { return textOf(in(box(h), name), "text"); }
    /// Chooses a kind in the drop-down by taps; the slot that offers it.
    bool choose(TopProfileHeader& h, const std::string& kind) {
        // The box must be closed on entry: this tap on "a" opens it, while on an open box the same
        // tap would close it.
        if (!tapWhereHit(in(box(h), "a"))) return false;
        run(100);
        // The offers change places with the current kind, so the slot is found by its text. The
        // kind already chosen stands in "a" alone, and asking for it returns false.
        for (const char* s : {"b", "c"})
            if (slot(h, s) == kind) {
                const bool hit = tapWhereHit(in(box(h), s));
                run(100);
                return hit;
            }
        return false;
    }
    // Page buttons are named "bt" and the page's number. False when there is no bar, no button of
    // that number or the tap misses; time runs on in each case.
    bool tapPage(TopProfileHeader& h, int button) {
        auto bar = h.trophiesPanel().trophyPaginator();
        auto buttons = bar ? bar->getChild<pf::Sprite>("buttons") : nullptr;
        const bool hit = buttons && tapWhereHit(buttons->getChildByName("bt" + std::to_string(button)));
        run(100);
        return hit;
    }
    /// The cell of the k-th trophy of a page: its picture holder and its description.
    std::pair<pf::DisplayObjectPtr, pf::TextFieldPtr> cell(TopProfileHeader& h, size_t k) {
        // The container holds pictures and texts in turn, so trophy k has children 2k and 2k+1: k
        // = 4 reads children 8 and 9 and needs ten of them. With fewer, both halves come back
        // null.
        auto* drag = h.trophiesPanel().dragObj();
        if (!drag || drag->_container->numChildren() < static_cast<int>(2 * k + 2)) return {};
        return {drag->_container->getChildAt(static_cast<int>(2 * k)),
                std::dynamic_pointer_cast<pf::TextField>(
                    drag->_container->getChildAt(static_cast<int>(2 * k + 1)))};
    }
};

// The parameter is the orientation: true lies down, false stands upright.
class ProfileHeaderTrophiesBothTest : public ProfileHeaderTrophiesTest,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(ProfileHeaderTrophiesBothTest,
       TheTrophyCountOpensTheTrophiesInTheOrientationsGridEachPictureFetchedOnce) {
    const bool landscape = GetParam();
    // Five trophies share cups 1 and 0, which is why two downloads are expected below.
    server.answer(Panel::REQUEST_TROPHIES, trophies(5, 2));
    auto h = openHeader(landscape);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    EXPECT_EQ(h->frame(), Panel::TROPHY_FRAME);
    EXPECT_EQ(server.callsOf(Panel::REQUEST_TROPHIES).back().args[0].toText(), "All");
    EXPECT_EQ(slot(*h, "a"), ResourceBundle::get("all"));
    // The request has only just gone out, so the spinner must still be there; once the page is
    // drawn it must be gone.
    EXPECT_TRUE(Screen::hasSimpleLoading());
    ASSERT_TRUE(drawnWith(*h, "Taça 1"));
    EXPECT_FALSE(Screen::hasSimpleLoading());
    EXPECT_EQ(shown(*h), (std::vector<std::string>{"Taça 1", "Taça 2", "Taça 3", "Taça 4", "Taça 5"}));
    EXPECT_EQ(pictureHits(), 2) << "five trophies over two pictures: two downloads";
    // Rows fill from the left: three a row lying down, two upright.
    const int columns = landscape ? 3 : 2;
    // Cells step 300 across and 305 down from (24, 165). The fifth trophy, k = 4, lies at column
    // 1, row 1 in landscape, (324, 470), and at column 0, row 2 upright, (24, 775).
    for (size_t k = 0; k < 5; ++k) {
        auto [picture, text] = cell(*h, k);
        ASSERT_TRUE(picture && text) << k;
        const double x = 24 + 300.0 * static_cast<double>(k % columns),
                     y = 165 + 305.0 * static_cast<double>(k / columns);
        EXPECT_DOUBLE_EQ(picture->x(), x) << k;
        EXPECT_DOUBLE_EQ(picture->y(), y) << k;
        EXPECT_DOUBLE_EQ(text->x(), x) << k;
        EXPECT_DOUBLE_EQ(text->y(), y + 250) << k;
        EXPECT_DOUBLE_EQ(text->width(), 300) << k;
        // The holder has its picture as soon as the page is drawn, without a further wait for a
        // download.
        EXPECT_EQ(std::dynamic_pointer_cast<pf::Sprite>(picture)->numChildren(), 1)
            << "the picture from memory";
        EXPECT_EQ(text->defaultTextFormat().color, 0xFFFFFFu);
        EXPECT_FALSE(text->mouseEnabled());
    }
    ASSERT_TRUE(h->trophiesPanel().dragObj());
    // The first page scrolls within a window that depends on the orientation; a page chosen on the
    // bar gets another height, checked in the paging test.
    EXPECT_DOUBLE_EQ(h->trophiesPanel().dragObj()->panelBounds().height, landscape ? 280 : 400);
    // Either no bar at all or one that is off the stage will do.
    EXPECT_FALSE(h->trophiesPanel().trophyPaginator() && h->trophiesPanel().trophyPaginator()->stage())
        << "five trophies: one page, no page bar";

    // Opened again, the list is asked for again and drawn from memory.
    ASSERT_TRUE(tapWhereHit(h->userTop()->getChildByName("back")));
    run(200);
    EXPECT_NE(h->frame(), Panel::TROPHY_FRAME) << "the bar stands in front of the panel";
    // Another prefix, so that drawnWith can't be satisfied by the page of the first opening.
    server.answer(Panel::REQUEST_TROPHIES, trophies(3, 2, "Outra"));
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(drawnWith(*h, "Outra 1"));
    EXPECT_EQ(shown(*h).size(), 3u);
    // The new list names the same two addresses, so the count must not have moved since the first
    // opening.
    EXPECT_EQ(pictureHits(), 2);
}

TEST_P(ProfileHeaderTrophiesBothTest, ListsOfMoreThanAHundredArePagedOnTheBarAndEveryTrophyShowsOnOnePage) {
    const bool landscape = GetParam();
    // The three kinds answer with lists around the page limit: 250 gives three pages, 101 just
    // spills onto a second and 100 just fits on one.
    server.onCall(Panel::REQUEST_TROPHIES, [&](const ReceivedCall& c) {
        const std::string kind = c.args[0].toText();
        return std::optional<pf::Value>(kind == "All"       ? trophies(250, 3)
                                        : kind == "Ranking" ? trophies(101, 3, "R")
                                                            : trophies(100, 3, "T"));
    });
    auto h = openHeader(landscape);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(drawnWith(*h, "Taça 1"));
    auto& panel = h->trophiesPanel();
    auto bar = panel.trophyPaginator();
    ASSERT_TRUE(bar && bar->stage());
    EXPECT_EQ(bar->currentFrame(), 2) << "the bar's layout for this panel";
    EXPECT_DOUBLE_EQ(bar->x(), 0) << "its middle at x 320";
    EXPECT_EQ(bar->maxSessions(), 3);
    // Bounds are taken in the stage's coordinates, since the bar's own x and y are relative to its
    // parent. Half a pixel is allowed at the bottom edge.
    const auto onScreen = bar->getBounds(&host.stage());
    EXPECT_GE(onScreen.y, 0);
    EXPECT_LE(onScreen.y + onScreen.height, host.stage().stageHeight() + 0.5) << "the bar lies on the screen";
    // Collects the texts of each page in turn, to compare the whole list at the end.
    std::vector<std::string> seen = shown(*h);
    EXPECT_EQ(seen.size(), 100u);
    for (int page : {2, 3}) {
        ASSERT_TRUE(tapPage(*h, page)) << page;
        // Page p starts at trophy 100 * (p - 1) + 1, so pages 2 and 3 begin with "Taça 101" and
        // "Taça 201". The third holds the remaining 50.
        ASSERT_TRUE(drawnWith(*h, "Taça " + std::to_string(100 * (page - 1) + 1))) << page;
        EXPECT_EQ(panel.curSession(), page);
        EXPECT_DOUBLE_EQ(panel.dragObj()->panelBounds().height, 640) << "a chosen page scrolls within 640";
        const auto texts = shown(*h);
        EXPECT_EQ(texts.size(), page == 3 ? 50u : 100u);
        seen.insert(seen.end(), texts.begin(), texts.end());
    }
    // The size must stop the test on a mismatch, because the loop after it indexes up to 249.
    ASSERT_EQ(seen.size(), 250u);
    // Comparing by position finds a trophy left out at a page's edge as well as one shown on two
    // pages.
    for (int i = 1; i <= 250; ++i) EXPECT_EQ(seen[static_cast<size_t>(i - 1)], "Taça " + std::to_string(i));
    EXPECT_EQ(pictureHits(), 3) << "pages are drawn from memory";

    // 101 ranking trophies: two pages, the second holding the last one alone at the left of its first row.
    ASSERT_TRUE(choose(*h, ResourceBundle::get("ranking")));
    ASSERT_TRUE(drawnWith(*h, "R 1"));
    // Page 3 of the former list was open until now; its number must not carry over, as this list
    // has only two pages.
    EXPECT_EQ(panel.curSession(), 1) << "every list shows its first page";
    // The scroll window also goes back from the 640 of a chosen page to the height of a first
    // page.
    EXPECT_DOUBLE_EQ(panel.dragObj()->panelBounds().height, landscape ? 280 : 400);
    // The bar is asked of the panel again, so the checks don't rest on the pointer taken with the
    // earlier list.
    bar = panel.trophyPaginator();
    ASSERT_TRUE(bar && bar->stage());
    EXPECT_EQ(bar->maxSessions(), 2);
    auto buttons = bar->getChild<pf::Sprite>("buttons");
    EXPECT_TRUE(buttons->getChildByName("bt2"));
    EXPECT_FALSE(buttons->getChildByName("bt3"));
    ASSERT_TRUE(tapPage(*h, 2));
    ASSERT_TRUE(drawnWith(*h, "R 101"));
    EXPECT_EQ(shown(*h).size(), 1u);
    auto [picture, text] = cell(*h, 0);
    ASSERT_TRUE(picture && text);
    // Cells are counted from the start of the page, not of the list: trophy 101 stands where
    // trophy 1 stood.
    EXPECT_DOUBLE_EQ(picture->x(), 24);
    EXPECT_DOUBLE_EQ(picture->y(), 165);

    // A hundred: one page and the bar goes.
    ASSERT_TRUE(choose(*h, ResourceBundle::get("tournament")));
    ASSERT_TRUE(drawnWith(*h, "T 1"));
    EXPECT_EQ(shown(*h).size(), 100u);
    EXPECT_FALSE(panel.trophyPaginator() && panel.trophyPaginator()->stage());
    // All three lists draw on the same three cups, so neither a change of page nor of kind may add
    // a hit.
    EXPECT_EQ(pictureHits(), 3) << "the pictures are kept across kinds";
}

// Runs each parameterised test once per orientation and names the run after it, so a failure says
// which layout broke.
INSTANTIATE_TEST_SUITE_P(Orientations, ProfileHeaderTrophiesBothTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

TEST_F(ProfileHeaderTrophiesTest, AnEmptyListAfterAPagedOneTakesItsPageBarAway) {
    server.onCall(Panel::REQUEST_TROPHIES, [&](const ReceivedCall& c) {
        // Any kind but "All" answers an empty list, not an error, so the panel goes through its
        // usual answer path with nothing to draw.
        return std::optional<pf::Value>(c.args[0].toText() == "All" ? trophies(250, 3)
                                                                    : pf::Value(pf::List::make()));
    });
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(drawnWith(*h, "Taça 1"));
    auto& panel = h->trophiesPanel();
    // Held here so that the bar can still be asked for its stage after the panel has let go of it.
    auto old = panel.trophyPaginator();
    ASSERT_TRUE(old && old->stage());
    auto ground = in(panel.panel(), "pagesGround");
    ASSERT_TRUE(ground && ground->visible());

    ASSERT_TRUE(choose(*h, ResourceBundle::get("tournament")));
    // An empty list has no first description to wait for, so the spinner's going marks the answer
    // as dealt with.
    ASSERT_TRUE(runUntil([&] { return !Screen::hasSimpleLoading(); }, 3000));
    EXPECT_TRUE(shown(*h).empty());
    EXPECT_FALSE(old->stage()) << "no pages of a list that is gone";
    EXPECT_FALSE(ground->visible());
    EXPECT_FALSE(panel.trophyPaginator() && panel.trophyPaginator()->stage());
}

TEST_F(ProfileHeaderTrophiesTest, APictureShowsAtItsOwnSize) {
    // Larger than the cups and wider than the 300 between columns, so a picture fitted to its cell
    // would show in the sizes below.
    auto big = std::make_shared<pf::BitmapData>(400, 300, false, 0xFF2050D0);
    const auto png = pf::PNGCodec::encode(*big, pf::Rectangle(0, 0, 400, 300));
    site.serve("/big.png", 200, std::string(png.begin(), png.end()), "image/png");
    server.answer(Panel::REQUEST_TROPHIES,
                  pf::Value(pf::List::make(
                      {pf::Value::list({pf::Value(site.base() + "/big.png"), pf::Value("Grande")})})));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(drawnWith(*h, "Grande"));
    auto [picture, text] = cell(*h, 0);
    ASSERT_TRUE(picture && text);
    EXPECT_DOUBLE_EQ(picture->width(), 400);
    EXPECT_DOUBLE_EQ(picture->height(), 300);
}

TEST_F(ProfileHeaderTrophiesTest, TheDropDownOffersTheTwoOtherKindsAndAsksForTheChosenOne) {
    // Each request's kind in order of arrival. The answer uses that kind as its prefix, so a page
    // starting with "Ranking 1" shows which request it was drawn from.
    std::vector<std::string> asked;
    server.onCall(Panel::REQUEST_TROPHIES, [&](const ReceivedCall& c) {
        asked.push_back(c.args[0].toText());
        return std::optional<pf::Value>(trophies(2, 1, c.args[0].toText()));
    });
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    // A user the server made VIP scrolls a longer first page upright.
    DIVUUser::getInstance()->setPassportUser(true);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(drawnWith(*h, "All 1"));
    // The same upright first page is 400 high for the user of the other tests.
    EXPECT_DOUBLE_EQ(h->trophiesPanel().dragObj()->panelBounds().height, 600);
    const std::string all = ResourceBundle::get("all"), ranking = ResourceBundle::get("ranking"),
                      tournament = ResourceBundle::get("tournament");
    // choose is the label tapped, in the user's language, and key the fixed word sent to the
    // server; offerB and offerC are the labels left in the two slots.
    struct Case {
        std::string choose, key, offerB, offerC;
    };
    // What each choice asks for, and what the box offers afterwards.
    for (const Case& c :
         {Case{ranking, "Ranking", all, tournament}, Case{tournament, "Tournament", ranking, all},
          Case{all, "All", ranking, tournament}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(choose(*h, c.choose));
        EXPECT_EQ(box(*h)->currentFrame(), 1) << "a choice closes the box";
        EXPECT_EQ(slot(*h, "a"), c.choose);
        ASSERT_TRUE(drawnWith(*h, c.key + " 1"));
        EXPECT_EQ(asked.back(), c.key);
        // Opened again only to read the offers; this asks the server for nothing.
        ASSERT_TRUE(tapWhereHit(in(box(*h), "a")));
        run(100);
        EXPECT_EQ(box(*h)->currentFrame(), 2);
        EXPECT_EQ(slot(*h, "b"), c.offerB);
        EXPECT_EQ(slot(*h, "c"), c.offerC);
        // The box has to be closed again here, as the next round's choose opens it with the same
        // tap.
        ASSERT_TRUE(tapWhereHit(in(box(*h), "a")));
        run(100);
        EXPECT_EQ(box(*h)->currentFrame(), 1) << "a tap on the choice closes the open box";
    }
    // The opening and three choices make four requests; a tap that merely opens or closes the box
    // would show as an extra entry.
    EXPECT_EQ(asked, (std::vector<std::string>{"All", "Ranking", "Tournament", "All"}))
        << "one request a choice";
}

// An earlier list's picture arrives after a newer list's answer and counts towards it, so the newer
// page is drawn before its own picture is kept: that picture is loaded into its place and kept.
TEST_F(ProfileHeaderTrophiesTest, APageDrawnBeforeItsPictureCameLoadsThePictureIntoItsPlace) {
    auto bitmap = std::make_shared<pf::BitmapData>(200, 200, false, 0xFF2060C0);
    const auto png = pf::PNGCodec::encode(*bitmap, pf::Rectangle(0, 0, 200, 200));
    const std::string bytes(png.begin(), png.end());
    // Both pictures are held back until released, so the test decides in which order they arrive.
    site.serveHeld("/first.png", bytes);
    site.serveHeld("/second.png", bytes);
    const std::string second = site.base() + "/second.png";
    server.answer(Panel::REQUEST_TROPHIES,
                  pf::Value::list({pf::Value::list({pf::Value(site.base() + "/first.png"), pf::Value("A 1")})}));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    // The first picture must be under way before the newer list comes, or there would be no late
    // arrival to count towards it.
    ASSERT_TRUE(runUntil([&] { return site.hits("/first.png") == 1; }, 3000));
    // The newer list, as its answer hands it on.
    h->trophiesPanel().onGotTrophies(pf::Value::list({pf::Value::list({pf::Value(second), pf::Value("R 1")})}));
    ASSERT_TRUE(runUntil([&] { return site.hits("/second.png") == 1; }, 3000));
    // Only the earlier list's picture is let go. It makes up the one picture the newer list waits
    // for, and the page is drawn while its own is still held.
    site.release("/first.png");
    ASSERT_TRUE(drawnWith(*h, "R 1"));
    EXPECT_FALSE(h->trophiesPanel().trophyMap().bytes(second)) << "drawn before its own picture came";
    auto place = std::dynamic_pointer_cast<pf::Sprite>(cell(*h, 0).first);
    ASSERT_TRUE(place);
    // The holder is on the page but empty, which is what the later load has to fill.
    EXPECT_EQ(place->numChildren(), 0);
    // The first hit was the fetch made for the list; the second is the holder's own load.
    ASSERT_TRUE(runUntil([&] { return site.hits("/second.png") == 2; }, 3000)) << "loaded from its address";
    site.release();
    // The pointer to the holder was taken before the picture came, so this shows the same holder
    // being filled, not a redrawn page.
    ASSERT_TRUE(runUntil([&] { return place->numChildren() == 1; }, 5000));
    EXPECT_TRUE(std::dynamic_pointer_cast<pf::Bitmap>(place->getChildAt(0)));
    EXPECT_TRUE(h->trophiesPanel().trophyMap().bytes(second));
}

TEST_F(ProfileHeaderTrophiesTest, APictureThatFailsIsNotFetchedAgainAndThePageWaitsForTheSpinnersTimeOut) {
    auto list = pf::List::make();
    // Odd trophies name the missing picture and even ones a good one, so a hundred-trophy first
    // page depends on just two addresses, one of which fails.
    for (int i = 1; i <= 102; ++i)
        list->push(pf::Value::list({pf::Value(i % 2 ? site.base() + "/missing.png" : cup(0)),
                                    pf::Value("Taça " + std::to_string(i))}));
    server.answer(Panel::REQUEST_TROPHIES, pf::Value(list));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(runUntil([&] { return site.hits("/missing.png") == 1 && site.hits("/cup0.png") == 1; }, 5000));
    // Both requests are out by now; a further second gives a page drawn by mistake the time to
    // appear.
    run(1000);
    EXPECT_TRUE(shown(*h).empty()) << "the page is not drawn";
    EXPECT_TRUE(Screen::hasSimpleLoading());
    // The wait has to outlast the spinner's time-out, since nothing else ends the loading here.
    ASSERT_TRUE(runUntil([&] { return !Screen::hasSimpleLoading(); }, 46000)) << "it goes at its time-out";
    EXPECT_TRUE(shown(*h).empty());
    EXPECT_EQ(site.hits("/missing.png"), 1) << "not fetched again";
}

TEST_F(ProfileHeaderTrophiesTest, AServerErrorLeavesThePanelEmptyAndAnAnswerAfterLeavingTouchesNothing) {
    std::vector<ReceivedCall> held;
    server.answer(Panel::REQUEST_TROPHIES, trophies(4, 1));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(openPanel(*h));
    ASSERT_TRUE(drawnWith(*h, "Taça 1"));
    // Replaces the answer set above. An empty optional leaves the call unanswered; it is kept so
    // that the test can reply later by its callback id.
    server.onCall(Panel::REQUEST_TROPHIES, [&](const ReceivedCall& c) {
        held.push_back(c);
        return std::optional<pf::Value>();
    });
    // A failed answer after a filter change: the spinner goes and the earlier list is gone.
    ASSERT_TRUE(choose(*h, ResourceBundle::get("ranking")));
    ASSERT_TRUE(runUntil([&] { return !held.empty(); }, 3000));
    // The former list must be gone as soon as the new one is asked for, before any answer.
    EXPECT_TRUE(shown(*h).empty());
    server.sendException(Panel::REQUEST_TROPHIES, pf::Value("boom"), held.back().callbackId);
    ASSERT_TRUE(runUntil([&] { return !Screen::hasSimpleLoading(); }, 3000));
    EXPECT_TRUE(shown(*h).empty());
    EXPECT_EQ(h->frame(), Panel::TROPHY_FRAME);

    // The panel left before its answer comes: the answer draws nothing on the header.
    ASSERT_TRUE(choose(*h, ResourceBundle::get("tournament")));
    ASSERT_TRUE(runUntil([&] { return held.size() == 2; }, 3000));
    // The spinner covers the bar while the list is asked for; the device's back key still leaves.
    host.pressKey(pf::Keyboard::BACK);
    run(200);
    ASSERT_NE(h->frame(), Panel::TROPHY_FRAME);
    // Replies to the second held call, whose panel has been left; the run after it gives the
    // answer time to be handled.
    server.sendResult(Panel::REQUEST_TROPHIES, trophies(3, 1), held.back().callbackId);
    run(1000);
    EXPECT_NE(h->frame(), Panel::TROPHY_FRAME);
    EXPECT_TRUE(shown(*h).empty());
    EXPECT_FALSE(Screen::hasSimpleLoading());
}

}  // namespace

}  // namespace zt::test
