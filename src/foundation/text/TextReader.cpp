#include "foundation/text/TextReader.h"

#include "engine/core/Log.h"

namespace KorviEngine::IO {

void TextReader::SetText(std::string text) {
    _text = std::move(text);
    _pos = 0;
    _lineNumber = 1;
    _lastNewLineCharPos = -1;
    _lastNewLineChar = 0;
}

bool TextReader::HasCurrentChar(char& c) const {
    const bool isInside = _pos >= 0 && _pos < std::ssize(_text);
    c = isInside ? _text[_pos] : '\0';
    return isInside;
}

bool TextReader::IsCurrentString(std::string_view str) const {
    return _pos >= 0 && _pos <= std::ssize(_text) && std::string_view(_text).substr(_pos).starts_with(str);
}

void TextReader::ConsumeCurrentChar() {
    CheckNewLine();
    ++_pos;
}

void TextReader::ConsumeCurrentString(int strLen) {
    for (int i = 0; i < strLen; ++i) ConsumeCurrentChar();
}

void TextReader::CheckNewLine() {
    char c;
    if (!HasCurrentChar(c) || !IsOneOf(c, LINE_ENDING_CHARS) || _pos == _lastNewLineCharPos) return;
    const bool completesPair = _lastNewLineCharPos >= 0 && _pos == _lastNewLineCharPos + 1 && c != _lastNewLineChar;
    if (completesPair) return;
    ++_lineNumber;
    _lastNewLineCharPos = _pos;
    _lastNewLineChar = c;
}

std::string TextReader::ToString() const { return fmt::format("TextReader {{ pos={}, line={} }}", _pos, _lineNumber); }

void TextReader::BeginLineComment() {
    if (Expect(!_isInLineComment, "BeginLineComment: Already in line comment")) _isInLineComment = true;
}

void TextReader::EndLineComment() {
    if (Expect(_isInLineComment, "EndLineComment: Not in line comment")) _isInLineComment = false;
}

void TextReader::BeginBlockComment() {
    if (Expect(!_isInBlockComment, "BeginBlockComment: Already in block comment")) _isInBlockComment = true;
}

void TextReader::EndBlockComment() {
    if (Expect(_isInBlockComment, "EndBlockComment: Not in block comment")) _isInBlockComment = false;
}

void TextReader::BeginQuotedString(char quoteChar) {
    if (!Expect(!_isInQuotedString, "BeginQuotedString: Already in quoted string")) return;
    _isInQuotedString = true;
    _stringQuoteChar = quoteChar;
}

void TextReader::EndQuotedString() {
    if (!Expect(_isInQuotedString, "EndQuotedString: Not in quoted string")) return;
    _isInQuotedString = false;
    _stringQuoteChar = 0;
}

void TextReader::BeginBracketedString(char openBracketChar) {
    if (!Expect(!_isInBracketedString, "BeginBracketedString: Already in bracketed string")) return;
    if (!Expect(IsOneOf(openBracketChar, OPEN_BRACKET_CHARS), "BeginBracketedString: Not an opening bracket")) return;
    _isInBracketedString = true;
    _bracketTypeIndex = static_cast<int>(OPEN_BRACKET_CHARS.find(openBracketChar));
}

void TextReader::EndBracketedString() {
    if (!Expect(_isInBracketedString, "EndBracketedString: Not in bracketed string")) return;
    _isInBracketedString = false;
    _bracketTypeIndex = -1;
}

bool TextReader::IsStringQuoteChar(char c) const {
    return Expect(_isInQuotedString, "IsStringQuoteChar: Not in quoted string") && c == _stringQuoteChar;
}

bool TextReader::IsCloseBracketChar(char c) const {
    return Expect(_isInBracketedString, "IsCloseBracketChar: Not in bracketed string") &&
           c == CLOSE_BRACKET_CHARS[_bracketTypeIndex];
}

bool TextReader::Expect(bool condition, std::string_view complaint) {
    if (!condition) Log::Error("{}{}", LOG_TAG, complaint);
    return condition;
}

}  // namespace KorviEngine::IO
