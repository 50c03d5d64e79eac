/*
 * Document::FromNormalText may keep a text as it stands only if parsing and printing it would give
 * the same bytes. IsTakenAsItStands compares the two ways whenever the quick one accepts, so the
 * tests can throw altered or random text at it and ignore whether it was taken. Where the answer
 * is certain, they check that as well.
 */
#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/storage/tree_store.hpp"

namespace gw::server {
namespace {

/// Whatever is taken as it stands must be just what the long way would have stored.
bool IsTakenAsItStands(const std::string& text) {
    const std::optional<Document> quick = Document::FromNormalText(text);
    if (!quick) return false;
    // Only accepted text gets here, so a text that ParseJson would reject fails the test if the
    // quick way took it.
    const Document full = Document::From(ParseJson(text));
    EXPECT_EQ(quick->body, full.body);
    EXPECT_EQ(quick->device, full.device) << text;
    EXPECT_EQ(quick->userName, full.userName) << text;
    return true;
}

TEST(NormalText, NoChangeOfOneByteSlipsPastTheRules) {
    const std::string sample = R"({"a":[0,10,-1,-20,1.5,1e+30,true,{"1":false}],"b":{"lastDeviceID":"x"},)"
                               R"("c":[7],"lastDeviceID":"laptop","userName":"Zoë \"\n\\"})";
    ASSERT_TRUE(IsTakenAsItStands(sample));
    for (std::size_t place = 0; place < sample.size(); ++place) {
        // A prefix lacks at least the closing brace, so it must be refused.
        EXPECT_FALSE(IsTakenAsItStands(sample.substr(0, place)));
        // The result is ignored from here on, since some changes leave normal text, such as
        // another letter in a string. The comparison inside is the check.
        IsTakenAsItStands(std::string(sample).erase(place, 1));
        for (int byte = 0; byte < 256; ++byte) {
            IsTakenAsItStands(std::string(sample).replace(place, 1, 1, static_cast<char>(byte)));
            IsTakenAsItStands(std::string(sample).insert(place, 1, static_cast<char>(byte)));
        }
    }
}

TEST(NormalText, TakesTheLiteralsThatPrintBackUnchanged) {
    // True means that the literal prints back byte for byte. The largest unsigned and the lowest
    // signed 64-bit integers pass and their neighbours do not; 12.50 would print as 12.5, and -0
    // is read as an integer and loses its sign, while -0.0 keeps it.
    const std::pair<std::string, bool> literals[] = {
        {"12.5", true},
        {"-0.25", true},
        {"1e+30", true},
        {"-0.0", true},
        {"1.7976931348623157e+308", true},
        {"18446744073709551615", true},
        {"-9223372036854775808", true},
        {R"("Zo\u00eb")", false},
        {"\"Zo\xc3\xab \xf0\x9f\x8f\xb0\"", true},
        {R"("\"\\\b\f\n\r\t\u0000\u001f")", true},
        {"12.50", false},
        {"1.25e1", false},
        {"1E+30", false},
        {"1e30", false},
        {"0.1e1", false},
        {"-0", false},
        {"007", false},
        {"+1", false},
        {"1.", false},
        {"18446744073709551616", false},
        {"-9223372036854775809", false},
        {"1e400", false},
        {"NaN", false},
        {R"("\u001F")", false},
        {R"("\u000a")", false},
        {R"("\/")", false},
        {R"("\ud83d\ude00")", false},
        {"\"\xc0\xaf\"", false},
        {"\"\xed\xa0\x80\"", false},
        {"\"\xf4\x90\x80\x80\"", false},
        {"\"\xe2\x82\"", false},
    };
    for (const auto& [literal, isTaken] : literals) {
        EXPECT_EQ(IsTakenAsItStands(R"({"a":)" + literal + '}'), isTaken) << literal;
    }
}

TEST(NormalText, TakesAnyNumberAsTheLibraryPrintsIt) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20'000; ++i) {
        // Random bits instead of a random value reach all magnitudes, the tiny and the huge alike.
        // Infinities and NaN are skipped, as JSON has no number for them.
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string printed = Json(value).dump();
        ASSERT_TRUE(IsTakenAsItStands(R"({"a":)" + printed + '}')) << printed;
        // Neighbours that read as the same value, or nearly, but are not how it prints.
        IsTakenAsItStands(R"({"a":)" + printed + "0}");
        // Cutting the last character turns 12.5 into "12.", for example, which is no JSON number.
        IsTakenAsItStands(R"({"a":)" + printed.substr(0, printed.size() - 1) + '}');
    }
}

TEST(NormalText, LeavesTheRestToTheLongWay) {
    const auto nested = [](int levels) { return std::string(levels, '[') + '1' + std::string(levels, ']'); };
    // 21 arrays inside the object are the deepest that is taken; 22 are left to the long way. The
    // 100,000 further down must be refused without exhausting the stack.
    EXPECT_TRUE(IsTakenAsItStands(R"({"a":)" + nested(21) + '}'));
    for (const std::string& value : std::initializer_list<std::string>{
             "null", "{}", "[1,null]", "99999999999999999999", "1e999", R"({"a":1,"a":2})",
             "{\"" + std::string(maxKeyBytes + 1, 'k') + "\":1}", nested(22), nested(100'000)}) {
        EXPECT_FALSE(IsTakenAsItStands(R"({"a":)" + value + '}')) << value.substr(0, 40);
    }
}

}  // namespace
}  // namespace gw::server
