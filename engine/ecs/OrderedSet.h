#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

namespace Engine::Ecs {

// The set that groups, multi-value index sets, collectors and a context's entity list are made of.
// Its walking order is part of the game's rules (the deck draws in it), so it is fixed here:
//
//   - members come out in the order of their places; a new member takes the next unused place...
//   - ...unless places were freed by removals: then it takes the place freed MOST RECENTLY (the
//     free places form a last-in, first-out list);
//   - when the set becomes empty it starts again from its first place.
//
// Example: p, q, r sit in places 0, 1, 2. Remove p then r; add x then y: x takes place 2 and y
// place 0, so the set walks y, q, x.
//
// Lookup, add and remove are by hash. Capacity only grows, so once warm nothing allocates.
// Iterators and references stay valid until the next Add, Remove or Clear; change the set only
// through a copy of its members (Group::GetEntities) while walking it.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class OrderedSet {
  struct Slot {
    T value{};
    std::size_t hash = 0;
    std::int32_t next = -1;  // bucket chain while used, free list while free
    bool used = false;
  };

 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Iterator() = default;
    Iterator(const Slot* at, const Slot* end) : at_(at), end_(end) { Skip(); }

    reference operator*() const { return at_->value; }
    pointer operator->() const { return &at_->value; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator copy = *this;
      ++*this;
      return copy;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !at_->used) ++at_;
    }
    const Slot* at_ = nullptr;
    const Slot* end_ = nullptr;
  };

  OrderedSet() = default;

  [[nodiscard]] std::size_t Count() const noexcept { return static_cast<std::size_t>(count_); }
  [[nodiscard]] bool Empty() const noexcept { return count_ == 0; }

  [[nodiscard]] bool Contains(const T& value) const { return Find(value, hash_(value)) >= 0; }

  // Adds the value unless present; true when it was added.
  bool Add(const T& value) {
    const std::size_t hash = hash_(value);
    if (Find(value, hash) >= 0) return false;
    std::int32_t place;
    if (freeList_ >= 0) {
      place = freeList_;
      freeList_ = slots_[static_cast<std::size_t>(place)].next;
    } else {
      if (static_cast<std::size_t>(lastIndex_) == slots_.size()) Grow();
      place = lastIndex_++;
    }
    Slot& slot = slots_[static_cast<std::size_t>(place)];
    std::int32_t& bucket = buckets_[BucketOf(hash)];
    slot.value = value;
    slot.hash = hash;
    slot.next = bucket;
    slot.used = true;
    bucket = place;
    ++count_;
    return true;
  }

  // Removes the value if present; true when it was removed.
  bool Remove(const T& value) {
    if (count_ == 0) return false;
    const std::size_t hash = hash_(value);
    std::int32_t* link = &buckets_[BucketOf(hash)];
    while (*link >= 0) {
      Slot& slot = slots_[static_cast<std::size_t>(*link)];
      if (slot.hash == hash && eq_(slot.value, value)) {
        const std::int32_t place = *link;
        *link = slot.next;
        slot.value = T{};
        slot.used = false;
        slot.next = freeList_;
        freeList_ = place;
        if (--count_ == 0) {
          lastIndex_ = 0;
          freeList_ = -1;
        }
        return true;
      }
      link = &slot.next;
    }
    return false;
  }

  void Clear() noexcept {
    for (std::int32_t i = 0; i < lastIndex_; ++i) {
      slots_[static_cast<std::size_t>(i)] = Slot{};
    }
    for (std::int32_t& bucket : buckets_) bucket = -1;
    lastIndex_ = 0;
    count_ = 0;
    freeList_ = -1;
  }

  // Fills the caller's list with the members, in walking order.
  void CopyTo(std::vector<T>& out) const {
    out.clear();
    for (const T& value : *this) out.push_back(value);
  }

  // The first member in walking order; the set must not be empty.
  [[nodiscard]] const T& First() const {
    assert(count_ > 0);
    return *begin();
  }

  [[nodiscard]] Iterator begin() const { return Iterator(slots_.data(), slots_.data() + lastIndex_); }
  [[nodiscard]] Iterator end() const {
    const Slot* last = slots_.data() + lastIndex_;
    return Iterator(last, last);
  }

 private:
  [[nodiscard]] std::size_t BucketOf(std::size_t hash) const noexcept {
    // Fibonacci mixing: pointer hashes are aligned, their low bits alone would crowd few buckets.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  [[nodiscard]] std::int32_t Find(const T& value, std::size_t hash) const {
    if (count_ == 0) return -1;
    for (std::int32_t i = buckets_[BucketOf(hash)]; i >= 0; i = slots_[static_cast<std::size_t>(i)].next) {
      const Slot& slot = slots_[static_cast<std::size_t>(i)];
      if (slot.hash == hash && eq_(slot.value, value)) return i;
    }
    return -1;
  }

  // Called only when every place is in use, so there is no free list to keep.
  void Grow() {
    const std::size_t capacity = slots_.empty() ? 4 : slots_.size() * 2;
    slots_.resize(capacity);
    buckets_.assign(capacity, -1);
    int bits = 0;
    while ((std::size_t{1} << bits) < capacity) ++bits;
    shift_ = 64 - bits;
    for (std::int32_t i = 0; i < lastIndex_; ++i) {
      Slot& slot = slots_[static_cast<std::size_t>(i)];
      std::int32_t& bucket = buckets_[BucketOf(slot.hash)];
      slot.next = bucket;
      bucket = i;
    }
  }

  std::vector<std::int32_t> buckets_;
  std::vector<Slot> slots_;
  std::int32_t lastIndex_ = 0;  // places ever used since the set was last empty
  std::int32_t count_ = 0;
  std::int32_t freeList_ = -1;
  int shift_ = 64;
  [[no_unique_address]] Hash hash_{};
  [[no_unique_address]] Eq eq_{};
};

// An array copy of a set, rebuilt in place on the first request after the set changed; its
// reference stays valid until then.
template <class T>
class CachedArray {
 public:
  template <class Set>
  [[nodiscard]] const std::vector<T>& Get(const Set& set) {
    if (!valid_) {
      set.CopyTo(array_);
      valid_ = true;
    }
    return array_;
  }
  void Invalidate() noexcept { valid_ = false; }

 private:
  std::vector<T> array_;
  bool valid_ = false;
};

}  // namespace Engine::Ecs
