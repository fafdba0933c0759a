#pragma once
// Base of the suites that run the real program: one Xvfb with openbox per
// suite, torn down when the suite ends.
#include <gtest/gtest.h>

#include "x_session.hpp"

namespace zarn::testing {

class OpenboxSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { x_ = new XSession(WindowManager::Openbox); }
    static void TearDownTestSuite() {
        delete x_;
        x_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(x_ && x_->ok()) << "no X server could be started"; }

    static inline XSession* x_ = nullptr;
};

} // namespace zarn::testing
