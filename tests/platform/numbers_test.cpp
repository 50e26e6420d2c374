/*
 * Checks the helpers that read and write numbers as text. numericPrefix reads the number a text
 * begins with. wholeNumber rounds to an int, sends halves to the even neighbour and clamps at the
 * int range, and wholePart floors. The cases fix the reading rules: blanks before and inside the
 * number are skipped, an exponent is not read, and a letter, a second point or a comma ends the
 * number. The last test switches both the C and the C++ global locale to a decimal comma and
 * restores both at the end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>

#include "platform/numbers.h"

using namespace platform;

TEST(NumericPrefix, ReadsTheNumberATextBeginsWith) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},        {"abc", 0},         {"00", 0},          {"0 1 2 3", 123},
      {"12,D3", 12},  {"  -4.5x", -4.5},  {"66.67,", 66.67},  {"7_P3", 7},
      {"1.2.3", 1.2}, {"- 3", -3},        {".5", 0.5},        {"5.", 5},
      {"1e5", 1},     {"-", 0},           {"F0132768", 0},    {"0132768", 132768},
      {"3 2.5 0", 32.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericPrefix(c.text), c.value) << c.text;
}

TEST(NumericPrefix, HugeValuesDoNotOverflowWholeNumbers) {
  const double v = numericPrefix("99999999999999999999");
  EXPECT_GT(v, 9e19);
  // A value above the int range clamps to the int limits instead of wrapping, and wholePart clamps
  // the value a 400-digit text reads as in the same way.
  EXPECT_EQ(wholeNumber(v), 2147483647);
  EXPECT_EQ(wholeNumber(-v), -2147483647 - 1);
  EXPECT_EQ(wholePart(numericPrefix(std::string(400, '9'))), 2147483647);
}

TEST(WholeNumbers, HalvesGoToTheEvenNeighbour) {
  const struct {
    double in;
    int nearest;
    int floor;
  } cases[] = {{0.5, 0, 0},   {1.5, 2, 1},    {2.5, 2, 2},   {-0.5, 0, -1},
               {-1.5, -2, -2}, {132.5, 132, 132}, {397.5, 398, 397}, {2.4999, 2, 2},
               {-2.6, -3, -3}};
  // Worked: 2.5 rounds to 2 and floors to 2, -0.5 rounds to 0 but floors to -1, and 397.5 rounds
  // up to 398 because 398 is the even neighbour.
  for (const auto& c : cases) {
    EXPECT_EQ(wholeNumber(c.in), c.nearest) << c.in;
    EXPECT_EQ(wholePart(c.in), c.floor) << c.in;
  }
  // 0.25 is exact in binary, so it is a true half and goes to the even digit, giving 0.2 and not
  // 0.3.
  EXPECT_DOUBLE_EQ(roundToPlaces(0.25, 1), 0.2);
  EXPECT_DOUBLE_EQ(roundToPlaces(66.666, 2), 66.67);
}

namespace {

// A decimal comma for the C++ streams, whatever locales the machine has.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(DecimalText, PlainTextWhateverTheLocale) {
  // A comma-decimal locale must not leak into stored texts: neither the C
  // library's (printf, strtod) nor the C++ streams'.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // setlocale returns a pointer into the library's own storage that later calls may overwrite, so
  // the name is copied before the locale changes.
  const std::string saved = previous ? previous : "C";
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the setup generates this locale";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  ASSERT_STREQ(probe, "0,5") << "the locale writes a decimal comma, so the test can tell";
  // A locale built from a facet has no name, so installing it changes only the C++ streams'
  // decimal point and leaves the C locale set above in place; the old global locale is kept for
  // restoring.
  const std::locale previousGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));

  const struct {
    double v;
    const char* text;
  } cases[] = {{0, "0"}, {-0.0, "0"}, {66.7, "66.7"}, {100, "100"}, {-12.5, "-12.5"},
               {32768, "32768"}, {0.1, "0.1"}};
  // -0.0 must come out as plain 0 with no sign, and fractions must have no trailing digits.
  for (const auto& c : cases) EXPECT_EQ(decimalText(c.v), c.text);
  EXPECT_EQ(decimalText(std::int64_t{-42}), "-42");
  EXPECT_DOUBLE_EQ(numericPrefix("66.7"), 66.7);
  EXPECT_DOUBLE_EQ(numericPrefix("66,7"), 66) << "a comma ends the number";

  // Restoring a named global locale also calls setlocale, so the saved C locale is put back after
  // it to have the last word.
  std::locale::global(previousGlobal);
  std::setlocale(LC_ALL, saved.c_str());
}
