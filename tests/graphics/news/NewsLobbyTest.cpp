// The news strip on the game choice: the feed's load and store, the layout, the close, the sign-in.
#include <gtest/gtest.h>

#include <cmath>

#include "NewsFixture.h"
#include "graphics/news/NewsFeed.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellConnection.h"
#include "platform/display/MovieClip.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt::test {

namespace {

TEST_F(NewsTest, TheFeedLoadsIsStoredAndDrawnAsTheStrip) {
    serveFeed({item(2, {{"order", "\"2\""}, {"campaign", "\"winter\""}}),
               item(1, {{"url", "\"https://site.example/promo\""}})});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return loader().news.size() == 2; }, 5000));
    // A game choice drawn before the answer came draws it the next time.
    if (!strip()) lobby()->reinit();
    ASSERT_TRUE(strip());
    EXPECT_EQ(site.hits("//news.xml"), 1);
    std::string request;
    for (const auto& r : site.requests())
        if (r.rfind("GET //news.xml", 0) == 0) request = r;
    EXPECT_EQ(request.rfind("GET //news.xml?", 0), 0u) << request;
    for (const char* part : {"format=json", "type=mobile", "formatcontent=false"})
        EXPECT_NE(request.find(part), std::string::npos) << request;
    // Sorted by order and kept for the next start.
    ASSERT_EQ(loader().news.size(), 2u);
    EXPECT_EQ(loader().news[0].id, 1);
    const auto stored = NewsFeed::fromList(Register::getInstance().getValue("news"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, 1);
    // The store holds the feed's own records, sorted: a numeric text stays a text, a field the app
    // does not read stays, and no field is added.
    const pf::Value raw = Register::getInstance().getValue("news");
    ASSERT_TRUE(raw.isList());
    ASSERT_EQ(raw.list()->size(), 2u);
    const auto second = (*raw.list())[1].map();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->get("order").isText());
    EXPECT_EQ(second->get("campaign").toText(), "winter");
    EXPECT_FALSE(second->hasValue("startDate"));
    EXPECT_EQ(textOf(strip(), "title"), "Novidade 1");
    EXPECT_EQ(textOf(strip(), "desc"), "Texto da novidade 1");
    auto btn = child(strip(), "btn");
    ASSERT_TRUE(btn);
    EXPECT_TRUE(btn->visible());
    EXPECT_EQ(textOf(btn, "text"), ResourceBundle::get("readMore"));
}

TEST_F(NewsTest, TheStoredFeedServesTheNextStart) {
    Random random(1);
    auto parsed = NewsFeed::parse(feedOf({item(5, {{"title", "\"Guardada\""}})}), random);
    Register::getInstance().setValue("news", NewsFeed::toList(parsed.items));
    site.serve("//news.xml", 500, "down");
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return strip() != nullptr; }, 3000));
    EXPECT_EQ(textOf(strip(), "title"), "Guardada");
}

TEST_F(NewsTest, TheStripMovesTheGamesDownAndItsCloseMovesThemBackAndMarksTheItem) {
    serveFeed({item(3)});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return strip() != nullptr; }, 5000));
    // Drawn with the games (the strip came after the first drawing, which only moved the games down).
    lobby()->reinit();
    run(100);
    ASSERT_TRUE(strip());
    auto card = lobby()->continuePlayingCard;
    auto truco = tile("truco");
    ASSERT_TRUE(card && truco);
    const double start = Screen::isLandscape() ? 68 : 100;
    EXPECT_EQ(strip()->y(), start);
    // Everything below starts the strip's height lower (a card without last games stands 15 lower still).
    const double cardDrop = card->currentFrame() >= 9 ? 15 : 0;
    EXPECT_DOUBLE_EQ(card->y() - cardDrop, start + NewsLoader::BANNER_H);
    const double cardY = card->y(), tileY = truco->y();
    // The strip stays above the tiles.
    auto content = lobby()->panelContent();
    EXPECT_EQ(content->getChildAt(content->numChildren() - 1), strip());

    tap(child(strip(), "closeBtn"));
    run(600);
    EXPECT_FALSE(strip());
    const double shift = NewsLoader::BANNER_H;
    EXPECT_DOUBLE_EQ(card->y(), cardY - shift);
    EXPECT_DOUBLE_EQ(truco->y(), tileY - shift);
    EXPECT_TRUE(NewsLoader::isSeen(3));
    // A closed item never returns.
    EXPECT_FALSE(loader().getCurrentNews());
}

TEST_F(NewsTest, APromotedCardHasNoCloseButton) {
    serveFeed({item(4, {{"promotionType", "\"promo\""}})});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return strip() != nullptr; }, 5000));
    auto close = child(strip(), "closeBtn");
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->visible());
}

// The full banner's picture is fitted to the banner's height and centred across it.
TEST_F(NewsTest, AFullItemIsABannerInItsColourWithItsPicture) {
    servePicture("/img/banner.png", 2000, 100);
    serveFeed({item(6, {{"full", "true"},
                        {"backgroundColor", "\"#204080\""},
                        {"imageURL", "\"" + pictureUrl("/img/banner.png") + "\""}})});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return strip() != nullptr; }, 5000));
    auto banner = std::dynamic_pointer_cast<pf::Sprite>(strip());
    ASSERT_TRUE(banner);
    EXPECT_FALSE(std::dynamic_pointer_cast<pf::MovieClip>(strip())) << "not the card clip";
    EXPECT_NEAR(banner->height(), NewsLoader::BANNER_H, 1);
    const double bannerW = banner->width();
    std::shared_ptr<AsyncImage> img;
    ASSERT_TRUE(runUntil(
        [&] {
            img = child<AsyncImage>(banner, "asyncImage");
            return img && img->state() == AsyncImage::State::Shown;
        },
        3000));
    EXPECT_NEAR(img->height(), NewsLoader::BANNER_H, 1);
    EXPECT_NEAR(img->width(), NewsLoader::BANNER_H * 20, 1);
    EXPECT_NEAR(img->x() + img->width() / 2, bannerW / 2, 1);
}

// The standard card shows the item's texts as they are and its picture fitted to the box's height.
TEST_F(NewsTest, AStandardCardShowsItsTextsWholeAndItsPictureAtTheBoxsHeight) {
    servePicture("/img/card.png", 400, 300);
    const std::string longTitle(160, 'N');
    serveFeed({item(8, {{"title", "\"" + longTitle + "\""},
                        {"imageURL", "\"" + pictureUrl("/img/card.png") + "\""}})});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return loader().news.size() == 1; }, 5000));
    if (!strip()) lobby()->reinit();
    ASSERT_TRUE(strip());
    EXPECT_EQ(textOf(strip(), "title"), longTitle) << "no text is cut";
    auto box = child<pf::Sprite>(strip(), "newsImage");
    ASSERT_TRUE(box);
    const double boxH = box->height();
    std::shared_ptr<AsyncImage> img;
    ASSERT_TRUE(runUntil(
        [&] {
            img = child<AsyncImage>(box, "asyncImage");
            return img && img->state() == AsyncImage::State::Shown;
        },
        3000));
    EXPECT_NEAR(img->height(), std::lround(boxH), 1);
    EXPECT_NEAR(img->width(), std::lround(boxH) * 400.0 / 300.0, 1);
}

TEST_F(NewsTest, TheLocalUserWhoIsNotSignedInSeesTheStripAboveTheGames) {
    Random random(1);
    auto parsed = NewsFeed::parse(feedOf({item(13)}), random);
    Register::getInstance().setValue("news", NewsFeed::toList(parsed.items));
    site.serve("//news.xml", 404, "none");
    ASSERT_TRUE(startSignedIn());
    DIVUUser::setInstance(record("-1", "visitante", "", ""));
    ASSERT_FALSE(DIVUUser::isLogged());
    lobby()->reinit();
    ASSERT_TRUE(strip());
    // The games make room for the strip rather than lie under it.
    EXPECT_GE(lobby()->continuePlayingCard->y(), strip()->y() + NewsLoader::BANNER_H);
}

TEST_F(NewsTest, OfflineNoStripIsDrawnButTheGamesKeepItsPlace) {
    Random random(1);
    auto parsed = NewsFeed::parse(feedOf({item(8)}), random);
    Register::getInstance().setValue("news", NewsFeed::toList(parsed.items));
    ASSERT_TRUE(startOffline());
    ASSERT_TRUE(runUntil([&] { return lobby() && lobby()->continuePlayingCard; }, 3000));
    // A user of this run who lost the connection.
    DIVUUser::setInstance(record("77", "ana", "segredo", "a@b.com"));
    lobby()->reinit();
    run(200);
    EXPECT_FALSE(strip());
    ASSERT_TRUE(lobby()->currentNews);
    const double start = (Screen::isLandscape() ? 68 : 100) + 46;
    EXPECT_GE(lobby()->continuePlayingCard->y(), start + NewsLoader::BANNER_H);
}

TEST_F(NewsTest, AfterASignInTheStripIsDrawnWithoutReloadingTheGames) {
    serveFeed({item(9)});
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return strip() != nullptr; }, 5000));
    auto* l = lobby();
    auto truco = tile("truco");
    const double tileY = truco->y();
    // Drawn again: the strip is replaced, the games stay where they are.
    l->drawNewsWithoutReloading();
    EXPECT_TRUE(strip());
    EXPECT_EQ(tile("truco"), truco);
    EXPECT_DOUBLE_EQ(truco->y(), tileY);
    size_t strips = 0;
    for (const auto& c : l->panelContent()->children()) strips += c->name() == NewsLoader::BANNER_NAME;
    EXPECT_EQ(strips, 1u);
    // Without a strip drawn yet, the games move down to make room for it.
    l->panelContent()->removeChild(strip().get());
    l->drawNewsWithoutReloading();
    EXPECT_TRUE(strip());
    EXPECT_GT(truco->y(), tileY);
}

class SingleGameBannerTest : public NewsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SingleGameBannerTest, ASingleGameEditionShowsTheBannerOnItsRoomChoice) {
    if (GetParam()) {
        Register::getInstance().setValue("preferredOrientation", "portrait");
        host.resize(640, 1137);
    }
    Entry::Descriptor d;
    d.id = "br.com.truco.mobile";
    Entry::setDescriptor(d);
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    // A user the server knows: the edition opens its room choice.
    Register::getInstance().setValue("oldUser", true);
    answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    // The feed of an earlier run: the room choice of this edition comes up before any answer.
    Random random(1);
    auto parsed = NewsFeed::parse(feedOf({item(11, {{"premiumVersion", "\"truco\""}})}), random);
    Register::getInstance().setValue("news", NewsFeed::toList(parsed.items));
    storeAccount("ana", "segredo");
    acceptLogin("ana", "segredo");
    start();
    // The rooms once their list is drawn (the spinner stands over them until then).
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr && !Entry::splashOnScreen && !Screen::hasSimpleLoading(); },
                         40000))
        << (active() ? active()->typeName() : "none") << " splash " << Entry::splashOnScreen;
    ASSERT_TRUE(Screen::isSingle());
    auto* r = rooms();
    // The news is the signed-in user's: the rooms drawn before the sign-in ended show it when they are
    // shown again (a screen over them closes).
    ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 5000));
    r->addScreen(std::make_shared<Screen>());
    active()->close();
    ASSERT_TRUE(runUntil([&] { return r->content && r->content->parent(); }, 3000));
    auto banner = r->content->parent()->getChildByName(NewsLoader::BANNER_NAME);
    ASSERT_TRUE(banner);
    auto card = std::dynamic_pointer_cast<pf::MovieClip>(banner);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->currentFrame(), Screen::isLandscape() ? 3 : 2);
    EXPECT_GE(r->content->y(), banner->y() + NewsLoader::BANNER_H);
    // Its place on the screen: under the top bar, right of the logo lying down (a single game's card
    // stands 15 over the place it is given).
    const auto* panel = banner->parent()->parent();
    const double x = banner->x() + panel->x(), y = banner->y() + panel->y();
    EXPECT_DOUBLE_EQ(x, Screen::isLandscape() ? 380 : 0);
    EXPECT_DOUBLE_EQ(y, (Screen::isLandscape() ? 82 : 115) - 15);
    ASSERT_EQ(Screen::isLandscape(), !GetParam());
    if (GetParam()) {
        // Upright only the rooms make room for the banner: the backdrop and the logo keep their place
        // at the panel's top, the rooms no longer right under the backdrop.
        auto backdrop = r->content->parent()->getChildByName("bg");
        auto logo = r->content->parent()->getChildByName("logoBox");
        ASSERT_TRUE(backdrop && logo);
        EXPECT_GT(r->content->y(), backdrop->y() + backdrop->height() + 10);
        EXPECT_LT(backdrop->y(), banner->y());
    }
    Entry::setDescriptor({});
}

INSTANTIATE_TEST_SUITE_P(EitherWayUp, SingleGameBannerTest, ::testing::Bool());

TEST_F(NewsTest, BadFeedAnswersAreLoggedAndNeverBreakTheLobby) {
    // A stored feed from an earlier run; the answers of this run are bad in turn.
    Random random(1);
    auto parsed = NewsFeed::parse(feedOf({item(12, {{"title", "\"Guardada\""}})}), random);
    Register::getInstance().setValue("news", NewsFeed::toList(parsed.items));
    site.serve("//news.xml", 200, "<html>maintenance</html>", "text/html");
    ASSERT_TRUE(startSignedIn());
    ASSERT_TRUE(runUntil([&] { return consoleHas("news feed: the feed is not JSON"); }, 5000));
    // Not JSON: the held list stays.
    ASSERT_EQ(loader().news.size(), 1u);
    EXPECT_EQ(loader().news[0].title, "Guardada");
    ASSERT_TRUE(strip());

    // JSON of another shape: no news for the rest of the run, the stored list kept for the next.
    NewsLoader::reset();
    site.serve("//news.xml", 200, R"({"items": []})", "application/json");
    NewsLoader::init();
    ASSERT_TRUE(runUntil([&] { return consoleHas("news feed: the feed is not an array"); }, 5000));
    EXPECT_TRUE(loader().news.empty());
    EXPECT_EQ(NewsFeed::fromList(Register::getInstance().getValue("news")).size(), 1u);
    lobby()->reinit();
    EXPECT_FALSE(strip());

    // Ten thousand items with fields of every wrong kind are read; one line tells what was wrong.
    NewsLoader::reset();
    std::vector<std::string> many = {item(1000)};
    for (int i = 1; i < 10000; ++i)
        many.push_back(i % 2 ? R"({"order":"x","title":[1]})" : R"({"id":1e300,"full":"no"})");
    serveFeed(many);
    NewsLoader::init();
    // A large answer: real I/O, with the clock held so that the request does not time out meanwhile.
    ASSERT_TRUE(pumpUntil([&] { return loader().news.size() == 10000; }, 20000));
    EXPECT_TRUE(consoleHas("of a wrong kind"));
    lobby()->reinit();
    EXPECT_TRUE(strip());
    EXPECT_TRUE(lobby());
}

}  // namespace

}  // namespace zt::test
