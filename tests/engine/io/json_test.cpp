/*
 * Checks how described structs are read from JSON and written back: field order, number formats,
 * absent fields, letter case and refusals. Rewritten parses a text into a Car and writes that out
 * again, so comparing one string tests both directions.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/io/json_records.h"

namespace Kerbside {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Drive, FWD, RWD)

struct Wheel {
  bool isFlat = false;
};
BOOST_DESCRIBE_STRUCT(Wheel, (), (isFlat))

struct Car {
  // Defaults such as "fresh" and a filled Spare show whether a field was left alone or reset to an
  // empty value.
  std::string Name = "fresh";
  float Grip = 4;
  int Price = 1;
  Drive Driven = Drive::FWD;
  std::optional<Wheel> Spare = Wheel();
  std::vector<Wheel> Wheels = {{true}};
};
BOOST_DESCRIBE_STRUCT(Car, (), (Name, Grip, Price, Driven, Spare, Wheels))

std::string Rewritten(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
  return WriteRecord(ReadRecord<Car>(Json::Parse(text), letterCase)).ToText();
}

TEST(JsonRecords, RoundTripInFieldOrderWithShortestFloats) {
  const std::string text =
      R"({"Name":"é\"\n","Grip":0.1,"Price":-2147483648,"Driven":"RWD","Spare":null,)"
      R"("Wheels":[{"isFlat":false},{"isFlat":true}]})";
  // The price is the smallest 32-bit integer, and 0.1 must not come back with the extra digits of
  // its binary value.
  EXPECT_EQ(Rewritten(text), text);
  EXPECT_EQ(WriteRecord(Wheel()).ToText(JsonLayout::Indented), "{\n  \"isFlat\": false\n}");
  // A byte that is not UTF-8 becomes U+FFFD, and NaN, which JSON cannot express, becomes null.
  EXPECT_EQ(Json::Array({"\xFF", NAN, 3e38f}).ToText(), "[\"\uFFFD\",null,3e+38]");
}

TEST(JsonRecords, LeaveAbsentAndNullFieldsAsTheyWere) {
  // 7.0 fits an integer because it is whole, 1 chooses the second enumerator, and "grip" is not
  // Grip when case counts. Wheels is replaced rather than merged: its null element is a new Wheel,
  // so isFlat is false and not the default list's true.
  EXPECT_EQ(
      Rewritten(R"({"Name":null,"Price":7.0,"Driven":1,"grip":9,"Extra":[],"Wheels":[null]})"),
      R"({"Name":"fresh","Grip":4.0,"Price":7,"Driven":"RWD","Spare":{"isFlat":false},)"
      R"("Wheels":[{"isFlat":false}]})");
}

TEST(JsonRecords, CanIgnoreLetterCaseAtEveryLevel) {
  const Json json = Json::Parse(R"({"Price":2,"PRICE":3,"spare":{"ISFLAT":true}})");
  const Car car = ReadRecord<Car>(json, LetterCase::Ignored);
  // Price and PRICE both match the field, and the first one wins.
  EXPECT_EQ(car.Price, 2);
  EXPECT_TRUE(car.Spare->isFlat);
}

TEST(JsonRecords, RefuseWhatDoesNotFitAndNameThePlace) {
  // Both long texts are left unclosed, so the limits have to be noticed during parsing, before the
  // end of the text makes it invalid.
  std::string wide = "{";
  for (int i = 0; i < 2000; ++i) wide += Format(R"("{0}":0,)", i);
  std::string longList = "[";
  for (int i = 0; i < Json::MostValues; ++i) longList += "{},";
  // 4294967297 is 2^32 + 1 and would wrap to 1 if it were merely cut to 32 bits. The text with a
  // zero byte is given its length, as it would otherwise end at that byte.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Invalid JSON at line 1, column 1."},
      {R"({"Name":"secret)", "Invalid JSON at line 1, column 16."},
      {"{} x", "Invalid JSON"},
      {std::string("{}\0x", 4), "Invalid JSON"},
      {"{\"Name\":\"\xFF\"}", "Invalid JSON"},
      {R"({"Grip":1e999})", "Invalid JSON"},
      {std::string(1'000'000, '['), "deeper than 64"},
      {longList, "more than 50000 values"},
      {wide, "more than 1024 members"},
      {"[]", "Expected Object, but found Array."},
      {R"({"Price":4294967297})", "Price: The number is out of range."},
      {R"({"Price":18446744073709551615})", "Price: The number is out of range."},
      {R"({"Price":-1e30})", "Price: The number is out of range."},
      {R"({"Price":1.9})", "Price: The number is not whole."},
      {R"({"Grip":1e39})", "Grip: The number is out of range."},
      {R"({"Driven":2})", "Driven: The value is none of the choices."},
      {R"({"Wheels":[{},{"isFlat":1}]})", "Wheels[1].isFlat: Expected Boolean, but found Integer."},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([input = text] { Rewritten(input); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Kerbside
