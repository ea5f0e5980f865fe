#pragma once
// Converts an amount of some currency into US dollars.
#include <string>

#include "utility-library/CurrencyConverter/Decimal.h"

namespace OstrelCore::Utils::CurrencyConverter {

class ICurrencyConverter {
public:
    virtual ~ICurrencyConverter() = default;
    // The amount in dollars; the amount unchanged when the currency is not known.
    virtual double GetDollarCurrency(std::string code, Decimal amount) = 0;
};

}  // namespace OstrelCore::Utils::CurrencyConverter
