/*
 * Turns one feed object into a NewsItem and back. fromValue rejects a value that is no object,
 * then hands the object's map to a FieldReader, which converts field by field and falls back to a
 * default where a value is absent or of a wrong kind, so one bad field does not cost the item. The
 * untouched source value travels along in the item, and toValue returns it in preference to a
 * rebuilt map. backgroundRgb decodes the colour text only when asked, so a malformed colour does
 * not stop the reading.
 */
#include "graphics/news/NewsItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/value/Map.h"

namespace zt {

namespace {

// Ids and orders beyond this lose their integer meaning; they are held at it.
constexpr double LARGEST_WHOLE = 9007199254740991.0;

/// Reads the fields of one feed object, noting the first field of a wrong kind.
class FieldReader {
  public:
    // The reader keeps a reference to the map, not a copy, so it must not outlive the value it
    // reads from. The problem pointer may be null.
    FieldReader(const pf::Map& map, std::string* problem) : map_(map), problem_(problem) {}

    /// A finite number, from a number or a numeric text; none when absent or not a number.
    std::optional<double> number(const char* key) {
        const pf::Value v = map_.get(key, pf::Value());
        if (v.isNullish()) return std::nullopt;
        double d = NAN;
        if (v.isNumeric()) {
            d = v.toNumber();
        } else if (v.isText()) {
            const std::string& s = v.text();
            char* end = nullptr;
            // An empty text leaves the end pointer null and so counts as no number. Otherwise
            // strtod must consume everything but trailing spaces: "12 " gives 12, while "12px"
            // stops at the "p" and is noted.
            d = s.empty() ? NAN : std::strtod(s.c_str(), &end);
            while (end && *end == ' ') ++end;
            if (!end || *end != '\0') d = NAN;
        }
        // Infinities end here as well, so the clamp and the integer cast in whole() only meet
        // finite values.
        if (!std::isfinite(d)) {
            note(key);
            return std::nullopt;
        }
        return d;
    }
    std::optional<int64_t> whole(const char* key) {
        auto d = number(key);
        if (!d) return std::nullopt;
        // The clamp comes before the cast because casting a double outside the range of int64_t is
        // undefined. The fraction is cut toward zero: 12.7 gives 12, -3.9 gives -3.
        return static_cast<int64_t>(std::trunc(std::clamp(*d, -LARGEST_WHOLE, LARGEST_WHOLE)));
    }
    bool flag(const char* key) {
        const pf::Value v = map_.get(key, pf::Value());
        if (v.isNullish()) return false;
        if (v.isBool()) return v.toBoolean();
        if (v.isText() && (v.text() == "true" || v.text() == "false")) return v.text() == "true";
        if (v.isNumeric()) return v.toNumber() != 0;
        note(key);
        return false;
    }
    std::string text(const char* key) {
        const pf::Value v = map_.get(key, pf::Value());
        if (v.isNullish()) return {};
        if (v.isText()) return v.text();
        if (v.isNumeric() || v.isBool()) return v.toText();
        note(key);
        return {};
    }

  private:
    void note(const char* key) {
        // Only an empty problem is written to. NewsFeed::fromList passes the same string for each
        // item of a list, so one feed reports its first bad field and later ones go unmentioned.
        if (problem_ && problem_->empty()) *problem_ = std::string("\"") + key + "\" of a wrong kind";
    }
    const pf::Map& map_;
    std::string* problem_;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<uint32_t> NewsItem::backgroundRgb() const {
    if (backgroundColor.size() != 7 || backgroundColor[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int d = hexDigit(backgroundColor[i]);
        if (d < 0) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "#0000ff" stays 0 for four digits,
        // then becomes 15 and 15 * 16 + 15 = 255.
        rgb = rgb * 16 + static_cast<uint32_t>(d);
    }
    return rgb;
}

std::optional<NewsItem> NewsItem::fromValue(const pf::Value& v, std::string* problem) {
    if (!v.isMap() || !v.map()) {
        if (problem && problem->empty()) *problem = "an item that is no object";
        return std::nullopt;
    }
    FieldReader r(*v.map(), problem);
    NewsItem item;
    item.id = r.whole("id").value_or(0);
    // The order stays optional instead of becoming 0, since NewsFeed::sort treats items without
    // one separately.
    item.order = r.whole("order");
    item.visible = r.flag("visible");
    item.locale = r.text("locale");
    item.startDate = r.number("startDate").value_or(0);
    item.endDate = r.number("endDate").value_or(0);
    item.premiumVersion = r.text("premiumVersion");
    item.appVersion = r.text("appVersion");
    item.operationSystem = r.text("operationSystem");
    item.promotionType = r.text("promotionType");
    item.full = r.flag("full");
    item.showOverlay = r.flag("showOverlay");
    item.imageURL = r.text("imageURL");
    item.backgroundColor = r.text("backgroundColor");
    item.title = r.text("title");
    item.content = r.text("content");
    item.contentVariables = r.text("contentVariables");
    item.url = r.text("url");
    item.record = v;
    return item;
}

pf::Value NewsItem::toValue() const {
    // A field changed after fromValue is therefore not written out; the source object wins,
    // including any fields this struct does not read.
    if (record.isMap() && record.map()) return record;
    auto m = pf::Map::make();
    m->put("id", pf::Value(static_cast<double>(id)));
    // Left out when there is none, so reading the map back again gives an item without an order.
    if (order) m->put("order", pf::Value(static_cast<double>(*order)));
    m->put("visible", pf::Value(visible));
    m->put("locale", pf::Value(locale));
    m->put("startDate", pf::Value(startDate));
    m->put("endDate", pf::Value(endDate));
    m->put("premiumVersion", pf::Value(premiumVersion));
    m->put("appVersion", pf::Value(appVersion));
    m->put("operationSystem", pf::Value(operationSystem));
    m->put("promotionType", pf::Value(promotionType));
    m->put("full", pf::Value(full));
    m->put("showOverlay", pf::Value(showOverlay));
    m->put("imageURL", pf::Value(imageURL));
    m->put("backgroundColor", pf::Value(backgroundColor));
    m->put("title", pf::Value(title));
    m->put("content", pf::Value(content));
    m->put("contentVariables", pf::Value(contentVariables));
    m->put("url", pf::Value(url));
    return pf::Value(m);
}

}  // namespace zt
