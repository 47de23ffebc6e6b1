#pragma once

#include "edit/finddialog.h"
#include "edit/replacedialog.h"
#include "edit/search.h"
#include "edit/searchstate.h"

#include <QObject>
#include <QPointer>

namespace edit {

// The Find and Replace commands: both modeless dialogs, made once and kept hidden between uses,
// each with its own SearchState, and the handlers of their buttons.
class FindReplace : public QObject {
    Q_OBJECT
public:
    // The dialogs float over `window`.
    FindReplace(QWidget* window, SearchHost host);
    ~FindReplace() override;
    FindReplace(const FindReplace&) = delete;
    FindReplace& operator=(const FindReplace&) = delete;

    // Find (F3, toolbar Find) and Replace (F4): show the dialog or bring it to the front.
    void showFindDialog() { findDialog_->showOrRaise(); }
    void showReplaceDialog() { replaceDialog_->showOrRaise(); }

    FindDialog& findDialog() { return *findDialog_; }
    ReplaceDialog& replaceDialog() { return *replaceDialog_; }
    const SearchState& findState() const { return findState_; }
    const SearchState& replaceState() const { return replaceState_; }

    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool replaceAll);

private:
    SearchHost host_;
    // Guarded: the window may delete them first when it dies.
    QPointer<FindDialog> findDialog_;
    QPointer<ReplaceDialog> replaceDialog_;
    SearchState findState_;
    SearchState replaceState_;
};

} // namespace edit
