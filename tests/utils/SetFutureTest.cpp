/*
 * Tests for two small containers: a set that compares its members by their text, and a future that
 * passes a result to a callback whichever of the two comes first.
 */
#include <gtest/gtest.h>

#include "utils/Future.h"
#include "utils/Set.h"

TEST(Set, MembersAreTheirTexts) {
    zt::Set s({"b", "a", "b"});
    EXPECT_EQ(s.size(), 2u);
    EXPECT_TRUE(s.remove("a"));
    EXPECT_FALSE(s.contains("a"));
    EXPECT_FALSE(s.remove("a"));
    // The number 1 is stored as its text, so adding "1" afterwards finds it present and returns
    // false.
    EXPECT_TRUE(s.add(1));
    EXPECT_FALSE(s.add("1"));
}

TEST(Future, CallbackBeforeTheResultWaitsAndHearsEverySetting) {
    zt::Future f;
    std::vector<pf::Value> got;
    f.setOnResultCallback([&](const pf::Value& v) { got.push_back(v); });
    EXPECT_TRUE(got.empty());
    // Null is delivered like any other result, and a callback registered early stays registered
    // for later ones.
    f.setResult(pf::Value::null());
    f.setResult(3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].isNull());
    EXPECT_EQ(got[1].toInt(), 3);
}

TEST(Future, CallbackAfterTheResultRunsOnceAtOnce) {
    zt::Future f;
    f.setResult("r");
    int calls = 0;
    f.setOnResultCallback([&](const pf::Value& v) {
        ++calls;
        EXPECT_EQ(v.text(), "r");
    });
    // A callback registered after the result has had its single call, so this new result does not
    // reach it.
    f.setResult("again");
    EXPECT_EQ(calls, 1);
    zt::Future withNull(pf::Value::null());
    // Constructing with null counts as having no result yet.
    EXPECT_FALSE(withNull.resultDefined());
    zt::Future given(5);
    EXPECT_TRUE(given.resultDefined());
}
