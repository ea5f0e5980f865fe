/*
 * Writes a request as a JSON object, reading the clock for its id on the way.
 */
#include "utility-library/WebRequester/Datas/RequestData.h"

#include "engine/core/DateTime.h"
#include "utility-library/Extensions/DateTimeExtension.h"

namespace OstrelCore::Utils {

std::int64_t RequestData::Id() const {
    return Extensions::DateTimeExtension::UnixTime(engine::DateTime::UtcNow());
}

void to_json(engine::JsonValue& json, const RequestData& request) {
    json = engine::JsonValue::object();
    json["JsonRpc"] = request.JsonRpc();
    json["Id"] = request.Id();
    // Starting from an object makes an empty Params come out as {} and not null.
    engine::JsonValue params = engine::JsonValue::object();
    for (const auto& [key, value] : request.Params) params[key] = value;
    json["Params"] = std::move(params);
}

}  // namespace OstrelCore::Utils
