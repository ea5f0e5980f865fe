/*
 * Reads a tab-separated table of terms and answers lookups in it. The first line that is neither
 * blank nor a comment is the header and names the languages; each later one gives a term and its
 * cells. Parse turns the columns into indexes of languages_, and Find uses the same indexes to
 * pick a cell from a term's row. Faulty columns and rows are logged and passed over, so one bad
 * line does not lose the rest.
 */
#include "engine/localization/LanguageSource.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Gives at least one cell, even for an empty line, so callers may read cells[0] unchecked. Empty
// cells are kept, because a cell's position decides its language. The views point into the given
// line.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Tabs are left alone, so a line of nothing but tabs does not count as blank in Parse; it is
// reported as a row without a term name.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "\n", "\t" and "\\" become the characters they name; any other backslash stays.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is.
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            char next = cell[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : '\\');
                // Steps over the second character, so an escaped backslash followed by n yields a
                // backslash and an n, not a line break.
                ++i;
                continue;
            }
        }
        out.push_back(cell[i]);
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "English (en)" → {English, en}; a cell without a code gives an empty code.
Language ParseLanguageCell(std::string_view cell) {
    cell = Trim(cell);
    Language language;
    // The last parenthesis is the one searched for, so "Chinese (Simplified) (zh)" gives the name
    // "Chinese (Simplified)" and the code "zh".
    std::size_t open = cell.rfind('(');
    if (open != std::string_view::npos && cell.back() == ')') {
        language.name = std::string(Trim(cell.substr(0, open)));
        language.code = std::string(Trim(cell.substr(open + 1, cell.size() - open - 2)));
    } else {
        language.name = std::string(cell);
    }
    language.rightToLeft = IsRightToLeftCode(language.code);
    return language;
}

}  // namespace

LanguageSource LanguageSource::Parse(std::string_view text, std::string_view origin) {
    LanguageSource source;
    // A UTF-8 byte order mark would otherwise become part of the first cell, and would hide a "#"
    // that starts the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    // Column of each header cell in `languages_`, or -1 for a column that is ignored.
    std::vector<int> columnLanguage;
    bool haveHeader = false;
    int lineNumber = 0;
    std::size_t pos = 0;
    // When the last line has no newline, end is text.size() and pos becomes one more than that,
    // which ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trim(line).empty() || line.front() == '#') continue;

        auto cells = SplitTabs(line);
        if (!haveHeader) {
            haveHeader = true;
            // Column 0 heads the term names and its text is not used. Column c is recorded at
            // columnLanguage[c - 1], so ignored columns need an entry too. A header with English,
            // an empty cell and Arabic gives {0, -1, 1}, and a row "HI", "Hello", "x", "y" is then
            // stored as {"Hello", "y"}.
            for (std::size_t c = 1; c < cells.size(); ++c) {
                Language language = ParseLanguageCell(cells[c]);
                if (language.name.empty() || source.LanguageIndex(language.name) >= 0) {
                    Debug::LogWarningFormat("[Localization] {0}:{1}: language column {2} ({3}) is empty or repeated; "
                                            "it is ignored",
                                            origin, lineNumber, c, language.name);
                    columnLanguage.push_back(-1);
                    continue;
                }
                if (language.code.empty())
                    Debug::LogWarningFormat("[Localization] {0}:{1}: language {2} has no code", origin, lineNumber,
                                            language.name);
                columnLanguage.push_back(static_cast<int>(source.languages_.size()));
                source.languages_.push_back(std::move(language));
            }
            continue;
        }

        std::string term(Trim(cells[0]));
        if (term.empty()) {
            Debug::LogWarningFormat("[Localization] {0}:{1}: a row without a term name is skipped", origin,
                                    lineNumber);
            continue;
        }
        if (source.translations_.contains(term)) {
            Debug::LogWarningFormat("[Localization] {0}:{1}: term {2} is repeated; its first row is kept", origin,
                                    lineNumber, term);
            continue;
        }
        if (cells.size() - 1 > columnLanguage.size())
            Debug::LogWarningFormat("[Localization] {0}:{1}: term {2} has more cells than languages; the extra "
                                    "cells are ignored",
                                    origin, lineNumber, term);
        // The row has one cell per language from the start, so a short line leaves its last
        // languages empty, which Find treats as untranslated.
        std::vector<std::string> row(source.languages_.size());
        // Cells are unescaped but not trimmed, so spaces around a translation are kept.
        for (std::size_t c = 1; c < cells.size() && c - 1 < columnLanguage.size(); ++c)
            if (int index = columnLanguage[c - 1]; index >= 0) row[static_cast<std::size_t>(index)] = Unescape(cells[c]);
        // The term is copied here because the next line moves it away; terms_ keeps the order of
        // the file.
        source.terms_.push_back(term);
        source.translations_.emplace(std::move(term), std::move(row));
    }
    if (!haveHeader) Debug::LogWarningFormat("[Localization] {0}: no header line; no languages", origin);
    return source;
}

// Only a file that cannot be opened gives nullopt. An empty one gives a source without languages.
std::optional<LanguageSource> LanguageSource::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogErrorFormat("[Localization] cannot read the term file {0}", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

int LanguageSource::LanguageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares whole codes: "AR" finds "ar", but "ar" does not find "ar-EG". An empty code matches the
// first language that has none, so callers must rule it out themselves.
int LanguageSource::LanguageIndexByCode(std::string_view code) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (EqualsIgnoreCase(languages_[i].code, code)) return static_cast<int>(i);
    return -1;
}

// An empty cell counts as missing, just like an unknown term or an index out of range. The pointer
// refers into this source and lasts only as long as its row.
const std::string* LanguageSource::Find(std::string_view term, int languageIndex) const {
    if (languageIndex < 0) return nullptr;
    auto it = translations_.find(term);
    if (it == translations_.end() || static_cast<std::size_t>(languageIndex) >= it->second.size()) return nullptr;
    const std::string& cell = it->second[static_cast<std::size_t>(languageIndex)];
    return cell.empty() ? nullptr : &cell;
}

bool LanguageSource::HasTerm(std::string_view term) const { return translations_.find(term) != translations_.end(); }

}  // namespace engine
