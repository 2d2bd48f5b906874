/*
 * Feeds arbitrary bytes to the serializer and to the connection's call path, so that a crash or a
 * hang shows up while ordinary exceptions count as valid answers. deserialize() needs only the
 * record registration and does a read followed by a write. frames() uses one World shared by all
 * inputs, splits the bytes into calls with a FrameReader, and sends each call to the controller's
 * method table or to the endpoint that wraps AnyTable.
 */
#include "fuzz/FuzzTargets.h"

#include <memory>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "connection/FrameReader.h"
#include "game/DIVUUser.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "serialization/Serializer.h"
#include "utils/Logger.h"

namespace zt::fuzz {

namespace {

// A listener that accepts any class name, so the class check never stops a call. Its methods do
// nothing; their differing parameter types make the method table convert strings, numbers,
// booleans and lists.
class AnyTable : public SharedListener {
  public:
    bool hasClassAvailableForInvocation(const std::string&) const override { return true; }
    void setCurrentPlayer(const std::string&) {}
    void setScore(int, double, bool) {}
    void setCards(const std::vector<std::string>&) {}
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = pf::MethodTable::of<AnyTable>()
                                             .add("setCurrentPlayer", &AnyTable::setCurrentPlayer)
                                             .add("setScore", &AnyTable::setScore)
                                             .add("setCards", &AnyTable::setCards);
        return t;
    }
};

// Members are destroyed in reverse order, so the endpoint goes before the table it points to, and
// both go before the loop. The loop is made current before the controller and the endpoint are
// created.
struct World {
    World() {
        pf::setTraceEnabled(false);
        Logger::fixLevels(Logger::FATAL, Logger::FATAL);
        loop.makeCurrent();
        DIVUUser::registerRecord();
        DIVUSharedController::initInstance();
        endpoint = std::make_unique<DIVUShared>(*DIVUSharedController::getInstance(), &table);
    }
    pf::EventLoop loop;
    AnyTable table;
    std::unique_ptr<DIVUShared> endpoint;
};

// Built on the first call and kept for the process, so state left in the controller or endpoint by
// one input carries over to the next.
World& world() {
    static World w;
    return w;
}

}  // namespace

int deserialize(const uint8_t* data, size_t size) {
    pf::setTraceEnabled(false);
    DIVUUser::registerRecord();
    pf::ByteArray in(data, size);
    try {
        pf::Value v = Serializer::deserialize(in);
        // What was read can be written again (records and all).
        auto out = Serializer::serialize(v);
        (void)out;
    } catch (const std::exception&) {
        // Refusals are the expected answer to bad bytes.
    }
    return 0;
}

int frames(const uint8_t* data, size_t size) {
    World& w = world();
    auto* controller = DIVUSharedController::getInstance();
    FrameReader reader(DIVUSharedController::MAX_BODY_LENGTH);
    pf::ByteArray in(data, size);
    // The step limit ends inputs on which the reader keeps throwing or returning without ever
    // asking for more bytes.
    for (int steps = 0; steps < 100000; ++steps) {
        FrameReader::Call call;
        FrameReader::Step s;
        try {
            s = reader.step(in, call);
        } catch (const ProtocolError&) {
            // A protocol error ends the input, while any other exception gives up only this step
            // and the loop reads on.
            break;
        } catch (const std::exception&) {
            continue;
        }
        if (s == FrameReader::Step::NeedMore) break;
        if (s != FrameReader::Step::Call) continue;
        // Splits at the first dot: "A.b.c" gives class "A" and method "b.c". Without a dot the
        // whole name becomes the class and the method is empty.
        auto dot = call.method.find('.');
        std::string cls = call.method.substr(0, dot);
        std::string method = dot == std::string::npos ? "" : call.method.substr(dot + 1);
        try {
            if (cls == "DIVUSharedController")
                controller->methodTable().invoke(*controller, method, *call.args);
            else
                w.endpoint->processCall(cls, method, *call.args);
        } catch (const std::exception&) {
            // A control call that names no operation, or whose arguments do not fit.
        }
    }
    return 0;
}

}  // namespace zt::fuzz
