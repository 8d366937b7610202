#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

/// Owns a file descriptor, or the -1 of a failed `open`.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    /// False when closing fails, which is how some file systems report a lost write.
    bool Close() { return !IsOpen() || close(std::exchange(_number, -1)) == 0; }

private:
    int _number;
};

} // namespace platform
