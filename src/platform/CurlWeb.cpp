#include "platform/CurlWeb.h"

#include "engine/Error.h"

#include <array>
#include <curl/curl.h>
#include <dlfcn.h>

namespace platform {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 15;
constexpr long kRedirects = 8;

/// libcurl, and the two dozen libraries behind it, are loaded when the first URL is read: most launches read none,
/// and mapping them all at start costs megabytes and time. These are the functions used, each with its pointer.
#define CURL_FUNCTIONS(USE)                                                                                            \
    USE(curl_global_init, globalInit)                                                                                  \
    USE(curl_easy_init, easyInit)                                                                                      \
    USE(curl_easy_cleanup, easyCleanup)                                                                                \
    USE(curl_easy_setopt, easySetopt)                                                                                  \
    USE(curl_easy_strerror, easyStrerror)                                                                              \
    USE(curl_multi_init, multiInit)                                                                                    \
    USE(curl_multi_cleanup, multiCleanup)                                                                              \
    USE(curl_multi_add_handle, multiAddHandle)                                                                         \
    USE(curl_multi_remove_handle, multiRemoveHandle)                                                                   \
    USE(curl_multi_perform, multiPerform)                                                                              \
    USE(curl_multi_info_read, multiInfoRead)                                                                           \
    USE(curl_multi_strerror, multiStrerror)

struct Curl {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the arguments are a function's name and a member's.
#define CURL_POINTER(function, pointer) decltype(&function) pointer = nullptr;
    CURL_FUNCTIONS(CURL_POINTER)
#undef CURL_POINTER
    /// Why libcurl cannot be used, if it cannot.
    std::string failure;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

Curl LoadAndStartCurl() {
    Curl curl;
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        curl.failure = dlerror();
        return curl;
    }
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (function == nullptr && curl.failure.empty()) {
            curl.failure = std::string(kCurlLibrary) + " has no " + name;
        }
    };
#define CURL_FIND(function, pointer) find(curl.pointer, #function);
    CURL_FUNCTIONS(CURL_FIND)
#undef CURL_FIND
    if (curl.failure.empty()) {
        if (const CURLcode started = curl.globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
            curl.failure = curl.easyStrerror(started);
        }
    }
    return curl;
}

/// Loads and starts libcurl the first time. Throws, naming what is wrong, when it cannot be used.
const Curl& StartedCurl(const std::string& url) {
    static const Curl kCurl = LoadAndStartCurl();
    if (!kCurl.failure.empty()) {
        throw engine::Error("Cannot read " + url + ": " + kCurl.failure);
    }
    return kCurl;
}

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
    CurlRequest(const Curl& curl, const std::string& url)
        : _curl(curl), _multi(curl.multiInit(), curl.multiCleanup), _easy(curl.easyInit(), curl.easyCleanup) {
        if (!_multi || !_easy) {
            throw engine::Error("Cannot start reading " + url);
        }
        CURL* easy = _easy.get();
        _curl.easySetopt(easy, CURLOPT_URL, url.c_str());
        _curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        _curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        _curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetopt(easy, CURLOPT_MAXREDIRS, kRedirects);
        _curl.easySetopt(easy, CURLOPT_FAILONERROR, 1L);
        _curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        _curl.easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        _curl.easySetopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        _curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abandoned or timed-out read waits for its name look-up.
        _curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        _curl.easySetopt(easy, CURLOPT_ERRORBUFFER, _detail.data());
        _curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, Append);
        _curl.easySetopt(easy, CURLOPT_WRITEDATA, &_body);
        Check(_curl.multiAddHandle(_multi.get(), easy));
    }

    ~CurlRequest() override { _curl.multiRemoveHandle(_multi.get(), _easy.get()); }

    bool Poll() override {
        if (_done) {
            return true;
        }
        int count = 0;
        Check(_curl.multiPerform(_multi.get(), &count));
        if (const CURLMsg* message = _curl.multiInfoRead(_multi.get(), &count)) {
            _done = true;
            if (const CURLcode result = message->data.result; result != CURLE_OK) {
                Fail(_detail[0] != '\0' ? _detail.data() : _curl.easyStrerror(result));
            }
        }
        return _done;
    }

    const std::string& ErrorText() const override { return _errorText; }
    const std::string& Body() const override { return _body; }

private:
    void Check(CURLMcode result) {
        if (result != CURLM_OK) {
            Fail(_curl.multiStrerror(result));
        }
    }

    void Fail(const char* reason) {
        _done = true;
        _errorText = reason;
        _body.clear();
    }

    const Curl& _curl;
    bool _done = false;
    std::string _errorText;
    std::string _body;
    std::array<char, CURL_ERROR_SIZE> _detail{};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy;
};

} // namespace

std::unique_ptr<engine::WebRequest> CurlWeb::Get(const std::string& url) {
    return std::make_unique<CurlRequest>(StartedCurl(url), url);
}

} // namespace platform
