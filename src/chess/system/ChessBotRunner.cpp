/*
 * Searches to the end before returning; answer is called outside the try, so an exception it
 * throws is not reported as a failure.
 */
#include "chess/system/ChessBotRunner.h"

#include <exception>

#include "chess/system/ChessBotCodec.h"

namespace zt {

void ChessInlineRunner::think(const pf::List& request, Answer answer, Failure failure) {
    std::string move;
    try {
        move = ChessBotCodec::think(request).toText();
    } catch (const std::exception& e) {
        failure(e.what());
        return;
    }
    answer(move);
}

}  // namespace zt
