#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/value/List.h"

namespace zt::tools {

/// Drives a domino table as the server does, for its pictures and its frame benchmark: seats, a deal
/// of the tiles of a whole line, and the line's tiles laid from its middle outward.
struct DominoDrive {
    std::function<void(const std::string& method, const pf::List& args)> call;
    std::function<void(int64_t ms)> advance;

    /// Every tile once, each touching the next: the line of a whole game.
    static const std::vector<std::string>& wholeLine() {
        static const std::vector<std::string> line = {
            "66", "56", "55", "45", "44", "46", "36", "35", "25", "24", "34", "33", "23", "22",
            "26", "16", "15", "05", "04", "14", "13", "03", "02", "12", "11", "01", "00", "06"};
        return line;
    }
    /// The seat that holds a tile of the line: consecutive tiles go round the table.
    static std::string holderOf(size_t index, int seats) {
        static const char* order[] = {"SOUTH", "EAST", "NORTH", "WEST"};
        return order[seats == 2 ? (index % 2) * 2 : index % 4];
    }

    void seat(int seats) const {
        call("enterPlayer", {"SOUTH", "ana", "av01"});
        call("enterPlayer", {"NORTH", "caio", "av03"});
        if (seats == 4) {
            call("enterPlayer", {"EAST", "duda", "av04"});
            call("enterPlayer", {"WEST", "bia", "av02"});
        }
        call("setGameBegan", {true});
        call("refreshScoreboard", {0, 0});
        advance(1000);
    }
    /// Seats the players and deals the line's first seats × perSeat tiles (the rest fill the boneyard).
    void deal(int seats, int perSeat) const {
        seat(seats);
        call("updateMatchCount", {1});
        call("beginDistribution", {});
        for (int k = 0; k < perSeat * seats; ++k)
            call("distribute",
                 {holderOf(static_cast<size_t>(k), seats), wholeLine()[static_cast<size_t>(k)]});
        advance(4000);
    }
    /// Lays the line's first n tiles from its middle outward, one to each side in turn, each by its holder.
    /// The first tile lies with its lower digit to the left, so the line is walked the way round that fits
    /// it.
    void playLine(int seats, size_t n) const {
        std::vector<std::string> line(wholeLine().begin(), wholeLine().begin() + static_cast<long>(n));
        size_t lo = n / 2, hi = lo;
        const bool reversed = lo > 0 && line[lo - 1].find(line[lo][0]) == std::string::npos;
        if (reversed) {
            std::reverse(line.begin(), line.end());
            lo = hi = n - 1 - n / 2;
        }
        const auto play = [&](size_t index, int side) {
            call("setCurrentPlayer", {holderOf(reversed ? n - 1 - index : index, seats)});
            advance(600);
            call("playPiece", {line[index], side});
            advance(700);
        };
        play(lo, 1);
        while (lo > 0 || hi + 1 < n) {
            const bool left = lo > 0 && (hi + 1 >= n || (lo + hi) % 2 == 0);
            if (left)
                play(--lo, 0);
            else
                play(++hi, 1);
        }
        advance(2000);
    }
};

}  // namespace zt::tools
