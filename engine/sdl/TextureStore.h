#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace Engine::Sdl {

// The pictures behind the engine's named textures: "<folder>/<name>.png", uploaded scaled to the
// size they are drawn at (rounded up to a step of 8 pixels, never above the picture's own size), so
// a large picture drawn small costs a small texture's fill. Least recently used uploads go first
// past the bound. A decoded picture is only needed to make an upload: the most recently used are
// kept, up to a bound in bytes (one larger than the bound goes once it is uploaded), so a card
// turning through a run of sizes reads its picture once,
// and the others are read again when a new size asks for them (the painted pictures are far larger
// than they are drawn, so keeping them all would hold more than every upload together). A picture
// that can't be read is logged once and drawn as its colour alone.
class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, std::filesystem::path folder, std::size_t maxUploads = 256,
                 std::size_t maxDecodedBytes = 4U * 1024U * 1024U);
    TextureStore(const TextureStore&) = delete;  // owns surfaces and textures
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    // Null when the picture can't be had. Valid until the next Get.
    [[nodiscard]] SDL_Texture* Get(const std::string& name, float drawnWidth, float drawnHeight);

    [[nodiscard]] std::size_t uploads() const noexcept { return uploads_.size(); }
    [[nodiscard]] std::size_t uploadedBytes() const noexcept { return bytes_; }
    // The decoded pictures kept to make uploads from, up to the bound.
    [[nodiscard]] std::size_t decoded() const noexcept { return decoded_.size(); }
    [[nodiscard]] std::size_t decodedBytes() const noexcept { return decodedBytes_; }

private:
    using Key = std::tuple<std::string, int, int>;
    struct Upload {
        Key key;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
    };
    struct Decoded {
        std::string name;
        SDL_Surface* surface = nullptr;
    };
    // The picture's own size, read once; false when it can't be had.
    [[nodiscard]] bool Size(const std::string& name, int& width, int& height);
    [[nodiscard]] SDL_Surface* Source(const std::string& name);
    // Frees the least recently used decoded pictures past the bound, keeping at least `keep`.
    void DropDecoded(std::size_t keep);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::size_t maxUploads_;
    std::size_t maxDecodedBytes_;
    std::map<std::string, std::pair<int, int>> sizes_;
    std::list<Decoded> decoded_;  // most recently used first
    std::map<std::string, std::list<Decoded>::iterator> decodedIndex_;
    std::size_t decodedBytes_ = 0;
    std::set<std::string> missing_;
    std::list<Upload> uploads_;  // most recently used first
    std::map<Key, std::list<Upload>::iterator> index_;
    std::size_t bytes_ = 0;
};

}  // namespace Engine::Sdl
