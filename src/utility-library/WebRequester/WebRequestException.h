#pragma once
// A web request that did not succeed. It carries copies of what the request
// said (the request itself is disposed by then): the outcome, the error text,
// the HTTP status (0 when no response arrived) and the reply body. The message
// is the error text, followed on a new line by the reply body when there is one.
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/net/WebRequest.h"

namespace OstrelCore::Utils {

class WebRequestException : public engine::Exception {
public:
    WebRequestException(engine::WebRequest::Result result, std::string error, long responseCode, std::string text)
        : engine::Exception(MakeMessage(error, text)),
          result_(result),
          error_(std::move(error)),
          responseCode_(responseCode),
          text_(std::move(text)) {}

    engine::WebRequest::Result Result() const { return result_; }
    const std::string& Error() const { return error_; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Text() const { return text_; }

private:
    static std::string MakeMessage(const std::string& error, const std::string& text) {
        return text.empty() ? error : error + "\n" + text;
    }

    engine::WebRequest::Result result_;
    std::string error_;
    long responseCode_;
    std::string text_;
};

}  // namespace OstrelCore::Utils
