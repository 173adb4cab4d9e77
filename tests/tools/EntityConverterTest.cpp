/*
 * Checks a generator that writes C# source for turning entities into plain state records, and runs
 * the same conversion in C++ against the real entity model. The generator tests compare the
 * produced text with golden files byte for byte, then check that unusable input is refused before
 * anything reaches the disk. For the run-time half, a small hand-written state and converter are
 * handed to the converter service, which calls the converter for each entity and drops those that
 * give no state. Entities go to states, the source entity is changed and destroyed, and the states
 * are turned back into new entities.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/generated/GameContext.h"
#include "model/generated/GameEntity.h"
#include "model/generated/GameComponentsLookup.h"
#include "tests/support/EngineHarness.h"
#include "tests/tools/Golden.h"
#include "tools/GeneratorText.h"
#include "tools/ecsstates/EntityConverter.h"
#include "tools/ecsstates/EntityConverterGenerator.h"

namespace {

using namespace QarEcsStates;

using ToolsTest::Golden;
using ToolsTest::ReadFile;

TEST(EntityConverterGenerator, KeepsOnlySerializableComponentsAndWritesTheThreeFilesByteForByte) {
    TestSupport::TempDir dir;
    EntityConverterGenerator generator;
    // Names and types are parallel lists, paired by index, and the flag in each type says whether
    // the component is kept. Here Uid and Owner are kept and Position is dropped.
    const auto files = generator.GenerateConverter(dir.path(), "Game", {"Uid", "Position", "Owner"},
                                                   {{"Ecs.Game.Components", true}, {"Ecs.Game.Components", false},
                                                    {"Ecs.Game.Components", true}});
    // Uid and Owner share one using line.
    EXPECT_NE(files.StateFile.find("using Ecs.Game.Components;\r\n\r\nnamespace"), std::string::npos);
    EXPECT_NE(files.SerializerFile.find("GameComponentsLookup.Owner, state.Owner);"), std::string::npos);

    // The golden files cover the case where Uid alone is kept, so Owner is left out of this run.
    const auto uidOnly = generator.GenerateConverter(dir.path(), "Game", {"Uid", "Position"},
                                                     {{"Ecs.Game.Components", true}, {"Ecs.Game.Components", false}});
    // The generator reports absolute paths, so the expected path is made absolute too. The context
    // name gives both the subfolder and the file prefix.
    EXPECT_EQ(uidOnly.StateFileInfo, std::filesystem::absolute(dir.path()) / "Game" / "GameEntityState.cs");
    EXPECT_EQ(uidOnly.StateFile, Golden("GameEntityState.cs"));
    EXPECT_EQ(uidOnly.SerializerFile, Golden("GameEntityConverter.cs"));
    EXPECT_EQ(uidOnly.SerializerServiceFileInfo.filename(), "GameEntityConverterService.cs");
    EXPECT_EQ(uidOnly.SerializerServiceFile, Golden("GameEntityConverterService.cs"));
    // Reading the saved file back in binary mode also catches line endings changed on the way to
    // disk, which the comparison of in-memory text can't see.
    EntityConverterFileService::Save(uidOnly);
    EXPECT_EQ(ReadFile(uidOnly.SerializerFileInfo), Golden("GameEntityConverter.cs"));

    // The only component isn't serializable, so nothing is kept. The generator still gives
    // complete files for such a context instead of failing.
    const auto empty = generator.GenerateConverter(dir.path(), "Empty", {"Position"}, {{"Ecs.Game.Components", false}});
    EXPECT_EQ(empty.StateFile, Golden("EmptyEntityState.cs"));
    EXPECT_EQ(empty.SerializerFile, Golden("EmptyEntityConverter.cs"));
    EntityConverterFileService::Save(empty);
    EXPECT_TRUE(std::filesystem::exists(empty.SerializerServiceFileInfo));
}

TEST(EntityConverterGenerator, RefusesWhatItsTextCouldNotExpress) {
    struct Case {
        const char* what;
        std::string context;
        std::vector<std::string> names;
        std::vector<ComponentType> types;
        const char* reason;
    };
    // Each reason is a fragment of the expected error text. The path case passes empty lists, so
    // only the context name can cause its refusal. In the last case both types are kept and differ
    // in namespace alone, which can't tell apart two state members called Uid.
    const std::vector<Case> cases = {
        {"unequal lists", "Game", {"Uid", "Owner"}, {{"Ecs", true}}, "2 component names for 1 component types"},
        {"an empty namespace", "Game", {"Uid"}, {{"", true}}, "no namespace"},
        {"a context that is a path", "../Game", {}, {}, "not a name"},
        {"a keyword component", "Game", {"class"}, {{"Ecs", true}}, "not a component name"},
        {"two components of one name", "Game", {"Uid", "Uid"}, {{"Ecs", true}, {"Ecs.Other", true}}, "two components"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir dir;
        EntityConverterGenerator generator;
        try {
            (void)generator.GenerateConverter(dir.path() / "out", c.context, c.names, c.types);
            ADD_FAILURE() << "accepted";
        } catch (const Tools::GeneratorError& error) {
            // Only a GeneratorError counts as a refusal; another exception type escapes this
            // handler and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        // The test never creates the out folder, so finding it would mean the generator had
        // touched the disk before refusing.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out"));
    }
}

// The converter the generator would write for the Game context with its one serializable
// component, in C++ over the entity model.
struct GameEntityState {
    // Says whether Uid was taken from an entity. When false, Uid is only a default value and must
    // not be read as data.
    bool HasUid = false;
    Utils::Uid Uid;
};

class GameEntityConverter final : public Interfaces::IEntityConverter<GameEntity, GameEntityState> {
public:
    // Returns nullopt when the entity has none of the kept components, which is how the service
    // knows to skip it. An entity with Uid 7 gives a state with HasUid true and Uid 7.
    std::optional<GameEntityState> ConvertToState(const GameEntity& entity) override {
        int components = 0;
        GameEntityState state;
        // Presence is tested first because the pointer from uid() is dereferenced below.
        state.HasUid = entity.HasComponent(GameComponentsLookup::Uid);
        if (state.HasUid) {
            state.Uid = entity.uid()->Value;  // a copy: the pooled component is the entity's
            ++components;
        }
        if (components > 0) return state;
        return std::nullopt;
    }
    // Adds only what the state holds, so an entity given a state with HasUid false stays as it
    // was.
    void ConvertToEntity(GameEntity& entity, const GameEntityState& state) override {
        if (state.HasUid) entity.AddUid(state.Uid);
    }
};

using GameEntityConverterService = Abstracts::AbstractEntityConverterService<GameContext, GameEntity, GameEntityState>;

TEST(EntityConverterService, StatesSkipEntitiesWithoutKeptComponentsAndCopyTheirValues) {
    GameContext context;
    GameEntityConverterService service(std::make_shared<GameEntityConverter>());
    GameEntity* first = context.CreateEntity();
    GameEntity* second = context.CreateEntity();
    second->AddUid(Utils::Uid(7));
    GameEntity* third = context.CreateEntity();
    // Gives the third entity a component the converter doesn't look at, so it must be skipped just
    // like the bare first one.
    third->isAvailable(true);

    // Positions in the result don't follow the input: the second entity sits at index 1 here and
    // its state at index 0.
    const std::vector<GameEntityState> states = service.ConvertToStates({first, second, third});
    ASSERT_EQ(states.size(), 1U);
    EXPECT_TRUE(states[0].HasUid);

    // A later replace or destroy of the entity leaves the taken state as it was.
    second->ReplaceUid(Utils::Uid(9));
    second->Destroy();
    EXPECT_EQ(states[0].Uid, Utils::Uid(7));

    // The source entity is already destroyed, so the value 7 can only come from the saved state.
    const std::vector<GameEntity*> made = service.ConvertToEntities(context, states);
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0]->uid()->Value, Utils::Uid(7));
    EXPECT_TRUE(service.ConvertToEntities(context, {}).empty());
}

}  // namespace
