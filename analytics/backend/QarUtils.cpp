/*
 * Builds the endpoint URLs and path parameters of the backend's requests and checks the values
 * that go into them. Server URL, device id and user come from callbacks that are asked again on
 * each call, so a change during the run shows in the next URL or parameter list. Parameters travel
 * as path segments without their names, which makes their order and number part of the format.
 * Missing callbacks are tolerated, but an empty or disallowed server URL throws.
 */
#include "analytics/backend/QarUtils.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace Analytics::Backend {

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 may be.
std::string Lower(std::string_view text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string UidText(const std::optional<std::int64_t>& uid) { return uid ? std::to_string(*uid) : std::string("-"); }

bool IsLoopbackHost(std::string_view host) {
    // The brackets belong to the comparison: IsAllowedServerUrl leaves them on an IPv6 host.
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    const std::string text(host);
    // inet_pton accepts only a full dotted IPv4 address, so a name that merely begins with "127."
    // fails. ntohl puts the first octet on top, where the shift isolates it.
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

QarUtils::QarUtils(QarUtilsSources sources) : sources_(std::move(sources)) {}

std::string QarUtils::GetUniqueDeviceId() { return sources_.UniqueDeviceId ? sources_.UniqueDeviceId() : std::string(); }

std::string QarUtils::Endpoint(std::string_view word) const {
    const std::string server = sources_.ServerUrl ? sources_.ServerUrl() : std::string();
    if (server.empty()) throw std::invalid_argument("[QarUtils] The server URL is not set");
    if (!IsAllowedServerUrl(server))
        throw std::invalid_argument("[QarUtils] The server URL must use https (plain http only on a loopback address)");
    // Exactly one slash is added when the server URL lacks its own, so both spellings of the URL
    // give the same endpoint.
    return server.ends_with('/') ? fmt::format("{}{}", server, word) : fmt::format("{}/{}", server, word);
}

QarParams QarUtils::GetBaseParams() {
    const UserParams user = sources_.CurrentUserParams ? sources_.CurrentUserParams() : UserParams{};
    // An absent device id stays absent and later becomes an empty segment, while an absent uid is
    // written as "-".
    return {{"device_id", sources_.DeviceId ? sources_.DeviceId() : std::nullopt},
            {"user_uid", UidText(user.UserUid)},
            {"location_uid", UidText(user.LocationUid)}};
}

QarParams QarUtils::GetAppKeyAndDeviceIdParams() {
    return {{"device_id", sources_.DeviceId ? sources_.DeviceId() : std::nullopt}};
}

bool QarUtils::IsNullEmptyOrWhitespace(const std::optional<std::string>& input) {
    if (!input) return true;
    for (const char c : *input)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// No picture at all counts as valid. The extension test is case-sensitive and ignores a query:
// "a.png?x=1" is tested as "a.png".
bool QarUtils::IsPictureValid(const std::optional<std::string>& pictureUrl) {
    if (!pictureUrl || pictureUrl->empty()) return true;
    std::string_view tested = *pictureUrl;
    if (tested.find('?') != std::string_view::npos) {
        // The first non-empty part before a "?"; a URL of question marks only leaves nothing to test.
        const auto start = tested.find_first_not_of('?');
        if (start == std::string_view::npos) return true;
        tested = tested.substr(start, tested.find('?', start) - start);
    }
    if (tested.empty()) return true;
    for (const char* extension : {".png", ".jpg", ".jpeg", ".gif"})
        if (tested.ends_with(extension)) return true;
    return false;
}

std::string QarUtils::GetStringFromBytes(std::span<const unsigned char> bytes) {
    // Each call starts from an empty text.
    std::string text;
    // Two digits per byte, zero-padded, so the bytes 0a and ff give "0aff" and the text is always
    // twice as long as the input.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string EscapePathSegment(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // Percent signs are escaped as well, so a value that is already escaped gets escaped
        // twice: "a%20b" becomes "a%2520b".
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') escaped += c;
        else escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string BuildPathParams(const QarParams& params) {
    std::string path;
    for (const auto& [name, value] : params) {
        // The slash is written even for an absent value so that later parameters keep their
        // position: an absent one followed by "7" gives "//7".
        path += '/';
        if (value) path += EscapePathSegment(*value);
    }
    return path;
}

std::string ParsePublicAddress(std::string_view answer) {
    const std::string trimmed = Trim(answer);
    in_addr v4{};
    in6_addr v6{};
    // Both parsers must take the whole text, so an error page or an address with extra words gives
    // "-".
    if (!trimmed.empty() && (inet_pton(AF_INET, trimmed.c_str(), &v4) == 1 || inet_pton(AF_INET6, trimmed.c_str(), &v6) == 1))
        return trimmed;
    return "-";
}

bool IsAllowedServerUrl(std::string_view url) {
    const std::string lower = Lower(url);
    if (lower.starts_with("https://")) return lower.size() > 8;
    if (!lower.starts_with("http://")) return false;
    std::string_view rest = std::string_view(lower).substr(7);
    const auto end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Text before "@" is user information, not the host: in "localhost:80@other" the cut at the
    // colon below would find "localhost" although the host is "other".
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        // Drops the port, so "localhost:8080" is tested as "localhost".
        host = host.substr(0, colon);
    }
    return IsLoopbackHost(host);
}

}  // namespace Analytics::Backend
