#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

/// The advertising network's consent service stand-in. The consent form is
/// answered from a stored answer ("consent.json": "answer" is "accept" or
/// "refuse"); the answer is written as the TCF purpose-consent string into
/// the shared preferences ("11111111111" or "0"), as the real service does.
class ConsentKit {
  public:
    enum class Status { UNKNOWN, REQUIRED, NOT_REQUIRED, OBTAINED };
    static constexpr const char* UPDATE_SUCCESS = "consentUpdateSuccess";
    static constexpr const char* UPDATE_FAILURE = "consentUpdateFailure";
    static constexpr const char* FORM_LOADED = "consentFormLoaded";
    static constexpr const char* FORM_LOAD_FAILURE = "consentFormLoadFailure";
    static constexpr const char* FORM_DISMISSED = "consentFormDismissed";
    static constexpr const char* PURPOSE_CONSENTS = "IABTCF_PurposeConsents";

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        bool debugGeographyEea = false;
        std::vector<std::string> testDeviceHashedIds;
    };

    static ConsentKit& instance();
    static void reset();

    bool isSupported() const { return supported; }
    Status consentStatus() const { return status; }
    std::string consentType() const;
    bool isConsentFormAvailable() const { return formAvailable; }
    /// Forgets the answer: status unknown, the stored TCF strings removed.
    void resetConsent();
    /// Answered by UPDATE_SUCCESS or UPDATE_FAILURE (an ErrorEvent) on a later turn.
    void requestUpdate(const RequestParameters& params);
    void loadForm();
    /// The first form of a run is answered from the stored answer; a later one
    /// waits on screen for the user's answer (answerForm). Then FORM_DISMISSED.
    void showForm();
    void answerForm(bool accept);
    bool formWaiting() const { return waiting_; }
    EventDispatcher& events() { return events_; }

    // Settings and script (from "consent.json"; tests change them).
    bool supported = true;
    Status status = Status::UNKNOWN;
    bool formAvailable = true;
    bool required = true;  // status after an update while no answer is stored
    bool updateFails = false;
    bool formLoadFails = false;
    std::string answer = "accept";
    RequestParameters lastParameters;
    int updates = 0;
    int formsShown = 0;
    int resets = 0;

  private:
    ConsentKit();
    bool answered_ = false;
    bool waiting_ = false;
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
