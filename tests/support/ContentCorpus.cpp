/*
 * Supplies fixed sample texts for tests of JSON parsing and text handling. Three lists sort JSON
 * by the verdict a parser owes it, and two hold strings that are awkward or broken in themselves.
 * Each list is built on the first call and handed out by reference, so callers share one copy that
 * lasts as long as the program.
 */
#include "support/ContentCorpus.h"

using namespace std::string_literals;

namespace ContentCorpus {

const std::vector<std::string>& MustParse() {
    // Bare values count as whole documents. The long string passes 65,535 bytes, the limit of a
    // 16-bit length.
    static const std::vector<std::string> texts{
        "{}",
        "[]",
        " \t\r\n[ 1 , 2 ]\n ",
        R"("a lone string")",
        "null",
        "-0",
        "[0, -0.0, 1.5e-7, 1E+2, -123456789012]",
        R"({"a": {"b": {"c": [true, false, null]}}})",
        R"(["\u0000", "\"", "\\", "\/", "\b\f\n\r\t"])",
        R"(["\uD834\uDD1E", "\u00e9", "é", "漢字", "🧟"])",
        R"({"": "an empty key", " ": "a blank one"})",
        "[\"" + std::string(70'000, 'x') + "\"]",
    };
    return texts;
}

const std::vector<std::string>& MustRefuse() {
    // The s suffix matters: without it "[1]\0[2]" would end at the NUL and leave the valid "[1]".
    // The literal with \x01 is split because the b after it would be read as a further hex digit.
    static const std::vector<std::string> texts{
        "",
        "{",
        "[1,]",
        R"({"a": 1,})",
        R"({"a" 1})",
        R"({a: 1})",
        "['single']",
        "[01]",
        "[1.]",
        "[.5]",
        "[+1]",
        "[0x10]",
        "[1e]",
        "[-]",
        "[NaN]",
        "[Infinity]",
        "[tru]",
        "[1 2]",
        R"({"a": 1}})",
        R"(["\x41"])",
        R"(["\u12"])",
        R"(["unterminated)",
        "[\"a\x01"
        "b\"]",
        "[\"tab\tinside\"]",
        "[1]\0[2]"s,
        "\0"s,
        "[\"\xC0\xAF\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\x80\"]",
        "[\"\xE6\xBC\"]",
        "[\"\xF8\x88\x80\x80\x80\"]",
    };
    return texts;
}

const std::vector<std::string>& Either() {
    // Parsers may differ on these, so a test should not count on one outcome. 1e400 exceeds the
    // range of a double, and the last text nests 601 levels deep.
    static const std::vector<std::string> texts{
        "\xEF\xBB\xBF{}",
        "[1e400]",
        "[-1e400]",
        "[123456789012345678901234567890]",
        R"({"a": 1, "a": 2})",
        R"(["\uD800"])",
        R"(["\uDC00\uD800"])",
        "/* a comment */ {}",
        "// a comment\n[]",
        std::string(10'000, '[') + std::string(10'000, ']'),
        "{\"a\":" + std::string(600, '[') + std::string(600, ']') + "}",
    };
    return texts;
}

const std::vector<std::string>& HostileStrings() {
    // All are well-formed UTF-8. The one with format fields must be passed as an argument, not as
    // the format.
    static const std::vector<std::string> strings{
        "before\0after"s,
        "\u202Edrow\u202C",
        "\u2066isolated\u2069 \u200Fright\u200E",
        "zero\u200Bwidth\u200Djoined\u2060",
        "\uFEFFbom",
        "👩‍👩‍👧‍👦 🧟‍♀️ 🏳️‍🌈",
        "Z̴̡̛͓a̸̢̛l̷g̵o̶",
        "{}{0}{:>99999}%s%n%x",
        "line\nbreak\rreturn\ttab",
        "\x1b[31mred\x1b[0m",
        "../../../etc/passwd",
        "C:\\Windows\\con",
        "' OR 1=1; --",
        "<script>alert(1)</script>",
        "\u0085next\u2028line\u2029paragraph",
        std::string(5'000, 'w'),
    };
    return strings;
}

const std::vector<std::string>& MalformedUtf8() {
    // ED A0 80 encodes the surrogate U+D800, E6 BC lacks its third byte, and F4 90 80 80 would be
    // U+110000, one past the last code point.
    static const std::vector<std::string> strings{
        "over\xC0\xAFlong",          // "/" in two bytes
        "over\xE0\x80\xAFlong",      // and in three
        "over\xF0\x80\x80\xAFlong",  // and in four
        "sur\xED\xA0\x80rogate",    "stray\x80\xBF", "cut\xE6\xBC", "beyond\xF4\x90\x80\x80", "\xFE\xFF",
    };
    return strings;
}

}  // namespace ContentCorpus
