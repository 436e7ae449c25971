// Gallery: where the pictures folder is found.

#include "engine/platform/Gallery.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

// Each step adds a source that outranks the earlier ones, so the steps cannot be reordered: HOME,
// then user-dirs.dirs, then XDG_PICTURES_DIR, then the argument.
TEST(Gallery, PicturesFolderFromOptionEnvironmentUserDirsOrHome) {
    testing::TempDir home;
    ::setenv("HOME", home.Path().c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(Gallery::LocatePictures(""), home / "Pictures");

    home.Write(".config/user-dirs.dirs",
               "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // The $HOME inside the quoted value has to be expanded, and the comment line skipped.
    EXPECT_EQ(Gallery::LocatePictures(""), home.Path().string() + "/Bilder");

    ::setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
    EXPECT_EQ(Gallery::LocatePictures(""), "/srv/pics");
    EXPECT_EQ(Gallery::LocatePictures("mine"), "mine");
}

}  // namespace
}  // namespace eng
