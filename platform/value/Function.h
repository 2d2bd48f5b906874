#pragma once

#include <functional>

#include "platform/value/List.h"

namespace pf {

/// A callable value. Maps hide entries that hold one.
class Function {
  public:
    explicit Function(std::function<Value(const List&)> fn) : fn_(std::move(fn)) {}
    Value operator()(const List& args) const { return fn_ ? fn_(args) : Value(); }

  private:
    std::function<Value(const List&)> fn_;
};

}  // namespace pf
