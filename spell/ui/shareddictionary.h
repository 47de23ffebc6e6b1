#pragma once

#include <QString>
#include <memory>

namespace spell {
class TDictionary;
} // namespace spell

namespace platform {
class Prompts;
}

namespace spell::ui {

// The program's one dictionary, shared by the spell check and the underline of unknown words:
// a word either adds to the user dictionary is known to both at once. A check opens it and
// closes it when it ends, unless the underline keeps it open; then the check only writes the
// words it added.
class SharedDictionary {
public:
    static SharedDictionary& instance();

    spell::TDictionary* get() const { return dictionary_.get(); }
    // The dictionary object, made when there is none (the engine allows only one).
    spell::TDictionary& make(platform::Prompts& prompts);
    // Whether it is open on the files `key` names (as opened() was told).
    bool isOpenFor(const QString& key) const;
    void opened(const QString& key) { key_ = key; }

    bool kept() const { return kept_; }
    void setKept(bool kept) { kept_ = kept; }

    // After a check: writes the added words when kept open, closes it otherwise.
    void endUse();
    // Closes it (writing the added words) and frees it; freed even when closing fails, the
    // failure still going on to the caller.
    void close();
    // Frees it without closing: after a failed open.
    void discard();

private:
    std::unique_ptr<spell::TDictionary> dictionary_;
    QString key_;
    bool kept_ = false;
};

} // namespace spell::ui
