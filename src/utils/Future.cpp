#include "utils/Future.h"

namespace zt {

Future::Future(pf::Value result) : _result(std::move(result)) {
    resultDefined_ = !_result.isNullish();
    if (_result.isUndefined()) _result = pf::Value::null();
}

void Future::setOnResultCallback(Callback cb) {
    if (resultDefined_) {
        if (cb) cb(_result);
        return;
    }
    _onResultCallback = std::move(cb);
}

void Future::setResult(pf::Value value) {
    _result = std::move(value);
    resultDefined_ = true;
    if (_onResultCallback) {
        // A copy: the callback may replace itself while it runs.
        auto cb = _onResultCallback;
        cb(_result);
    }
}

}  // namespace zt
