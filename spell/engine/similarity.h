#pragma once

#include <string_view>

namespace spell {

// How alike two words are, 0 to 100: twice the letters of the common runs found by MatchRuns
// over the total length. a is the misspelt word, b the candidate; both at most 50 characters
// (longer input is cut), compared byte for byte.
int Similarity(std::string_view a, std::string_view b);

} // namespace spell
