#pragma once

#include <functional>
#include <string>

#include "platform/value/List.h"

namespace zt {

/// Where the chess bot's search runs. Every request gets its answer (the move
/// text, "" for none) or its failure, so the bot's seat never waits for ever.
class ChessBotRunner {
  public:
    using Answer = std::function<void(const std::string& move)>;
    using Failure = std::function<void(const std::string& error)>;

    virtual ~ChessBotRunner() = default;
    /// Runs ChessBotCodec::think over a request.
    virtual void think(const pf::List& request, Answer answer, Failure failure) = 0;
};

/// Runs the search at once on the calling thread (tests, the self-play harness).
class ChessInlineRunner : public ChessBotRunner {
  public:
    void think(const pf::List& request, Answer answer, Failure failure) override;
};

}  // namespace zt
