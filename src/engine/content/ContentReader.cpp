/*
 * Runs requested files one after another on its own thread. A path moves from m_queue to m_reading
 * to m_read, each time under m_mutex, until Take removes the result. m_changed serves both
 * directions: it wakes the thread for new work and a waiting Take for results.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>

#include "engine/content/Sandbox.h"
#include "engine/content/Script.h"
#include "engine/object/TypeInfo.h"

namespace Engine {

// m_thread is declared last, so the members that Run uses exist before it starts.
ContentReader::ContentReader(SourceReader readSource, ScriptLimits limits)
    : m_readSource(std::move(readSource)), m_limits(limits), m_thread([this] { Run(); }) {}

ContentReader::~ContentReader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    // Waits for the file being run; those still queued are dropped.
    m_thread.join();
}

void ContentReader::Request(const std::string& path) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_reading == path || m_read.contains(path) || std::ranges::find(m_queue, path) != m_queue.end()) return;
        m_queue.push_back(path);
    }
    m_changed.notify_all();
}

bool ContentReader::IsRequested(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    return m_reading == path || m_read.contains(path) || std::ranges::find(m_queue, path) != m_queue.end();
}

std::optional<ContentReader::Result> ContentReader::Take(const std::string& path, bool wait) {
    std::unique_lock lock(m_mutex);
    const auto isThere = [&] { return m_read.contains(path); };
    const auto isComing = [&] { return m_reading == path || std::ranges::find(m_queue, path) != m_queue.end(); };
    // Also ends when the path is not on its way, so waiting for one never requested returns none
    // at once.
    if (wait) m_changed.wait(lock, [&] { return isThere() || !isComing(); });
    const auto found = m_read.find(path);
    if (found == m_read.end()) return std::nullopt;
    Result result = std::move(found->second);
    m_read.erase(found);
    return result;
}

void ContentReader::Run() {
    Script sandbox(m_limits);
    sandbox.Bind("read_source", [this](const Data& arguments) { return m_readSource(arguments[0].Text()); });
    sandbox.Bind("is_class", [](const Data& arguments) { return FindType(arguments[0].Text()) != nullptr; });
    sandbox.RunTrusted(CONTENT_SANDBOX, "sandbox");

    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            m_reading = m_queue.front();
            m_queue.pop_front();
        }
        Result result;
        try {
            // Read without the lock, as only this thread changes m_reading.
            const Data path = Data::FromList({Data(m_reading)});
            result.data = sandbox.Call("load_content", path);
            sandbox.Call("forget_content", path);
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the program, so it travels as
            // text to whoever takes the result.
            result.error = error.what();
        }
        {
            const std::lock_guard lock(m_mutex);
            // Stored and cleared under one lock; in between, a waiting Take would see the path
            // neither there nor coming and give up.
            m_read[m_reading] = std::move(result);
            m_reading.clear();
        }
        m_changed.notify_all();
    }
}

}
