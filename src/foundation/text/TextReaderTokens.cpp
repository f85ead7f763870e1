#include "engine/core/Log.h"
#include "foundation/text/TextReader.h"

namespace KorviEngine::IO {

bool TextReader::ReadQuotedString(std::string* strOut) {
    if (!BeginRead("ReadQuotedString", true, strOut)) return false;
    char quote;
    if (!HasCurrentChar(quote) || !IsOneOf(quote, STRING_QUOTE_CHARS)) return false;
    ConsumeCurrentChar();
    BeginQuotedString(quote);
    ReadChars(quote, false, false, strOut);
    if (!Expect(TryConsume({&quote, 1}), "ReadQuotedString: Failed to find closing quote")) return false;
    EndQuotedString();
    return true;
}

bool TextReader::ReadBracketedString(std::string* strOut) {
    if (!BeginRead("ReadBracketedString", true, strOut)) return false;
    char open;
    if (!HasCurrentChar(open) || !IsOneOf(open, OPEN_BRACKET_CHARS)) return false;
    ConsumeCurrentChar();
    BeginBracketedString(open);
    const std::string_view close = CLOSE_BRACKET_CHARS.substr(_bracketTypeIndex, 1);
    ReadChars(close, false, false, strOut);
    if (!Expect(TryConsume(close), "ReadBracketedString: Failed to find closing bracket")) return false;
    EndBracketedString();
    return true;
}

bool TextReader::ReadUnquotedWord(std::string* wordOut) {
    return ReadRun("ReadUnquotedWord", IsUnquotedWordChar, wordOut);
}

bool TextReader::ReadIdentifier(std::string* identOut) { return ReadRun("ReadIdentifier", IsIdentifierChar, identOut); }

bool TextReader::ReadSimpleValue(bool isNoValueError, std::string* valueOut) {
    if (!BeginRead("ReadSimpleValue", true, valueOut)) return false;
    char c;
    if (!HasCurrentChar(c)) {
        Expect(!isNoValueError, "ReadSimpleValue: Unexpected eof");
        return false;
    }
    if (IsOneOf(c, STRING_QUOTE_CHARS)) {
        return Expect(ReadQuotedString(valueOut), "ReadSimpleValue: Failed to read quoted string value");
    }
    const bool hasWord = ReadUnquotedWord(valueOut);
    Expect(hasWord || !isNoValueError, "ReadSimpleValue: Failed to read unquoted word value");
    return hasWord;
}

bool TextReader::ReadSimpleKeyValuePair(char keyValueSeparatorChar, std::string* keyOut, std::string* valueOut) {
    if (!ExpectPlainText("ReadSimpleKeyValuePair") || !ReadIdentifier(keyOut)) return false;
    ReadWhitespace(true);
    return TryConsume({&keyValueSeparatorChar, 1}) && ReadSimpleValue(true, valueOut);
}

bool TextReader::ReadLineComment(std::string* commentOut) {
    if (!BeginRead("ReadLineComment", false, commentOut) || !TryConsume(LINE_COMMENT_START)) return false;
    BeginLineComment();
    ReadChars(AnyOf{LINE_ENDING_CHARS}, false, false, commentOut);
    EndLineComment();
    return true;
}

bool TextReader::ReadBlockComment(std::string* commentOut) {
    if (!BeginRead("ReadBlockComment", false, commentOut) || !TryConsume(BLOCK_COMMENT_START)) return false;
    BeginBlockComment();
    ReadChars(BLOCK_COMMENT_END, false, false, commentOut);
    if (!Expect(TryConsume(BLOCK_COMMENT_END), "ReadBlockComment: Failed to find comment end")) return false;
    EndBlockComment();
    return true;
}

bool TextReader::ExpectPlainText(std::string_view operation) const {
    if (!_pIsInBracketsQuotesOrComment()) return true;
    Log::Error("{}{}: Unexpected reader state: {}", LOG_TAG, operation, ToString());
    return false;
}

bool TextReader::BeginRead(std::string_view operation, bool commentsAreWhitespace, std::string* out) {
    if (!ExpectPlainText(operation)) return false;
    if (out) out->clear();
    ReadWhitespace(commentsAreWhitespace);
    return true;
}

bool TextReader::ReadRun(std::string_view operation, bool (*isMember)(char), std::string* out) {
    if (!BeginRead(operation, true, out)) return false;
    const int start = _pos;
    ReadChars(isMember, true, false, out);
    return _pos > start;
}

bool TextReader::TryConsume(std::string_view str) {
    if (!IsCurrentString(str)) return false;
    ConsumeCurrentString(static_cast<int>(str.size()));
    return true;
}

}  // namespace KorviEngine::IO
