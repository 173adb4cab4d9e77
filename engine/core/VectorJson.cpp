#include "engine/core/VectorJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine::Core {
namespace {

// The float's shortest round-trip text read as a double, so that 0.1f is written as 0.1.
double AsWritten(float value) { return std::stod(fmt::format("{}", value)); }

bool SameComponents(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

nlohmann::ordered_json Write(const Vector3& v, std::vector<Vector3>& enclosing) {
    nlohmann::ordered_json j;
    j["x"] = AsWritten(v.x);
    j["y"] = AsWritten(v.y);
    j["z"] = AsWritten(v.z);
    enclosing.push_back(v);
    const Vector3 n = normalized(v);
    const bool loops = std::any_of(enclosing.begin(), enclosing.end(),
                                   [&](const Vector3& outer) { return SameComponents(outer, n); });
    if (!loops) j["normalized"] = Write(n, enclosing);
    enclosing.pop_back();
    j["magnitude"] = AsWritten(magnitude(v));
    j["sqrMagnitude"] = AsWritten(sqrMagnitude(v));
    return j;
}

}  // namespace

nlohmann::ordered_json VectorJson(const Vector3& v) {
    std::vector<Vector3> enclosing;
    return Write(v, enclosing);
}

Vector3 VectorFromJson(const nlohmann::json& j) {
    return {j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>()};
}

}  // namespace Engine::Core
