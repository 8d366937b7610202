#pragma once

#include "platform/Descriptor.h"

#include <atomic>
#include <map>
#include <string>
#include <thread>

/// A tiny HTTP server on this machine. It answers the paths that it was given ("/KT9.db"), sends those that it was
/// told are moved on to their new addresses, and answers 404 to all others.
class LoopbackServer {
public:
    /// How the pages are sent.
    enum class Pace {
        Whole,
        /// Nothing at all after the request.
        Silent,
        /// A byte every few milliseconds, for ever.
        Trickle,
        /// As fast as the client takes them, for ever, with no length given.
        Endless,
    };

    explicit LoopbackServer(std::map<std::string, std::string> pages, Pace pace = Pace::Whole,
                            std::map<std::string, std::string> moved = {});
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT". Once the server is gone, that is a dead address.
    const std::string& Url() const { return _url; }
    /// How many requests came, whatever for.
    int Requests() const { return _requests; }

private:
    void Serve() const;
    void Answer(int client) const;
    void Stream(int client) const;

    std::map<std::string, std::string> _pages;
    Pace _pace;
    std::map<std::string, std::string> _moved;
    platform::Descriptor _socket;
    std::string _url;
    mutable std::atomic<int> _requests = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};
