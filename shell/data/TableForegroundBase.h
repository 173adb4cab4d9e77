/*
 * Holds a list of shared sprites that Load fills from a JSON file and that callers read by index.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "shell/data/ITableForegroundBase.h"

namespace Shell {

// The themes' table pictures, listed in "TableForegrounds.json".
class TableForegroundBase : public ITableForegroundBase {
public:
    using SpriteList = std::vector<std::shared_ptr<const Engine::Core::Sprite>>;
    static constexpr const char* FileName = "TableForegrounds.json";

    explicit TableForegroundBase(SpriteList tableForegrounds) : tableForegrounds(std::move(tableForegrounds)) {}
    [[nodiscard]] static std::shared_ptr<TableForegroundBase> Load(const std::filesystem::path& assetsFolder);

    // Hands out the member itself, not a copy, so the reference is valid only as long as this
    // object lives.
    [[nodiscard]] const SpriteList& TableForegrounds() const override { return tableForegrounds; }

private:
    SpriteList tableForegrounds;
};

}  // namespace Shell
