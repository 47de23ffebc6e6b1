/*
 * Joins the two dialogs to the search functions. A button press arrives as a signal, its handler
 * reads the dialog's texts and options at that moment, and the search runs with that dialog's own
 * state and the host both share. Searching in one dialog therefore leaves the other's state alone.
 */
#include "edit/findreplace.h"

namespace edit {

FindReplace::FindReplace(QWidget* window, SearchHost host)
    : host_(std::move(host)), findDialog_(new FindDialog(window)),
      replaceDialog_(new ReplaceDialog(window)) {
    connect(findDialog_, &FindDialog::findNext, this, &FindReplace::FindDialog1Find);
    connect(replaceDialog_, &ReplaceDialog::findNext, this, &FindReplace::ReplaceDialog1Find);
    connect(replaceDialog_, &ReplaceDialog::replace, this, &FindReplace::ReplaceDialog1Replace);
}

// A dialog the window has already deleted reads as null here, and deleting null does nothing; one
// still alive is removed from its parent as it is deleted, so it is not freed twice.
FindReplace::~FindReplace() {
    delete findDialog_;
    delete replaceDialog_;
}

void FindReplace::FindDialog1Find() {
    FindNextMatch(findDialog_->findWhat(), findDialog_->options(), findState_, host_);
}

void FindReplace::ReplaceDialog1Find() {
    FindNextMatch(replaceDialog_->findWhat(), replaceDialog_->options(), replaceState_, host_);
}

// Serves a single replacement and a replacement of all matches alike; the flag travels in the
// request.
void FindReplace::ReplaceDialog1Replace(bool replaceAll) {
    const ReplaceRequest request{.findWhat = replaceDialog_->findWhat(),
                                 .replaceWith = replaceDialog_->replaceWith(),
                                 .options = replaceDialog_->options(),
                                 .replaceAll = replaceAll};
    replaceMatches(request, replaceState_, host_);
}

} // namespace edit
