#pragma once

#include <cstdio>

namespace spell {
class TDictionary;
}

// Writes every unknown word of the UTF-8 input to out, one per line, in the order met; with
// skipAddresses, addresses, paths and words with digits are not checked. Returns false when the
// input cannot be read or the output written.
bool runList(spell::TDictionary& dictionary, bool skipAddresses, std::FILE* in, std::FILE* out);
