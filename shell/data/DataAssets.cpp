/*
 * Loads all the data assets in one go and offers them to the container under their interfaces.
 * Load must come first, since Bind passes on the pointers it filled in.
 */
#include "shell/data/DataAssets.h"

#include "shell/ResourceSubstitute.h"

namespace Shell {

DataAssets DataAssets::Load(const std::filesystem::path& assetsFolder, AvatarBase::RandomRange range) {
    // The braces evaluate their entries from left to right in the order of the struct's fields, so
    // the first file that fails stops the load and the later ones are not read. The avatars get a
    // copy of range, which leaves it whole for the names after them.
    return DataAssets{CardsBase::Load(assetsFolder),
                      PrefabsBase::Load(assetsFolder),
                      DefaultPlayerSettingsBase::Load(assetsFolder),
                      GameSettingsBase::Load(assetsFolder),
                      AvatarBase::Load(assetsFolder, range),
                      TableForegroundBase::Load(assetsFolder),
                      NamesBase::Load(assetsFolder, range)};
}

void DataAssets::Bind(Engine::Di::DiContainer& container) const {
    using ContainerUtil::ResourceSubstitute;
    ResourceSubstitute::BindFromSubstitute<ICardsBase>(container, cardsBase).AsSingle();
    ResourceSubstitute::BindFromSubstitute<IPrefabsBase>(container, prefabsBase).AsSingle();
    ResourceSubstitute::BindFromSubstitute<IDefaultPlayerSettingsBase>(container, defaultPlayerSettingsBase).AsSingle();
    ResourceSubstitute::BindFromSubstitute<IGameSettingsBase>(container, gameSettingsBase).AsSingle();
    ResourceSubstitute::BindFromSubstitute<IAvatarBase>(container, avatarBase).AsSingle();
    ResourceSubstitute::BindFromSubstitute<ITableForegroundBase>(container, tableForegroundBase).AsSingle();
    ResourceSubstitute::BindFromSubstitute<INamesBase>(container, namesBase).AsSingle();
}

}  // namespace Shell
