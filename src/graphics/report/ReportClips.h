#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The art of problem reports, registered by symbol name: the support-answer
/// hint "BugReportScreenResponseDialog" and the text-only popup "BugReport"
/// (`closeButton`, `inputReport`, `cancelButton` and `sendReportButton`, each
/// button with its label `msg`), 415 wide from x = 0.
class ReportClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr responseHint();
    static pf::MovieClipPtr popup();
};

}  // namespace zt
