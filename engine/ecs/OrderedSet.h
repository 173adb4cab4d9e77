#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Engine::Ecs {

// Pointers to objects that carry a small number unique among the live ones (entities do): a set
// of them finds a member's place by that number instead of by hash.
template <class T>
concept DenselyNumbered = std::is_pointer_v<T> && requires(T value) {
  { value->denseId() } noexcept -> std::same_as<std::uint32_t>;
};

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
// Lookup, add and remove are by hash, or for densely numbered members (entities) by their number
// in an array of places; the places themselves, and so the order, are the same either way.
// Capacity only grows, so once warm nothing allocates.
// Iterators and references stay valid until the next Add, Remove or Clear; change the set only
// through a copy of its members (Group::GetEntities) while walking it.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class OrderedSet {
  // A set given its own hash or equality keeps to them.
  static constexpr bool Dense =
      DenselyNumbered<T> && std::is_same_v<Hash, std::hash<T>> && std::is_same_v<Eq, std::equal_to<T>>;
  struct HashedSlot {
    T value{};
    std::size_t hash = 0;
    std::int32_t next = -1;  // bucket chain while used, free list while free
    bool used = false;
  };
  struct DenseSlot {
    T value{};
    std::int32_t next = -1;  // free list while free
    bool used = false;
  };
  using Slot = std::conditional_t<Dense, DenseSlot, HashedSlot>;

 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Iterator() = default;
    explicit Iterator(const Slot* at) : at_(at) { Skip(); }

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
    // The slot after the last place is marked used (see Walk), so it stops the skip by itself.
    void Skip() {
      while (!at_->used) ++at_;
    }
    const Slot* at_ = nullptr;
  };

  OrderedSet() = default;

  [[nodiscard]] std::size_t Count() const noexcept { return static_cast<std::size_t>(count_); }
  [[nodiscard]] bool Empty() const noexcept { return count_ == 0; }

  [[nodiscard]] bool Contains(const T& value) const {
    if constexpr (Dense) {
      return PlaceOf(value) >= 0;
    } else {
      return Find(value, hash_(value)) >= 0;
    }
  }

  // Adds the value unless present; true when it was added.
  bool Add(const T& value) {
    if constexpr (Dense) {
      if (PlaceOf(value) >= 0) return false;  // the common case for collectors, kept small
      AddNew(value);
    } else {
      const std::size_t hash = hash_(value);
      if (Find(value, hash) >= 0) return false;
      const std::int32_t place = TakePlace(value);
      Slot& slot = slots_[static_cast<std::size_t>(place)];
      std::int32_t& bucket = buckets_[BucketOf(hash)];
      slot.hash = hash;
      slot.next = bucket;
      bucket = place;
    }
    return true;
  }

  // Removes the value if present; true when it was removed.
  bool Remove(const T& value) {
    if (count_ == 0) return false;
    if constexpr (Dense) {
      std::int32_t* known = FindPlaceOf(value);
      if (known == nullptr || *known < 0) return false;
      const std::int32_t place = *known;
      *known = -1;
      FreePlace(place);
      return true;
    } else {
      const std::size_t hash = hash_(value);
      std::int32_t* link = &buckets_[BucketOf(hash)];
      while (*link >= 0) {
        Slot& slot = slots_[static_cast<std::size_t>(*link)];
        if (slot.hash == hash && eq_(slot.value, value)) {
          const std::int32_t place = *link;
          *link = slot.next;
          FreePlace(place);
          return true;
        }
        link = &slot.next;
      }
      return false;
    }
  }

  void Clear() noexcept {
    for (std::int32_t i = 0; i < lastIndex_; ++i) {
      Slot& slot = slots_[static_cast<std::size_t>(i)];
      if constexpr (Dense) {
        if (slot.used) *FindPlaceOf(slot.value) = -1;
      }
      slot = Slot{};
    }
    for (std::int32_t& bucket : buckets_) bucket = -1;
    count_ = 0;
    if (!slots_.empty()) StartOver();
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

  [[nodiscard]] Iterator begin() const { return Iterator(Walk()); }
  [[nodiscard]] Iterator end() const { return Iterator(Walk() + lastIndex_); }

 private:
  // Dense sets: notes the place of a value known not to be a member. Out of line, so that the
  // membership test in front of it stays small enough to inline.
  [[gnu::noinline]] void AddNew(const T& value) {
    std::int32_t& known = KeepPlaceOf(value);
    known = TakePlace(value);
  }

  // The next place: the one freed most recently, else the next never used.
  std::int32_t TakePlace(const T& value) {
    std::int32_t place;
    if (freeList_ >= 0) {
      place = freeList_;
      freeList_ = slots_[static_cast<std::size_t>(place)].next;
    } else {
      if (static_cast<std::size_t>(lastIndex_) + 1 >= slots_.size()) Grow();
      place = lastIndex_++;
      slots_[static_cast<std::size_t>(lastIndex_)].used = true;  // the new end marker
    }
    Slot& slot = slots_[static_cast<std::size_t>(place)];
    slot.value = value;
    slot.used = true;
    ++count_;
    return place;
  }

  void FreePlace(std::int32_t place) noexcept {
    Slot& slot = slots_[static_cast<std::size_t>(place)];
    slot.value = T{};
    slot.used = false;
    slot.next = freeList_;
    freeList_ = place;
    if (--count_ == 0) StartOver();
  }

  // An empty set starts again from its first place, which becomes the end marker.
  void StartOver() noexcept {
    slots_[static_cast<std::size_t>(lastIndex_)].used = false;
    slots_[0].used = true;
    lastIndex_ = 0;
    freeList_ = -1;
  }

  // The slots as walked: the slot at lastIndex_ is always marked used and ends every walk, so a
  // walk tests one flag per slot. A set that never held anything walks a shared marker.
  [[nodiscard]] const Slot* Walk() const noexcept {
    static const Slot marker = [] {
      Slot slot;
      slot.used = true;
      return slot;
    }();
    return slots_.empty() ? &marker : slots_.data();
  }

  // Dense sets: where a member's place is noted (-1 when it is not one); null for a number the
  // set has never seen.
  [[nodiscard]] std::int32_t* FindPlaceOf(const T& value) noexcept {
    if (value == nullptr) return &nullPlace_;
    const std::size_t id = value->denseId();
    return id < places_.size() ? &places_[id] : nullptr;
  }
  [[nodiscard]] std::int32_t PlaceOf(const T& value) const noexcept {
    if (value == nullptr) return nullPlace_;
    const std::size_t id = value->denseId();
    return id < places_.size() ? places_[id] : -1;
  }
  [[nodiscard]] std::int32_t& KeepPlaceOf(const T& value) {
    if (value == nullptr) return nullPlace_;
    const std::size_t id = value->denseId();
    if (id >= places_.size()) places_.resize(id + 1, -1);
    return places_[id];
  }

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

  // Called only when every place is in use, so there is no free list to keep; the end marker is
  // set again by the caller.
  void Grow() {
    const std::size_t capacity = slots_.empty() ? 4 : slots_.size() * 2;
    slots_.resize(capacity);
    if constexpr (!Dense) {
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
  }

  std::vector<std::int32_t> buckets_;  // hashed sets only
  std::vector<std::int32_t> places_;   // dense sets only: place by member number, -1 for none
  std::int32_t nullPlace_ = -1;        // dense sets only: the place of a null member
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
