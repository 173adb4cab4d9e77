// entity_converter OUTPUT_FOLDER CONTEXT.json...
// Writes the state, converter and converter service of each described context into
// OUTPUT_FOLDER/<Context>/. A refused context stops the run; the contexts written before it stay.
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "tools/ecsstates/EntityConverterGenerator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: entity_converter OUTPUT_FOLDER CONTEXT.json...\n";
        return 2;
    }
    try {
        QarEcsStates::EntityConverterGenerator generator;
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i]);
            if (!in) throw std::runtime_error(std::string("can't read ") + argv[i]);
            const QarEcsStates::ContextDescription description = QarEcsStates::ParseContext(nlohmann::json::parse(in));
            QarEcsStates::EntityConverterFileService::Save(
                generator.GenerateConverter(argv[1], description.context, description.names, description.types));
            std::cout << description.context << " written to " << argv[1] << "\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
