#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One read of a URL. Destroying it abandons the read.
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Advances the read without blocking; true once it has succeeded or failed.
    virtual bool Poll() = 0;
    /// Empty after a success.
    virtual const std::string& ErrorText() const = 0;
    virtual const std::string& Body() const = 0;
};

class Web {
public:
    virtual ~Web() = default;
    virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    /// Text events come only while this is on.
    virtual void SetTextEntry(bool on) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Opens an address that `IsWebAddress` accepts, never through a shell. A failure is logged.
    virtual void Open(const std::string& url) = 0;

    static bool IsWebAddress(const std::string& url) {
        return url.starts_with("http://") || url.starts_with("https://");
    }
};

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    /// Calls `done` when the check is over, whatever it found.
    virtual void CheckDependencies(std::function<void()> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace engine
