#include <gtest/gtest.h>

#include "platform/host/WindowPlacement.h"

using pf::WindowPlacement;
using Rect = WindowPlacement::Rect;

namespace {

TEST(WindowPlacement, AWindowAlwaysFitsTheUsableAreaWithItsShape) {
    // A 1280x800 screen with a 32 px panel at the top.
    const Rect usable{0, 32, 1280, 768};
    const WindowPlacement::Borders titleBar{0, 28, 0, 0};
    const struct {
        const char* what;
        int w, h;
        WindowPlacement::Borders borders;
        Rect expected;
    } cases[] = {
        {"a landscape table fits as asked, centred", 1137, 640, {}, {71, 96, 1137, 640}},
        {"portrait is scaled down to the height", 640, 1137, {}, {424, 32, 432, 768}},
        {"the title bar counts", 640, 1137, titleBar, {432, 60, 416, 740}},
        {"a window wider than the screen", 2000, 500, {}, {0, 256, 1280, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WindowPlacement::place(c.w, c.h, usable, c.borders), c.expected);
    }
}

TEST(WindowPlacement, ATurnedWindowStaysWhereItStoodOrComesBackOnTheScreen) {
    const Rect usable{0, 0, 1280, 800};
    const WindowPlacement::Borders none{};
    // A centred upright window turns to landscape and back: it stays in the middle both ways.
    const Rect upright{415, 0, 450, 800};
    const Rect lying = WindowPlacement::place(1137, 640, usable, none, &upright);
    EXPECT_EQ(lying, (Rect{72, 80, 1137, 640}));
    EXPECT_EQ(WindowPlacement::place(640, 1137, usable, none, &lying), upright);
    // Portrait at the right of the screen turns to landscape: it moves left to stay on it.
    const Rect portrait{600, 0, 450, 800};
    EXPECT_EQ(WindowPlacement::place(1137, 640, usable, none, &portrait), (Rect{143, 80, 1137, 640}));
    // A small window that still fits keeps its middle.
    const Rect small{100, 50, 400, 300};
    EXPECT_EQ(WindowPlacement::place(300, 400, usable, none, &small), (Rect{150, 0, 300, 400}));
    // A window left above the screen comes back down.
    const Rect above{10, -168, 640, 400};
    EXPECT_EQ(WindowPlacement::place(640, 400, usable, WindowPlacement::Borders{}, &above).y, 0);
}

}  // namespace
