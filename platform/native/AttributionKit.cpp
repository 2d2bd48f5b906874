/*
 * Holds attribution data in memory and passes resolved links to listeners. Links that arrive
 * before a successful initialise() wait in a list and are dispatched on a later turn once it
 * succeeds; after that each link gets its own posted dispatch. Events are refused until the kit is
 * initialised.
 */
#include "platform/native/AttributionKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"

namespace pf {

namespace {
std::unique_ptr<AttributionKit>& attributionKitSlot() {
    static std::unique_ptr<AttributionKit> k;
    return k;
}
// Percent-encodes each byte outside letters, digits and "-_.~", so a value cannot break the query
// apart: a space (0x20) becomes "%20" and "&" becomes "%26". The loop takes unsigned char because
// a negative value would give a wrong index after the shift and is not valid for isalnum.
std::string encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

AttributionKit& AttributionKit::instance() {
    if (!attributionKitSlot()) attributionKitSlot().reset(new AttributionKit());
    return *attributionKitSlot();
}

void AttributionKit::reset() {
    attributionKitSlot().reset();
}

bool AttributionKit::initialise(const std::string& appKey, const std::string& appSecret) {
    initialised_ = !appKey.empty() && !appSecret.empty();
    if (initialised_ && !waiting_.empty()) {
        EventLoop::current().post(
            [this] {
                // The list is emptied into a local before dispatching, so a listener that adds a
                // waiting link does not disturb the loop. If initialise() ran twice before this
                // turn, the second call finds nothing left to send.
                auto links = std::move(waiting_);
                waiting_.clear();
                for (auto& e : links) events_.dispatchEvent(*e);
            },
            owner_);
    }
    return initialised_;
}

void AttributionKit::deliverLink(const std::string& deepLink, const std::string& passthrough, bool deferred) {
    auto e = std::make_unique<LinkResolvedEvent>(deepLink, passthrough, deferred);
    if (!initialised_) {
        waiting_.push_back(std::move(e));
        return;
    }
    // Shared ownership keeps the event alive until the posted call has run and lets the lambda be
    // copied.
    std::shared_ptr<LinkResolvedEvent> shared(e.release());
    EventLoop::current().post([this, shared] { events_.dispatchEvent(*shared); }, owner_);
}

bool AttributionKit::sendEvent(const std::string& name,
                               const std::map<std::string, std::string>& attributes) {
    if (!initialised_ || failEvents) return false;
    sentEvents.emplace_back(name, attributes);
    return true;
}

void AttributionKit::createReferrerShortLink(const std::string& baseLink, const std::string& referrerName,
                                             const std::string& referrerId,
                                             const std::map<std::string, std::string>& passthrough,
                                             std::function<void(bool, const std::string&)> handler) {
    // A base of "base" gives "base?referrer_name=..."; "base?x=1" continues with "&". The base
    // itself is not encoded. The handler is called without a check, so it must not be empty.
    std::string link = baseLink + (baseLink.find('?') == std::string::npos ? "?" : "&") +
                       "referrer_name=" + encode(referrerName) + "&referrer_id=" + encode(referrerId);
    for (const auto& [k, v] : passthrough) link += "&" + encode(k) + "=" + encode(v);
    bool ok = initialised_ && !baseLink.empty();
    EventLoop::current().post([handler, ok, link] { handler(ok, ok ? link : "cannot create the link"); },
                              owner_);
}

}  // namespace pf
