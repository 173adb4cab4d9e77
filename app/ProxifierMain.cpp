// proxifier OUTPUT_FOLDER DESCRIPTION.json...
// Writes one proxy per marked interface of the description files. A refused interface stops the
// run with its reason; the proxies written before it stay.
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "tools/GeneratorText.h"
#include "tools/proxifier/ProxifierGenerator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: proxifier OUTPUT_FOLDER DESCRIPTION.json...\n";
        return 2;
    }
    try {
        Proxifier::InterfaceModule module;
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i]);
            if (!in) throw std::runtime_error(std::string("can't read ") + argv[i]);
            for (auto& description : Proxifier::ParseInterfaces(nlohmann::json::parse(in)))
                module.interfaces.push_back(std::move(description));
        }
        Proxifier::ProxifierGenerator generator(std::move(module));
        std::filesystem::create_directories(argv[1]);
        int written = 0;
        for (const auto& type : generator.Module().interfaces) {
            if (!type.proxy) continue;
            Proxifier::ProxifierSerializer::Save({generator.GenerateProxy(type, argv[1])});
            ++written;
        }
        std::cout << written << " proxies written to " << argv[1] << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
