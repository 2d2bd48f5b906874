#pragma once

#include <memory>
#include <string>

#include "platform/value/Record.h"

namespace zt {

/// The name and avatar shown for a seat: the user's alias, or a bot's nick and
/// picture stem. Names are unique at a table: calls name their players by them.
class TrucoPlayer : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.truco.offline.TrucoPlayer";

    TrucoPlayer() = default;
    TrucoPlayer(std::string n, std::string a) : name(std::move(n)), avatar(std::move(a)) {}

    std::string name;
    std::string avatar;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

using TrucoPlayerPtr = std::shared_ptr<TrucoPlayer>;

}  // namespace zt
