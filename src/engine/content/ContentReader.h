#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/content/Data.h"
#include "engine/content/Script.h"

namespace Engine {

/// Runs content files ahead of need, on a thread of its own with a sandbox of its own, so that a large file (a tile of
/// a streamed world) costs the frame nothing. It gives plain Data, which the AssetLibrary takes in on the main thread.
/// The sandbox keeps what files require, but lets each requested file's own result go once it has been handed on.
class ContentReader {
public:
    /// The text of a content file, or nil; called on the reader's thread.
    using SourceReader = std::function<Data(const std::string& path)>;

    struct Result {
        Data data;
        std::string error;  ///< Empty when the file ran.
    };

    ContentReader(SourceReader readSource, ScriptLimits limits);
    ~ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    /// Paths as the library keys them. Asking again for a path still on its way does nothing.
    void Request(const std::string& path);
    bool IsRequested(const std::string& path) const;
    /// The result once it is there, which is then forgotten here; with `wait`, waits for it.
    std::optional<Result> Take(const std::string& path, bool wait);

private:
    void Run();

    SourceReader m_readSource;
    ScriptLimits m_limits;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;
    std::string m_reading;
    std::map<std::string, Result> m_read;
    bool m_stopping = false;
    std::thread m_thread;
};

}
