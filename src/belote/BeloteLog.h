#pragma once

namespace zt {

class Logger;

namespace detail::belote {

/// The Belote table's log.
Logger& log();

}  // namespace detail::belote
}  // namespace zt
