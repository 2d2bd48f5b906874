#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/news/NewsItem.h"
#include "platform/value/Value.h"

namespace zt {

class Random;

/// Reading the site's feed: a JSON array of news objects, sorted by their order.
class NewsFeed {
  public:
    enum class Outcome {
        Items,     // an array: its items, sorted
        NotJson,   // the held list stays
        NotArray,  // valid JSON of another shape: no news for the rest of the run
    };
    struct Parsed {
        Outcome outcome = Outcome::NotJson;
        std::vector<NewsItem> items;
        /// What was wrong with the input, for the log; empty when nothing was.
        std::string problem;
    };

    static Parsed parse(const std::string& text, Random& random);
    /// The items of a list value (the stored feed); anything else gives none.
    static std::vector<NewsItem> fromList(const pf::Value& list, std::string* problem = nullptr);
    static pf::Value toList(const std::vector<NewsItem>& items);
    /// Ascending by order; items of equal order (and those without an order, which go last) fall into
    /// a random order of their own, drawn from `random`.
    static void sort(std::vector<NewsItem>& items, Random& random);
};

}  // namespace zt
