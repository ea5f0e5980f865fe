#pragma once
// A JSON-RPC-shaped request body: {"JsonRpc":"2.0","Id":<now>,"Params":{...}}. It
// has no method member. Id is not stored: every read gives the current UTC time
// in whole Unix seconds, so two reads in different seconds differ.
#include <cstdint>
#include <map>
#include <string>

#include "engine/json/JsonValue.h"

namespace OstrelCore::Utils {

class RequestData {
public:
    // Untyped parameters: one JSON member per entry.
    using Hashtable = std::map<std::string, engine::JsonValue>;

    explicit RequestData(Hashtable params) : Params(std::move(params)) {}

    const std::string& JsonRpc() const { return _jsonRpc; }
    // Whole seconds since 1970-01-01 00:00:00 UTC, now (truncated toward zero).
    std::int64_t Id() const;

    Hashtable Params;

private:
    std::string _jsonRpc = "2.0";
};

void to_json(engine::JsonValue& json, const RequestData& request);

}  // namespace OstrelCore::Utils
