#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace pf {

struct FrameLabel {
    std::string name;
    int frame;
};

/// A timeline clip: numbered frames (from 1) with labels, children that
/// appear on some frames only, per-frame placement of those children and
/// frame scripts. It plays one frame per stage frame while it is on the
/// stage and playing, looping at the end.
///
/// Going to a label the clip lacks is logged and leaves the clip where it is;
/// frame numbers outside 1..totalFrames are clamped.
class MovieClip : public Sprite {
  public:
    MovieClip() = default;
    std::string typeName() const override { return "MovieClip"; }

    // Building the timeline.
    /// At least 1.
    void setTotalFrames(int frames);
    void addLabel(const std::string& name, int frame);
    /// The child is on the display list on frames from..to (to = -1: up to the
    /// last frame, whatever the count becomes). Earlier placements lie below
    /// later ones. The same object stays while the playhead moves inside its span.
    void placeChild(DisplayObjectPtr child, int fromFrame = 1, int toFrame = -1);
    /// Takes a timeline child out of the timeline's care (a script moves it elsewhere): the
    /// playhead no longer adds or removes it. It stays where it is until moved.
    void releaseChild(const DisplayObject* child);
    /// Placement of a timeline child from a frame on (until its next key).
    struct KeyProps {
        std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, rotationY{}, alpha{};
        std::optional<bool> visible{};
    };
    void setKeyframe(const DisplayObject* child, int frame, const KeyProps& props);
    /// Runs when the playhead enters the frame (by playing or by a jump).
    /// One script per frame; an empty function removes it.
    void addFrameScript(int frame, std::function<void()> script);

    // Playback.
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    /// The label of the current frame or of the nearest labelled frame before it; "" when none.
    std::string currentLabel() const;
    /// The label of exactly the current frame; "" when none.
    std::string currentFrameLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    /// The frame of the first label with the name; 0 when there is none.
    int frameOfLabel(const std::string& name) const;
    bool isPlaying() const { return playing_; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    /// A number in text form is a frame number; anything else a label.
    void gotoAndStop(const std::string& frameOrLabel);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& frameOrLabel);
    void nextFrame();
    void prevFrame();
    /// One step of a playing clip (and the pending script of the frame it was
    /// built on); the stage calls it on every frame.
    void advanceFrame();

    bool getNumber(std::string_view prop, double& out) const override;
    bool setNumber(std::string_view prop, double value) override;

  private:
    struct Placement {
        DisplayObjectPtr object;
        int from;
        int to;  // -1: to the end
        int depth;
        std::map<int, KeyProps> keys;
    };

    /// The frame for a text argument, or 0 (logged) when it names no label.
    int resolve(const std::string& frameOrLabel, const char* caller) const;
    void enterFrame(int frame);
    void runScript(int frame);
    void syncChildren();
    int insertionIndex(int depth) const;
    bool onFrame(const Placement& p, int frame) const;

    int totalFrames_ = 1;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool built_ = false;
    bool scriptPending_ = false;
    int scriptDepth_ = 0;
    std::vector<FrameLabel> labels_;
    std::vector<Placement> placements_;
    /// By frame number; a clip of many frames sets one for each, so they are not kept in a tree.
    std::vector<std::function<void()>> scripts_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace pf
