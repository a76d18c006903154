/*
 * Runs one web request on libcurl without waiting for the answer. The constructor checks the
 * address, sets up the handles and gives the transfer its first push; after that it advances only
 * when IsDone is called, so the owner must keep polling. Success and failure both set m_done and
 * free the transfer, and from then on IsDone just returns true. Received bytes gather in m_body,
 * and the outcome is left in m_status or m_error.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Engine {

namespace {

void InitialiseOnce() {
    // A function-local static, so libcurl is initialised once; a failure is remembered and throws
    // on each later call.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) throw std::runtime_error("the web client cannot start");
}

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* body) {
    auto& bytes = *static_cast<Bytes*>(body);
    bytes.insert(bytes.end(), data, data + size * count);
    // Returning any other count would make libcurl abort the transfer.
    return size * count;
}

bool IsWebAddress(std::string_view url) {
    const auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWith("http://") || startsWith("https://");
}

}

struct HttpRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string postBody;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up. The header list
        // goes last, because libcurl uses it without copying.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, const HttpOptions& options) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), {}, false, options));
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const std::vector<HttpField>& fields,
                                                   HttpOptions options) {
    std::string body;
    for (const HttpField& field : fields) {
        if (!body.empty()) body += '&';
        // Encoding each part keeps a '&' or '=' inside a value from splitting it: a field a with
        // value "b c" becomes a=b+c.
        body += FormEncode(field.name) + '=' + FormEncode(field.value);
    }
    // `options` is a copy, so the caller's headers stay as they were.
    options.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    return std::shared_ptr<HttpRequest>(new HttpRequest(std::move(url), std::move(body), true, options));
}

HttpRequest::HttpRequest(std::string url, std::string postBody, bool post, const HttpOptions& options)
    : m_transfer(std::make_unique<Transfer>()) {
    if (!IsWebAddress(url)) {
        Fail(fmt::format("only http and https addresses are allowed, not \"{}\"", url));
        return;
    }
    InitialiseOnce();
    Transfer& transfer = *m_transfer;
    transfer.url = std::move(url);
    transfer.postBody = std::move(postBody);
    transfer.easy = curl_easy_init();
    transfer.multi = curl_multi_init();
    if (!transfer.easy || !transfer.multi) {
        Fail("the web client has no room for another request");
        return;
    }

    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsWebAddress sees only the first address; this holds redirects to the same schemes.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this pointer, so the request must stay at one address while the transfer
    // lives.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_body);
    // curl_slist_append copies the text, so the temporary string may go.
    for (const HttpField& header : options.headers)
        transfer.headers =
            curl_slist_append(transfer.headers, fmt::format("{}: {}", header.name, header.value).c_str());
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The body is not copied, which is why Transfer owns it for as long as the handle exists.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postBody.size()));
    }
    if (curl_multi_add_handle(transfer.multi, easy) != CURLM_OK)
        Fail("the web client refused the request");
    else
        IsDone();
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Fail(std::string error) {
    m_error = std::move(error);
    m_done = true;
    // Frees errorText as well; `error` is a string of its own, so a message taken from there
    // survives.
    m_transfer.reset();
}

bool HttpRequest::IsDone() {
    if (m_done) return true;
    Transfer& transfer = *m_transfer;
    int running = 0;
    if (curl_multi_perform(transfer.multi, &running) != CURLM_OK) {
        Fail("the web client failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfer.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        // Concerns the transfer alone: a 404 answer still arrives as CURLE_OK and ends with its
        // status, not an error.
        if (result != CURLE_OK) {
            // The buffer has the more detailed message but can be empty, so the general text for
            // the code fills in.
            Fail(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result));
            return true;
        }
        // libcurl writes a long here, so an int must not be passed directly.
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        m_status = static_cast<int>(status);
        m_done = true;
        m_transfer.reset();
        return true;
    }
    return false;
}

std::string FormEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold. Bytes beyond
        // ASCII are escaped one by one, so the two bytes C3 A9 become %C3%A9 in the default
        // locale.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}
