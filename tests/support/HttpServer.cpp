#include "support/HttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zt::test {

HttpServer::HttpServer() : server_(std::make_unique<httplib::Server>()) {
    auto h = [this](const httplib::Request& req, httplib::Response& res) { dispatch(req, res); };
    server_->Get(".*", h);
    server_->Post(".*", h);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test HTTP server cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string HttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void HttpServer::on(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

void HttpServer::serve(const std::string& path, int status, const std::string& body,
                       const std::string& contentType) {
    on(path, [status, body, contentType](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, contentType.c_str());
    });
}

void HttpServer::serveTruncated(const std::string& path, size_t declaredLength, const std::string& body) {
    on(path, [declaredLength, body](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.set_content_provider(declaredLength, "application/octet-stream",
                                 [body](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size());
                                     return false;  // drop the connection before the announced end
                                 });
    });
}

void HttpServer::serveHeld(const std::string& path, const std::string& body) {
    on(path, [this, body](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return releasedFlag_ || stopping_; });
        res.status = 200;
        res.set_content(body, "text/plain");
    });
}

void HttpServer::release() {
    {
        std::lock_guard lock(mutex_);
        releasedFlag_ = true;
    }
    released_.notify_all();
}

void HttpServer::dispatch(const httplib::Request& req, httplib::Response& res) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        std::string query;
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        requests_.push_back(req.method + " " + req.path + (query.empty() ? "" : "?" + query));
        if (req.method == "POST") bodies_.push_back(req.body);
        ++hits_[req.path];
        auto it = handlers_.find(req.path);
        if (it != handlers_.end()) handler = it->second;
    }
    if (handler) {
        handler(req, res);
    } else {
        res.status = 404;
        res.set_content("not found", "text/plain");
    }
}

std::vector<std::string> HttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> HttpServer::bodies() const {
    std::lock_guard lock(mutex_);
    return bodies_;
}

int HttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int HttpServer::refusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(fd);  // bound but never listening, and now closed: nothing answers there
    return port;
}

}  // namespace zt::test
