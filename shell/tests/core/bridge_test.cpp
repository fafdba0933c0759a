// Which pages count as the application's own, and the scripts handed to them.
#include <gtest/gtest.h>

#include "core/bridge.hpp"
#include "core/overlay_region.hpp"

namespace zarn {
namespace {

TEST(AppOrigin, OnlyTheExactSchemeHostAndPortPass) {
    const Origin bundle = app_origin(PageSource::Bundle);
    const Origin dev = app_origin(PageSource::DevServer);
    struct Case {
        const char* uri;
        bool bundle_page;
        bool dev_page;
    };
    const Case cases[] = {
        {"zarn://app/companion", true, false},
        {"zarn://app", true, false},
        {"zarn://app/draw?x=1#y", true, false},
        {"ZARN://app/", true, false},
        {"zarn://app.evil/", false, false},
        {"zarn://ap/", false, false},
        {"zarn://app:80/", false, false},
        {"zarn://evil@app/", false, false},
        {"zarn://app@evil/", false, false},
        {"zarn:app/", false, false},
        {"zarnx://app/", false, false},
        {"http://localhost:5175/companion", false, true},
        {"http://localhost:51750/", false, false},
        {"http://localhost:517/", false, false},
        {"http://localhost/", false, false},
        {"http://localhost.evil:5175/", false, false},
        {"https://localhost:5175/", false, false},
        {"http://127.0.0.1:5175/", false, false},
        {"http://localhost:5175@evil/", false, false},
        {"data:text/html,zarn://app/", false, false},
        {"about:blank", false, false},
        {"file:///tmp/zarn://app/index.html", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_app_origin(c.uri, bundle), c.bundle_page) << c.uri;
        EXPECT_EQ(is_app_origin(c.uri, dev), c.dev_page) << c.uri;
    }
}

TEST(ConfigScript, EscapesValuesAndOmitsUnsetKeys) {
    EXPECT_EQ(config_script(std::nullopt, std::nullopt), "");
    std::string script = config_script(std::string("https://api.example/\"</script>\u2028"), std::nullopt);
    EXPECT_NE(script.find(R"("apiBase":"https://api.example/\"</script>\u2028")"), std::string::npos) << script;
    EXPECT_EQ(script.find("operatorBase"), std::string::npos);
    std::string both = config_script(std::string("a"), std::string("http://127.0.0.1:8787"));
    EXPECT_NE(both.find(R"({"apiBase":"a","operatorBase":"http://127.0.0.1:8787"})"), std::string::npos) << both;
}

TEST(EmitScript, CarriesThePayloadAsJson) {
    auto script = emit_script("annotate", nlohmann::json::parse(R"([{"text":"a'b\u2029"}])"));
    ASSERT_TRUE(script.ok());
    EXPECT_EQ(script.value(),
              R"(window.__ZARN_SHELL__ && window.__ZARN_SHELL__.__emit("annotate", [{"text":"a'b\u2029"}]);)");
    // A string holding bytes that are not UTF-8 cannot become script.
    EXPECT_FALSE(emit_script("annotate", nlohmann::json(std::string("\xff"))).ok());
}

TEST(ShapeBounds, CoverEachKindWithItsCaption) {
    auto shapes = nlohmann::json::parse(R"([
        {"kind":"box","x":100,"y":100},
        {"kind":"box","x":100,"y":100,"w":50,"h":40,"text":"ab"},
        {"x":300,"y":200,"text":"x"},
        {"kind":"label","x":10,"y":10},
        {"kind":"dot","x":"1","y":2},
        "not a record"
    ])");
    std::vector<Rect> expected{
        {84, 84, 232, 92},     // 200 x 60 by default
        {84, 74, 82, 82},      // caption pill 44 wide, 10 above
        {188, 92, 135, 131},   // tail and pill up-left of the tip
        {-6, -6, 76, 58},
    };
    EXPECT_EQ(shape_bounds(shapes), expected);
    EXPECT_TRUE(shape_bounds(nlohmann::json::object()).empty());
}

TEST(ShapeBounds, HugeNumbersFromPageScriptStayWithinRange) {
    auto shapes = nlohmann::json::parse(R"([
        {"kind":"box","x":1e300,"y":-1e300,"w":1e308,"h":-1e308},
        {"kind":"dot","x":-1e300,"y":1e300}
    ])");
    for (const Rect& r : shape_bounds(shapes)) {
        EXPECT_GE(r.width, 0);
        EXPECT_GE(r.height, 0);
        for (int edge : {r.x, r.y, r.x + r.width, r.y + r.height}) {
            EXPECT_GE(edge, -(1 << 24));
            EXPECT_LE(edge, 1 << 24);
        }
    }
    EXPECT_EQ(shape_bounds(shapes).size(), 2u);
}

}  // namespace
}  // namespace zarn
