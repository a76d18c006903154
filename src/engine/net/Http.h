#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Bytes.h"

namespace Engine {

/// One field of a form or one header, in the order given.
struct HttpField {
    std::string name;
    std::string value;
};

struct HttpOptions {
    std::vector<HttpField> headers;
    std::chrono::milliseconds timeout{20'000};
    std::chrono::milliseconds connectTimeout{8'000};
    /// Off for a request whose headers must reach its own address only.
    bool followRedirects = true;
};

/// A web request that runs beside the frame. It moves on whenever it is asked about, so a routine that polls it once a
/// frame never waits inside one. Only http and https addresses are followed, redirects included.
class HttpRequest {
public:
    static std::shared_ptr<HttpRequest> Get(std::string url, const HttpOptions& options = {});
    /// A post of the fields as application/x-www-form-urlencoded, in their order.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const std::vector<HttpField>& fields,
                                                 HttpOptions options = {});

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Moves the transfer on; true once it has ended, either way.
    bool IsDone();
    /// The final status code, 0 until there is one.
    int Status() const { return m_status; }
    /// Why the transfer failed, empty when it got a reply. A reply of any status is not an error here.
    const std::string& Error() const { return m_error; }
    /// A reply arrived and its status is 200 to 299.
    bool Succeeded() const { return m_done && m_error.empty() && m_status >= 200 && m_status <= 299; }
    const Bytes& Body() const { return m_body; }
    std::string_view Text() const { return AsText(m_body); }

private:
    struct Transfer;

    HttpRequest(std::string url, std::string postBody, bool post, const HttpOptions& options);
    void Fail(std::string error);

    std::unique_ptr<Transfer> m_transfer;
    Bytes m_body;
    std::string m_error;
    int m_status = 0;
    bool m_done = false;
};

/// Percent-encodes all but letters, digits and "-._~", and writes blanks as "+", as forms do.
std::string FormEncode(std::string_view text);

}
