/*
 * Runs a small HTTP server on the current event loop with non-blocking sockets. An accepted
 * connection gathers bytes until a whole request is in its buffer; the request is parsed, logged
 * and matched to a route, and the route's reply is queued and written as fast as the socket takes
 * it. The table of connections, keyed by descriptor, is the shared state: writing can close a
 * connection and erase its entry, so code that goes on afterwards looks the descriptor up again. A
 * connection carries one answer, and a held one stays queued until it is released.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/loop/EventLoop.h"

namespace zt::test {

namespace {

std::string reason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

std::string lowered(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

/// The status line and headers of an answer, with its length and the end of the connection.
std::string head(int status, const httplib::Headers& headers, size_t length) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    for (const auto& [k, v] : headers) {
        const std::string key = lowered(k);
        // Both are written below from the real values; a handler's own copy would give the client
        // two, perhaps contradicting, lines.
        if (key != "content-length" && key != "connection") out += k + ": " + v + "\r\n";
    }
    return out + "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
}

}  // namespace

HttpServer::HttpServer() {
    // Non-blocking, so that the accept loop ends with an error instead of stalling the thread once
    // no client is waiting.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("test HTTP server cannot bind");
    // The port was left at 0, which lets the system pick a free one; the chosen number is read
    // back here.
    socklen_t len = sizeof a;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    listenWatch_ = pf::EventLoop::current().watchFd(
        listenFd_, pf::FdRead, [this](int) { onAccept(); }, owner_);
}

HttpServer::~HttpServer() {
    while (!connections_.empty()) drop(connections_.begin()->first);
    // The loop may already be gone when the server ends, so it is asked for without requiring one.
    if (auto* loop = pf::EventLoop::currentOrNull()) loop->unwatchFd(listenWatch_);
    ::close(listenFd_);
}

std::string HttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

// A later call for the same path replaces the earlier route. The handler runs at each request, not
// here, so what it captures must live as long as the route.
void HttpServer::on(const std::string& path, Handler handler) {
    routes_[path] = [handler = std::move(handler)](const httplib::Request& req) {
        httplib::Response res;
        handler(req, res);
        // A handler that sets no status leaves httplib's negative default, which is sent as 200.
        const int status = res.status < 0 ? 200 : res.status;
        return Reply{head(status, res.headers, res.body.size()) + res.body};
    };
}

void HttpServer::serve(const std::string& path, int status, const std::string& body,
                       const std::string& contentType) {
    on(path, [status, body, contentType](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, contentType.c_str());
    });
}

// The head announces more than follows: with a declared length of 100 and a body of 10 bytes, the
// client sees the connection end 90 bytes short.
void HttpServer::serveTruncated(const std::string& path, size_t declaredLength, const std::string& body) {
    routes_[path] = [declaredLength, body](const httplib::Request&) {
        // The connection is dropped before the announced end.
        return Reply{head(200, {{"Content-Type", "application/octet-stream"}}, declaredLength) + body};
    };
}

void HttpServer::serveHeld(const std::string& path, const std::string& body) {
    routes_[path] = [body](const httplib::Request&) {
        return Reply{head(200, {{"Content-Type", "text/plain"}}, body.size()) + body, true, true};
    };
}

void HttpServer::release() {
    // Stays set, so that requests for held paths arriving later are answered at once.
    released_ = true;
    // The descriptors are collected first because flush can erase a connection, which would break
    // a loop running over the map.
    std::vector<int> held;
    for (auto& [fd, c] : connections_)
        if (c.held) held.push_back(fd);
    for (int fd : held) {
        auto it = connections_.find(fd);
        if (it == connections_.end()) continue;
        it->second.held = false;
        flush(it->second);
    }
}

// Leaves released_ alone and matches the decoded path without its query, as it was stored when the
// request was answered.
void HttpServer::release(const std::string& path) {
    std::vector<int> held;
    for (auto& [fd, c] : connections_)
        if (c.held && c.path == path) held.push_back(fd);
    for (int fd : held) {
        auto it = connections_.find(fd);
        if (it == connections_.end()) continue;
        it->second.held = false;
        flush(it->second);
    }
}

int HttpServer::hits(const std::string& path) const {
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void HttpServer::onAccept() {
    // One readiness event can stand for several waiting clients, so it accepts until the call
    // fails.
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        Connection& c = connections_[fd];
        c.fd = fd;
        c.watch = pf::EventLoop::current().watchFd(
            fd, pf::FdRead, [this, fd](int events) { onEvent(fd, events); }, owner_);
    }
}

void HttpServer::onEvent(int fd, int events) {
    auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    Connection& c = it->second;
    if (events & pf::FdWrite) {
        flush(c);
        // The flush may have finished the answer and dropped the connection, leaving c dangling.
        if (connections_.find(fd) == connections_.end()) return;
    }
    if (events & (pf::FdRead | pf::FdHangup | pf::FdError)) readFrom(c);
}

void HttpServer::readFrom(Connection& c) {
    const int fd = c.fd;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            c.in.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EINTR)) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // The client went: whatever it still waited for goes with it.
        drop(fd);
        return;
    }
    // Bytes that arrive after the answer was made are kept in the buffer but start no second one.
    if (!c.answered) answerRequest(c);
}

// Called again after each read, it parses from the start of the buffer each time, and nothing is
// consumed until head and body are complete.
bool HttpServer::answerRequest(Connection& c) {
    const size_t end = c.in.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    httplib::Request req;
    size_t lineEnd = c.in.find("\r\n");
    const std::string first = c.in.substr(0, lineEnd);
    // The target lies between the first and the last space: in "GET /a?x=1 HTTP/1.1" these are at
    // 3 and 10, which gives the six characters "/a?x=1". With a single space both are equal and
    // the connection is dropped.
    const size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    if (sp1 == std::string::npos || sp2 <= sp1) {
        drop(c.fd);
        return false;
    }
    req.method = first.substr(0, sp1);
    const std::string target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    const size_t q = target.find('?');
    req.path = httplib::detail::decode_url(target.substr(0, q), false);
    if (q != std::string::npos) httplib::detail::parse_query_text(target.substr(q + 1), req.params);
    // The last header line ends exactly at end, so the step past its line break leaves the loop; a
    // request without headers never enters it.
    for (size_t at = lineEnd + 2; at < end;) {
        const size_t next = c.in.find("\r\n", at);
        const std::string line = c.in.substr(at, next - at);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ') ++v;
            req.headers.emplace(line.substr(0, colon), line.substr(v));
        }
        at = next + 2;
    }
    size_t length = 0;
    if (req.has_header("Content-Length")) length = std::stoul(req.get_header_value("Content-Length"));
    // The 4 is the blank line's "\r\n\r\n": with end at 60 and a length of 10, the request is
    // whole at 74 bytes.
    if (c.in.size() < end + 4 + length) {
        // curl waits for this before it sends a long body.
        if (!c.continued && lowered(req.get_header_value("Expect")) == "100-continue") {
            // Set before the flush, so that further pieces of the same body do not send the line
            // again.
            c.continued = true;
            c.out += "HTTP/1.1 100 Continue\r\n\r\n";
            flush(c);
        }
        return false;
    }
    req.body = c.in.substr(end + 4, length);
    if (req.method == "POST" &&
        req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
        httplib::detail::parse_query_text(req.body, req.params);
    // Set before the handler runs, so that no later read answers this request twice.
    c.answered = true;
    const int fd = c.fd;
    Reply reply = dispatch(req);
    // The handler has run in between and may have led to a drop, so the connection is looked up
    // anew.
    auto it = connections_.find(fd);
    if (it == connections_.end()) return true;
    // Must be set before send, whose flush would otherwise write the answer straight away.
    it->second.held = reply.held && !released_;
    it->second.path = req.path;
    send(it->second, std::move(reply.bytes), reply.close);
    return true;
}

HttpServer::Reply HttpServer::dispatch(const httplib::Request& req) {
    static const std::string missing = "not found";
    const Reply notFound{head(404, {{"Content-Type", "text/plain"}}, missing.size()) + missing};
    if (req.method != "GET" && req.method != "POST") return notFound;
    std::string query;
    // Built from the decoded parameters, so the fields of a form POST show up here too, as in
    // "POST /login?a=1".
    for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
    requests_.push_back(req.method + " " + req.path + (query.empty() ? "" : "?" + query));
    if (req.method == "POST") bodies_.push_back(req.body);
    // Counted before the route is looked up: a path answered with 404 has hits as well.
    ++hits_[req.path];
    auto it = routes_.find(req.path);
    if (it == routes_.end()) return notFound;
    // A copy: the handler may set the path's answer anew.
    const Route route = it->second;
    return route(req);
}

void HttpServer::send(Connection& c, std::string bytes, bool close) {
    c.out += bytes;
    c.closeAfterOut = close;
    flush(c);
}

void HttpServer::flush(Connection& c) {
    if (c.held) return;
    // Kept apart from c, which is gone once drop has erased the entry.
    const int fd = c.fd;
    while (!c.out.empty()) {
        const ssize_t n = ::send(fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The socket's buffer is full; the rest stays in out, and onEvent resumes here when
            // the socket can be written.
            pf::EventLoop::current().updateFd(c.watch, pf::FdRead | pf::FdWrite);
            return;
        }
        drop(fd);
        return;
    }
    // Write events are no longer wanted: an idle socket is nearly always writable and would keep
    // waking the loop.
    pf::EventLoop::current().updateFd(c.watch, pf::FdRead);
    if (c.answered && c.closeAfterOut) drop(fd);
}

void HttpServer::drop(int fd) {
    auto it = connections_.find(fd);
    if (it == connections_.end()) return;
    // The watch goes before the close, since the system may give the same descriptor number to the
    // next connection.
    if (auto* loop = pf::EventLoop::currentOrNull()) loop->unwatchFd(it->second.watch);
    ::close(fd);
    connections_.erase(it);
}

int HttpServer::refusedPort() {
    // Bound but never listening, for the program's whole run: nothing answers there, and no server
    // of another test program can take the port meanwhile.
    static const int port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 again lets the system choose; the static keeps that one choice for every call.
        addr.sin_port = 0;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        return static_cast<int>(ntohs(addr.sin_port));
    }();
    return port;
}

}  // namespace zt::test
