#pragma once
// UTF-8 / UTF-16 conversion and the small text steps of right-to-left fixing,
// shared by ArabicFixer and LocalizationManager.
#include <string>
#include <string_view>
#include <vector>

namespace engine::rtl {

// Invalid sequences become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// Splits at "\n" (empty parts kept; a "\r" ending a part is dropped).
std::vector<std::string_view> SplitLines(std::string_view text);

// Greedy word wrap of one line at spaces into lines of at most `maxCharacters`
// code points; a word longer than that stands alone on its line, unbroken.
std::vector<std::string> WrapWords(std::string_view line, int maxCharacters);

// Reverses each run of digits (Western, Arabic-Indic and Extended Arabic-Indic).
std::string ReverseDigitRuns(std::string_view text);

}  // namespace engine::rtl
