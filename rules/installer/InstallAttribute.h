#pragma once

#include <cstdint>
#include <string_view>

// The install marks of the game's systems. Each system class carries its mark as data
// (`static constexpr InstallClientAttribute InstallMark`); the client installer's table repeats
// the marks next to each row, and a test holds the two together. Nothing reads them while the
// game runs: the table is the order.
namespace Ecs::Installer {

enum class ExecutionType : std::int32_t { Common = 0, Client = 1, Server = 2 };

// The priority group: groups run in this order, and within a group the systems stand by
// ascending Order (equal orders keep the table's order).
enum class ExecutionPriority : std::int32_t { Urgent = 0, High = 1, Normal = 2, Low = 3, None = 4 };

// The feature tags.
enum class EFeatures : std::int32_t { Initialization = 0, DealCards = 1, Gameplay = 2, Common = 3 };

[[nodiscard]] constexpr std::string_view ToString(EFeatures feature) noexcept {
  switch (feature) {
    case EFeatures::Initialization: return "Initialization";
    case EFeatures::DealCards: return "DealCards";
    case EFeatures::Gameplay: return "Gameplay";
    case EFeatures::Common: return "Common";
  }
  return "";
}

// Every system carries exactly one feature tag, so the mark holds one.
struct InstallAttribute {
  ExecutionType Type = ExecutionType::Common;
  ExecutionPriority Priority = ExecutionPriority::None;
  std::int32_t Order = 0;
  EFeatures Features = EFeatures::Common;

  friend constexpr bool operator==(const InstallAttribute&, const InstallAttribute&) = default;
};

// The mark of a client system.
struct InstallClientAttribute : InstallAttribute {
  constexpr InstallClientAttribute(ExecutionPriority priority, std::int32_t order, EFeatures features) noexcept
      : InstallAttribute{ExecutionType::Client, priority, order, features} {}
};

}  // namespace Ecs::Installer
