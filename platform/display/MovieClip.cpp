/*
 * Runs a timeline that decides which children are on the display list and which script runs at
 * each frame. Setup calls fill the sorted labels, the placements and the scripts, lengthening the
 * clip as needed. Playing, jumping and setting the "frame" property meet in enterFrame, which
 * moves the playhead, lets syncChildren add, remove and set up children, and then runs the frame's
 * script. A script may jump again or destroy the clip, so runScript comes last there.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"

namespace pf {

void MovieClip::setTotalFrames(int frames) {
    totalFrames_ = std::max(1, frames);
    // Shrinking below the playhead is a real move to the new last frame, and its script runs.
    if (currentFrame_ > totalFrames_) enterFrame(totalFrames_);
}

void MovieClip::addLabel(const std::string& name, int frame) {
    if (frame < 1) {
        trace("MovieClip.addLabel: frame " + std::to_string(frame) + " of \"" + name +
              "\" is before the first");
        return;
    }
    totalFrames_ = std::max(totalFrames_, frame);
    // Kept in frame order, a new label after those of its frame; clips add hundreds in order, so
    // the place is found without sorting the whole list again each time.
    const auto at = std::upper_bound(labels_.begin(), labels_.end(), frame,
                                     [](int f, const FrameLabel& l) { return f < l.frame; });
    labels_.insert(at, {name, frame});
}

bool MovieClip::onFrame(const Placement& p, int frame) const {
    return frame >= p.from && (p.to < 0 || frame <= p.to);
}

void MovieClip::placeChild(DisplayObjectPtr child, int fromFrame, int toFrame) {
    if (!child) return;
    fromFrame = std::max(1, fromFrame);
    if (toFrame >= 0 && toFrame < fromFrame) toFrame = fromFrame;
    totalFrames_ = std::max(totalFrames_, std::max(fromFrame, toFrame));
    // Taking the last depth plus one keeps the list in ascending depth even after releaseChild
    // leaves gaps.
    int depth = placements_.empty() ? 0 : placements_.back().depth + 1;
    placements_.push_back({std::move(child), fromFrame, toFrame, depth, {}});
    syncChildren();
}

void MovieClip::releaseChild(const DisplayObject* child) {
    placements_.erase(std::remove_if(placements_.begin(), placements_.end(),
                                     [child](const Placement& p) { return p.object.get() == child; }),
                      placements_.end());
}

void MovieClip::setKeyframe(const DisplayObject* child, int frame, const KeyProps& props) {
    for (auto& p : placements_) {
        if (p.object.get() != child) continue;
        // Replaces an earlier key on the same frame as a whole; properties are not merged.
        p.keys[frame] = props;
        totalFrames_ = std::max(totalFrames_, frame);
        if (onFrame(p, currentFrame_)) syncChildren();
        return;
    }
    trace("MovieClip.setKeyframe: the object is not placed on the timeline");
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1) return;
    totalFrames_ = std::max(totalFrames_, frame);
    if (script) {
        // The frame number is the index, so slot 0 stays empty and frame 5 needs a size of 6.
        if (scripts_.size() <= static_cast<size_t>(frame)) scripts_.resize(static_cast<size_t>(frame) + 1);
        scripts_[static_cast<size_t>(frame)] = std::move(script);
        // The clip already stands on that frame: the script runs on its next stage frame.
        if (frame == currentFrame_) scriptPending_ = true;
    } else if (static_cast<size_t>(frame) < scripts_.size()) {
        scripts_[static_cast<size_t>(frame)] = nullptr;
    }
}

std::string MovieClip::currentLabel() const {
    std::string found;
    for (const auto& l : labels_) {
        // Labels are in frame order, so the last one seen before this break is the nearest; of
        // several on one frame the last wins.
        if (l.frame > currentFrame_) break;
        found = l.name;
    }
    return found;
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : labels_)
        if (l.frame == currentFrame_) return l.name;
    return "";
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    return labels_;
}

int MovieClip::frameOfLabel(const std::string& name) const {
    for (const auto& l : labels_)
        if (l.name == name) return l.frame;
    return 0;
}

int MovieClip::resolve(const std::string& s, const char* caller) const {
    double number = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
    // Only text that is a number to its end counts: "12" and "12.7" give frame 12, while "12a" is
    // looked up as a label.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return static_cast<int>(number);
    int frame = frameOfLabel(s);
    if (frame == 0)
        trace(std::string("MovieClip.") + caller + ": no frame labelled \"" + s + "\" in " +
              (name().empty() ? toString() : name()) + "; staying on frame " + std::to_string(currentFrame_));
    return frame;
}

void MovieClip::play() {
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
}

void MovieClip::gotoAndStop(int frame) {
    // Set before entering, so that a play() in the frame's script has the last word.
    playing_ = false;
    enterFrame(frame);
}

void MovieClip::gotoAndStop(const std::string& frameOrLabel) {
    int f = resolve(frameOrLabel, "gotoAndStop");
    if (f == 0) return;
    gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(const std::string& frameOrLabel) {
    int f = resolve(frameOrLabel, "gotoAndPlay");
    if (f == 0) return;
    gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames_) enterFrame(currentFrame_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) enterFrame(currentFrame_ - 1);
}

void MovieClip::advanceFrame() {
    if (scriptPending_) {
        // A clip's first stage frame runs the script of the frame it was built on, and stays there.
        scriptPending_ = false;
        runScript(currentFrame_);
        return;
    }
    if (!playing_ || totalFrames_ <= 1) return;
    enterFrame(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
}

void MovieClip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    // Re-entering the current frame does nothing, so its script does not run again; a clip not yet
    // built still passes.
    if (frame == currentFrame_ && built_) return;
    currentFrame_ = frame;
    // The script runs below, so a run left pending would repeat it on the next stage frame.
    scriptPending_ = false;
    // Children are placed first, so the script finds those of its own frame.
    syncChildren();
    invalidate();
    runScript(frame);
}

void MovieClip::runScript(int frame) {
    if (frame < 1 || static_cast<size_t>(frame) >= scripts_.size() || !scripts_[static_cast<size_t>(frame)])
        return;
    // A script that jumps to another scripted frame nests one call deeper: 17 can be nested, and
    // the next one is skipped.
    if (scriptDepth_ > 16) {
        trace("MovieClip: frame scripts keep jumping; frame " + std::to_string(frame) + " script skipped");
        return;
    }
    auto script = scripts_[static_cast<size_t>(frame)];  // a script may replace itself
    ++scriptDepth_;
    // The script may destroy this clip, and then scriptDepth_ must not be touched.
    auto alive = lifeToken();
    try {
        script();
    } catch (...) {
        if (auto* loop = EventLoop::currentOrNull())
            loop->reportUncaught(std::current_exception());
        else
            trace("MovieClip: a frame script failed");
    }
    if (!alive.expired()) --scriptDepth_;
}

// Children that match no placement are passed over. With timeline depths 0 and 2 around such a
// child, depth 1 goes in at index 2, right below depth 2; with no timeline children the answer is
// 0.
int MovieClip::insertionIndex(int depth) const {
    const auto& kids = children();
    // Before the first timeline child placed above, else after the last one below.
    int lastBelow = -1;
    for (size_t i = 0; i < kids.size(); ++i) {
        for (const auto& p : placements_) {
            if (p.object != kids[i]) continue;
            if (p.depth > depth) return static_cast<int>(i);
            lastBelow = static_cast<int>(i);
        }
    }
    return lastBelow + 1;
}

void MovieClip::syncChildren() {
    built_ = true;
    // Take first what leaves, then bring in what arrives, so that depth order holds.
    for (auto& p : placements_)
        if (!onFrame(p, currentFrame_) && p.object->parent() == this) removeChild(p.object.get());
    for (auto& p : placements_) {
        if (!onFrame(p, currentFrame_)) continue;
        // A child moved to another parent during its span is taken back here, unless releaseChild
        // dropped its placement.
        if (p.object->parent() != this) addChildAt(p.object, insertionIndex(p.depth));
        if (p.keys.empty()) continue;
        // upper_bound finds the first key after the frame, so the one before it applies: with keys
        // on 1 and 10, frame 7 uses key 1.
        auto k = p.keys.upper_bound(currentFrame_);
        if (k == p.keys.begin()) continue;
        const KeyProps& kp = std::prev(k)->second;
        DisplayObject& o = *p.object;
        // Unset properties keep their present value, and only this one key is read, so a jump does
        // not restore what an earlier key had set.
        if (kp.x) o.setX(*kp.x);
        if (kp.y) o.setY(*kp.y);
        if (kp.scaleX) o.setScaleX(*kp.scaleX);
        if (kp.scaleY) o.setScaleY(*kp.scaleY);
        if (kp.rotation) o.setRotation(*kp.rotation);
        if (kp.rotationY) o.setRotationY(*kp.rotationY);
        if (kp.alpha) o.setAlpha(*kp.alpha);
        if (kp.visible) o.setVisible(*kp.visible);
    }
}

bool MovieClip::getNumber(std::string_view prop, double& out) const {
    if (prop == "frame") {
        out = currentFrame_;
        return true;
    }
    return Sprite::getNumber(prop, out);
}

bool MovieClip::setNumber(std::string_view prop, double value) {
    if (prop == "frame") {
        // Rounded to the nearest frame, so 2.6 goes to 3; setting the property also stops the
        // clip.
        gotoAndStop(static_cast<int>(std::lround(value)));
        return true;
    }
    return Sprite::setNumber(prop, value);
}

}  // namespace pf
