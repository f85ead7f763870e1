#include <pugixml.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "foundation/math/FunctionOfX.h"
#include "foundation/text/DataPathExtensions.h"
#include "foundation/text/JsonMapperLite.h"
#include "foundation/text/SimpleMathExpression.h"
#include "foundation/text/TextReader.h"
#include "foundation/text/XmlUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace KorviEngine;
using Expression = SimpleMathExpression;
using IO::TextReader;
using ParsersTest = EngineTest;

JsonNode Map(std::string_view text) {
    JsonReader reader(text);
    return JsonMapperLite::ToObject(reader);
}

TEST_F(ParsersTest, ExpressionsEvaluate) {
    const std::pair<const char*, float> cases[] = {
        {"2+3*4", 14},   {"2^3^2", 512},         {"1-2-3", -4}, {"-2^2", 4},          {"-x^2", 9},
        {"2x(X+1)", 24}, {"max(1,\t2 + 3)", 5},  {"xx/.5", 18}, {"int(-2.7)+5.", 3},  {"sign(0)", 1},
        {"abs(-x", 3},   {"atan2(0,1)--(1)", 1}, {"2*-x", -6},  {"int(10^12)", 1e12f}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Expression::EvaluateForX(text, 3), value) << text;

    const auto subtract = [](std::string_view name, Expression::IValueStack& stack) {
        float operands[2];
        if (name != "_less" || !stack.PopValues(2, operands)) return false;
        stack.PushValues(std::array{operands[0] - operands[1]});
        return true;
    };
    EXPECT_EQ(Expression::Evaluate("_less(7, 2)", SimpleMathParser::PROGRAM, subtract), 5);
}

TEST_F(ParsersTest, BadExpressionsAreRefused) {
    for (const char* text : {"2)", "5%2", "1,2", "max(1,\t2)", "xy", "2x", "_a", "1.2.3"}) {
        EXPECT_THROW(Expression(text, SimpleMathParser::SINGLE_LETTER_VARIABLES), FormatError) << text;
    }
    for (const char* text : {"", "5+", "max(1)", "(1,2)"}) {
        float result = 1;
        EXPECT_FALSE(Expression::TryEvaluate(text, SimpleMathParser::NONE, nullptr, result) || result != 0) << text;
    }
    for (const char* text : {"-", "y", "(1", "5+"}) {
        EXPECT_THROW(Expression::EvaluateForX(text, 1), InvalidOperationError) << text;
    }
}

TEST_F(ParsersTest, TheTokenizerReadsAConfiguration) {
    TextReader reader("// top\r\n/* note */ path = a/b.c\n\nname /*x*/ = 'it\\'s\\t//' (a(b)c");
    std::string key;
    std::string value;
    EXPECT_TRUE(reader.ReadLineComment(&key) && reader.ReadBlockComment(&value));
    EXPECT_EQ(key + value, " top note ");
    EXPECT_TRUE(reader.ReadSimpleKeyValuePair('=', &key, &value));
    EXPECT_EQ(key + value, "patha/b.c");
    EXPECT_TRUE(reader.ReadSimpleKeyValuePair('=', nullptr, &value));
    EXPECT_EQ(value, "it's\t//");
    EXPECT_TRUE(reader.ReadBracketedString(&value));
    EXPECT_EQ(value, "a(b");
    EXPECT_EQ(reader._pLineNumber(), 4);

    reader.SetText("a/*;*/b//;\nc;d");
    reader.ReadChars(';', false, true, &value);
    EXPECT_EQ(value, "ab\nc");
}

TEST_F(ParsersTest, TheTokenizerLogsMistakes) {
    TextReader reader("\"a\\q");
    reader.BeginBracketedString('x');
    EXPECT_TRUE(_log.TakeError("Not an opening bracket") && !reader._pIsInBracketedString());
    EXPECT_FALSE(reader.ReadQuotedString(nullptr) || reader.ReadUnquotedWord(nullptr));
    EXPECT_TRUE(_log.TakeError("[TextReader] ReadChars: Unexpected escaped char: q"));
    EXPECT_TRUE(_log.TakeError("Failed to find closing quote"));
    EXPECT_TRUE(_log.TakeError("ReadUnquotedWord: Unexpected reader state: TextReader { pos=4, line=1 }"));
}

TEST_F(ParsersTest, TheMapperLeavesNoNulls) {
    JsonMapperLite::DO_DEBUG = true;
    const JsonNode root = Map(R"({"old": 1} {"a": 1, "a": null, "list": [true, null, [], 5000000000])");
    ASSERT_EQ(root->Members().size(), 2u);
    EXPECT_EQ(root->Members().At("a")->ToString(), "Null");
    const JsonData::Array& list = root->Members().At("list")->Elements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1]->IsArray());
    EXPECT_TRUE(_log.Take(LogKind::Info, "JsonMapperLite: Array long found [5000000000]"));

    EXPECT_FALSE(Map("") || Map("{}") || Map("[1, 2]") || Map("7"));
    EXPECT_TRUE(_log.TakeError("Unexpected Token when reading JSONData"));
    EXPECT_THROW(Map(R"({"a": oops})"), FormatError);
}

TEST_F(ParsersTest, XmlChildrenAreEditedByName) {
    using namespace XmlUtils;
    pugi::xml_document document;
    document.load_string("<root xmlns='urn:a'>text<Settings><Audio/></Settings><x/><x/></root>");
    const Element root = document.first_child();
    EXPECT_STREQ(FindXmlElement(root, "settings\\AUDIO").name(), "Audio");
    EXPECT_FALSE(FindXmlElement(root, "Settings//Audio"));

    std::string seen;
    const Setter noteNamespace = [&](Element child) { seen.append(NamespaceUri(child)) += ';'; };
    AddXmlChild(root, "added", noteNamespace);
    for (int i = 0; i < 2; ++i) SetXmlChild(root, "set", noteNamespace);
    EXPECT_EQ(seen, "urn:a;;;");
    EXPECT_THROW(AddXmlChild(root, [](Element) { return Element(); }), InvalidOperationError);

    seen.clear();
    ForEachXmlChild(root, [&](Element child) {
        seen += child.name();
        if (seen == "Settings") RemoveXmlChild(root, "x");
    });
    EXPECT_EQ(seen, "Settingsxaddedset");
}

/// Any exception but the documented ones fails the test.
class RandomInputTest : public EngineTest {
protected:
    /// Mostly pieces of the language, so that the text gets past the first token. Each piece also comes repeated.
    void Feed(const std::vector<std::string>& pieces, const std::function<void(const std::string&)>& read) {
        Log::SetVerbosity(Log::Verbosity::Silent);
        RandomGenerator random(9);
        for (int round = 0; round < 3000; ++round) {
            std::string text;
            for (int left = random.Range(0, 12); left > 0; --left) {
                if (random.Range(0, 12) == 0) text += static_cast<char>(random.Next());
                text += pieces[random.Range(0, static_cast<int>(pieces.size()))];
            }
            read(text);
        }
        for (const std::string& piece : pieces) {
            std::string text;
            for (int i = 0; i < 30'000; ++i) text += piece;
            read(text);
        }
        _log.Clear();
    }
};

TEST_F(RandomInputTest, Expressions) {
    Feed({"(", ")", "x", "-", "1", ".", "2^", "*", "%", ",", " ", "max(", "int(", "_"}, [](const std::string& text) {
        for (int options = 0; options <= SimpleMathParser::ALGEBRA; ++options) {
            try {
                Expression(text, static_cast<Expression::EParseOptions>(options)).EvaluateForX(2);
            } catch (const FormatError&) {
            } catch (const InvalidOperationError&) {
            }
        }
    });
}

TEST_F(RandomInputTest, Tokenizer) {
    Feed({"(", "]", "'", "\"", "\\", "/", "/*", "*/", "\r", "\n", " ", "k=", "v"}, [](const std::string& text) {
        TextReader reader(text);
        std::string out;
        while (reader.ReadLineComment(&out) || reader.ReadBlockComment(&out) || reader.ReadBracketedString(&out) ||
               reader.ReadSimpleKeyValuePair('=', nullptr, &out) || reader.ReadSimpleValue(true, &out)) {
        }
        reader.ReadChars([] { return false; }, false, text.size() % 2 == 0, &out);
        char c;
        EXPECT_FALSE(reader.HasCurrentChar(c));
    });
}

TEST_F(RandomInputTest, MemberPaths) {
    FunctionOfX function{{FunctionOfX::FunctionSegment(), std::nullopt}};
    const ValueView root = ValueView::Of(function);
    Feed({"_segments", "[0]", "[1]", "._powerInt", "[", "]", ".", "-", "9999999999", " "},
         [&](const std::string& text) {
             const KorviEngine::DataPath path(text);
             DataPathExtensions::GetType(KorviEngine::DataPath::GetParent(path), root.Type());
             try {
                 DataPathExtensions::SetValue(path, root, DataPathExtensions::GetValue(path, root));
             } catch (const IndexError&) {
             }
         });
}

TEST_F(RandomInputTest, Json) {
    Feed({"[", "]", "{\"a\":", "}", "{}", ",", "\"", "\\u", "null", "1", "e", "-", " "}, [](const std::string& text) {
        for (const auto read : {Map, JsonData::Parse}) {
            try {
                read(text);
            } catch (const FormatError&) {
            }
        }
    });
}

}  // namespace
