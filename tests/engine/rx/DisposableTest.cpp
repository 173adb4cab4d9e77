/*
 * Checks when a disposable's action runs: once however often it is disposed, and for a composite
 * at Clear or, after the composite's own Dispose, straight from Add.
 */
#include "engine/rx/Disposable.h"

#include <gtest/gtest.h>

using Engine::Rx::CompositeDisposable;
using Engine::Rx::Disposable;

TEST(Disposable, RunsItsActionOnce) {
    int calls = 0;
    auto d = Disposable::Create([&] { ++calls; });
    d->Dispose();
    d->Dispose();
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposable, ClearDisposesContentsAndStaysUsable) {
    int calls = 0;  // outlives the composite, whose destructor disposes what it still holds
    CompositeDisposable composite;
    composite.Add(Disposable::Create([&] { ++calls; }));
    composite.Clear();
    EXPECT_EQ(calls, 1);
    composite.Add(Disposable::Create([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(composite.Count(), 1u);
}

TEST(CompositeDisposable, AddAfterDisposeDisposesAtOnce) {
    CompositeDisposable composite;
    composite.Dispose();
    // May be declared after the composite, which is already disposed and keeps nothing for its
    // destructor to run.
    int calls = 0;
    composite.Add(Disposable::Create([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(composite.Count(), 0u);
}
