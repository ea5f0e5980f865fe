/*
 * Checks a decimal number made of integer units and a count of decimal places: how it parses JSON
 * number text, multiplies, compares and converts to double. Expected values are mostly given as
 * text, because ToString also shows the number of places kept.
 */
#include "utility-library/CurrencyConverter/Decimal.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace OstrelCore::Utils::CurrencyConverter {
namespace {

TEST(Decimal, ParsesJsonNumbersExactly) {
    struct Case {
        const char* text;
        const char* exact;  // nullptr: refused
    };
    // Two limits show here. A fraction keeps 18 places and rounds the rest, so the 19-place value
    // ending in 6789 ends in 679. A whole number may have 18 digits, so 1e18, which has 19, is
    // refused. Trailing zeros survive, as in 2.50.
    for (const Case& c : {Case{"1.08", "1.08"}, Case{"-0.5", "-0.5"}, Case{"12", "12"}, Case{"0", "0"},
                          Case{"0.000125", "0.000125"}, Case{"1.2e-3", "0.0012"}, Case{"1.5E2", "150"},
                          Case{"2.50", "2.50"}, Case{"0.1234567890123456789", "0.123456789012345679"},
                          Case{"123456789012345678", "123456789012345678"}, Case{"1e18", nullptr},
                          Case{"1234567890123456789", nullptr}, Case{"", nullptr}, Case{"abc", nullptr},
                          Case{"1.2.3", nullptr}, Case{"1e", nullptr}, Case{"1x", nullptr}}) {
        const auto parsed = Decimal::Parse(c.text);
        if (!c.exact) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->ToString(), c.exact) << c.text;
    }
}

TEST(Decimal, ProductsAreExactWhereBinaryFractionsAreNot) {
    struct Case {
        Decimal amount;
        const char* rate;
        const char* product;
        double asDouble;
    };
    // The places of both factors add up: -1.15 has two and 1.1 has one, so the product is -1.265
    // with three. By the same rule 10 × 1.08 prints as 10.80.
    for (const Case& c : {Case{Decimal::FromUnits(1, 1), "3", "0.3", 0.3},
                          Case{10, "1.08", "10.80", 10.8},
                          Case{Decimal::FromUnits(1999, 2), "0.9", "17.991", 17.991},
                          Case{Decimal::FromUnits(-115, 2), "1.1", "-1.265", -1.265},
                          Case{Decimal::FromUnits(7, 2), "0.07", "0.0049", 0.0049}}) {
        const Decimal product = c.amount * *Decimal::Parse(c.rate);
        EXPECT_EQ(product.ToString(), c.product);
        EXPECT_EQ(product.ToDouble(), c.asDouble) << c.product << " is the double nearest to the exact value";
    }
    EXPECT_NE(0.1 * 3, 0.3) << "what the decimal type is for";
    // Equality goes by value, not by the number of places.
    EXPECT_EQ(*Decimal::Parse("1.50"), *Decimal::Parse("1.5"));
    EXPECT_FALSE(*Decimal::Parse("1.51") == *Decimal::Parse("1.5"));
    // The first square, about 8.5e37, still fits; squaring that again overflows and must throw
    // rather than wrap.
    const Decimal big = Decimal(INT64_MAX) * Decimal(INT64_MAX);
    EXPECT_THROW(big * big, engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace OstrelCore::Utils::CurrencyConverter
