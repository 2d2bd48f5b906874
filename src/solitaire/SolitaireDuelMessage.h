#pragma once

#include <string>
#include <vector>

#include "platform/value/Map.h"

namespace zt {

/// The texts of the duel messages the two tables exchange through the server: a message is its kind
/// and fields joined by ";" (a received one has the server's field in front), and a figure or
/// foundation map travels in the text form "{key=value, key=value}". Values are escaped on the way
/// out and read back on the way in, so a nick holding ", ", "=", "}" or ";" arrives whole; plain
/// values (numbers, card codes, ordinary nicks) read the same as unescaped ones.
class SolitaireDuelMessage {
  public:
    /// The map in its text form, each value escaped.
    static std::string mapText(const pf::Map& map);
    /// Reads the text between the first "{" and the first "}": pairs split at ", ", each at its
    /// first "=" (a pair without one has an empty value); values unescaped, all as texts.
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
    /// An opponent's claim to have won is believed only with the figures of a completed deal.
    static bool claimsCompletedDeal(const pf::Map& figures);
};

}  // namespace zt
