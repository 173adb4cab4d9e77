/*
 * Binds storage for two saved records under one folder; substitutes are looked up while this runs,
 * so they must be registered beforehand.
 */
#include "shell/settings/SaveFilesPersistenceInstaller.h"

#include "shell/save/CardSaveState.h"
#include "shell/save/SaveGameJson.h"
#include "shell/settings/PlayerSettingsJson.h"

namespace Shell {

void SaveFilesPersistenceInstaller::InstallBindings() {
    BindStorage<PlayerSettings>(Container(), persistentDataPath_, GameSettingsFile);
    BindStorage<CardSaveState>(Container(), persistentDataPath_, SaveGameFile);
}

}  // namespace Shell
