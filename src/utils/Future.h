#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Object.h"
#include "platform/value/Value.h"

namespace zt {

/// A result that arrives later. A callback attached after the result is
/// called at once; one attached before waits and is called at every setting.
class Future : public pf::Object {
  public:
    using Callback = std::function<void(const pf::Value&)>;

    Future() = default;
    /// A result that is not null counts as present from the start.
    explicit Future(pf::Value result);

    void setOnResultCallback(Callback cb);
    void setResult(pf::Value value);
    const pf::Value& result() const { return _result; }
    bool resultDefined() const { return resultDefined_; }

    std::string typeName() const override { return "Future"; }
    std::string toString() const override { return "Future: " + _result.toText(); }

  private:
    pf::Value _result = pf::Value::null();
    bool resultDefined_ = false;
    Callback _onResultCallback;
};

}  // namespace zt
