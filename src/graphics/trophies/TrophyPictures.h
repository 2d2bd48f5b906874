#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/net/URLLoader.h"
#include "platform/value/ByteArray.h"

namespace zt {

/// The trophies' pictures, fetched once per address and kept as bytes for the
/// screen's life, so trophies that share a picture and later filters cost
/// nothing more.
class TrophyPictures {
  public:
    /// What a fetch waits for. Any arrival: every picture that comes in, an earlier list's too, counts
    /// towards the list asked now (its page loads what is missing where it draws it). Own list: only
    /// the list's own addresses count, and an address still on its way is not fetched again.
    enum class Count { AnyArrival, OwnList };

    explicit TrophyPictures(Count count = Count::AnyArrival) : count_(count) {}

    /// Fetches what the cache lacks of the addresses; done(allArrived) once every one is settled, or
    /// done(false) at the first failure when told to.
    void fetch(const std::vector<std::string>& addresses, std::function<void(bool allArrived)> done,
               bool doneAtFirstFailure = false);
    pf::ByteArrayPtr bytes(const std::string& address) const;
    /// Downloads one picture outside any fetch; loaded(bytes), null bytes when it did not arrive. The
    /// bytes are the caller's to keep (store).
    void load(const std::string& address, std::function<void(pf::ByteArrayPtr)> loaded);
    void store(const std::string& address, pf::ByteArrayPtr bytes);
    size_t downloads() const { return downloads_; }

  private:
    void settle(const std::string& address, pf::ByteArrayPtr bytes);
    void startDownload(const std::string& address, int generation);

    Count count_;
    // Own-list count: the list's addresses not yet in, and every address still on its way.
    std::set<std::string> waiting_;
    std::set<std::string> inFlight_;

    std::map<std::string, pf::ByteArrayPtr> cache_;
    // Every download started lives as long as the pictures: an earlier list's still fill the cache.
    std::vector<std::unique_ptr<pf::URLLoader>> loading_;
    std::function<void(bool)> done_;
    size_t pending_ = 0;
    bool failed_ = false;
    bool doneAtFirstFailure_ = false;
    size_t downloads_ = 0;
    // Tells a failure of a fetch that a newer one replaced, which no longer counts.
    int generation_ = 0;
};

}  // namespace zt
