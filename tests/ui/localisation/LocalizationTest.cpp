/*
 * Checks how a language is chosen, how texts are looked up and how they reach the text fields of
 * views. The service picks one of the available languages from the device language and fires a
 * signal on each setting, the provider reads the table in the service's current language, and the
 * setter writes the results into the fields that a view describes. The first tests build these
 * pieces by hand on a bare bus, while the setter's main test runs them together in a context. Many
 * expectations compare whole error messages, so a change of wording fails here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LambdaInstaller.h"
#include "ui/localisation/GameTexts.h"
#include "ui/localisation/LanguageName.h"
#include "ui/localisation/LocalizationInstaller.h"
#include "ui/localisation/LocalizationProvider.h"
#include "ui/localisation/LocalizationService.h"
#include "ui/localisation/LocalizationSetter.h"
#include "ui/localisation/SignalLanguageChanged.h"

namespace {

using namespace Ui::Localisation;
using Engine::Core::SystemLanguage;
using L = ELanguage;

// Having no subscriber is allowed because a service fires as soon as it is constructed, and
// several tests build one with nobody listening.
std::shared_ptr<Engine::Di::SignalBus> MakeBus() {
  auto bus = std::make_shared<Engine::Di::SignalBus>();
  bus->DeclareSignal<SignalLanguageChanged>().OptionalSubscriber();
  return bus;
}

// The two results can differ: FindSubstitution may answer English even when it is not available,
// and the service then falls back to the last available language. Japanese with French and German
// gives English for the first and German for the second.
struct SubstitutionCase {
  const char* name;
  SystemLanguage system;
  std::vector<ELanguage> available;
  ELanguage substitution;  // FindSubstitution among the available ones
  ELanguage current;       // what the service selects
};

TEST(LocalisationTest, TheDeviceLanguageIsServedByItsGroupOrEnglishOrTheLastAvailable) {
  // A substitute may need a substitute itself: Dutch leads to German, and where German is absent
  // too, the search goes on to English. With German available it stops there.
  const std::vector<SubstitutionCase> cases{
      {"Ukrainian gets Russian", SystemLanguage::Ukrainian, {L::English, L::Russian}, L::Russian, L::Russian},
      {"Dutch goes through German to English", SystemLanguage::Dutch, {L::English, L::French}, L::English, L::English},
      {"Dutch with German", SystemLanguage::Dutch, {L::English, L::German}, L::German, L::German},
      {"generic Chinese is English", SystemLanguage::Chinese, {L::ChineseSimplified, L::English}, L::English,
       L::English},
      {"simplified Chinese is itself", SystemLanguage::ChineseSimplified, {L::English, L::ChineseSimplified},
       L::ChineseSimplified, L::ChineseSimplified},
      {"no English and no substitute: the last available", SystemLanguage::Japanese, {L::French, L::German},
       L::English, L::German},
      {"an unknown device language", SystemLanguage::Unknown, {L::English, L::Thai}, L::English, L::English},
  };
  const LanguageGroups groups;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(groups.FindSubstitution(c.available, LanguageGroups::Convert(c.system)), c.substitution);
    LocalizationService service(c.available, groups, MakeBus(), c.system);
    EXPECT_EQ(service.CurrentLanguage(), c.current);
  }
  // A loop of groups gives up after ten steps.
  const LanguageGroups loop({{{L::Thai}, L::Greek}, {{L::Greek}, L::Thai}});
  // Thai leads to Greek and Greek back to Thai, and neither is available, so only the step limit
  // ends the search. The answer is English although the list holds just French.
  EXPECT_EQ(loop.FindSubstitution({L::French}, L::Thai), L::English);
}

TEST(LocalisationTest, NextAndPreviousWrapAndEverySettingIsAnnounced) {
  int fired = 0;
  auto bus = MakeBus();
  // Subscribed before the service exists, since the first signal is fired from its constructor and
  // would otherwise be missed.
  auto subscription = bus->Subscribe<SignalLanguageChanged>([&fired](const SignalLanguageChanged&) { ++fired; });
  LocalizationService service({L::English, L::German, L::Russian}, LanguageGroups(), bus,
                              SystemLanguage::Russian);
  EXPECT_EQ(fired, 1) << "the language chosen at start is announced";
  EXPECT_EQ(service.CurrentLanguage(), L::Russian);
  // The indexes are English 0, German 1 and Russian 2, so going on from 2 wraps to 0 and going
  // back from 0 wraps to 2.
  service.NextLanguage();
  EXPECT_EQ(service.CurrentLanguage(), L::English);
  service.PreviousLanguage();
  EXPECT_EQ(service.CurrentLanguage(), L::Russian);
  service.SetLanguageByIndex(1);
  EXPECT_EQ(service.CurrentLanguage(), L::German);
  service.CurrentLanguage(L::Korean);
  EXPECT_EQ(service.CurrentLanguage(), L::Russian) << "an absent language selects the last one";
  // One signal from the start plus four from next, previous, the index and the absent Korean,
  // which is announced as well.
  EXPECT_EQ(fired, 5);
  // Three languages allow the indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(service.SetLanguageByIndex(3), std::out_of_range);
  EXPECT_THROW(LocalizationService({}, LanguageGroups(), MakeBus(), SystemLanguage::English), std::invalid_argument);
}

// Turns a failure into its text so that it can be compared in one line. The fixed answer at the
// end makes an action that wrongly succeeds fail the comparison; exceptions not derived from
// std::exception pass through.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST(LocalisationTest, TheTableAndTheProviderFailWithTheirOwnTexts) {
  TestSupport::EngineHarness harness;
  auto data = std::make_shared<LocalizationData>(std::vector<ELanguage>{L::English, L::German}, std::vector<Key>{});
  data->Add("hello");
  // Refers to the entry inside the table, as the address check below shows. It is read only before
  // the next successful Add, which may move the entries.
  const Key& added = data->Keys().front();
  ASSERT_EQ(added.Values.size(), 2u);
  EXPECT_EQ(added.Values[1].Language, L::German);
  EXPECT_EQ(added.Id.size(), 24u);
  EXPECT_EQ(&data->Get(added.Id), &added);

  // The wordings differ and are compared exactly: adding by name has two spaces before the quoted
  // name, adding a whole key has one, and the clash of ids ends with a full stop.
  EXPECT_EQ(MessageOf([&] { data->Add("hello"); }), "[Localization] Key with name  \"hello\" is exists");
  // The id is new here, so the name causes the clash; in the next check it is the other way round.
  EXPECT_EQ(MessageOf([&] { data->Add(Key{"x", "hello", {}}); }), "[Localization] Key with name \"hello\" is exists");
  EXPECT_EQ(MessageOf([&] { data->Add(Key{added.Id, "other", {}}); }),
            "[Localization] Key with id \"" + added.Id + "\" is exists.");

  Key greeting{"g1", "greeting", {}};
  greeting.Set(L::English, "Hi");
  greeting.Set(L::German, "Hallo");
  // Setting a language again replaces its text and adds no second value, so there are still two
  // values and English reads Hello.
  greeting.Set(L::English, "Hello");
  EXPECT_EQ(greeting.Values.size(), 2u);
  data->Add(greeting);

  auto service = std::make_shared<LocalizationService>(data->Languages(), LanguageGroups(), MakeBus(),
                                                       SystemLanguage::German);
  LocalizationProvider provider(data, service);
  EXPECT_EQ(provider.Get("greeting"), "Hallo");
  // The same provider follows the switch, because it goes by the service's language at the time of
  // each Get.
  service->CurrentLanguage(L::English);
  EXPECT_EQ(provider.Get("greeting"), "Hello");
  EXPECT_EQ(provider.Get("hello"), "");
  // A missing key is both thrown and logged as an error with the same text.
  EXPECT_EQ(MessageOf([&] { (void)provider.Get("missing"); }), "[Localization] Can't get translate \"missing\"");
  EXPECT_TRUE(harness.log().Contains(Engine::Core::LogType::Error, "[Localization] Can't get translate \"missing\""));

  // Ids never use the alphabet's last character.
  EXPECT_EQ(StringUtils::Random(4000).find('0'), std::string::npos);
  EXPECT_EQ(LanguageName::All().size(), 29u);
  // Pins the order of the list too: counting from 0, index 20 is the twenty-first entry.
  EXPECT_EQ(LanguageName::All()[20].Name, "Serbian");
}

// A localisable view with one static and one dynamic field.
class ScoreLine : public ILocalizable {
 public:
  Engine::Core::Handle<Engine::Ui::Text> title;
  Engine::Core::Handle<Engine::Ui::Text> line;
  // Pairs each field with its key. The flag true marks line as dynamic: it is filled when a
  // pattern is assigned to it, while title gets its text straight away.
  void DescribeLocalizedFields(LocalizedFieldList& fields) override {
    fields.Add(title, {"wins"}).Add(line, {"score_line", true});
  }
};

class WrongField : public ILocalizable {
 public:
  // An int is accepted by Add, so the wrong type only comes to light when the setter initialises.
  int notText = 0;
  void DescribeLocalizedFields(LocalizedFieldList& fields) override { fields.Add(notText, {"wins"}); }
};

class NullField : public ILocalizable {
 public:
  // Has the right type but is left unset, which leads to the second wording of the error.
  Engine::Core::Handle<Engine::Ui::Text> nothing;
  void DescribeLocalizedFields(LocalizedFieldList& fields) override { fields.Add(nothing, {"wins"}); }
};

TEST(LocalisationTest, TheSetterFillsStaticFieldsAtOnceAndDynamicOnesFromTheirPatterns) {
  TestSupport::EngineHarness harness;
  auto& engine = harness.engine();
  Engine::Di::ProjectContext context;
  auto view = std::make_shared<ScoreLine>();
  view->title = engine.CreateObject("Title").AddComponent<Engine::Ui::Text>();
  view->line = engine.CreateObject("Line").AddComponent<Engine::Ui::Text>();
  context.AddInstaller(std::make_shared<LocalizationInstaller>(GameTexts::Table(), std::make_shared<LanguageGroups>()));
  context.AddInstaller(std::make_shared<TestSupport::LambdaInstaller>([&](Engine::Di::DiContainer& c) {
    c.Bind<Engine::Core::Engine>().FromInstance(std::shared_ptr<Engine::Core::Engine>(&engine, [](auto*) {}));
    c.Bind<ILocalizable>().FromInstance(std::static_pointer_cast<ILocalizable>(view));
    c.BindInterfacesTo<LocalizationSetter>().AsSingle().NonLazy();
  }));
  // Set before Initialize because the service chooses its language when it is created; Ukrainian
  // then leads to Russian.
  engine.application().systemLanguage(SystemLanguage::Ukrainian);
  context.Initialize();
  auto service = context.Container().Resolve<ILocalizationService>();
  EXPECT_EQ(service->CurrentLanguage(), L::Russian);
  EXPECT_EQ(view->title->text(), "ПОБЕДЫ");

  EXPECT_EQ(LocalizationSetter::CreateLocalizationPattern("wins", 5), "{wins,5,}");
  // The assigned pattern is replaced as soon as it is set. Each argument is tried as a key: wins
  // is in the table and gets translated, total is not and stays as it is.
  view->line->text(LocalizationSetter::CreateLocalizationPattern("wins", "total"));
  EXPECT_EQ(view->line->text(), "ПОБЕДЫ: total") << "a known key is translated, anything else kept";
  view->line->text("plain");
  EXPECT_EQ(view->line->text(), "plain") << "a text that is no pattern is left alone";

  // Switching refills title by itself, but line now holds plain text with no pattern to fill
  // again.
  service->CurrentLanguage(L::German);
  EXPECT_EQ(view->title->text(), "SIEGE");
  EXPECT_EQ(view->line->text(), "plain") << "dynamic fields refill on their next change only";
  view->line->text("{defeats,3,}");
  EXPECT_EQ(view->line->text(), "NIEDERLAGEN: 3");
}

TEST(LocalisationTest, MisplacedMarksFailTheSetter) {
  TestSupport::EngineHarness harness;
  auto bus = MakeBus();
  auto data = GameTexts::Table();
  auto provider = std::make_shared<LocalizationProvider>(
      data, std::make_shared<LocalizationService>(data->Languages(), LanguageGroups(), bus, SystemLanguage::English));
  // Constructing the setter with a bad field succeeds; the check happens in Initialize, and its
  // message ends with the name of the view's class.
  LocalizationSetter wrong({std::make_shared<WrongField>()}, provider, bus);
  EXPECT_EQ(MessageOf([&] { wrong.Initialize(); }),
            "Localization attribute can be applied only to UI.Text, localizable: WrongField");
  LocalizationSetter null({std::make_shared<NullField>()}, provider, bus);
  EXPECT_EQ(MessageOf([&] { null.Initialize(); }),
            "Localization attribute can be applied only to UI.Text and not null, localizable: NullField");
}

}  // namespace
