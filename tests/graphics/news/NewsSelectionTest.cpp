// Which item of the feed the lobby shows, and its placeholders.
#include <gtest/gtest.h>

#include <functional>

#include "NewsFixture.h"
#include "graphics/shell/Entry.h"
#include "utils/AppShell.h"
#include "utils/DateFormatter.h"
#include "utils/DeviceID.h"

namespace zt::test {

namespace {

// Checks which item getCurrentNews picks from a list and how the placeholders in its texts are
// filled. The cases put their lists straight into loader().news, and the feed's address answers
// 404, so that no served feed gets in their way. shownItem builds an item that passes as it
// stands; a case then changes what it wants to test. The choice is returned and also kept in
// currentNews, and it depends on shared state as well: the stored settings, the seen marks, the
// signed-in user and the device.
NewsItem shownItem(int64_t id) {
    NewsItem n;
    n.id = id;
    n.order = id;
    n.visible = true;
    n.locale = "pt_BR";
    n.title = "Novidade";
    return n;
}

class NewsSelectionTest : public NewsTest {
  protected:
    void SetUp() override {
        site.serve("//news.xml", 404, "none");
        ASSERT_TRUE(startSignedIn());
    }
    /// The id the selection gives for this list, 0 for none.
    int64_t pick(std::vector<NewsItem> items) {
        // Replaces the whole list, so nothing of an earlier pick is left in it. Since 0 stands for
        // no item, the ids used in the cases must not be 0.
        loader().news = std::move(items);
        auto n = loader().getCurrentNews();
        return n ? n->id : 0;
    }
};

TEST_F(NewsSelectionTest, EachRuleOfTheItem) {
    // Moments are in milliseconds and a day is 86,400,000 of them. Limits a whole day away from
    // now cannot be crossed while the test runs.
    const double now = wallNow();
    const double day = 24.0 * 60 * 60 * 1000;
    struct Case {
        const char* what;
        std::function<void(NewsItem&)> change;
        bool shows;
    };
    // Each row changes a passing item and says whether it still shows. A date of 0 sets no limit.
    // Edition and platform may be comma lists in which one match is enough: "android,ios" passes
    // here and "ios" alone does not. Letter case counts in both.
    const Case cases[] = {
        {"a plain item", [](NewsItem&) {}, true},
        {"hidden", [](NewsItem& n) { n.visible = false; }, false},
        {"another locale", [](NewsItem& n) { n.locale = "en_US"; }, false},
        {"started", [&](NewsItem& n) { n.startDate = now - day; }, true},
        {"not started", [&](NewsItem& n) { n.startDate = now + day; }, false},
        {"not ended", [&](NewsItem& n) { n.endDate = now + day; }, true},
        {"ended", [&](NewsItem& n) { n.endDate = now - day; }, false},
        {"no limits", [](NewsItem& n) { n.startDate = n.endDate = 0; }, true},
        {"another product", [](NewsItem& n) { n.premiumVersion = "TARVO_ALL"; }, false},
        {"every edition", [](NewsItem& n) { n.premiumVersion = "premium2014"; }, true},
        // Only the exact word stands for every edition; in capitals it names none that is this one.
        {"every edition in capitals", [](NewsItem& n) { n.premiumVersion = "PREMIUM2014"; }, false},
        {"this edition", [](NewsItem& n) { n.premiumVersion = "ZENTARO,tessaly"; }, true},
        {"another edition only", [](NewsItem& n) { n.premiumVersion = "tessaly"; }, false},
        {"this version", [](NewsItem& n) { n.appVersion = Entry::getAppVersion(); }, true},
        {"another version", [](NewsItem& n) { n.appVersion = "0.9.1"; }, false},
        {"this platform", [](NewsItem& n) { n.operationSystem = "android,ios"; }, true},
        {"other platforms only", [](NewsItem& n) { n.operationSystem = "ios"; }, false},
        {"the platform's name in other letters", [](NewsItem& n) { n.operationSystem = "Android"; }, false},
        {"seen", [](NewsItem& n) { NewsLoader::markSeen(n.id); }, false},
        {"seen but promoted",
         [](NewsItem& n) {
             // The mark is set before the item is picked, so the promotion has to outweigh it.
             NewsLoader::markSeen(n.id);
             n.promotionType = "promo";
         },
         true},
        // An overlay item is no card: the search goes on past it.
        {"an overlay", [](NewsItem& n) { n.full = n.showOverlay = true; }, false},
        {"a promoted full banner", [](NewsItem& n) { n.full = true, n.promotionType = "promo"; }, true},
        {"a full banner", [](NewsItem& n) { n.full = true; }, true},
    };
    int64_t id = 100;
    for (const auto& c : cases) {
        // Every row gets a new id, from 101 on. Seen marks are kept by id, so a shared id would
        // hide the rows that follow a "seen" one.
        NewsItem n = shownItem(++id);
        c.change(n);
        EXPECT_EQ(pick({n}), c.shows ? id : 0) << c.what;
    }
}

// The item's version is read in lower case; the app's label is compared as it is.
TEST_F(NewsSelectionTest, TheItemsVersionIsLoweredAndTheAppsLabelIsTakenAsItIs) {
    // The destructor puts the empty descriptor back however the test is left, so the label does
    // not reach other tests.
    struct Restore {
        ~Restore() { Entry::setDescriptor({}); }
    } restore;
    Entry::Descriptor d;
    NewsItem n = shownItem(9);
    n.appVersion = "2.0.0-RC";
    // The item's "2.0.0-RC" is read as "2.0.0-rc" and equals this label. The label set further
    // down keeps its capitals and so differs from the lowered text.
    d.versionLabel = "2.0.0-rc";
    Entry::setDescriptor(d);
    EXPECT_EQ(pick({n}), 9);
    d.versionLabel = "2.0.0-RC";
    Entry::setDescriptor(d);
    EXPECT_EQ(pick({n}), 0) << "a label in capitals never matches";
}

TEST_F(NewsSelectionTest, TheFirstPassingItemInOrderIsShown) {
    NewsItem hidden = shownItem(1), first = shownItem(2), second = shownItem(3);
    hidden.visible = false;
    EXPECT_EQ(pick({hidden, first, second}), 2);
    EXPECT_EQ(loader().currentNews->id, 2);
    // A pick that finds nothing must also clear currentNews; otherwise item 2 from the pick before
    // would still be held.
    EXPECT_EQ(pick({hidden}), 0);
    EXPECT_FALSE(loader().currentNews);
}

TEST_F(NewsSelectionTest, NobodyAndPassHoldersAndTheDevelopersDevicesSeeNoNews) {
    const NewsItem n = shownItem(5);
    // Each obstacle is lifted before the next one is set, and the pick that gives 5 proves that
    // the item itself was fit to show all along.
    Register::getInstance().setValue("play_pass", true);
    EXPECT_EQ(pick({n}), 0);
    Register::getInstance().setValue("play_pass", false);
    DeviceID::setDeveloperDevices({DeviceID::getDeviceID()});
    EXPECT_EQ(pick({n}), 0);
    DeviceID::setDeveloperDevices({});
    EXPECT_EQ(pick({n}), 5);
    // Without a user there is no pick at all, so this check comes after the one that needs a
    // result.
    DIVUUser::setInstance(nullptr);
    EXPECT_EQ(pick({n}), 0);
}

TEST_F(NewsSelectionTest, PlaceholdersTakeTheMomentsInTheDevicesLocale) {
    // The machine speaks Austrian German; the user reads the app in Portuguese.
    const AppShell::Facts before = AppShell::facts();
    // A copy of the current facts with one function replaced, so everything else the app asks of
    // the device stays the same.
    AppShell::Facts facts = before;
    facts.preferredLanguages = [] { return std::vector<std::string>{"de-AT.UTF-8", "pt_BR"}; };
    AppShell::set(facts);
    // Holds the earlier facts and sets them again on leaving, also when one of the fatal
    // assertions below ends the test early.
    struct Restore {
        AppShell::Facts f;
        ~Restore() { AppShell::set(f); }
    } restore{before};
    // The first preferred language counts: "de-AT.UTF-8" loses its character set and its hyphen
    // becomes an underscore.
    EXPECT_EQ(AppShell::deviceLocale(), "de_AT");
    NewsItem n = shownItem(7);
    const double at = 1767355200000.0;  // 2026-01-02 12:00 UTC
    n.title = "Torneio {datetimeStart}, fim {endDay}";
    n.content = "Comece {timeStart} e {timeStart} de novo; {unknown}";
    // Pairs of name and moment, parted by semicolons. The cast to a whole number matters, as
    // to_string would write a double with six decimals. The last two pairs are malformed on
    // purpose: one has no number, the other no name.
    n.contentVariables = "timeStart=" + std::to_string(static_cast<int64_t>(at)) +
                         ";datetimeStart=" + std::to_string(static_cast<int64_t>(at)) +
                         ";endDay=" + std::to_string(static_cast<int64_t>(at)) + ";broken=abc;=5;";
    ASSERT_EQ(pick({n}), 7);
    // The expected texts come from the same formatter, so the test does not rest on how a platform
    // writes a date.
    const std::string date = DateFormatter::formatDateShortLocale(at, "de_AT");
    const std::string time = DateFormatter::formatTimeShortLocale(at, "de_AT");
    // If both locales wrote the date alike, a text in the wrong locale would pass unnoticed.
    ASSERT_NE(date, DateFormatter::formatDateShortLocale(at, ResourceBundle::getUserPreferredLocale()));
    // {datetimeStart} gives date, space and time, while {endDay} gives the date alone.
    EXPECT_EQ(loader().currentNews->title, "Torneio " + date + " " + time + ", fim " + date);
    // Only the first of each placeholder is filled.
    EXPECT_EQ(loader().currentNews->content, "Comece " + time + " e {timeStart} de novo; {unknown}");
    // The held record changes in place.
    EXPECT_EQ(loader().news[0].title, loader().currentNews->title);
    // A pair whose value is no number is reported by its name, and the good pairs are filled all
    // the same.
    EXPECT_TRUE(consoleHas("the placeholder broken has no moment"));
}

// The setting is written before the sign-in, so that the app already finds it when it starts.
class NewsForNewUsersTest : public NewsTest {
  protected:
    void SetUp() override {
        site.serve("//news.xml", 404, "none");
        writeNative("remoteconfig", R"({"ENABLE_NEWS_FOR_NEW_USER": "false"})");
        ASSERT_TRUE(startSignedIn());
    }
};

TEST_F(NewsForNewUsersTest, ASixDayOldAccountSeesOnlyPromotedItems) {
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user);
    const double day = 24.0 * 60 * 60 * 1000;
    // Six days and, further down, eight lie on both sides of the limit. The plain item stands
    // first, so getting item 2 proves that it was passed over.
    user->creationDate = wallNow() - 6 * day;
    NewsItem plain = shownItem(1), promoted = shownItem(2);
    promoted.promotionType = "promo";
    loader().news = {plain, promoted};
    auto n = loader().getCurrentNews();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->id, 2);
    // A week later every item shows again.
    user->creationDate = wallNow() - 8 * day;
    // The list is set afresh because a pick can change the held records in place.
    loader().news = {plain, promoted};
    n = loader().getCurrentNews();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->id, 1);
}

}  // namespace

}  // namespace zt::test
