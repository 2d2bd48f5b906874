#include "graphics/news/NewsFeed.h"

#include <algorithm>

#include "platform/value/List.h"
#include "utils/JSONUtil.h"
#include "utils/Random.h"

namespace zt {

std::vector<NewsItem> NewsFeed::fromList(const pf::Value& list, std::string* problem) {
    std::vector<NewsItem> out;
    if (!list.isList() || !list.list()) return out;
    const auto& l = *list.list();
    out.reserve(l.size());
    size_t dropped = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        auto item = NewsItem::fromValue(l[i], problem);
        if (item)
            out.push_back(std::move(*item));
        else
            ++dropped;
    }
    if (dropped && problem) *problem += " (" + std::to_string(dropped) + " items dropped)";
    return out;
}

pf::Value NewsFeed::toList(const std::vector<NewsItem>& items) {
    auto l = pf::List::make();
    for (const auto& item : items) l->push(item.toValue());
    return pf::Value(l);
}

void NewsFeed::sort(std::vector<NewsItem>& items, Random& random) {
    // A comparator that answers at random breaks the sort's contract; the same effect comes from a
    // sound sort followed by a shuffle of each run of equal keys. An item without a numeric order
    // compares as equal to every other, so it falls in at a random place among them.
    auto key = [](const NewsItem& n) { return n.order; };
    std::vector<NewsItem> unordered;
    for (auto it = items.begin(); it != items.end();)
        if (!key(*it)) {
            unordered.push_back(std::move(*it));
            it = items.erase(it);
        } else {
            ++it;
        }
    std::stable_sort(items.begin(), items.end(),
                     [&](const NewsItem& a, const NewsItem& b) { return *key(a) < *key(b); });
    size_t start = 0;
    while (start < items.size()) {
        size_t end = start + 1;
        while (end < items.size() && key(items[end]) == key(items[start])) ++end;
        for (size_t i = end - 1; i > start; --i) {
            const size_t j = start + static_cast<size_t>(random.nextIndex(static_cast<int>(i - start + 1)));
            std::swap(items[i], items[j]);
        }
        start = end;
    }
    for (auto& item : unordered) {
        const auto at = static_cast<std::ptrdiff_t>(random.nextIndex(static_cast<int>(items.size() + 1)));
        items.insert(items.begin() + at, std::move(item));
    }
}

NewsFeed::Parsed NewsFeed::parse(const std::string& text, Random& random) {
    Parsed p;
    pf::Value v;
    try {
        v = JSONUtil::parse(text);
    } catch (const std::exception& e) {
        p.outcome = Outcome::NotJson;
        p.problem = std::string("the feed is not JSON: ") + e.what();
        return p;
    }
    if (!v.isList()) {
        p.outcome = Outcome::NotArray;
        p.problem = "the feed is not an array";
        return p;
    }
    p.outcome = Outcome::Items;
    p.items = fromList(v, &p.problem);
    sort(p.items, random);
    return p;
}

}  // namespace zt
