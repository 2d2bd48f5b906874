#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/value/ByteArray.h"

namespace zt {

/// Gets one still picture from the camera or the photo gallery, after the
/// permission; explains a refusal and, after a refusal for good, offers the
/// device settings. The picture is loaded into mpLoader and announced.
class CameraHandler : public pf::EventDispatcher {
  public:
    enum class Kind { CAMERA, GALLERY };
    /// The platform's camera, gallery and permission services.
    class Native {
      public:
        struct Receiver {
            std::function<void(const std::vector<uint8_t>& bytes, bool async)> picture;
            std::function<void()> cancel;
            std::function<void(const std::string&)> error;
        };
        virtual ~Native() = default;
        virtual bool cameraUISupported() = 0;
        virtual bool hasCamera() = 0;
        virtual bool browseSupported() = 0;
        virtual bool permissionGranted(Kind k) = 0;
        /// False when the request itself fails.
        virtual bool requestPermission(Kind k, std::function<void(bool granted)> answer) = 0;
        virtual void launch(Kind k, Receiver receiver) = 0;
    };
    /// The loader of the picture being loaded or last loaded.
    struct Loader {
        pf::ByteArrayPtr content;
        bool finished = false;
    };

    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* MEDIA = "media";
    static constexpr int64_t QUICK_REFUSAL_MS = 300;
    static constexpr int64_t SLOW_LOAD_MS = 4000;

    static void setNative(std::shared_ptr<Native> native);
    static int cameraRefusals;
    static int galleryRefusals;

    CameraHandler();
    ~CameraHandler() override;

    /// True when the camera opened at once.
    bool launchCameraUI();
    /// True when the browser opened at once.
    bool launchImageBrowser();

    std::shared_ptr<Loader> mpLoader;

  private:
    void open(Kind k);
    void refused(Kind k, int64_t askedAt);
    void receive(Kind k, const std::vector<uint8_t>& bytes, bool async);
    pf::Owner owner_;
};

}  // namespace zt
