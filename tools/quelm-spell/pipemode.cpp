#include "pipemode.h"

#include "wordscan.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/lookup.h"
#include "spell/engine/suggest.h"

#include <QDir>
#include <QStringList>

#include <string>
#include <unordered_set>

using namespace spell;

// A const at namespace scope is local to its file unless declared extern first, so pipemode.h must
// stay included above for main.cpp to link.
const char* const IspellBanner =
    "@(#) International Ispell Version 3.1.20 (but really quelm-spell " QUELM_VERSION ")\n";

namespace {

// Offsets count characters, not UTF-16 units. Words come in order, so the count goes on from the
// last word instead of starting again at the beginning of the line.
class CharacterOffset {
public:
    explicit CharacterOffset(const QString& line) : line_(line) {}
    // Calls must come with rising units, as the count never goes back. A surrogate pair counts
    // once: in an emoji followed by " teh", the word starts at unit 3 and gets offset 2.
    int at(int unit) {
        for (; unit_ < unit; ++unit_) {
            if (!line_[unit_].isLowSurrogate()) {
                ++offset_;
            }
        }
        return offset_;
    }

private:
    const QString& line_;
    int unit_ = 0;
    int offset_ = 0;
};

bool readLine(std::FILE* in, std::string& line) {
    line.clear();
    int ch = 0;
    while ((ch = std::fgetc(in)) != EOF && ch != '\n') {
        line += static_cast<char>(ch);
    }
    // A last line without a newline is a line too, even when it is only a CR.
    const bool read = ch != EOF || !line.empty();
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return read;
}

class PipeSession {
public:
    PipeSession(TDictionary& dictionary, int maxSuggestions, bool skipAddresses,
                QString folderToMake, std::FILE* out)
        : dictionary_(dictionary), maxSuggestions_(maxSuggestions), skipAddresses_(skipAddresses),
          folderToMake_(std::move(folderToMake)), out_(out) {}

    // True while the words of the last save are not in the file.
    bool saveFailed() const { return saveFailed_; }

    // Handles one input line; false when the output cannot be written.
    bool handle(const QString& line) {
        // An empty line gives a null character, which matches no command and so is checked as
        // text.
        const QChar command = line.isEmpty() ? QChar() : line.front();
        const std::string word = commandWord(line);
        switch (command.unicode()) {
        case '*':
            if (!word.empty()) {
                dictionary_.AddWord(word);
            }
            return true;
        case '&':
            if (!word.empty()) {
                dictionary_.AddWord(lookupForm(word));
            }
            return true;
        case '@':
            if (!word.empty()) {
                // Stored in the same form that check() looks up; the two must stay alike or
                // accepted words would be reported again.
                accepted_.insert(lookupForm(word));
            }
            return true;
        case '#':
            save();
            return true;
        case '!':
            terse_ = true;
            return true;
        case '%':
            terse_ = false;
            return true;
        case '+':
        case '-':
        case '~':
            return true;
        case '^':
            // Skipping the ^ lets text that begins with a command character be checked. The ^
            // still counts in offsets: "^teh" reports offset 1.
            return check(line, 1);
        default:
            return check(line, 0);
        }
    }

private:
    // The word after a command character in the dictionary set; empty unless it is one word.
    static std::string commandWord(const QString& line) {
        const std::string word = DisplayToOem(line.mid(1).trimmed());
        for (const char ch : word) {
            if (!isWordChar(ch)) {
                return {};
            }
        }
        return word;
    }

    // A user dictionary that cannot be written is reported; the session goes on, and the words
    // stay for the next save.
    void save() {
        if (!folderToMake_.isEmpty()) {
            QDir().mkpath(folderToMake_);
        }
        try {
            dictionary_.SaveUserDictionary();
            saveFailed_ = false;
        } catch (const TEDictionaryFileError& error) {
            std::fprintf(stderr, "quelm-spell: %s\n", error.what());
            saveFailed_ = true;
        }
    }

    // Checks line from `from` on; offsets count from the start of the line as given.
    bool check(const QString& line, int from) {
        std::string report;
        const QString text = line.mid(from);
        CharacterOffset characterOffset(line);
        scanCheckedWords(text, {skipAddresses_, false}, [&](const ScannedWord& word) {
            if (accepted_.count(lookupForm(word.oem)) || dictionary_.Lookup(word.oem)) {
                if (!terse_) {
                    report += "*\n";
                }
                return;
            }
            const QString original = word.text.toString();
            const int offset = characterOffset.at(from + word.start);
            const QStringList suggestions =
                maxSuggestions_ > 0
                    ? GetSuggestions(dictionary_, OemToDisplay(word.oem), maxSuggestions_)
                    : QStringList();
            if (suggestions.isEmpty()) {
                report += QStringLiteral("# %1 %2\n")
                              .arg(original, QString::number(offset))
                              .toStdString();
            } else {
                report += QStringLiteral("& %1 %2 %3: %4\n")
                              .arg(original, QString::number(suggestions.size()),
                                   QString::number(offset), suggestions.join(QStringLiteral(", ")))
                              .toStdString();
            }
        });
        report += '\n';
        return std::fwrite(report.data(), 1, report.size(), out_) == report.size() &&
               std::fflush(out_) == 0;
    }

    TDictionary& dictionary_;
    const int maxSuggestions_;
    const bool skipAddresses_;
    const QString folderToMake_;
    std::FILE* out_;
    std::unordered_set<std::string> accepted_;
    bool terse_ = false;
    bool saveFailed_ = false;
};

} // namespace

PipeEnd runPipe(TDictionary& dictionary, int maxSuggestions, bool skipAddresses,
                const QString& folderToMake, std::FILE* in, std::FILE* out) {
    if (std::fputs(IspellBanner, out) < 0 || std::fflush(out) != 0) {
        return PipeEnd::InputOrOutputFailed;
    }
    PipeSession session(dictionary, maxSuggestions, skipAddresses, folderToMake, out);
    std::string line;
    while (readLine(in, line)) {
        if (!session.handle(QString::fromStdString(line))) {
            return PipeEnd::InputOrOutputFailed;
        }
    }
    if (std::ferror(in)) {
        return PipeEnd::InputOrOutputFailed;
    }
    return session.saveFailed() ? PipeEnd::WordsNotSaved : PipeEnd::Done;
}
