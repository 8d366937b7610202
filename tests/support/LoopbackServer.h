#pragma once

#include "platform/Descriptor.h"

#include <map>
#include <string>
#include <thread>

/// A tiny HTTP server on this machine. It answers the paths that it was given ("/KT9.db") and 404 to all others.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> pages);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT". Once the server is gone, that is a dead address.
    const std::string& Url() const { return _url; }

private:
    void Serve() const;
    void Answer(int client) const;

    std::map<std::string, std::string> _pages;
    platform::Descriptor _socket;
    std::string _url;
    std::thread _thread;
};
