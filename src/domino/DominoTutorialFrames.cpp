// The domino tutorial's frame tables.
#include "domino/DominoTutorialFrames.h"

#include <algorithm>
#include <initializer_list>

namespace zt {

namespace {

using V = DominoTutorialFrames::Variant;
using L = DominoTutorialFrames::Layout;

bool in(int frame, std::initializer_list<int> frames) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

// Enum values are mapped by name, not cast, because the tables' columns run landscape, portrait,
// wide while Layout declares Wide before Portrait. pick(V::Draw, L::Wide, FIRST) reads row 2,
// column 2 and gives 101.
int pick(V v, L l, const int (&table)[3][3]) {
    const int row = v == V::Domino ? 0 : v == V::Mano ? 1 : 2;
    const int column = l == L::Landscape ? 0 : l == L::Portrait ? 1 : 2;
    return table[row][column];
}

// Rows: DOMINO, DOMINOMANO, DOMINODRAW; columns: landscape, portrait, wide.
constexpr int FIRST[3][3] = {{1, 14, 77}, {27, 38, 90}, {49, 63, 101}};
// message() and picture() repeat these nine frames as literals, so a moved frame has to change in
// all three places.
constexpr int AUTO_PASS[3][3] = {{9, 22, 85}, {35, 46, 98}, {58, 72, 110}};

}  // namespace

DominoTutorialFrames::Variant DominoTutorialFrames::variantOf(const std::string& gameType) {
    if (gameType == "DOMINOMANO") return V::Mano;
    if (gameType == "DOMINODRAW") return V::Draw;
    return V::Domino;
}

int DominoTutorialFrames::first(Variant v, Layout l) {
    return pick(v, l, FIRST);
}

int DominoTutorialFrames::autoPass(Variant v, Layout l) {
    return pick(v, l, AUTO_PASS);
}

int DominoTutorialFrames::buy(Variant v, BuyLayout l) {
    // The frames in these tables start at 1, so 0 cannot be mistaken for one; a caller has to test
    // for it before showing the result.
    if (v == V::Domino) return 0;
    const bool mano = v == V::Mano;
    switch (l) {
        case BuyLayout::Landscape:
            return mano ? 30 : 53;
        case BuyLayout::PortraitAds:
            return mano ? 41 : 67;
        case BuyLayout::Wide:
            return mano ? 93 : 105;
        case BuyLayout::MiddlePortrait:
            return mano ? 115 : 116;
    }
    return 0;
}

bool DominoTutorialFrames::isStart(int f) {
    return in(f, {16, 39, 65, 79, 91, 103, 3, 28, 51});
}

bool DominoTutorialFrames::isLast(int f) {
    return in(f, {8, 21, 34, 45, 57, 71, 84, 97, 109});
}

bool DominoTutorialFrames::isBuy(int f) {
    return in(f, {30, 41, 53, 67, 93, 105, 115, 116});
}

// Clamped to TOTAL, so stepping from 116 stays on 116. The buy frames are passed first because
// those from 30 to 105 are each directly followed by a frame of the second list: from 29, frame 30
// is passed as a buy frame, then 31, and 32 is returned.
int DominoTutorialFrames::next(int frame) {
    int f = std::min(frame + 1, TOTAL);
    while (f < TOTAL && isBuy(f)) ++f;
    while (f < TOTAL && in(f, {5, 18, 31, 42, 54, 68, 81, 94, 106})) ++f;
    return f;
}

// Only own depends on the variant; the frame is not checked against it, so callers must pass the
// variant the frame belongs to. Frame 55 with Draw gives tutorialDominoDraw6, while frame 56 gives
// tutorialDominoClassico7 for every variant.
std::string DominoTutorialFrames::message(int f, Variant v) {
    const std::string own = v == V::Mano   ? "tutorialDominoMano"
                            : v == V::Draw ? "tutorialDominoDraw"
                                           : "tutorialDominoClassico";
    if (in(f, {1, 14, 77, 27, 38, 90, 49, 63, 101})) return own + "1";
    if (in(f, {2, 15, 78, 50, 64, 102})) return own + "2";
    if (isStart(f)) return "tutorialDominoClassico3";
    if (in(f, {4, 17, 29, 40, 52, 66, 80, 92, 104})) return "tutorialDominoClassico4";
    if (in(f, {5, 18, 30, 31, 41, 42, 53, 54, 67, 68, 81, 93, 94, 105, 106, 115, 116}))
        return "tutorialDominoMano4";
    if (in(f, {6, 19, 82, 32, 43, 95, 55, 69, 107})) return own + "6";
    if (in(f, {7, 20, 33, 44, 56, 70, 83, 96, 108})) return "tutorialDominoClassico7";
    if (isLast(f)) return "tutorialDominoClassico8";
    if (in(f, {9, 22, 85, 35, 46, 98, 58, 72, 110})) return "tutorialDominoClassico9";
    return "";
}

// loop is written on every call, even when no picture is returned; only frame 101 clears it.
std::string DominoTutorialFrames::picture(int f, bool& loop) {
    loop = true;
    if (in(f, {1, 14, 27, 38, 49, 63, 77, 90})) return "tutorialNpedras";
    if (f == 101) {
        loop = false;
        return "tutorialNpedras5";
    }
    if (in(f, {3, 16, 39, 65, 79, 91, 103})) return "bingoChar";
    if (in(f, {4, 17, 29, 40, 52, 66, 80, 92, 104})) return "domino_can_connect";
    if (in(f, {5, 18, 30, 41, 53, 67, 81, 93, 105, 115, 116})) return "domino_cant_connect";
    if (in(f, {7, 20, 33, 44, 56, 70, 83, 96, 108})) return "domino_points";
    if (isLast(f) || in(f, {9, 22, 85, 35, 46, 98, 58, 72, 110})) return "tutorial_final_char";
    return "";
}

}  // namespace zt
