// oddsum: sums of 128 32-bit integers, wrapping modulo 2^32.
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "oddsum.h"

namespace {

struct OddsumCase {
    std::string name;
    std::function<std::int32_t(int)> element;  // value of element i
    std::int32_t expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const OddsumCase& c, std::ostream* os) { *os << c.name; }

class OddsumTest : public ::testing::TestWithParam<OddsumCase> {};

TEST_P(OddsumTest, SumsTheFirst128Elements)
{
    const OddsumCase& c = GetParam();
    // One element more than oddsum reads, to show that it stops at 128.
    std::array<std::int32_t, kOddsumCount + 1> values{};
    for (int i = 0; i < kOddsumCount; ++i) {
        values[static_cast<std::size_t>(i)] = c.element(i);
    }
    values[kOddsumCount] = 1000000;
    EXPECT_EQ(oddsum(values.data()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OddsumTest,
    ::testing::Values(
        OddsumCase{"OneHundredTwentyEightOnes", [](int) { return 1; }, 128},
        OddsumCase{"OneTo128", [](int i) { return i + 1; }, 8256},
        OddsumCase{"OddNumbersOneTo255", [](int i) { return 2 * i + 1; }, 16384},
        OddsumCase{"AllZero", [](int) { return 0; }, 0},
        OddsumCase{"NegativeOnes", [](int) { return -1; }, -128},
        // 128 * 2^24 = 2^31, one past INT32_MAX: wraps to INT32_MIN.
        OddsumCase{"WrapsPastMaxToMin", [](int) { return 1 << 24; }, INT32_MIN},
        // 128 * INT32_MAX = 2^38 - 128, which is -128 modulo 2^32.
        OddsumCase{"WrapsManyTimesUp", [](int) { return INT32_MAX; }, -128},
        // 128 * INT32_MIN = -2^38, which is 0 modulo 2^32.
        OddsumCase{"WrapsManyTimesDown", [](int) { return INT32_MIN; }, 0},
        // INT32_MAX then 127 ones: 2^31 + 126 wraps to INT32_MIN + 126.
        OddsumCase{"WrapsByOne", [](int i) { return i == 0 ? INT32_MAX : 1; }, INT32_MIN + 126}),
    [](const ::testing::TestParamInfo<OddsumCase>& case_info) { return case_info.param.name; });

}  // namespace
