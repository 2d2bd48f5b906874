#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pf {

/// One HTTP request: address, method, form variables and a time-out.
/// GET puts the variables in the query; POST sends them as a form body.
struct URLRequest {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";

    URLRequest() = default;
    explicit URLRequest(std::string u) : url(std::move(u)) {}

    std::string url;
    std::string method = GET;
    std::vector<std::pair<std::string, std::string>> variables;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Milliseconds on the loop's clock after which the request fails with "ioError".
    int timeoutMs = 30000;

    /// The variables url-encoded as "a=1&b=x%20y".
    std::string encodedVariables() const;
    /// Percent-encodes everything but unreserved characters (one safe URL segment).
    static std::string escape(const std::string& s);
};

}  // namespace pf
