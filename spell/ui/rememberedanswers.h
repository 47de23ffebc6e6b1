#pragma once

#include <QString>
#include <string>
#include <vector>

namespace spell::ui {

// The Skip All and Replace All answers of the run of the program. Words are kept in lower case
// (A-Z) and found regardless of the case of those letters; nothing is written to disk.
class RememberedAnswers {
public:
    void skipAll(const std::string& word);
    bool isSkipped(const std::string& word) const;
    void replaceAll(const std::string& word, const QString& replacement);
    // The replacement given for the word, or null.
    const QString* replacementFor(const std::string& word) const;

    const std::vector<std::string>& SkipAllList() const { return SkipAllList_; }
    const std::vector<std::string>& ReplaceAllFrom() const { return ReplaceAllFrom_; }
    const std::vector<QString>& ReplaceAllTo() const { return ReplaceAllTo_; }

private:
    std::vector<std::string> SkipAllList_;
    std::vector<std::string> ReplaceAllFrom_;
    std::vector<QString> ReplaceAllTo_;
};

// A-Z in lower case, nothing else changed.
std::string asciiLower(std::string word);
// Equal but for the case of A-Z.
bool equalsIgnoringAsciiCase(const QString& a, const QString& b);

} // namespace spell::ui
