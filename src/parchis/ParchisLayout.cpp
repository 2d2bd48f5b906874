#include "parchis/ParchisLayout.h"

namespace zt {

ParchisLayout ParchisLayout::of(bool parchis, bool landscape) {
    ParchisLayout l;
    l.parchis = parchis;
    l.landscape = landscape;
    l.centre = landscape ? pf::Point{568, 320} : pf::Point{320, 560};
    // The board is 19 tiles across in Parchís, 15 in Ludo.
    l.tile = parchis ? 32 : 40;
    return l;
}

ParchisBoardGeometry::Refs ParchisLayout::refs() const {
    const double c = centre.x, m = centre.y, T = tile, q = T / 4;
    const double outer = 1.5 * T + (armLength() - 0.5) * T, inner = 2 * T;
    const pf::Point o = pieceOffset();
    const double X[8] = {c - outer, c - inner, c - T - q, c - T + q,
                         c + T - q, c + T + q, c + inner, c + outer};
    const double Y[8] = {m + T + q, m + T - q, m + inner, m + outer,
                         m - outer, m - inner, m - T + q, m - T - q};
    ParchisBoardGeometry::Refs r;
    for (int k = 0; k < 8; ++k) r.lanes[static_cast<size_t>(k)] = {X[k] - o.x, Y[k] - o.y};
    // Each goal is a row (north, south) or a column (west, east) in the centre square: the two ends,
    // then the two inner places.
    const double spread[4] = {-1.1 * T, 1.1 * T, -0.4 * T, 0.4 * T};
    const double depth = 0.85 * T;
    for (int k = 0; k < 4; ++k) {
        const double s = spread[k];
        r.goals[0][static_cast<size_t>(k)] = {c + s - o.x, m + depth - o.y};  // toward the south arm
        r.goals[1][static_cast<size_t>(k)] = {c - depth - o.x, m + s - o.y};  // west
        r.goals[2][static_cast<size_t>(k)] = {c + s - o.x, m - depth - o.y};  // north
        r.goals[3][static_cast<size_t>(k)] = {c + depth - o.x, m + s - o.y};  // east
    }
    return r;
}

pf::Point ParchisLayout::homeCorner(int player) const {
    // Parchís runs counter-clockwise from the bottom right, Ludo clockwise from the bottom left.
    static constexpr int PARCHIS_CORNERS[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    static constexpr int LUDO_CORNERS[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    const auto& k = (parchis ? PARCHIS_CORNERS : LUDO_CORNERS)[(player - 1) & 3];
    const double d = 1.5 * tile + armLength() * tile / 2;
    return {centre.x + k[0] * d, centre.y + k[1] * d};
}

pf::Point ParchisLayout::home(int player, int piece) const {
    const pf::Point corner = homeCorner(player);
    const double d = tile * (parchis ? 1.2 : 0.9);
    const double dx = (piece == 1 || piece == 3) ? -d : d;
    const double dy = piece <= 2 ? -d : d;
    return {corner.x + dx - pieceOffset().x, corner.y + dy - pieceOffset().y};
}

pf::Point ParchisLayout::seat(const std::string& s) const {
    const int player = s.empty() ? 1 : s[0] - 'A' + 1;
    const pf::Point corner = homeCorner(player);
    // Beside the seat's own home corner, outside the board.
    // The top seats stand clear of the table's menu, chat and emoji buttons and of the info panel's
    // tab in the top left corner, turn ring included.
    if (landscape) return {corner.x < centre.x ? 130.0 : 1007.0, corner.y < centre.y ? 200.0 : 470.0};
    return {corner.x < centre.x ? 170.0 : 470.0, corner.y < centre.y ? 150.0 : 960.0};
}

pf::Point ParchisLayout::goButton() const {
    return landscape ? pf::Point{1007, 330} : pf::Point{320, 950};
}

pf::Point ParchisLayout::arrow(bool right) const {
    const pf::Point g = goButton();
    return landscape ? pf::Point{g.x + (right ? 58 : -58), g.y + 20}
                     : pf::Point{g.x + (right ? 95 : -95), g.y};
}

}  // namespace zt
