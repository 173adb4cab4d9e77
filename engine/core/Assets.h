#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine::Core {

// Assets by resource path ("Sound/Fx/Click", "Cards/Faces"): textures, sprites, clips, data.
// There is no asset database: a path is registered with a loader, or a type gets a loader for
// any path (the display and sound backends do that). Loads are cached; UnloadUnused drops the
// cached assets that nothing outside the cache still holds. Main thread only.
class Assets {
public:
    template <typename T>
    void Register(std::string path, std::function<std::shared_ptr<T>()> loader) {
        loaders_[{std::type_index(typeid(T)), std::move(path)}] = [loader = std::move(loader)] {
            return std::static_pointer_cast<void>(loader());
        };
    }
    template <typename T>
    void Register(std::string path, std::shared_ptr<T> asset) {
        Register<T>(std::move(path), std::function<std::shared_ptr<T>()>([asset] { return asset; }));
    }
    // The loader for any path of type T that has no loader of its own; it answers null when the
    // path names nothing.
    template <typename T>
    void SetTypeLoader(std::function<std::shared_ptr<T>(std::string_view path)> loader) {
        typeLoaders_[std::type_index(typeid(T))] = [loader = std::move(loader)](std::string_view path) {
            return std::static_pointer_cast<void>(loader(path));
        };
    }

    // Null when nothing by that path and type exists.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }

    void UnloadUnused();
    [[nodiscard]] std::size_t cachedCount() const noexcept { return cache_.size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);

    std::map<Key, std::function<std::shared_ptr<void>()>> loaders_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> typeLoaders_;
    std::map<Key, std::shared_ptr<void>> cache_;
};

}  // namespace Engine::Core
