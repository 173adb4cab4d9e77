// spreadsheet_table [--settings FILE] TABLE
// Fetches one table of the spreadsheet document and writes its text to standard output. The
// service's address and pass phrase come from the settings file (by default the one
// SpreadsheetSettings::DefaultPath names), never from the command line, where other users of the
// machine could read them.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "tools/FrameStep.h"
#include "tools/spreadsheet/Spreadsheet.h"

int main(int argc, char** argv) {
    using namespace Plugins::Extensions::SpreadsheetUtil;
    std::optional<std::filesystem::path> settingsFile = SpreadsheetSettings::DefaultPath();
    std::string table;
    bool understood = true;
    for (int i = 1; i < argc && understood; ++i) {
        const std::string argument = argv[i];
        if (argument == "--settings" && i + 1 < argc) {
            settingsFile = argv[++i];
        } else if (table.empty() && !argument.empty() && !argument.starts_with("-")) {
            table = argument;
        } else {
            understood = false;
        }
    }
    if (!understood || table.empty() || !settingsFile) {
        std::cerr << "usage: spreadsheet_table [--settings FILE] TABLE\n";
        return 2;
    }
    try {
        Engine::Core::Engine engine;
        auto connection = std::make_shared<SpreadsheetConnection>(SpreadsheetSettings::Load(*settingsFile), engine);
        int status = -1;
        auto step = Spreadsheet(connection).GetTable(
            table,
            [&](const std::string& text) {
                std::cout << text;
                status = 0;
            },
            [&](const std::string& error) {
                std::cerr << error << "\n";
                status = 1;
            });
        auto running = Tools::StartStep(engine, step);
        // A frame loop at the game's pace on the host's clock, until the step has answered.
        constexpr auto Frame = std::chrono::milliseconds(33);
        auto last = std::chrono::steady_clock::now();
        while (status < 0) {
            std::this_thread::sleep_for(Frame);
            const auto now = std::chrono::steady_clock::now();
            engine.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return status;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
