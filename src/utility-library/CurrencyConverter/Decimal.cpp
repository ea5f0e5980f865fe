/*
 * Does decimal arithmetic on a pair of integers: 128-bit units and the number of places they
 * carry. Parse gathers up to 18 significant digits and folds the point and the exponent into the
 * scale; multiplication multiplies the units and adds the scales; both round away one place at a
 * time while the scale is above 36. Text output puts the point back from the scale, and conversion
 * to double goes through that text.
 */
#include "utility-library/CurrencyConverter/Decimal.h"

#include <cctype>
#include <charconv>

#include "engine/core/Exceptions.h"

namespace OstrelCore::Utils::CurrencyConverter {
namespace {

// Powers up to 10^36 fit a signed 128-bit integer, which ends near 1.7 × 10^38.
constexpr int MaxScale = 36;

constexpr __int128 Pow10(int n) {
    __int128 value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return value;
}

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }

// v / 10, rounded half away from zero.
__int128 RoundTenth(__int128 v) {
    // The remainder takes the sign of v, so -25 leaves -5; its size decides, giving -3 for -25 and
    // 2 for 24.
    const __int128 rest = Abs(v % 10);
    const __int128 tenth = v / 10;
    if (rest < 5) return tenth;
    return v < 0 ? tenth - 1 : tenth + 1;
}


}  // namespace

// 150 at scale 2 becomes 15 at scale 1, so equality can compare the pairs directly. Zero sheds its
// whole scale, while the zeros of a whole number stay in the units.
std::pair<__int128, int> Normal(const Decimal& d) {
    std::pair<__int128, int> n{d.units_, d.scale_};
    while (n.second > 0 && n.first % 10 == 0) {
        n.first /= 10;
        --n.second;
    }
    return n;
}

Decimal Decimal::FromUnits(std::int64_t units, int scale) {
    if (scale < 0 || scale > MaxScale) throw engine::ArgumentOutOfRangeException("scale");
    Decimal d;
    d.units_ = units;
    d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    std::string digits;  // significant digits, leading zeros dropped
    int fraction = 0;    // digits after the point, kept in `digits` or dropped as leading zeros
    int dropped = 0;     // significant digits beyond MaxDigits (the first decides the rounding)
    bool roundUp = false, anyDigit = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        anyDigit = true;
        // In 0.05 both zeros are skipped, but the second counts as a place, leaving digits "5" and
        // fraction 2.
        if (digits.empty() && c == '0') {
            if (point) ++fraction;
            continue;
        }
        if (static_cast<int>(digits.size()) < MaxDigits) {
            digits += c;
            if (point) ++fraction;
        } else {
            // 1234567890123456789e-1 drops its last 9 here: the fraction becomes -1, the exponent
            // brings the scale back to 0, and the result is 123456789012345679.
            if (dropped++ == 0) roundUp = c >= '5';
            if (!point) --fraction;  // a dropped whole digit multiplies by ten
        }
    }
    if (!anyDigit) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (i == text.size()) return std::nullopt;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // Stops the exponent before it can overflow int, and bounds the scaling loops below.
            if (exponent > 1000) return std::nullopt;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    __int128 units = 0;
    for (char c : digits) units = units * 10 + (c - '0');
    if (roundUp) units += 1;
    if (units == Pow10(MaxDigits) && fraction > 0) {  // 0.99…95 rounds to 1.00…0
        units /= 10;
        --fraction;
    }
    // 1.5e3 gives 1 - 3 = -2, so the units grow from 15 to 1500 and the scale ends at 0.
    int scale = fraction - exponent;
    // Whole numbers carry their zeros in the units.
    for (; scale < 0; ++scale) {
        units *= 10;
        if (units >= Pow10(MaxDigits)) return std::nullopt;
    }
    // Finer than the scale can hold: round away the extra places.
    for (; scale > MaxScale; --scale) units = RoundTenth(units);
    // 999999999999999999.5 rounds up to 10^18 at scale 0 and is refused here.
    if (units / Pow10(scale) >= Pow10(MaxDigits)) return std::nullopt;
    Decimal d;
    d.units_ = negative ? -units : units;
    d.scale_ = scale;
    return d;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal product;
    if (__builtin_mul_overflow(a.units_, b.units_, &product.units_))
        throw engine::ArgumentOutOfRangeException("The product does not fit a Decimal");
    // 10 × 1.08 is 1080 at scale 2, which prints as 10.80.
    product.scale_ = a.scale_ + b.scale_;
    // Places beyond the finest scale are far below any amount of money.
    for (; product.scale_ > MaxScale; --product.scale_) product.units_ = RoundTenth(product.units_);
    return product;
}

bool operator==(const Decimal& a, const Decimal& b) { return Normal(a) == Normal(b); }

std::string Decimal::ToString() const {
    __int128 magnitude = Abs(units_);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (scale_ > 0) {
        // 5 at scale 2 is padded to 005, so that the point goes in as 0.05.
        if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ - digits.size() + 1, '0');
        digits.insert(digits.size() - scale_, 1, '.');
    }
    return units_ < 0 ? "-" + digits : digits;
}

// The exact decimal text, rounded to the nearest double (from_chars ignores the locale).
double Decimal::ToDouble() const {
    // Dividing the units by a power of ten as doubles could round more than once.
    const std::string text = ToString();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace OstrelCore::Utils::CurrencyConverter
