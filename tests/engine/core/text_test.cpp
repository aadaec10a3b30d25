/*
 * Pins down the exact text that formatting, enum lookup and UTF-8 handling produce, mostly at the
 * edges: odd numbers, halves, malformed bytes. The formatting tests build tables of actual and
 * expected strings and compare them in a loop, and no engine is needed.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/format.h"
#include "engine/core/utf8.h"

namespace Kerbside {
namespace {

BOOST_DEFINE_ENUM_CLASS(Gear, Reverse, Neutral, First)

TEST(Format, WritesEachKindOfValue) {
  // An enum value without a name falls back to its number, negative zero loses its sign, and an
  // empty optional writes nothing.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}:{0}:{1}", Gear::First, "a"), "a:First:a"},
      {Format("{0}", static_cast<Gear>(7)), "7"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0} {1} {2} {3}", 0.1f, 40.0f, 100000.0f, -0.0), "0.1 40 100000 0"},
      {Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Format("{0:0.0} {1}", std::numeric_limits<float>::quiet_NaN(), -HUGE_VAL), "NaN -Infinity"},
      {Format("[{0}][{1:00}]", std::optional<std::string>(), std::optional(3)), "[][03]"},
      {Format("{0}", std::out_of_range("too far")), "out_of_range: too far"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RoundsHalvesAwayFromZero) {
  // Rounding halves to even would turn 0.5 into 0 and 2.5 into 2. As a double, 2.675 is slightly
  // below its decimal form, so 2.68 requires rounding the decimal digits rather than the binary
  // value. A result that rounds to zero drops its minus sign.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{0:00}:{1:00}", 5, 0), "05:00"},
      {Format("{0:00} {1:00}", 123, -4), "123 -04"},
      {Format("{0:00} {1:0} {2:0}", 0.5f, 2.5, -2.5), "01 3 -3"},
      {Format("{0:0.0} {1:F1} {2:F2}", 0.15f, 99.95, 2.675), "0.2 100.0 2.68"},
      {Format("{0:0.0} {1:F1} {2:0}", 30, -0.04f, 0.49f), "30.0 0.0 0"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ReadsNothingElseAsAPlaceholder) {
  // Inserted text is not scanned again, and a placeholder without an argument stays as written.
  EXPECT_EQ(Format("{0} {1}", "{1}", "{0}"), "{1} {0}");
  EXPECT_EQ(Format(R"({"Data":[{0}]} {} {2} {x} {)", 1), R"({"Data":[1]} {} {2} {x} {)");
}

TEST(EnumNames, AreFoundWithExactOrIgnoredCase) {
  EXPECT_EQ(EnumFromName<Gear>("Neutral"), Gear::Neutral);
  EXPECT_EQ(EnumFromName<Gear>("neutral"), std::nullopt);
  EXPECT_EQ(EnumFromName<Gear>("neutral", LetterCase::Ignored), Gear::Neutral);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsInvalid) {
  const auto decode = [](std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
  };
  std::string text;
  // Iterating over the literal includes its terminating zero, which is why the expected string
  // ends in one.
  for (const char32_t character : U"aé€😀") AppendCharacter(text, character);
  EXPECT_EQ(text, std::string("aé€😀") + '\0');
  EXPECT_EQ(decode("aé€😀"), U"aé€😀");

  // Each invalid byte becomes a replacement character of its own, so two bad bytes give two and
  // three give three.
  EXPECT_EQ(decode("\xC0\xAFx"), U"\uFFFD\uFFFDx");          // overlong
  EXPECT_EQ(decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
  EXPECT_EQ(decode("x\xE2\x82"), U"x\uFFFD\uFFFD");          // cut short

  // The euro sign takes bytes 1 to 3, so a limit of 3 would split it and leaves just "a", while 4
  // keeps it whole.
  EXPECT_EQ(CutAtCharacter("a€b", 3), "a");
  EXPECT_EQ(CutAtCharacter("a€b", 4), "a€");
  EXPECT_EQ(CutAtCharacter("ab", 5), "ab");
}

}  // namespace
}  // namespace Kerbside
