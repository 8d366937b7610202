/*
 * Serves a fixed set of pages over HTTP on a loopback port, one connection at a time on a thread
 * of its own. The socket listens and the address is known before the thread starts, so a client
 * may connect as soon as the constructor returns. Each request is read up to its blank line and
 * then gets a redirect, a page or a 404, or else the unending treatment that the pace asks for.
 * Destruction raises a flag and shuts the socket down, which ends the loops so that the thread can
 * be joined.
 */
#include "support/LoopbackServer.h"

#include <cerrno>
#include <cstdlib>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>

LoopbackServer::LoopbackServer(std::map<std::string, std::string> pages, Pace pace,
                               std::map<std::string, std::string> moved)
    : _pages(std::move(pages)),
      _pace(pace),
      _moved(std::move(moved)),
      _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The developer's proxy cannot reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port is left at zero, so the system picks a free one; getsockname then writes it back
    // into `address` for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket.Number(), generic, size) != 0 || listen(_socket.Number(), SOMAXCONN) != 0 ||
        getsockname(_socket.Number(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "listening on loopback");
    }
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    _stopping = true;
    // Wakes a blocked accept, which then fails and lets Serve return. The descriptor itself stays
    // in place until the thread has been joined.
    shutdown(_socket.Number(), SHUT_RDWR);
    _thread.join();
}

void LoopbackServer::Serve() const {
    while (true) {
        const platform::Descriptor client(accept(_socket.Number(), nullptr, nullptr));
        if (!client.IsOpen()) {
            return;
        }
        Answer(client.Number());
    }
}

void LoopbackServer::Answer(int client) const {
    // A client that never speaks must not hang the test.
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string request;
    for (char letter = 0; !request.ends_with("\r\n\r\n"); request += letter) {
        // Reading byte by byte stops exactly at the blank line. The five seconds apply to each
        // byte, and a client that leaves or falls silent earlier is not counted as a request.
        if (recv(client, &letter, 1, 0) != 1) {
            return;
        }
    }
    ++_requests;
    if (_pace != Pace::Whole) {
        Stream(client);
        return;
    }
    // For "GET /KT9.db HTTP/1.1" the path starts at 4 and the next space is at 11, which leaves
    // "/KT9.db".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    if (const auto move = _moved.find(path); move != _moved.end()) {
        const std::string reply = fmt::format(
            "HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", move->second);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        return;
    }
    const auto page = _pages.find(path);
    const bool found = page != _pages.end();
    const std::string body = found ? page->second : "No such page";
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                          found ? "200 OK" : "404 Not Found", body.size(), body);
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

void LoopbackServer::Stream(int client) const {
    using namespace std::chrono_literals;
    if (_pace == Pace::Silent) {
        // Until the client goes: the answer to a read on a socket that it closed.
        const timeval moment{.tv_usec = 20000};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &moment, sizeof moment);
        char letter = 0;
        // A timeout returns -1 and not 0, so the loop wakes every 20 ms to look at _stopping.
        while (!_stopping && recv(client, &letter, 1, 0) != 0) {
        }
        return;
    }
    const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const std::string piece(_pace == Pace::Trickle ? 1 : 1 << 16, 'x');
    // With MSG_NOSIGNAL, a client that has gone makes send fail, where SIGPIPE would end the whole
    // test process.
    bool sent = send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    while (sent && !_stopping) {
        sent = send(client, piece.data(), piece.size(), MSG_NOSIGNAL) > 0;
        if (_pace == Pace::Trickle) {
            std::this_thread::sleep_for(10ms);
        }
    }
}
