/*
 * Turns rate text into a Result in one pass, without building a JSON tree. Read drives nlohmann's
 * event parser over TableSax, whose callbacks fill the table as members arrive and return false to
 * stop at the first unacceptable value. Read then picks the outcome from what the handler
 * recorded: failure first, then null, then the filled table.
 */
#include "utility-library/CurrencyConverter/CurrencyRateTable.h"

#include <nlohmann/json.hpp>

namespace OstrelCore::Utils::CurrencyConverter {
namespace {

// Accepts null, or one object whose members are all numbers.
class TableSax : public nlohmann::json_sax<nlohmann::json> {
public:
    CurrencyRateTableReader::Result result;

    bool null() override { return depth_ == 0 ? (sawNull_ = true) : Fail("a rate is null"); }
    bool boolean(bool) override { return Fail("a rate is not a number"); }
    bool number_integer(number_integer_t value) override { return Rate(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Rate(std::to_string(value)); }
    // Takes the number's source text instead of the parsed double, so 1.08 reaches Decimal with
    // its digits as written. Integers too large for 64 bits also arrive here.
    bool number_float(number_float_t, const string_t& text) override { return Rate(text); }
    bool string(string_t&) override { return Fail("a rate is not a number"); }
    bool binary(binary_t&) override { return Fail("a rate is not a number"); }
    bool start_object(std::size_t) override {
        // The depth counts open objects: the outer one takes it from 0 to 1, and a nested one
        // finds it above 0 and is refused. Setting the outcome here makes {} a Table with no
        // rates.
        if (depth_++ > 0) return Fail("a rate is not a number");
        result.outcome = CurrencyRateTableReader::Outcome::Table;
        return true;
    }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return Fail(depth_ == 0 ? "the table is not an object" : "a rate is not a number"); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        return Fail(e.what());
    }

    bool failed() const { return failed_; }
    bool sawNull() const { return sawNull_; }

private:
    bool Rate(const std::string& text) {
        if (depth_ != 1) return Fail("the table is not an object");
        std::optional<Decimal> rate = Decimal::Parse(text);
        if (!rate) return Fail("the rate of " + key_ + " is out of range");
        result.table.insert_or_assign(key_, *rate);
        return true;
    }
    bool Fail(std::string error) {
        failed_ = true;
        result.error = std::move(error);
        return false;
    }

    int depth_ = 0;
    std::string key_;
    bool failed_ = false;
    bool sawNull_ = false;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

CurrencyRateTableReader::Result CurrencyRateTableReader::Read(std::string_view text) {
    if (IsBlank(text)) return {};
    TableSax sax;
    nlohmann::json::sax_parse(text, &sax);
    // Checked before null because text such as "null x" sets both flags. The fresh Result leaves
    // behind any rates read before the error.
    if (sax.failed()) {
        Result invalid;
        invalid.outcome = Outcome::Invalid;
        invalid.error = sax.result.error;
        return invalid;
    }
    if (sax.sawNull()) return {};
    return std::move(sax.result);
}

}  // namespace OstrelCore::Utils::CurrencyConverter
