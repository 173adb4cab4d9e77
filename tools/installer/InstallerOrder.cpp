/*
 * Derives the bind order of client systems from their install marks and holds an existing table of
 * rows against it. Disagreements checks the mark of each row first, then hands the rows to
 * ClientOrder and compares the two sequences place by place; ToString supplies the words for its
 * messages. Nothing is kept between calls. The views that ClientOrder returns point at the
 * caller's name texts, which must outlive them.
 */
#include "tools/installer/InstallerOrder.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tools::Installer {

using InstallerGenerator::Enums::ExecutionPriority;
using InstallerGenerator::Enums::ExecutionType;

// A value that is none of the enumerators, such as one made by a cast, falls past the switch and
// gives "?".
std::string_view ToString(ExecutionPriority priority) noexcept {
    switch (priority) {
        case ExecutionPriority::Urgent: return "Urgent";
        case ExecutionPriority::High: return "High";
        case ExecutionPriority::Normal: return "Normal";
        case ExecutionPriority::Low: return "Low";
        case ExecutionPriority::None: return "None";
    }
    return "?";
}

std::string_view ToString(ExecutionType type) noexcept {
    switch (type) {
        case ExecutionType::Common: return "Common";
        case ExecutionType::Client: return "Client";
        case ExecutionType::Server: return "Server";
    }
    return "?";
}

std::vector<std::string_view> ClientOrder(std::span<const MarkedSystem> systems) {
    std::vector<const MarkedSystem*> bound;
    for (const MarkedSystem& system : systems) {
        if (system.Ignored || system.Mark.Type != ExecutionType::Client) continue;
        if (system.Mark.Priority == ExecutionPriority::None) continue;
        bound.push_back(&system);
    }
    // Groups follow the numeric order of the priority enumerators, so renumbering those changes
    // the result. Marks (High, 5), (Urgent, 9), (High, 2) come out as Urgent 9, High 2, High 5.
    // The sort must be stable, or systems with equal marks could lose their listed sequence.
    std::stable_sort(bound.begin(), bound.end(), [](const MarkedSystem* left, const MarkedSystem* right) {
        if (left->Mark.Priority != right->Mark.Priority) return left->Mark.Priority < right->Mark.Priority;
        return left->Mark.Order < right->Mark.Order;
    });
    std::vector<std::string_view> names;
    names.reserve(bound.size());
    for (const MarkedSystem* system : bound) names.push_back(system->Name);
    return names;
}

std::vector<std::string> Disagreements(std::span<const Ecs::Generated::Installer::EcsClientInstaller::Row> rows) {
    std::vector<std::string> found;
    std::vector<MarkedSystem> systems;
    systems.reserve(rows.size());
    for (const auto& row : rows) {
        if (row.Mark.Type != ExecutionType::Client)
            found.push_back(fmt::format("{} is marked {}, not Client", row.System, ToString(row.Mark.Type)));
        else if (row.Mark.Priority == ExecutionPriority::None)
            found.push_back(fmt::format("{} is marked for no install group", row.System));
        systems.push_back({row.System, row.Mark, row.Debug, false});
    }
    // ClientOrder drops rows that are not Client or have no group. Going on with such a row would
    // leave expected shorter than rows, and expected[i] below would run past its end.
    if (!found.empty()) return found;
    // The rows are in order exactly when sorting them by their marks keeps them where they are;
    // the first row out of place names the disagreement.
    const std::vector<std::string_view> expected = ClientOrder(systems);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].System == expected[i]) continue;
        const auto& row = rows[i];
        // The search always finds a row, since the expected names were taken from these same rows.
        // With A (High, 2) listed before B (High, 1), B is due at place 0 and the message says A
        // is bound before B.
        const auto& due = *std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.System == expected[i]; });
        found.push_back(fmt::format("{} ({}, {}) is bound before {} ({}, {})", row.System, ToString(row.Mark.Priority),
                                    row.Mark.Order, due.System, ToString(due.Mark.Priority), due.Mark.Order));
        // One misplaced row shifts its neighbours too, so later mismatches may only echo this one.
        break;
    }
    return found;
}

}  // namespace Tools::Installer
