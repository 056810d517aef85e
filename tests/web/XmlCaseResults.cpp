/*
 * Turns a JSON table of XML cases into a JSON table of results, keyed by case name so that the
 * output of two backends can be compared. Each group of cases goes through one engine function,
 * and a refused document is recorded as a result instead of ending the run.
 */
#include "XmlCaseResults.h"

#include "engine/XmlRecord.h"
#include "engine/XmlTree.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json treeJson(const engine::XmlElement& element) {
    nlohmann::json children = nlohmann::json::array();
    for (const engine::XmlElement& child : element.children) {
        children.push_back(treeJson(child));
    }
    return {{"name", element.name},
            {"attributes", element.attributes},
            {"text", element.text},
            {"children", children}};
}

} // namespace

std::string xmlCaseResults(const std::string& casesJson) {
    const auto cases = nlohmann::json::parse(casesJson);
    nlohmann::json results;
    for (const auto& c : cases["writes"]) {
        std::vector<engine::XmlField> fields;
        for (const auto& f : c["fields"]) {
            // A null value becomes a field without text, which the writer gets as distinct from an
            // empty string.
            fields.push_back(
                {f[0].get<std::string>(),
                 f[1].is_null() ? std::nullopt : std::optional(f[1].get<std::string>())});
        }
        results["writes"][c["name"].get<std::string>()] =
            engine::writeXmlRecord(c["root"].get<std::string>(), fields);
    }
    for (const char* table : {"reads", "lenientReads"}) {
        for (const auto& c : cases[table]) {
            const auto read = engine::readXmlRecord(c["document"].get<std::string>(),
                                                    c["root"].get<std::string>());
            nlohmann::json fields = nlohmann::json::array();
            if (read) {
                for (const engine::XmlField& f : read.value()) {
                    // Absent text is reported as "", so the results don't tell it from empty text.
                    fields.push_back({f.name, f.text.value_or("")});
                }
            }
            results[table][c["name"].get<std::string>()] = {{"accepted", bool(read)},
                                                            {"fields", fields}};
        }
    }
    for (const auto& c : cases["treeReads"]) {
        const auto read = engine::readXmlTree(c["document"].get<std::string>());
        // A refused document gives accepted false and a null tree, where the record reads give an
        // empty field list.
        results["treeReads"][c["name"].get<std::string>()] = {
            {"accepted", bool(read)}, {"tree", read ? treeJson(read.value()) : nullptr}};
    }
    return results.dump(2);
}
