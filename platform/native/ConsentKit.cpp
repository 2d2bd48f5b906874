/*
 * Simulates a consent service whose answer outlives the kit in SharedPreferences. Update, load and
 * show each report through events on a later turn, and answerForm() is the step that stores the
 * choice and completes the flow. The status field and the stored purpose string are changed
 * together, so a newly created kit can restore its status from the string.
 */
#include "platform/native/ConsentKit.h"

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/NativeSettings.h"
#include "platform/native/SharedPreferences.h"

namespace pf {

namespace {
std::unique_ptr<ConsentKit>& consentKitSlot() {
    static std::unique_ptr<ConsentKit> k;
    return k;
}
}  // namespace

ConsentKit& ConsentKit::instance() {
    if (!consentKitSlot()) consentKitSlot().reset(new ConsentKit());
    return *consentKitSlot();
}

void ConsentKit::reset() {
    consentKitSlot().reset();
}

ConsentKit::ConsentKit() {
    auto j = NativeSettings::read("consent");
    supported = NativeSettings::flag(j, "supported", supported);
    formAvailable = NativeSettings::flag(j, "formAvailable", formAvailable);
    required = NativeSettings::flag(j, "required", required);
    updateFails = NativeSettings::flag(j, "updateFails", updateFails);
    formLoadFails = NativeSettings::flag(j, "formLoadFails", formLoadFails);
    answer = NativeSettings::text(j, "answer", answer);
    if (!SharedPreferences::getString(PURPOSE_CONSENTS).empty()) status = Status::OBTAINED;
}

std::string ConsentKit::consentType() const {
    std::string p = SharedPreferences::getString(PURPOSE_CONSENTS);
    if (p.empty()) return "UNKNOWN";
    // A single '0' is enough for the restricted result: "11111111111" gives "PERSONALIZED", while
    // "0" or "11011111111" gives "NON_PERSONALIZED".
    return p.find('0') == std::string::npos ? "PERSONALIZED" : "NON_PERSONALIZED";
}

// The stored keys go too; otherwise the next kit created would start as OBTAINED again.
void ConsentKit::resetConsent() {
    ++resets;
    status = Status::UNKNOWN;
    SharedPreferences::remove(PURPOSE_CONSENTS);
    SharedPreferences::remove("IABTCF_gdprApplies");
}

void ConsentKit::requestUpdate(const RequestParameters& params) {
    ++updates;
    lastParameters = params;
    EventLoop::current().post(
        [this] {
            // The settings are read when the turn comes, so a change made after the request still
            // counts. A failure leaves status untouched, and a success never downgrades an answer
            // already obtained.
            if (updateFails) {
                ErrorEvent e(UPDATE_FAILURE, "Consent information cannot be updated.", 1);
                events_.dispatchEvent(e);
                return;
            }
            if (status != Status::OBTAINED) status = required ? Status::REQUIRED : Status::NOT_REQUIRED;
            events_.dispatchEvent(UPDATE_SUCCESS);
        },
        owner_);
}

void ConsentKit::loadForm() {
    EventLoop::current().post(
        [this] {
            if (formLoadFails) {
                ErrorEvent e(FORM_LOAD_FAILURE, "The consent form cannot be loaded.", 2);
                events_.dispatchEvent(e);
                return;
            }
            events_.dispatchEvent(FORM_LOADED);
        },
        owner_);
}

// Only the first form shown by this kit answers itself from the setting. answered_ is set before
// the post, so a second call in the same turn already waits for answerForm() to be called.
void ConsentKit::showForm() {
    ++formsShown;
    if (answered_) {
        trace("[consent] form on screen, waiting for the answer", TraceLevel::Detail);
        waiting_ = true;
        return;
    }
    answered_ = true;
    trace("[consent] form answered from the stored answer: " + answer, TraceLevel::Detail);
    // Any answer other than "accept" counts as a refusal.
    EventLoop::current().post([this] { answerForm(answer == "accept"); }, owner_);
}

void ConsentKit::answerForm(bool accept) {
    waiting_ = false;
    SharedPreferences::setString("IABTCF_gdprApplies", "1");
    SharedPreferences::setString(PURPOSE_CONSENTS, accept ? "11111111111" : "0");
    // Storage and status are updated before the event, so a listener that asks for the consent
    // type sees the new answer.
    status = Status::OBTAINED;
    events_.dispatchEvent(FORM_DISMISSED);
}

}  // namespace pf
