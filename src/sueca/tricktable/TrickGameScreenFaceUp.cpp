// The staff face-up mode of a trick table: the other seats' hands turned and laid out in lines.
#include <algorithm>

#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

double TrickGameScreen::faceUpPlace(double start, double span, int i, int n) {
    if (n <= 1) return start + span / 2;
    const double share = span / (n - 1);
    if (share <= FACE_UP_TIGHT) return start + i * share;
    return start + (span - FACE_UP_GAP * (n - 1)) / 2 + i * FACE_UP_GAP;
}

void TrickGameScreen::turnCardsFaceUp() {
    faceUp = true;
    for (const char* seat : {"NORTH", "EAST", "WEST"}) {
        auto m = marker("hand_" + TableText::lowerKey(seat));
        if (!m) continue;
        auto& hand = getHandList(seat);
        const int n = static_cast<int>(hand.size());
        const bool across = std::string(seat) == "NORTH";
        const double span = across ? FACE_UP_SPAN_ACROSS : FACE_UP_SPAN_DOWN;
        // Centred where the hand itself stands, so the line keeps clear of the seat's picture.
        const pf::Point first = handPlace(seat, 0, false), last = handPlace(seat, std::max(0, n - 1), false);
        const double start = (across ? first.x + last.x : first.y + last.y) / 2 - span / 2;
        for (int i = 0; i < n; ++i) {
            const auto& card = hand[static_cast<size_t>(i)];
            card->setFliped(false);
            card->setRotation(0);  // upright, so the staff reads every corner
            const double along = faceUpPlace(start, span, i, n);
            if (across) {
                card->setX(along);
                card->setY(m->y() + 8);
            } else {
                card->setX(m->x() + (std::string(seat) == "EAST" ? -10 : 10));
                card->setY(along);
            }
            moveToTop(card);
        }
    }
    updateScoreboardIndex();
}

}  // namespace zt
