#include "x11/png_encoder.hpp"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace zarn::x11 {
namespace {

// Screenshots are large and mostly flat: the fastest deflate level with the
// "sub" filter keeps encoding time low at a size close to the default's.
constexpr int kDeflateLevel = 1;

struct Sink {
    std::vector<std::uint8_t>* bytes;
    char error[200];
};

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    sink->bytes->insert(sink->bytes->end(), data, data + length);
}

void flush(png_structp) {}

void on_error(png_structp png, png_const_charp message) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    std::strncpy(sink->error, message ? message : "PNG encoding failed", sizeof sink->error - 1);
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// Plain C-style on purpose: libpng reports errors with longjmp, which must not
// skip C++ destructors, so nothing here owns a resource that needs one.
bool encode(const std::uint8_t* rgb, int width, int height, Sink* sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, on_error, on_warning);
    if (!png) {
        std::strncpy(sink->error, "cannot start the PNG encoder", sizeof sink->error - 1);
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::strncpy(sink->error, "cannot start the PNG encoder", sizeof sink->error - 1);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, sink, append, flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kDeflateLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    for (int row = 0; row < height; ++row) {
        png_write_row(png, const_cast<png_bytep>(rgb + stride * static_cast<std::size_t>(row)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

Result<std::vector<std::uint8_t>> encode_png_rgb(const std::uint8_t* rgb, int width, int height) {
    if (width <= 0 || height <= 0) return make_error("cannot encode an empty image");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    Sink sink{&bytes, {}};
    if (!encode(rgb, width, height, &sink)) return make_error(sink.error);
    return bytes;
}

} // namespace zarn::x11
