// Capture of the primary monitor on a real X server, decoded and compared
// with what was drawn.
// GoogleTest comes before Xlib, whose macros (None, Bool) clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <fstream>
#include <iterator>

#include "core/capture_file.hpp"
#include "png_probe.hpp"
#include "temp_dir.hpp"
#include "event_recorder.hpp"
#include "x11/x11_native.hpp"
#include "xvfb_server.hpp"

namespace zarn::x11 {
namespace {

using testing::DecodedPng;

// Solid rectangles drawn as override-redirect windows with a background colour.
class Swatches {
public:
    // Uses its own connection to the display named by the environment. The swatch windows belong
    // to that connection, so the server discards them when the destructor closes it.
    Swatches() : display_(XOpenDisplay(nullptr)) {}
    ~Swatches() { XCloseDisplay(display_); }

    void add(int x, int y, int width, int height, unsigned long pixel) {
        XSetWindowAttributes attributes{};
        attributes.background_pixel = pixel;  // a TrueColor pixel value, 0xRRGGBB at 24 bits
        // Override-redirect keeps any window manager from moving or framing the swatch, so it
        // lands at exactly the given coordinates.
        attributes.override_redirect = True;
        const Window window = XCreateWindow(display_, DefaultRootWindow(display_), x, y, width, height, 0,
                                            CopyFromParent, InputOutput, CopyFromParent,
                                            CWBackPixel | CWOverrideRedirect, &attributes);
        XMapRaised(display_, window);
        // XSync waits until the server has handled the create and map requests, so a capture taken
        // afterwards sees the swatch.
        XSync(display_, False);
    }

    Display* display() const { return display_; }

private:
    Display* display_;
};

// Runs the full path through the capture file and base64 and decodes the PNG. Only a failed
// capture records a failure here; a bad decode or header returns nullopt for the caller's ASSERT
// to catch. The PNG header's size must agree with the decoded size.
std::optional<DecodedPng> capture_and_decode() {
    testing::TempDir folder;
    auto base64 = capture_to_base64(folder.path(), write_primary_monitor_png);
    if (!base64) {
        ADD_FAILURE() << base64.error().message;
        return std::nullopt;
    }
    const auto bytes = testing::base64_decode(base64.value());
    if (!bytes) return std::nullopt;
    const auto header = testing::png_header(*bytes);
    auto decoded = testing::decode_png(*bytes);
    if (!header || !decoded) return std::nullopt;
    EXPECT_EQ(header->width, static_cast<std::uint32_t>(decoded->width));
    EXPECT_EQ(header->height, static_cast<std::uint32_t>(decoded->height));
    return decoded;
}

TEST(Capture, CapturesTheWholeMonitorWithItsColours) {
    Swatches swatches;
    swatches.add(100, 100, 40, 30, 0xFF0000);
    // This swatch covers 1400..1439 by 860..899, ending exactly at the screen's last pixel.
    swatches.add(1400, 860, 40, 40, 0x0080FF);
    const auto image = capture_and_decode();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1440);
    EXPECT_EQ(image->height, 900);
    using Pixel = DecodedPng::Pixel;
    // (120, 115) lies inside the red swatch, which spans 100..139 across and 100..129 down;
    // 0x0080FF splits into 0, 128 and 255.
    EXPECT_EQ(image->at(120, 115), (Pixel{255, 0, 0}));
    EXPECT_EQ(image->at(1439, 899), (Pixel{0, 128, 255}));
    // (5, 5) is outside both swatches and shows the bare, black root window.
    EXPECT_EQ(image->at(5, 5), (Pixel{0, 0, 0}));
}

// The answer is the capture file's bytes, and the file is the grab that the
// in-memory encoder makes of the same (unchanging) screen.
TEST(Capture, TheAnswerIsTheFileLeftInPlaceAndTheInMemoryEncoding) {
    testing::TempDir folder;
    const auto base64 = capture_to_base64(folder.path(), write_primary_monitor_png);
    ASSERT_TRUE(base64.ok()) << base64.error().message;
    const auto answered = testing::base64_decode(base64.value());
    ASSERT_TRUE(answered);
    std::ifstream file(folder.path() / "zarn-screen.png", std::ios::binary);
    const std::vector<std::uint8_t> on_disk{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(*answered, on_disk);

    auto in_memory = primary_monitor_png();
    ASSERT_TRUE(in_memory.ok()) << in_memory.error().message;
    // Byte-for-byte equality holds only while nothing on screen changes between the two grabs, and
    // only if both grabs encode the same way.
    EXPECT_EQ(in_memory.value(), on_disk);
    const auto header = testing::png_header(in_memory.value());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 1440u);
    EXPECT_EQ(header->height, 900u);
}

TEST(Capture, ARemovedCacheFolderIsCreatedAgain) {
    testing::TempDir cache;
    testing::ScopedEnv xdg("XDG_CACHE_HOME", cache.path().c_str());
    const auto folder = capture_directory();
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(capture_to_base64(folder.value(), write_primary_monitor_png).ok());
    // The cache root itself is removed, not just the program's folder beneath it, so the second
    // capture has to recreate more than one level.
    std::filesystem::remove_all(cache.path());
    const auto again = capture_to_base64(folder.value(), write_primary_monitor_png);
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_TRUE(std::filesystem::exists(folder.value() / "zarn-screen.png"));
}

// Two side-by-side monitors with the right one primary: the capture and the
// input coordinates both start at the primary monitor's corner.
class TwoMonitors : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = XOpenDisplay(nullptr);
        add("ZARN-LEFT", 0, 0, 720, 900, False);
        // The right monitor starts at (720, 100) and is primary; the left one shares no part of
        // it. The millimetre sizes are set to a quarter of the pixel sizes.
        add("ZARN-RIGHT", 720, 100, 720, 600, True);
        XSync(display_, False);
    }
    void TearDown() override {
        // The monitors are deleted again so that later tests see the server's original layout.
        for (Atom name : names_) XRRDeleteMonitor(display_, DefaultRootWindow(display_), name);
        XCloseDisplay(display_);
    }
    void add(const char* name, int x, int y, int width, int height, Bool primary) {
        XRRMonitorInfo monitor{};
        monitor.name = XInternAtom(display_, name, False);
        monitor.primary = primary;
        monitor.x = x, monitor.y = y, monitor.width = width, monitor.height = height;
        monitor.mwidth = width / 4, monitor.mheight = height / 4;
        XRRSetMonitor(display_, DefaultRootWindow(display_), &monitor);
        names_.push_back(monitor.name);
    }
    Display* display_ = nullptr;
    std::vector<Atom> names_;
};

TEST_F(TwoMonitors, CaptureCoversOnlyThePrimaryMonitor) {
    Swatches swatches;
    // Relative to the primary monitor's corner (720, 100), this swatch spans 10..29 on both axes,
    // so the image point (15, 15) falls inside it.
    swatches.add(730, 110, 20, 20, 0x00FF00);
    const auto image = capture_and_decode();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 600);
    EXPECT_EQ(image->at(15, 15), (DecodedPng::Pixel{0, 255, 0}));
}

TEST_F(TwoMonitors, InputCoordinatesStartAtThePrimaryMonitor) {
    // (10, 20) on the primary monitor is root (720 + 10, 100 + 20) = (730, 120).
    ASSERT_TRUE(move_mouse(10, 20).ok());
    const auto position = testing::pointer_position();
    EXPECT_EQ(position.x, 730);
    EXPECT_EQ(position.y, 120);
}

// A primary monitor declared past the root window's edge: the part that has
// pixels is captured instead of the grab failing.
class MonitorPastTheEdge : public TwoMonitors {
protected:
    // This replaces the base SetUp entirely, so the two side-by-side monitors are never added. The
    // inherited TearDown deletes only ZARN-WIDE.
    void SetUp() override {
        display_ = XOpenDisplay(nullptr);
        add("ZARN-WIDE", 1000, 500, 800, 800, True);
        XSync(display_, False);
    }
};

TEST_F(MonitorPastTheEdge, CaptureCoversTheVisiblePart) {
    auto png = primary_monitor_png();
    ASSERT_TRUE(png.ok()) << png.error().message;
    const auto header = testing::png_header(png.value());
    ASSERT_TRUE(header);
    // The monitor ends at 1000 + 800 = 1800 across and 500 + 800 = 1300 down. The 1440x900 root
    // clips it to 1440 - 1000 = 440 by 900 - 500 = 400.
    EXPECT_EQ(header->width, 440u);
    EXPECT_EQ(header->height, 400u);
}

TEST(CaptureWithoutRandR, TheWholeRootWindowIsTheMonitor) {
    // A separate 800x600 server started without the RANDR extension, so the capture has no monitor
    // list to read.
    testing::XvfbServer server("800x600x24", {"-extension", "RANDR"});
    ASSERT_TRUE(server.running());
    testing::ScopedDisplay display(server.name());
    auto png = primary_monitor_png();
    ASSERT_TRUE(png.ok()) << png.error().message;
    const auto header = testing::png_header(png.value());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 800u);
    EXPECT_EQ(header->height, 600u);
}

TEST(CaptureOnA16BitScreen, ChannelsAreWidenedToEightBits) {
    testing::XvfbServer server("320x200x16");
    ASSERT_TRUE(server.running());
    testing::ScopedDisplay display(server.name());
    Swatches swatches;
    swatches.add(10, 10, 20, 20, 0xF800);  // RGB 5-6-5: full red
    swatches.add(40, 10, 20, 20, 0x07E0);  // full green
    auto png = primary_monitor_png();
    ASSERT_TRUE(png.ok()) << png.error().message;
    const auto image = testing::decode_png(png.value());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 320);
    // In 5-6-5, full red is 31 of 31 and full green 63 of 63, and each must widen to 255.
    EXPECT_EQ(image->at(15, 15), (DecodedPng::Pixel{255, 0, 0}));
    EXPECT_EQ(image->at(45, 15), (DecodedPng::Pixel{0, 255, 0}));
}

TEST(CaptureErrors, ADisplayThatCannotBeOpenedFailsTheCaptureAndWritesNothing) {
    testing::ScopedDisplay nowhere(":29999");
    testing::TempDir folder;
    const auto result = capture_to_base64(folder.path(), write_primary_monitor_png);
    ASSERT_FALSE(result.ok());
    // The error text quotes the display name, and the writer must not leave a file behind.
    EXPECT_EQ(result.error().message, "cannot open X display \":29999\"");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "zarn-screen.png"));
}

} // namespace
} // namespace zarn::x11
