/*
 * Loads, names and saves the text held by the window's edit control, asking the user before it
 * drops unsaved text or writes over a file that has changed. A load decodes the file's bytes into
 * the control and keeps three things beside it: format_, saved_ with the file's line breaks, and a
 * stamp of the file on disk. A save encodes the control's text against format_ and saved_, puts
 * its questions in mayWrite, writes, then renews all three. Naming is a separate step after both,
 * so a failed load or save leaves the old path in place. FileError passes up through the helpers
 * to the commands, which show it.
 */
#include "documents.h"

#include "app/documentwindow.h"
#include "app/inplacetext.h"
#include "app/program.h"
#include "platform/core/editcontrol.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFileInfo>

namespace app {

using document::DecodedText;
using document::decodeText;
using document::EncodedText;
using document::encodeText;
using document::FileError;
using document::readFileBytes;
using document::TextEncoding;
using document::TextFormat;
using document::writeFileBytes;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithBom:
        return QStringLiteral("UTF-8 with a byte-order mark");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    }
    return {};
}

} // namespace

const QString Documents::Filter =
    QStringLiteral("Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm");

QString documentNameOf(const QString& path) {
    // Walks back to the last separator: for "C:\notes\a.txt" it stops at 9 and the name is
    // "A.TXT". A path that ends in a separator gives an empty name.
    qsizetype start = path.size();
    while (start > 0 && path[start - 1] != '/' && path[start - 1] != '\\' && path[start - 1] != ':')
        --start;
    // Upper-casing comes before the cut because it can lengthen a text ("ß" becomes "SS"), which
    // would break the 255 limit.
    QString name = path.mid(start).toUpper().left(255);
    // On one line, as a title bar shows it: a control character or a line break shows as "?".
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u'?';
    return name;
}

QString platformCase(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUpper();
#else
    return path;
#endif
}

Documents::Documents(DocumentWindow& window, const Services& services)
    : window_(window), services_(services) {}

// The flag lives in the edit control, so code that loads or saves the text has to clear it there.
bool Documents::Modified() const {
    return window_.documentText().isModified();
}

bool Documents::PathExists(const QString& path) {
    const QFileInfo entry(path);
    if (entry.exists())
        return true;
    // Reached when exists() says no, as it does for a link whose target is gone or for a name with
    // wildcards. The listing takes the name as a pattern, so "*.txt" matches if the folder holds
    // "a.txt"; System brings in broken links.
    QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
#ifndef Q_OS_WIN
    filters |= QDir::CaseSensitive;
#endif
    return !QDir(entry.path()).entryList({entry.fileName()}, filters).isEmpty();
}

TLoadResult Documents::LoadDocument(const QString& path) {
    // Judged on a descriptor opened without blocking: a FIFO would hold open() or read() forever.
    const platform::FileRead found = platform::checkRegularFile(path, {MaxFileSize});
    if (found.failure != platform::ReadFailure::None &&
        found.failure != platform::ReadFailure::TooLarge)
        return cannotRead(found.message(path));
    // A 200000-byte file brings up the splash during start-up, one of exactly 150000 does not.
    // Pending events are run so that it can be painted before the read holds up the event loop.
    const qint64 size = QFileInfo(path).size();
    if (found.ok() && size > SplashFileSize && !window_.isShowing()) {
        window_.showSplash();
        services_.events.processPending();
    }
    if (found.ok()) {
        // No value means loaded. An empty string means the file has outgrown the limit since the
        // check above, and falls through to the word-processor question like a file found too
        // large at once.
        const std::optional<QString> failure = readIntoMemo(path);
        if (!failure)
            return {};
        if (!failure->isEmpty())
            return cannotRead(*failure);
    }
    return loadFailed(path);
}

std::optional<QString> Documents::readIntoMemo(const QString& path) {
    window_.resetBackupCounter();
    window_.setBusyCursor(true);
    window_.setMainMemoVisible(false);
    // Empty: too large, which asks about the word processor.
    std::optional<QString> failure;
    platform::FileRead read = platform::readRegularFile(path, {MaxFileSize});
    if (read.ok()) {
        DecodedText decoded = decodeText(read.bytes);
        read.bytes.clear();
        // Stays true while the events below run, since currentFilePath_ still names the previous
        // document until the caller calls setNamed.
        loading_ = true;
        platform::EditControl& memo = window_.documentText();
        memo.setText(decoded.text);
        memo.setModified(false);
        format_ = decoded.format;
        saved_ = std::move(decoded);
        stampPath_ = path;
        stamp_ = stampOf(path);
    } else {
        failure = read.failure == platform::ReadFailure::TooLarge ? QString() : read.message(path);
    }
    window_.setMainMemoVisible(true);
    window_.setBusyCursor(false);
    if (!failure) {
        services_.events.processPending();
        window_.focusMainMemo();
    }
    loading_ = false;
    return failure;
}

TLoadResult Documents::cannotRead(const QString& message) {
    if (window_.isShowing())
        services_.system.beep();
    services_.prompts.message(MessageKind::Error, message, Buttons::Ok);
    services_.events.processPending();
    return {false, true};
}

TLoadResult Documents::loadFailed(const QString& path) {
    // Failed stays true even when the word processor starts, because the text still is not in this
    // window; Launched then makes openAsDocument minimize the application.
    TLoadResult result{false, true};
    if (window_.isShowing())
        services_.system.beep();
    const Answer answer = services_.prompts.message(
        MessageKind::Confirmation, QStringLiteral("File too large, open word processor?"),
        Buttons::OkCancel);
    services_.events.processPending();
    if (answer != Answer::Ok)
        return result;
    if (services_.shell.launchWordProcessor(path, QFileInfo(path).absolutePath())) {
        services_.events.processPending();
        result.Launched = true;
    } else {
        services_.prompts.message(MessageKind::Warning,
                                  QStringLiteral("Unable to launch word processor."), Buttons::Ok);
    }
    return result;
}

// Unmodified text counts as saved without a question. After No the Modified flag stays set, so a
// caller that then stops still has the text as unsaved.
TSaveQueryResult Documents::QuerySaveChanges() {
    if (!Modified())
        return sqSaved;
    const bool untitled = currentFilePath_.trimmed().isEmpty();
    const QString question =
        untitled ? QStringLiteral("Name this file and save changes to it?")
                 : QStringLiteral("Save changes to ") + currentFileName_ + QStringLiteral(" file?");
    switch (services_.prompts.message(MessageKind::Confirmation, question, Buttons::YesNoCancel)) {
    case Answer::Yes:
        break;
    case Answer::No:
        window_.textDiscarded();
        return sqDiscarded;
    default:
        return sqCancelled;
    }
    if (untitled)
        return saveAs() ? sqSaved : sqCancelled;
    if (!saveText(currentFilePath_))
        return sqCancelled;
    window_.documentText().setModified(false);
    return sqSaved;
}

// Drops the name, format and remembered line breaks but leaves the text alone; mnuNewClick and
// restoreUnsaved set that first. stampSettled comes last so that the window finds the path already
// empty.
void Documents::SetUntitled() {
    window_.setCaption(ProgramTitle + QStringLiteral(" - Untitled"));
    window_.setSaveControlsEnabled(false);
    window_.MemoChange();
    currentFilePath_.clear();
    currentFileName_.clear();
    format_ = TextFormat();
    saved_ = DecodedText();
    stampPath_.clear();
    stampSettled();
}

// Runs pending events at least once, even for 0. With 750 it returns at the first reading of 751
// or more; a negative difference, from a tick count that jumped back, also ends the wait.
void Documents::PumpWait(int milliseconds) {
    const qint64 start = services_.system.tickCount();
    for (;;) {
        services_.events.processPending();
        const qint64 elapsed = services_.system.tickCount() - start;
        if (elapsed > milliseconds || elapsed < 0)
            return;
    }
}

// Uses the same inputs as saveText but asks nothing and changes no state; the returned format may
// differ from format_ when the encoding had to change.
EncodedText Documents::encodedText() const {
    return encodeText(window_.documentText().text(), format_, &saved_);
}

// stamp_ belongs to stampPath_, which runs ahead of currentFilePath_ between a load or Save As and
// setNamed. Until they agree the result is the empty stamp, size -1.
Documents::DiskStamp Documents::documentStamp() const {
    return !currentFilePath_.isEmpty() && stampPath_ == currentFilePath_ ? stamp_ : DiskStamp();
}

void Documents::restoreUnsaved(const QString& text, const QString& path, const TextFormat& format,
                               const DiskStamp& stamp) {
    platform::EditControl& memo = window_.documentText();
    loading_ = true;
    memo.setText(text);
    loading_ = false;
    if (path.isEmpty()) {
        SetUntitled();
    } else {
        setNamed(path);
        // The file as the text's window knew it keeps the line end of every unedited line.
        saved_ = DecodedText{{}, format, {}, {}};
        // The disk file supplies line breaks only if it is still the one the text was edited from;
        // after another program's change its breaks would belong to a different text.
        if (stampOf(path) == stamp) {
            try {
                saved_ = decodeText(readFileBytes(path, MaxFileSize));
            } catch (const FileError&) {
                // Then every line break gets the document's line end.
            }
        }
        stampPath_ = path;
        // Keeps the recovered stamp rather than a new one, so that mayWrite notices a file that
        // changed in between.
        stamp_ = stamp;
    }
    // Set after the branches because SetUntitled resets format_ to the default.
    format_ = format;
    memo.setModified(true);
    stampSettled();
}

void Documents::reloadFromDisk() {
    const QString& path = currentFilePath_;
    const QFileInfo entry(path);
    if (!entry.isFile())
        throw FileError(
            QStringLiteral("Cannot read %1: it is not a file").arg(QDir::toNativeSeparators(path)));
    // Reading and decoding finish before the control is touched, so a FileError leaves text,
    // format and stamp as they were. An untitled document already fails the isFile test above.
    DecodedText decoded = decodeText(readFileBytes(path, MaxFileSize));
    platform::EditControl& memo = window_.documentText();
    loading_ = true;
    // A text longer than an edit may make, as a file of bare LF line ends can be, is loaded
    // whole as Open loads it, without undo.
    if (!replaceTextInPlace(memo, decoded.text))
        memo.setText(decoded.text);
    memo.setModified(false);
    loading_ = false;
    format_ = decoded.format;
    saved_ = std::move(decoded);
    stampPath_ = path;
    stamp_ = stampOf(path);
    window_.resetBackupCounter();
    stampSettled();
}

void Documents::acceptDiskVersion() {
    stampPath_ = currentFilePath_;
    stamp_ = stampOf(currentFilePath_);
}

void Documents::stampSettled() {
    window_.documentFileSettled();
}

Documents::DiskStamp Documents::stampOf(const QString& path) {
    const QFileInfo entry(path);
    if (!entry.exists())
        return {};
    return {entry.size(), entry.lastModified()};
}

bool Documents::mayWrite(const QString& path, const EncodedText& encoded) {
    const QString name = documentNameOf(path);
    const auto ask = [&](const QString& question) {
        return services_.prompts.message(MessageKind::Confirmation, question, Buttons::YesNo) ==
               Answer::Yes;
    };
    const DiskStamp now = stampOf(path);
    // Compares the file with the stamp only when it is the one last loaded or saved. The same size
    // with a later time counts as changed; a file that is gone has size -1 and is written anew
    // without this question.
    if (path == stampPath_ && now.size >= 0 && now != stamp_ &&
        !ask(name + QStringLiteral(" has been changed by another program since it was opened or "
                                   "saved.\n\nOverwrite it with this text?")))
        return false;
    if (encoded.format.encoding != format_.encoding &&
        !ask(QStringLiteral("%1 was read as %2, which cannot hold every character of the text "
                            "now.\n\nSave it as %3?")
                 .arg(name, encodingName(format_.encoding), encodingName(encoded.format.encoding))))
        return false;
    // Edits can push a text past the load limit: 600000 UTF-16 units make 1200000 bytes. Exactly
    // 1000000 bytes passes without a question.
    if (encoded.bytes.size() > MaxFileSize &&
        !ask(QStringLiteral("%1 would be %2 bytes, more than the %3 bytes that %4 can open "
                            "again.\n\nSave it anyway?")
                 .arg(name)
                 .arg(encoded.bytes.size())
                 .arg(MaxFileSize)
                 .arg(ProgramTitle)))
        return false;
    return true;
}

bool Documents::saveText(const QString& path) {
    // One copy of the text serves the encoding, saved_ and textSaved, so the three agree.
    const QString text = window_.documentText().text();
    EncodedText encoded = encodeText(text, format_, &saved_);
    if (!mayWrite(path, encoded))
        return false;
    // Throws on failure before the lines below change format, breaks or stamp. The new stamp is
    // read after the write, so this program's own save is not taken for another's change.
    writeFileBytes(path, encoded.bytes);
    format_ = encoded.format;
    saved_ = DecodedText{text, encoded.format, std::move(encoded.breaks), saved_.oddLastByte};
    stampPath_ = path;
    stamp_ = stampOf(path);
    stampSettled();
    window_.textSaved(path, text);
    return true;
}

void Documents::setNamed(const QString& path) {
    currentFilePath_ = path;
    currentFileName_ = documentNameOf(path);
    window_.setCaption(ProgramTitle + QStringLiteral(" - ") + currentFileName_);
    window_.setSaveControlsEnabled(true);
    stampSettled();
}

bool Documents::openAsDocument(const QString& path, History history) {
    const TLoadResult result = LoadDocument(path);
    if (result.Launched)
        window_.minimizeApplication();
    if (result.Failed)
        return false;
    if (history == History::Add)
        history_.append(platformCase(path));
    setNamed(path);
    return true;
}

void Documents::showError(const FileError& error) {
    services_.prompts.message(MessageKind::Error, error.message(), Buttons::Ok);
}

bool Documents::saveAs() {
    const platform::SaveFileRequest request{
        {}, QStringLiteral("txt"), Filter, saveFilterIndex_, {}};
    const std::optional<platform::FileChoice> choice = services_.dialogs.saveFile(request);
    if (!choice || choice->fileName.trimmed().isEmpty())
        return false;
    saveFilterIndex_ = choice->filterIndex;
    if (!saveText(choice->fileName))
        return false;
    window_.documentText().setModified(false);
    setNamed(choice->fileName);
    return true;
}

void Documents::open() {
    if (QuerySaveChanges() == sqCancelled)
        return;
    const platform::OpenFileRequest request{QStringLiteral("Open File"),
                                            QStringLiteral("txt"),
                                            Filter,
                                            openFilterIndex_,
                                            history_,
                                            openFileName_};
    const std::optional<platform::FileChoice> choice = services_.dialogs.openFile(request);
    if (!choice)
        return;
    // Kept until the load succeeds, so that after a failure the next dialog offers the same name.
    openFileName_ = choice->fileName;
    openFilterIndex_ = choice->filterIndex;
    services_.events.processPending();
    if (openAsDocument(choice->fileName, History::Add))
        openFileName_.clear();
}

void Documents::mnuNewClick() {
    if (saveChangesMayProceed()) {
        platform::EditControl& memo = window_.documentText();
        memo.setText(QString());
        memo.setModified(false);
        SetUntitled();
    }
    window_.focusMainMemo();
}

void Documents::mnuOpenClick() {
    try {
        open();
    } catch (const FileError& error) {
        showError(error);
    }
}

bool Documents::saveToCurrentFile() {
    try {
        if (!saveText(currentFilePath_))
            return false;
    } catch (const FileError& error) {
        showError(error);
        return false;
    }
    window_.documentText().setModified(false);
    return true;
}

void Documents::mnuSaveClick() {
    // The Modified flag is cleared before the wait, so that typing during it still counts.
    if (currentFilePath_.trimmed().isEmpty() || !saveToCurrentFile())
        return;
    window_.setBusyCursor(true);
    PumpWait(SaveWaitMs);
    window_.setBusyCursor(false);
}

void Documents::mnuSaveAsClick() {
    try {
        saveAs();
    } catch (const FileError& error) {
        showError(error);
    }
}

void Documents::mnuOpenAllFilesClick(bool checked) {
    openFilterIndex_ = checked ? 2 : 1;
}

// A named document is written even when unmodified. Untitled text with changes gets a warning and
// the window stays open.
void Documents::mnuExitSaveClick() {
    if (!currentFilePath_.trimmed().isEmpty()) {
        if (saveToCurrentFile())
            window_.closeWindow();
    } else if (Modified()) {
        services_.prompts.message(MessageKind::Warning,
                                  QStringLiteral("Text must be given a filename."), Buttons::Ok);
    } else {
        window_.closeWindow();
    }
}

// No to the question still returns true: discarding the text lets the command go on.
bool Documents::saveChangesMayProceed() {
    try {
        return QuerySaveChanges() != sqCancelled;
    } catch (const FileError& error) {
        showError(error);
        return false;
    }
}

} // namespace app
