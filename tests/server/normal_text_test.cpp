#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/storage/tree_store.hpp"

namespace gw::server {
namespace {

/// Whatever is taken as it stands must be just what the long way would have stored.
bool IsTakenAsItStands(const std::string& text) {
    const std::optional<Document> quick = Document::FromNormalText(text);
    if (!quick) return false;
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
        EXPECT_FALSE(IsTakenAsItStands(sample.substr(0, place)));
        IsTakenAsItStands(std::string(sample).erase(place, 1));
        for (int byte = 0; byte < 256; ++byte) {
            IsTakenAsItStands(std::string(sample).replace(place, 1, 1, static_cast<char>(byte)));
            IsTakenAsItStands(std::string(sample).insert(place, 1, static_cast<char>(byte)));
        }
    }
}

TEST(NormalText, LeavesTheRestToTheLongWay) {
    const auto nested = [](int levels) { return std::string(levels, '[') + '1' + std::string(levels, ']'); };
    EXPECT_TRUE(IsTakenAsItStands(R"({"a":)" + nested(21) + '}'));
    for (const std::string& value : std::initializer_list<std::string>{
             "null", "{}", "[1,null]", "99999999999999999999", "1e999", R"({"a":1,"a":2})",
             "{\"" + std::string(maxKeyBytes + 1, 'k') + "\":1}", nested(22), nested(100'000)}) {
        EXPECT_FALSE(IsTakenAsItStands(R"({"a":)" + value + '}')) << value.substr(0, 40);
    }
}

}  // namespace
}  // namespace gw::server
