#pragma once

#include <string>

#include "platform/value/Value.h"

namespace zt {

/// One field of a JSON text.
class JSONUtil {
  public:
    /// The field's value when present and not null, false, 0 or empty, else
    /// null. Text that is not JSON throws the parser's error.
    static pf::Value getFieldFromJson(const std::string& json, const std::string& field);
    static pf::Value getFieldFromFieldFromJson(const std::string& json, const std::string& field,
                                               const std::string& subField);
    /// A JSON text as a value (objects become maps, arrays lists).
    static pf::Value parse(const std::string& json);
};

}  // namespace zt
