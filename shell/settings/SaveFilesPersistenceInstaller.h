#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "shell/ResourceSubstitute.h"
#include "shell/settings/IDao.h"
#include "shell/settings/LocalStorageDao.h"

namespace Shell {

// The storage bindings of the project: IDao<PlayerSettings> on "/gamesettings" and
// IDao<CardSaveState> on "/savegame" (bound only; nothing reads or writes it), each transient and
// through the substitution registry. The analytics counters' "/analyticsdata" is bound the same
// way with BindStorage by the analytics installer, which owns its record.
class SaveFilesPersistenceInstaller : public Engine::Di::Installer {
public:
    static constexpr const char* GameSettingsFile = "/gamesettings";
    static constexpr const char* SaveGameFile = "/savegame";
    static constexpr const char* AnalyticsDataFile = "/analyticsdata";

    explicit SaveFilesPersistenceInstaller(std::filesystem::path persistentDataPath)
        : persistentDataPath_(std::move(persistentDataPath)) {}

    // IDao<T>, transient: the registered substitute instance, else a LocalStorageDao<T> of the
    // file for every consumer.
    template <class T>
    static void BindStorage(Engine::Di::DiContainer& container, const std::filesystem::path& persistentDataPath,
                            std::string filename) {
        std::shared_ptr<IDao<T>> substitute;
        if (ContainerUtil::ResourceSubstitute::GetSubstituteData<IDao<T>>(substitute) && substitute) {
            container.Bind<IDao<T>>().FromInstance(substitute).AsTransient();
            return;
        }
        container.Bind<IDao<T>>()
            .FromMethod([persistentDataPath, filename](Engine::Di::DiContainer&) -> std::shared_ptr<IDao<T>> {
                return std::make_shared<LocalStorageDao<T>>(persistentDataPath, filename);
            })
            .AsTransient();
    }

protected:
    void InstallBindings() override;

private:
    std::filesystem::path persistentDataPath_;
};

}  // namespace Shell
