#pragma once

#include "platform/value/Value.h"

namespace zt {

/// Record fields may hand out a fresh list at every read (typed vectors do).
/// An encoder that tells objects apart by address can then take a freed
/// list's address, reused by the next one, for the same object. freeze gives
/// a copy of the graph in which every object is held for the copy's life:
/// lists and maps are copied, and each record becomes a record of the same
/// alias holding the values its fields gave. Shared references and cycles
/// stay shared; byte arrays, functions and app objects are kept as they are.
class StableGraph {
  public:
    static pf::Value freeze(const pf::Value& value);
};

}  // namespace zt
