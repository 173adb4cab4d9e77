/*
 * Checks object pools and factories that build their objects through the container. A pool is
 * bound with a starting size, hands objects out with Spawn and takes them back with Despawn,
 * calling a hook at each step. A factory joins the arguments given to Create with dependencies
 * from the container.
 */
#include "engine/di/MemoryPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "engine/di/Factory.h"
#include "engine/di/PoolBinding.h"

namespace {

using Engine::Di::DiContainer;
using Engine::Di::DiException;

struct Animator {
    float y = 0;
    bool play = false;
};

// Parks idle objects below the table instead of deactivating them.
class AnimatorPool : public Engine::Di::MemoryPool<Animator> {
public:
    // Keeps the hook calls in order, so tests can see both which hooks ran and when.
    std::vector<std::string> hooks;

protected:
    void OnCreated(Animator& a) override {
        a.y = -1000;
        hooks.push_back("created");
    }
    void OnSpawned(Animator& a) override {
        a.y = 0;
        hooks.push_back("spawned");
    }
    void OnDespawned(Animator& a) override {
        a.y = -1000;
        hooks.push_back("despawned");
    }
};

TEST(MemoryPool, IsFilledWhenTheContainerIsBuilt) {
    Engine::Di::ProjectContext context;
    int made = 0;
    Engine::Di::BindMemoryPool<Animator, AnimatorPool>(context.Container(), 15, [&](DiContainer&) {
        ++made;
        return std::make_shared<Animator>();
    });
    context.Install();
    EXPECT_EQ(made, 15);
    auto pool = context.Container().Resolve<AnimatorPool>();
    EXPECT_EQ(pool->NumInactive(), 15u);
    // Filling calls just the created hook; spawned waits until an object is handed out.
    EXPECT_EQ(pool->hooks, std::vector<std::string>(15, "created"));
}

TEST(MemoryPool, SpawnAndDespawnRunTheirHooksAndReuseObjects) {
    DiContainer c;
    Engine::Di::BindMemoryPool<Animator, AnimatorPool>(c, 1);
    auto pool = c.Resolve<AnimatorPool>();
    // Drops the "created" entry from the initial fill of one.
    pool->hooks.clear();

    auto a = pool->Spawn();
    EXPECT_EQ(a->y, 0);
    auto b = pool->Spawn();  // empty: grows by one
    pool->Despawn(a);
    EXPECT_EQ(a->y, -1000);
    // The returned object is reused, so no further "created" appears in the hooks.
    EXPECT_EQ(pool->Spawn(), a);
    EXPECT_EQ(pool->hooks, (std::vector<std::string>{"spawned", "created", "spawned", "despawned", "spawned"}));
    // One from the initial fill plus one from growing; both are out again by now.
    EXPECT_EQ(pool->NumTotal(), 2u);
    EXPECT_EQ(pool->NumActive(), 2u);
}

TEST(MemoryPool, DespawningWhatIsNotOutFails) {
    DiContainer c;
    Engine::Di::BindMemoryPool<Animator, AnimatorPool>(c, 0);
    auto pool = c.Resolve<AnimatorPool>();
    auto a = pool->Spawn();
    pool->Despawn(a);
    // The pool made this object, but it is already back, so a second return is refused like the
    // foreign one below.
    EXPECT_THROW(pool->Despawn(a), DiException);
    EXPECT_THROW(pool->Despawn(std::make_shared<Animator>()), DiException);
}

struct ITime {
    virtual ~ITime() = default;
};
struct Time : ITime {};
struct Timer {
    using Inject = Engine::Di::Inject<std::shared_ptr<ITime>, int>;
    Timer(std::shared_ptr<ITime> t, int f) : time(std::move(t)), frames(f) {}
    std::shared_ptr<ITime> time;
    int frames;
};

TEST(Factory, CreatesInjectedObjectsWithItsArguments) {
    DiContainer c;
    c.Bind<ITime>().To<Time>().AsSingle();
    c.BindInterfacesTo<Engine::Di::PlaceholderFactory<Timer, int>>().AsSingle();
    auto factory = c.Resolve<Engine::Di::IFactory<Timer, int>>();
    // The 3 fills the int parameter, while the time comes from the container.
    auto a = factory->Create(3);
    auto b = factory->Create(45);
    EXPECT_EQ(a->frames, 3);
    EXPECT_EQ(b->frames, 45);
    EXPECT_EQ(a->time, c.Resolve<ITime>());
}

}  // namespace
