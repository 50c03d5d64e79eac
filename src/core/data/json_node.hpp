#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gw {

/// A place in a JSON tree, read the way the database stores things: a list may be an object with the children "0",
/// "1", ..., an empty list has no node, and a value may come as its text. Every failure is a DataError with the path.
class JsonReader {
public:
    explicit JsonReader(const nlohmann::json& root);

    /// Parses `text` and hands its root to `read`.
    static void Parse(std::string_view text, const std::function<void(const JsonReader&)>& read);

    /// The child under `key`. It may be absent, which only fails once a value is asked of it.
    JsonReader operator[](std::string_view key) const;
    JsonReader Element(std::size_t index) const;
    std::size_t ChildCount() const;
    /// The elements of a list, in order, passing over gaps. None when this is no list.
    std::vector<JsonReader> Children() const;

    void Read(int& value) const;
    void Read(float& value) const;
    void Read(bool& value) const;
    void Read(std::string& value) const;

    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    JsonReader(const nlohmann::json* node, std::string path);

    const nlohmann::json& Value() const;
    double NumberValue() const;

    const nlohmann::json* node;
    std::string path;
};

/// A place in a JSON tree that is being filled. Fill each child before asking for the next.
class JsonWriter {
public:
    explicit JsonWriter(nlohmann::json& node) : node(node) {}

    /// The compact text of the tree that `write` fills.
    static std::string Print(const std::function<void(JsonWriter)>& write);

    JsonWriter operator[](std::string_view key);
    void BeginList();
    JsonWriter Append();

    void Write(int value);
    void Write(float value);
    void Write(bool value);
    void Write(const std::string& value);

private:
    nlohmann::json& node;
};

}  // namespace gw
