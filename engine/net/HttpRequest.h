#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {

enum class HttpMethod { Get, Post, Put };

// One exchange to make. Header names and values go out as they are; callers escape what they put
// into the URL themselves.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent for POST and PUT (even when empty); never for GET.
    std::string body;

    [[nodiscard]] static HttpRequest Get(std::string url) { return {HttpMethod::Get, std::move(url), {}, {}}; }
    // A JSON body with the content type "application/json".
    [[nodiscard]] static HttpRequest Json(HttpMethod method, std::string url, std::string json) {
        return {method, std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
    }
};

}  // namespace Engine::Net
