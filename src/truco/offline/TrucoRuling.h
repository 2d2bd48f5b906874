#pragma once

#include <string>
#include <utility>

namespace zt {

/// The engine's answer to a play: done, ignored (the rules let it pass without
/// effect, as an answer from a seat no longer asked), or refused with the
/// rule's short text. Nothing changes unless it is done.
struct TrucoRuling {
    enum class Kind { Done, Ignored, Refused };

    Kind kind = Kind::Done;
    std::string reason;

    static TrucoRuling done() { return {}; }
    static TrucoRuling ignored(std::string why) { return {Kind::Ignored, std::move(why)}; }
    static TrucoRuling refused(std::string why) { return {Kind::Refused, std::move(why)}; }

    bool isDone() const { return kind == Kind::Done; }
    bool isRefused() const { return kind == Kind::Refused; }
};

}  // namespace zt
