#pragma once

#include <string>

#include "platform/value/List.h"
#include "platform/value/Object.h"

namespace zt {

/// On the worker, the stand-in for an object of a class on the UI thread:
/// every call becomes a call of that object's method there, and returns
/// null at once.
class SimpleWorkerInstanceProxy : public pf::Object {
  public:
    explicit SimpleWorkerInstanceProxy(std::string className) : className_(std::move(className)) {}

    pf::Value call(const std::string& methodName, const pf::List& args = {});
    const std::string& className() const { return className_; }
    std::string typeName() const override { return "SimpleWorkerInstanceProxy"; }

  private:
    std::string className_;
};

}  // namespace zt
