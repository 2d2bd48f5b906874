#pragma once

#include <string>

namespace zt {

/// Case helpers of the table's looks, menu and photo code: ASCII case for
/// keys (game keys, room types, colours), and upper case for labels shown
/// to the user, which also knows the accented Latin letters of the bundles.
struct TableText {
    static std::string upperKey(std::string s);
    static std::string lowerKey(std::string s);
    /// "Câmera" gives "CÂMERA".
    static std::string upperLabel(const std::string& s);
};

}  // namespace zt
