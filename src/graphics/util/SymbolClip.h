#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// A library clip that knows the symbol it was made from, so that code can
/// test a clip's class by its symbol name (typeName()).
class SymbolClip : public pf::MovieClip {
  public:
    explicit SymbolClip(std::string symbol) : symbol_(std::move(symbol)) {}
    std::string typeName() const override { return symbol_; }
    const std::string& symbol() const { return symbol_; }

  private:
    std::string symbol_;
};

using SymbolClipPtr = std::shared_ptr<SymbolClip>;

}  // namespace zt
