#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "shell/data/AvatarBase.h"
#include "shell/data/CardsBase.h"
#include "shell/data/DefaultPlayerSettingsBase.h"
#include "shell/data/GameSettingsBase.h"
#include "shell/data/NamesBase.h"
#include "shell/data/PrefabsBase.h"
#include "shell/data/TableForegroundBase.h"
#include "engine/di/DiContainer.h"

namespace Shell {

// The game's data assets, read once from the data folder shipped with the game and shared by
// every consumer for the whole run.
struct DataAssets {
    std::shared_ptr<ICardsBase> cardsBase;
    std::shared_ptr<IPrefabsBase> prefabsBase;
    std::shared_ptr<IDefaultPlayerSettingsBase> defaultPlayerSettingsBase;
    std::shared_ptr<IGameSettingsBase> gameSettingsBase;
    std::shared_ptr<IAvatarBase> avatarBase;
    std::shared_ptr<ITableForegroundBase> tableForegroundBase;
    std::shared_ptr<INamesBase> namesBase;

    // Throws std::runtime_error naming the file when one is missing or damaged.
    [[nodiscard]] static DataAssets Load(const std::filesystem::path& assetsFolder, AvatarBase::RandomRange range);

    // Binds each interface, single, in the order above, to the substitute registered for it
    // when there is one, else to the asset.
    void Bind(Engine::Di::DiContainer& container) const;
};

}  // namespace Shell
