/*
 * Reads a URL through libcurl in small steps that the caller drives. `CurlWeb::Get` loads the
 * library on first use and makes a `CurlRequest`, whose constructor sets up the transfer and whose
 * `Poll` moves it on, while `Append` collects the body. A library that cannot be used is thrown
 * from `Get`; trouble with the read itself ends the request through `Fail`, and shows as an error
 * text and an empty body.
 */
#include "platform/CurlWeb.h"

#include "engine/Error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <optional>
#include <sys/stat.h>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A `long`, because `curl_easy_setopt` is variadic and takes its number as one without converting
// it.
constexpr long kRedirects = 8;

/// libcurl, and the two dozen libraries behind it, are loaded when the first URL is read: most launches read none,
/// and mapping them all at start costs megabytes and time. These are the functions used, each with its pointer.
#define CURL_FUNCTIONS(USE)                                                                                            \
    USE(curl_global_init, globalInit)                                                                                  \
    USE(curl_easy_init, easyInit)                                                                                      \
    USE(curl_easy_cleanup, easyCleanup)                                                                                \
    USE(curl_easy_setopt, easySetopt)                                                                                  \
    USE(curl_easy_strerror, easyStrerror)                                                                              \
    USE(curl_easy_getinfo, easyGetinfo)                                                                                \
    USE(curl_multi_init, multiInit)                                                                                    \
    USE(curl_multi_cleanup, multiCleanup)                                                                              \
    USE(curl_multi_add_handle, multiAddHandle)                                                                         \
    USE(curl_multi_remove_handle, multiRemoveHandle)                                                                   \
    USE(curl_multi_perform, multiPerform)                                                                              \
    USE(curl_multi_info_read, multiInfoRead)                                                                           \
    USE(curl_multi_strerror, multiStrerror)

// The list above is expanded twice, here into members and in `LoadAndStartCurl` into look-ups, so
// a further function needs only a row there. `decltype` takes each pointer's type from curl's own
// header.
struct Curl {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the arguments are a function's name and a member's.
#define CURL_POINTER(function, pointer) decltype(&function) pointer = nullptr;
    CURL_FUNCTIONS(CURL_POINTER)
#undef CURL_POINTER
    /// Why libcurl cannot be used, if it cannot.
    std::string failure;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

// Reports trouble in `failure` instead of throwing, so that the result can be kept either way. The
// library is not closed again, since the pointers lead into it.
Curl LoadAndStartCurl() {
    Curl curl;
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        curl.failure = dlerror();
        return curl;
    }
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        // Only the first name that is not found is reported; later ones leave the text alone.
        if (function == nullptr && curl.failure.empty()) {
            curl.failure = std::string(kCurlLibrary) + " has no " + name;
        }
    };
#define CURL_FIND(function, pointer) find(curl.pointer, #function);
    CURL_FUNCTIONS(CURL_FIND)
#undef CURL_FIND
    if (curl.failure.empty()) {
        // Reached only when every look-up succeeded, so neither this pointer nor `easyStrerror`
        // can be null.
        if (const CURLcode started = curl.globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
            curl.failure = curl.easyStrerror(started);
        }
    }
    return curl;
}

/// Loads and starts libcurl the first time. Throws, naming what is wrong, when it cannot be used.
const Curl& StartedCurl(const std::string& url) {
    // Initialised once, even if several threads come here together. A failed load is kept too:
    // each later read throws the same reason without trying again.
    static const Curl kCurl = LoadAndStartCurl();
    if (!kCurl.failure.empty()) {
        throw engine::Error("Cannot read " + url + ": " + kCurl.failure);
    }
    return kCurl;
}

std::string Duration(std::chrono::milliseconds limit) {
    // 30000 ms reads "30 s" and 1500 ms reads "1.5 s".
    return fmt::format("{:g} s", std::chrono::duration<double>(limit).count());
}

std::string Size(std::size_t bytes) {
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    // Only whole mebibytes are shortened: 67108864 gives "64 MiB", while 1000 gives "1000 bytes".
    return bytes % kMebibyte == 0 ? fmt::format("{} MiB", bytes / kMebibyte) : fmt::format("{} bytes", bytes);
}

/// What an HTTP error status means to a player.
std::string Status(long status) {
    // The particular codes are tested before the range, and what is left over, such as 400 or 429,
    // counts as refused.
    const char* meaning = status == 404 || status == 410   ? "there is no such file"
                          : status == 401 || status == 403 ? "it may not be read"
                          : status >= 500                  ? "the server failed"
                                                           : "the server refused it";
    return fmt::format("the server answered {}: {}", status, meaning);
}

bool IsHexDigit(char letter) {
    // The cast matters where `char` is signed: a negative value other than EOF is undefined for
    // `isxdigit`.
    return std::isxdigit(static_cast<unsigned char>(letter)) != 0;
}

constexpr std::string_view kFileScheme = "file://";

/// Whether `url` begins with `scheme`, which is given in lower case, in either case.
bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char letter) {
               return wanted == std::tolower(static_cast<unsigned char>(letter));
           });
}

/// The path of a file URL ("file:///a%20b" or "file://localhost/a%20b"), as curl opens it.
std::optional<std::string> FilePath(const std::string& url) {
    const bool isFile = HasScheme(url, kFileScheme);
    const std::size_t start = isFile ? url.find('/', kFileScheme.size()) : std::string::npos;
    if (start == std::string::npos) {
        return std::nullopt;
    }
    // Without a query or fragment the count is far past the end, and `substr` cuts it to what is
    // there.
    const std::string encoded = url.substr(start, url.find_first_of("?#", start) - start);
    std::string path;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        // A percent sign without two hex digits after it is kept as it stands, so "50%" stays
        // "50%".
        if (encoded[at] == '%' && at + 2 < encoded.size() && IsHexDigit(encoded[at + 1]) &&
            IsHexDigit(encoded[at + 2])) {
            path += static_cast<char>(std::stoi(encoded.substr(at + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step skips the percent sign.
            at += 2;
        } else {
            path += encoded[at];
        }
    }
    return path;
}

// What `Append` fills. The size of `bytes` never exceeds `limit`, and `outOfMemory` tells apart
// the two ways in which `Append` cuts a read short.
struct Received {
    std::string bytes;
    std::size_t limit = 0;
    bool outOfMemory = false;
};

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* target) {
    // No exception may cross curl. A short count fails the read.
    auto& body = *static_cast<Received*>(target);
    // Compared with the room left, which cannot go below zero because nothing is appended past the
    // limit. With a limit of 100 and 90 bytes held, a block of 10 fits and one of 11 ends the
    // read.
    if (size * count > body.limit - body.bytes.size()) {
        return 0;
    }
    try {
        body.bytes.append(bytes, size * count);
        return size * count;
    } catch (const std::bad_alloc&) {
        body.outOfMemory = true;
        return 0;
    }
}

// One read, with a multi handle of its own so that it can advance without blocking. Once `_done`
// is set it does not change again, and an empty `_errorText` then means success. curl keeps the
// addresses of `_body` and `_detail`, so the object must stay where it was made.
class CurlRequest : public engine::WebRequest {
public:
    CurlRequest(const Curl& curl, const std::string& url, const CurlWeb::Limits& limits)
        : _curl(curl),
          _limits(limits),
          _start(Clock::now()),
          _lastByte(_start),
          _multi(curl.multiInit(), curl.multiCleanup),
          _easy(curl.easyInit(), curl.easyCleanup) {
        if (!_multi || !_easy) {
            throw engine::Error("Cannot start reading " + url);
        }
        _body.limit = limits.bytes;
        // curl would wait in its first poll, for ever, for a writer to a FIFO.
        struct stat status {};
        // A directory is turned away here as well. If `stat` fails, the read goes on, and curl
        // reports what it finds when it opens the file.
        if (const auto path = FilePath(url); path && stat(path->c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            Fail("it is not a regular file");
            return;
        }
        CURL* easy = _easy.get();
        // The options must be set before the handle joins the multi handle at the end.
        _curl.easySetopt(easy, CURLOPT_URL, url.c_str());
        _curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Narrower than the line above: a file may be asked for directly but not reached through a
        // redirect.
        _curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        _curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetopt(easy, CURLOPT_MAXREDIRS, kRedirects);
        // Turns a status of 400 or more into `CURLE_HTTP_RETURNED_ERROR`, which `Reason` explains.
        // Otherwise the server's error page would arrive as the body.
        _curl.easySetopt(easy, CURLOPT_FAILONERROR, 1L);
        // A body that is said to be too large fails before it comes. One that does not say is cut off by `Append`.
        _curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
        // Keeps curl from using signals for its time limits, which would affect the whole process.
        _curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abandoned or timed-out read waits for its name look-up.
        _curl.easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
        _curl.easySetopt(easy, CURLOPT_ERRORBUFFER, _detail.data());
        _curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, Append);
        _curl.easySetopt(easy, CURLOPT_WRITEDATA, &_body);
        // A failure here does not throw; the first `Poll` returns true and `ErrorText` has the
        // reason.
        Check(_curl.multiAddHandle(_multi.get(), easy));
    }

    // The easy handle has to leave the multi handle before either is cleaned up, which the members
    // do after this body.
    ~CurlRequest() override { _curl.multiRemoveHandle(_multi.get(), _easy.get()); }

    // Does the work that is possible now and returns whether the read has ended, well or badly.
    // Nothing advances between calls, and the time limits are noticed only here.
    bool Poll() override {
        if (_done) {
            return true;
        }
        int count = 0;
        const std::size_t before = _body.bytes.size();
        Check(_curl.multiPerform(_multi.get(), &count));
        // `Check` may just have failed the request, and its reason must not be replaced by a later
        // one.
        if (_done) {
            return true;
        }
        // Asked before the limits are looked at, so a read that completes in this step counts even
        // if its time has just run out. `count` is used again only because the call needs
        // somewhere to write.
        if (const CURLMsg* message = _curl.multiInfoRead(_multi.get(), &count)) {
            _done = true;
            if (const CURLcode result = message->data.result; result != CURLE_OK) {
                Fail(Reason(result));
            }
            return true;
        }
        const Clock::time_point now = Clock::now();
        // Only bytes of the body count as progress. Headers and redirects do not restart the stall
        // limit.
        if (_body.bytes.size() != before) {
            _lastByte = now;
        }
        // The two limits are kept here rather than by curl, which would give both the same words.
        if (now - _start > _limits.total) {
            // Tested first, so it gives the reason when both limits have passed. With 30 s and 10
            // s, a server that sends a byte every 9 s never stalls, but fails at the first poll
            // after 30 s.
            Fail("it did not arrive within " + Duration(_limits.total));
        } else if (now - _lastByte > _limits.stall) {
            // The text is built before `Fail` runs, so the body still shows whether anything had
            // arrived.
            Fail((_body.bytes.empty() ? "the server did not answer for " : "the server sent nothing more for ") +
                 Duration(_limits.stall));
        }
        return _done;
    }

    const std::string& ErrorText() const override { return _errorText; }
    // Holds only what has come so far until `Poll` returns true.
    const std::string& Body() const override { return _body.bytes; }

private:
    void Check(CURLMcode result) {
        if (result != CURLM_OK) {
            Fail(std::string("the download cannot go on: ") + _curl.multiStrerror(result));
        }
    }

    /// curl's own words say what failed inside curl; these say what is wrong with the address.
    std::string Reason(CURLcode result) const {
        switch (result) {
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_OUT_OF_MEMORY:
            // `Append` gives curl the same short count for a full body and for a failed
            // allocation; the flag tells which it was.
            if (_body.outOfMemory || result == CURLE_OUT_OF_MEMORY) {
                return "there is not enough memory for it";
            }
            return "it is larger than " + Size(_limits.bytes);
        case CURLE_HTTP_RETURNED_ERROR: {
            long status = 0;
            _curl.easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            return Status(status);
        }
        case CURLE_UNSUPPORTED_PROTOCOL:
            return Unsupported();
        case CURLE_URL_MALFORMAT:
            return "it is not a valid address";
        case CURLE_COULDNT_RESOLVE_HOST:
            return "there is no server of that name";
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "there is no proxy of that name";
        case CURLE_COULDNT_CONNECT:
            return "nothing answers at that address";
        case CURLE_OPERATION_TIMEDOUT:
            return "the server did not answer in time";
        case CURLE_FILE_COULDNT_READ_FILE:
            return "there is no such file, or it cannot be read";
        case CURLE_TOO_MANY_REDIRECTS:
            return "it is sent on to other addresses too many times";
        case CURLE_GOT_NOTHING:
            return "the server closed the connection without an answer";
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return "the connection broke off before the end";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "the server's certificate cannot be trusted";
        case CURLE_SSL_CONNECT_ERROR:
            return "no secure connection can be made with the server";
        default:
            // `_detail` starts zeroed, so an empty first character means that curl wrote no
            // details, and its general text for the code is used.
            return _detail[0] != '\0' ? _detail.data() : _curl.easyStrerror(result);
        }
    }

    /// Only a web address is followed from a server's answer: a file address there is the server's doing.
    std::string Unsupported() const {
        long redirects = 0;
        const char* reached = nullptr;
        // With no redirect the address asked for is itself at fault. The other texts need both a
        // redirect and the address that it led to.
        if (_curl.easyGetinfo(_easy.get(), CURLINFO_REDIRECT_COUNT, &redirects) != CURLE_OK || redirects == 0 ||
            _curl.easyGetinfo(_easy.get(), CURLINFO_EFFECTIVE_URL, &reached) != CURLE_OK || reached == nullptr) {
            return "only http, https and file addresses can be read";
        }
        return HasScheme(reached, kFileScheme) ? "the server sends it on to a file address, which is not followed"
                                               : "the server sends it on to an address that is neither http nor https";
    }

    // Ends the read for good. Part of a body is never handed out: it is dropped, and its memory is
    // given back at once rather than with the request.
    void Fail(std::string reason) {
        _done = true;
        _errorText = std::move(reason);
        _body.bytes.clear();
        _body.bytes.shrink_to_fit();
    }

    const Curl& _curl;
    CurlWeb::Limits _limits;
    Clock::time_point _start;
    Clock::time_point _lastByte;
    bool _done = false;
    std::string _errorText;
    Received _body;
    std::array<char, CURL_ERROR_SIZE> _detail{};
    // Members are destroyed from the last up: first the easy handle, then the multi handle, then
    // the buffers that curl was given. Moving these above `_body` or `_detail` would leave curl
    // with dead addresses while it cleans up.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy;
};

} // namespace

std::unique_ptr<engine::WebRequest> CurlWeb::Get(const std::string& url) {
    // The request keeps a reference to the loaded functions, which are static and so outlive it.
    return std::make_unique<CurlRequest>(StartedCurl(url), url, _limits);
}

} // namespace platform
