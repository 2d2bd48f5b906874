#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace zt {

/// A screen's toast: a two-frame clip (one line, more lines) with a text
/// field `msg` that slides in over the screen, stays while its text can be
/// read and fades away; a text with "..." animates its dots.
class ToastPlayer {
  public:
    explicit ToastPlayer(pf::Owner& owner) : owner_(owner) {}
    ~ToastPlayer();

    /// The toast clip; its place now is its rest position.
    void setClip(const pf::MovieClipPtr& clip);
    const pf::MovieClipPtr& clip() const { return errorMsg; }

    /// A toast whose time follows its length; texts over 75 characters go to the message dialog.
    void showMessage(const std::string& msg, pf::TimelinePtr timeline);
    void showMessageWithDuration(const std::string& msg, double duration, pf::TimelinePtr timeline);
    void hideErrorMessage();
    /// The text the toast shows now.
    std::string text() const;

    pf::MovieClipPtr errorMsg;
    double oldErrorX = 0;
    double oldErrorY = 0;
    int charsPerSeconds = 18;
    bool isErrorMessageActive = false;
    pf::TweenPtr errorMsgTween;

  private:
    std::shared_ptr<pf::TextField> field() const;
    void show(const std::string& msg, double alpha);
    /// Sets the text; a text of more than one line goes to the clip's second frame.
    void fitText(const std::string& text);
    void scheduleFade(double delay);
    void tick();
    pf::TimelinePtr timelineFor(const pf::TimelinePtr& given);

    pf::Owner& owner_;
    std::unique_ptr<pf::Timer> msgTimer_;
    pf::ListenerId tap_ = 0;
};

}  // namespace zt
