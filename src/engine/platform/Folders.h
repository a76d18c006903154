#pragma once

#include <string>

namespace Engine {

/// The nearest folder at or above the program's own that holds content/. Throws when there is none.
std::string ProjectFolder();

/// The bytes of a file that ships with the program. Throws when it cannot be read.
std::string ReadProjectFile(const std::string& path);

/// The platform's place for this game's saves and settings; it is created if need be.
std::string UserFolder(const char* gameName);

/// A new, empty folder that is deleted with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}
