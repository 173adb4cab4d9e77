/*
 * Exercises the base64 codec, the name lookups and the small list helpers. The text and list tests
 * use literal tables and containers, while the name lookups run over scene objects and transforms
 * created through an engine harness. Several checks come in pairs, one matching and one failing on
 * letter case alone, to pin down which lookups ignore case. Each test builds its own data, so they
 * can run in any order.
 */
#include "tests/support/EngineHarness.h"
#include "utils/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Ext = Utils::CollectionExtensions;
using Engine::Core::SceneObject;
using Engine::Core::Transform;

TEST(CollectionExtensions, Base64MatchesTheStandardAlphabetAndPadding) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // The bytes ff fe split into the six-bit values 63, 63 and 56, giving "//4" and one pad. That
    // row covers the slash and bytes above 0x7f, which a signed char could spoil.
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {"\xff\xfe", "//4="}, {"K\xc3\xb6nig \xe2\x99\xa0", "S8O2bmlnIOKZoA=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Ext::Base64Encode(c.plain), c.encoded);
        EXPECT_EQ(Ext::Base64Decode(c.encoded), c.plain);
    }
}

TEST(CollectionExtensions, Base64DecodeRefusesWhatIsNotBase64) {
    // In turn: a length that is no multiple of four, a character outside the alphabet, three pads,
    // data after a pad, and a pad in front.
    for (const char* text : {"Zg=", "Zm9v!A==", "Z===", "AB=C", "=AAA"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Ext::Base64Decode(text), std::invalid_argument);
    }
    // Line breaks between groups are skipped; without them the text is "Zm9vYg==".
    EXPECT_EQ(Ext::Base64Decode("Zm9v\r\nYg=="), "foob");
}

TEST(CollectionExtensions, TextTestsIgnoreCase) {
    const std::vector<std::string> names{"Alpha", "beta"};
    EXPECT_TRUE(Ext::Contains(names, "ALPHA"));
    EXPECT_TRUE(Ext::ContainsIgnoreCase(names, "Beta"));
    EXPECT_FALSE(Ext::Contains(names, "gamma"));
    const std::map<std::string, int> byName{{"deck", 1}};
    // Stops the test on null, because the next line dereferences the same lookup's result.
    ASSERT_NE(Ext::GetWithCaseInsensitiveNameOrNull(byName, "Deck"), nullptr);
    EXPECT_EQ(*Ext::GetWithCaseInsensitiveNameOrNull(byName, "DECK"), 1);
    EXPECT_EQ(Ext::GetWithCaseInsensitiveNameOrNull(byName, "stack"), nullptr);
}

TEST(CollectionExtensions, NameLookupsOverEngineObjects) {
    TestSupport::EngineHarness harness;
    auto& engine = harness.engine();
    SceneObject* card = &engine.CreateObject("Card");
    SceneObject* cardBack = &engine.CreateObject("CardBack");
    SceneObject* deck = &engine.CreateObject("Deck");
    const std::vector<SceneObject*> objects{nullptr, card, cardBack, deck};

    EXPECT_EQ(Ext::GetByName(objects, "Deck"), deck);
    // GetByName respects case, whereas GetWithName below finds the same object from "deck".
    EXPECT_EQ(Ext::GetByName(objects, "deck"), nullptr);
    EXPECT_TRUE(Ext::ContainsName(objects, "Card"));
    EXPECT_EQ(Ext::GetWithName(objects, "deck"), deck);
    EXPECT_TRUE(Ext::Contains(objects, "CARDBACK"));
    EXPECT_EQ(Ext::GetWithNameContaining(objects, "Back"), cardBack);
    EXPECT_EQ(Ext::GetWithNameContaining(objects, "back"), nullptr);

    // Components answer with their object's name; only the object's own flag makes it inactive.
    deck->transform().SetParent(&card->transform());
    card->SetActive(false);
    // The deck stands first and has an inactive parent, so a check of the whole hierarchy would
    // return it instead of the card.
    const std::vector<Transform*> transforms{&deck->transform(), &card->transform()};
    EXPECT_EQ(Ext::GetByName(transforms, "Card"), &card->transform());
    EXPECT_EQ(Ext::GetFirstInactiveOrNull(transforms), &card->transform());
}

TEST(CollectionExtensions, ListHelpers) {
    EXPECT_EQ(Ext::AddAndReturn<int>({1, 2}, {3}), (std::vector<int>{1, 2, 3}));
    std::vector<int> list{1};
    // The result tells whether the value was added; a duplicate leaves the list as it was.
    EXPECT_FALSE(Ext::AddIfNotPresent(list, 1));
    EXPECT_TRUE(Ext::AddIfNotPresent(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

}  // namespace
