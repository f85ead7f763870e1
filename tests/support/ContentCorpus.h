#pragma once

#include <string>
#include <vector>

/// Texts for the content check, as a reader of JSON: those that every reader must take, those that every reader must
/// refuse, and those where readers differ, beside strings that have broken software before. The texts are bytes, and
/// may hold NULs.
namespace ContentCorpus {

const std::vector<std::string>& MustParse();
const std::vector<std::string>& MustRefuse();
const std::vector<std::string>& Either();

/// Direction marks, joiners, invisible and control characters, emoji, format strings and the like, all valid UTF-8.
const std::vector<std::string>& HostileStrings();
/// Byte sequences that are not UTF-8: overlong forms, surrogates, stray continuation bytes, cut characters.
const std::vector<std::string>& MalformedUtf8();

}  // namespace ContentCorpus
