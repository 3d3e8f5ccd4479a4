// The one content reader: every broken text is a message naming the file and where, never
// an exception or a crash; fields are read with their ranges.
#include "game/content/ContentReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::content::FieldReader;
using game::content::Json;
using game::content::MaxNesting;
using game::content::ParseContent;

struct BadText {
    const char* name;
    // An owning string, because several cases build their text at run time.
    std::string text;
    std::string error; // the whole message, or its start when it ends in "..."
};

class BrokenText : public ::testing::TestWithParam<BadText> {};

TEST_P(BrokenText, IsAMessageNamingTheFileAndWhere) {
    const BadText& c = GetParam();
    game::content::ParseResult r;
    // The result is declared outside the macro so that it can be inspected afterwards. A thrown
    // exception ends the test here, since r would then say nothing about the text.
    ASSERT_NO_THROW(r = ParseContent(c.text, "levels.json"));
    EXPECT_FALSE(r.ok);
    // A failed parse hands over no partial document: the value stays null even when much of the
    // text was valid.
    EXPECT_TRUE(r.value.is_null());
    // A trailing "..." is cut off and only the start is compared. This suits messages whose tail
    // is the JSON library's own wording or a position that does not matter to the case.
    if (c.error.ends_with("..."))
        EXPECT_TRUE(r.error.starts_with(c.error.substr(0, c.error.size() - 3))) << r.error;
    else
        EXPECT_EQ(r.error, c.error);
}

std::string Nested(int depth) {
    // Nested(3) gives "[[[]]]", which is three levels deep.
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

INSTANTIATE_TEST_SUITE_P(
    Reader, BrokenText,
    ::testing::Values(
        BadText{"TrailingComma", "{\"a\": 1,\n}",
                "levels.json: not valid JSON (parse error at line 2, column 1..."},
        BadText{"Empty", "", "levels.json: not valid JSON (parse error at line 1, column 1..."},
        BadText{"TextAfterTheValue", "{} {}",
                "levels.json: not valid JSON (parse error at line 1, column 4..."},
        BadText{
            "NumberTooLarge", "{\"Scale\": [1,\n 1e400]}",
            "levels.json: not valid JSON (number overflow parsing '1e400' at line 2, column 6: out of the "
            "range of a number)"},
        BadText{"NegativeNumberTooLarge", "-1e400",
                "levels.json: not valid JSON (number overflow parsing '-1e400'..."},
        BadText{"DigitsBeyondADouble", std::string(400, '9'),
                "levels.json: not valid JSON (number overflow..."},
        BadText{"NestedTooDeep", "{\"a\":\n" + Nested(MaxNesting) + "}",
                "levels.json: nested deeper than 64 levels at line 2, column 64"},
        BadText{"AMillionBrackets", std::string(1'000'000, '['),
                "levels.json: nested deeper than 64 levels..."},
        BadText{"DeepObjects",
                [] {
                    std::string s;
                    // Each repeat adds five characters, so the 64 allowed levels fill 320 columns
                    // and the brace of level 65 stands at column 321. The text is never closed, so
                    // the depth must be refused before the end of the text is reached.
                    for (int i = 0; i < 100'000; ++i)
                        s += "{\"k\":";
                    return s;
                }(),
                "levels.json: nested deeper than 64 levels at line 1, column 321"},
        BadText{"DuplicateKey", "{\"Levels\": [{\"Score\": 1}, {\"Score\": 2, \"Win\": 3, \"Score\": 4}]}",
                "levels.json: Levels[1].Score: given twice in one object (each field may appear once)"},
        BadText{"DuplicateTopKey", "{\"a\": 1, \"a\": 1}",
                "levels.json: a: given twice in one object (each field may appear once)"},
        BadText{"InvalidUtf8", "\"\xff\"", "levels.json: not valid JSON (parse error at line 1..."}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(ContentReader, KeepsTheFilesOrderAndAcceptsTheDeepestAllowedNesting) {
    // The keys are deliberately not in alphabetical order, so a reader that sorts them would fail
    // the comparison below. 1e308 still fits a double and is printed as 1e+308.
    auto r = ParseContent("{\"b\": [1, 2.5, \"x\", null, true], \"a\": {\"c\": {}}, \"d\": 1e308}", "f");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.dump(), "{\"b\":[1,2.5,\"x\",null,true],\"a\":{\"c\":{}},\"d\":1e+308}");
    // The same key in two objects is no repetition.
    EXPECT_TRUE(ParseContent("[{\"a\": 1}, {\"a\": 2, \"b\": {\"a\": 3}}]", "f").ok);

    // Both sides of the limit are checked: 64 levels are read and 65 are refused.
    r = ParseContent(Nested(MaxNesting), "f");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(ParseContent(Nested(MaxNesting + 1), "f").ok);
    // A bracket inside a text does not count as nesting.
    EXPECT_TRUE(ParseContent("[\"" + std::string(1000, '[') + "\"]", "f").ok);
}

TEST(ContentReader, AFileThatCannotBeReadIsNamed) {
    // The first argument is the path to open and the second is the name shown to the user; the
    // message holds both.
    auto r = game::content::ReadContentFile("/nonexistent/levels.json", "levels.json");
    EXPECT_EQ(r.error, "levels.json: cannot be read (/nonexistent/levels.json)");
    // The root exists but is a directory, so this covers a path that is present and still cannot
    // be read as a file.
    r = game::content::ReadContentFile("/", "root");
    EXPECT_EQ(r.error, "root: cannot be read (/)");
}

// Reads `field` of {"v": <json>} and returns the reader's error ("" when it read).
template <typename Read> std::string Fault(const char* json, Read read) {
    // The value is wrapped in an object because FieldReader looks fields up by name. A parse
    // failure is reported separately, so it cannot pass for a field error.
    const auto parsed = ParseContent(std::string("{\"v\": ") + json + "}", "f.json");
    EXPECT_TRUE(parsed.ok) << parsed.error;
    FieldReader r("f.json");
    read(r, parsed.value);
    return r.Error();
}

TEST(FieldReader, NumbersAreReadWithinTheirRange) {
    auto intIn = [](int64_t min, int64_t max) {
        // The range is captured by value, since the returned lambda is used after intIn has ended.
        return [=](FieldReader& r, const Json& j) { r.Int(j, "", "v", 0, true, min, max); };
    };
    EXPECT_EQ(Fault("7", intIn(0, 10)), "");
    EXPECT_EQ(Fault("11", intIn(0, 10)), "f.json: v: expected a whole number from 0 to 10");
    EXPECT_EQ(Fault("-1", intIn(0, 10)), "f.json: v: expected a whole number from 0 to 10");
    // An int32 field never takes more than an int32, whatever range is asked for.
    EXPECT_EQ(Fault("4294967296", intIn(0, INT64_MAX)),
              "f.json: v: expected a whole number from 0 to 2147483647");
    // The largest unsigned 64-bit value does not fit a signed one, where it would turn into -1. It
    // must be reported as out of range like any other large number.
    EXPECT_EQ(Fault("18446744073709551615", intIn(0, 10)), "f.json: v: expected a whole number from 0 to 10");
    EXPECT_EQ(Fault("1.5", intIn(0, 10)), "f.json: v: expected a whole number");

    auto floatIn = [](double min, double max) {
        return [=](FieldReader& r, const Json& j) { r.Float(j, "", "v", 0, true, min, max); };
    };
    EXPECT_EQ(Fault("2.5", floatIn(0, 10)), "");
    EXPECT_EQ(Fault("1e300", floatIn(0, 10)), "f.json: v: expected a number from 0 to 10");
    // A double beyond a float is refused, never converted (which would be undefined).
    EXPECT_EQ(Fault("1e300", floatIn(0, 1e308)).substr(0, 28), "f.json: v: expected a number");

    auto vec = [](FieldReader& r, const Json& j) { r.Vec3(j, "", "v", {}, true, -100, 100); };
    EXPECT_EQ(Fault("[1, 2, 3]", vec), "");
    // A component out of range is named by its index, while a wrong type or a wrong count is
    // reported against the whole field.
    EXPECT_EQ(Fault("[1, 1e300, 3]", vec), "f.json: v[1]: expected a number from -100 to 100");
    EXPECT_EQ(Fault("[1, \"2\", 3]", vec), "f.json: v: expected three numbers [x, y, z]");
    EXPECT_EQ(Fault("[1, 2]", vec), "f.json: v: expected three numbers [x, y, z]");
}

TEST(FieldReader, KeepsTheFirstFaultAndFallsBackAfterIt) {
    const auto parsed = ParseContent("{\"a\": \"x\", \"b\": 5, \"c\": \"Gold\", \"d\": \"Gems\"}", "f.json");
    FieldReader r("f.json");
    EXPECT_EQ(r.Choice(parsed.value, "", "d", {"Coin", "Gems"}, 0), 1);
    // The fallback 0 is also the index of "Coin", so the returned value alone cannot show the
    // fault. Callers have to look at Error().
    EXPECT_EQ(r.Choice(parsed.value, "", "c", {"Coin", "Gems", "Hearts"}, 0), 0);
    EXPECT_EQ(r.Error(), "f.json: c: expected \"Coin\", \"Gems\" or \"Hearts\"");
    // Field b holds a valid 5, but a fault is already recorded, so the fallback -1 comes back and
    // the first message stays.
    EXPECT_EQ(r.Int(parsed.value, "", "b", -1), -1);
    EXPECT_EQ(r.Error(), "f.json: c: expected \"Coin\", \"Gems\" or \"Hearts\"");

    FieldReader fields("f.json");
    // A fresh reader is needed because the one above would keep its old fault. Field c is the only
    // one missing from the allowed list.
    fields.OnlyFields(parsed.value, "Root", {"a", "b", "d"});
    EXPECT_EQ(fields.Error(), "f.json: Root.c: unknown field");
    FieldReader notObject("f.json");
    // With an array in place of the object, the message names the parent Levels[2] and not the
    // field Score, since there is no object to hold that field.
    notObject.Int(Json::array(), "Levels[2]", "Score", 0);
    EXPECT_EQ(notObject.Error(), "f.json: Levels[2]: expected an object {...}");
}

} // namespace
