/*
 * Checks the event streams of an observable list by logging them as text lines in the order they
 * arrive. Each change is sent after the list has been altered, followed by the new count if the
 * count differs. A failed call sends nothing.
 */
#include "engine/rx/ReactiveCollection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Engine::Rx::ReactiveCollection;
using Engine::Rx::Unit;

namespace {

// Writes every event of a collection as one line, with the collection's size when it came.
struct CollectionLog {
    std::vector<std::string> lines;
    std::vector<Engine::Rx::DisposablePtr> subscriptions;

    explicit CollectionLog(ReactiveCollection<std::string>& c) {
        // Reads the count when an event arrives, so a line shows whether the list had already
        // changed by then.
        auto size = [&c] { return " n=" + std::to_string(c.Count()); };
        subscriptions.push_back(c.ObserveAdd().Subscribe([this, size](const auto& e) {
            lines.push_back("add " + std::to_string(e.Index) + " " + e.Value + size());
        }));
        subscriptions.push_back(c.ObserveRemove().Subscribe([this, size](const auto& e) {
            lines.push_back("remove " + std::to_string(e.Index) + " " + e.Value + size());
        }));
        subscriptions.push_back(c.ObserveReplace().Subscribe([this](const auto& e) {
            lines.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + ">" + e.NewValue);
        }));
        subscriptions.push_back(c.ObserveReset().Subscribe([this, size](Unit) { lines.push_back("reset" + size()); }));
        subscriptions.push_back(
            c.ObserveCountChanged().Subscribe([this](int count) { lines.push_back("count " + std::to_string(count)); }));
    }
};

}  // namespace

TEST(ReactiveCollection, ReportsEachChangeAfterMakingItThenTheNewCount) {
    ReactiveCollection<std::string> c;
    CollectionLog log(c);
    // The list runs a; b a; b c; c; c d; d; empty. SetItem keeps the count and so sends no count
    // line, and the second Clear, on an empty list, sends a reset alone.
    c.Add("a");
    c.Insert(0, "b");
    c.SetItem(1, "c");
    EXPECT_TRUE(c.Remove("b"));
    EXPECT_FALSE(c.Remove("zzz"));
    c.Add("d");
    c.RemoveAt(0);
    c.Clear();
    c.Clear();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"add 0 a n=1", "count 1", "add 0 b n=2", "count 2",
                                                   "replace 1 a>c", "remove 0 b n=1", "count 1", "add 1 d n=2",
                                                   "count 2", "remove 0 c n=1", "count 1", "reset n=0", "count 0",
                                                   "reset n=0"}));
}

TEST(ReactiveCollection, IndexOutsideTheListFailsAndChangesNothing) {
    ReactiveCollection<std::string> c{"a"};
    // Subscribes after the first item is in, so the log starts empty and a line in it would come
    // from a failed call.
    CollectionLog log(c);
    EXPECT_THROW(c.Insert(2, "x"), std::out_of_range);
    EXPECT_THROW(c.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(c.SetItem(-1, "x"), std::out_of_range);
    EXPECT_THROW((void)c[1], std::out_of_range);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_TRUE(log.lines.empty());
}
