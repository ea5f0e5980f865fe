#pragma once
// The currency-rate table: a UTF-8 JSON object from currency codes to numbers
// (dollars per unit), read into exact decimals from the number's own digits.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "utility-library/CurrencyConverter/Decimal.h"

namespace OstrelCore::Utils::CurrencyConverter {

using CurrencyRateTable = std::map<std::string, Decimal>;

struct CurrencyRateTableReader {
    enum class Outcome { Table, Nothing, Invalid };
    struct Result {
        Outcome outcome = Outcome::Nothing;
        CurrencyRateTable table;
        std::string error;  // what was wrong, for Invalid
    };
    // Blank text or JSON null is Nothing; anything but a flat object of numbers
    // within Decimal's range is Invalid. A repeated code keeps its last value.
    static Result Read(std::string_view text);
};

}  // namespace OstrelCore::Utils::CurrencyConverter
