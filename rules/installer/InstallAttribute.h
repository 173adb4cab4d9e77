#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// The install marks of the game's systems, from which the client installer's table is written.
// Each system class carries its mark as data (`static constexpr InstallClientAttribute
// InstallMark`), and the installer's table reads it from there, so a system's place is written
// once. Nothing reads the marks while the game runs: the table is the order, and a test holds the
// table's order to the marks.
namespace InstallerGenerator::Enums {

enum class ExecutionType : std::int32_t { Common = 0, Client = 1, Server = 2 };

// The install group: groups are bound in this order, and within a group the systems stand by
// ascending Order (equal orders keep the table's order). No installer has a step for None.
enum class ExecutionPriority : std::int32_t { Urgent = 0, High = 1, Normal = 2, Low = 3, None = 4 };

}  // namespace InstallerGenerator::Enums

namespace InstallerGenerator::Attributes {

using Enums::ExecutionPriority;
using Enums::ExecutionType;

// A mark's feature labels: a short list of texts that lives in a constant expression. The texts
// are views of literals, which outlive every mark.
class FeatureList {
 public:
  static constexpr std::size_t Capacity = 8;

  constexpr FeatureList() noexcept = default;
  template <class... Texts>
    requires(std::convertible_to<Texts, std::string_view> && ...)
  constexpr explicit FeatureList(Texts... texts) noexcept : _texts{std::string_view(texts)...}, _size(sizeof...(Texts)) {
    static_assert(sizeof...(Texts) <= Capacity, "a mark holds at most FeatureList::Capacity feature labels");
  }

  [[nodiscard]] constexpr std::size_t size() const noexcept { return _size; }
  [[nodiscard]] constexpr bool empty() const noexcept { return _size == 0; }
  [[nodiscard]] constexpr std::string_view operator[](std::size_t index) const noexcept { return _texts[index]; }
  [[nodiscard]] constexpr const std::string_view* begin() const noexcept { return _texts.data(); }
  [[nodiscard]] constexpr const std::string_view* end() const noexcept { return _texts.data() + _size; }

  friend constexpr bool operator==(const FeatureList& left, const FeatureList& right) noexcept {
    if (left._size != right._size) return false;
    for (std::size_t i = 0; i < left._size; ++i) {
      if (left._texts[i] != right._texts[i]) return false;
    }
    return true;
  }

 private:
  std::array<std::string_view, Capacity> _texts{};
  std::size_t _size = 0;
};

// Where a system is installed: target, group, place within the group (smaller first, negative
// allowed) and feature labels.
struct InstallAttribute {
  // The place the one-argument forms give: after everything, in no group.
  static constexpr std::int32_t UnorderedOrder = 100000;

  ExecutionType Type = ExecutionType::Common;
  ExecutionPriority Priority = ExecutionPriority::None;
  std::int32_t Order = 0;
  FeatureList Features;

  constexpr InstallAttribute(ExecutionType type, ExecutionPriority priority, std::int32_t order,
                             FeatureList features) noexcept
      : Type(type), Priority(priority), Order(order), Features(features) {}

  friend constexpr bool operator==(const InstallAttribute&, const InstallAttribute&) = default;
};

// The one-argument forms of all three marks store Common, in no group: they label a type without
// placing it in an installer.
struct InstallClientAttribute : InstallAttribute {
  template <class... Texts>
    requires(std::convertible_to<Texts, std::string_view> && ...)
  constexpr InstallClientAttribute(ExecutionPriority priority, std::int32_t order, Texts... features) noexcept
      : InstallAttribute(ExecutionType::Client, priority, order, FeatureList(features...)) {}
  constexpr explicit InstallClientAttribute(std::string_view feature) noexcept
      : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, UnorderedOrder, FeatureList(feature)) {}
};

struct InstallCommonAttribute : InstallAttribute {
  constexpr InstallCommonAttribute(ExecutionPriority priority, std::int32_t order, std::string_view feature) noexcept
      : InstallAttribute(ExecutionType::Common, priority, order, FeatureList(feature)) {}
  constexpr explicit InstallCommonAttribute(std::string_view feature) noexcept
      : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, UnorderedOrder, FeatureList(feature)) {}
};

struct InstallServerAttribute : InstallAttribute {
  constexpr InstallServerAttribute(ExecutionPriority priority, std::int32_t order, std::string_view feature) noexcept
      : InstallAttribute(ExecutionType::Server, priority, order, FeatureList(feature)) {}
  constexpr explicit InstallServerAttribute(std::string_view feature) noexcept
      : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, UnorderedOrder, FeatureList(feature)) {}
};

// Marks a system class as a debug system: the installer binds it only when asked for debug
// systems. A class carries it by deriving from it. No system carries it.
struct DebugSystemAttribute {};

// Keeps a type out of every installer. A class carries it by deriving from it; any other type by
// a specialisation of IsIgnored. No type carries it.
struct IgnoreAttribute {};

template <class T>
struct IsDebugSystem : std::bool_constant<std::is_class_v<T> && std::is_base_of_v<DebugSystemAttribute, T>> {};

template <class T>
struct IsIgnored : std::bool_constant<std::is_class_v<T> && std::is_base_of_v<IgnoreAttribute, T>> {};

}  // namespace InstallerGenerator::Attributes

namespace Ecs::Installer {

using namespace InstallerGenerator::Attributes;
using namespace InstallerGenerator::Enums;

// The feature labels the game's systems carry.
struct EFeatures {
  static constexpr std::string_view Common = "Common";
  static constexpr std::string_view Initialization = "Initialization";
  static constexpr std::string_view DealCards = "DealCards";
  static constexpr std::string_view Gameplay = "Gameplay";
};

}  // namespace Ecs::Installer
