#pragma once

#include <string>

/// Runs the engine's XML record writer and reader on a table of cases (xml-cases.json) and
/// gives what they made as JSON: per write the document, per read whether it was accepted
/// and the fields it gave ("reads" and "lenientReads" alike), per tree read whether it was
/// accepted and the tree. Error messages are left out, as each backend words its own.
std::string xmlCaseResults(const std::string& casesJson);
