#pragma once

#include <string>
#include <string_view>

namespace spell {

// The form a word is looked up and stored in: its first 50 characters, A-Z in lower case (no
// other character changes), a final apostrophe-s removed.
std::string lookupForm(std::string_view word);

} // namespace spell
