#ifndef TESTS_DOCS_EXCERPT_CHECKER_H
#define TESTS_DOCS_EXCERPT_CHECKER_H

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Checks that the code a Markdown document shows as the project's own is the code in its files.
//
// An excerpt is a fenced block (``` or ~~~) whose opening fence stands right after a marker line
// `<!-- excerpt: <file> -->`; both may be indented alike, as in an item of a list, and the block's
// lines are compared with that indentation taken off. They must stand in the file as they are,
// one after another. A line `// ...` or `...` alone splits an excerpt into pieces: each piece must
// stand in the file whole, after the piece before it.
//
// A block of C++ that is no excerpt must start with `// Sketch, not compiled`, or stand after
// `<!-- not an excerpt: <why> -->`, so that code shown as the program's own is always checked.
class ExcerptChecker {
public:
    // Documents and the files they quote are named relative to the project's folder.
    explicit ExcerptChecker(std::filesystem::path projectDir);

    // Every fault of the document, each starting with the document and, but for a document that
    // shows no excerpt though it must, its line; none when the document passes.
    [[nodiscard]] std::vector<std::string> faultsOf(const std::string& document,
                                                    bool mustShowExcerpts) const;

private:
    // What is wrong with the excerpt of the file `quoted` whose block opens at the document's line
    // of index `opening`; empty when it matches.
    [[nodiscard]] std::string excerptFault(const std::string& document, std::size_t opening,
                                           const std::string& quoted,
                                           const std::vector<std::string>& excerpt) const;

    std::filesystem::path projectDir_;
};

#endif  // TESTS_DOCS_EXCERPT_CHECKER_H
