/*
 * Converts amounts with a rate table that is filled from a bundled asset and later replaced by a
 * downloaded one. The loading routines hold the shared state weakly across their waits, so a
 * converter can be destroyed at any point and a late result is dropped. Lookups use whichever
 * table is in place at the time.
 */
#include "utility-library/CurrencyConverter/CurrencyConverter.h"

#include "engine/async/AsyncOperationTask.h"
#include "engine/core/Debug.h"
#include "engine/device/Resources.h"
#include "engine/net/WebRequest.h"

namespace OstrelCore::Utils::CurrencyConverter {

using Outcome = CurrencyRateTableReader::Outcome;

CurrencyConverter::CurrencyConverter(std::string urlForCurrency)
    : _state(std::make_shared<State>(State{std::move(urlForCurrency), {}, {}})) {
    Init(_state).Forget();
}

engine::Task<> CurrencyConverter::Init(std::weak_ptr<State> weak) {
    std::shared_ptr<State> state = weak.lock();
    if (!state) co_return;
    LocalLoadCurrencyRates(*state);
    // The wait holds only the checker's own state, not the converter's.
    engine::Task<> online = state->_internetChecker.AwaitConnectionAsync();
    // Held across the wait, this pointer would keep the state alive for as long as the device
    // stays offline.
    state.reset();
    co_await online;
    RemoteLoadCurrencyRates(weak).Forget();
}

// Failure here leaves the table empty, and amounts come back unconverted until a download
// succeeds.
void CurrencyConverter::LocalLoadCurrencyRates(State& state) {
    auto asset = engine::Resources::Load<engine::TextAsset>(LocalResource);
    if (!asset) {
        engine::Debug::LogWarning("[CurrencyConverter] No local currency data");
        return;
    }
    CurrencyRateTableReader::Result read = CurrencyRateTableReader::Read(asset->text());
    if (read.outcome == Outcome::Table)
        state._currencyRate = std::move(read.table);
    else
        engine::Debug::LogWarning("[CurrencyConverter] Local currency data is not a rate table" +
                                  (read.error.empty() ? std::string() : ": " + read.error));
}

engine::Task<> CurrencyConverter::RemoteLoadCurrencyRates(std::weak_ptr<State> weak) {
    std::string url;
    // The address is copied out so that the state need not be held while the request runs.
    if (auto state = weak.lock()) url = state->_urlForCurrency;
    else co_return;
    if (url.empty()) engine::Debug::LogWarning("[CurrencyConverter] Url is empty");

    auto request = engine::WebRequest::Get(url);  // released on every way out
    co_await request->SendWebRequest();
    if (!request->error().empty()) engine::Debug::LogWarning(request->error());

    // An error status's body is not a rate table either, whatever it holds.
    CurrencyRateTableReader::Result read;
    if (request->result() == engine::WebRequest::Result::Success)
        read = CurrencyRateTableReader::Read(request->downloadHandler().text());
    // A failed download returns before the assignment, so the rates loaded earlier stay in use.
    if (read.outcome != Outcome::Table) {
        engine::Debug::LogWarning("[CurrencyConverter] Remote load null/wrong data");
        co_return;
    }
    // The table is replaced whole, not merged: a code found just in the local data is unknown
    // afterwards.
    if (auto state = weak.lock()) state->_currencyRate = std::move(read.table);
}

// Multiplies the amount by the code's rate. Only ASCII letters are raised, so "eur" finds "EUR";
// with a rate of 1.25, an amount of 8 gives 10.
double CurrencyConverter::GetDollarCurrency(std::string code, Decimal amount) {
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto found = _state->_currencyRate.find(code);
    if (found == _state->_currencyRate.end()) {
        engine::Debug::LogWarning("[CurrencyConverter] No currency data");
        // An unknown code gives the amount back unchanged, 8 for 8, and the warning is the one
        // sign of it.
        return amount.ToDouble();
    }
    // The product is formed in Decimal and turned into a double last, which keeps binary rounding
    // out of the multiplication.
    return (amount * found->second).ToDouble();
}

}  // namespace OstrelCore::Utils::CurrencyConverter
