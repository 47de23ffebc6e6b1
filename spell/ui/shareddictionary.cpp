/*
 * Holds the single dictionary object, the key of the files it was opened on and whether it
 * outlives a check. Callers make it, open it themselves, then report the key through opened();
 * without that report isOpenFor stays false.
 */
#include "spell/ui/shareddictionary.h"

#include "spell/engine/dictionary.h"

namespace spell::ui {

SharedDictionary& SharedDictionary::instance() {
    static SharedDictionary shared;
    return shared;
}

TDictionary& SharedDictionary::make(platform::Prompts& prompts) {
    if (!dictionary_)
        dictionary_ = std::make_unique<TDictionary>(prompts);
    return *dictionary_;
}

bool SharedDictionary::isOpenFor(const QString& key) const {
    return dictionary_ && dictionary_->IsOpen() && key_ == key;
}

void SharedDictionary::endUse() {
    if (!dictionary_ || !dictionary_->IsOpen())
        return;
    if (!kept_)
        dictionary_->Close();
    else if (dictionary_->UserWordsChanged())
        dictionary_->SaveUserDictionary();
}

void SharedDictionary::close() {
    key_.clear();
    // Moved into a local first, so that the member is already empty and the object is freed on
    // leaving, even by an exception from Close.
    const std::unique_ptr<TDictionary> dictionary = std::move(dictionary_);
    if (dictionary && dictionary->IsOpen())
        dictionary->Close();
}

void SharedDictionary::discard() {
    key_.clear();
    dictionary_.reset();
}

} // namespace spell::ui
