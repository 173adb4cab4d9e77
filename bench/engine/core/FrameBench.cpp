/*
 * Times two engine paths over the same made-up table: a whole engine step of a thirtieth of a
 * second, and a thousand downward raycasts against the card colliders. Each benchmark creates its
 * own engine and fills it through one shared helper before its timed loop, so set-up isn't
 * measured.
 */
#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>

using namespace Engine::Core;

namespace {

// A table's worth of objects: 100 scene objects, 70 of them card-sized colliders laid out in
// overlapping rows on the "Card" layer, the way the game's table looks from the camera.
void BuildTable(::Engine::Core::Engine& engine) {
    const int cardLayer = LayerMask::NameToLayer("Card");
    SceneObject& table = engine.CreateObject("Table");
    for (int i = 0; i < 100; ++i) {
        SceneObject& o = engine.CreateObject("Object" + std::to_string(i));
        o.transform().SetParent(&table.transform(), false);
        // Ten objects to a row, with integer division giving the row: object 37 lies at x 8.4, y
        // 0.37, z 1.2.
        o.transform().localPosition({static_cast<float>(i % 10) * 1.2f, static_cast<float>(i) * 0.01f,
                                     static_cast<float>(i / 10) * 0.4f});
        if (i < 70) {
            o.layer(cardLayer);
            o.AddComponent<BoxCollider>(Vector3(0.0f), Vector3(1.0f, 0.01f, 1.5f));
        }
    }
}

void BM_BareFrame(benchmark::State& state) {
    Log::SetSink([](const LogMessage&) {});
    ::Engine::Core::Engine engine;
    BuildTable(engine);
    for (auto _ : state) engine.Step(1.0f / 30.0f);
    Log::SetSink(nullptr);
}
BENCHMARK(BM_BareFrame);

void BM_ThousandRaycasts(benchmark::State& state) {
    ::Engine::Core::Engine engine;
    BuildTable(engine);
    const int mask = LayerMask::GetMask({"Card"});
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // The origins sweep x from 0 to 11.88 and z from 0 to 3.6, above the highest card at y
            // 0.69.
            const Vector3 origin(static_cast<float>(i % 100) * 0.12f, 10.0f, static_cast<float>(i % 37) * 0.1f);
            if (engine.physics().Raycast(Ray(origin, {0, -1, 0}), 100.0f, mask)) ++hits;
        }
    }
    // Using the count keeps the compiler from dropping the raycasts.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ThousandRaycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
