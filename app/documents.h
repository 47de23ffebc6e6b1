#pragma once

#include "app/services.h"
#include "document/textfile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

class DocumentWindow;

// The name part of `path`: everything after its last "/", "\" or ":", upper-cased, at most 255
// characters, control characters and line breaks shown as "?". Shown to the user; never used to
// reach the file.
QString documentNameOf(const QString& path);
// `path` as the program keeps it for file access and comparison: upper-cased on Windows, whose
// file names ignore case, and left as it is on a case-sensitive file system.
QString platformCase(const QString& path);

enum TSaveQueryResult { sqSaved, sqDiscarded, sqCancelled };

struct TLoadResult {
    // The word processor was started with the file instead; Failed is then true as well.
    bool Launched = false;
    // The text was not loaded; the document state must stay as it was.
    bool Failed = false;
};

// The one document of the window: which file is open, in which format, and the commands that
// load and save it. Save failures travel as FileError inside; every command (the public *Click
// handlers, saveChangesMayProceed) catches them, shows the error box and stops.
class Documents {
public:
    static constexpr qint64 MaxFileSize = 1000000;
    // Above this many bytes a start-up load shows the splash window.
    static constexpr qint64 SplashFileSize = 150000;
    static constexpr int SaveWaitMs = 750;
    static const QString Filter;

    Documents(DocumentWindow& window, const Services& services);

    const QString& CurrentFilePath() const { return currentFilePath_; }
    const QString& CurrentFileName() const { return currentFileName_; }
    bool Modified() const;
    // How the text was read and is to be written.
    const document::TextFormat& format() const { return format_; }

    // True when any directory entry matches `path`: a file, a directory or a wildcard match.
    static bool PathExists(const QString& path);
    TLoadResult LoadDocument(const QString& path);
    // Throws FileError when the text should be saved and cannot be.
    TSaveQueryResult QuerySaveChanges();
    void SetUntitled();
    // Busy wait that keeps the window responding.
    void PumpWait(int milliseconds);

    // The text as it would be saved now, in the document's format.
    document::EncodedText encodedText() const;
    // Writes the text to `path` in the document's format, each line break that was saved or
    // loaded as it was. Asks first when the file changed on disk since, when the encoding must
    // change or when the file would be too large to open again: false when the user said No, and
    // nothing was written. Throws FileError.
    bool saveText(const QString& path);
    // Makes the loaded or saved `path` the document: state, caption, save controls.
    void setNamed(const QString& path);
    enum class History { Add, Leave };
    // The shared end of Open, a drop and Open QuelmFile: loads `path` and names the document
    // after it. False when it was not loaded.
    bool openAsDocument(const QString& path, History history);
    // The error box with the failure's own text.
    void showError(const document::FileError& error);
    // True while a new text is in MainMemo but the document does not yet bear its name: a
    // backup tick then must not write it under the old name.
    bool isLoading() const { return loading_; }

    // Size and modification time of a file as a load or save left it; size -1 for none.
    struct DiskStamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const DiskStamp&) const = default;
    };
    // The document's file as it was at its load or last save.
    DiskStamp documentStamp() const;
    // Puts a recovered `text` into the window as an unsaved change of `path` (untitled when
    // empty) in `format`; the file stays as it is, and a save asks when it differs from `stamp`.
    void restoreUnsaved(const QString& text, const QString& path,
                        const document::TextFormat& format, const DiskStamp& stamp);
    // Reads the document's file again, as Open would, into MainMemo as one undoable edit that
    // keeps the caret and the view as near as the new text allows; the text then has no unsaved
    // changes. Throws FileError when the file cannot be read (gone, not a regular file, too
    // large), and leaves the text as it was.
    void reloadFromDisk();
    // The file as it is now counts as the one last read or saved: the next save overwrites it
    // without asking whether another program changed it.
    void acceptDiskVersion();

    // The open dialog's filter index: 1 text files, 2 all files, 3 HTML files.
    int openFilterIndex() const { return openFilterIndex_; }
    void setOpenFilterIndex(int index) { openFilterIndex_ = index; }
    // The paths opened through the open dialog or dropped in this run, oldest first.
    const QStringList& openHistory() const { return history_; }

    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    // `checked`: the check mark of Open Any File after the click inverted it.
    void mnuOpenAllFilesClick(bool checked);
    void mnuExitSaveClick();
    // The save question for a command that replaces the text or closes the window: false when the
    // user cancelled or the save failed (its error box already shown), so the command stops.
    bool saveChangesMayProceed();

private:
    // Saves to CurrentFilePath and clears the Modified flag; on failure shows the error box and
    // returns false.
    bool saveToCurrentFile();
    // Nothing when the text is now in MainMemo; else why not, empty when the file is too large.
    std::optional<QString> readIntoMemo(const QString& path);
    // The word-processor question for a file too large to load.
    TLoadResult loadFailed(const QString& path);
    // The error box for a file that cannot be loaded at all.
    TLoadResult cannotRead(const QString& message);
    static DiskStamp stampOf(const QString& path);
    // The document's name or its file's stamp is now set: the window follows that file.
    void stampSettled();
    // The questions before `encoded` replaces the file at `path`; false when one was answered No.
    bool mayWrite(const QString& path, const document::EncodedText& encoded);
    // Runs the save dialog and saves; false when the user gave no name or declined the save.
    bool saveAs();
    void open();

    DocumentWindow& window_;
    Services services_;
    QString currentFilePath_;
    QString currentFileName_;
    document::TextFormat format_;
    // The text as the file holds it since the last load or save, with its line breaks.
    document::DecodedText saved_;
    // Size and modification time of `stampPath_` at that load or save.
    QString stampPath_;
    DiskStamp stamp_;
    bool loading_ = false;
    int openFilterIndex_ = 1;
    int saveFilterIndex_ = 1;
    QString openFileName_;
    QStringList history_;
};

} // namespace app
