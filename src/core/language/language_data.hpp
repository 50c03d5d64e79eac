/*
 * A language's table nests languages, categories and words, and each Fields gives the JSON keys
 * under which the record reader finds the members, so these strings must match the data. An absent
 * list loads as empty, while an absent string fails.
 */
#pragma once

#include <string>
#include <vector>

namespace gw {

struct Word {
    std::string key;
    std::string content;

    static void Fields(auto& field) {
        field("key", &Word::key);
        field("content", &Word::content);
    }
};

struct CategoryData {
    std::string categoryName;
    std::vector<Word> listWord;

    static void Fields(auto& field) {
        field("categoryName", &CategoryData::categoryName);
        field("listWord", &CategoryData::listWord);
    }
};

/// One language's table, as it is shipped.
struct LanguageData {
    std::string languageName;
    std::vector<CategoryData> listCategory;

    static void Fields(auto& field) {
        field("languageName", &LanguageData::languageName);
        field("listCategory", &LanguageData::listCategory);
    }
};

}  // namespace gw
