// Reading the feed: its shapes, bad input and the order of its items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "graphics/news/NewsFeed.h"
#include "utils/Random.h"

namespace zt::test {

namespace {

// Gives JSON text straight to `NewsFeed::parse`, without the app or a network, and checks the
// outcome, the converted fields and the order of the items. Each parse takes a Random, which
// decides where items with equal orders or without an order fall. The tests therefore fix the
// seed, compare several seeds or find an item by its id instead of its place. `ids` turns a parsed
// list into a sequence that can be compared between runs, and the last test sends items through
// the stored form and back.
std::vector<int64_t> ids(const std::vector<NewsItem>& items) {
    std::vector<int64_t> out;
    for (const auto& n : items) out.push_back(n.id);
    return out;
}

TEST(NewsFeed, ShapesOfTheAnswer) {
    struct Case {
        const char* text;
        NewsFeed::Outcome outcome;
        size_t items;
    };
    // Text that breaks off, such as "[1, 2", is NotJson, while "null" and a lone object are valid
    // JSON of the wrong shape and give NotArray. An empty array is a good answer with no items.
    const Case cases[] = {
        {"<html>not json</html>", NewsFeed::Outcome::NotJson, 0},
        {"", NewsFeed::Outcome::NotJson, 0},
        {"[1, 2", NewsFeed::Outcome::NotJson, 0},
        {R"({"id": 1})", NewsFeed::Outcome::NotArray, 0},
        {"null", NewsFeed::Outcome::NotArray, 0},
        {"[]", NewsFeed::Outcome::Items, 0},
        // Entries that are no objects are dropped; the others stay.
        {R"([{"id": 1}, 7, "x", null, [1], {"id": 2}])", NewsFeed::Outcome::Items, 2},
    };
    for (const auto& c : cases) {
        // A new generator for each case, so that no case depends on how many numbers an earlier
        // one drew.
        Random random(5);
        const auto p = NewsFeed::parse(c.text, random);
        EXPECT_EQ(p.outcome, c.outcome) << c.text;
        EXPECT_EQ(p.items.size(), c.items) << c.text;
        if (c.outcome != NewsFeed::Outcome::Items) {
            EXPECT_FALSE(p.problem.empty()) << c.text;
        }
    }
}

TEST(NewsFeed, FieldsOfTheWrongKindKeepTheirDefaults) {
    Random random(5);
    // Text and plain values are converted where they can be: "12" gives 12, "true" gives true and
    // the number 42 gives the text "42". An object, a list or null leaves the field at its
    // default.
    const auto p = NewsFeed::parse(R"([{"id": "12", "order": "3", "visible": "true", "startDate": "1000",
        "endDate": 1e300, "title": {"a": 1}, "content": 42, "full": [1], "locale": "pt_BR",
        "backgroundColor": "#12GG34", "url": null}])",
                                   random);
    ASSERT_EQ(p.items.size(), 1u);
    const NewsItem& n = p.items[0];
    EXPECT_EQ(n.id, 12);
    EXPECT_EQ(n.order, 3);
    EXPECT_TRUE(n.visible);
    EXPECT_EQ(n.startDate, 1000);
    // The end date is not held at the whole-number limit that the next test shows for ids and
    // orders.
    EXPECT_EQ(n.endDate, 1e300);
    EXPECT_EQ(n.title, "");
    EXPECT_EQ(n.content, "42");
    EXPECT_FALSE(n.full);
    EXPECT_EQ(n.url, "");
    // "#12GG34" is text and so no wrong kind for the field; it fails only when it is read as a
    // colour.
    EXPECT_FALSE(n.backgroundRgb());
    // The item is kept and the problem is still reported, so a filled `problem` does not mean that
    // the parse failed.
    EXPECT_NE(p.problem.find("of a wrong kind"), std::string::npos) << p.problem;
}

TEST(NewsFeed, NumbersAtTheirLimits) {
    Random random(5);
    const auto p = NewsFeed::parse(R"([{"id": 1e300, "order": -1e300}, {"id": -4, "order": "abc"},
        {"id": "NaN", "order": "2.9"}, {"id": 2, "order": 1.5e18}])",
                                   random);
    ASSERT_EQ(p.items.size(), 4u);
    // Held at the largest whole number; text that is no number gives no order (and a random place).
    std::vector<NewsItem> ordered;
    // The item with id -4 has no usable order and may stand at any place, so it is taken out
    // before the others are checked by index.
    for (const auto& n : p.items)
        if (n.order)
            ordered.push_back(n);
        else
            EXPECT_EQ(n.id, -4);
    ASSERT_EQ(ordered.size(), 3u);
    // The limit is 2^53 - 1, up to which a double holds every whole number exactly. So -1e300
    // becomes the negative limit, and 1.5e18 is cut too although it would fit into 64 bits.
    EXPECT_EQ(ordered[0].order, -9007199254740991);
    EXPECT_EQ(ordered[0].id, 9007199254740991);
    // "2.9" loses its fraction and gives 2, and the id "NaN" of the same item gives 0.
    EXPECT_EQ(ordered[1].order, 2);
    EXPECT_EQ(ordered[1].id, 0);
    EXPECT_EQ(ordered[2].order, 9007199254740991);
}

TEST(NewsFeed, ColoursAreHashAndSixHexDigits) {
    // Black is a colour with the value 0, not a missing one, hence the optional. "#-12345" has the
    // right length, but its sign is no hex digit and must not be read as part of a number.
    const std::pair<const char*, std::optional<uint32_t>> cases[] = {
        {"#1a2B3c", 0x1A2B3C},      {"#000000", 0},
        {"1a2b3c", std::nullopt},   {"#1a2b3", std::nullopt},
        {"#1a2b3c4", std::nullopt}, {"#zzzzzz", std::nullopt},
        {"", std::nullopt},         {"#-12345", std::nullopt}};
    for (const auto& [text, rgb] : cases) {
        NewsItem n;
        n.backgroundColor = text;
        EXPECT_EQ(n.backgroundRgb(), rgb) << text;
    }
}

TEST(NewsFeed, SortedByOrderWithEqualOrdersInARandomOrder) {
    std::string json = "[";
    // Orders 2, 1, 2, 1, ... and two without an order.
    for (int i = 0; i < 20; ++i)
        json += R"({"id": )" + std::to_string(i) + R"(, "order": )" + std::to_string(i % 2 ? 1 : 2) + "},";
    // One item has no order and one has an order that is no number; both count as unordered. They
    // also end the list after the loop's trailing comma.
    json += R"({"id": 100}, {"id": 101, "order": "x"}])";
    // Collected over all the seeds: the different sequences seen, and the places where unordered
    // items stood.
    std::set<std::vector<int64_t>> orders;
    std::set<size_t> unorderedPlaces;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        Random random(seed);
        const auto p = NewsFeed::parse(json, random);
        ASSERT_EQ(p.items.size(), 22u);
        // The ordered items keep their order; the two without one fall in anywhere among them.
        std::vector<std::optional<int64_t>> ordered;
        for (size_t i = 0; i < p.items.size(); ++i)
            if (p.items[i].order)
                ordered.push_back(p.items[i].order);
            else
                unorderedPlaces.insert(i);
        ASSERT_EQ(ordered.size(), 20u);
        // Even ids have order 2 and odd ids order 1, so ten ones must come before ten twos,
        // whatever the seed.
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(ordered[i], 1);
        for (size_t i = 10; i < 20; ++i) EXPECT_EQ(ordered[i], 2);
        auto all = ids(p.items);
        // Sorting brings equal ids side by side, where `unique` would find them; with the count of
        // 22 above, no item is lost or doubled.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "every item once";
        orders.insert(ids(p.items));
        // The same seed gives the same order.
        Random again(seed);
        EXPECT_EQ(ids(NewsFeed::parse(json, again).items), ids(p.items));
    }
    EXPECT_GT(orders.size(), 1u) << "equal orders fall into different orders";
    // Of 22 places, 20 and 21 are the last two. An unordered item at a lower index therefore has
    // an ordered one behind it. One such case among the eight seeds is enough.
    EXPECT_TRUE(std::any_of(unorderedPlaces.begin(), unorderedPlaces.end(), [](size_t i) { return i < 20; }))
        << "an item without an order is not always last";
}

TEST(NewsFeed, ALargeFeedIsRead) {
    std::string json = "[";
    for (int i = 0; i < 10000; ++i) {
        if (i) json += ",";
        json += R"({"id": )" + std::to_string(i) + R"(, "order": )" + std::to_string(i % 7) +
                R"(, "visible": true, "title": "t"})";
    }
    json += "]";
    Random random(3);
    const auto p = NewsFeed::parse(json, random);
    ASSERT_EQ(p.items.size(), 10000u);
    // Dereferencing is defined because each item here was given an order. The orders 0 to 6
    // repeat, and equal neighbours count as sorted.
    EXPECT_TRUE(std::is_sorted(p.items.begin(), p.items.end(),
                               [](const NewsItem& a, const NewsItem& b) { return *a.order < *b.order; }));
}

TEST(NewsFeed, TheStoredFormReadsBackTheSame) {
    Random random(3);
    // One item with many fields set and one with an id alone, so that unset fields are also seen
    // to stay unset.
    const auto p = NewsFeed::parse(R"([{"id": 4, "order": 1, "visible": true, "locale": "en_US",
        "startDate": 10, "endDate": 20, "premiumVersion": "zentaro", "appVersion": "1.0.0",
        "operationSystem": "android", "promotionType": "promo", "full": true, "showOverlay": true,
        "imageURL": "https://x/y.png", "backgroundColor": "#112233", "title": "T", "content": "C",
        "contentVariables": "time=5", "url": "premium/games/truco"}, {"id": 5}])",
                                   random);
    const auto back = NewsFeed::fromList(NewsFeed::toList(p.items));
    ASSERT_EQ(back.size(), 2u);
    // Compares the whole records place by place, so the stored form must keep the order of the
    // list as well.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(back[i].toValue().toText(), p.items[i].toValue().toText());
    // The item with id 5 has no order and can come first or second, so the two are told apart by
    // id.
    const auto& full = back[0].id == 4 ? back[0] : back[1];
    const auto& bare = back[0].id == 4 ? back[1] : back[0];
    // A missing order comes back as missing, not as 0, which would give the item a fixed place.
    EXPECT_FALSE(bare.order);
    EXPECT_EQ(full.url, "premium/games/truco");
    EXPECT_TRUE(full.overlayItem());
}

}  // namespace

}  // namespace zt::test
