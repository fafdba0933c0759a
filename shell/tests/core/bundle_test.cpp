// The bundle answers bundle files, the entry page for routes, and nothing else.
#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <string>
#include <vector>

#include "core/bundle.hpp"

namespace zarn {
namespace {

struct Stored {
    std::string path;
    std::string text;
    std::vector<std::uint8_t> packed;
};

std::vector<std::uint8_t> pack(const std::string& text) {
    std::size_t size = BrotliEncoderMaxCompressedSize(text.size()) + 16;
    std::vector<std::uint8_t> out(size);
    EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                                      reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data()));
    out.resize(size);
    return out;
}

class BundleLookup : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [path, text] : {std::pair{"/index.html", "<!doctype html>entry"},
                                  std::pair{"/assets/app.js", "console.log(1)"},
                                  std::pair{"/fonts/a b.woff2", "font"}})
            stored_.push_back({path, text, pack(text)});
        for (const Stored& s : stored_) entries_.push_back({s.path, s.packed.data(), s.packed.size(), s.text.size()});
    }
    std::string text_of(const BundleResponse& r) { return {r.data.begin(), r.data.end()}; }

    std::vector<Stored> stored_;
    std::vector<BundleEntry> entries_;
};

TEST_F(BundleLookup, AnswersFilesRoutesAndRefusesHostilePaths) {
    struct Case {
        std::string request;
        BundleStatus status;
        const char* served;
        const char* mime;
    };
    const Case cases[] = {
        {"/assets/app.js", BundleStatus::Ok, "/assets/app.js", "text/javascript; charset=utf-8"},
        {"/index.html", BundleStatus::Ok, "/index.html", "text/html; charset=utf-8"},
        {"/", BundleStatus::Ok, "/index.html", "text/html; charset=utf-8"},
        {"/fonts/a%20b.woff2", BundleStatus::Ok, "/fonts/a b.woff2", "font/woff2"},
        {"/assets/app.js?v=2#top", BundleStatus::Ok, "/assets/app.js", "text/javascript; charset=utf-8"},
        {"/companion", BundleStatus::Ok, "/index.html", "text/html; charset=utf-8"},
        {"/assets/missing.js", BundleStatus::Ok, "/index.html", "text/html; charset=utf-8"},
        {"/etc/passwd", BundleStatus::Ok, "/index.html", "text/html; charset=utf-8"},
        {"//etc/passwd", BundleStatus::Ok, "/index.html", "text/html; charset=utf-8"},
        {"/assets/../index.html", BundleStatus::HostilePath, "", ""},
        {"/../../etc/passwd", BundleStatus::HostilePath, "", ""},
        {"/assets/%2e%2e/%2E%2E/etc/passwd", BundleStatus::HostilePath, "", ""},
        {"/assets/%2e%2e", BundleStatus::HostilePath, "", ""},
        {"/./index.html", BundleStatus::HostilePath, "", ""},
        {"/index.html%00.png", BundleStatus::HostilePath, "", ""},
        {std::string("/index.html\0.png", 16), BundleStatus::HostilePath, "", ""},
        {"/assets\\..\\index.html", BundleStatus::HostilePath, "", ""},
        {"/bad%zzescape", BundleStatus::HostilePath, "", ""},
        {"/truncated%2", BundleStatus::HostilePath, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        BundleResponse r = lookup_bundle(entries_, c.request);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.served_path, c.served);
        EXPECT_EQ(r.mime, c.mime);
        if (c.status == BundleStatus::Ok) {
            auto it = std::find_if(stored_.begin(), stored_.end(), [&](auto& s) { return s.path == c.served; });
            ASSERT_NE(it, stored_.end());
            EXPECT_EQ(text_of(r), it->text);
        } else {
            EXPECT_TRUE(r.data.empty());
        }
    }
}

TEST_F(BundleLookup, CorruptBytesAndAMissingEntryPageAreErrorsNotPages) {
    std::vector<std::uint8_t> junk{1, 2, 3, 4};
    std::vector<BundleEntry> corrupt{{"/index.html", junk.data(), junk.size(), 20}};
    EXPECT_EQ(lookup_bundle(corrupt, "/").status, BundleStatus::Corrupt);
    EXPECT_EQ(lookup_bundle({}, "/companion").status, BundleStatus::Missing);
}

TEST(MimeTypes, FollowTheExtension) {
    EXPECT_EQ(mime_type_for("/a.css"), "text/css; charset=utf-8");
    EXPECT_EQ(mime_type_for("/a.svg"), "image/svg+xml");
    EXPECT_EQ(mime_type_for("/zarn-heart-logo.png"), "image/png");
    EXPECT_EQ(mime_type_for("/a.bin"), "application/octet-stream");
}

}  // namespace
}  // namespace zarn
