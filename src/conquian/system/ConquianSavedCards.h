#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "system/SysContainer.h"

namespace zt {

/// The saved form of the engine's card lists: card containers of card objects, one container per
/// list, so that the engine's record and its bots' record hold the very same hand objects. Saves
/// that kept the lists as plain codes still read.
class ConquianSavedCards {
  public:
    using Ids = std::vector<std::string>;

    /// The container kept under the name, holding the list's cards as they stand now: the same
    /// object each time, so that every record that writes it writes one container.
    std::shared_ptr<SysContainer> box(const std::string& name, const Ids& cards);
    /// A Map from seat to that seat's hand container.
    pf::Value hands(const std::map<std::string, Ids>& hands);

    /// The codes of a saved list: a container of cards, or a plain list of codes; none for
    /// anything else.
    static std::optional<Ids> read(const pf::Value& v);
    /// A saved Map from seat to list, in either form.
    static std::map<std::string, Ids> readHands(const pf::Value& v);

  private:
    std::map<std::string, std::shared_ptr<SysContainer>> boxes_;
};

}  // namespace zt
