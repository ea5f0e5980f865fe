#pragma once
// A 128-bit identifier. The 16 bytes are kept in the order of the text form
// (RFC 4122), so comparison is byte-wise and equals the order of the lowercase
// "D" strings: sorting by Guid is deterministic.
//
// NewGuid makes version 4 identifiers from a generator seeded once per process
// from std::random_device; nothing seeds it, so two installations never share an
// identifier whatever seed their runs take. NewSortKey makes the same kind of
// value for random orders (the game's own randomness): from that generator too,
// unless SetSortKeySeed made it a seeded stream, which RuntimeReset ends.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    static const Guid Empty;  // all zeros

    constexpr Guid() = default;
    // Bytes in text order.
    explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

    static Guid NewGuid();
    static Guid NewSortKey();
    static void SetSortKeySeed(std::uint64_t seed);

    // "D" (default): 8-4-4-4-12 lowercase hex; "N": 32 hex digits; "B" and "P":
    // "D" in braces or parentheses. FormatException for any other format.
    std::string ToString(std::string_view format = "D") const;

    // Accepts the D, N, B and P forms in either case, surrounded by optional
    // white space. Parse throws FormatException.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    const Bytes& ToBytes() const { return bytes_; }
    int Version() const { return bytes_[6] >> 4; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept;
};
