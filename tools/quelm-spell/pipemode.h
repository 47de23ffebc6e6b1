#pragma once

#include <cstdio>

class TDictionary;

// The ispell pipe protocol (ispell -a) over UTF-8 lines: a banner, then for every input line a
// line per checked word ("*" known, "& word count offset: s1, s2" or "# word offset" unknown)
// and a blank line. Command lines: *word adds to the user dictionary, &word adds it in lower
// case, @word accepts it for the session, # saves the user dictionary, ! and % switch terse
// mode (known words not reported) on and off, ^ checks the rest of the line, + - ~ are
// accepted and ignored. Returns false when the input cannot be read or the output written.
bool runPipe(TDictionary& dictionary, int maxSuggestions, std::FILE* in, std::FILE* out);
