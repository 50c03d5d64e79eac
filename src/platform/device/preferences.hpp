#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <variant>

namespace gw::device {

/// Small settings that belong to the device. A key that is missing or holds another type reads as the fallback.
class Preferences {
public:
    /// An unreadable file is set aside, and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    /// Flushes.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(const std::string& key) const { return values.contains(key); }
    float GetFloat(const std::string& key, float fallback = 0) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetText(const std::string& key, const std::string& fallback = "") const;

    void SetFloat(const std::string& key, float value);
    void SetInt(const std::string& key, int value);
    void SetText(const std::string& key, const std::string& value);

    /// Writes the file if anything has changed. Returns the reason if it failed; the next flush tries again.
    std::error_code Flush();

private:
    using Value = std::variant<float, int, std::string>;

    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, Value value);

    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool changed = false;
};

}  // namespace gw::device
