/*
 * Downloads pictures by address and keeps their bytes in a cache that bytes() reads. A fetch
 * counts what the cache lacks, starts the downloads and leaves the rest to settle, which stores
 * each result, counts it off and reports once through done_. There is one done_ at a time, so a
 * new fetch replaces the earlier callback without calling it. load stands apart: it touches
 * neither the count nor the cache, and its caller stores the bytes.
 */
#include "graphics/trophies/TrophyPictures.h"

#include "platform/loop/Event.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& picturesLog() {
    static Logger& log = Logger::getLogger("TrophyScreen");
    return log;
}

}  // namespace

pf::ByteArrayPtr TrophyPictures::bytes(const std::string& address) const {
    // Looked up with find, because the index operator would add an empty entry for an unknown
    // address.
    auto it = cache_.find(address);
    return it == cache_.end() ? nullptr : it->second;
}

void TrophyPictures::load(const std::string& address, std::function<void(pf::ByteArrayPtr)> loaded) {
    auto loader = std::make_unique<pf::URLLoader>();
    loader->dataFormat = pf::URLLoader::DataFormat::BINARY;
    pf::URLLoader* raw = loader.get();
    // The listener holds a plain pointer, which stays valid because loading_ owns the loader and
    // nothing here removes entries from it.
    raw->addEventListener(pf::Event::COMPLETE, [raw, loaded](pf::Event&) {
        if (loaded) loaded(raw->bytes());
    });
    raw->addEventListener("ioError", [address, loaded](pf::Event&) {
        picturesLog().warn("The trophy picture {} did not arrive", address);
        if (loaded) loaded(nullptr);
    });
    loading_.push_back(std::move(loader));
    ++downloads_;
    try {
        raw->load(pf::URLRequest(address));
    } catch (const std::exception& e) {
        picturesLog().warn("The trophy picture {} cannot be fetched: {}", address, e.what());
        // A load that throws is reported like a failed download, so the caller has one failure
        // case to handle.
        if (loaded) loaded(nullptr);
    }
}

void TrophyPictures::store(const std::string& address, pf::ByteArrayPtr bytes) {
    // Null bytes are ignored, so a failed download cannot overwrite a picture already held.
    if (bytes) cache_[address] = std::move(bytes);
}

void TrophyPictures::fetch(const std::vector<std::string>& addresses, std::function<void(bool)> done,
                           bool doneAtFirstFailure) {
    ++generation_;
    done_ = std::move(done);
    failed_ = false;
    doneAtFirstFailure_ = doneAtFirstFailure;
    const int generation = generation_;
    if (count_ == Count::OwnList) {
        // The set merges repeated addresses, while the other mode's vector keeps them: p, p, q
        // with nothing cached gives a count of 2 here and 3 there.
        waiting_.clear();
        for (const auto& a : addresses)
            if (!cache_.count(a)) waiting_.insert(a);
        pending_ = waiting_.size();
        if (waiting_.empty()) {
            // With everything cached, done runs before fetch returns, so the caller's state must
            // be ready before the call.
            if (done_) done_(true);
            return;
        }
        // Over a copy: a download that fails at once settles, and so changes the set, while it starts.
        const std::set<std::string> toStart = waiting_;
        // An address already on its way is not started again but stays in waiting_, so the earlier
        // download counts for this list when it settles.
        for (const auto& address : toStart)
            if (!inFlight_.count(address)) startDownload(address, generation);
        return;
    }
    std::vector<std::string> missing;
    for (const auto& a : addresses)
        if (!cache_.count(a)) missing.push_back(a);
    pending_ = missing.size();
    if (missing.empty()) {
        if (done_) done_(true);
        return;
    }
    for (const auto& address : missing) startDownload(address, generation);
}

void TrophyPictures::startDownload(const std::string& address, int generation) {
    auto loader = std::make_unique<pf::URLLoader>();
    loader->dataFormat = pf::URLLoader::DataFormat::BINARY;
    pf::URLLoader* raw = loader.get();
    // A download of an earlier list still keeps its bytes; whether it counts towards the list asked
    // now is settle's to say.
    raw->addEventListener(pf::Event::COMPLETE,
                          [this, raw, address](pf::Event&) { settle(address, raw->bytes()); });
    raw->addEventListener("ioError", [this, address, generation](pf::Event&) {
        picturesLog().warn("The trophy picture {} did not arrive", address);
        // Own-list failures always reach settle, which must clear the address from inFlight_;
        // otherwise a failure from a replaced fetch is dropped here.
        if (count_ == Count::OwnList || generation == generation_) settle(address, nullptr);
    });
    loading_.push_back(std::move(loader));
    ++downloads_;
    // Entered before the load starts, so that a load failing at once finds the address to erase;
    // added afterwards, it would block later fetches of that picture.
    if (count_ == Count::OwnList) inFlight_.insert(address);
    try {
        raw->load(pf::URLRequest(address));
    } catch (const std::exception& e) {
        picturesLog().warn("The trophy picture {} cannot be fetched: {}", address, e.what());
        settle(address, nullptr);
    }
}

// With three pictures pending and the first-failure option on, a failure of the second calls
// done(false) with one left. The third is still cached, but brings no second call because done_ is
// empty by then.
void TrophyPictures::settle(const std::string& address, pf::ByteArrayPtr bytes) {
    const bool arrived = bytes != nullptr;
    if (arrived) cache_[address] = std::move(bytes);
    if (count_ == Count::OwnList) {
        inFlight_.erase(address);
        // An earlier list's picture is kept but says nothing about the list asked now.
        if (waiting_.erase(address) == 0) return;
    }
    if (!arrived) failed_ = true;
    // Arrivals of earlier lists can outnumber the current count, and an unsigned zero would wrap
    // round.
    if (pending_ > 0) --pending_;
    // Where asked, a failed picture is told at once; the others still fill the cache when they arrive.
    if ((pending_ == 0 || (!arrived && doneAtFirstFailure_)) && done_) {
        // Taken out and cleared before the call, because the callback may start a new fetch;
        // clearing afterwards would wipe that fetch's callback.
        auto done = std::move(done_);
        done_ = nullptr;
        done(!failed_);
    }
}

}  // namespace zt
