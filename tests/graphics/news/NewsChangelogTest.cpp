// The change log of the running major version: once per version, on demand from the menus.
#include <gtest/gtest.h>

#include <functional>

#include "NewsFixture.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuSeams.h"
#include "platform/display/Keyboard.h"
#include "support/NamedInside.h"

namespace zt::test {

namespace {

// Runs the whole app against a loopback site and checks when the change log is fetched, shown,
// marked as seen and closed. A test serves a short movie text with `serveMovie`, asks for the
// change log through NewsLoader, a menu, a hook or a key, and waits in `shown` until the movie
// stands on a stage. It then reads the clip tree by instance name through `part`. Two traces tell
// the cases apart: the site's hit count for the path and the "changelog-1" flag in the Register.
class NewsChangelogTest : public NewsTest {
  protected:
    void SetUp() override {
        site.serve("//news.xml", 404, "none");
        ASSERT_TRUE(startSignedIn());
    }
    /// The change log of this version ("1.0.0") as the content host serves it.
    void serveMovie(const std::string& symbol) {
        // The last line names the symbol to show. A later test sends the same header with an
        // unknown symbol and expects a refusal, so the name must be one the app has.
        site.serve(path(), 200, "zmovie 1\n# the pages of 1\n" + symbol + "\n");
    }
    static std::string path() { return "/filemanager/changelog-1.zmovie"; }
    bool shown() {
        // Having a movie is not enough: it must also have been put on a stage, otherwise the taps
        // and labels that follow would meet clips nobody sees yet.
        return runUntil([] { return NewsLoader::changelogMovie() && NewsLoader::changelogMovie()->stage(); },
                        3000);
    }
    static pf::MovieClipPtr part(const std::string& name) {
        // Searches depth first and returns the first match, or null. The lambda is held in a
        // `std::function` because it calls itself.
        std::function<pf::MovieClipPtr(const pf::DisplayObjectContainer&)> find =
            [&](const pf::DisplayObjectContainer& c) -> pf::MovieClipPtr {
            for (const auto& ch : c.children()) {
                // A child with the right name that is no MovieClip does not end the search; its
                // own children are looked through next.
                if (ch->name() == name)
                    if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(ch)) return mc;
                if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch))
                    if (auto f = find(*cc)) return f;
            }
            return nullptr;
        };
        auto movie = NewsLoader::changelogMovie();
        return movie ? find(*movie) : nullptr;
    }
};

TEST_F(NewsChangelogTest, OnePageShowsNoArrowsAndItsCloseTakesItOff) {
    serveMovie("ChangelogSinglePage");
    NewsLoader::showNewsChangelog(true);
    ASSERT_TRUE(shown());
    EXPECT_EQ(site.hits(path()), 1);
    EXPECT_TRUE(Register::getInstance().getBoolean("changelog-1"));
    // Two clips choose their frame by label: the outer one by the orientation, the inner "screen"
    // by the user's locale.
    EXPECT_EQ(part("changelogScreens")->currentLabel(), Screen::isLandscape() ? "landscape" : "portrait");
    EXPECT_EQ(part("screen")->currentLabel(), "_pt_BR");
    EXPECT_EQ(part("changelog")->totalFrames(), 1);
    EXPECT_FALSE(part("nextNews")->visible());
    EXPECT_FALSE(part("prevNews")->visible());
    tap(part("close"));
    EXPECT_FALSE(NewsLoader::changelogMovie());
}

TEST_F(NewsChangelogTest, AGermanUserSeesTheEnglishPagesAndTheArrowsWrap) {
    // Set before the change log is asked for, as the language is chosen for that showing; "_de_DE"
    // ends at the "_en_US" label.
    ResourceBundle::userPreferredLocale = "_de_DE";
    serveMovie("ChangelogPages");
    NewsLoader::showNewsChangelog(true);
    ASSERT_TRUE(shown());
    EXPECT_EQ(part("screen")->currentLabel(), "_en_US");
    auto book = part("changelog");
    ASSERT_EQ(book->totalFrames(), 2);
    ASSERT_TRUE(part("nextNews")->visible());
    // With two pages the taps go 1 to 2, 2 to 1 and, backwards, 1 to 2, so both ends of the wrap
    // are crossed.
    tap(part("nextNews"));
    EXPECT_EQ(book->currentFrame(), 2);
    tap(part("nextNews"));
    EXPECT_EQ(book->currentFrame(), 1) << "after the last comes the first";
    tap(part("prevNews"));
    EXPECT_EQ(book->currentFrame(), 2) << "before the first comes the last";
}

TEST_F(NewsChangelogTest, UnforcedItWaitsForADayOldAccountAndShowsOncePerVersion) {
    serveMovie("ChangelogSinglePage");
    auto user = DIVUUser::getInstance();
    // One hour is under the day an account must have before the unforced change log appears.
    user->creationDate = wallNow() - 60 * 60 * 1000;
    NewsLoader::showNewsChangelog();
    // That nothing was fetched can only be told after time has passed in which a request could
    // have gone out.
    run(500);
    EXPECT_EQ(site.hits(path()), 0);
    user->creationDate = wallNow() - 2 * 24 * 60 * 60 * 1000.0;
    NewsLoader::showNewsChangelog();
    ASSERT_TRUE(shown());
    // Closed first, so that the last `shown` below can only be true through a new showing.
    NewsLoader::closeChangelog();
    NewsLoader::showNewsChangelog();
    run(500);
    EXPECT_EQ(site.hits(path()), 1) << "seen for this version";
    // Forced, it shows again.
    NewsLoader::showNewsChangelog(true);
    ASSERT_TRUE(shown());
    // The second hit shows that a forced showing fetches the movie again, seen or not.
    EXPECT_EQ(site.hits(path()), 2);
}

TEST_F(NewsChangelogTest, AChangeLogThatDoesNotLoadShowsNothingAndStaysUnmarked) {
    site.serve(path(), 404, "none");
    NewsLoader::showNewsChangelog(true);
    // Waited for, however late the answer comes.
    ASSERT_TRUE(pumpUntil([&] { return consoleHas("did not load"); }));
    run(100);
    EXPECT_FALSE(NewsLoader::changelogMovie());
    EXPECT_FALSE(Register::getInstance().getBoolean("changelog-1"));
    // Three answers that arrive with status 200 and still give no movie: no header, a good header
    // with an unknown symbol, and an empty body.
    for (const char* body : {"<html>", "zmovie 1\nNoSuchPages\n", ""}) {
        site.serve(path(), 200, body);
        // The console keeps the lines of earlier rounds, so each round waits for the count to
        // grow; looking for the text alone would succeed at once from the second round on.
        const int refused = consoleCount("cannot be shown");
        NewsLoader::showNewsChangelog(true);
        ASSERT_TRUE(pumpUntil([&] { return consoleCount("cannot be shown") > refused; })) << body;
        run(100);
        EXPECT_FALSE(NewsLoader::changelogMovie()) << body;
        // The flag stays unset after a refusal, so a bad answer does not use up the one showing
        // per version.
        EXPECT_FALSE(Register::getInstance().getBoolean("changelog-1")) << body;
    }
    // Without a user the unforced change log is logged and nothing more.
    DIVUUser::setInstance(nullptr);
    NewsLoader::showNewsChangelog();
    EXPECT_TRUE(consoleHas("showNewsChangelog: no user object"));
}

TEST_F(NewsChangelogTest, TheHomeMenusVersionRowShowsIt) {
    serveMovie("ChangelogSinglePage");
    auto top = lobby()->topBar;
    ASSERT_TRUE(top);
    tap(top->top->getChildByName("menu"));
    // Gives the menu time to open before its rows are looked up.
    run(400);
    auto home = top->homeMenu();
    ASSERT_TRUE(home && home->open);
    auto version = namedInside(*home, "version");
    ASSERT_TRUE(version);
    EXPECT_TRUE(TextTranslator::hasFeedback(*version))
        << "the version row gives press feedback as the others";
    tap(version);
    ASSERT_TRUE(shown());
}

TEST_F(NewsChangelogTest, TheInGameMenusVersionRowShowsIt) {
    serveMovie("ChangelogSinglePage");
    // Calls the hook itself instead of tapping a row; `shown` looks at NewsLoader, so this proves
    // that the hook leads there.
    GameMenuSeams::hooks().showNewsChangelog(true);
    ASSERT_TRUE(shown());
}

TEST_F(NewsChangelogTest, TheStaffKeyShowsItOutsideProduction) {
    serveMovie("ChangelogSinglePage");
    host.pressKey(117);
    // The first press comes before the environment is changed and must have no effect; the same
    // key works below.
    run(500);
    EXPECT_FALSE(NewsLoader::changelogMovie()) << "not in production";
    Entry::FORCE_ENV = "dev";
    environment = "dev";
    // Points the dev site address at the loopback site, so that the movie served above is also
    // found in the dev environment.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map({{"site_url_dev", site.base() + "/"}}));
    host.pressKey(117);
    ASSERT_TRUE(shown());
    // FORCE_ENV is static and would outlive this test, leaving later ones in dev.
    Entry::FORCE_ENV.reset();
}

}  // namespace

}  // namespace zt::test
