#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

#include "tests/docs/ExcerptChecker.h"

namespace {

// The faults as a failure lists them, one a line.
std::string listed(const std::vector<std::string>& faults) {
    std::string list;
    for (const std::string& fault : faults) {
        list += "\n  " + fault;
    }
    return list;
}

// ----- The project's own documents -----

TEST(Docs, ExcerptsMatchTheirFiles) {
    const ExcerptChecker checker(PIZZA_PROJECT_DIR);
    const std::vector<std::string> documents{PIZZA_DOCUMENTS};
    std::vector<std::string> faults;
    for (const std::string& document : documents) {
        const std::vector<std::string> found = checker.faultsOf(document, document == "README.md");
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << "Code excerpts that do not match their files:" << listed(faults);
}

// ----- The checker, on the small documents of cases/, which quote cases/Quoted.txt -----

constexpr const char* kCases = "tests/docs/cases/";

// A document of cases/, and every fault of its report, in order, each without the document's
// path that starts it. Each is checked as a document that must show excerpts.
struct Case {
    std::string name;
    std::vector<std::string> faults;
};

std::string unmarkedCppAt(const std::string& line) {
    return ":" + line +
           ": a cpp block neither marked as an excerpt, nor starting with '// Sketch, not "
           "compiled', nor after '<!-- not an excerpt: <why> -->'";
}

const char* const kNoExcerpt = ": no marked excerpt, though this document must show some";

std::vector<Case> cases() {
    return {
        {"Matches", {}},
        {"OneCharacterChanged",
         {":3: excerpt of tests/docs/cases/Quoted.txt: tests/docs/cases/OneCharacterChanged.md:6 "
          "is not in tests/docs/cases/Quoted.txt where the excerpt puts it (searched from its "
          "line 1 on): '    return 3;'"}},
        {"NotTogether",
         {":3: excerpt of tests/docs/cases/Quoted.txt: tests/docs/cases/NotTogether.md:6 is not "
          "in tests/docs/cases/Quoted.txt where the excerpt puts it (searched from its line 1 "
          "on): '    return 2;'"}},
        {"OutOfOrder",
         {":3: excerpt of tests/docs/cases/Quoted.txt: tests/docs/cases/OutOfOrder.md:7 is not in "
          "tests/docs/cases/Quoted.txt where the excerpt puts it (searched from its line 10 on): "
          "'int first() {'"}},
        {"MissingFile", {":3: excerpt of tests/docs/cases/Missing.txt: no such file"}},
        {"ShowsNoLine", {":3: excerpt of tests/docs/cases/Quoted.txt: shows no line of it"}},
        {"MarkerWithoutBlock",
         {":3: an excerpt marker not followed by a fenced block", kNoExcerpt}},
        {"MarkerAtTheEnd", {":3: an excerpt marker not followed by a fenced block", kNoExcerpt}},
        {"MarkerNamesNoFile", {":3: an excerpt marker that names no file", kNoExcerpt}},
        {"NeverClosed", {":4: a fenced block that is never closed", kNoExcerpt}},
        {"UnmarkedCode",
         {unmarkedCppAt("3"),
          unmarkedCppAt("10"),
          unmarkedCppAt("16"),
          unmarkedCppAt("20"),
          kNoExcerpt}},
        {"Indented",
         {":5: excerpt of tests/docs/cases/Quoted.txt: tests/docs/cases/Indented.md:8 is not in "
          "tests/docs/cases/Quoted.txt where the excerpt puts it (searched from its line 1 on): "
          "'    return 7;'",
          unmarkedCppAt("14")}},
        {"NoExcerpt", {kNoExcerpt}},
        {"NoSuchDocument", {": no such document"}},
    };
}

std::string documentOf(const Case& documentCase) {
    return kCases + documentCase.name + ".md";
}

void PrintTo(const Case& documentCase, std::ostream* out) {
    *out << documentOf(documentCase);
}

class CaseDocument : public ::testing::TestWithParam<Case> {};

TEST_P(CaseDocument, ReportsExactlyItsFaults) {
    const std::string document = documentOf(GetParam());
    std::vector<std::string> expected;
    for (const std::string& fault : GetParam().faults) {
        expected.push_back(document + fault);
    }
    EXPECT_EQ(ExcerptChecker(PIZZA_PROJECT_DIR).faultsOf(document, true), expected);
}

INSTANTIATE_TEST_SUITE_P(DocsCheck, CaseDocument, ::testing::ValuesIn(cases()),
                         [](const auto& test) { return test.param.name; });

// The file's contents with CRLF line ends, as a checkout on Windows may have them.
std::string withCrlf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string contents;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        contents += line + "\r\n";
    }
    return contents;
}

// A checkout on Windows may end its lines with CRLF: each line is read without its '\r'. The
// document that passes and the file it quotes, both with CRLF line ends, pass as they do with LF.
// They are copied into a project of their own in the build tree, which is removed at the end.
TEST(DocsCheck, ReadsLinesThatEndWithCrlfAsThoseThatEndWithLf) {
    const std::filesystem::path copy(PIZZA_CRLF_CHECKOUT_DIR);
    const std::filesystem::path project(PIZZA_PROJECT_DIR);
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy / kCases);
    const std::string document = std::string(kCases) + "Matches.md";
    for (const std::string& file : {document, std::string(kCases) + "Quoted.txt"}) {
        std::ofstream(copy / file, std::ios::binary) << withCrlf(project / file);
    }
    EXPECT_EQ(ExcerptChecker(copy).faultsOf(document, true), std::vector<std::string>());
    std::filesystem::remove_all(copy);
}

}  // namespace
