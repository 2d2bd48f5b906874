// Small server calls through a loopback socket, read by the connection
// controller, decoded and dispatched to an endpoint's listener.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include <benchmark/benchmark.h>

#include "connection/DIVUShared.h"
#include "connection/DIVUSharedController.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "support/FakeGameServer.h"
#include "utils/Logger.h"

namespace {

class Table : public zt::SharedListener {
  public:
    bool hasClassAvailableForInvocation(const std::string& c) const override {
        return c == "TrucoScreenUserInterface";
    }
    void trucoPlay(int seat, const std::string& card) {
        received += seat + static_cast<int>(card.size()) > 0;
    }
    const pf::MethodTable& methodTable() const override {
        static const pf::MethodTable t = pf::MethodTable::of<Table>().add("trucoPlay", &Table::trucoPlay);
        return t;
    }
    long received = 0;
};

/// While a benchmark writes the console, standard error goes to a scratch file (removed at once), so
/// the figure holds what writing the lines costs the loop, as when the app's output is kept in a file.
class ConsoleToFile {
  public:
    ConsoleToFile() : saved_(::dup(STDERR_FILENO)) {
        char name[] = "/tmp/zt-bench-console-XXXXXX";
        int file = ::mkstemp(name);
        ::unlink(name);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~ConsoleToFile() {
        pf::traceFlush();
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

  private:
    int saved_;
};

void readFrames(benchmark::State& state) {
    pf::EventLoop loop;
    loop.makeCurrent();
    loop.setUncaughtHandler([](std::exception_ptr) {});

    int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(lfd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(lfd, 1);
    socklen_t len = sizeof a;
    getsockname(lfd, reinterpret_cast<sockaddr*>(&a), &len);

    zt::DIVUSharedController::initInstance();
    auto* c = zt::DIVUSharedController::getInstance();
    Table table;
    zt::DIVUShared endpoint(*c, &table);
    c->connect("127.0.0.1", ntohs(a.sin_port));
    int peer = -1;
    while (peer < 0 || !c->connectionOpened) {
        loop.runOnce(10);
        if (peer < 0) peer = ::accept4(lfd, nullptr, nullptr, SOCK_NONBLOCK);
    }
    int flags = fcntl(peer, F_GETFL);
    fcntl(peer, F_SETFL, flags & ~O_NONBLOCK);

    const auto frame = zt::test::FakeGameServer::frame("TrucoScreenUserInterface.trucoPlay", {2, "c07a12"});
    const int batch = 20000;
    std::vector<uint8_t> bytes;
    bytes.reserve(frame.size() * batch);
    for (int i = 0; i < batch; ++i) bytes.insert(bytes.end(), frame.begin(), frame.end());

    // The app's own calls (version check, logs) are drained and ignored.
    std::atomic<bool> draining{true};
    std::thread drain([&] {
        char buf[4096];
        while (draining && ::recv(peer, buf, sizeof buf, MSG_DONTWAIT) != 0) std::this_thread::yield();
    });

    long frames = 0;
    for (auto _ : state) {
        long target = table.received + batch;
        std::thread writer([&] {
            size_t off = 0;
            while (off < bytes.size()) {
                ssize_t w = ::send(peer, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
                if (w <= 0) break;
                off += static_cast<size_t>(w);
            }
        });
        while (table.received < target) loop.runOnce(100);
        writer.join();
        frames += batch;
    }
    state.SetItemsProcessed(frames);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    draining = false;
    drain.join();
    endpoint.close();
    zt::DIVUSharedController::destroyInstance();
    ::close(peer);
    ::close(lfd);
}

/// The reader alone: no console, no log lines.
void BM_FrameReader(benchmark::State& state) {
    zt::Logger::fixLevels(zt::Logger::FATAL, zt::Logger::FATAL);
    pf::setTraceEnabled(false);
    readFrames(state);
}

/// The reader with the app's default logging: the console on, INFO lines written, ERROR lines to the
/// server; every received call writes its console line.
void BM_FrameReaderWithAppLogging(benchmark::State& state) {
    ConsoleToFile console;
    zt::Logger::fixLevels(zt::Logger::INFO, zt::Logger::ERROR);
    pf::setTraceEnabled(true);
    readFrames(state);
    pf::setTraceEnabled(false);
}

BENCHMARK(BM_FrameReader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameReaderWithAppLogging)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
