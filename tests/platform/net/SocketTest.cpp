/*
 * Runs the client socket against real connections on the loopback address, with a bare listener as
 * the other end. Connecting, reading and failing are reported as events from the loop, so tests
 * pump it until a condition holds and check that nothing was sent from inside a call. Further
 * tests cover the limits: how much one turn reads, how much unsent output may pile up, and what
 * happens when the peer resets or the loop is gone before the socket.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/net/Socket.h"
#include "support/ManualLoop.h"

namespace {

/// A bare listening socket for the client to reach.
struct Listener {
    int fd = -1;
    int port = 0;
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which makes the system choose a free one, so
        // tests do not collide on a fixed number.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        socklen_t len = sizeof a;
        // Reads back the port that was chosen, for the client to connect to.
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd); }
    // Blocks until a connection is waiting, so tests call it after the client reports that it is
    // connected. The caller closes the descriptor it returns.
    int accept() { return ::accept(fd, nullptr, nullptr); }
};

class SocketTest : public zt::test::ManualLoopTest {};

TEST_F(SocketTest, ConnectsExchangesBytesAndSeesThePeerClose) {
    Listener l;
    pf::Socket s;
    std::vector<std::string> events;
    for (const char* t : {"connect", "socketData", "close", "ioError"})
        s.addEventListener(t, [&events, t](pf::Event&) { events.push_back(t); });
    s.connect("127.0.0.1", l.port);
    EXPECT_TRUE(events.empty());  // never inside connect()
    ASSERT_TRUE(pumpUntil([&] { return s.connected(); }));
    int peer = l.accept();
    s.writeByte('H');
    // Sent with the highest byte first: after 'H' come 1, 2, 3, 4, which makes buf[4] equal to 4.
    s.writeInt(0x01020304);
    s.flush();
    char buf[5];
    // MSG_WAITALL waits for all five bytes, even if they arrive in pieces.
    ASSERT_EQ(::recv(peer, buf, 5, MSG_WAITALL), 5);
    EXPECT_EQ(buf[0], 'H');
    EXPECT_EQ(buf[4], 4);
    // The same byte order on the way in: 0, 0, 0, 9 reads as 9.
    const char reply[] = {0, 0, 0, 9};
    ::send(peer, reply, 4, 0);
    ASSERT_TRUE(pumpUntil([&] { return s.bytesAvailable() >= 4; }));
    EXPECT_EQ(s.readInt(), 9);
    ::close(peer);
    ASSERT_TRUE(pumpUntil([&] { return !s.connected(); }));
    // A peer that closes in the normal way gives a close event and no ioError.
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "socketData", "close"}));
    EXPECT_THROW(s.writeByte(1), pf::SocketIOError);
}

TEST_F(SocketTest, RefusedConnectionIsAnIoError) {
    int port;
    {
        // Used just to learn a free port. It is closed at the end of the block, so nothing listens
        // there when the client tries.
        Listener l;
        port = l.port;
    }
    pf::Socket s;
    std::string error;
    s.on<pf::ErrorEvent>("ioError", [&](pf::ErrorEvent& e) { error = e.text(); });
    s.connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return !error.empty(); }));
    EXPECT_FALSE(s.connected());
}

TEST_F(SocketTest, ConnectTimesOutOnTheLoopClock) {
    pf::Socket s;
    s.setTimeout(20000);
    bool failed = false;
    s.addEventListener("ioError", [&](pf::Event&) { failed = true; });
    // A non-routable address never answers; the manual clock ends the wait.
    s.connect("10.255.255.1", 9);
    ml.settle();
    // One millisecond past the timeout of 20000, and no real waiting, as the clock is moved by
    // hand.
    advance(20001);
    EXPECT_TRUE(failed || !s.connecting());
}

TEST_F(SocketTest, CloseSendsNoEvent) {
    Listener l;
    pf::Socket s;
    int events = 0;
    s.addEventListener("close", [&](pf::Event&) { ++events; });
    s.connect("localhost", l.port);
    ASSERT_TRUE(pumpUntil([&] { return s.connected(); }));
    s.close();
    ml.settle();
    // The close event tells of the other side closing; a call to close() is not reported back to
    // its caller.
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(s.connected());
}

TEST_F(SocketTest, BadPortCannotStart) {
    pf::Socket s;
    EXPECT_THROW(s.connect("127.0.0.1", 0), pf::SocketIOError);
}

TEST_F(SocketTest, OneTurnReadsABoundedAmountAndTheLoopGoesOn) {
    Listener l;
    pf::Socket s;
    s.connect("127.0.0.1", l.port);
    ASSERT_TRUE(pumpUntil([&] { return s.connected(); }));
    int peer = l.accept();
    // A flooding peer in a process of its own: it writes without pause until the socket closes.
    pid_t flooder = fork();
    // The child must not return into the test framework, so it leaves through _exit, which skips
    // exit handlers and does not flush its copies of the output buffers.
    if (flooder == 0) {
        // Only the peer's end stays open here, so that closing the client ends the flood.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != peer) ::close(fd);
        std::vector<char> chunk(64 * 1024, 'x');
        // The loop ends when a send fails after the client has closed. MSG_NOSIGNAL turns that
        // into an error return instead of a SIGPIPE.
        while (::send(peer, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
        }
        _exit(0);
    }
    ::close(peer);
    // A task that comes back every turn counts the turns of the loop.
    int turns = 0;
    // Posts itself again each time it runs, so turns grows as the loop goes round, whether or not
    // data arrives.
    std::function<void()> count = [&] {
        ++turns;
        ml.loop.post(count);
    };
    ml.loop.post(count);
    struct Arrival {
        size_t bytes;
        int turn;
    };
    std::vector<Arrival> arrivals;
    s.addEventListener("socketData", [&](pf::Event&) {
        arrivals.push_back({s.bytesAvailable(), turns});
        // Moving the position to the end leaves nothing unread, so the next bytesAvailable()
        // counts just the bytes of that arrival.
        s.input().setPosition(s.input().length());  // consumed at once, as a reader does
    });
    EXPECT_TRUE(pumpUntil([&] { return arrivals.size() >= 64; }, 20000));
    // Must come before waitpid: the flood ends when its send fails, and until then the child would
    // not exit.
    s.close();
    waitpid(flooder, nullptr, 0);
    size_t most = 0;
    for (size_t i = 0; i < arrivals.size(); ++i) {
        most = std::max(most, arrivals[i].bytes);
        if (i > 0) {
            // The turn has to grow from one arrival to the next, so no turn delivers twice and
            // posted tasks get to run in between.
            EXPECT_GT(arrivals[i].turn, arrivals[i - 1].turn) << i;
        }
    }
    EXPECT_LE(most, pf::Socket::READ_BUDGET);
}

TEST_F(SocketTest, APeerThatStopsReadingCostsTheConnectionNotTheMemory) {
    Listener l;
    pf::Socket s;
    // 1 MiB, or 1048576 bytes, of output that may wait to be sent.
    s.setOutputLimit(1 << 20);
    std::vector<std::string> errors;
    s.on<pf::ErrorEvent>("ioError", [&](pf::ErrorEvent& e) { errors.push_back(e.text()); });
    s.connect("127.0.0.1", l.port);
    ASSERT_TRUE(pumpUntil([&] { return s.connected(); }));
    int peer = l.accept();  // and never read
    std::vector<uint8_t> block(64 * 1024, 'y');
    size_t written = 0;
    // The cap of 256 MiB ends the loop even if the socket is never cut; the check after it then
    // fails instead of the test hanging.
    while (s.connected() && written < (256u << 20)) {
        s.writeBytes(block.data(), block.size());
        s.flush();
        written += block.size();
        // One block may go over the limit before the cut, so at most 1048576 + 65536 = 1114112
        // bytes are waiting.
        EXPECT_LE(s.bytesPending(), (1u << 20) + block.size());
    }
    EXPECT_FALSE(s.connected());
    // The cut drops what was not sent, so the memory is given back at once and not when the error
    // is told.
    EXPECT_EQ(s.bytesPending(), 0u);
    EXPECT_TRUE(errors.empty());  // never inside the write
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_THROW(s.writeByte(1), pf::SocketIOError);
    ::close(peer);
}

TEST_F(SocketTest, APeerThatKeepsUpIsNeverCut) {
    Listener l;
    pf::Socket s;
    s.setOutputLimit(4 << 20);
    s.connect("127.0.0.1", l.port);
    ASSERT_TRUE(pumpUntil([&] { return s.connected(); }));
    int peer = l.accept();
    // Reading must not block: when the peer has caught up, recv returns -1 and the inner loop
    // gives up for this round.
    fcntl(peer, F_SETFL, O_NONBLOCK);
    std::vector<uint8_t> block(16 * 1024, 'z');
    std::vector<char> sink(16 * 1024);
    size_t read = 0;
    // The peer lags behind by a steady amount but takes as much as it is given.
    for (int i = 0; i < 4000 && s.connected(); ++i) {
        s.writeBytes(block.data(), block.size());
        s.flush();
        // The first 64 blocks of 16 KiB are left unread, which puts the peer 1 MiB behind, well
        // within the limit of 4 MiB.
        if (i < 64) continue;
        // Takes up to one block for each block written, in as many pieces as recv returns, so the
        // lag stays about the same.
        for (size_t want = block.size(); want > 0;) {
            ssize_t n = ::recv(peer, sink.data(), want, 0);
            if (n <= 0) break;
            read += static_cast<size_t>(n);
            want -= static_cast<size_t>(n);
        }
        // Gives the socket a chance to send output that the flush could not pass on.
        ml.loop.pumpIo(0);
    }
    EXPECT_TRUE(s.connected());
    EXPECT_LE(s.bytesPending(), 4u << 20);
    // Shows that data really flowed: 4000 blocks are 62.5 MiB, so more than half of it was read.
    EXPECT_GT(read, 32u << 20);
    ::close(peer);
}

TEST_F(SocketTest, AWriteToAResetPeerIsToldOnALaterTurnNotInsideTheFlush) {
    Listener l;
    pf::Socket s;
    int errors = 0;
    s.addEventListener("ioError", [&](pf::Event&) { ++errors; });
    s.connect("127.0.0.1", l.port);
    ASSERT_TRUE(pumpUntil([&] { return s.connected(); }));
    int peer = l.accept();
    // Lingering switched on with a time of zero makes the close below reset the connection instead
    // of ending it in order.
    linger hard{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(peer);
    // The writer goes on to its end; the failure closes the socket at once and is told afterwards.
    for (int i = 0; i < 4 && s.connected(); ++i) {
        // The temporary vector lives until the end of this statement, so its data is valid for the
        // whole call.
        s.writeBytes(std::vector<uint8_t>(256, 'x').data(), 256);
        s.flush();
        EXPECT_EQ(errors, 0);
    }
    ASSERT_TRUE(pumpUntil([&] { return errors > 0; }));
    // Lets the remaining work run, to show that the failure is told once and not again.
    ml.settle();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(s.connected());
}

TEST(SocketWithoutLoop, ClosingWithUnsentOutputNeedsNoLoop) {
    Listener l;
    // A loop owned by the test and not by a fixture, so that it can be destroyed while the socket
    // still exists.
    auto loop = std::make_unique<pf::EventLoop>(std::make_shared<pf::ManualClock>());
    loop->makeCurrent();
    auto s = std::make_unique<pf::Socket>();
    s->connect("127.0.0.1", l.port);
    for (int i = 0; i < 1000 && !s->connected(); ++i) loop->pumpIo(5);
    ASSERT_TRUE(s->connected());
    int peer = l.accept();  // and never read, so output stays unsent
    std::vector<uint8_t> block(64 * 1024, 'w');
    // 200 blocks of 64 KiB, 12.5 MiB in all, are meant to be more than the system's buffers take;
    // the check on bytesPending() confirms that some is left over.
    for (int i = 0; i < 200; ++i) s->writeBytes(block.data(), block.size());
    s->flush();
    ASSERT_GT(s->bytesPending(), 0u);
    loop.reset();  // as at the end of a process
    // Closing has unsent output to deal with but no loop to post to, and must not throw. The
    // destructor then runs on a socket that is already closed.
    EXPECT_NO_THROW(s->close());
    EXPECT_NO_THROW(s.reset());
    ::close(peer);
}

}  // namespace
