// The trophy screen through the app: opened by taps from the profile menu, its pictures fetched once
// per address, pages of a hundred with their bar, the filter switch and the empty collection.
#include <gtest/gtest.h>

#include <optional>

#include "../menu/MenuFixture.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/trophies/TrophyClips.h"
#include "graphics/trophies/TrophyPictures.h"
#include "graphics/trophies/TrophyScreen.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PNGCodec.h"

namespace zt::test {

namespace {

class TrophyRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        auto bitmap = std::make_shared<pf::BitmapData>(60, 60, false, 0xFFD7A020);
        const auto png = pf::PNGCodec::encode(*bitmap, pf::Rectangle(0, 0, 60, 60));
        const std::string body(png.begin(), png.end());
        for (int i = 0; i < 4; ++i) site.serve("/cup" + std::to_string(i) + ".png", 200, body, "image/png");
    }
    /// count trophies over the given number of pictures.
    pf::Value trophies(int count, int pictures, const std::string& prefix = "Taça") {
        auto list = pf::List::make();
        for (int i = 1; i <= count; ++i)
            list->push(pf::Value(
                pf::List::make({pf::Value(site.base() + "/cup" + std::to_string(i % pictures) + ".png"),
                                pf::Value(prefix + " " + std::to_string(i))})));
        return pf::Value(list);
    }
    TrophyScreen* openTrophies() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        auto menu = top->profileMenu();
        if (!menu || !tapAt(menu->row("trophyUpper"), 400)) return nullptr;
        return dynamic_cast<TrophyScreen*>(active());
    }
    int pictureHits() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += site.hits("/cup" + std::to_string(i) + ".png");
        return n;
    }
};

TEST_F(TrophyRoadTest, PagesOfAHundredWithTheirBarAndEachPictureFetchedOnce) {
    signInAs("ana", "segredo", "ana@mail.com");
    std::string asked;
    server.onCall("MobileLoginHandler.requestMyTrophies", [&](const ReceivedCall& c) {
        asked = c.args[0].toText();
        return std::optional<pf::Value>(asked == "All" ? trophies(250, 4) : trophies(30, 4, "Torneio"));
    });
    auto* s = openTrophies();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return !s->pageTexts().empty(); }, 5000));
    EXPECT_EQ(asked, "All");
    EXPECT_EQ(s->trophyCount(), 250u);
    auto texts = s->pageTexts();
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.front(), "Taça 1");
    EXPECT_EQ(texts.back(), "Taça 100");
    EXPECT_EQ(pictureHits(), 4) << "four addresses, four downloads";
    {
        // The grid from the page's first cell: each picture at its cell's corner, its text right under it.
        const bool land = Screen::isLandscape();
        const size_t columns = land ? 3 : 2;
        const double cw = land ? 350 : 300, ch = land ? 315 : 305;
        std::vector<pf::DisplayObjectPtr> pictures, descriptions;
        for (const auto& c : s->pageClip()->children())
            (c->name() == "picture" ? pictures : descriptions).push_back(c);
        ASSERT_EQ(pictures.size(), 100u);
        for (size_t i : {size_t{0}, size_t{1}, columns, columns + 1}) {
            EXPECT_DOUBLE_EQ(pictures[i]->x(), cw * static_cast<double>(i % columns)) << i;
            EXPECT_DOUBLE_EQ(pictures[i]->y(), ch * static_cast<double>(i / columns)) << i;
            EXPECT_DOUBLE_EQ(descriptions[i]->x(), pictures[i]->x()) << i;
            EXPECT_DOUBLE_EQ(descriptions[i]->y(), pictures[i]->y() + pictures[i]->height()) << i;
        }
        auto description = std::dynamic_pointer_cast<pf::TextField>(descriptions[0]);
        ASSERT_TRUE(description);
        EXPECT_EQ(description->getTextFormat().font, "Arial");
        EXPECT_EQ(description->getTextFormat().size, 16);
        // The header is drawn over the top of the screen's clip: the first row stands clear of it.
        EXPECT_GE(pictures[0]->getBounds(s->trophy().get()).y, TrophyClips::headerHeight(land));
    }
    auto pages = s->pageBar();
    ASSERT_TRUE(pages && pages->stage());
    EXPECT_EQ(pages->maxSessions(), 3);
    s->changeSession(3, 1);
    run(500);
    EXPECT_EQ(s->pageClip()->parent(), s->trophy().get()) << "the page slides outside the panel's mask";
    EXPECT_EQ(s->trophy()->getChildAt(s->trophy()->numChildren() - 1)->name(), "top");
    run(700);
    ASSERT_TRUE(s->pageClip()->parent());
    EXPECT_EQ(s->pageClip()->parent()->name(), "dragContent") << "then goes into the panel";
    texts = s->pageTexts();
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts.front(), "Taça 201");
    // The filter switch: opened, its tournaments option asks for tournaments; the pictures are kept.
    auto box = std::dynamic_pointer_cast<pf::MovieClip>(
        std::dynamic_pointer_cast<pf::MovieClip>(s->trophy()->getChildByName("top"))
            ->getChildByName("combobox"));
    ASSERT_TRUE(box);
    ASSERT_TRUE(tapAt(box->getChildByName("a"), 200));
    EXPECT_EQ(box->currentFrame(), 2);
    // Closed and opened again, the switch still asks once for the kind chosen.
    ASSERT_TRUE(tapAt(box->getChildByName("a"), 200));
    EXPECT_EQ(box->currentFrame(), 1);
    ASSERT_TRUE(tapAt(box->getChildByName("a"), 200));
    const size_t before = server.callsOf("MobileLoginHandler.requestMyTrophies").size();
    ASSERT_TRUE(tapAt(box->getChildByName("c"), 200));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.requestMyTrophies").size(), before + 1);
    ASSERT_TRUE(
        runUntil([&] { return !s->pageTexts().empty() && s->pageTexts().front() == "Torneio 1"; }, 5000));
    EXPECT_EQ(asked, "Tournament");
    EXPECT_EQ(textOf(box->getChildByName("a"), "text"), ResourceBundle::get("tournament"));
    EXPECT_EQ(pictureHits(), 4) << "the same pictures, nothing fetched again";
    EXPECT_FALSE(s->pageBar() && s->pageBar()->stage()) << "thirty trophies: one page";
}

// A language change opens the screen again: under the spinner the page shown and its bar stay (a page
// sliding in still arrives) until the answer replaces them, with nothing of the old pages left behind.
TEST_F(TrophyRoadTest, OpenedAgainThePageAndItsBarStayUntilTheAnswerReplacesThem) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The first list comes at once; the next answer waits.
    bool hold = false;
    int32_t held = -1;
    server.onCall("MobileLoginHandler.requestMyTrophies", [&](const ReceivedCall& c) {
        if (!hold) return std::optional<pf::Value>(trophies(250, 4));
        held = c.callbackId;
        return std::optional<pf::Value>();
    });
    auto* s = openTrophies();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return !s->pageTexts().empty(); }, 5000));
    hold = true;
    auto pages = s->pageBar();
    ASSERT_TRUE(pages && pages->stage());
    auto buttons = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(pages->getChildByName("buttons"));
    ASSERT_TRUE(buttons);
    ASSERT_TRUE(tapAt(buttons->getChildByName("bt2"), 300));
    ASSERT_EQ(s->page(), 2);
    s->languageChanged();
    ASSERT_TRUE(runUntil([&] { return held >= 0; }, 3000));
    EXPECT_TRUE(Screen::hasSimpleLoading());
    run(1500);
    EXPECT_TRUE(pages->stage()) << "the page bar went before the answer";
    ASSERT_TRUE(s->pageClip() && s->pageClip()->stage()) << "the page went before the answer";
    ASSERT_TRUE(s->pageClip()->parent());
    EXPECT_EQ(s->pageClip()->parent()->name(), "dragContent") << "the page sliding in stopped half-way";
    EXPECT_EQ(s->pageTexts().front(), "Taça 101");
    server.sendResult("MobileLoginHandler.requestMyTrophies", trophies(30, 4, "Torneio"), held);
    ASSERT_TRUE(
        runUntil([&] { return !s->pageTexts().empty() && s->pageTexts().front() == "Torneio 1"; }, 5000));
    EXPECT_FALSE(pages->stage());
    EXPECT_FALSE(s->pageBar() && s->pageBar()->stage()) << "thirty trophies: one page";
    std::function<int(const pf::DisplayObject&)> descriptions = [&](const pf::DisplayObject& o) {
        int n = o.name() == "description" && o.stage() ? 1 : 0;
        if (auto* c = dynamic_cast<const pf::DisplayObjectContainer*>(&o))
            for (const auto& ch : c->children()) n += descriptions(*ch);
        return n;
    };
    EXPECT_EQ(descriptions(*s->trophy()), 30) << "an old page is left on the screen";
}

TEST_F(TrophyRoadTest, APictureOfAnEarlierListThatArrivesLateIsStillKept) {
    auto bitmap = std::make_shared<pf::BitmapData>(60, 60, false, 0xFF2080D0);
    const auto png = pf::PNGCodec::encode(*bitmap, pf::Rectangle(0, 0, 60, 60));
    site.serveHeld("/late.png", std::string(png.begin(), png.end()));
    const std::string late = site.base() + "/late.png", cup = site.base() + "/cup1.png";
    TrophyPictures pictures;
    int firstDone = 0;
    pictures.fetch(
        {late}, [&](bool) { ++firstDone; }, true);
    ASSERT_TRUE(runUntil([&] { return site.hits("/late.png") == 1; }, 5000));
    // A new list while the first one's picture is on its way: that picture still lands in the cache.
    std::optional<bool> second;
    pictures.fetch(
        {cup}, [&](bool all) { second = all; }, true);
    ASSERT_TRUE(runUntil([&] { return second.has_value(); }, 5000));
    EXPECT_TRUE(*second);
    site.release();
    ASSERT_TRUE(runUntil([&] { return pictures.bytes(late) != nullptr; }, 5000));
    EXPECT_EQ(firstDone, 0) << "the earlier list is no longer told";
    // Kept: asked again, it is not fetched again.
    std::optional<bool> third;
    pictures.fetch(
        {late}, [&](bool all) { third = all; }, true);
    EXPECT_EQ(third, std::optional<bool>(true));
    EXPECT_EQ(site.hits("/late.png"), 1);
}

// The screen's count of ready pictures is its own list's: a late answer of an earlier list is kept
// but does not finish the list asked now, and an address still on its way is not fetched again.
TEST_F(TrophyRoadTest, APictureOfAnEarlierListIsKeptButOnlyTheListsOwnCountTowardsIt) {
    auto bitmap = std::make_shared<pf::BitmapData>(60, 60, false, 0xFF2080D0);
    const auto png = pf::PNGCodec::encode(*bitmap, pf::Rectangle(0, 0, 60, 60));
    site.serveHeld("/late.png", std::string(png.begin(), png.end()));
    site.serveHeld("/own.png", std::string(png.begin(), png.end()));
    const std::string late = site.base() + "/late.png", own = site.base() + "/own.png";
    TrophyPictures pictures(TrophyPictures::Count::OwnList);
    pictures.fetch(
        {late}, [](bool) {}, true);
    ASSERT_TRUE(runUntil([&] { return site.hits("/late.png") == 1; }, 5000));
    std::optional<bool> second;
    pictures.fetch(
        {own}, [&](bool all) { second = all; }, true);
    ASSERT_TRUE(runUntil([&] { return site.hits("/own.png") == 1; }, 5000));
    site.release("/late.png");
    ASSERT_TRUE(runUntil([&] { return pictures.bytes(late) != nullptr; }, 5000)) << "still kept";
    run(200);
    EXPECT_FALSE(second.has_value()) << "told by the earlier list's picture";
    // A third list holding the address still on its way waits for that download, not a new one.
    std::optional<bool> third;
    bool ownThere = false;
    pictures.fetch(
        {own, late},
        [&](bool all) {
            third = all;
            ownThere = pictures.bytes(own) != nullptr;
        },
        true);
    site.release("/own.png");
    ASSERT_TRUE(runUntil([&] { return third.has_value(); }, 5000));
    EXPECT_TRUE(*third);
    EXPECT_TRUE(ownThere) << "told before its own picture came";
    EXPECT_FALSE(second.has_value()) << "a replaced list is told nothing";
    EXPECT_EQ(site.hits("/own.png"), 1) << "fetched twice";
    EXPECT_EQ(pictures.downloads(), 2u);
}

TEST_F(TrophyRoadTest, NoTrophiesPlayTheEmptyCollectionAndAFailedPictureStillShowsTheList) {
    signInAs("ana", "segredo", "ana@mail.com");
    server.answer("MobileLoginHandler.requestMyTrophies", pf::Value(pf::List::make()));
    auto* s = openTrophies();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return s->trophy()->getChildByName("emptyAnimation")->visible(); }, 3000));
    EXPECT_TRUE(s->trophy()->getChildByName("noMsgText")->visible());
    run(1500);
    // With no game chosen, the empty collection's button leaves the screen.
    LobbySelection::selectedGameType.reset();
    auto empty = std::dynamic_pointer_cast<pf::MovieClip>(s->trophy()->getChildByName("emptyAnimation"));
    // The animation writes its own invitation, and its button says where it leads: back, with no game.
    EXPECT_EQ(textOf(empty, "noTrophyDesc"), ResourceBundle::get("toWinATrophy"));
    EXPECT_EQ(textOf(empty->getChildByName("tournamentButton"), "texto"), ResourceBundle::get("back"));
    ASSERT_TRUE(tapAt(empty->getChildByName("tournamentButton"), 600));
    EXPECT_FALSE(dynamic_cast<TrophyScreen*>(active()));
    ASSERT_TRUE(bar()->profileMenu() && bar()->profileMenu()->open) << "back to the profile menu";

    // A picture that fails is told at once, while another one is still on its way.
    site.serveHeld("/slow.png", "");
    server.answer(
        "MobileLoginHandler.requestMyTrophies",
        pf::Value(pf::List::make(
            {pf::Value(pf::List::make({pf::Value(site.base() + "/missing.png"), pf::Value("Perdida")})),
             pf::Value(pf::List::make({pf::Value(site.base() + "/slow.png"), pf::Value("Lenta")})),
             pf::Value(pf::List::make({pf::Value(site.base() + "/cup1.png"), pf::Value("Achada")}))})));
    bar()->closeAllMenus();
    run(400);
    s = openTrophies();
    ASSERT_TRUE(s);
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("trophyError")); }, 5000));
    EXPECT_FALSE(Screen::hasSimpleLoading());
    // The trophies are not shown.
    run(500);
    EXPECT_TRUE(s->pageTexts().empty());
    site.release();
    run(500);
    EXPECT_TRUE(s->pageTexts().empty());
}

}  // namespace

}  // namespace zt::test
