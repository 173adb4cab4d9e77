/*
 * Checks how systems are marked for installation and that they are bound in the order their marks
 * ask for. The first tests cover the marks: what each form stores, and how debug and ignore
 * markers are detected through inheritance. The rest cover ordering, in which the priority group
 * decides first, the order number second, and equal numbers keep their given sequence. The game's
 * real installer table is compared row by row with a written-out list, while small made-up tables
 * show which messages a wrong order gives and which systems are left out of the ordering.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rules/installer/EcsClientInstaller.h"
#include "rules/installer/InstallAttribute.h"
#include "tools/installer/InstallerOrder.h"

namespace {

using Ecs::Generated::Installer::EcsClientInstaller;
using InstallerGenerator::Attributes::DebugSystemAttribute;
using InstallerGenerator::Attributes::IgnoreAttribute;
using InstallerGenerator::Attributes::InstallAttribute;
using InstallerGenerator::Attributes::InstallClientAttribute;
using InstallerGenerator::Attributes::InstallCommonAttribute;
using InstallerGenerator::Attributes::InstallServerAttribute;
using InstallerGenerator::Attributes::IsDebugSystem;
using InstallerGenerator::Attributes::IsIgnored;
using InstallerGenerator::Enums::ExecutionPriority;
using InstallerGenerator::Enums::ExecutionType;
using Tools::Installer::ClientOrder;
using Tools::Installer::Disagreements;
using Tools::Installer::MarkedSystem;

// The four install groups in the order they are bound. Short names keep the tables below readable.
constexpr auto Urgent = ExecutionPriority::Urgent;
constexpr auto High = ExecutionPriority::High;
constexpr auto Normal = ExecutionPriority::Normal;
constexpr auto Low = ExecutionPriority::Low;

TEST(InstallAttribute, EachFormStoresItsTargetGroupOrderAndFeatures) {
    struct Case {
        const char* form;
        // Held as the plain InstallAttribute, so everything the client, common and server forms
        // say has to survive in its fields.
        InstallAttribute mark;
        ExecutionType type;
        ExecutionPriority priority;
        int order;
        std::vector<std::string_view> features;
    };
    // A mark that places a system takes a group, an order number and then any number of labels,
    // including none. Order numbers may be negative.
    const Case cases[] = {
        {"client", InstallClientAttribute(Normal, -7, "Gameplay"), ExecutionType::Client, Normal, -7, {"Gameplay"}},
        {"client, many labels", InstallClientAttribute(Low, 3, "A", "B", "C"), ExecutionType::Client, Low, 3, {"A", "B", "C"}},
        {"client, no label", InstallClientAttribute(High, 0), ExecutionType::Client, High, 0, {}},
        {"common", InstallCommonAttribute(Urgent, 9, "Common"), ExecutionType::Common, Urgent, 9, {"Common"}},
        {"server", InstallServerAttribute(High, 1, "Net"), ExecutionType::Server, High, 1, {"Net"}},
        // The one-argument forms label a type without placing it, whichever mark they belong to.
        {"client, label only", InstallClientAttribute("X"), ExecutionType::Common, ExecutionPriority::None, 100000, {"X"}},
        {"common, label only", InstallCommonAttribute("X"), ExecutionType::Common, ExecutionPriority::None, 100000, {"X"}},
        {"server, label only", InstallServerAttribute("X"), ExecutionType::Common, ExecutionPriority::None, 100000, {"X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.mark.Type, c.type);
        EXPECT_EQ(c.mark.Priority, c.priority);
        EXPECT_EQ(c.mark.Order, c.order);
        // Copied into a vector so that the labels are compared by content and sequence.
        EXPECT_EQ(std::vector<std::string_view>(c.mark.Features.begin(), c.mark.Features.end()), c.features);
    }
}

struct PlainSystem {};
struct DebugOnlySystem : DebugSystemAttribute {};
struct IgnoredType : IgnoreAttribute {};
// An enum can't have a base type, so it checks that the marker traits also give an answer for such
// types.
enum class LabelledEnum { A };

TEST(InstallAttribute, MarkersAreCarriedByDerivingFromThem) {
    // These checks run while compiling, so a mistake in the traits breaks the build and not the
    // test run. The enum and int cases must yield false, not a compile error.
    static_assert(IsDebugSystem<DebugOnlySystem>::value && !IsDebugSystem<PlainSystem>::value);
    static_assert(IsIgnored<IgnoredType>::value && !IsIgnored<PlainSystem>::value);
    static_assert(!IsIgnored<LabelledEnum>::value && !IsDebugSystem<int>::value);
    SUCCEED();
}

// The rows as the installer must bind them: name, group, order and the one feature label.
struct ExpectedRow {
    const char* system;
    ExecutionPriority priority;
    int order;
    const char* feature;
};
// Sorted by group, then by order number. Rows with equal numbers, such as StartDragCardSystem and
// MagicStickSystem at 100, are still compared by position, so their sequence is fixed here as
// well. A system added to or moved in the installer needs the same change at the same place in
// this list.
constexpr ExpectedRow Expected[] = {
    {"EngineTimeProvider", Urgent, -2000, "Common"},
    {"UidInitializeSystem", Urgent, -900, "Initialization"},
    {"GameInitializeSystem", High, 5, "Initialization"},
    {"DeckInitializeSystem", Normal, 1, "DealCards"},
    {"UpperDeckInitSystem", Normal, 2, "DealCards"},
    {"StackInitializeSystem", Normal, 3, "DealCards"},
    {"FoundationInitSystem", Normal, 5, "DealCards"},
    {"CardInitializeSystem", Normal, 12, "DealCards"},
    {"StartNewGameSystem", Normal, 20, "Gameplay"},
    {"InstantiateSystem", Normal, 25, "Initialization"},
    {"CardToStackDealSystem", Normal, 30, "DealCards"},
    {"RestartGameSystem", Normal, 35, "Gameplay"},
    {"StartDragCardSystem", Normal, 100, "Gameplay"},
    {"MagicStickSystem", Normal, 100, "Gameplay"},
    {"PointerDownSystem", Normal, 240, "Gameplay"},
    {"DragSystem", Normal, 241, "Gameplay"},
    {"PointerUpSystem", Normal, 242, "Gameplay"},
    {"RecalculateDeckOrderSystem", Normal, 250, "Gameplay"},
    {"CardMoveSystem", Normal, 250, "Gameplay"},
    {"DeckPlaySystem", Normal, 270, "Gameplay"},
    {"BackToDeckSystem", Normal, 281, "Gameplay"},
    {"ChangePlayingForPlayerGamerSystem", Normal, 285, "Gameplay"},
    {"UpperDeckMoveCardSystem", Normal, 285, "Gameplay"},
    {"UndoStepSystem", Normal, 300, "Gameplay"},
    {"CardPlaySystem", Normal, 300, "Gameplay"},
    {"ScoreCalculateSystem", Normal, 400, "Gameplay"},
    {"TimerSystem", Normal, 500, "Gameplay"},
    {"AutoCollectionSystem", Normal, 505, "Gameplay"},
    {"EndGameSystem", Normal, 510, "Gameplay"},
    {"HintSystem", Normal, 520, "Gameplay"},
    {"ShuffleSystem", Normal, 521, "Gameplay"},
    {"ShowMoveTimerSystem", Normal, 525, "Gameplay"},
    // Its order is smaller than ScoreCalculateSystem's, but its group comes later.
    {"EndDragCardSystem", Low, 350, "Gameplay"},
    {"SignalGameStartSystem", Low, 2000, "Initialization"},
    {"SaveGameSystem", Low, 2000, "Gameplay"},
    {"CardMoveSaveSystem", Low, 2001, "Gameplay"},
    {"RightLeftHandSystem", Low, 2002, "Gameplay"},
};

TEST(InstallerOrder, TheGamesInstallerBindsItsSystemsInTheOrderOfTheirMarks) {
    const auto table = EcsClientInstaller::Table();
    // An empty result means that the table agrees with its own marks. This holds apart from the
    // list above, which would not notice a row misplaced in both.
    EXPECT_EQ(Disagreements(table), std::vector<std::string>{});
    // Must stop the test on a mismatch, because the loop uses the table's index to read Expected.
    ASSERT_EQ(table.size(), std::size(Expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(Expected[i].system);
        EXPECT_EQ(table[i].System, Expected[i].system);
        // The expected mark is rebuilt in its client form, so comparing whole marks also checks
        // that the row is meant for the client.
        EXPECT_EQ(table[i].Mark, InstallAttribute(InstallClientAttribute(Expected[i].priority, Expected[i].order,
                                                                          Expected[i].feature)));
    }
}

// Feeds small tables with one fault each to the check and compares the full list of messages, so
// an extra message fails just as a missing one does.
TEST(InstallerOrder, ACheckedTableOutOfItsMarksOrderIsNamed) {
    using Row = EcsClientInstaller::Row;
    // A row needs something to bind with, but only names and marks matter here, so this does
    // nothing.
    constexpr auto none = [](Engine::Di::DiContainer&, Ecs::EMatchMode) {};
    const Row first{"First", InstallClientAttribute(Normal, 1, "Gameplay"), false, none};
    const Row second{"Second", InstallClientAttribute(Normal, 2, "Gameplay"), false, none};
    const Row late{"Late", InstallClientAttribute(Low, 0, "Gameplay"), false, none};
    const Row server{"Remote", InstallServerAttribute(Normal, 3, "Gameplay"), false, none};
    // A label-only mark reads as Common whichever form wrote it, so this row is reported for its
    // target.
    const Row unplaced{"Unplaced", InstallClientAttribute("Gameplay"), false, none};
    // Marked for the client but with no group, which has to give a different message from a wrong
    // target.
    const Row noGroup{"NoGroup", InstallClientAttribute(ExecutionPriority::None, 3, "Gameplay"), false, none};
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<std::string> found;
    };
    // The group outweighs the number: Late has order 0 but sits in Low, so it may not come before
    // First at Normal 1. Late also precedes Second in that case, yet one message is expected,
    // naming the row that directly follows it.
    const Case cases[] = {
        {"in order", {first, second, late}, {}},
        {"swapped in a group", {second, first, late}, {"Second (Normal, 2) is bound before First (Normal, 1)"}},
        {"a later group first", {late, first, second}, {"Late (Low, 0) is bound before First (Normal, 1)"}},
        {"a server system", {first, server}, {"Remote is marked Server, not Client"}},
        {"a label-only mark", {unplaced, first}, {"Unplaced is marked Common, not Client"}},
        {"no group", {first, noGroup}, {"NoGroup is marked for no install group"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Disagreements(c.rows), c.found);
    }
}

// ClientOrder is given marked systems in arbitrary sequence and returns the names of those to
// install, sorted.
TEST(InstallerOrder, OnlyClientSystemsInAGroupAreOrderedAndEqualOrdersKeepTheirSequence) {
    // Server, Common and LabelOnly drop out because their marks don't target the client. Of the
    // two entries with trailing flags, Ignored is left out although its mark is valid, while Debug
    // is kept and sorted like the others.
    const MarkedSystem systems[] = {
        {"LowFirst", InstallClientAttribute(Low, -5, "Gameplay")},
        {"NormalB", InstallClientAttribute(Normal, 10, "Gameplay")},
        {"NormalA", InstallClientAttribute(Normal, 10, "Gameplay")},
        {"Server", InstallServerAttribute(Urgent, 0, "Gameplay")},
        {"Common", InstallCommonAttribute(Urgent, 0, "Gameplay")},
        {"LabelOnly", InstallClientAttribute("Gameplay")},
        {"Ignored", InstallClientAttribute(Urgent, 0, "Gameplay"), false, true},
        {"Debug", InstallClientAttribute(High, 0, "Gameplay"), true, false},
        {"UrgentLast", InstallClientAttribute(Urgent, 100000, "Gameplay")},
    };
    // UrgentLast leads despite its order of 100000, and LowFirst ends the list despite its -5,
    // because groups are compared first. NormalB and NormalA share order 10 and stay as given;
    // sorting by name would swap them.
    const std::vector<std::string_view> expected = {"UrgentLast", "Debug", "NormalB", "NormalA", "LowFirst"};
    EXPECT_EQ(ClientOrder(systems), expected);
}

}  // namespace
