// Runs the X11 tests against a private Xvfb of 1440x900 at 24 bits.
#include <gtest/gtest.h>

#include <cstdio>

#include "xvfb_server.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zarn::testing::XvfbServer server;
    if (!server.running()) {
        std::fprintf(stderr, "could not start Xvfb on any display from :30 to :39\n");
        return 1;
    }
    zarn::testing::ScopedDisplay display(server.name());
    return RUN_ALL_TESTS();
}
