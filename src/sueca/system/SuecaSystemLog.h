#pragma once

namespace zt {

class Logger;

namespace detail::sueca {

/// The Sueca engine's log.
Logger& log();

}  // namespace detail::sueca
}  // namespace zt
