/*
 * Builds a request, sends it once and turns the transfer's outcome into a result, an error text
 * and response data. The setters work until SendWebRequest copies the settings into an
 * HttpTransfer for the worker. The outcome returns through Deliver on the main thread, which fills
 * in the results and finishes the operation. While a transfer is in flight, `transfer_` and its
 * `owner` link the two; destroying or disposing of the request cuts that link.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "HttpWorker.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

bool IsTokenChar(char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 turns upper case into lower: 'A' (0x41) becomes 'a' (0x61). '@' (0x40)
    // becomes 0x60, just below 'a', and is refused.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Only ASCII letters are folded.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

// The texts the game's code shows and logs for failed transfers.
std::string DescribeFailure(const HttpTransfer& transfer) {
    // Checked before the code, so an abort reads the same whatever curl reported.
    if (transfer.aborted) return "Request aborted";
    switch (transfer.code) {
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE: return "Unable to complete SSL connection";
        case CURLE_FILE_COULDNT_READ_FILE: return "Cannot read the file";
        default: break;
    }
    // curl's own message for this transfer is more specific, but it may be empty; the general text
    // for the code then stands in.
    std::string detail = transfer.curlError[0] != '\0' ? transfer.curlError : curl_easy_strerror(transfer.code);
    return "Request failed: " + detail;
}

}  // namespace

WebRequest::WebRequest() : download_(std::make_unique<DownloadHandlerBuffer>()) {}

// Delegates first so that a download handler exists, then uses the setters so that the method gets
// the same check as later changes.
WebRequest::WebRequest(std::string url, std::string method) : WebRequest() {
    SetUrl(std::move(url));
    SetMethod(std::move(method));
}

WebRequest::~WebRequest() {
    if (transfer_) {
        // Cleared before the abort, because the worker still posts the transfer back and Deliver
        // would otherwise call into a destroyed request.
        transfer_->owner = nullptr;
        HttpWorker::Instance().Abort(*transfer_);
    }
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>(std::move(url), "GET");
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    auto request = std::make_unique<WebRequest>(std::move(url), "POST");
    auto upload = std::make_unique<UploadHandlerRaw>(body);
    upload->SetContentType(std::move(contentType));
    request->SetUploadHandler(std::move(upload));
    return request;
}

void WebRequest::RequireUnsent() const {
    // Tested first, so a request that was both sent and disposed reports the disposal.
    if (disposed_) throw ObjectDisposedException("WebRequest");
    if (sent_) throw InvalidOperationException("WebRequest has already been sent; its settings cannot change");
}

void WebRequest::SetUrl(std::string url) {
    RequireUnsent();
    url_ = std::move(url);
}

void WebRequest::SetMethod(std::string method) {
    RequireUnsent();
    if (!IsToken(method)) throw ArgumentException("'" + method + "' is not an HTTP method");
    method_ = std::move(method);
}

void WebRequest::SetTimeout(int seconds) {
    RequireUnsent();
    if (seconds < 0) throw ArgumentOutOfRangeException("timeout must be 0 (none) or a number of seconds");
    timeout_ = seconds;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireUnsent();
    if (!IsToken(name)) throw ArgumentException("'" + name + "' is not a valid HTTP header name");
    // The length 3 is needed to include the zero byte in the search set. A line break in the value
    // would start a new header line.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw ArgumentException("the value of HTTP header '" + name + "' holds a line break");
    for (auto& header : headers_) {
        if (EqualsIgnoringCase(header.first, name)) {
            // A repeated name replaces the value and keeps the first spelling: "X-Id" followed by
            // "x-id" leaves one "X-Id" entry.
            header.second = value;
            return;
        }
    }
    headers_.emplace_back(name, value);
}

void WebRequest::SetUploadHandler(std::unique_ptr<UploadHandlerRaw> handler) {
    RequireUnsent();
    upload_ = std::move(handler);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    RequireUnsent();
    // Null restores the default buffer, so Deliver can use `download_` without a check.
    download_ = handler ? std::move(handler) : std::make_unique<DownloadHandlerBuffer>();
}

WebRequestAsyncOperation& WebRequest::SendWebRequest() {
    RequireUnsent();
    sent_ = true;
    // The worker gets copies, so it never reads this object from its own thread.
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->url = url_;
    transfer->method = method_;
    transfer->headers = headers_;
    transfer->timeoutSeconds = timeout_;
    transfer->allowFiles = allowFiles_;
    if (upload_) {
        transfer->hasBody = true;
        transfer->body = upload_->data();
        // A Content-Type set by hand, in any letter case, wins over the upload handler's.
        bool typed = std::any_of(headers_.begin(), headers_.end(),
                                 [](auto& header) { return EqualsIgnoringCase(header.first, "Content-Type"); });
        if (!typed && !upload_->contentType().empty())
            transfer->headers.emplace_back("Content-Type", upload_->contentType());
    }
    // Both links are set before Start, since the transfer belongs to the worker from then on.
    transfer->owner = this;
    transfer_ = transfer;
    HttpWorker::Instance().Start(std::move(transfer));
    return operation_;
}

void WebRequest::WaitForTransfers() { HttpWorker::WaitForTransfers(); }

void WebRequest::Abort() {
    // Does nothing before sending or after delivery, when `transfer_` is null. Otherwise the
    // outcome still arrives through Deliver, as a connection error.
    if (transfer_) HttpWorker::Instance().Abort(*transfer_);
}

void WebRequest::Dispose() {
    if (transfer_) {
        transfer_->owner = nullptr;
        HttpWorker::Instance().Abort(*transfer_);
        // Unlike Abort, this drops the outcome: with no owner, the transfer is discarded when it
        // comes back.
        transfer_.reset();
    }
    disposed_ = true;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    // The first match wins when the response repeats a header; an absent header gives an empty
    // string.
    for (auto& [key, value] : responseHeaders_)
        if (EqualsIgnoringCase(key, name)) return value;
    return {};
}

void WebRequest::Deliver(HttpTransfer& transfer) {
    transfer_.reset();  // the caller still holds `transfer`
    transfer.owner = nullptr;
    responseCode_ = transfer.responseCode;
    responseHeaders_ = std::move(transfer.responseHeaders);
    // Stored before the outcome is judged, so the body of an error response such as a 404 page can
    // still be read.
    download_->data_ = std::move(transfer.received);
    // The order matters: a broken transfer comes first, then the HTTP status, and only data that
    // passed both is processed. A 404 therefore becomes a ProtocolError with text like "HTTP/1.1
    // 404 Not Found", and its body is never passed to Process.
    if (transfer.aborted || transfer.code != CURLE_OK) {
        result_ = Result::ConnectionError;
        error_ = DescribeFailure(transfer);
    } else if (responseCode_ >= 400) {
        result_ = Result::ProtocolError;
        error_ = transfer.statusLine.empty() ? "HTTP/1.1 " + std::to_string(responseCode_) : transfer.statusLine;
    } else if (auto failure = download_->Process()) {
        result_ = Result::DataProcessingError;
        error_ = *failure;
    } else {
        result_ = Result::Success;
    }
    // Last: a handler of `completed` may destroy this request.
    operation_.Finish();
}

}  // namespace engine
