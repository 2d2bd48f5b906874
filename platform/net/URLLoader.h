#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "platform/net/URLRequest.h"
#include "platform/value/ByteArray.h"

namespace pf {

/// A request that cannot start (bad address, no loop).
class URLLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// HTTP(S) client on the current loop (libcurl's multi interface, driven by
/// the loop's descriptor watchers), with the runtime's loader events:
/// "httpStatus" (HTTPStatusEvent) when an answer arrives, then "complete" for
/// a successful answer or "ioError" (ErrorEvent) for a failed request, an
/// HTTP error status (400 and above), a truncated body or the time-out.
/// Certificates are verified.
class URLLoader : public EventDispatcher {
  public:
    enum class DataFormat { TEXT, BINARY };

    URLLoader();
    ~URLLoader() override;

    DataFormat dataFormat = DataFormat::TEXT;

    /// Starts the request; a running one is dropped first. Throws
    /// URLLoadError when it cannot start.
    void load(const URLRequest& request);
    /// Drops a running request without an event.
    void close();
    bool loading() const { return multi_ != nullptr; }

    /// The answer's body as text (TEXT and BINARY alike).
    const std::string& text() const { return body_; }
    /// The answer's body as bytes.
    ByteArrayPtr bytes() const;
    int status() const { return status_; }
    const std::string& url() const { return url_; }

  private:
    static int onSocket(void* easy, int fd, int what, void* self, void* socketp);
    static int onTimer(void* multi, long timeoutMs, void* self);
    static size_t onData(char* p, size_t size, size_t n, void* self);

    void action(int fd, int bits);
    void checkDone();
    void finish(int curlCode, const std::string& reason);
    void cleanup();

    EventLoop* loop_ = nullptr;
    // Tells whether loop_ still exists when this loader outlives it.
    std::shared_ptr<LoopPoster> loopAlive_;
    Owner owner_;
    void* multi_ = nullptr;
    void* easy_ = nullptr;
    void* headers_ = nullptr;  // curl_slist
    int timerFd_ = -1;
    uint64_t timerWatch_ = 0;
    std::unordered_map<int, uint64_t> watches_;
    TaskHandle timeout_;
    std::string url_;
    std::string postBody_;
    std::string body_;
    int status_ = 0;
    std::shared_ptr<bool> alive_;
};

}  // namespace pf
