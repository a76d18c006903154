/*
 * Reads, replaces, lists and removes files through POSIX calls and std::filesystem. WriteFile
 * never writes to the target itself: it fills and flushes a temporary file, renames that over the
 * target and then tries to flush the folder. OpenFile closes its descriptor on every way out, and
 * Fail turns errno into the exception. The listings swallow errors instead.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so nothing that could change it may come between
// the failed call and this one.
[[noreturn]] void Fail(const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (m_descriptor < 0) Fail(path);
    }
    ~OpenFile() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return m_descriptor; }

    /// Some file systems report a failed write only here.
    void Close(const std::string& path) {
        // The descriptor is given up before the result is known: after a failed close the
        // destructor must not close the same number again.
        if (close(std::exchange(m_descriptor, -1)) != 0) Fail(path);
    }

private:
    int m_descriptor;
};

void WriteAndFlush(const std::string& path, ByteView bytes) {
    // O_TRUNC empties what an interrupted write left behind; O_NOFOLLOW refuses a link under this
    // name.
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        // A count of 0 sets no errno, so one is supplied; retrying could loop forever.
        if (written == 0) Fail(path, ENOSPC);
        if (written < 0 && errno != EINTR) Fail(path);
        if (written > 0) bytes = bytes.subspan(std::size_t(written));
    }
    // Must come before the rename, or a power cut could leave the final name on incomplete data.
    if (fsync(file.Descriptor()) != 0) Fail(path);
    file.Close(path);
}

/// Makes a rename survive a power cut. Not every file system can, and the file is in place either way.
void TryToFlushFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

template <class Filter>
std::vector<std::string> List(const std::string& folder, Filter accepts) {
    std::vector<std::string> paths;
    std::error_code error;
    // An error ends the walk, and what was found until then is returned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (accepts(entry->path())) paths.push_back(entry->path().generic_string());
    // Folder entries come in no particular order.
    std::ranges::sort(paths);
    return paths;
}

}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Bytes ReadFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a writer if the path names a pipe.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0) Fail(path);
    if (std::size_t(status.st_size) > MAX_FILE_BYTES) Fail(path, EFBIG);
    Bytes bytes(std::size_t(status.st_size));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.Descriptor(), bytes.data() + done, bytes.size() - done);
        // The file got shorter after fstat.
        if (count == 0) Fail(path, EIO);
        if (count < 0 && errno != EINTR) Fail(path);
        if (count > 0) done += std::size_t(count);
    }
    return bytes;
}

void WriteFile(const std::string& path, ByteView bytes) {
    if (bytes.size() > MAX_FILE_BYTES) Fail(path, EFBIG);
    const std::string temporary = path + ".tmp";
    try {
        WriteAndFlush(temporary, bytes);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        // A failed rename ends up here too, as filesystem_error derives from system_error.
        unlink(temporary.c_str());
        throw;
    }
    TryToFlushFolder(fs::path(path).parent_path());
}

void CreateFolder(const std::string& path) {
    fs::create_directories(path);
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path);
}

void RemoveFolder(const std::string& path) {
    fs::remove_all(path);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    // The extension is compared with its dot and in exact case.
    return List(folder, [&](const fs::path& path) { return path.extension() == extension && FileExists(path); });
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return List(folder, [](const fs::path& path) {
        std::error_code ignored;
        return fs::is_directory(path, ignored);
    });
}

std::string ChangeExtension(const std::string& path, std::string_view extension) {
    return fs::path(path).replace_extension(extension).generic_string();
}

}
