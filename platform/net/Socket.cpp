/*
 * Runs a TCP connection as a state machine on the event loop: connect() resolves the host,
 * startConnect() opens the descriptor, and onFd() handles its readiness events from then on.
 * readAvailable() collects arriving bytes in in_; written bytes wait in out_, whose first outSent_
 * bytes the kernel has taken, until flush() or the watcher calls onWritable(). Failures, closes
 * and the destructor meet in teardown(). Two guards filter late callbacks: alive_ tells whether
 * the object still exists, attempt_ whether the callback belongs to the present connection.
 * Listeners may close, reconnect or delete the socket while an event is dispatched.
 */
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace pf {

namespace {
constexpr size_t kReadChunk = 64 * 1024;

/// Resolves an IPv4 address; numeric hosts and "localhost" need no lookup.
bool resolveNow(const std::string& host, uint32_t& out) {
    if (host == "localhost") {
        out = htonl(INADDR_LOOPBACK);
        return true;
    }
    in_addr a{};
    if (inet_pton(AF_INET, host.c_str(), &a) == 1) {
        out = a.s_addr;
        return true;
    }
    return false;
}

std::string resolveBlocking(const std::string& host, uint32_t& out) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &res);
    if (rc != 0 || !res) return std::string("cannot resolve ") + host + ": " + gai_strerror(rc);
    out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(res);
    return {};
}
}  // namespace

Socket::Socket() = default;

Socket::~Socket() {
    *alive_ = false;
    teardown();
}

void Socket::connect(const std::string& host, int port) {
    if (port <= 0 || port > 65535) throw SocketIOError("Error #2003: Invalid socket port number specified.");
    teardown();
    host_ = host;
    port_ = port;
    in_.clear();
    out_.clear();
    outSent_ = 0;
    // A new number makes callbacks queued by an earlier connect() stale. They must test the alive
    // flag first, as attempt_ itself is gone once the object is.
    const uint64_t attempt = ++attempt_;
    auto alive = alive_;
    auto& loop = EventLoop::current();
    // One time-out covers both the lookup and the handshake, as connecting() is true in either
    // state; zero or less sets none.
    if (timeoutMs_ > 0) {
        timeoutTask_ = loop.schedule(timeoutMs_, [this, alive, attempt] {
            if (*alive && attempt == attempt_ && connecting())
                fail("Error #2031: Socket Error. Connect timed out.");
        });
    }
    uint32_t addr = 0;
    if (resolveNow(host, addr)) {
        state_ = State::Connecting;
        // Events always come on a later turn, never inside connect().
        loop.post([this, alive, attempt, addr] {
            if (*alive && attempt == attempt_) startConnect(addr, {}, attempt);
        });
        return;
    }
    // Name lookups block, so they run on a helper thread that posts back.
    state_ = State::Resolving;
    auto poster = loop.poster();
    std::thread([poster, host, alive, attempt, this] {
        uint32_t a = 0;
        std::string err = resolveBlocking(host, a);
        poster->post([=, this] {
            // A time-out closes the socket without changing attempt_, so the state test is what
            // drops a lookup that answers too late.
            if (*alive && attempt == attempt_ && state_ == State::Resolving) startConnect(a, err, attempt);
        });
    }).detach();
}

void Socket::startConnect(uint32_t addr, const std::string& resolveError, uint64_t attempt) {
    if (!resolveError.empty()) {
        fail("Error #2031: Socket Error. " + resolveError);
        return;
    }
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        fail(std::string("Error #2031: Socket Error. ") + std::strerror(errno));
        return;
    }
    int one = 1;
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port_));
    sa.sin_addr.s_addr = addr;
    state_ = State::Connecting;
    int rc = ::connect(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (rc < 0 && errno != EINPROGRESS) {
        fail(std::string("Error #2031: Socket Error. ") + std::strerror(errno));
        return;
    }
    auto alive = alive_;
    // A finished handshake, good or bad, shows as writable. A connect that succeeds at once takes
    // this path too, so its event still comes from onFd().
    watch_ = EventLoop::current().watchFd(fd_, FdWrite, [this, alive](int ev) {
        if (*alive) onFd(ev);
    });
}

void Socket::onFd(int events) {
    if (state_ == State::Connecting) {
        int err = 0;
        socklen_t len = sizeof err;
        // Being writable does not prove the connect worked: SO_ERROR holds the handshake's result,
        // 0 for success.
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
            fail(std::string("Error #2031: Socket Error. ") + std::strerror(err));
            return;
        }
        if (!(events & (FdWrite | FdError | FdHangup))) return;
        state_ = State::Connected;
        timeoutTask_.cancel();
        // Trades write interest for read interest; an idle connected socket is nearly always
        // writable and would keep waking the loop.
        updateWatch();
        auto alive = alive_;
        Event e(Event::CONNECT);
        dispatchEvent(e);
        if (!*alive) return;
        // Sends what the listener wrote without flushing. If it called close() or connect()
        // instead, out_ is empty and flush(), which throws when not connected, is not reached.
        if (out_.length() > outSent_) flush();
        return;
    }
    if (state_ != State::Connected) return;
    auto alive = alive_;
    if (events & FdWrite) {
        onWritable(false);
        if (!*alive || state_ != State::Connected) return;
    }
    // Hangup and error also take the read path, so bytes that came before the end are delivered
    // before the end is reported.
    if (events & (FdRead | FdHangup | FdError)) readAvailable();
}

void Socket::readAvailable() {
    auto alive = alive_;
    size_t got = 0;
    bool closedByPeer = false;
    // What is left after the budget stays in the kernel: the descriptor is
    // still readable, so the next turn reads on after the loop's other work.
    while (got < READ_BUDGET) {
        // Keep the buffer from growing without bound: drop what was read.
        if (in_.position() > 0 && in_.position() * 2 >= in_.length()) in_.compact();
        // The buffer is grown first and cut back to what came. Example: old is 100, want is 65536
        // and 10000 bytes arrive: the length ends at 10100, and the short read stops the loop
        // without another system call.
        const size_t want = std::min(kReadChunk, READ_BUDGET - got);
        size_t old = in_.length();
        in_.bytes().resize(old + want);
        ssize_t n = ::recv(fd_, in_.data() + old, want, 0);
        if (n > 0) {
            in_.bytes().resize(old + static_cast<size_t>(n));
            got += static_cast<size_t>(n);
            if (static_cast<size_t>(n) < want) break;
            continue;
        }
        in_.bytes().resize(old);
        if (n == 0) {
            closedByPeer = true;
            break;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        // An error with nothing read becomes "ioError". After some data, that data is delivered
        // first and the connection then ends with "close".
        if (got == 0) {
            fail(std::string("Error #2031: Socket Error. ") + std::strerror(errno));
            return;
        }
        closedByPeer = true;
        break;
    }
    if (got > 0) {
        ProgressEvent e(ProgressEvent::SOCKET_DATA, static_cast<double>(got), 0);
        dispatchEvent(e);
        if (!*alive) return;
    }
    if (closedByPeer && state_ == State::Connected) peerClosed();
}

void Socket::peerClosed() {
    teardown();
    Event e(Event::CLOSE);
    dispatchEvent(e);
}

// teardown() comes before the event, so a listener can call connect() again at once without its
// new state being wiped.
void Socket::fail(const std::string& text) {
    teardown();
    ErrorEvent e(ErrorEvent::IO_ERROR, text, 2031);
    dispatchEvent(e);
}

// Can run in any state and more than once. It leaves both buffers alone, so bytes that have
// arrived can still be read in a "close" listener; connect() clears them.
void Socket::teardown() {
    timeoutTask_.cancel();
    waitingWritable_ = false;
    if (watch_) {
        // Unwatched before the descriptor is closed, because the kernel may soon give the same
        // number to another file.
        if (auto* loop = EventLoop::currentOrNull()) loop->unwatchFd(watch_);
        watch_ = 0;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    state_ = State::Closed;
}

void Socket::close() {
    // Best effort for the last bytes. Closing reports nothing and needs no
    // loop: it also runs when the loop has already gone.
    while (state_ == State::Connected && outSent_ < out_.length()) {
        ssize_t n = ::send(fd_, out_.data() + outSent_, out_.length() - outSent_, MSG_NOSIGNAL);
        if (n > 0) {
            outSent_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    // Makes a pending lookup, connect or failLater() report stale, so none of them can raise an
    // event after the close.
    ++attempt_;
    teardown();
    out_.clear();
    outSent_ = 0;
}

void Socket::failLater(const std::string& text) {
    // The report carries the new number, so a connect() or close() made before it runs cancels it.
    const uint64_t attempt = ++attempt_;
    teardown();
    out_.clear();
    outSent_ = 0;
    auto alive = alive_;
    if (auto* loop = EventLoop::currentOrNull())
        loop->post([this, alive, attempt, text] {
            if (!*alive || attempt != attempt_) return;
            ErrorEvent e(ErrorEvent::IO_ERROR, text, 2031);
            dispatchEvent(e);
        });
}

void Socket::overflow() {
    // The write that passed the limit is still on the stack.
    failLater("Error #2031: Socket Error. The peer does not read.");
}

void Socket::readBytes(ByteArray& dest, size_t offset, size_t n) {
    in_.readBytes(dest, offset, n);
}

void Socket::checkWritable() const {
    if (state_ != State::Connected)
        throw SocketIOError("Error #2002: Operation attempted on invalid socket.");
}

// The writers move to the end of out_ first, so values line up in call order. While the watcher is
// sending a backlog, new bytes go out with it, even before the next flush().
void Socket::writeByte(int v) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeByte(v);
}
void Socket::writeShort(int v) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeShort(v);
}
void Socket::writeInt(int32_t v) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeInt(v);
}
void Socket::writeUnsignedInt(uint32_t v) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeUnsignedInt(v);
}
void Socket::writeFloat(float f) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeFloat(f);
}
void Socket::writeDouble(double d) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeDouble(d);
}
void Socket::writeUTF(const std::string& s) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeUTF(s);
}
void Socket::writeUTFBytes(const std::string& s) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeUTFBytes(s);
}
void Socket::writeBytes(const ByteArray& b, size_t offset, size_t n) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeBytes(b, offset, n);
}
void Socket::writeBytes(const uint8_t* p, size_t n) {
    checkWritable();
    out_.setPosition(out_.length());
    out_.writeBytes(p, n);
}

void Socket::flush() {
    checkWritable();
    if (waitingWritable_) {
        // The kernel took nothing the last time: the watcher sends when it can.
        // Meanwhile only the bound is checked, not one system call per write.
        if (outputLimit_ > 0 && out_.length() - outSent_ > outputLimit_) overflow();
        return;
    }
    onWritable(true);
}

void Socket::onWritable(bool inCaller) {
    waitingWritable_ = false;
    while (outSent_ < out_.length()) {
        ssize_t n = ::send(fd_, out_.data() + outSent_, out_.length() - outSent_, MSG_NOSIGNAL);
        if (n > 0) {
            outSent_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitingWritable_ = true;
            break;
        }
        const std::string text = std::string("Error #2031: Socket Error. ") + std::strerror(errno);
        if (inCaller)
            failLater(text);
        else
            fail(text);
        return;
    }
    if (outSent_ >= out_.length()) {
        out_.clear();
        outSent_ = 0;
    } else if (outSent_ * 2 >= out_.length()) {
        // A peer that reads slowly but never catches up: drop what it took.
        auto& b = out_.bytes();
        // Done only once at least half has gone, which keeps the cost of moving in proportion to
        // the bytes sent. With 1000 bytes buffered, 400 sent stay in place; at 500 sent, the other
        // 500 move to the front.
        b.erase(b.begin(), b.begin() + static_cast<long>(outSent_));
        outSent_ = 0;
        out_.setPosition(out_.length());
    }
    // Only unsent bytes count, and the limit itself is allowed: with a limit of 1000, 1000 waiting
    // bytes pass and 1001 close the socket.
    if (outputLimit_ > 0 && out_.length() - outSent_ > outputLimit_) {
        overflow();
        return;
    }
    updateWatch();
}

void Socket::updateWatch() {
    if (!watch_ || state_ != State::Connected) return;
    int ev = FdRead;
    if (outSent_ < out_.length()) ev |= FdWrite;
    if (auto* loop = EventLoop::currentOrNull()) loop->updateFd(watch_, ev);
}

}  // namespace pf
