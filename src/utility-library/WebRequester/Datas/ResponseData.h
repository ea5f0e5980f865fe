#pragma once
// A JSON-RPC-shaped reply: Id, JsonRpc, Result (a T) and Error (null when the
// reply carries none). Members bind by exact name first, then ignoring case, so
// a reply with lower-case names ("result", "error") binds too.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/JsonObjectReader.h"
#include "utility-library/WebRequester/Datas/ErrorData.h"

namespace OstrelCore::Utils {

template <class T>
class ResponseData {
public:
    std::int64_t Id = 0;
    std::string JsonRpc;
    T Result{};
    std::shared_ptr<ErrorData> Error;

    friend void to_json(engine::JsonValue& json, const ResponseData& value) {
        json = engine::JsonValue::object();
        json["Id"] = value.Id;
        json["JsonRpc"] = value.JsonRpc;
        json["Result"] = value.Result;
        json["Error"] = value.Error;
    }
    friend void from_json(const engine::JsonValue& json, ResponseData& value) {
        engine::JsonObjectReader reader(json);
        reader.Read("Id", value.Id).Read("JsonRpc", value.JsonRpc).Read("Result", value.Result).Read("Error",
                                                                                                      value.Error);
    }
};

}  // namespace OstrelCore::Utils
