/*
 * Checks the application object's text helpers, its stored install id and its links to the host.
 * Escaping, locale lookup and outside calls need no engine, while the id and the pause, focus and
 * quit events run through a harness. Pause and focus are announced inside the call, but quit is
 * held until a frame ends.
 */
#include "engine/core/Application.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

TEST(Application, EscapeURLTurnsSpacesIntoPlusAndEscapesALiteralPlus) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works byte by byte, so the two UTF-8 bytes of the accented letter become two
    // escapes. A literal plus must become %2B, or it would read back as a space.
    const Case cases[] = {{"a b", "a+b"}, {"1+1", "1%2B1"}, {"Solitaire-2.0_x~", "Solitaire-2.0_x~"},
                          {"a&b=c/d?", "a%26b%3Dc%2Fd%3F"}, {"\xC3\xA9", "%C3%A9"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Application::EscapeURL(c.text), c.escaped);
    }
}

TEST(Application, DeviceIdIsARandomInstallIdKeptInTheDataFolder) {
    TestSupport::EngineHarness harness;
    const std::string id = harness.engine().application().deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The same data must give the same id after a restart, whereas the second harness below stands
    // for another install and gets its own.
    harness.Restart();
    EXPECT_EQ(harness.engine().application().deviceUniqueIdentifier(), id);
    TestSupport::EngineHarness otherInstall;
    EXPECT_NE(otherInstall.engine().application().deviceUniqueIdentifier(), id);
}

TEST(Application, OutsideCallsGoToTheHostAndAreRecorded) {
    Application app;
    std::string opened;
    // The opener is set before the call, so the address lands in the local string and no browser
    // is needed.
    app.SetUrlOpener([&](const std::string& url) { opened = url; });
    app.OpenURL("mailto:a@b.c?subject=Hi");
    app.Vibrate();
    EXPECT_EQ(opened, "mailto:a@b.c?subject=Hi");
    EXPECT_EQ(app.openedUrls().size(), 1u);
    EXPECT_EQ(app.vibrations(), 1);
}

TEST(Application, SystemLanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Chinese needs the region to choose between the two scripts. The plain "C" locale and an
    // empty text name no language and give Unknown.
    const Case cases[] = {{"de_DE.UTF-8", SystemLanguage::German}, {"en", SystemLanguage::English},
                          {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_CN", SystemLanguage::ChineseSimplified},
                          {"C", SystemLanguage::Unknown}, {"", SystemLanguage::Unknown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language);
    }
    EXPECT_EQ(ToString(SystemLanguage::German), "German");
}

TEST(Application, PauseFocusAndQuitReachTheirListenersOnce) {
    TestSupport::EngineHarness harness;
    auto& app = harness.engine().application();
    std::vector<std::string> heard;
    auto a = app.pauseChanged.Subscribe([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    auto b = app.focusChanged.Subscribe([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
    auto c = app.quitting.Subscribe([&] { heard.push_back("quit"); });
    harness.engine().SetApplicationPaused(true);
    // A repeated pause is no change and is not announced: four calls before the quit leave three
    // entries.
    harness.engine().SetApplicationPaused(true);
    harness.engine().SetApplicationFocus(false);
    harness.engine().SetApplicationPaused(false);
    app.Quit();
    EXPECT_EQ(heard.size(), 3u);  // quit waits for the end of the frame
    harness.StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(harness.engine().hasQuit());
}
