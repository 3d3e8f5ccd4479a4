/*
 * Gives a test its own uniquely named folder under the system's temporary directory and deletes it
 * on destruction; copying is disabled because two owners would delete the same folder.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for one test, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runway-persist-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the path is final only after this call.
        if (!mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // A folder left read-only would resist the removal. The error code keeps the destructor
        // from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
