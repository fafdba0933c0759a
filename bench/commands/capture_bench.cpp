// The baseline of capture_screen: grabbing the primary monitor and encoding
// it as PNG, in process, with nothing around it (no file, no base64, no
// bridge). Prints the per-call times in milliseconds as JSON.
//
//   capture_bench [calls]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "x11/x11_native.hpp"

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::atoi(argv[1]) : 30;
    // One unmeasured call: the first connection pays for loading extensions.
    if (auto warm = zarn::x11::primary_monitor_png(); !warm) {
        std::fprintf(stderr, "capture failed: %s\n", warm.error().message.c_str());
        return 1;
    }
    std::printf("{\"times\":[");
    std::size_t bytes = 0;
    for (int i = 0; i < calls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        auto png = zarn::x11::primary_monitor_png();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (!png) {
            std::fprintf(stderr, "capture failed: %s\n", png.error().message.c_str());
            return 1;
        }
        bytes = png.value().size();
        std::printf("%s%.3f", i ? "," : "", took.count());
    }
    std::printf("],\"png_bytes\":%zu}\n", bytes);
    return 0;
}
