#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd); }
    int accept() { return ::accept(fd, nullptr, nullptr); }
};

class SocketTest : public zt::test::ManualLoopTest {};

}  // namespace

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
    s.writeInt(0x01020304);
    s.flush();
    char buf[5];
    ASSERT_EQ(::recv(peer, buf, 5, MSG_WAITALL), 5);
    EXPECT_EQ(buf[0], 'H');
    EXPECT_EQ(buf[4], 4);
    const char reply[] = {0, 0, 0, 9};
    ::send(peer, reply, 4, 0);
    ASSERT_TRUE(pumpUntil([&] { return s.bytesAvailable() >= 4; }));
    EXPECT_EQ(s.readInt(), 9);
    ::close(peer);
    ASSERT_TRUE(pumpUntil([&] { return !s.connected(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "socketData", "close"}));
    EXPECT_THROW(s.writeByte(1), pf::SocketIOError);
}

TEST_F(SocketTest, RefusedConnectionIsAnIoError) {
    int port;
    {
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
    ml.pumpFor(20);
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
    ml.pumpFor(20);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(s.connected());
}

TEST_F(SocketTest, BadPortCannotStart) {
    pf::Socket s;
    EXPECT_THROW(s.connect("127.0.0.1", 0), pf::SocketIOError);
}
