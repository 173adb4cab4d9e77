/*
 * Feeds hand-built SDL events to a mapper and compares the pointer events it appends. A position
 * is scaled from the window to output pixels, shifted by the game area's corner and flipped so
 * that y grows upwards. The mouse's left button and the fingers draw their ids from one pool, and
 * the mapper remembers presses between calls, so the order of events matters. SetGeometry comes
 * before the first event because positions are worked out from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/PointerMapper.h"

namespace {

using Engine::Sdl::PointerEvent;
using Engine::Sdl::PointerMapper;
using Engine::Sdl::PointerPhase;
using Engine::Sdl::ScreenGeometry;

// Motion and button events keep their fields in different members of the SDL_Event union, so
// `type` decides which one to fill; `button` is unused for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// x and y are fractions of the window from its top left corner, as SDL reports touches, not
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A 360 × 640 window on a display of twice the density, with the game filling the output.
ScreenGeometry HighDensity() { return {360, 640, 720, 1280, {0, 0, 720, 1280}}; }

// Ignored events add nothing, so the result can be shorter than `events`. The mapper keeps its
// state, so a test may feed it in several steps.
std::vector<PointerEvent> Feed(PointerMapper& mapper, const std::vector<SDL_Event>& events) {
    std::vector<PointerEvent> out;
    for (const SDL_Event& event : events) mapper.Map(event, out);
    return out;
}

TEST(PointerMapper, TheLeftButtonIsPointerZeroInOutputPixelsWithYUp) {
    PointerMapper mapper;
    mapper.SetGeometry(HighDensity());
    const auto out = Feed(mapper, {Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 100, 40), Mouse(SDL_MOUSEMOTION, 110, 50),
                                   Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 120, 60),
                                   Mouse(SDL_MOUSEMOTION, 130, 70)});
    // With two output pixels to a window unit, (100, 40) becomes (200, 80) from the top, and 1280
    // - 80 gives y = 1200.
    const std::vector<PointerEvent> expected = {
        {0, PointerPhase::Down, 200.0f, 1200.0f}, {0, PointerPhase::Move, 220.0f, 1180.0f}, {0, PointerPhase::Up, 240.0f, 1160.0f}};
    EXPECT_EQ(out, expected);  // no hover before the press, no right button, no motion after the release
}

TEST(PointerMapper, FingersTakeTheLowestFreeIdAndKeepItTillTheyLift) {
    PointerMapper mapper;
    mapper.SetGeometry(HighDensity());
    const auto out = Feed(mapper, {
                                      Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f),   // first finger: 0
                                      Finger(SDL_FINGERDOWN, 12, 0.25f, 0.75f), // second finger: 1
                                      Finger(SDL_FINGERMOTION, 12, 0.25f, 0.5f),
                                      Finger(SDL_FINGERUP, 11, 0.5f, 0.5f),
                                      Finger(SDL_FINGERDOWN, 13, 1.0f, 0.0f),   // 0 is free again
                                      Finger(SDL_FINGERUP, 12, 0.25f, 0.5f),
                                      Finger(SDL_FINGERUP, 13, 1.0f, 0.0f),
                                      Finger(SDL_FINGERDOWN, 14, 0.0f, 1.0f),   // every new first finger is 0
                                  });
    // Finger 12 goes down at (0.25, 0.75): x is 0.25 * 720 = 180 and y is 1280 - 960 = 320. Finger
    // 13 takes id 0 while finger 12 still holds 1.
    const std::vector<PointerEvent> expected = {
        {0, PointerPhase::Down, 360.0f, 640.0f}, {1, PointerPhase::Down, 180.0f, 320.0f}, {1, PointerPhase::Move, 180.0f, 640.0f},
        {0, PointerPhase::Up, 360.0f, 640.0f},   {0, PointerPhase::Down, 720.0f, 1280.0f}, {1, PointerPhase::Up, 180.0f, 640.0f},
        {0, PointerPhase::Up, 720.0f, 1280.0f},  {0, PointerPhase::Down, 0.0f, 0.0f},
    };
    EXPECT_EQ(out, expected);
}

TEST(PointerMapper, MouseEventsMadeUpFromTouchesAreIgnored) {
    PointerMapper mapper;
    mapper.SetGeometry(HighDensity());
    std::vector<PointerEvent> out;
    EXPECT_FALSE(mapper.Map(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), out));
    EXPECT_FALSE(mapper.Map(Mouse(SDL_MOUSEMOTION, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(mapper.AnyDown());
}

TEST(PointerMapper, ReleaseAllEndsEveryPressWhereItWasLastSeen) {
    PointerMapper mapper;
    mapper.SetGeometry(HighDensity());
    auto out = Feed(mapper, {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 30, 40), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    ASSERT_EQ(out.size(), 3U);
    EXPECT_EQ(out[2].pointerId, 1);  // the mouse holds 0
    out.clear();
    mapper.ReleaseAll(out);
    // The mouse ends at its last move, (30, 40), not at its press: 30 * 2 = 60 and 1280 - 80 =
    // 1200.
    const std::vector<PointerEvent> expected = {{0, PointerPhase::Up, 60.0f, 1200.0f}, {1, PointerPhase::Up, 360.0f, 640.0f}};
    EXPECT_EQ(out, expected);
    EXPECT_FALSE(mapper.AnyDown());
    // A release after the focus came back ends nothing twice.
    out = Feed(mapper, {Mouse(SDL_MOUSEBUTTONUP, 30, 40), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
    EXPECT_TRUE(out.empty());
}

TEST(PointerMapper, TheLetterboxBarsShiftTheGameArea) {
    PointerMapper mapper;
    // A landscape window showing a portrait game in its middle.
    mapper.SetGeometry({1280, 720, 1280, 720, {437, 0, 405, 720}});
    // Window and output have the same size, so only the area's corner counts: 437 - 437 = 0 at its
    // left edge and 842 - 437 = 405 at its right. Window y 720 is the bottom and becomes 0.
    const auto out = Feed(mapper, {Mouse(SDL_MOUSEBUTTONDOWN, 437, 720), Mouse(SDL_MOUSEBUTTONUP, 842, 0)});
    const std::vector<PointerEvent> expected = {{0, PointerPhase::Down, 0.0f, 0.0f}, {0, PointerPhase::Up, 405.0f, 720.0f}};
    EXPECT_EQ(out, expected);
}

}  // namespace
