#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value/Value.h"

namespace zt {

/// One item of the site's news feed, read from its JSON object (numbers may come as numbers or as
/// numeric texts); the store keeps the feed's own object.
struct NewsItem {
    int64_t id = 0;
    /// The sort key; none when the feed gave no number.
    std::optional<int64_t> order;
    bool visible = false;
    std::string locale;
    /// ms since 1970; 0: no limit.
    double startDate = 0;
    double endDate = 0;
    std::string premiumVersion;
    std::string appVersion;
    std::string operationSystem;
    std::string promotionType;
    bool full = false;
    bool showOverlay = false;
    std::string imageURL;
    std::string backgroundColor;
    std::string title;
    std::string content;
    std::string contentVariables;
    std::string url;
    /// The feed's object as it came, every field in its own kind; undefined for an item made here.
    pf::Value record;

    bool promoted() const { return !promotionType.empty(); }
    /// A full picture that is promoted or asks for the overlay.
    bool overlayItem() const { return full && (promoted() || showOverlay); }
    /// The banner colour of "#" and six hexadecimal digits; none for anything else.
    std::optional<uint32_t> backgroundRgb() const;

    /// The item of a feed object; none for a value that is no object. Fields of the wrong kind keep
    /// their defaults and are named in `problem` (the first one met).
    static std::optional<NewsItem> fromValue(const pf::Value& v, std::string* problem = nullptr);
    /// The feed's object when the item came from one, else the fields above.
    pf::Value toValue() const;
};

}  // namespace zt
