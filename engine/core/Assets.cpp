/*
 * Finds an asset by type and path in the cache, then through the path's own loader, then through
 * the type's loader.
 */
#include "engine/core/Assets.h"

namespace Engine::Core {

std::shared_ptr<void> Assets::LoadErased(std::type_index type, std::string_view path) {
    Key key{type, std::string(path)};
    if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
    std::shared_ptr<void> asset;
    if (auto loader = loaders_.find(key); loader != loaders_.end()) asset = loader->second();
    else if (auto typeLoader = typeLoaders_.find(type); typeLoader != typeLoaders_.end()) asset = typeLoader->second(path);
    // Null is not cached, so a failed load is tried again next time.
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
}

void Assets::UnloadUnused() {
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace Engine::Core
