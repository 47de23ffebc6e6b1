#pragma once

#include "app/filewatch.h"
#include "app/services.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

namespace platform {
class EditControl;
}

namespace app {

class ChangeNotice;
class Documents;

// "notes.txt" -> "notes (conflict 2026-12-31 19-05-12).txt" beside it; a name without an
// extension gets the words at its end. The time is written with "-", which every file system
// takes in a name.
QString conflictCopyPath(const QString& documentPath, const QDateTime& when);

// What the window does when another program changes, replaces or removes the document's file
// while it is open. A text without unsaved changes takes the new version at once (undoably); a
// text with changes keeps them and shows the bar above it with Keep Mine, Take Theirs and Keep
// Both; a file that is gone leaves the text, marked modified, for Save to write back. Every
// change the watch could not see is still asked about by the save.
class DiskChanges : public QObject {
    Q_OBJECT
public:
    // Puts `pattern` on the status line with `name` for its "%1" (none when empty), the name
    // shortened as far as the line needs.
    using Notice = std::function<void(const QString& pattern, const QString& name)>;

    // `keptFolder`: where Take Theirs keeps the replaced text. `bar` (not owned) is the bar
    // above the text.
    DiskChanges(Documents& documents, platform::EditControl& memo, const Services& services,
                const QString& keptFolder, Notice notice, ChangeNotice& bar);

    // The document's file is now as the text knows it (a load, save, rename or New).
    void documentSettled();
    // Looks at the file now, as when the window is activated; a change is dealt with at once.
    void checkNow();
    // False while the text is not the file's latest known version and no answer has settled
    // which one counts: a timed backup then must not write it over the other side's backup.
    bool mayBackUp();

    const FileWatch& watch() const { return watch_; }

    // The answers of the bar, also for the keys that press its buttons.
    void keepMine();
    void takeTheirs();
    void keepBoth();

private:
    void changed(const FileStamp& stamp);
    void fileGone();
    // Loads the file's present version; false when it cannot be read, which an answer of the
    // user's shows in an error box and a change seen by the watch on the status line.
    enum class Asked { No, Yes };
    bool reload(Asked asked);
    // The text holds no change of the user's own: unmodified, or modified only because the
    // file went away.
    bool textIsTheFiles() const;
    void hideBar();

    Documents& documents_;
    platform::EditControl& memo_;
    Services services_;
    QString keptFolder_;
    Notice notice_;
    ChangeNotice& bar_;
    FileWatch watch_;
    // The file went away; the text was then unchanged at this revision.
    bool gone_ = false;
    bool cleanWhenGone_ = false;
    quint64 goneRevision_ = 0;
    // A change came while a modal box was open; it is dealt with at the next activation.
    bool deferred_ = false;
};

} // namespace app
