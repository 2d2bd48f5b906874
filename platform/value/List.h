#pragma once

#include <vector>

#include "platform/value/Value.h"

namespace pf {

/// The runtime's list: an ordered sequence of values, held by reference.
class List : public std::vector<Value> {
  public:
    using std::vector<Value>::vector;
    List() = default;
    explicit List(std::vector<Value> items) : std::vector<Value>(std::move(items)) {}

    static ListPtr make(std::initializer_list<Value> items) { return std::make_shared<List>(items); }
    static ListPtr make() { return std::make_shared<List>(); }

    /// The item at i, or undefined past the end (the runtime's reading of a missing index).
    const Value& at(size_t i) const;
    Value& at(size_t i) { return std::vector<Value>::at(i); }
    void push(Value v) { push_back(std::move(v)); }
    /// Items joined with a separator, each by its text form.
    std::string join(const std::string& sep = ",") const;
};

}  // namespace pf
