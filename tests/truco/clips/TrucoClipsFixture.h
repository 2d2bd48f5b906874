#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../graphics/screen/ScreenFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "truco/TrucoClips.h"

namespace zt::test {

/// The Truco clips on the headless screen stage, registered as the app registers them.
class TrucoClipsTest : public ScreenTest {
  protected:
    TrucoClipsTest() { TrucoClips::registerAll(); }

  public:
    /// The child the table finds by that name (compared in lower case), as the given type.
    template <class T = pf::DisplayObject>
    static std::shared_ptr<T> part(const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        return c ? std::dynamic_pointer_cast<T>(c->getChildByLowerName(name)) : nullptr;
    }
    static pf::MovieClipPtr clipPart(const pf::DisplayObjectPtr& parent, const std::string& name) {
        return part<pf::MovieClip>(parent, name);
    }
    static bool hasLabel(const pf::MovieClip& mc, const std::string& label) {
        return mc.frameOfLabel(label) > 0;
    }
    /// The clip's child on the frame of the label.
    static pf::DisplayObjectPtr on(const pf::MovieClipPtr& mc, const std::string& label,
                                   const std::string& name) {
        mc->gotoAndStop(label);
        return part(mc, name);
    }
    static pf::DisplayObjectPtr on(const pf::MovieClipPtr& mc, int frame, const std::string& name) {
        mc->gotoAndStop(frame);
        return part(mc, name);
    }
    /// A point of the object's space in the space of another (both on one display tree).
    static pf::Point pointIn(const pf::DisplayObject& from, pf::Point p, const pf::DisplayObject& to) {
        return to.globalToLocal(from.localToGlobal(p));
    }
};

}  // namespace zt::test
