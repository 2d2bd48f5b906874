/*
 * Encodes object graphs and decodes them straight away, without the store, to check that contents
 * and identity survive. One test uses many similar containers, the other a cycle with shared
 * parts.
 */
#include "Fixtures.h"

#include "savegame/SaveGame.h"

using namespace zt;
using namespace zt::test;

namespace {
class SaveGraphTest : public KernelStoreTest {};

TEST_F(SaveGraphTest, ManyContainersRoundTripEachWithItsOwnCards) {
    auto list = pf::List::make();
    for (int i = 0; i < 30; ++i) {
        auto c = std::make_shared<SysContainer2>();
        // Gives 2, 4, up to 26 and then starts again at 2, so neighbouring containers differ and a
        // mix-up between them would show.
        c->addCardAsInt(2 + 2 * (i % 13));
        c->addCardAsInt(42);
        list->push(pf::Value(c));
    }
    pf::Value back = SaveGame::decodeSystem(SaveGame::encodeSystem(pf::Value(list)));
    for (int i = 0; i < 30; ++i) {
        auto c = back.list()->at(i).recordAs<SysContainer2>();
        ASSERT_TRUE(c) << i;
        EXPECT_EQ(c->list, (std::vector<int>{2 + 2 * (i % 13), 42})) << i;
    }
}

TEST_F(SaveGraphTest, CyclesAndSharedObjectsStayShared) {
    auto a = makeSystem(1);
    auto b = makeSystem(2);
    a->scores->put("other", pf::Value(b));
    b->scores->put("other", pf::Value(a));  // a cycle through two maps
    // Now three fields in two systems lead to one hand; after decoding they must still meet in a
    // single object.
    b->hand = a->hand;
    pf::Value back = SaveGame::decodeSystem(SaveGame::encodeSystem(pf::Value(a)));
    auto a2 = back.recordAs<TestSystem>();
    ASSERT_TRUE(a2);
    auto b2 = a2->scores->get("other").recordAs<TestSystem>();
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->moves, 2);
    // Following the cycle round must end at the very object it began with, not at a further copy.
    EXPECT_EQ(b2->scores->get("other").recordAs<TestSystem>().get(), a2.get());
    EXPECT_EQ(b2->hand.get(), a2->hand.get());
    EXPECT_EQ(a2->botHand.get(), a2->hand.get());
    // Encoding leaves the original alone.
    EXPECT_EQ(a->moves, 1);
}

}  // namespace
