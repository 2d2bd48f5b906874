#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/value/Record.h"
#include "trilha/system/TrilhaGameMode.h"

namespace zt {

/// The saved form of a match phase: a record of the phase class holding its text form.
class TrilhaGameModeRecord : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.trilha.system.TrilhaGameMode";
    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type() {
        static const pf::RecordType t =
            pf::RecordType::of<TrilhaGameModeRecord>(ALIAS).field("value", &TrilhaGameModeRecord::value);
        return t;
    }
    static pf::Value of(TrilhaGameMode mode) {
        auto r = std::make_shared<TrilhaGameModeRecord>();
        r->value = TrilhaGameModes::text(mode);
        return pf::Value(r);
    }
    /// The phase of a saved value: a phase record or a bare text; none for anything else.
    static std::optional<TrilhaGameMode> from(const pf::Value& v) {
        if (auto r = v.recordAs<TrilhaGameModeRecord>()) return TrilhaGameModes::fromText(r->value);
        return v.isText() ? TrilhaGameModes::fromText(v.text()) : std::nullopt;
    }

    std::string value;
};

}  // namespace zt
