#include "support/JsonCorpus.h"

namespace JsonCorpus {
namespace {

using namespace std::string_literals;

std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

std::vector<Text> MakeTexts() {
    constexpr Verdict Y = Verdict::Parses, N = Verdict::IsRefused, E = Verdict::Either;
    return {
        {"empty object", "{}", Y},
        {"empty list", "[]", Y},
        {"white space around", " \t\r\n{ \"a\" : [ 1 , 2 ] }\n", Y},
        {"nested values", R"({"a":{"b":[null,true,false,"",0,-0,0.5,-1.5e-3,1E+2]}})", Y},
        {"largest double", "[1.7976931348623157e308]", Y},
        {"smallest double", "[5e-324]", Y},
        {"escapes", R"(["\"\\\/\b\f\n\r\t"])", Y},
        {"escaped NUL", R"(["a\u0000b"])", Y},
        {"escaped surrogate pair", R"(["\ud83d\ude00"])", Y},
        {"raw UTF-8", "[\"\xc3\xa9\xe2\x80\x8d\xf0\x9f\x98\x80\"]", Y},
        {"key with escapes", R"({"\u005fbaseLevel":3})", Y},
        {"nested a hundred deep", Nested(100, "[", "]"), Y},
        {"lone text", R"("a lone string")", Y},
        {"lone null", "null", Y},
        {"lone negative zero", "-0", Y},
        {"numbers", "[0, -0.0, 1.5e-7, 1E+2, -123456789012]", Y},
        {"empty and blank keys", R"({"": 1, " ": 2})", Y},
        {"text past 64 KiB", "[\"" + std::string(70'000, 'x') + "\"]", Y},
        {"nothing", "", N},
        {"blanks", " \n\t", N},
        {"open object", "{", N},
        {"close object", "}", N},
        {"unclosed list", "[1,2", N},
        {"trailing comma in list", "[1,]", N},
        {"trailing comma in object", R"({"a":1,})", N},
        {"single quotes", "{'a':1}", N},
        {"bare key", "{a:1}", N},
        {"number key", "{1:1}", N},
        {"missing colon", R"({"a" 1})", N},
        {"missing comma", "[1 2]", N},
        {"leading zero", "[01]", N},
        {"bare point", "[1.]", N},
        {"point first", "[.1]", N},
        {"plus sign", "[+1]", N},
        {"cut exponent", "[1e]", N},
        {"bare minus", "[-]", N},
        {"hexadecimal", "[0x10]", N},
        {"NaN", "[NaN]", N},
        {"Infinity", "[Infinity]", N},
        {"cut literal", "[tru]", N},
        {"capital literal", "[True]", N},
        {"unknown escape", R"(["\x41"])", N},
        {"short unicode escape", R"(["\u12"])", N},
        {"unclosed text", R"(["abc)", N},
        {"raw tab in text", "[\"a\tb\"]", N},
        {"raw line break in text", "[\"a\nb\"]", N},
        {"raw control character in text",
         "[\"a\x01"
         "b\"]",
         N},
        {"raw NUL in text", "[\"a\0b\"]"s, N},
        {"garbage behind", R"({"a":1}x)", N},
        {"two documents", "{}{}", N},
        {"closed twice", R"({"a":1}})", N},
        {"NUL between documents", "[1]\0[2]"s, N},
        {"only a NUL", "\0"s, N},
        {"invalid UTF-8", "[\"\xff\"]", N},
        {"overlong slash", "[\"\xc0\xaf\"]", N},
        {"overlong NUL", "[\"\xc0\x80\"]", N},
        {"UTF-8 surrogate", "[\"\xed\xa0\x80\"]", N},
        {"cut UTF-8", "[\"\xe2\x80\"]", N},
        {"lone continuation byte", "[\"\x80\"]", N},
        {"five-byte form", "[\"\xf8\x88\x80\x80\x80\"]", N},
        {"beyond U+10FFFF", "[\"\xf4\x90\x80\x80\"]", N},
        {"byte-order mark", "\xef\xbb\xbf{}", E},
        {"comment", "/* note */ {}", E},
        {"line comment", "{} // note", E},
        {"line comment first", "// note\n[]", E},
        {"NUL behind", "{}\0"s, E},
        {"duplicate key", R"({"a":1,"a":2})", E},
        {"lone surrogate escape", R"(["\ud800"])", E},
        {"surrogate escapes reversed", R"(["\udc00\ud800"])", E},
        {"huge exponent", "[1e400]", E},
        {"huge negative number", "[-1e400]", E},
        {"long integer", "[123456789012345678901234567890]", E},
        {"negative zero exponent", "[-0e-0]", E},
        {"nested a thousand deep", Nested(1000, "[", "]"), E},
        {"objects nested deep", Nested(1000, R"({"a":)", "}"), E},
        {"nested ten thousand deep", Nested(10000, "[", "]"), E},
        {"lists nested deep in an object", "{\"a\":" + Nested(600, "[", "]") + "}", E},
        {"long text", "[\"" + std::string(1 << 20, 'x') + "\"]", E},
        {"many keys",
         [] {
             std::string text = "{";
             for (int i = 0; i < 10000; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
             text.back() = '}';
             return text;
         }(),
         E},
    };
}

std::vector<Trouble> MakeTroubles() {
    return {
        {"empty", ""},
        {"right-to-left override", "\u202egnp.exe"},
        {"bidirectional isolates", "a\u2067b\u2069c\u200fd\u200e"},
        {"zero-width joiner family", "\U0001f468\u200d\U0001f469\u200d\U0001f467"},
        {"zero-width space and joiners", "a\u200bb\u200cc\u200dd\ufeffe\u2060f"},
        {"byte-order mark first", "\ufeffbom"},
        {"emoji with skin tone", "\U0001f44d\U0001f3fd"},
        {"emoji with variation selectors", "\U0001f9df\u200d\u2640\ufe0f \U0001f3f3\ufe0f\u200d\U0001f308"},
        {"flag", "\U0001f1f3\U0001f1f4"},
        {"combining marks", "Z\u0351\u036b\u0343\u036a\u0302\u036b\u033d\u034f\u0334\u0319"},
        {"astral plane", "\U0001d573\U0001d58d\U0001d58a"},
        {"non-characters", "\ufffe\uffff\U0010ffff"},
        {"replacement character", "\ufffd"},
        {"format strings", "%s%n%x%d{}{0}{:>99999}%%"},
        {"printf width", "%99999999s"},
        {"markup", "<b>bold</b><script>alert(1)</script>"},
        {"quotes and escapes", "\"'\\\"\\\\`"},
        {"SQL", "'; DROP TABLE prefs; --"},
        {"path tricks", "../../../etc/passwd"},
        {"Windows device name", "C:\\Windows\\con"},
        {"line breaks", "a\r\nb\nc\rd\u2028e\u2029f\u0085g\th"},
        {"control characters", "\x01\x02\x07\x1b[31m\x7f"},
        {"NUL inside", "a\0b"s},
        {"long", std::string(100000, 'y')},
        {"only spaces", "   "},
        {"digits", "007"},
        {"null word", "null"},
        {"invalid byte", "\xff", false},
        {"overlong slash", "\xc0\xaf", false},
        {"overlong slash in three bytes", "\xe0\x80\xaf", false},
        {"overlong slash in four bytes", "\xf0\x80\x80\xaf", false},
        {"overlong NUL", "\xc0\x80", false},
        {"surrogate in UTF-8", "\xed\xa0\x80", false},
        {"cut sequence", "ab\xe2\x80", false},
        {"lone continuation", "\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
        {"bytes never in UTF-8", "\xfe\xff", false},
    };
}

}  // namespace

const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = MakeTexts();
    return texts;
}

const std::vector<Trouble>& TroubleStrings() {
    static const std::vector<Trouble> troubles = MakeTroubles();
    return troubles;
}

}  // namespace JsonCorpus
