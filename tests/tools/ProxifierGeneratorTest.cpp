/*
 * Checks a generator that reads interface descriptions from JSON and writes a C# proxy class for
 * each one marked for it. Descriptions are parsed into a module, the generator turns a module into
 * paths and text, and the serializer saves them as a separate step. One test compares whole files
 * with golden copies and saves over existing ones, one covers the mapping of basic type names, and
 * the last goes through descriptions that must be refused without disturbing proxies already
 * saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineHarness.h"
#include "tests/tools/Golden.h"
#include "tools/GeneratorText.h"
#include "tools/proxifier/ProxifierGenerator.h"
#include "tools/proxifier/UniversalTypeConverter.h"

namespace {

using namespace Proxifier;

using ToolsTest::Golden;
using ToolsTest::ReadFile;

// Builds a module straight from text, so each test can keep its descriptions beside its checks.
// Malformed JSON throws from the parser.
InterfaceModule Module(const char* json) {
    InterfaceModule module;
    module.interfaces = ParseInterfaces(nlohmann::json::parse(json));
    return module;
}

// Two of the four interfaces are marked. IVolume isn't, but has to be described because
// IAudioService inherits from it, and INotProxied must give no file. IAudioService also covers a
// property getter, a method without a return type and generic types for both a result and a
// parameter.
constexpr const char* ScoreAndAudio = R"({"interfaces": [
  {"name": "IScore", "namespace": "Game.Services", "proxy": true,
   "methods": [{"name": "Add", "returns": "System.Int32", "parameters": [{"name": "points", "type": "System.Int32"}]}]},
  {"name": "IVolume", "namespace": "Game.Settings",
   "methods": [{"name": "Volume", "returns": "System.Single", "parameters": [{"name": "channel", "type": "System.String"}]}]},
  {"name": "INotProxied", "namespace": "Game.Other", "methods": []},
  {"name": "IAudioService", "namespace": "Game.Audio", "proxy": true, "inherits": ["Game.Settings.IVolume"],
   "methods": [
     {"name": "get_Muted", "special": true, "returns": "System.Boolean"},
     {"name": "Stop"},
     {"name": "Play",
      "returns": {"type": "System.Collections.Generic.Dictionary`2", "arguments": ["System.String", "Game.Cards.Card"]},
      "parameters": [{"name": "tracks", "type": {"type": "System.Collections.Generic.List`1", "arguments": ["System.Int32"]}},
                     {"name": "card", "type": "Game.Cards.Card"}]}]}
]})";

TEST(ProxifierGenerator, WritesTheProxiesOfMarkedInterfacesByteForByte) {
    TestSupport::TempDir dir;
    ProxifierGenerator generator(Module(ScoreAndAudio));
    const auto files = generator.GenerateProxy(dir.path() / "out");
    // Results follow the order of the descriptions. The stop here protects the indexing below.
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(files[0].InterfaceImplFilePath, std::filesystem::absolute(dir.path() / "out" / "ScoreProxy.cs"));
    EXPECT_EQ(files[0].InterfaceImplData, Golden("ScoreProxy.cs"));
    EXPECT_EQ(files[1].InterfaceImplFilePath.filename(), "AudioServiceProxy.cs");
    EXPECT_EQ(files[1].InterfaceImplData, Golden("AudioServiceProxy.cs"));

    // The test doesn't create the out folder itself, so saving only works if the tool makes it.
    ProxifierSerializer::Save(files);
    EXPECT_EQ(ReadFile(files[0].InterfaceImplFilePath), Golden("ScoreProxy.cs"));
    // The text ends at the closing brace with no line break after it.
    EXPECT_EQ(ReadFile(files[0].InterfaceImplFilePath).back(), '}');
    // Saving over a longer file replaces it whole and leaves no temporary file behind.
    { std::ofstream(files[1].InterfaceImplFilePath) << std::string(20000, 'x'); }
    ProxifierSerializer::Save(files);
    EXPECT_EQ(ReadFile(files[1].InterfaceImplFilePath), Golden("AudioServiceProxy.cs"));
    // A default-constructed iterator marks the end, so the distance is the number of entries in
    // the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "out"), std::filesystem::directory_iterator()), 2);
}

TEST(UniversalTypeConverter, KnowsTheFifteenBasicTypes) {
    EXPECT_EQ(UniversalTypeConverter::UniversalTypes().size(), 15U);
    EXPECT_EQ(UniversalTypeConverter::Convert("System.Single"), "float");
    EXPECT_EQ(UniversalTypeConverter::Convert("System.Void"), "void");
    // Convert throws for a type outside the table, so callers that may meet other types have to
    // ask this first.
    EXPECT_FALSE(UniversalTypeConverter::IsUniversalTypeName("System.DateTime"));
    EXPECT_THROW((void)UniversalTypeConverter::Convert("System.DateTime"), std::out_of_range);
}

// Each case describes one interface that the proxy text has no way to write, and names a fragment
// of the error expected for it.
TEST(ProxifierGenerator, RefusesWhatTheProxyTextCouldNotExpress) {
    struct Case {
        const char* what;
        // A single JSON object, placed as the second entry of the interface list below.
        const char* interface;
        const char* reason;
    };
    // Overloads are refused even when their parameters differ. A parameter called args is valid C#
    // but collides with a variable in the proxy's body. The interface name becomes the file name,
    // so it may not contain a path. An accessor is split at its underscore, which get_Total_Count
    // makes ambiguous by having two.
    const std::vector<Case> cases = {
        {"two methods of one name",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go"}, {"name": "Go", "parameters": [{"name": "x", "type": "System.Int32"}]}]})",
         "two methods are named Go"},
        {"a setter", R"({"name": "IA", "proxy": true, "methods": [{"name": "set_Count", "special": true}]})", "has a setter"},
        {"an event", R"({"name": "IA", "proxy": true, "methods": [{"name": "add_Changed", "special": true}]})", "is an event"},
        {"an indexer",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "get_Item", "special": true, "returns": "System.Int32", "parameters": [{"name": "i", "type": "System.Int32"}]}]})",
         "is an indexer"},
        {"a generic method", R"({"name": "IA", "proxy": true, "methods": [{"name": "Make", "generic": true}]})", "is generic"},
        {"a by-reference parameter",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go", "parameters": [{"name": "x", "type": "System.Int32", "byRef": true}]}]})",
         "by reference"},
        {"a default value",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go", "parameters": [{"name": "x", "type": "System.Int32", "default": 3}]}]})",
         "default value"},
        {"a nested generic argument",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go", "parameters": [{"name": "x", "type": {"type": "System.Collections.Generic.List`1", "arguments": [{"type": "System.Collections.Generic.List`1", "arguments": ["System.Int32"]}]}}]}]})",
         "itself generic"},
        {"a keyword parameter",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go", "parameters": [{"name": "class", "type": "System.Int32"}]}]})",
         "not a usable name"},
        {"a parameter clashing with the body",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go", "parameters": [{"name": "args", "type": "System.Int32"}]}]})",
         "clashes with a local"},
        {"two parameters of one name",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "Go", "parameters": [{"name": "x", "type": "System.Int32"}, {"name": "x", "type": "System.Int32"}]}]})",
         "two parameters named x"},
        {"a name without I", R"({"name": "Score", "proxy": true, "methods": []})", "must be \"I\" followed by a name"},
        {"a name that is a path", R"({"name": "I../../evil", "proxy": true, "methods": []})", "must be \"I\" followed by a name"},
        {"an accessor whose member has _",
         R"({"name": "IA", "proxy": true, "methods": [{"name": "get_Total_Count", "special": true, "returns": "System.Int32"}]})",
         "can't be split"},
        {"an unknown base", R"({"name": "IA", "proxy": true, "inherits": ["Game.IMissing"], "methods": []})", "no description holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so the entry count at the end covers this case alone.
        TestSupport::TempDir dir;
        // A valid interface goes first, which puts the refused one at index 1 and gives it an
        // earlier proxy to leave alone.
        const std::string json = std::string(R"({"interfaces": [)") +
                                 R"({"name": "IFirst", "namespace": "Game", "proxy": true, "methods": [{"name": "Run"}]}, )" + c.interface +
                                 "]}";
        // Parsing and construction stand outside the try block, so the refusal has to come from
        // GenerateProxy for that one interface. A generator that checked the whole module up front
        // would fail here and block the valid proxy as well.
        ProxifierGenerator generator(Module(json.c_str()));
        // As the command line does: each interface is generated and saved in turn.
        ProxifierSerializer::Save({generator.GenerateProxy(generator.Module().interfaces[0], dir.path())});
        try {
            (void)generator.GenerateProxy(generator.Module().interfaces[1], dir.path());
            ADD_FAILURE() << "accepted";
        } catch (const Tools::GeneratorError& error) {
            // The message is printed on a mismatch, since a refusal for another reason is also a
            // failure.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
        // The earlier proxy stays; nothing else was written.
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "FirstProxy.cs"));
        // One entry means that only FirstProxy.cs is there, with no partial or temporary file from
        // the refused interface.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    }
}

}  // namespace
