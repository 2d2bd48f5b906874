#pragma once

#include "platform/loop/Event.h"

namespace pf {

/// The status code of an HTTP answer, sent before the answer's "complete" or "ioError".
class HTTPStatusEvent : public Event {
  public:
    explicit HTTPStatusEvent(int status) : Event(HTTP_STATUS), status(status) {}
    int status;

    static constexpr const char* HTTP_STATUS = "httpStatus";
};

}  // namespace pf
