/*
 * Checks what becomes of values that cross between threads, and how a Worker behaves from creation
 * to termination. The first tests call copyForThread directly and compare the copy with its source
 * by address and by content; the later ones send through MessageChannels and pump the creator's
 * loop to receive. The fixture registers Seat and Hand but not Loose, so a record is seen both
 * rebuilt as its own type and turned into a map. A worker gets its channels as shared properties,
 * which must be set before it starts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/value/ByteArray.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"
#include "platform/worker/MessageChannel.h"
#include "platform/worker/ValueCopy.h"
#include "platform/worker/Worker.h"
#include "support/ManualLoop.h"

using namespace pf;

namespace {

// Holds a list that several seats can share and a link to another seat, so that a copy has to deal
// with both sharing and cycles. The description in type() is a function-local static: it is built
// once, on first use, and the registry and every instance refer to that same object.
struct Seat : Record {
    std::string name;
    int32_t points = 0;
    ListPtr hand;
    std::shared_ptr<Seat> partner;
    const RecordType& recordType() const override { return type(); }
    static const RecordType& type() {
        static const RecordType t = RecordType::of<Seat>("test.worker.Seat")
                                        .field("name", &Seat::name)
                                        .field("points", &Seat::points)
                                        .field("hand", &Seat::hand)
                                        .field("partner", &Seat::partner);
        return t;
    }
};

// SetUp does not register this type, which is what makes its copy arrive as a map.
struct Loose : Record {
    int32_t x = 3;
    const RecordType& recordType() const override { return type(); }
    static const RecordType& type() {
        static const RecordType t = RecordType::of<Loose>("test.worker.Loose").field("x", &Loose::x);
        return t;
    }
};

// An Object that describes no fields, used as a value that cannot be copied.
struct Thing : Object {};

/// Its field hands out a fresh list at every read, as typed vector fields do.
struct Hand : Record {
    std::vector<int32_t> cards;
    const RecordType& recordType() const override { return type(); }
    static const RecordType& type() {
        static const RecordType t = RecordType::of<Hand>("test.worker.Hand").field("cards", &Hand::cards);
        return t;
    }
};

class WorkerTest : public zt::test::ManualLoopTest {
  protected:
    // Runs before each test, so the registry instance is handed the same types repeatedly and has
    // to accept that.
    void SetUp() override {
        RecordRegistry::instance().add(Seat::type());
        RecordRegistry::instance().add(Hand::type());
    }
};

TEST_F(WorkerTest, CopiesAreDeepAndKeepSharedReferences) {
    auto hand = List::make({1, 2, 3});
    auto north = std::make_shared<Seat>();
    auto south = std::make_shared<Seat>();
    north->name = "NORTH";
    north->hand = hand;
    north->partner = south;
    south->name = "SOUTH";
    south->hand = hand;      // one hand, two holders
    south->partner = north;  // a cycle
    auto bytes = std::make_shared<ByteArray>(std::vector<uint8_t>{9, 8, 7});
    // Moved off zero so that the test can tell whether the copy keeps the position as well as the
    // bytes.
    bytes->setPosition(2);
    auto map = Map::make({{"seat", Value(north)}, {"bytes", Value(bytes)}, {"n", 1.5}});

    Value copy = copyForThread(Value(map));
    ASSERT_TRUE(copy.isMap());
    EXPECT_NE(copy.map().get(), map.get());
    auto n2 = copy.map()->get("seat").recordAs<Seat>();
    ASSERT_TRUE(n2);
    EXPECT_NE(n2.get(), north.get());
    EXPECT_EQ(n2->name, "NORTH");
    ASSERT_TRUE(n2->partner);
    // The cycle has to close inside the copy: from the new north to the new south and back to the
    // new north, not to the original.
    EXPECT_EQ(n2->partner->partner.get(), n2.get());
    // The hand with two holders must be copied once, with both new seats pointing at that one
    // copy.
    EXPECT_EQ(n2->hand.get(), n2->partner->hand.get());
    EXPECT_NE(n2->hand.get(), hand.get());
    // Changing the source afterwards shows that no storage is shared: the source now has four
    // cards, the copy still three.
    hand->push(4);
    EXPECT_EQ(n2->hand->size(), 3u);
    auto b2 = copy.map()->get("bytes").bytes();
    EXPECT_NE(b2.get(), bytes.get());
    EXPECT_EQ(b2->position(), 2u);
    EXPECT_EQ(b2->bytes(), bytes->bytes());
}

TEST_F(WorkerTest, FreshFieldValuesAreNeverMistakenForEachOther) {
    auto list = List::make();
    // Each read of cards gives a short-lived list. A copier that recognises lists by address has
    // to keep them alive meanwhile, or a reused address would give one hand another's cards. The
    // pairs {i, i + 100} differ for each hand, so such a mix-up would show.
    for (int i = 0; i < 20; ++i) {
        auto h = std::make_shared<Hand>();
        h->cards = {i, i + 100};
        list->push(Value(h));
    }
    Value copy = copyForThread(Value(list));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(copy.list()->at(i).recordAs<Hand>()->cards, (std::vector<int32_t>{i, i + 100})) << i;
}

TEST_F(WorkerTest, UnregisteredRecordsArriveAsPlainMapsAndFunctionsStay) {
    Value copy = copyForThread(Value(std::make_shared<Loose>()));
    ASSERT_TRUE(copy.isMap());
    EXPECT_EQ(copy.map()->get("x").toInt(), 3);
    EXPECT_THROW(copyForThread(Value::function([](const List&) { return Value(); })), CopyError);
    // One item that cannot be copied fails the whole list, even next to a plain number.
    EXPECT_THROW(copyForThread(Value::list({1, Value(std::make_shared<Thing>())})), CopyError);
    auto withHidden = Map::make({{"a", 1}});
    withHidden->put("f", Value::function([](const List&) { return Value(); }));
    // Inside a map a function is dropped without an error, unlike a function passed on its own
    // above.
    EXPECT_FALSE(copyForThread(Value(withHidden)).map()->contains("f"));
}

TEST_F(WorkerTest, MessagesCrossBothWaysInOrder) {
    auto toWorker = std::make_shared<MessageChannel>();
    auto toMain = std::make_shared<MessageChannel>();
    // This body runs on the worker's thread, so it fetches its channels from the shared
    // properties. The flag and the greeting are read once here and captured by value, because the
    // handler runs later, for each message.
    Worker worker([] {
        auto in = Worker::getSharedProperty("in").objectAs<MessageChannel>();
        auto out = Worker::getSharedProperty("out").objectAs<MessageChannel>();
        const bool primordial = Worker::isPrimordial();
        const std::string greeting = Worker::getSharedProperty("greeting").toText();
        in->receive([out, primordial, greeting](ListPtr m) {
            // Echo with a thread mark, so the test sees where it ran.
            List reply = *m;
            // The reply holds the number at 0, the primordial flag at 1 and the greeting at 2; the
            // receiving handler reads by these positions.
            reply.push(Value(primordial));
            reply.push(Value(greeting));
            out->send(reply);
        });
    });
    std::vector<Worker::State> states;
    worker.onStateChange([&](Worker::State s) { states.push_back(s); });
    worker.setSharedProperty("in", Value(std::static_pointer_cast<Object>(toWorker)));
    worker.setSharedProperty("out", Value(std::static_pointer_cast<Object>(toMain)));
    worker.setSharedProperty("greeting", "hello");
    std::vector<int> order;
    bool allOnWorker = true;
    toMain->receive([&](ListPtr m) {
        order.push_back(m->at(0).toInt());
        // One reply with a wrong flag or greeting turns this false for good.
        allOnWorker = allOnWorker && !m->at(1).toBoolean() && m->at(2).toText() == "hello";
    });
    for (int i = 0; i < 50; ++i) toWorker->send(List{i});  // sent before the worker listens: they wait
    worker.start();
    // Must be an ASSERT: the loop below reads order[0] to order[49] and would run past the end of
    // a shorter vector.
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 50; }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(allOnWorker);
    EXPECT_TRUE(Worker::isPrimordial());
    // The state change may come in separately from the replies, so it is waited for on its own
    // before states[0] is read.
    ASSERT_TRUE(pumpUntil([&] { return !states.empty(); }));
    EXPECT_EQ(states[0], Worker::State::Running);
    worker.terminate();
    EXPECT_EQ(worker.state(), Worker::State::Terminated);
}

TEST_F(WorkerTest, ACopyErrorSendsNothing) {
    auto channel = std::make_shared<MessageChannel>();
    int got = 0;
    channel->receive([&](ListPtr) { ++got; });
    // The error reaches the sender out of send itself, and the channel stays usable: the next send
    // succeeds, and the count of 1 shows that nothing of the failed one arrived.
    EXPECT_THROW(channel->send(List{Value::function([](const List&) { return Value(); })}), CopyError);
    EXPECT_TRUE(channel->send(List{1}));
    ml.loop.pumpIo(0);
    EXPECT_EQ(got, 1);
    // Sending on a closed channel reports false and does not throw.
    channel->close();
    EXPECT_FALSE(channel->send(List{2}));
}

TEST_F(WorkerTest, TerminateBeforeOrWithoutStart) {
    // Atomic because a body that did run would do so on another thread.
    std::atomic<int> ran{0};
    {
        Worker never([&] { ++ran; });
    }
    Worker stopped([&] { ++ran; });
    stopped.terminate();
    // Termination is final: a later start must not run the body.
    stopped.start();
    EXPECT_EQ(ran.load(), 0);
}

}  // namespace
