#pragma once

namespace spell {

// What a word count shows while it runs (the Word Count window in the program).
class WordCountProgress {
public:
    virtual ~WordCountProgress() = default;

    // Makes the window when there is none yet and shows it.
    virtual void show() = 0;
    // False once the user has closed it, which stops the count.
    virtual bool isVisible() const = 0;
    virtual void update(int words, int uniqueWords) = 0;
};

} // namespace spell
