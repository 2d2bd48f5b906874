#pragma once

#include <string>
#include <vector>

#include "platform/value/Map.h"

namespace zt {

/// The texts of the duel messages the two tables exchange through the server: a message is its kind
/// and fields joined by ";" (a received one has the server's field in front), and a figure or
/// foundation map travels in the text form "{key=value, key=value}". Nothing is escaped, as the other
/// table writes and reads it: a value holding ", ", "=" or "}" does not come back whole, but every
/// text is read without harm.
class SolitaireDuelMessage {
  public:
    /// The map in its text form, values as they stand.
    static std::string mapText(const pf::Map& map);
    /// Reads the text between the first "{" and the first "}": pairs split at ", ", each at its
    /// "=" (a pair without one has an empty value, further pieces are dropped); all values as texts.
    static pf::MapPtr readMap(const std::string& text);
    /// The text after the map's "}" as the progress; 0 when there is none or it is no number.
    static int progressAfterMap(const std::string& text);
    /// The figures that stand in for the opponent's own when they never arrive.
    static pf::MapPtr substituteMap(int redMoves, const std::string& cleanNick, int redProg);
    /// A received message's fields: the server's leading field, the kind, then the kind's fields.
    static std::vector<std::string> fields(const std::string& message);
    /// A received message's text after its leading field and kind (the "sendPlay" body, which is
    /// one field: the map followed at once by the progress).
    static std::string body(const std::string& message);
    /// A received "win": the alias it names and the text of its figures. The alias runs to the ";"
    /// before the map's "{", so an alias holding a ";" still reads whole.
    struct WinClaim {
        std::string alias;
        std::string figures;
    };
    static WinClaim winClaim(const std::string& message);
};

}  // namespace zt
