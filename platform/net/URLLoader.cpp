/*
 * Runs one HTTP request at a time by joining libcurl's multi interface to the event loop. curl
 * names the descriptors to watch through onSocket() and its next wake-up through onTimer(); when
 * either is due, action() lets curl work and checkDone() looks for the result. finish() is the one
 * place that reports an outcome, reached from curl or from the request's own time-out. cleanup()
 * releases everything and comes before each new request and before the final events.
 */
#include "platform/net/URLLoader.h"

#include <curl/curl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <mutex>

#include "platform/net/HTTPStatusEvent.h"

namespace pf {

namespace {
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
CURLM* M(void* p) {
    return static_cast<CURLM*>(p);
}
CURL* E(void* p) {
    return static_cast<CURL*>(p);
}
}  // namespace

URLLoader::URLLoader() : alive_(std::make_shared<bool>(true)) {}

URLLoader::~URLLoader() {
    *alive_ = false;
    cleanup();
}

ByteArrayPtr URLLoader::bytes() const {
    return std::make_shared<ByteArray>(reinterpret_cast<const uint8_t*>(body_.data()), body_.size());
}

void URLLoader::close() {
    cleanup();
}

// Tests each piece before freeing it, so it can run twice, on a loader that never started, or
// after a load() that got only half way.
void URLLoader::cleanup() {
    owner_.cancelAll();
    timeout_.cancel();
    if (loop_ && loopAlive_ && !loopAlive_->loop()) loop_ = nullptr;  // the loop went first
    if (loop_) {
        for (auto& [fd, id] : watches_) loop_->unwatchFd(id);
        if (timerWatch_) loop_->unwatchFd(timerWatch_);
    }
    // Emptied before curl shuts down: curl may call onSocket() with CURL_POLL_REMOVE during the
    // calls below, which then finds no entry to unwatch.
    watches_.clear();
    timerWatch_ = 0;
    // The order matters: the easy handle leaves the multi handle before either is freed, and the
    // header list goes after the easy handle that points to it.
    if (multi_ && easy_) curl_multi_remove_handle(M(multi_), E(easy_));
    if (easy_) curl_easy_cleanup(E(easy_));
    if (multi_) curl_multi_cleanup(M(multi_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
    easy_ = multi_ = headers_ = nullptr;
    // Closed last, as curl may still set its timer through onTimer() while its handles are taken
    // down.
    if (timerFd_ >= 0) ::close(timerFd_);
    timerFd_ = -1;
}

void URLLoader::load(const URLRequest& request) {
    cleanup();
    globalInit();
    loop_ = EventLoop::currentOrNull();
    if (!loop_) throw URLLoadError("no event loop on this thread");
    loopAlive_ = loop_->poster();
    if (request.url.rfind("http://", 0) != 0 && request.url.rfind("https://", 0) != 0)
        throw URLLoadError("unsupported address: " + request.url);
    body_.clear();
    status_ = 0;
    url_ = request.url;

    timerFd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (timerFd_ < 0 || !multi_ || !easy_) {
        cleanup();
        throw URLLoadError("cannot start a request");
    }
    std::string vars = request.encodedVariables();
    std::string target = request.url;
    const bool post = request.method == URLRequest::POST;
    if (!post && !vars.empty()) target += (target.find('?') == std::string::npos ? "?" : "&") + vars;
    CURL* e = E(easy_);
    curl_easy_setopt(e, CURLOPT_URL, target.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A request closed while its host name is still being looked up leaves the lookup to end on its
    // own thread: otherwise closing it waits on the event loop for the resolver's timeout (seconds
    // when no name server answers).
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &URLLoader::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    if (post) {
        // curl keeps only a pointer to the form body, so it lives in a member until the transfer
        // ends; the address is copied by curl and may be a local.
        postBody_ = vars;
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, postBody_.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody_.size()));
    }
    curl_slist* h = nullptr;
    for (const auto& [k, v] : request.headers) h = curl_slist_append(h, (k + ": " + v).c_str());
    headers_ = h;
    if (h) curl_easy_setopt(e, CURLOPT_HTTPHEADER, h);

    curl_multi_setopt(M(multi_), CURLMOPT_SOCKETFUNCTION, &URLLoader::onSocket);
    curl_multi_setopt(M(multi_), CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(M(multi_), CURLMOPT_TIMERFUNCTION, &URLLoader::onTimer);
    curl_multi_setopt(M(multi_), CURLMOPT_TIMERDATA, this);
    // curl's own timers run on real time: a timer descriptor wakes the loop.
    timerWatch_ = loop_->watchFd(
        timerFd_, FdRead,
        [this](int) {
            // Reading takes the expiry count off the descriptor, which would otherwise stay
            // readable and wake the loop again.
            uint64_t ticks;
            while (::read(timerFd_, &ticks, sizeof ticks) > 0) {
            }
            action(CURL_SOCKET_TIMEOUT, 0);
        },
        owner_.ref());
    // The request's own time-out runs on the loop's clock.
    timeout_ = loop_->schedule(
        request.timeoutMs, [this] { finish(CURLE_OPERATION_TIMEDOUT, "time-out"); }, owner_.ref());
    // Comes last because curl may call onTimer() from inside it. That timer starts the transfer:
    // it fires on the loop and leads to action() with CURL_SOCKET_TIMEOUT.
    if (curl_multi_add_handle(M(multi_), e) != CURLM_OK) {
        cleanup();
        throw URLLoadError("cannot start a request to " + request.url);
    }
}

size_t URLLoader::onData(char* p, size_t size, size_t n, void* self) {
    auto* l = static_cast<URLLoader*>(self);
    // Returning any other count than the one received would make curl abort the transfer.
    l->body_.append(p, size * n);
    return size * n;
}

int URLLoader::onSocket(void*, int fd, int what, void* self, void*) {
    auto* l = static_cast<URLLoader*>(self);
    if (!l->loop_) return 0;
    auto it = l->watches_.find(fd);
    if (what == CURL_POLL_REMOVE) {
        if (it != l->watches_.end()) {
            l->loop_->unwatchFd(it->second);
            l->watches_.erase(it);
        }
        return 0;
    }
    int events = 0;
    if (what & CURL_POLL_IN) events |= FdRead;
    if (what & CURL_POLL_OUT) events |= FdWrite;
    if (it != l->watches_.end()) {
        l->loop_->updateFd(it->second, events);
    } else {
        l->watches_[fd] = l->loop_->watchFd(
            fd, events, [l, fd](int bits) { l->action(fd, bits); }, l->owner_.ref());
    }
    return 0;
}

int URLLoader::onTimer(void*, long timeoutMs, void* self) {
    auto* l = static_cast<URLLoader*>(self);
    // A one-shot timer: 1500 ms gives 1 s and 500000000 ns. A negative value leaves the fields at
    // zero, which disarms the timer, as curl asks when it has nothing to wait for.
    itimerspec spec{};
    if (timeoutMs >= 0) {
        // Zero would disarm the timer: fire as soon as possible instead.
        long ms = timeoutMs == 0 ? 0 : timeoutMs;
        spec.it_value.tv_sec = ms / 1000;
        spec.it_value.tv_nsec = (ms % 1000) * 1000000L;
        if (ms == 0) spec.it_value.tv_nsec = 1;
    }
    ::timerfd_settime(l->timerFd_, 0, &spec, nullptr);
    return 0;
}

void URLLoader::action(int fd, int bits) {
    if (!multi_) return;
    int flags = 0;
    if (bits & FdRead) flags |= CURL_CSELECT_IN;
    if (bits & FdWrite) flags |= CURL_CSELECT_OUT;
    if (bits & (FdError | FdHangup)) flags |= CURL_CSELECT_ERR;
    int running = 0;
    // curl may call onSocket(), onTimer() and onData() during this call. The result is looked up
    // only after it returns, as finish() frees the handles curl is using here.
    curl_multi_socket_action(M(multi_), fd, fd == CURL_SOCKET_TIMEOUT ? 0 : flags, &running);
    checkDone();
}

void URLLoader::checkDone() {
    if (!multi_) return;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(M(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        int code = msg->data.result;
        finish(code, curl_easy_strerror(msg->data.result));
        // finish() has freed the multi handle and the message, and a listener may have deleted the
        // loader, so the loop must not go round again.
        return;
    }
}

void URLLoader::finish(int curlCode, const std::string& reason) {
    // The time-out and curl can both try to end a request; the first one clears easy_ and the
    // second stops here.
    if (!easy_) return;
    long status = 0;
    // Has to be read before cleanup() frees the handle. A time-out then resets it to 0, so no
    // "httpStatus" is sent even if headers had arrived.
    curl_easy_getinfo(E(easy_), CURLINFO_RESPONSE_CODE, &status);
    if (curlCode == CURLE_OPERATION_TIMEDOUT) status = 0;
    status_ = static_cast<int>(status);
    cleanup();
    auto alive = alive_;
    if (status_ > 0) {
        HTTPStatusEvent se(status_);
        dispatchEvent(se);
        if (!*alive) return;
    }
    // Status 200 gives "httpStatus" and "complete"; 404 gives "httpStatus" and "ioError" with the
    // reason "HTTP status 404"; a body cut short after a 200 gives "httpStatus" and "ioError" with
    // curl's reason.
    if (curlCode == CURLE_OK && status_ < 400) {
        Event done(Event::COMPLETE);
        dispatchEvent(done);
        return;
    }
    std::string why = curlCode == CURLE_OK ? "HTTP status " + std::to_string(status_) : reason;
    ErrorEvent err(ErrorEvent::IO_ERROR, "Error #2032: Stream Error. URL: " + url_ + " (" + why + ")", 2032);
    dispatchEvent(err);
}

}  // namespace pf
