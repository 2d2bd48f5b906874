/*
 * Checks symbols that are registered as builder functions under a name and then created by it. A
 * lookup that cannot succeed still returns an object and leaves a trace line, so these failures do
 * not surface as null. The shared button is driven through the host's pointer and read by its
 * frame label, and the shared dialog is checked on both of its frames.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SharedClips.h"
#include "platform/display/TextField.h"

using namespace pf;
using zt::test::DisplayTest;

TEST_F(DisplayTest, SymbolsAreBuiltByName) {
    ClipLibrary::registerSymbol("TestGlass", [] {
        auto mc = std::make_shared<MovieClip>();
        mc->setTotalFrames(8);
        // The script is stored in the clip itself, so capturing the shared_ptr would make the clip
        // own itself and never be freed.
        MovieClip* raw = mc.get();
        mc->addFrameScript(5, [raw] {
            raw->stop();
            raw->dispatchEvent("glassBreakEnd");
        });
        return mc;
    });
    EXPECT_TRUE(ClipLibrary::has("TestGlass"));
    auto a = ClipLibrary::createAs<MovieClip>("TestGlass");
    auto b = ClipLibrary::createAs<MovieClip>("TestGlass");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "TestGlass");
    int ends = 0;
    a->addEventListener("glassBreakEnd", [&](Event&) { ++ends; });
    stage().addChild(a);
    frames(6);
    // Without stop() the clip, 8 frames long, would have run past frame 5 by now.
    EXPECT_EQ(a->currentFrame(), 5);
    EXPECT_EQ(ends, 1);
    a->gotoAndPlay(1);  // restarting while on show plays again
    frames(5);
    EXPECT_EQ(ends, 2);
    ClipLibrary::unregisterSymbol("TestGlass");
}

TEST_F(DisplayTest, UnknownSymbolsGiveAnEmptyClip) {
    auto missing = ClipLibrary::create("NoSuchSymbol");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->name(), "NoSuchSymbol");
    EXPECT_TRUE(traced("symbol \"NoSuchSymbol\" is not registered"));
    auto typed = ClipLibrary::createAs<TextField>("AlsoMissing");
    ASSERT_NE(typed, nullptr);
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    ClipLibrary::registerSymbol("Broken", []() -> DisplayObjectPtr { throw std::runtime_error("bad art"); });
    EXPECT_NE(ClipLibrary::create("Broken"), nullptr);
    EXPECT_TRUE(traced("building \"Broken\" failed: bad art"));
    ClipLibrary::registerSymbol("AText", [] { return std::make_shared<TextField>(); });
    // The registered symbol builds a text field, so a clip of the type asked for is handed back in
    // its place.
    auto wrong = ClipLibrary::createAs<MovieClip>("AText");
    ASSERT_NE(wrong, nullptr);
    EXPECT_TRUE(traced("not the type asked for"));
    ClipLibrary::unregisterSymbol("Broken");
    ClipLibrary::unregisterSymbol("AText");
}

TEST_F(DisplayTest, SharedButtonFollowsThePointer) {
    SharedClips::registerAll();
    auto b = ClipLibrary::createAs<MovieClip>("SharedButton");
    SharedClips::setButtonLabel(*b, "Play now");
    EXPECT_EQ(b->getChild<TextField>("label")->text(), "Play now");
    stage().addChild(b);
    int clicks = 0;
    b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    EXPECT_EQ(b->currentFrameLabel(), "up");
    host.pointerMove(100, 30);
    // No time is advanced here: the frame changes within the pointer call itself.
    EXPECT_EQ(b->currentFrameLabel(), "over");
    host.pointerDown(100, 30);
    EXPECT_EQ(b->currentFrameLabel(), "down");
    host.pointerUp(100, 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->currentFrameLabel(), "over");
    host.pointerMove(600, 400);
    EXPECT_EQ(b->currentFrameLabel(), "up");
    SharedClips::setButtonEnabled(*b, false);
    host.tap(100, 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->currentFrameLabel(), "disabled");
    // A long label shrinks to fit.
    SharedClips::setButtonLabel(*b, "A label far too long for this button");
    EXPECT_LE(b->getChild<TextField>("label")->width(), 220 - 24);
}

TEST_F(DisplayTest, SharedDialogHasItsPartsOnBothFrames) {
    auto d = SharedClips::dialogFrame("Title", "Message", "OK");
    for (const char* frame : {"landscape", "portrait"}) {
        d->gotoAndStop(frame);
        for (const char* part : {"overlay", "bg", "title", "msg", "ok", "close"})
            EXPECT_NE(d->getChildByName(part), nullptr) << frame << " " << part;
    }
    // The loop above ended on "portrait", so this measures the overlay on that frame.
    EXPECT_NEAR(d->getChildByName("overlay")->height(), 1137, 1e-6);
    d->gotoAndStop("landscape");
    EXPECT_EQ(d->getChild<TextField>("title")->text(), "Title");
}
