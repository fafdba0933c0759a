// Screen capture of the primary monitor, in process: grab the pixels with
// XGetImage, encode them as PNG.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <system_error>

#include "x11/display.hpp"
#include "x11/png_encoder.hpp"
#include "x11/x11_native.hpp"

namespace zarn::x11 {
namespace {

struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDestroyer>;

// Scales a channel of `bits` bits to 8 bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const unsigned long value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
    return static_cast<std::uint8_t>((value * 255) / ((1UL << bits) - 1));
}

std::vector<std::uint8_t> to_rgb(const XImage& image) {
    const int width = image.width, height = image.height;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::uint8_t* out = rgb.data();
    const bool common_layout = image.bits_per_pixel == 32 && image.byte_order == LSBFirst &&
                               image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
    if (common_layout) {
        // Little-endian BGRX, what every 24- and 32-bit TrueColor server sends.
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint8_t*>(image.data) + static_cast<std::size_t>(y) * image.bytes_per_line;
            for (int x = 0; x < width; ++x, out += 3) {
                out[0] = row[x * 4 + 2];
                out[1] = row[x * 4 + 1];
                out[2] = row[x * 4];
            }
        }
        return rgb;
    }
    XImage& mutable_image = const_cast<XImage&>(image);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 3) {
            const unsigned long pixel = XGetPixel(&mutable_image, x, y);
            out[0] = channel(pixel, image.red_mask);
            out[1] = channel(pixel, image.green_mask);
            out[2] = channel(pixel, image.blue_mask);
        }
    }
    return rgb;
}

Result<void> write_all(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return make_error(std::generic_category().message(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (done < 0) {
            if (errno == EINTR) continue;
            const int error_number = errno;
            ::close(fd);
            return make_error(std::generic_category().message(error_number));
        }
        written += static_cast<std::size_t>(done);
    }
    if (::close(fd) != 0) return make_error(std::generic_category().message(errno));
    return {};
}

} // namespace

Result<std::vector<std::uint8_t>> primary_monitor_png() {
    auto display = open_display();
    if (!display) return display.error();
    Display* connection = display.value().get();
    const Rect monitor = primary_monitor_rect(connection);

    ImagePtr image;
    {
        ErrorTrap trap(connection);
        image.reset(XGetImage(connection, DefaultRootWindow(connection), monitor.x, monitor.y,
                              static_cast<unsigned>(monitor.width), static_cast<unsigned>(monitor.height), AllPlanes,
                              ZPixmap));
        if (auto synced = trap.sync(); !synced) return synced.error();
    }
    if (!image) return make_error("the X server returned no image of the screen");
    // A visual without masks (a palette screen) cannot be read as RGB here.
    if (!image->red_mask || !image->green_mask || !image->blue_mask) {
        return make_error("the screen's visual is not TrueColor");
    }
    const std::vector<std::uint8_t> rgb = to_rgb(*image);
    return encode_png_rgb(rgb.data(), image->width, image->height);
}

Result<void> write_primary_monitor_png(const std::filesystem::path& file) {
    auto png = primary_monitor_png();
    if (!png) return png.error();
    return write_all(file, png.value());
}

} // namespace zarn::x11
