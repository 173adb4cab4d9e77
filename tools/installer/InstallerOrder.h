#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/installer/EcsClientInstaller.h"
#include "rules/installer/InstallAttribute.h"

// The rule by which the client installer's order follows from the systems' install marks, and the
// check that the game's installer keeps to it. With no reflection the installer's table is kept by
// hand; this check is what stands in for generating it.
namespace Tools::Installer {

// One marked system as the installer generator sees it, in the sequence the systems are listed.
struct MarkedSystem {
    std::string_view Name;
    InstallerGenerator::Attributes::InstallAttribute Mark;
    bool Debug = false;
    bool Ignored = false;
};

// The names in the order the client installer binds them: Client systems only, ignored ones left
// out, the groups Urgent, High, Normal, Low in turn, each by ascending Order, equal orders in the
// listed sequence. Debug systems keep their places (the installer binds them only when asked).
// A Client system in no group has no step to go into and is left out too.
[[nodiscard]] std::vector<std::string_view> ClientOrder(std::span<const MarkedSystem> systems);

// One sentence per way the rows disagree with their marks (a row that is not a Client system, a
// row in no group, a row out of its marks' order); empty when they agree.
[[nodiscard]] std::vector<std::string> Disagreements(
    std::span<const Ecs::Generated::Installer::EcsClientInstaller::Row> rows);

[[nodiscard]] std::string_view ToString(InstallerGenerator::Enums::ExecutionPriority priority) noexcept;
[[nodiscard]] std::string_view ToString(InstallerGenerator::Enums::ExecutionType type) noexcept;

}  // namespace Tools::Installer
