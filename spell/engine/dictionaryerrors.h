#pragma once

#include <stdexcept>

namespace spell {

// A second TDictionary while one exists.
class TEDictionaryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A main dictionary whose signature or letter tree is not valid.
class TEDictionaryCorrupt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A dictionary or user dictionary file that cannot be opened, read or written.
class TEDictionaryFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace spell
