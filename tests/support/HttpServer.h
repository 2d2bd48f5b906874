#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zt::test {

/// A loopback HTTP server on 127.0.0.1 (its own thread) for tests of the web
/// clients: fixed answers, error statuses, truncated bodies and answers held
/// back until the test releases them.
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

    /// Requests received so far, as "METHOD path?query" (query empty: no "?"), and POST bodies.
    std::vector<std::string> requests() const;
    std::vector<std::string> bodies() const;
    int hits(const std::string& path) const;

    /// A loopback port where nothing listens (a connection is refused).
    static int refusedPort();

  private:
    void dispatch(const httplib::Request& req, httplib::Response& res);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
    bool stopping_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<std::string> requests_;
    std::vector<std::string> bodies_;
    std::map<std::string, int> hits_;
};

}  // namespace zt::test
