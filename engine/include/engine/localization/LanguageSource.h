#pragma once
// The translations of every term into every language, as read from a term file.
//
// Term file (UTF-8, tab-separated; the format is described in
// docs/engine.md):
//   - lines starting with '#' and blank lines are skipped;
//   - the first other line is the header: a first cell (ignored, "Term" by
//     convention), then one cell per language written "Name (code)";
//   - every further line is a term: its name, then its translation in each
//     header language in column order. An empty or missing cell means "no
//     translation"; "\n", "\t" and "\\" in a cell stand for a line feed, a tab
//     and a backslash.
// Bad rows are data errors: they are logged as warnings and skipped (a duplicate
// term keeps its first row), so one mistake never hides the rest of the file.
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "engine/localization/Language.h"

namespace engine {

class LanguageSource {
public:
    LanguageSource() = default;

    // Parses term-file text; `origin` names the text in warnings (a path).
    static LanguageSource Parse(std::string_view text, std::string_view origin = "terms");
    // Reads and parses a term file; nullopt (and an error log) when it cannot be read.
    static std::optional<LanguageSource> LoadFile(const std::string& path);

    // Languages in column order.
    const std::vector<Language>& Languages() const { return languages_; }
    // Index of the language with this name (exact), or -1.
    int LanguageIndex(std::string_view name) const;
    // Index of the first language with this code (case ignored), or -1.
    int LanguageIndexByCode(std::string_view code) const;

    // The translation of `term` into language `languageIndex`; null when the term,
    // the language or the cell is missing or the cell is empty. The pointer is
    // valid until the source is changed or destroyed.
    const std::string* Find(std::string_view term, int languageIndex) const;
    bool HasTerm(std::string_view term) const;
    // Term names in file order.
    const std::vector<std::string>& Terms() const { return terms_; }

private:
    std::vector<Language> languages_;
    std::vector<std::string> terms_;
    // term → one cell per language (shorter when the row had fewer cells)
    std::map<std::string, std::vector<std::string>, std::less<>> translations_;
};

}  // namespace engine
