/*
 * Exercises Result and Status through three small helpers: one parses a digit or gives an error
 * text, one passes that error on under another value type, and one reports success or failure with
 * no value. The tests read both sides of the results and move a move-only value out. In builds
 * without NDEBUG they also expect reading the wrong side to end the process.
 */
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

eng::Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') return eng::Error(std::string("not a digit: ") + c);
    return c - '0';
}

// A failure passes up through a function of another value type unchanged.
eng::Result<std::string> Twice(char c) {
    auto digit = ParseDigit(c);
    if (!digit) return eng::Error(digit.error());
    return std::to_string(*digit * 2);
}

eng::Status Check(bool good) {
    if (!good) return eng::Error("bad");
    return eng::Ok();
}

}  // namespace

TEST(ResultTest, HoldsAValueOrAnErrorText) {
    auto good = ParseDigit('7');
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 7);
    EXPECT_EQ(good.value_or(-1), 7);

    auto bad = ParseDigit('x');
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "not a digit: x");
    EXPECT_EQ(bad.value_or(-1), -1);

    EXPECT_EQ(*Twice('4'), "8");
    EXPECT_EQ(Twice('?').error(), "not a digit: ?");
}

TEST(ResultTest, MovesOutMoveOnlyValues) {
    eng::Result<std::unique_ptr<int>> made = std::make_unique<int>(5);
    ASSERT_TRUE(made);
    // The result is cast to an rvalue so that value() can give up the unique_ptr, which cannot be
    // copied.
    std::unique_ptr<int> owned = std::move(made).value();
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(*owned, 5);
}

TEST(ResultTest, StatusCarriesOnlySuccessOrError) {
    EXPECT_TRUE(Check(true).ok());
    const eng::Status failed = Check(false);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "bad");
}

#ifndef NDEBUG
TEST(ResultDeathTest, ReadingTheValueOfAnErrorIsMisuse) {
    EXPECT_DEATH((void)ParseDigit('x').value(), "the result is an error");
    EXPECT_DEATH((void)ParseDigit('1').error(), "the result holds a value");
}
#endif
