#pragma once
// CurrencyConverter: converts amounts into US dollars with a table of rates. At
// construction it loads the local table (the text resource "Currency"), then
// waits until the device is online and replaces it, once, with the table
// downloaded from the configured address. A table that cannot be used (missing,
// not a rate table, an HTTP error) logs a warning and leaves the current one in
// place; a local one that does not parse does not stop the remote load.
// Conversions read whichever table is current, exactly in decimals.
// Main thread only; loading work still under way when the converter goes
// finishes without touching it.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "utility-library/CurrencyConverter/CurrencyRateTable.h"
#include "utility-library/CurrencyConverter/ICurrencyConverter.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace OstrelCore::Utils::CurrencyConverter {

class CurrencyConverter : public ICurrencyConverter {
public:
    static constexpr const char* LocalResource = "Currency";

    explicit CurrencyConverter(std::string urlForCurrency);

    // The code is upper-cased (ASCII) and looked up; amount × rate, computed in
    // decimal. Without a rate: the warning "[CurrencyConverter] No currency data"
    // and the amount unchanged.
    double GetDollarCurrency(std::string code, Decimal amount) override;

    // The current table (empty until one is loaded).
    const CurrencyRateTable& Rates() const { return _state->_currencyRate; }

    struct State {
        std::string _urlForCurrency;
        InternetConnection::InternetChecker _internetChecker;
        CurrencyRateTable _currencyRate;
    };

    // The loading sequence: the local table, then the remote one once online.
    static engine::Task<> Init(std::weak_ptr<State> state);
    static void LocalLoadCurrencyRates(State& state);
    static engine::Task<> RemoteLoadCurrencyRates(std::weak_ptr<State> state);

private:
    std::shared_ptr<State> _state;
};

}  // namespace OstrelCore::Utils::CurrencyConverter
