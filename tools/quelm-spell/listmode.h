#pragma once

#include <cstdio>

namespace spell {
class TDictionary;
}

// Writes every unknown word of the UTF-8 input to out, one per line, in the order met.
// Returns false when the input cannot be read or the output written.
bool runList(spell::TDictionary& dictionary, std::FILE* in, std::FILE* out);
