#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Text.h"

namespace KorviEngine::IO {

/// Reads hand-written configuration text, forwards only. Being in a comment, quotes or brackets lasts from one call to
/// the next. Mistakes are logged, never raised. Characters are bytes, and an output may be null to discard them.
class TextReader {
public:
    static constexpr std::string_view LOG_TAG = "[TextReader] ";
    static constexpr std::string_view WHITE_SPACE_CHARS = " \t\n\r";
    static constexpr std::string_view LINE_ENDING_CHARS = "\n\r";
    static constexpr std::string_view OPEN_BRACKET_CHARS = "([{";
    static constexpr std::string_view CLOSE_BRACKET_CHARS = ")]}";
    static constexpr std::string_view STRING_QUOTE_CHARS = "'\"";
    static constexpr std::string_view UNQUOTED_WORD_SYMBOLS = "_-/.";
    static constexpr std::string_view IDENTIFIER_SYMBOLS = "_.";
    static constexpr std::string_view LINE_COMMENT_START = "//";
    static constexpr std::string_view BLOCK_COMMENT_START = "/*";
    static constexpr std::string_view BLOCK_COMMENT_END = "*/";
    /// What follows a backslash, and what the two stand for.
    static constexpr std::pair<char, char> ESCAPED_CHARS[] = {{'t', '\t'}, {'n', '\n'},  {'r', '\r'},
                                                              {'"', '"'},  {'\'', '\''}, {'\\', '\\'}};

    /// Characters of which each is a delimiter.
    struct AnyOf {
        std::string_view chars;
    };

    static bool IsAlpha(char c) { return Text::IsLetter(c); }
    static bool IsNumeric(char c) { return Text::IsDigit(c); }
    static bool IsAlphaNumeric(char c) { return Text::IsLetterOrDigit(c); }
    static bool IsHex(char c) { return IsNumeric(c) || IsOneOf(c, "abcdefABCDEF"); }
    static bool IsOneOf(char c, std::string_view these) { return these.find(c) != these.npos; }
    static bool IsAlphaNumericOrOneOf(char c, std::string_view these) { return IsAlphaNumeric(c) || IsOneOf(c, these); }
    static bool IsUnquotedWordChar(char c) { return IsAlphaNumericOrOneOf(c, UNQUOTED_WORD_SYMBOLS); }
    static bool IsIdentifierChar(char c) { return IsAlphaNumericOrOneOf(c, IDENTIFIER_SYMBOLS); }

    TextReader() = default;
    explicit TextReader(std::string text) { SetText(std::move(text)); }

    /// Stays in any comment, quotes or brackets, so that a text can be fed in pieces.
    void SetText(std::string text);

    int _pLineNumber() const { return _lineNumber; }
    bool _pIsInLineComment() const { return _isInLineComment; }
    bool _pIsInBlockComment() const { return _isInBlockComment; }
    bool _pIsInComment() const { return _isInLineComment || _isInBlockComment; }
    bool _pIsInQuotedString() const { return _isInQuotedString; }
    bool _pIsInBracketedString() const { return _isInBracketedString; }
    bool _pIsInBracketsQuotesOrComment() const { return _pIsInComment() || _isInQuotedString || _isInBracketedString; }

    bool HasCurrentChar(char& c) const;
    bool IsCurrentString(std::string_view str) const;
    void ConsumeCurrentChar();
    void ConsumeCurrentString(int strLen);
    /// Counts the current character if it ends a line. CR LF and LF CR each end one.
    void CheckNewLine();
    std::string ToString() const;

    void BeginLineComment();
    void EndLineComment();
    void BeginBlockComment();
    void EndBlockComment();
    void BeginQuotedString(char quoteChar);
    void EndQuotedString();
    void BeginBracketedString(char openBracketChar);
    void EndBracketedString();
    /// Whether `c` would end the current string.
    bool IsStringQuoteChar(char c) const;
    bool IsCloseBracketChar(char c) const;

    /// Reads up to a delimiter, or with `invertDelim` up to the first character that is none, and stays on it. Escapes
    /// in quotes are resolved. An ignored comment is left out, and cannot end the read before its line ending.
    void ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadChars(const std::function<bool(char)>& isDelimChar, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadChars(char delim, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(AnyOf delims, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(std::string_view delim, bool invertDelim, bool ignoreComments, std::string* charsOut);
    void ReadChars(std::span<const std::string_view> delims, bool invertDelim, bool ignoreComments,
                   std::string* charsOut);
    void ReadWhitespace(bool commentsAreWhitespace);

    /// These skip white space first, and work only in plain text. One that finds no closing mark leaves the reader
    /// inside what it opened. The marks are not part of the output, and brackets do not nest.
    bool ReadQuotedString(std::string* strOut);
    bool ReadBracketedString(std::string* strOut);
    bool ReadUnquotedWord(std::string* wordOut);
    bool ReadIdentifier(std::string* identOut);
    /// A quoted string or an unquoted word.
    bool ReadSimpleValue(bool isNoValueError, std::string* valueOut);
    bool ReadSimpleKeyValuePair(char keyValueSeparatorChar, std::string* keyOut, std::string* valueOut);
    bool ReadLineComment(std::string* commentOut);
    bool ReadBlockComment(std::string* commentOut);

private:
    /// What ReadChars has found out about the current character.
    struct Scan {
        char c;
        bool isStop;
        bool ignoreComments;
        std::string* out;
    };

    /// Each moves on by a character or a mark, or answers false to stop.
    bool ScanNext(const Scan& scan);
    bool ScanLineComment(const Scan& scan);
    bool ScanBlockComment(const Scan& scan);
    bool ScanQuotedString(const Scan& scan);
    bool ScanBracketedString(const Scan& scan);
    bool ScanPlainText(const Scan& scan);
    bool PassCommentText(const Scan& scan, std::string_view text);
    void TakeEscaped(std::string* out);
    void Take(char c, std::string* out);

    /// Logs the complaint unless the condition holds, and gives the condition.
    static bool Expect(bool condition, std::string_view complaint);
    bool ExpectPlainText(std::string_view operation) const;
    bool BeginRead(std::string_view operation, bool commentsAreWhitespace, std::string* out);
    bool ReadRun(std::string_view operation, bool (*isMember)(char), std::string* out);
    bool TryConsume(std::string_view str);

    std::string _text;
    /// -1 until there is a text.
    int _pos = -1;
    int _lineNumber = 1;
    int _lastNewLineCharPos = -1;
    char _lastNewLineChar = 0;
    bool _isInLineComment = false;
    bool _isInBlockComment = false;
    bool _isInQuotedString = false;
    char _stringQuoteChar = 0;
    bool _isInBracketedString = false;
    int _bracketTypeIndex = -1;
};

}  // namespace KorviEngine::IO
