#pragma once
// Decimal: an exact decimal number (units × 10^-scale) for money and rates, so
// that 10 × 1.08 is 10.8 and 0.1 × 3 is 0.3, as written, rather than the
// nearest binary fractions. Parsed values hold up to 18 significant digits
// (more are rounded half away from zero) and a magnitude below 10^18; a product
// of two parsed values is always exact. Conversion to double gives the double
// nearest to the exact value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace OstrelCore::Utils::CurrencyConverter {

class Decimal {
public:
    static constexpr int MaxDigits = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : units_(whole) {}
    // units × 10^-scale (scale 0 to 36).
    static Decimal FromUnits(std::int64_t units, int scale);

    // A JSON-style number ("1.08", "-0.5", "12", "1.2e-3"); nothing for other
    // text or a magnitude of 10^18 or more.
    static std::optional<Decimal> Parse(std::string_view text);

    // Exact to 36 decimal places; engine::ArgumentOutOfRangeException when the
    // units overflow (never for a parsed value times a 64-bit whole amount or
    // another parsed value).
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // By value: 1.50 equals 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b);

    double ToDouble() const;
    // Plain decimal notation ("10.80" keeps its scale).
    std::string ToString() const;

private:
    // The same value with no trailing zeros in its places, as (units, scale).
    friend std::pair<__int128, int> Normal(const Decimal& d);

    __int128 units_ = 0;
    int scale_ = 0;
};

}  // namespace OstrelCore::Utils::CurrencyConverter
