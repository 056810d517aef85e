// xml-case-results: the native (pugixml) results for a table of XML cases, printed as JSON.
//   xml-case-results CASES.json

#include "XmlCaseResults.h"

#include "engine/FileBytes.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: xml-case-results CASES.json\n";
        return 2;
    }
    const auto cases = engine::readFile(argv[1]);
    if (!cases) {
        std::cerr << "xml-case-results: " << cases.error() << "\n";
        return 1;
    }
    std::cout << xmlCaseResults(cases.value()) << "\n";
    return 0;
}
