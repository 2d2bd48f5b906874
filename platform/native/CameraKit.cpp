/*
 * Plays the part of the camera, gallery and permission dialogs using settings and image files.
 * Launching either source leads to deliver(), which later sends one event: a picture, a cancel or
 * an error. Permission answers go to a callback instead of the dispatcher.
 */
#include "platform/native/CameraKit.h"

#include <fstream>
#include <iterator>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/NativeSettings.h"

namespace pf {

namespace {
std::unique_ptr<CameraKit>& cameraKitSlot() {
    static std::unique_ptr<CameraKit> k;
    return k;
}
}  // namespace

CameraKit& CameraKit::instance() {
    if (!cameraKitSlot()) cameraKitSlot().reset(new CameraKit());
    return *cameraKitSlot();
}

void CameraKit::reset() {
    cameraKitSlot().reset();
}

CameraKit::CameraKit() {
    auto j = NativeSettings::read("camera");
    hasCamera = NativeSettings::flag(j, "hasCamera", hasCamera);
    cameraImage = NativeSettings::text(j, "cameraImage", cameraImage);
    galleryImage = NativeSettings::text(j, "galleryImage", galleryImage);
    cameraPermission = NativeSettings::text(j, "cameraPermission", cameraPermission);
    galleryPermission = NativeSettings::text(j, "galleryPermission", galleryPermission);
}

bool CameraKit::permissionGranted(Kind k) const {
    return (k == Kind::CAMERA ? cameraPermission : galleryPermission) == "granted";
}

// "grant" means the user will agree when asked, and it turns into "granted" at once, so
// permissionGranted() is true before the callback runs. "deny" stays as it is and can be asked
// again. A refusal for good has a delay of 0 but still goes through the loop.
void CameraKit::requestPermission(Kind k, std::function<void(bool)> answer) {
    std::string& p = k == Kind::CAMERA ? cameraPermission : galleryPermission;
    bool granted = p == "grant" || p == "granted";
    if (granted) p = "granted";
    int64_t delay = p == "denyForGood" ? 0 : slowAnswerMs;
    EventLoop::current().schedule(
        delay, [answer, granted] { answer(granted); }, owner_);
}

// The path is copied into the posted call, but type is kept as a bare pointer, so it must outlive
// the turn; the callers here pass class constants. The file is opened only when the turn comes.
void CameraKit::deliver(const std::string& path, const char* type) {
    EventLoop::current().post(
        [this, path, type] {
            if (path.empty()) {
                events_.dispatchEvent(MEDIA_CANCEL);
                return;
            }
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                trace("[camera] cannot read the image " + path);
                ErrorEvent e(MEDIA_ERROR, "cannot read " + path);
                events_.dispatchEvent(e);
                return;
            }
            // The extra parentheses round the first iterator are needed: without them this line
            // would declare a function.
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            MediaEvent e(type, path, std::move(bytes), true);
            events_.dispatchEvent(e);
        },
        owner_);
}

void CameraKit::launchCamera() {
    deliver(cameraImage, MEDIA_COMPLETE);
}

void CameraKit::browseForImage() {
    deliver(galleryImage, MEDIA_SELECT);
}

}  // namespace pf
