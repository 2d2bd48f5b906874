/*
 * Renders a queued call as text, with "null" for a missing argument list.
 */
#include "connection/MethodInvokation.h"

#include "connection/CallText.h"

namespace zt {

std::string MethodInvokation::toString() const {
    return method + " " + (parameters ? CallText::maskedArgs(method, *parameters) : std::string("null"));
}

}  // namespace zt
