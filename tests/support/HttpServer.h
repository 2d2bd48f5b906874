#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Owner.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace zt::test {

/// A loopback HTTP server on 127.0.0.1 for tests of the web clients: fixed answers, error statuses,
/// truncated bodies and answers held back until the test releases them. It serves on the loop of
/// the thread that makes it, as the fake game server does: a request is answered while the test
/// pumps that loop, so that an answer never waits for another thread however busy the machine is.
class HttpServer {
  public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:port"
    std::string base() const;

    /// Answers GET and POST of the path (without query) with the handler.
    void on(const std::string& path, Handler handler);
    /// A fixed answer.
    void serve(const std::string& path, int status, const std::string& body,
               const std::string& contentType = "text/plain");
    /// Announces declaredLength bytes, sends only the body, then drops the connection.
    void serveTruncated(const std::string& path, size_t declaredLength, const std::string& body);
    /// A fixed answer that waits until release() (or the server's end).
    void serveHeld(const std::string& path, const std::string& body);
    void release();
    /// Lets the held answers of one path go; later requests of it are still held until release().
    void release(const std::string& path);

    /// Requests received so far, as "METHOD path?query" (query empty: no "?"), and POST bodies.
    std::vector<std::string> requests() const { return requests_; }
    std::vector<std::string> bodies() const { return bodies_; }
    int hits(const std::string& path) const;

    /// A loopback port where nothing listens (a connection is refused).
    static int refusedPort();

  private:
    /// What goes back on a connection: the bytes, whether it ends after them, whether they wait for
    /// release().
    struct Reply {
        std::string bytes;
        bool close = true;
        bool held = false;
    };
    using Route = std::function<Reply(const httplib::Request&)>;
    struct Connection {
        int fd = -1;
        uint64_t watch = 0;
        std::string in;
        std::string out;
        bool continued = false;  // "100 Continue" sent
        bool answered = false;
        bool closeAfterOut = false;
        bool held = false;
        std::string path;
    };

    void onAccept();
    void onEvent(int fd, int events);
    void readFrom(Connection& c);
    /// Parses a whole request off the buffer and answers it; false while it is incomplete.
    bool answerRequest(Connection& c);
    Reply dispatch(const httplib::Request& req);
    void send(Connection& c, std::string bytes, bool close);
    void flush(Connection& c);
    void drop(int fd);

    int listenFd_ = -1;
    uint64_t listenWatch_ = 0;
    int port_ = 0;
    bool released_ = false;
    std::map<int, Connection> connections_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::vector<std::string> bodies_;
    std::map<std::string, int> hits_;
    pf::Owner owner_;
};

}  // namespace zt::test
