/*
 * Holds settings in memory as typed values, read once from a JSON file and written back whole by
 * Flush. The setters only change the map and raise `changed`; the disk is touched at the next
 * Flush, which the destructor also calls. The type held counts: a key set through SetInt reads as
 * the fallback through GetFloat.
 */
#include "platform/device/preferences.hpp"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/device/files.hpp"

namespace gw::device {
namespace {

// Compared as a double before any narrowing: 3000000000 is no int and is passed over.
template <class T>
bool Fits(const nlohmann::json& number) {
    return std::abs(number.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    // Without exceptions, damaged JSON comes back as a discarded value, which is no object either.
    const auto stored = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) {
        SetAside(file);
        return;
    }
    // Fills the map directly rather than through Set, so that loading does not count as a change.
    // Entries of other kinds are left out, and the next write drops them from the file.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_float() && Fits<float>(value)) values[key] = value.get<float>();
        if (value.is_number_integer() && Fits<int>(value)) values[key] = value.get<int>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

Preferences::~Preferences() {
    Flush();
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetText(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
    // The comparison includes the type, so an int 1 in place of a float 1 is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    changed = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetText(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::error_code Preferences::Flush() {
    if (!changed) return {};
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // A float of 1 is written as 1.0, and so is read back as a float.
        stored[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Invalid UTF-8 is replaced rather than thrown over, which matters as the destructor comes
    // through here.
    const std::error_code error =
        WriteFileAtomically(file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    changed = static_cast<bool>(error);
    return error;
}

}  // namespace gw::device
