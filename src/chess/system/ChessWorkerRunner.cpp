/*
 * Registers the bot's search function once under its class name, then passes each request to the
 * worker by that name. An empty reply reaches the caller as an empty string.
 */
#include "chess/system/ChessWorkerRunner.h"

#include "chess/system/ChessBotCodec.h"
#include "savegame/SimpleWorker.h"

namespace zt {

ChessWorkerRunner::ChessWorkerRunner() {
    install();
}

void ChessWorkerRunner::install() {
    // The initializer of a function-local static runs once, even if several threads build runners
    // at the same time.
    static const bool done = [] {
        SimpleWorker::addCallableClass(CLASS_NAME, {{"think", &ChessBotCodec::think}});
        return true;
    }();
    (void)done;
}

void ChessWorkerRunner::think(const pf::List& request, Answer answer, Failure failure) {
    // No cache and no cancelling: every turn is a new question.
    SimpleWorker::call(
        CLASS_NAME, "think", request,
        [answer](const pf::List& reply) { answer(reply.empty() ? std::string() : reply.at(0).toText()); },
        std::nullopt, false, true, [failure](const std::string& error) { failure(error); });
}

}  // namespace zt
