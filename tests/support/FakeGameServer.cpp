#include "support/FakeGameServer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <stdexcept>

#include "platform/value/Utf8Text.h"
#include "serialization/Serializer.h"

namespace zt::test {

FakeGameServer::FakeGameServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 8) != 0)
        throw std::runtime_error("fake server cannot listen");
    socklen_t len = sizeof a;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    listenWatch_ = pf::EventLoop::current().watchFd(
        listenFd_, pf::FdRead, [this](int) { onAccept(); }, owner_);
}

FakeGameServer::~FakeGameServer() {
    stop();
    if (reservedFd_ >= 0) ::close(reservedFd_);
}

void FakeGameServer::stop() {
    closeClient();
    if (listenFd_ >= 0) {
        pf::EventLoop::current().unwatchFd(listenWatch_);
        ::close(listenFd_);
        listenFd_ = -1;
        reservedFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        setsockopt(reservedFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port_));
        if (::bind(reservedFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error("the stopped fake server cannot keep its port");
    }
}

void FakeGameServer::onAccept() {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    closeClient();  // one client at a time: the newest wins
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    client_ = fd;
    ++accepted_;
    in_.clear();
    clientWatch_ = pf::EventLoop::current().watchFd(
        fd, pf::FdRead, [this](int events) { onClientEvent(events); }, owner_);
    updateClientWatch();
}

void FakeGameServer::onClientEvent(int events) {
    if (events & pf::FdWrite) writeFlood();
    if (client_ >= 0 && reading_ && (events & (pf::FdRead | pf::FdHangup | pf::FdError))) onClientData();
}

void FakeGameServer::updateClientWatch() {
    if (client_ < 0) return;
    int events = (reading_ ? pf::FdRead : 0) | (floodUnit_.empty() ? 0 : pf::FdWrite);
    pf::EventLoop::current().updateFd(clientWatch_, events);
}

void FakeGameServer::setReading(bool on) {
    reading_ = on;
    updateClientWatch();
}

void FakeGameServer::flood(std::vector<uint8_t> unit) {
    floodUnit_ = std::move(unit);
    floodOut_.clear();
    floodOutSent_ = 0;
    updateClientWatch();
}

void FakeGameServer::floodFromProcess(std::vector<uint8_t> unit) {
    if (client_ < 0 || flooder_ > 0 || unit.empty()) return;
    std::vector<uint8_t> block;
    while (block.size() < 256 * 1024) block.insert(block.end(), unit.begin(), unit.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only the client's connection stays open here, blocking, so that it is written without pause.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != client_) ::close(fd);
        ::fcntl(client_, F_SETFL, ::fcntl(client_, F_GETFL) & ~O_NONBLOCK);
        while (::send(client_, block.data(), block.size(), MSG_NOSIGNAL) > 0) {
        }
        ::_exit(0);
    }
    flooder_ = pid;
}

void FakeGameServer::endFlooder() {
    if (flooder_ > 0) {
        ::kill(flooder_, SIGKILL);
        ::waitpid(flooder_, nullptr, 0);
        flooder_ = -1;
    }
}

void FakeGameServer::stopFlood() {
    endFlooder();
    floodUnit_.clear();
    floodOut_.clear();
    floodOutSent_ = 0;
    updateClientWatch();
}

void FakeGameServer::writeFlood() {
    if (client_ < 0 || floodUnit_.empty()) return;
    for (;;) {
        if (floodOutSent_ >= floodOut_.size()) {
            // Whole units only, in blocks big enough to keep the kernel's buffers full.
            floodOut_.clear();
            floodOutSent_ = 0;
            while (floodOut_.size() < 256 * 1024)
                floodOut_.insert(floodOut_.end(), floodUnit_.begin(), floodUnit_.end());
        }
        ssize_t n =
            ::send(client_, floodOut_.data() + floodOutSent_, floodOut_.size() - floodOutSent_, MSG_NOSIGNAL);
        if (n > 0) {
            floodOutSent_ += static_cast<size_t>(n);
            floodSent_ += static_cast<uint64_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        closeClient();
        return;
    }
}

pf::Value FakeGameServer::hugeText(size_t bytes, char fill) {
    return pf::Value(std::string(bytes, fill));
}

pf::Value FakeGameServer::hugeList(size_t elements) {
    auto list = std::make_shared<pf::List>();
    list->reserve(elements);
    for (size_t i = 0; i < elements; ++i) list->push_back(pf::Value(static_cast<int>(i)));
    return pf::Value(list);
}

void FakeGameServer::closeClient() {
    endFlooder();
    floodOut_.clear();
    floodOutSent_ = 0;
    if (client_ < 0) return;
    pf::EventLoop::current().unwatchFd(clientWatch_);
    ::close(client_);
    client_ = -1;
}

void FakeGameServer::dropClient() {
    if (client_ < 0) return;
    // Read what is pending first: closing with unread bytes would reset the
    // connection instead of closing it.
    onClientData();
    if (client_ >= 0) ::shutdown(client_, SHUT_WR);
    closeClient();
}

void FakeGameServer::resetClient() {
    if (client_ < 0) return;
    linger hard{};
    hard.l_onoff = 1;
    hard.l_linger = 0;
    ::setsockopt(client_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    closeClient();
}

void FakeGameServer::onClientData() {
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::recv(client_, buf, sizeof buf, 0);
        if (n > 0) {
            in_.setPosition(in_.length());
            in_.writeBytes(buf, static_cast<size_t>(n));
            raw_.insert(raw_.end(), buf, buf + n);
            continue;
        }
        if (n == 0) {
            closeClient();
            break;
        }
        if (errno == EINTR) continue;
        break;
    }
    parse();
}

void FakeGameServer::parse() {
    in_.setPosition(0);
    for (;;) {
        size_t start = in_.position();
        if (in_.bytesAvailable() < 1) break;
        uint8_t type = in_.readUnsignedByte();
        if (type == 'H') {
            ++heartBeats_;
            if (answerHeartBeats_) sendHeartBeat();
            continue;
        }
        if (type == 0xFF) {
            ++closeBytes_;
            continue;
        }
        if (type != 'm' && type != 'c') {
            problems_.push_back("stray byte " + std::to_string(type));
            continue;
        }
        if (in_.bytesAvailable() < 4) {
            in_.setPosition(start);
            break;
        }
        int32_t len = in_.readInt();
        if (len < 0 || in_.bytesAvailable() < static_cast<size_t>(len)) {
            in_.setPosition(start);
            break;
        }
        pf::ByteArray body(in_.data() + in_.position(), static_cast<size_t>(len));
        in_.setPosition(in_.position() + static_cast<size_t>(len));
        ReceivedCall c;
        try {
            c.withCallback = type == 'c';
            if (c.withCallback) c.callbackId = body.readInt();
            c.method = body.readUTF();
            // A real server's decoder refuses texts that are not UTF-8; this one reads them and says so.
            size_t malformed = pf::Utf8Text::valid(c.method) ? 0 : 1;
            int count = body.readUnsignedByte();
            for (int i = 0; i < count; ++i) c.args.push_back(Serializer::deserialize(body, &malformed));
            if (malformed) problems_.push_back(std::to_string(malformed) + " texts not UTF-8 in " + c.method);
            if (body.readUnsignedByte() != 'M') problems_.push_back("bad end byte in " + c.method);
            if (body.bytesAvailable() != 0) problems_.push_back("bytes after the end of " + c.method);
        } catch (const std::exception& e) {
            problems_.push_back(std::string("bad frame: ") + e.what());
            continue;
        }
        calls_.push_back(c);
        handle(c);
    }
    in_.compact();
}

void FakeGameServer::handle(const ReceivedCall& c) {
    if (!answering_) return;
    if (c.method == "MobileLoginHandler.checkNetworkVersion" && !handlers_.count(c.method)) {
        if (versionAnswer_ == VersionAnswer::Silent) return;
        sendResult(c.method, versionAnswer_ == VersionAnswer::Accept, c.callbackId);
        // On a later turn: this runs inside the parse of the client's bytes.
        if (dropAfterVersionCheck_) pf::EventLoop::current().post([this] { dropClient(); }, owner_);
        if (resetAfterVersionCheck_) pf::EventLoop::current().post([this] { resetClient(); }, owner_);
        return;
    }
    auto h = handlers_.find(c.method);
    if (h == handlers_.end()) return;
    auto reply = h->second(c);
    if (reply && c.withCallback) sendResult(c.method, *reply, c.callbackId);
}

void FakeGameServer::onCall(const std::string& method,
                            std::function<std::optional<pf::Value>(const ReceivedCall&)> handler) {
    handlers_[method] = std::move(handler);
}

void FakeGameServer::answer(const std::string& method, pf::Value result) {
    onCall(method, [result](const ReceivedCall&) { return std::optional<pf::Value>(result); });
}

std::vector<uint8_t> FakeGameServer::frame(const std::string& fullMethod, const pf::List& args,
                                           int32_t instanceId, uint8_t end) {
    pf::ByteArray body;
    body.writeUTF(fullMethod);
    body.writeByte(static_cast<int>(args.size()));
    // As a server that writes what it is given: texts that are not UTF-8 too.
    for (const auto& a : args) Serializer::serializeInto(body, a, false);
    if (instanceId != 0) {
        body.writeByte('I');
        body.writeInt(instanceId);
    }
    body.writeByte(end);
    pf::ByteArray out;
    out.writeByte('m');
    out.writeInt(static_cast<int32_t>(body.length()));
    out.writeBytes(body);
    return out.bytes();
}

void FakeGameServer::call(const std::string& fullMethod, pf::List args, int32_t instanceId) {
    writeOut(frame(fullMethod, args, instanceId));
}

void FakeGameServer::sendResult(const std::string& method, const pf::Value& result, int32_t callbackId) {
    call("DIVUSharedController.setMethodReturn", {method, result, callbackId});
}

void FakeGameServer::sendException(const std::string& method, const pf::Value& error, int32_t callbackId) {
    call("DIVUSharedController.setMethodException", {method, error, callbackId});
}

void FakeGameServer::sendHeartBeat() {
    writeOut({'H'});
}

bool FakeGameServer::roundTrip(ManualLoop& loop, int limitMs) {
    if (!clientConnected()) return false;
    const int before = heartBeatsReceived();
    sendHeartBeat();
    return loop.pumpUntil([&] { return heartBeatsReceived() > before || !clientConnected(); }, limitMs) &&
           clientConnected();
}

void FakeGameServer::sendRaw(const std::vector<uint8_t>& bytes) {
    writeOut(bytes);
}

void FakeGameServer::writeOut(const std::vector<uint8_t>& bytes) {
    if (client_ < 0) return;
    auto sendAll = [](int fd, const uint8_t* p, size_t n) {
        while (n > 0) {
            ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
            if (w > 0) {
                p += w;
                n -= static_cast<size_t>(w);
            } else if (w < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            } else {
                return;
            }
        }
    };
    sendAll(client_, bytes.data(), bytes.size());
}

int FakeGameServer::unsentBytes() const {
    int n = 0;
    return client_ >= 0 && ::ioctl(client_, SIOCOUTQ, &n) == 0 ? n : 0;
}

std::vector<ReceivedCall> FakeGameServer::callsOf(const std::string& method) const {
    std::vector<ReceivedCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace zt::test
