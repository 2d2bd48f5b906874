#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace zt {

/// A table's lesson overlay: the clip of the lesson (one frame per step and screen
/// layout), where it stands on the table, and the taps bound to its controls. The
/// table keeps its own steps, texts and rules; this keeps the mechanics every table
/// shares: opening the clip from the library, showing a step on a layer, hiding it
/// while the lesson waits for a move, taking it off the table and closing it.
class TableTutorial {
  public:
    TableTutorial() = default;
    TableTutorial(const TableTutorial&) = delete;
    TableTutorial& operator=(const TableTutorial&) = delete;
    ~TableTutorial() { untapAll(); }

    /// Makes the overlay from the clip library's symbol; false (and no overlay) when the library gives none.
    bool open(const std::string& symbol);
    /// Leaves the table and drops the overlay with its taps.
    void close();

    explicit operator bool() const { return clip_ != nullptr; }
    const pf::MovieClipPtr& clip() const { return clip_; }

    int frame() const { return clip_ ? clip_->currentFrame() : 0; }
    void goTo(int frame);
    void nextFrame();

    /// The step's frame, put on top of the layer and shown.
    void showOn(pf::DisplayObjectContainer& layer, int frame);
    /// On top of the layer (again) without changing the step.
    void putOn(pf::DisplayObjectContainer& layer);
    void show();
    void hide();
    bool visible() const { return clip_ && clip_->visible(); }
    /// Off the table, kept with its step.
    void detach();
    bool onTable() const { return clip_ && clip_->parent(); }

    /// A control of the shown step (null when the step has none).
    pf::DisplayObjectPtr child(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> childAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(child(name));
    }
    /// Sets a text field of the step; a step without it is left alone.
    void setText(const std::string& name, const std::string& text) const;
    /// The control lets taps through to what lies beneath it (a button's caption).
    void passTaps(const std::string& name) const;
    /// The step's next button stands on its drawn place, which it hides; on a step without the place
    /// the button hides. The button itself when placed, else null.
    pf::DisplayObjectPtr putButtonOnPlace(const std::string& button = "realButton",
                                          const std::string& place = "bg") const;

    /// Binds a tap on the step's control, replacing its earlier binding; false when the step has none.
    bool tap(const std::string& name, const pf::OwnerRef& owner, std::function<void(pf::Event&)> fn);
    void untap(const std::string& name);
    void untapAll();

  private:
    pf::MovieClipPtr clip_;
    // The controls' bindings, by the control they are on: a control of another step is another object.
    std::map<pf::DisplayObjectPtr, pf::ListenerId> taps_;
};

}  // namespace zt
