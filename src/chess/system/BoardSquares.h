#pragma once

namespace zt {

/// The array squares of the sixteen back-rank squares for one board layout.
/// Castling, its rights and the promotion row are written in these names, so
/// the rules read the same whether files run a-h (normal) or h-a (mirrored).
struct BoardSquares {
    int A1, B1, C1, D1, E1, F1, G1, H1;
    int A8, B8, C8, D8, E8, F8, G8, H8;

    static constexpr BoardSquares of(bool mirrored) {
        if (mirrored) return {63, 62, 61, 60, 59, 58, 57, 56, 7, 6, 5, 4, 3, 2, 1, 0};
        return {56, 57, 58, 59, 60, 61, 62, 63, 0, 1, 2, 3, 4, 5, 6, 7};
    }
};

}  // namespace zt
