#include "platform/CurlWeb.h"

#include "engine/Error.h"

#include <array>
#include <curl/curl.h>

namespace platform {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 15;
constexpr long kRedirects = 8;

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* body) {
    try {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    } catch (const std::bad_alloc&) {
        // No exception may cross curl. A short count fails the read.
        return 0;
    }
}

class CurlRequest : public engine::WebRequest {
public:
    explicit CurlRequest(const std::string& url) {
        if (!_multi || !_easy) {
            throw engine::Error("Cannot start reading " + url);
        }
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abandoned or timed-out read waits for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _detail.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
        Check(curl_multi_add_handle(_multi.get(), easy));
    }

    ~CurlRequest() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    bool Poll() override {
        if (_done) {
            return true;
        }
        int count = 0;
        Check(curl_multi_perform(_multi.get(), &count));
        if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            _done = true;
            if (const CURLcode result = message->data.result; result != CURLE_OK) {
                Fail(_detail[0] != '\0' ? _detail.data() : curl_easy_strerror(result));
            }
        }
        return _done;
    }

    const std::string& ErrorText() const override { return _errorText; }
    const std::string& Body() const override { return _body; }

private:
    void Check(CURLMcode result) {
        if (result != CURLM_OK) {
            Fail(curl_multi_strerror(result));
        }
    }

    void Fail(const char* reason) {
        _done = true;
        _errorText = reason;
        _body.clear();
    }

    bool _done = false;
    std::string _errorText;
    std::string _body;
    std::array<char, CURL_ERROR_SIZE> _detail{};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

std::unique_ptr<engine::WebRequest> CurlWeb::Get(const std::string& url) {
    // Most launches read no URL, so they don't pay for this.
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kStarted != CURLE_OK) {
        throw engine::Error("Cannot read " + url + ": " + curl_easy_strerror(kStarted));
    }
    return std::make_unique<CurlRequest>(url);
}

} // namespace platform
