/*
 * Turns strings into textures and keeps the recent ones. Get looks the key up in index_, whose
 * iterators point into entries_, a list ordered by last use. A miss renders with a font from Font,
 * puts the result in front and lets Evict trim the back. The list, the map and bytes_ have to
 * change together.
 */
#include "engine/sdl/TextCache.h"

#include <array>

#include "engine/core/Log.h"

namespace Engine::Sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFolder, std::size_t maxEntries)
    : renderer_(renderer), fontFolder_(std::move(fontFolder)), maxEntries_(maxEntries < 1 ? 1 : maxEntries) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Core::Log::Error(std::string("[TextCache] Can't start the font renderer: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // The renderer must still exist here, which is why SdlHost resets this cache before destroying
    // it.
    for (Entry& entry : entries_) SDL_DestroyTexture(entry.text.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::filesystem::path TextCache::FindFontFolder() {
    static const std::array<const char*, 3> Folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                                       "/usr/local/share/fonts/dejavu"};
    for (const char* folder : Folders)
        if (std::filesystem::exists(std::filesystem::path(folder) / "DejaVuSans.ttf")) return folder;
    return {};
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::filesystem::path file = fontFolder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font == nullptr) {
        if (!fontMissingLogged_) Core::Log::Error("[TextCache] Can't open the font " + file.string() + ": " + TTF_GetError());
        // Only the message is held back; a failed font isn't stored, so the next request tries to
        // open it again.
        fontMissingLogged_ = true;
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

TextTexture TextCache::Get(const std::string& text, int pixelSize, SDL_Color color, bool bold) {
    if (text.empty() || pixelSize < 1) return {};
    // One byte per channel, red highest: (255, 128, 0, 255) gives 0xFF8000FF.
    const std::uint32_t rgba = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) | (std::uint32_t{color.b} << 8) | color.a;
    Key key{text, pixelSize, rgba, bold};
    if (auto found = index_.find(key); found != index_.end()) {
        // Splicing moves the node to the front without invalidating the iterator kept in index_.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->text;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (surface == nullptr) return {};
    TextTexture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (made.texture == nullptr) return {};
    entries_.push_front({key, made});
    index_[std::move(key)] = entries_.begin();
    bytes_ += static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4;
    // The new entry is in front and maxEntries_ is at least 1, so it survives the trim.
    Evict();
    return made;
}

void TextCache::Evict() {
    while (entries_.size() > maxEntries_) {
        Entry& last = entries_.back();
        bytes_ -= static_cast<std::size_t>(last.text.width) * static_cast<std::size_t>(last.text.height) * 4;
        SDL_DestroyTexture(last.text.texture);
        // last refers into the list, so its key is used before the node is popped.
        index_.erase(last.key);
        entries_.pop_back();
    }
}

}  // namespace Engine::Sdl
