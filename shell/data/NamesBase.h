#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/data/INamesBase.h"

namespace Shell {

// The player names, listed in "Names.json". Draws like AvatarBase.
class NamesBase : public INamesBase {
public:
    using RandomRange = std::function<int(int min, int max)>;
    static constexpr const char* FileName = "Names.json";

    NamesBase(std::vector<std::string> names, RandomRange range) : names(std::move(names)), range(std::move(range)) {}
    [[nodiscard]] static std::shared_ptr<NamesBase> Load(const std::filesystem::path& assetsFolder, RandomRange range);

    // The draw covers the names 0 to count - 2 (one name: always the first) and never returns an
    // empty one; with none of those left it fails instead of drawing for ever.
    [[nodiscard]] std::string GetRandomName(std::span<const std::string> excludeNames) const override;

private:
    std::vector<std::string> names;
    RandomRange range;
};

}  // namespace Shell
