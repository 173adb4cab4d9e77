/*
 * Converts vectors to and from JSON. Write recurses into the normalized vector, carrying the
 * enclosing vectors along to know when to stop, and passes each number through ShortestDouble.
 */
#include "engine/core/VectorJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace Engine::Core {
namespace {

bool SameComponents(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

nlohmann::ordered_json Write(const Vector3& v, std::vector<Vector3>& enclosing) {
    nlohmann::ordered_json j;
    j["x"] = ShortestDouble(v.x);
    j["y"] = ShortestDouble(v.y);
    j["z"] = ShortestDouble(v.z);
    // Pushed before the test so that a vector equal to its own normalized value stops at its own
    // level. For (0, 0, 2) the nested object is (0, 0, 1), and that one has no "normalized".
    enclosing.push_back(v);
    const Vector3 n = normalized(v);
    const bool loops = std::any_of(enclosing.begin(), enclosing.end(),
                                   [&](const Vector3& outer) { return SameComponents(outer, n); });
    if (!loops) j["normalized"] = Write(n, enclosing);
    enclosing.pop_back();
    j["magnitude"] = ShortestDouble(magnitude(v));
    j["sqrMagnitude"] = ShortestDouble(sqrMagnitude(v));
    return j;
}

}  // namespace

// Widening 0.1f directly would give about 0.10000000149; going through the text "0.1" gives the
// double nearest to 0.1.
double ShortestDouble(float value) {
    // from_chars reads the C locale's form whatever the process locale is; std::stod would stop
    // at the '.' under a decimal-comma locale and drop the fraction.
    const std::string text = fmt::format("{}", value);
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

nlohmann::ordered_json VectorJson(const Vector3& v) {
    std::vector<Vector3> enclosing;
    return Write(v, enclosing);
}

Vector3 VectorFromJson(const nlohmann::json& j) {
    return {j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>()};
}

}  // namespace Engine::Core
