#pragma once

#include <string>
#include <vector>

/// Hostile input for anything that reads JSON or text: parser test cases, and strings that are known to break software.
namespace JsonCorpus {

enum class Verdict {
    /// Every JSON reader takes it.
    Parses,
    /// Every JSON reader refuses it.
    IsRefused,
    /// Readers differ; either is right, as long as nothing else goes wrong.
    Either,
};

struct Text {
    std::string name;
    std::string json;
    Verdict verdict;
};

const std::vector<Text>& Texts();

/// Each is valid UTF-8 unless its name says otherwise.
struct Trouble {
    std::string name;
    std::string text;
    bool isValidUtf8 = true;
};

/// Bidirectional marks, zero-width joiners, emoji, combining marks, format strings, markup, path tricks, NULs, very
/// long text, and broken or overlong UTF-8.
const std::vector<Trouble>& TroubleStrings();

}  // namespace JsonCorpus
