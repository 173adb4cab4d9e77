#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Engine::Sdl {

enum class PointerPhase { Down, Move, Up };

// One pointer's press, movement or release, in the game's screen pixels: the renderer's output
// pixels inside the letterboxed game area, origin bottom left, y up, as the camera rays and the
// canvas read them.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

// Where the game's picture lies: the window in window units, the renderer's output in pixels
// (larger on a high-density display) and the game area inside the output.
struct ScreenGeometry {
    int windowWidth = 1;
    int windowHeight = 1;
    int outputWidth = 1;
    int outputHeight = 1;
    SDL_Rect viewport{0, 0, 1, 1};
};

// Turns SDL's mouse and touch events into pointer events. The left mouse button is pointer 0; a
// finger takes the lowest pointer id not in use when it touches down and keeps it until it lifts,
// so every new first finger is 0 again. The mouse events SDL makes up from touches are ignored, and
// other buttons are not pointers. A press is never left hanging: ReleaseAll ends every pointer
// still down (the host calls it when the window loses focus).
class PointerMapper {
public:
    void SetGeometry(const ScreenGeometry& geometry) noexcept { geometry_ = geometry; }
    [[nodiscard]] const ScreenGeometry& geometry() const noexcept { return geometry_; }

    // Appends what the event means for the pointers; true when it was a pointer event.
    bool Map(const SDL_Event& event, std::vector<PointerEvent>& out);
    void ReleaseAll(std::vector<PointerEvent>& out);

    [[nodiscard]] bool AnyDown() const noexcept { return mouseDown_ || !fingers_.empty(); }

private:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    // Window units to game pixels.
    [[nodiscard]] Point FromWindow(float x, float y) const noexcept;
    [[nodiscard]] int LowestFreeId() const;

    ScreenGeometry geometry_;
    bool mouseDown_ = false;
    Point mouseAt_;
    struct Finger {
        int pointerId = 0;
        Point at;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace Engine::Sdl
