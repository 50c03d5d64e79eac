#pragma once

#include <string>
#include <vector>

namespace gw {

/// Names a text of the language table: its category, its key and its inserts.
struct TextData {
    std::string category;
    std::string key;
    /// Insert N fills the word's "_N".
    std::vector<std::string> listSt;
    /// Put in front of the word when it is appended to another.
    std::string linking;
};

}  // namespace gw
