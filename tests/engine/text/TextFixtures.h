#pragma once
// A font library with DejaVu Sans loaded, for the text tests (the font comes from the Debian
// package fonts-dejavu-core, which the bootstrap installs).

#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"

namespace eng::testing {

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto loaded = fonts.LoadSystemFont(system_fonts::kDejaVuSans);
        ASSERT_TRUE(loaded) << loaded.error();
        font = loaded.value();
    }

    FontLibrary fonts;
    Font* font = nullptr;
};

}  // namespace eng::testing
