// Whatever the code and the layouts name must be in the asset folder.

#include <regex>

#include <fmt/format.h>

#include "backend/game_data/cloud_common_data.hpp"
#include "core/language/language_data.hpp"
#include "core/language/language_manager.hpp"
#include "platform/device/image_file.hpp"
#include "support/engine_test.hpp"

namespace gw {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

/// Calls `check` with the groups of every match in the files below a folder.
void ForEachMatch(const fs::path& folder, const std::string& pattern, const std::function<void(std::smatch&)>& check) {
    // The pattern is compiled once per call and then run over the text line by line, so a name
    // split across two lines is not seen.
    const std::regex regex(pattern, std::regex::optimize);
    int matches = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (!fs::is_regular_file(file)) continue;
        SCOPED_TRACE(file.string());
        std::istringstream lines(*device::ReadFile(file));
        for (std::string line; std::getline(lines, line);) {
            // Names are quoted, so a line without a quote cannot match. Include lines are passed
            // over because a quoted header path such as "core/time/date.hpp" has the shape of a
            // folder and a picture name.
            if (line.find('"') == std::string::npos || line.starts_with("#include")) continue;
            // A line may hold several names, so the search goes on from the text behind the last
            // match. The match points into the characters of line, so check has to run before line
            // is replaced, and it must copy whatever it wants to keep.
            for (std::smatch match; std::regex_search(line, match, regex); line = match.suffix(), ++matches)
                check(match);
        }
    }
    // A pattern that finds nothing would otherwise pass without having checked anything, for
    // instance after a change of code style or a moved folder.
    EXPECT_GT(matches, 0) << pattern;
}

// Flattens a language into one table whose keys join category and word, as in "channel name/World
// Channel". The argument is an index into listLanguage. If a category repeats a key, the later
// content replaces the earlier one, so the table's size counts distinct keys.
Table WordsOf(int language) {
    Table words;
    const LanguageData table = LanguageManager::LoadLanguageLocal(LanguageManager::listLanguage[language]);
    for (const CategoryData& category : table.listCategory) {
        for (const Word& word : category.listWord) words[category.categoryName + "/" + word.key] = word.content;
    }
    return words;
}

// Collects the character behind each underscore, so "_0 of _1" gives 0 and 1. A multiset keeps
// repeats, which makes a translation that uses a placeholder twice differ from one that uses it
// once. An underscore at the very end yields the string's terminating null, which then fails the
// digit check of the test below.
std::multiset<char> PlaceholdersOf(const std::string& word) {
    std::multiset<char> digits;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '_') digits.insert(word[i + 1]);
    }
    return digits;
}

class Assets : public EngineTest {
protected:
    // The table at index 3 is the yardstick for the other languages and for the names found in
    // code and layouts.
    const Table english = WordsOf(3);
};

TEST_F(Assets, EveryLanguageHasTheSameKeysAndPlaceholders) {
    for (const int language : LanguageManager::listAvailableLanguage) {
        const Table words = WordsOf(language);
        // Equal sizes, together with every key being found in the English table, prove that both
        // key sets are the same. Either check alone would let a missing or an extra key through.
        EXPECT_EQ(words.size(), english.size());
        for (const auto& [name, content] : words) {
            // This has to be an ASSERT, because english.at below throws for a key that is not
            // there.
            ASSERT_TRUE(english.contains(name)) << name;
            EXPECT_NE(content, "") << name;
            const std::multiset<char> digits = PlaceholdersOf(content);
            EXPECT_EQ(digits, PlaceholdersOf(english.at(name))) << name;
            // Placeholders must count up from 0 without exceeding their number: with two of them 0
            // and 1 pass and 2 fails. A word without placeholders passes, as there is nothing to
            // compare.
            EXPECT_THAT(digits, testing::Each(testing::AllOf(testing::Ge('0'), testing::Lt('0' + digits.size()))))
                << name;
        }
    }
}

TEST_F(Assets, EveryNameFromTheGameDataIsInEveryLanguage) {
    const CloudCommonData data = CloudCommonData::LoadShipped("assets");
    // The channel's name does not come from a record of the game data, so it is put in by hand.
    std::vector<std::string> names{"channel name/World Channel"};
    // Builds the same "category/key" form that WordsOf uses. The parameter is generic because the
    // lists hold different record types, of which just the id is needed.
    const auto add = [&](const char* category, const auto& records) {
        for (const auto& record : records) names.push_back(fmt::format("{}/{}", category, record.id));
    };
    add("soldier name", data.listSolidersStats);
    add("tank name", data.listHeavyTanksStats);
    add("zombie name", data.listMelleZombiesStats);
    add("zombie name", data.listRangeZombiesStats);
    for (const int language : LanguageManager::listAvailableLanguage) {
        const Table words = WordsOf(language);
        for (const std::string& name : names) EXPECT_TRUE(words.contains(name)) << name << " " << language;
    }
}

TEST_F(Assets, EveryWordThatIsNamedExists) {
    std::set<std::string> categories;
    // The part before the slash is the category. The source search below uses this set to tell
    // words from other pairs of strings.
    for (const auto& [name, content] : english) categories.insert(name.substr(0, name.find('/')));
    // A value with a dollar sign in it is not matched, so such a value is not looked up as a key.
    ForEachMatch("assets/layouts", R"re(\b(?:word|title)="([^"$]+)")re",
                 [&](std::smatch& match) { EXPECT_TRUE(english.contains(match[1])) << match[1]; });
    // Finds two neighbouring literals such as ("tank name", "X"). The second may not contain a
    // brace or end in a space or hyphen, which leaves out format strings and beginnings of longer
    // texts. Many unrelated pairs still match, so a pair counts as a word just when its first half
    // is a known category.
    ForEachMatch("src", R"re([{(]"([\w ]+)", "([^"{]*[^"{ -])"[,})])re", [&](std::smatch& match) {
        const std::string name = match.str(1) + "/" + match.str(2);
        EXPECT_TRUE(!categories.contains(match[1]) || english.contains(name)) << name;
    });
}

TEST_F(Assets, EveryPictureThatIsNamedExists) {
    const auto check = [](std::smatch& match) {
        const std::string name = match[1];
        // The first folder of the name decides whether it is a picture at all: without an atlas of
        // that name the literal is ignored. Otherwise it must be a layout, a picture, or an
        // animation, which is recognised by its frame 0.
        const bool isAtlas = fs::exists("assets/atlases/" + match.str(2) + ".json");
        const bool isLayout = fs::exists("assets/layouts/" + name + ".xml");
        EXPECT_TRUE(!isAtlas || isLayout || Picture::Exists(name) || Picture::Exists(name + "/0")) << name;
    };
    // A name that ends in "/" or "_" is the start of one that is put together.
    const std::string literal = R"re("((\w+)/[\w/]*[a-z0-9])"(?! \+))re";
    // The lookahead at the end of the literal skips strings followed by a plus sign, since those
    // are also joined to something else.
    ForEachMatch("src", literal, check);
    // The attribute names sit in a group that does not capture, so match 1 and match 2 mean the
    // same to check as in the source search.
    ForEachMatch("assets/layouts", "(?:picture|icon|frames)=" + literal, check);
}

TEST_F(Assets, EveryHalfIsHalfTheSizeOfItsPage) {
    int halves = 0;
    for (const fs::path& half : fs::directory_iterator("assets/atlases/half")) {
        ++halves;
        // Going up two levels leaves the half folder, so half/x.png is compared with x.png beside
        // that folder.
        const fs::path page = half.parent_path().parent_path() / half.filename();
        ASSERT_TRUE(fs::exists(page)) << half;
        // The doubled size must fit exactly: a page of 1024 by 512 needs a half of 512 by 256, and
        // a page with an odd side can never pass.
        EXPECT_EQ(device::PngSize(half) * 2, device::PngSize(page)) << half;
    }
    EXPECT_GT(halves, 0);
}

TEST_F(Assets, EverySoundAndVideoThatIsNamedExists) {
    const auto checkSound = [](std::smatch& match) {
        EXPECT_TRUE(fs::exists("assets/sounds/" + match.str(1) + ".ogg")) << match[1];
    };
    // Matches a literal right after a name ending in Sound, in a call, an assignment or braces.
    // The character required behind the closing quote leaves out names that are joined from
    // pieces.
    ForEachMatch("src", R"re(Sound(?:\(| = |\{)"(\w+)"[,);}])re", checkSound);
    ForEachMatch("src", R"re("(mp4/[\w ]+)")re", [](std::smatch& match) {
        const std::string path = "assets/" + match.str(1);
        // A video may be present in either of two forms, so one of the two files is enough.
        EXPECT_TRUE(fs::exists(path + ".ogv") || fs::exists(path + ".json")) << path;
    });
}

}  // namespace
}  // namespace gw
