#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ecs/FirstException.h"

namespace Engine::Ecs {

using SubscriptionId = std::uint64_t;

// A list of handlers called in subscription order.
//
// Invariants:
//   - a handler subscribed during a dispatch is first called by the next dispatch;
//   - a handler unsubscribed (or cleared) during a dispatch is not called again, even later in the
//     same dispatch;
//   - a throwing handler does not stop the others: every handler is called and then the first
//     exception propagates;
//   - dispatch itself never allocates.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Handlers capture their owners; a copy would call them twice.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionId Subscribe(Handler handler) {
    const SubscriptionId id = nextId_++;
    (depth_ > 0 ? pending_ : entries_).push_back(Entry{id, std::move(handler)});
    return id;
  }

  void Unsubscribe(SubscriptionId id) {
    for (std::vector<Entry>* list : {&entries_, &pending_}) {
      for (Entry& entry : *list) {
        if (entry.id == id) {
          Drop(entry);
          return;
        }
      }
    }
  }

  void Clear() {
    pending_.clear();
    if (depth_ == 0) {
      entries_.clear();
    } else {
      for (Entry& entry : entries_) entry.id = 0;
      dirty_ = true;
    }
  }

  [[nodiscard]] bool Empty() const noexcept {
    for (const Entry& entry : entries_) {
      if (entry.id != 0) return false;
    }
    return pending_.empty();
  }

  // Inline so that an event nobody listens to costs one test. Outside a dispatch an empty list
  // has nothing pending or dropped to settle, so returning at once skips nothing.
  void operator()(Args... args) {
    if (entries_.empty()) return;
    Dispatch(args...);
  }

 private:
  struct Entry {
    SubscriptionId id;  // 0 once dropped
    Handler handler;
  };

  void Dispatch(Args... args) {
    if (entries_.size() == 1) {
      // One handler: its own exception is the first one, so it may simply pass through.
      Entry& only = entries_.front();
      if (only.id == 0) return;
      ++depth_;
      try {
        only.handler(args...);
      } catch (...) {
        Unwind();
        throw;
      }
      Unwind();
      return;
    }
    FirstException errors;
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].id != 0) errors.Run([&] { entries_[i].handler(args...); });
    }
    Unwind();
    errors.Rethrow();
  }

  void Unwind() {
    if (--depth_ == 0 && (dirty_ || !pending_.empty())) Settle();
  }

  void Drop(Entry& entry) {
    entry.id = 0;
    dirty_ = true;
    if (depth_ == 0) Settle();
  }

  // Outside any dispatch: erase dropped entries and take in the pending ones.
  void Settle() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.id == 0; });
    for (Entry& entry : pending_) {
      if (entry.id != 0) entries_.push_back(std::move(entry));
    }
    pending_.clear();
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  SubscriptionId nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace Engine::Ecs
