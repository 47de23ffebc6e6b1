#pragma once

#include <QString>

#include <cstdio>

namespace spell {
class TDictionary;
}

// The version line, as ispell prints it first; editors read the ispell version from its first
// x.y.z (3.1.12 or later wanted) and this program's own after "but really".
extern const char* const IspellBanner;

// The ispell pipe protocol (ispell -a) over UTF-8 lines: a banner, then for every input line a
// line per checked word ("*" known, "& word count offset: s1, s2" or "# word offset" unknown)
// and a blank line. Command lines: *word adds to the user dictionary, &word adds it in lower
// case, @word accepts it for the session, # saves the user dictionary (making folderToMake
// first when it is given; added words are written on # only), ! and % switch terse mode (known
// words not reported) on and off, ^ checks the rest of the line, + - ~ are accepted and
// ignored. With skipAddresses, addresses, paths and words with digits are not reported. A save
// that fails is reported on standard error and the session goes on; if the last save failed, the
// end says so.
enum class PipeEnd { Done, InputOrOutputFailed, WordsNotSaved };
PipeEnd runPipe(spell::TDictionary& dictionary, int maxSuggestions, bool skipAddresses,
                const QString& folderToMake, std::FILE* in, std::FILE* out);
