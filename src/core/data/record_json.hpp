#pragma once

// Reads and writes any record (see record.hpp) as JSON.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/json_node.hpp"
#include "core/data/record.hpp"

namespace gw {

/// How one kind of field is stored. This general case is a record.
template <class T>
struct Stored {
    static void Read(const JsonReader& node, T& record) {
        auto field = [&]<class Field, class Owner>(std::string_view key, Field Owner::*member) {
            Stored<Field>::Read(node[key], record.*member);
        };
        T::Fields(field);
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
        if constexpr (requires { record.Check(); }) {
            try {
                record.Check();
            } catch (const DataError& error) {
                node.Fail(error.what());
            }
        }
    }

    static void Write(JsonWriter node, const T& record) {
        auto field = [&]<class Field, class Owner>(std::string_view key, Field Owner::*member) {
            Stored<Field>::Write(node[key], record.*member);
        };
        T::Fields(field);
    }
};

template <class T>
requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string>
struct Stored<T> {
    static void Read(const JsonReader& node, T& value) { node.Read(value); }
    static void Write(JsonWriter node, const T& value) { node.Write(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Stored<T> {
    static void Read(const JsonReader& node, T& value) {
        int number = 0;
        node.Read(number);
        if constexpr (requires { CountOf(value); }) {
            if (number < 0 || number >= CountOf(value)) node.Fail("unknown kind");
        }
        value = static_cast<T>(number);
    }

    static void Write(JsonWriter node, T value) { node.Write(static_cast<int>(value)); }
};

template <class T>
struct Stored<std::shared_ptr<T>> {
    static void Read(const JsonReader& node, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        Stored<T>::Read(node, *value);
    }

    static void Write(JsonWriter node, const std::shared_ptr<T>& value) { Stored<T>::Write(node, *value); }
};

/// A fixed array needs every one of its elements, and ignores any further ones.
template <class List>
struct StoredElements {
    using Element = typename List::value_type;

    static void Read(const JsonReader& node, List& list) {
        for (std::size_t i = 0; i < list.size(); ++i) Stored<Element>::Read(node.Element(i), list[i]);
    }

    static void Write(JsonWriter node, const List& list) {
        node.BeginList();
        for (const Element& element : list) Stored<Element>::Write(node.Append(), element);
    }
};

template <class T, std::size_t size>
struct Stored<std::array<T, size>> : StoredElements<std::array<T, size>> {};

template <class T>
struct Stored<std::vector<T>> : StoredElements<std::vector<T>> {
    static void Read(const JsonReader& node, std::vector<T>& list) {
        list.assign(node.ChildCount(), T());
        StoredElements<std::vector<T>>::Read(node, list);
    }
};

/// Reads and checks a record, a list or a single value. Throws DataError.
template <class T>
T ReadRecord(const JsonReader& node) {
    T record{};
    Stored<T>::Read(node, record);
    return record;
}

template <class T>
T ReadRecord(const nlohmann::json& root) {
    return ReadRecord<T>(JsonReader(root));
}

/// Reads and checks a record from JSON text. Throws DataError.
template <class T>
T ParseRecord(std::string_view text) {
    T record{};
    JsonReader::Parse(text, [&](const JsonReader& root) { Stored<T>::Read(root, record); });
    return record;
}

/// Writes a record into the empty tree `root`.
template <class T>
void WriteRecord(nlohmann::json& root, const T& record) {
    Stored<T>::Write(JsonWriter(root), record);
}

/// The record as compact JSON text.
template <class T>
std::string PrintRecord(const T& record) {
    return JsonWriter::Print([&](JsonWriter root) { Stored<T>::Write(root, record); });
}

}  // namespace gw
