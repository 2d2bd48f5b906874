/*
 * Asks the override service for one bundle file's lines, sending the stored version along so that
 * the service can answer with an empty body when nothing is newer. The constructor starts the
 * request, and the answer arrives later as an event. A body with text is stored and handed over,
 * while an empty one brings the stored copy into use. Both ways end in handOver(), which parses
 * the text and calls the callback.
 */
#include "utils/RemoteConfig.h"

#include <mutex>

#include "platform/loop/Trace.h"
#include "platform/net/URLLoader.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/SiteDownload.h"
#include "utils/ZTStringUtils.h"

#include <cstdlib>

namespace zt {

namespace {
// A deployment may name another service; nothing waits on the answer, so an
// address that does not answer only costs the overrides.
std::string& base() {
    static std::string b = RemoteConfig::defaultServiceBase();
    return b;
}
}  // namespace

std::string RemoteConfig::defaultServiceBase() {
    const char* env = std::getenv("ZT_BUNDLE_OVERRIDES_URL");
    // A variable that is set but empty still counts: it gives an empty base, which turns requests
    // off.
    return env ? env : DEFAULT_SERVICE_BASE;
}

void RemoteConfig::setServiceBase(std::string b) {
    base() = std::move(b);
}
std::string RemoteConfig::serviceBase() {
    return base();
}

RemoteConfig::RemoteConfig(std::string fileName, std::function<void(const pf::Map&)> callback)
    : fileName_(std::move(fileName)), callback_(std::move(callback)) {
    // With no address or no event loop on this thread the request is never started, and the
    // callback is never called.
    if (base().empty() || !pf::EventLoop::currentOrNull()) {
        finished_ = true;
        return;
    }
    std::string version = Register::getInstance().get("RemoteConfigVersion_" + fileName_, "0").toText();
    // For the file name "cards" with no stored version, the base is followed by
    // "zt_cards?version=0".
    std::string url = base() + "zt_" + fileName_ + "?version=" + version;
    loader_ = std::make_unique<pf::URLLoader>();
    // Both listeners are added before load(), so no event can come ahead of them. They capture a
    // bare this.
    loader_->addEventListener(pf::Event::COMPLETE, [this](pf::Event&) { onAnswer(loader_->text()); });
    loader_->on<pf::ErrorEvent>(pf::ErrorEvent::IO_ERROR, [this](pf::ErrorEvent& e) { onFailure(e.text()); });
    try {
        loader_->load(pf::URLRequest(url));
    } catch (const std::exception&) {
        finished_ = true;
        pf::trace("Error loading URL: " + url, Logger::traceLevel(SiteDownload::failureLevel()));
    }
}

RemoteConfig::~RemoteConfig() = default;

std::shared_ptr<pf::Map> RemoteConfig::parse(const std::string& text) {
    auto out = pf::Map::make();
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        size_t c1 = line.find(':');
        std::string key = ZTStringUtils::trim(line.substr(0, c1));
        std::string value;
        // For "speed: 5: note" the colons stand at 5 and 8, so two characters from position 6 are
        // taken and trimmed to "5". A line without a colon becomes a key with an empty value.
        if (c1 != std::string::npos) {
            size_t c2 = line.find(':', c1 + 1);
            value = ZTStringUtils::trim(
                line.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1));
        }
        out->put(key, ZTStringUtils::replaceEscapedNewlines(value));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

void RemoteConfig::onAnswer(const std::string& body) {
    finished_ = true;
    if (!body.empty()) {
        // Changes memory only; the save() in handOver() writes the body and its version together.
        Register::getInstance().setValue("RemoteConfigData_" + fileName_, body);
        handOver(body, true);
        return;
    }
    pf::Value stored = Register::getInstance().getValue("RemoteConfigData_" + fileName_);
    if (!stored.isNullish()) handOver(stored.toText(), false);
}

void RemoteConfig::onFailure(const std::string& error) {
    finished_ = true;
    // Nothing is handed over, not even the stored copy: the bundle keeps its file's values.
    pf::trace("Error loading config: " + error, Logger::traceLevel(SiteDownload::failureLevel()));
}

void RemoteConfig::handOver(const std::string& text, bool fromService) {
    if (done_) return;
    std::shared_ptr<pf::Map> pairs;
    try {
        pairs = parse(text);
    } catch (const std::exception& e) {
        pf::trace(std::string("Error parsing config overrides of ") + fileName_ + ": " + e.what());
        return;
    }
    if (fromService) {
        auto& reg = Register::getInstance();
        // An answer without a version clears the stored one, so the next request sends version 0
        // again. The stored copy skips this block, as its version was dealt with when it arrived.
        pf::Value version = pairs->getValue(VERSION_KEY);
        if (version.isNullish())
            reg.deleteKey("RemoteConfigVersion_" + fileName_);
        else
            reg.setValue("RemoteConfigVersion_" + fileName_, version.toText());
        reg.save();
    }
    // Set before the callback runs, so nothing the callback sets off can cause a second handover.
    done_ = true;
    if (callback_) callback_(*pairs);
}

}  // namespace zt
