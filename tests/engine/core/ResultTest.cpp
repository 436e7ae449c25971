#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <tuple>

namespace {

eng::Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') return eng::Error(std::string("not a digit: ") + c);
    return c - '0';
}

// A failure passes up through a function of another value type unchanged.
eng::Result<std::string> Twice(char c) {
    const int digit = NB_TRY(ParseDigit(c));
    return std::to_string(digit * 2);
}

eng::Status Check(bool good) {
    if (!good) return eng::Error(eng::ErrorKind::kDamaged, "bad");
    return eng::Ok();
}

// Runs both checks, counting how far it got: NB_TRY of a Status stops at the first failure.
eng::Result<int> BothChecks(bool first, bool second, int& reached) {
    reached = 0;
    NB_TRY(Check(first));
    reached = 1;
    NB_TRY(Check(second));
    reached = 2;
    return reached;
}

// A move-only value comes out of NB_TRY moved, not copied.
eng::Result<std::unique_ptr<int>> Boxed(bool good) {
    if (!good) return eng::Error(eng::ErrorKind::kNotFound, "no box");
    return std::make_unique<int>(3);
}
eng::Result<int> Unboxed(bool good) {
    const std::unique_ptr<int> box = NB_TRY(Boxed(good));
    return *box;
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
    EXPECT_EQ(Twice('?').kind(), eng::ErrorKind::kIo);  // an error made from text alone
}

TEST(ResultTest, TryPassesTheWholeFailureUpAndGivesTheValueOtherwise) {
    int reached = -1;
    EXPECT_EQ(*BothChecks(true, true, reached), 2);
    for (const auto& [first, second, stopped] :
         {std::tuple{false, true, 0}, std::tuple{true, false, 1}}) {
        const eng::Result<int> both = BothChecks(first, second, reached);
        ASSERT_FALSE(both);
        EXPECT_EQ(reached, stopped);
        EXPECT_EQ(both.error(), "bad");
        EXPECT_EQ(both.kind(), eng::ErrorKind::kDamaged) << eng::ErrorKindName(both.kind());
    }

    EXPECT_EQ(*Unboxed(true), 3);
    const eng::Result<int> missing = Unboxed(false);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.kind(), eng::ErrorKind::kNotFound) << eng::ErrorKindName(missing.kind());
    EXPECT_EQ(missing.error(), "no box");
}

// The errno values no test can make a real file operation fail with here (a full disk, a
// quota, a read-only mount, an immutable file) map as the provoked ones do (FilesTest).
TEST(ErrorKindTest, ErrnoAndErrorCodesMapToTheirKind) {
    const std::pair<int, eng::ErrorKind> cases[] = {
        {ENOSPC, eng::ErrorKind::kNoSpace}, {EDQUOT, eng::ErrorKind::kNoSpace},
        {EFBIG, eng::ErrorKind::kTooLarge}, {ENOENT, eng::ErrorKind::kNotFound},
        {EACCES, eng::ErrorKind::kRefused}, {EPERM, eng::ErrorKind::kRefused},
        {EROFS, eng::ErrorKind::kRefused},  {EIO, eng::ErrorKind::kIo},
        {EISDIR, eng::ErrorKind::kIo},      {0, eng::ErrorKind::kIo},
    };
    for (const auto& [code, kind] : cases) {
        SCOPED_TRACE(std::strerror(code));
        EXPECT_EQ(eng::ErrorKindOfErrno(code), kind) << eng::ErrorKindName(kind);
        EXPECT_EQ(eng::ErrorKindOf(std::error_code(code, std::generic_category())), kind);
        EXPECT_EQ(eng::ErrorKindOf(std::error_code(code, std::system_category())), kind);
    }
    // Another category's numbers are not errno values, whatever they are.
    EXPECT_EQ(eng::ErrorKindOf(std::error_code(ENOSPC, std::future_category())),
              eng::ErrorKind::kIo);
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
    EXPECT_EQ(failed.kind(), eng::ErrorKind::kDamaged);
}

#ifndef NDEBUG
TEST(ResultDeathTest, ReadingTheValueOfAnErrorIsMisuse) {
    EXPECT_DEATH((void)ParseDigit('x').value(), "the result is an error");
    EXPECT_DEATH((void)ParseDigit('1').error(), "the result holds a value");
}
#endif
