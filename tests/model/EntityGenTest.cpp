/*
 * Feeds short descriptions of component contexts to the parser and its checks, and compares the
 * outcome with exact error texts or parsed names. A description is parsed against a small table of
 * field types, then its numbers are checked against the order of full type names. A further check
 * compares the classes that several contexts describe. Faults arrive as DescriptionError, whose
 * text begins with the file name and line, so whole messages are compared. Parsing has to come
 * first, since both checks work on parsed contexts.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/generator/Description.h"

using EntityGen::CheckIndices;
using EntityGen::CheckSharedClasses;
using EntityGen::ContextDescription;
using EntityGen::DescriptionError;
using EntityGen::ParseContext;
using EntityGen::ParseTypes;
using EntityGen::TypeTable;

namespace {

// Parsed on the first call and shared afterwards; the reference stays valid because the static
// lives until the program ends. The table holds just int and Uid, which is why Money is an unknown
// type further down.
const TypeTable& Types() {
  static const TypeTable types = ParseTypes(
      "type int scalar std::int32_t <cstdint>\n"
      "type Uid value Utils::Uid \"shell/types/Uid.h\"\n",
      "Types.txt");
  return types;
}

// The error text of parsing and checking a description, or "ok".
std::string Check(const std::string& text) {
  // Parsing and the index check share one try, so a fault of either comes back as text. An
  // exception of another type leaves the function and fails the calling test.
  try {
    ContextDescription context = ParseContext(text, "Test.ecs", Types());
    CheckIndices(context);
  } catch (const DescriptionError& error) {
    return error.what();
  }
  return "ok";
}

}  // namespace

TEST(EntityGen, NamesCompareWithoutCaseAndWithTheDotFirst) {
  struct Case {
    const char* lower;
    const char* higher;
  };
  // The first pair parts at 's' and 'U': without case 's' comes before 'u', while plain byte order
  // would put 'U' (85) before 's' (115). The third parts at '.' and 'P', so the names inside Table
  // precede TablePositionType.
  const Case cases[] = {
      {"Ecs.Game.Components.Flags.InstantiateComponent", "Ecs.Game.Components.Flags.InUpperDeckComponent"},
      {"Ecs.Action.Components.CalculateScoreComponent", "Ecs.Action.Components.CalcWinnerComponent"},
      {"Ecs.Game.Components.Table.UpperDeckComponent", "Ecs.Game.Components.TablePositionTypeComponent"},
      {"DraggedRemovedListenerComponent", "Ecs.Common.Components.Flags.DestroyedComponent"},
      {"Ecs.Signals.Components.SignalDisplayWinner", "Ecs.Signals.Components.SignalGameStartComponent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lower);
    EXPECT_TRUE(EntityGen::FullNameLess(c.lower, c.higher));
    // The swapped call must be false too, otherwise a comparison that says yes to everything would
    // pass.
    EXPECT_FALSE(EntityGen::FullNameLess(c.higher, c.lower));
  }
}

TEST(EntityGen, IndexThatDisagreesWithTheNameOrderFailsWithItsLine) {
  EXPECT_EQ(Check("context T\n"
                  "0 flag A.CalcWinnerComponent\n"
                  "1 data A.CalculateScoreComponent Value:int\n"),
            "Test.ecs:3: CalculateScore is numbered 1, but the order of full type names gives it 0");
}

TEST(EntityGen, AfterPlacesAKindRightBehindItsAnchor) {
  // By name alone EngineInstanceId would come before Uid. The mark puts it right behind its
  // anchor, at 1, and the flag from Ecs.B follows at 2.
  const char* description =
      "context T\n"
      "0 data Ecs.A.UidComponent Value:Uid\n"
      "1 data Ecs.A.EngineInstanceIdComponent EngineInstanceID:int after Uid\n"
      "2 flag Ecs.B.FlagComponent\n";
  EXPECT_EQ(Check(description), "ok");
  ContextDescription context = ParseContext(description, "Test.ecs", Types());
  CheckIndices(context);
  EXPECT_EQ(context.components[1].name, "EngineInstanceId");
  EXPECT_EQ(Check("context T\n"
                  "0 data Ecs.A.EngineInstanceIdComponent EngineInstanceID:int\n"
                  "1 data Ecs.A.UidComponent Value:Uid\n"),
            "ok")
      << "without the mark the name order decides";
}

TEST(EntityGen, DescriptionFaultsNameTheirLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"unknown type", "context T\n0 data A.XComponent Value:Money\n", "Test.ecs:2: unknown type 'Money' of field Value"},
      {"kind twice", "context T\n0 flag A.XComponent\n1 flag B.XComponent\n", "Test.ecs:3: kind X is described twice"},
      {"gap", "context T\n0 flag A.XComponent\n2 flag A.YComponent\n",
       "Test.ecs:3: Y is numbered 2, but the order of full type names gives it 1"},
      {"listener of nothing", "context T\n0 listener Gone added\n",
       "Test.ecs:2: listener GoneListener serves Gone, which is not a component of T"},
      {"anchor missing", "context T\n0 flag A.XComponent after Nowhere\n",
       "Test.ecs:2: X is placed after Nowhere, which is not described"},
      {"no context line", "0 flag A.XComponent\n", "Test.ecs:1: expected: context <Name>"},
      {"data without field", "context T\n0 data A.XComponent unique\n", "Test.ecs:2: data component X has no field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One side is a std::string, so the texts are compared by content and not by address.
    EXPECT_EQ(Check(c.text), c.error);
  }
}

TEST(EntityGen, KindNameDropsOnlyATrailingComponent) {
  // Neither of the first two names ends in Component, so both stay whole. The listener's class
  // name is put together from the kind, the event and ListenerComponent, and its own kind name is
  // that without the last Component.
  ContextDescription context = ParseContext(
      "context T\n0 data CardStackStartCount value:int\n1 flag Ecs.Signals.Components.SignalDisplayWinner\n"
      "2 listener CardStackStartCount removed\n",
      "Test.ecs", Types());
  EXPECT_EQ(context.components[0].name, "CardStackStartCount");
  EXPECT_EQ(context.components[1].name, "SignalDisplayWinner");
  EXPECT_EQ(context.components[2].className, "CardStackStartCountRemovedListenerComponent");
  EXPECT_EQ(context.components[2].name, "CardStackStartCountRemovedListener");
}

TEST(EntityGen, ClassSharedByContextsMustAgree) {
  const ContextDescription a = ParseContext("context A\n0 data Ecs.Input.DragComponent Position:int\n", "A.ecs", Types());
  const ContextDescription b = ParseContext("context B\n0 data Ecs.Input.DragComponent Position:Uid\n", "B.ecs", Types());
  try {
    // The context later in the list is blamed, and the earlier one serves as the reference.
    // Without the FAIL below, a check that threw nothing would pass unnoticed.
    CheckSharedClasses({a, b});
    FAIL() << "a class described differently in two contexts was accepted";
  } catch (const DescriptionError& error) {
    EXPECT_STREQ(error.what(), "B.ecs:2: Ecs.Input.DragComponent differs from its description in A.ecs");
  }
  EXPECT_NO_THROW(CheckSharedClasses({a, a}));
}
