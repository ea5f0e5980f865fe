/*
 * Makes, prints, parses and hashes 128-bit identifiers. Draw feeds both NewGuid and NewSortKey
 * from SplitMix64 streams: the first uses the random_device stream, the second a seeded stream if
 * SetSortKeySeed has set one. Both streams share one mutex-guarded state, and a runtime reset
 * drops only the seeded one. Text goes through ToString and TryParse, with Parse as the throwing
 * form.
 */
#include "engine/core/Guid.h"

#include <mutex>
#include <optional>
#include <random>

#include "engine/core/Exceptions.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/SplitMix64.h"

namespace engine {
namespace {

struct GuidState {
    std::mutex mutex;
    std::optional<std::uint64_t> production;  // drawn from std::random_device on first use
    std::optional<std::uint64_t> seeded;      // the sort keys', set by SetSortKeySeed until the next reset
};

GuidState& State() {
    static GuidState& state = RuntimeReset::Keep<GuidState>([](GuidState& s) {
        std::lock_guard lock(s.mutex);
        // The production stream is kept, so identifiers drawn after a reset continue it instead of
        // starting afresh.
        s.seeded.reset();
    });
    return state;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Reads 32 hex digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens`.
bool ParseDigits(std::string_view text, bool hyphens, Guid::Bytes& bytes) {
    // There is no bounds check here: the caller must pass exactly 36 characters with hyphens or 32
    // without.
    std::size_t pos = 0;
    for (int digit = 0; digit < 32; ++digit) {
        if (hyphens && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (text[pos++] != '-') return false;
        }
        int value = HexValue(text[pos++]);
        if (value < 0) return false;
        auto& byte = bytes[static_cast<std::size_t>(digit / 2)];
        // The first digit of a pair overwrites the byte and the second is or-ed in: for "a7", 10
        // << 4 gives 0xA0, then 0xA0 | 7 gives 0xA7.
        byte = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
    }
    return true;
}

// 128 bits of the chosen stream, marked as a version 4 RFC 4122 identifier.
Guid Draw(bool sortKey) {
    auto& state = State();
    std::uint64_t high, low;
    {
        std::lock_guard lock(state.mutex);
        std::uint64_t* generator;
        // Without a seed, sort keys fall through to the production stream. NewGuid never advances
        // the seeded stream, so its calls do not disturb a repeatable series of sort keys.
        if (sortKey && state.seeded) {
            generator = &*state.seeded;
        } else {
            if (!state.production) {
                std::random_device device;
                state.production = (static_cast<std::uint64_t>(device()) << 32) ^ device();
            }
            generator = &*state.production;
        }
        // Both halves are drawn under one lock, so concurrent callers cannot interleave within an
        // identifier.
        high = SplitMix64(*generator);
        low = SplitMix64(*generator);
    }
    Guid::Bytes bytes;
    for (int i = 0; i < 8; ++i) {
        // Most significant byte first: i = 0 shifts by 56 and i = 7 by 0, which makes the text
        // order match the hex digits of high, then low.
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        bytes[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid() { return Draw(false); }

Guid Guid::NewSortKey() { return Draw(true); }

// Setting the same seed again restarts the same series of sort keys.
void Guid::SetSortKeySeed(std::uint64_t seed) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.seeded = seed;
}

std::string Guid::ToString(std::string_view format) const {
    static constexpr char digits[] = "0123456789abcdef";
    bool hyphens = true;
    char open = 0, close = 0;
    if (format == "N" || format == "n") {
        hyphens = false;
    } else if (format == "B" || format == "b") {
        open = '{', close = '}';
    } else if (format == "P" || format == "p") {
        open = '(', close = ')';
    } else if (!(format.empty() || format == "D" || format == "d")) {
        throw FormatException("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    }
    // The longest form is 32 digits, 4 hyphens and 2 brackets, 38 in all; no terminator is stored,
    // hence the explicit length below.
    char text[38];
    std::size_t length = 0;
    if (open != 0) text[length++] = open;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text[length++] = '-';
        text[length++] = digits[bytes_[i] >> 4];
        text[length++] = digits[bytes_[i] & 0x0F];
    }
    if (close != 0) text[length++] = close;
    return std::string(text, length);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // Brackets must match in kind and enclose the hyphenated form: 38 - 2 leaves 36, so bracketed
    // text without hyphens is refused.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    // Digits go into a local array, so result is untouched when parsing fails.
    Bytes bytes{};
    bool ok = (text.size() == 36 && ParseDigits(text, true, bytes)) || (text.size() == 32 && ParseDigits(text, false, bytes));
    if (!ok) return false;
    result = Guid(bytes);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result)) {
        throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    }
    return result;
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (auto byte : guid.ToBytes()) h = (h ^ byte) * 0x100000001B3ull;
    return static_cast<std::size_t>(h);
}
