/*
 * Turns JSON text into platform values by way of nlohmann::json. The public methods parse the
 * whole text on each call, and both field getters end in fieldOf, which picks one member and turns
 * empty-like values into null.
 */
#include "utils/JSONUtil.h"

#include <nlohmann/json.hpp>

#include "platform/value/List.h"
#include "platform/value/Map.h"

namespace zt {

namespace {

pf::Value toValue(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return pf::Value::null();
        case nlohmann::json::value_t::boolean:
            return pf::Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            // Compared as a double before the cast, so a large unsigned number cannot wrap.
            // 2147483647 stays an int, while 2147483648 becomes a double; beyond 2^53 a double may
            // lose the last digits.
            double d = j.get<double>();
            if (d >= -2147483648.0 && d <= 2147483647.0) return pf::Value(static_cast<int>(j.get<int64_t>()));
            return pf::Value(d);
        }
        case nlohmann::json::value_t::number_float:
            return pf::Value(j.get<double>());
        case nlohmann::json::value_t::string:
            return pf::Value(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            auto l = pf::List::make();
            for (const auto& e : j) l->push(toValue(e));
            return pf::Value(l);
        }
        case nlohmann::json::value_t::object: {
            auto m = pf::Map::make();
            for (auto it = j.begin(); it != j.end(); ++it) m->put(it.key(), toValue(it.value()));
            return pf::Value(m);
        }
        default:
            return pf::Value();
    }
}

pf::Value fieldOf(const nlohmann::json& j, const std::string& field) {
    if (!j.is_object() || !j.contains(field)) return pf::Value::null();
    pf::Value v = toValue(j.at(field));
    // Lists and maps pass whatever toBoolean says of them, so an empty array comes back as a list
    // and not as null.
    return v.toBoolean() || v.isList() || v.isMap() ? v : pf::Value::null();
}

}  // namespace

pf::Value JSONUtil::parse(const std::string& json) {
    return toValue(nlohmann::json::parse(json));
}

pf::Value JSONUtil::getFieldFromJson(const std::string& json, const std::string& field) {
    return fieldOf(nlohmann::json::parse(json), field);
}

pf::Value JSONUtil::getFieldFromFieldFromJson(const std::string& json, const std::string& field,
                                              const std::string& subField) {
    auto j = nlohmann::json::parse(json);
    if (!j.is_object() || !j.contains(field)) return pf::Value::null();
    // An outer field that is no object needs no check here: fieldOf answers null for it.
    return fieldOf(j.at(field), subField);
}

}  // namespace zt
