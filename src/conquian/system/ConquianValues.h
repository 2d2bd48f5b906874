#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace zt {

/// Card codes and melds in the form the table's calls carry them: plain lists.
struct ConquianValues {
    static pf::Value codes(const std::vector<std::string>& ids) {
        std::vector<pf::Value> out(ids.begin(), ids.end());
        return pf::Value::list(std::move(out));
    }
    static pf::Value melds(const std::vector<std::vector<std::string>>& melds) {
        std::vector<pf::Value> out;
        for (const auto& m : melds) out.push_back(codes(m));
        return pf::Value::list(std::move(out));
    }
};

}  // namespace zt
