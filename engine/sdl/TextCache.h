#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Engine::Sdl {

// A rendered line of text, owned by the cache.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Renders texts with the game's font and keeps the results, keyed by string, size, colour and
// weight, least recently used first out: the clock's text changes every second, so without a bound
// an hour of play would keep 3,600 textures. A texture stays valid until the next Get.
class TextCache {
public:
    // The folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf; FindFontFolder looks in the places
    // the system keeps it.
    TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder, std::size_t maxEntries = 128);
    TextCache(const TextCache&) = delete;  // owns textures and fonts
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    [[nodiscard]] static std::filesystem::path FindFontFolder();

    // Null texture for an empty text or when the font can't be had (logged once).
    [[nodiscard]] TextTexture Get(const std::string& text, int pixelSize, SDL_Color color, bool bold);

    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] std::size_t bytes() const noexcept { return bytes_; }
    [[nodiscard]] std::size_t maxEntries() const noexcept { return maxEntries_; }

private:
    using Key = std::tuple<std::string, int, std::uint32_t, bool>;
    struct Entry {
        Key key;
        TextTexture text;
    };
    [[nodiscard]] TTF_Font* Font(int pixelSize, bool bold);
    void Evict();

    SDL_Renderer* renderer_;
    std::filesystem::path fontFolder_;
    std::size_t maxEntries_;
    std::list<Entry> entries_;  // most recently used first
    std::map<Key, std::list<Entry>::iterator> index_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::size_t bytes_ = 0;
    bool fontMissingLogged_ = false;
};

}  // namespace Engine::Sdl
