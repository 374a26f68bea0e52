#pragma once
// The monitor's settings file, an INI file of sections and keys read and written the way
// the profile functions do: names compare without case, a missing file or key gives the
// default, an update keeps the rest of the file; lines end in CR LF.
#include <string>

namespace zv::sernavisor {

class Profile {
public:
    explicit Profile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    int getInt(const std::string& section, const std::string& key, int def) const;
    std::string getString(const std::string& section, const std::string& key, const std::string& def) const;
    // False when the file cannot be written.
    bool writeInt(const std::string& section, const std::string& key, int value) const;
    bool writeString(const std::string& section, const std::string& key, const std::string& value) const;

private:
    std::string path_;
};

} // namespace zv::sernavisor
