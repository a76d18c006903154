/*
 * Serves HTTP on the loopback interface from a thread of its own, so that a test can give canned
 * replies and look at what was asked. The constructor binds and listens before the thread starts,
 * so a client may connect as soon as it returns. The thread takes one connection at a time, reads
 * the request, gets the reply from the test's function, records the request and answers. Only the
 * list of requests is shared under the mutex. ClosedPort uses the same binding but never listens.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// Gives an open socket that the caller must close, and writes its port to the reference. Port 0
// lets the system pick a free one, which getsockname then reads back, so servers in parallel tests
// do not collide.
int BindLoopback(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) throw std::runtime_error("no socket for the loopback server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(socket);
        throw std::runtime_error("the loopback server cannot bind");
    }
    port = ntohs(address.sin_port);
    return socket;
}

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign with fewer than two characters
// after it is kept as it is.
std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}

// Splits before decoding, so an encoded "&" or "=" stays inside its field. Order and repeated
// names are kept; "a=1&b" gives a with "1" and b with an empty value.
std::vector<std::pair<std::string, std::string>> LoopbackServer::Request::Form() const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string_view pair = std::string_view(body).substr(start, end - start);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(Decode(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : Decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// The first field of that name wins. The marker tells a missing field from an empty one.
std::string LoopbackServer::Request::Field(const std::string& name) const {
    for (const auto& [key, value] : Form())
        if (key == name) return value;
    return "(absent)";
}

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> reply, std::chrono::seconds lifetime)
    : m_reply(std::move(reply)), m_socket(BindLoopback(m_port)) {
    if (listen(m_socket, 8) != 0) throw std::runtime_error("the loopback server cannot listen");
    m_thread = std::thread([this, deadline = std::chrono::steady_clock::now() + lifetime] { Serve(deadline); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the flag ends the loop, the join waits for an answer under way, and only
    // then is the socket closed that the thread was polling.
    m_stopping = true;
    m_thread.join();
    close(m_socket);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackServer::Serve(std::chrono::steady_clock::time_point deadline) {
    while (!m_stopping && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{m_socket, POLLIN, 0};
        // Waits 20 milliseconds at most, so that the flag and the deadline are looked at even when
        // nobody connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Answer(connection);
        close(connection);
    }
}

void LoopbackServer::Answer(int connection) {
    // Reads the head, then as much of the body as it announces, each read bounded in time.
    std::string received;
    std::size_t headEnd = std::string::npos, wanted = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        // Done when the head, the four characters of the blank line and the announced body are
        // there. With no length announced, the head alone is enough.
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted) break;
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        char buffer[8192];
        const ssize_t count = read(connection, buffer, sizeof buffer);
        if (count <= 0) break;
        received.append(buffer, static_cast<std::size_t>(count));
        // Searches all that has been received, so an end of head split between two reads is still
        // found. Once found it is not looked for again.
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
            std::string head = received.substr(0, headEnd);
            std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
            if (const std::size_t at = head.find("content-length:"); at != std::string::npos)
                wanted = std::stoul(head.substr(at + 15));
        }
    }
    // A client that left or stalled before its head was complete gets no reply and is not
    // recorded.
    if (headEnd == std::string::npos) return;

    Request request;
    std::size_t lineEnd = received.find("\r\n");
    const std::string first = received.substr(0, lineEnd);
    // For "POST /a HTTP/1.1" the spaces are at 4 and 7, which gives "POST" and the two characters
    // "/a".
    const std::size_t space = first.find(' '), second = first.find(' ', space + 1);
    request.method = first.substr(0, space);
    request.path = first.substr(space + 1, second - space - 1);
    // The last header ends at headEnd itself, so the next start lies beyond it and the loop stops.
    for (std::size_t start = lineEnd + 2; start < headEnd; start = lineEnd + 2) {
        lineEnd = received.find("\r\n", start);
        const std::string line = received.substr(start, lineEnd - start);
        const std::size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        // Names are stored in lower case and must be looked up so. A repeated header keeps its
        // last value.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers[name] = value;
    }
    // Leaves out whatever came after the announced length; it is shorter than that if the client
    // stopped early.
    request.body = received.substr(headEnd + 4, wanted);

    // Runs on the server's thread, outside the lock, so the function may itself call Requests().
    // What it touches in the test must bear that.
    const Reply reply = m_reply(request);
    {
        const std::lock_guard lock(m_mutex);
        // Recorded before anything is sent, so a client that has its reply will find the request
        // in the list.
        m_requests.push_back(request);
    }
    // A raw reply goes out exactly as given, without status line or headers, so the test controls
    // each byte.
    const std::string response =
        reply.raw ? reply.body
                  : fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", reply.status,
                                reply.body.size(), reply.body);
    for (std::size_t sent = 0; sent < response.size();) {
        // A write may take only part of the data, so the rest is offered again until all is sent
        // or the write fails.
        const ssize_t count = write(connection, response.data() + sent, response.size() - sent);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
}

// Holding the port bound keeps others from taking it, while a connection to it is refused because
// nothing listens.
ClosedPort::ClosedPort() : m_socket(BindLoopback(m_port)) {}

ClosedPort::~ClosedPort() {
    close(m_socket);
}

std::string ClosedPort::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}
