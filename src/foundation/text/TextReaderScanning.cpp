#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/text/TextReader.h"

namespace KorviEngine::IO {

void TextReader::ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    if (charsOut) charsOut->clear();
    for (char c; HasCurrentChar(c);) {
        if (!ScanNext({c, isDelimFn() != invertDelim, ignoreComments, charsOut})) return;
    }
}

void TextReader::ReadChars(const std::function<bool(char)>& isDelimChar, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    const auto isDelim = [&] { return isDelimChar && isDelimChar(_text[_pos]); };
    ReadChars(isDelim, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(char delim, bool invertDelim, bool ignoreComments, std::string* charsOut) {
    ReadChars([delim](char c) { return c == delim; }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(AnyOf delims, bool invertDelim, bool ignoreComments, std::string* charsOut) {
    ReadChars([&delims](char c) { return IsOneOf(c, delims.chars); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(std::string_view delim, bool invertDelim, bool ignoreComments, std::string* charsOut) {
    ReadChars([&] { return IsCurrentString(delim); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(std::span<const std::string_view> delims, bool invertDelim, bool ignoreComments,
                           std::string* charsOut) {
    const auto isCurrent = [this](std::string_view delim) { return IsCurrentString(delim); };
    ReadChars([&] { return std::ranges::any_of(delims, isCurrent); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadWhitespace(bool commentsAreWhitespace) {
    ReadChars(AnyOf{WHITE_SPACE_CHARS}, true, commentsAreWhitespace, nullptr);
}

bool TextReader::ScanNext(const Scan& scan) {
    if (_isInLineComment) return ScanLineComment(scan);
    if (_isInBlockComment) return ScanBlockComment(scan);
    if (_isInQuotedString) return ScanQuotedString(scan);
    return _isInBracketedString ? ScanBracketedString(scan) : ScanPlainText(scan);
}

bool TextReader::ScanLineComment(const Scan& scan) {
    if (!IsOneOf(scan.c, LINE_ENDING_CHARS)) return PassCommentText(scan, {&scan.c, 1});
    if (scan.isStop) return false;
    Take(scan.c, scan.out);
    EndLineComment();
    return true;
}

bool TextReader::ScanBlockComment(const Scan& scan) {
    if (!IsCurrentString(BLOCK_COMMENT_END)) return PassCommentText(scan, {&scan.c, 1});
    if (!PassCommentText(scan, BLOCK_COMMENT_END)) return false;
    EndBlockComment();
    return true;
}

bool TextReader::ScanQuotedString(const Scan& scan) {
    if (scan.isStop) return false;
    if (scan.c == '\\') {
        TakeEscaped(scan.out);
    } else {
        Take(scan.c, scan.out);
        if (IsStringQuoteChar(scan.c)) EndQuotedString();
    }
    return true;
}

bool TextReader::ScanBracketedString(const Scan& scan) {
    if (scan.isStop) return false;
    Take(scan.c, scan.out);
    if (IsCloseBracketChar(scan.c)) EndBracketedString();
    return true;
}

bool TextReader::ScanPlainText(const Scan& scan) {
    if (IsCurrentString(LINE_COMMENT_START)) {
        if (PassCommentText(scan, LINE_COMMENT_START)) BeginLineComment();
        return _isInLineComment;
    }
    if (IsCurrentString(BLOCK_COMMENT_START)) {
        if (PassCommentText(scan, BLOCK_COMMENT_START)) BeginBlockComment();
        return _isInBlockComment;
    }
    if (scan.isStop) return false;
    Take(scan.c, scan.out);
    if (IsOneOf(scan.c, STRING_QUOTE_CHARS)) BeginQuotedString(scan.c);
    if (IsOneOf(scan.c, OPEN_BRACKET_CHARS)) BeginBracketedString(scan.c);
    return true;
}

bool TextReader::PassCommentText(const Scan& scan, std::string_view text) {
    if (scan.isStop && !scan.ignoreComments) return false;
    for (const char c : text) Take(c, scan.ignoreComments ? nullptr : scan.out);
    return true;
}

void TextReader::TakeEscaped(std::string* out) {
    ConsumeCurrentChar();
    char c;
    if (!HasCurrentChar(c)) return;
    const auto* escape = std::ranges::find(ESCAPED_CHARS, c, &std::pair<char, char>::first);
    if (escape != std::end(ESCAPED_CHARS)) return Take(escape->second, out);
    Log::Error("{}ReadChars: Unexpected escaped char: {}", LOG_TAG, c);
    Take(c, out);
}

void TextReader::Take(char c, std::string* out) {
    if (out) out->push_back(c);
    ConsumeCurrentChar();
}

}  // namespace KorviEngine::IO
