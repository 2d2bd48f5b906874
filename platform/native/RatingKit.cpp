/*
 * Answers review requests from scripted flags and builds the address of a package's rating page to
 * pass to the URL opener. The constructor loads the flags and the address base from settings,
 * while configure supplies the package, so it has to run before a rating page is opened. Requests
 * and opened pages are recorded in public fields.
 */
#include "platform/native/RatingKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/UrlOpener.h"

namespace pf {

namespace {
std::unique_ptr<RatingKit>& ratingKitSlot() {
    static std::unique_ptr<RatingKit> k;
    return k;
}
}  // namespace

RatingKit& RatingKit::instance() {
    if (!ratingKitSlot()) ratingKitSlot().reset(new RatingKit());
    return *ratingKitSlot();
}

void RatingKit::reset() {
    ratingKitSlot().reset();
}

RatingKit::RatingKit() {
    auto j = NativeSettings::read("rating");
    reviewSupported = NativeSettings::flag(j, "reviewSupported", reviewSupported);
    reviewFails = NativeSettings::flag(j, "reviewFails", reviewFails);
    pageBase = NativeSettings::text(j, "pageBase", pageBase);
}

void RatingKit::configure(const std::string& package, bool autoPromptOn, bool debug, int days) {
    packageName = package;
    autoPrompt = autoPromptOn;
    debugMode = debug;
    daysUntilPrompt = days;
}

void RatingKit::requestReview(std::function<void(bool)> onAnswer) {
    ++reviewRequests;
    // The outcome is fixed here, so changing the flags before the posted callback runs does not
    // alter the answer.
    const bool shown = reviewSupported && !reviewFails;
    trace(std::string("[rating] review dialog ") + (shown ? "shown" : "not available"), TraceLevel::Info);
    EventLoop::current().post(
        [onAnswer = std::move(onAnswer), shown] {
            // An empty callback is allowed; the request is still counted and traced.
            if (onAnswer) onAnswer(shown);
        },
        owner_);
}

std::string RatingKit::ratingPageAddress() const {
    return pageBase + packageName;
}

bool RatingKit::openRatingPage() {
    const std::string url = ratingPageAddress();
    // Recorded before the opener runs, so the list also holds addresses that could not be opened.
    pagesOpened.push_back(url);
    trace("[rating] rating page " + url, TraceLevel::Info);
    return UrlOpener::open(url);
}

}  // namespace pf
