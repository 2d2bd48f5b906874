#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/loop/Owner.h"

namespace pf {

/// What both hosts share: the stage, and the frame pulse that runs it on
/// the current event loop (clips step, "enterFrame", tweens, then whatever
/// the host does with the frame). As a collecting runtime would, the pulse
/// also hands freed memory back to the system when a collection is due
/// (Memory), at most once every COLLECT_CHECK_MS of the loop's clock.
class Host {
  public:
    static constexpr int64_t COLLECT_CHECK_MS = 2000;

    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Stage& stage() { return *stage_; }
    const StagePtr& stagePtr() const { return stage_; }
    /// One frame now (the loop's frame pulse calls it).
    void runFrame();
    uint64_t framesRun() const { return frames_; }

  protected:
    Host(int width, int height);
    /// After the stage and the tweens moved on: draw or present.
    virtual void afterFrame() {}

    StagePtr stage_;
    Owner owner_;

  private:
    uint64_t frames_ = 0;
    int64_t collectCheckedAt_ = 0;
};

}  // namespace pf
