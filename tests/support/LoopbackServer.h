#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small web server on 127.0.0.1 for tests of the web client. It runs on its own thread from construction to
/// destruction, answers each request with what the reply function gives, and stops by itself after `lifetime`.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  ///< Names in lower case.
        std::string body;

        /// The fields of a form body, in order, decoded.
        std::vector<std::pair<std::string, std::string>> Form() const;
        std::string Field(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        /// The body alone, without a status line or headers: a reply that is no reply.
        bool raw = false;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> reply,
                            std::chrono::seconds lifetime = std::chrono::seconds(60));
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by the path.
    std::string Address(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

private:
    void Serve(std::chrono::steady_clock::time_point deadline);
    void Answer(int connection);

    std::function<Reply(const Request&)> m_reply;
    int m_port = 0;  ///< Before the socket, whose binding sets it.
    int m_socket = -1;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

/// A port on 127.0.0.1 at which nothing listens, for as long as it lives.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    std::string Address(const std::string& path = "/") const;

private:
    int m_port = 0;
    int m_socket = -1;
};
