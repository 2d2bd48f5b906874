#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// A picture the camera or the gallery delivered: its bytes read from the
/// image file chosen by path.
class MediaEvent : public Event {
  public:
    MediaEvent(std::string type, std::string path, std::vector<uint8_t> bytes, bool async)
        : Event(std::move(type)), path(std::move(path)), bytes(std::move(bytes)), async(async) {}
    std::string path;
    std::vector<uint8_t> bytes;
    bool async;
};

/// The camera, gallery and permission stand-in ("camera.json": "cameraImage"
/// and "galleryImage" paths, "cameraPermission" / "galleryPermission"
/// "granted" | "grant" | "deny" | "denyForGood", "hasCamera").
class CameraKit {
  public:
    enum class Kind { CAMERA, GALLERY };
    static constexpr const char* MEDIA_COMPLETE = "mediaComplete";
    static constexpr const char* MEDIA_SELECT = "mediaSelect";
    static constexpr const char* MEDIA_CANCEL = "mediaCancel";
    static constexpr const char* MEDIA_ERROR = "mediaError";

    static CameraKit& instance();
    static void reset();

    bool cameraUISupported = true;
    bool hasCamera = true;
    bool browseSupported = true;
    std::string cameraImage;
    std::string galleryImage;
    std::string cameraPermission = "grant";
    std::string galleryPermission = "grant";
    int slowAnswerMs = 1000;

    bool permissionGranted(Kind k) const;
    /// Answers granted or refused later: at once for a refusal for good, else after slowAnswerMs.
    void requestPermission(Kind k, std::function<void(bool granted)> answer);
    /// Delivers the chosen picture (asynchronously), or cancel when no file is chosen.
    void launchCamera();
    void browseForImage();
    EventDispatcher& events() { return events_; }

  private:
    CameraKit();
    void deliver(const std::string& path, const char* type);
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
