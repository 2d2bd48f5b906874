#pragma once

#include <string>
#include <vector>

namespace zt {

/// The bot's search works on integer card codes ((suit * 16 + value) * 2 +
/// deck), the same codes the card kernel stores: ordering by code orders by
/// suit, value and deck, and two codes are equal exactly when the ids are.
using Cards = std::vector<int>;

namespace tc {
inline int value(int c) {
    return (c >> 1) & 15;
}
inline int suit(int c) {
    return (c >> 5) & 7;
}
inline int deck(int c) {
    return c & 1;
}
inline int code(int suit, int value, int deck) {
    return (suit * 16 + value) * 2 + deck;
}
/// A wildcard: every card of value 2, jokers included.
inline bool wild(int c) {
    return value(c) == 2;
}
inline bool joker(int c) {
    return suit(c) >= 4;
}
inline bool ace(int c) {
    return value(c) == 1;
}
inline bool red3(int c) {
    return value(c) == 3 && (suit(c) == 0 || suit(c) == 1);
}
inline bool black3(int c) {
    return value(c) == 3 && (suit(c) == 2 || suit(c) == 3);
}
inline bool sameFace(int a, int b) {
    return (a >> 1) == (b >> 1);
}
bool has(const Cards& cards, int c);
/// Some card of the list has the same value and suit (either deck).
bool hasFace(const Cards& cards, int c);
bool removeOne(Cards& cards, int c);
Cards sorted(Cards cards);
/// The six-character id of a code (weight digits "00"), for traces and tests.
std::string id(int c);
/// Reads ids of four or six characters; throws on a bad id.
int fromId(const std::string& id);
Cards fromIds(const std::vector<std::string>& ids);
std::string ids(const Cards& cards);
}  // namespace tc

}  // namespace zt
