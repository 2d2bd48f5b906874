/*
 * Draws the stage on request and turns simple test actions into pointer and key calls on the
 * stage's input manager. A tap on an object goes through its centre point, so it takes the same
 * path as a tap at given coordinates.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/InputManager.h"
#include "platform/loop/Trace.h"

namespace pf {

HeadlessHost::HeadlessHost(int width, int height) : Host(width, height) {}

HeadlessHost::~HeadlessHost() = default;

std::shared_ptr<BitmapData> HeadlessHost::render() const {
    // Uses the static snapshot and not renderer_, the renderer that draws the incremental frames.
    return Renderer::snapshot(*stage_);
}

bool HeadlessHost::saveScreenshot(const std::string& path) const {
    auto picture = render();
    if (!picture->savePNG(path)) {
        trace("HeadlessHost: could not write the screenshot " + path);
        return false;
    }
    return true;
}

void HeadlessHost::tap(double x, double y) {
    pointerDown(x, y);
    pointerUp(x, y);
}

Point HeadlessHost::centerOf(const DisplayObject& object) {
    Rectangle b = object.getBounds(object.root());
    return {b.x + b.width / 2, b.y + b.height / 2};
}

bool HeadlessHost::tapObject(const DisplayObject& object) {
    // Checked first, because the bounds of an object elsewhere are not stage coordinates.
    if (object.stage() != stage_.get()) {
        trace("HeadlessHost.tapObject: " + object.toString() + " is not on the stage");
        return false;
    }
    Point c = centerOf(object);
    tap(c.x, c.y);
    return true;
}

bool HeadlessHost::pressKey(uint32_t keyCode, uint32_t charCode, bool ctrl, bool shift) {
    // The release is sent even when the press was prevented; only the press decides the result.
    bool go = stage_->input().keyDown(keyCode, charCode, ctrl, shift);
    stage_->input().keyUp(keyCode, charCode, ctrl, shift);
    return go;
}

}  // namespace pf
