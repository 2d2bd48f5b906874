#include "utils/ExtendedResource.h"

#include "platform/net/URLRequest.h"

#include <stdexcept>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/net/URLLoader.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {
std::unique_ptr<ExtendedResource>& instance() {
    static std::unique_ptr<ExtendedResource> i;
    return i;
}
ExtendedResource::AudioDecoder& decoder() {
    static ExtendedResource::AudioDecoder d;
    return d;
}
}  // namespace

ExtendedResource& ExtendedResource::getInstance(const std::string& baseAddress) {
    auto& i = instance();
    if (!i) {
        std::string base =
            baseAddress.empty() ? ResourceBundle::getConf("path_url_extended_bundle") : baseAddress;
        i.reset(new ExtendedResource(base));
    }
    return *i;
}

void ExtendedResource::resetInstance() {
    instance().reset();
}
void ExtendedResource::setAudioDecoder(AudioDecoder d) {
    decoder() = std::move(d);
}

ExtendedResource::ExtendedResource(std::string base) : base_(std::move(base)) {}
ExtendedResource::~ExtendedResource() = default;

double ExtendedResource::getPercentageLoadedIncludingDownloadedFails() const {
    uint32_t all = progress_.length();
    if (all == 0) return 0;
    uint32_t loaded = 0;
    for (const auto& [k, v] : progress_.entries())
        if (v.isBytes()) ++loaded;
    return static_cast<double>(loaded) / all;
}

void ExtendedResource::loadResourceList(const std::vector<std::string>& names, OnLoaded onLoaded,
                                        OnFailed onFailed, OnAnswer onAnswer, bool withLanguage) {
    if (names.empty()) throw std::invalid_argument("urlList is empty, you must put anything on this list");
    for (const auto& n : names) progress_.put(n, pf::Value::null());
    for (const auto& n : names) {
        getResource(
            n,
            [this, onLoaded, onFailed, onAnswer](const std::string& name, bool ok,
                                                 const pf::ByteArrayPtr& content) {
                progress_.put(name, ok ? pf::Value(content) : pf::Value(FAILED_TO_DOWNLOAD));
                double fraction = getPercentageLoadedIncludingDownloadedFails();
                if (onLoaded) {
                    if (ok)
                        onLoaded(name, content, fraction);
                    else if (onFailed)
                        onFailed(name, fraction);
                }
                if (onAnswer) onAnswer(progress_, fraction);
            },
            withLanguage);
    }
}

void ExtendedResource::loadResourceListAsAudio(const std::vector<std::string>& names, OnSound onLoaded,
                                               OnFailed onFailed, OnSounds onProgress, bool withLanguage) {
    if (!onLoaded || !onFailed || !onProgress)
        throw std::invalid_argument("all three callbacks must be given");
    auto sounds = pf::Map::make();
    loadResourceList(
        names,
        [sounds, onLoaded](const std::string& name, const pf::ByteArrayPtr& content, double fraction) {
            pf::Value sound = decoder() ? decoder()(*content) : pf::Value(content);
            sounds->put(name, sound);
            onLoaded(name, sound, fraction);
        },
        [onFailed](const std::string& name, double fraction) { onFailed(name, fraction); },
        [sounds, onProgress](const pf::Map&, double fraction) { onProgress(*sounds, fraction); },
        withLanguage);
}

void ExtendedResource::getResource(const std::string& name, Answer answer, bool withLanguage) {
    // A file never stored has no store to read: none is made for it until its download ends.
    if (Register::exists(name + ".ztreg")) {
        Register store(name + ".ztreg");
        pf::Value stored = store.getValue(name);
        store.close();
        if (stored.isBytes()) {
            answer(name, true, stored.bytes());
            return;
        }
    }
    progress_.put(name, FILE_IS_DOWNLOADING);
    std::string url = base_ + (withLanguage ? ResourceBundle::getUserPreferredLocale() : std::string()) +
                      "/" + pf::URLRequest::escape(name);
    enqueue(Entry{url, name, std::move(answer)});
}

void ExtendedResource::enqueue(Entry e) {
    queue_.push_back(std::move(e));
    if (!downloading_) startNext();
}

void ExtendedResource::startNext() {
    while (!queue_.empty() && !downloading_) {
        Entry& head = queue_.front();
        loader_ = std::make_unique<pf::URLLoader>();
        loader_->dataFormat = pf::URLLoader::DataFormat::BINARY;
        loader_->addEventListener(pf::Event::COMPLETE,
                                  [this](pf::Event&) { finishHead(true, loader_->bytes()); });
        loader_->addEventListener(pf::ErrorEvent::IO_ERROR,
                                  [this](pf::Event&) { finishHead(false, nullptr); });
        try {
            downloading_ = true;
            loader_->load(pf::URLRequest(head.url));
        } catch (const std::exception& e) {
            // A download that cannot start is answered as a failure; the queue goes on.
            downloading_ = false;
            // Those who asked for the file report failures as a group; the line is for the log.
            pf::trace(std::string("cannot start the download of ") + head.name + ": " + e.what(),
                      pf::TraceLevel::Detail);
            Entry failed = std::move(head);
            queue_.pop_front();
            failed.answer(failed.name, false, nullptr);
        }
    }
}

void ExtendedResource::finishHead(bool success, const pf::ByteArrayPtr& bytes) {
    if (queue_.empty()) return;
    Entry& done = queue_.front();
    {
        // The store is opened only now: a long queue holds no open files while it waits.
        Register store(done.name + ".ztreg");
        if (success) {
            store.setValue(done.name, bytes);
        } else {
            store.setValue(done.name, FAILED_TO_DOWNLOAD);
            // Those who asked for the file report failures as a group; the line is for the log.
            pf::trace("binary file download error, filename: " + done.name, pf::TraceLevel::Detail);
        }
        store.save();
        store.close();
    }
    // The loader that called us must outlive this event: drop it on a later turn.
    if (auto* loop = pf::EventLoop::currentOrNull()) {
        std::shared_ptr<pf::URLLoader> old(loader_.release());
        loop->post([old] {});
    }
    // Answered while this entry still heads the queue and counts as downloading: a request made
    // from the answer waits behind it.
    Answer answer = done.answer;
    const std::string name = done.name;
    answer(name, success, success ? bytes : nullptr);
    downloading_ = false;
    queue_.pop_front();
    startNext();
}

}  // namespace zt
