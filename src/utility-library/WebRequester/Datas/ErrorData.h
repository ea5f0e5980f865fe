#pragma once
// The error object of a JSON-RPC-shaped reply. JSON members: Code, Message, Data.
#include <cstdint>
#include <string>

#include "engine/json/JsonObjectReader.h"

namespace OstrelCore::Utils {

class ErrorData {
public:
    std::int32_t Code = 0;
    std::string Message;
    std::string Data;  // extra error data, as text
};

ENGINE_JSON_RECORD(ErrorData, Code, Message, Data)

}  // namespace OstrelCore::Utils
