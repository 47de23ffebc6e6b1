#include "documents.h"

#include "app/documentwindow.h"
#include "app/program.h"
#include "platform/core/editcontrol.h"

#include <QDir>
#include <QFileInfo>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

const QString Documents::Filter =
    QStringLiteral("Text files (*.TXT)|*.txt|All files (*.*)|*.*|HTML files (*.HTM)|*.htm");

QString documentNameOf(const QString& path) {
    qsizetype start = path.size();
    while (start > 0 && path[start - 1] != '/' && path[start - 1] != '\\' && path[start - 1] != ':')
        --start;
    return path.mid(start).toUpper().left(255);
}

QString platformCase(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUpper();
#else
    return path;
#endif
}

Documents::Documents(DocumentWindow& window, const Services& services)
    : m_window(window), m_services(services) {}

bool Documents::Modified() const {
    return m_window.mainMemo().isModified();
}

bool Documents::PathExists(const QString& path) {
    const QFileInfo entry(path);
    if (entry.exists())
        return true;
    QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
#ifndef Q_OS_WIN
    filters |= QDir::CaseSensitive;
#endif
    return !QDir(entry.path()).entryList({entry.fileName()}, filters).isEmpty();
}

TLoadResult Documents::LoadDocument(const QString& path) {
    const QFileInfo entry(path);
    const bool exists = entry.exists();
    const qint64 size = exists ? entry.size() : 0;
    if (exists && size > SplashFileSize && size <= MaxFileSize && !m_window.isShowing()) {
        m_window.showSplash();
        m_window.processPendingEvents();
    }
    // Only a regular file is read: a device or a pipe could block or never end.
    if (exists && size <= MaxFileSize && entry.isFile() && readIntoMemo(path))
        return {};
    return loadFailed(path);
}

bool Documents::readIntoMemo(const QString& path) {
    m_window.resetBackupCounter();
    m_window.setBusyCursor(true);
    m_window.setMainMemoVisible(false);
    bool read = false;
    try {
        // The file may have grown since its size was taken.
        DecodedText decoded = decodeText(readFileBytes(path, MaxFileSize));
        m_loading = true;
        platform::EditControl& memo = m_window.mainMemo();
        memo.setText(decoded.text);
        memo.setModified(false);
        m_format = decoded.format;
        read = true;
    } catch (const FileError&) {
        // Any failure to read counts as a failed load; the caller asks about the word processor.
    }
    m_window.setMainMemoVisible(true);
    m_window.setBusyCursor(false);
    if (read) {
        m_window.processPendingEvents();
        m_window.focusMainMemo();
    }
    m_loading = false;
    return read;
}

TLoadResult Documents::loadFailed(const QString& path) {
    TLoadResult result{false, true};
    if (m_window.isShowing())
        m_services.system.beep();
    const Answer answer = m_services.prompts.message(
        MessageKind::Confirmation, QStringLiteral("File too large, open word processor?"),
        Buttons::OkCancel);
    m_window.processPendingEvents();
    if (answer != Answer::Ok)
        return result;
    if (m_services.shell.launchWordProcessor(path, QFileInfo(path).absolutePath())) {
        m_window.processPendingEvents();
        result.Launched = true;
    } else {
        m_services.prompts.message(MessageKind::Warning,
                                   QStringLiteral("Unable to launch word processor."), Buttons::Ok);
    }
    return result;
}

TSaveQueryResult Documents::QuerySaveChanges() {
    if (!Modified())
        return sqSaved;
    const bool untitled = m_currentFilePath.trimmed().isEmpty();
    const QString question = untitled ? QStringLiteral("Name this file and save changes to it?")
                                      : QStringLiteral("Save changes to ") + m_currentFileName +
                                            QStringLiteral(" file?");
    switch (m_services.prompts.message(MessageKind::Confirmation, question, Buttons::YesNoCancel)) {
    case Answer::Yes:
        break;
    case Answer::No:
        return sqDiscarded;
    default:
        return sqCancelled;
    }
    if (untitled)
        return saveAs() ? sqSaved : sqCancelled;
    saveText(m_currentFilePath);
    m_window.mainMemo().setModified(false);
    return sqSaved;
}

void Documents::SetUntitled() {
    m_window.setCaption(ProgramTitle + QStringLiteral(" - Untitled"));
    m_window.setSaveControlsEnabled(false);
    m_window.MemoChange();
    m_currentFilePath.clear();
    m_currentFileName.clear();
    m_format = TextFormat();
}

void Documents::PumpWait(int milliseconds) {
    const qint64 start = m_services.system.tickCount();
    for (;;) {
        m_window.processPendingEvents();
        const qint64 elapsed = m_services.system.tickCount() - start;
        if (elapsed > milliseconds || elapsed < 0)
            return;
    }
}

EncodedText Documents::encodedText() const {
    return encodeText(m_window.mainMemo().text(), m_format);
}

void Documents::saveText(const QString& path) {
    const EncodedText encoded = encodedText();
    writeFileBytes(path, encoded.bytes);
    m_format = encoded.format;
}

void Documents::setNamed(const QString& path) {
    m_currentFilePath = path;
    m_currentFileName = documentNameOf(path);
    m_window.setCaption(ProgramTitle + QStringLiteral(" - ") + m_currentFileName);
    m_window.setSaveControlsEnabled(true);
}

bool Documents::openAsDocument(const QString& path, History history) {
    const TLoadResult result = LoadDocument(path);
    if (result.Launched)
        m_window.minimizeApplication();
    if (result.Failed)
        return false;
    if (history == History::Add)
        m_history.append(platformCase(path));
    setNamed(path);
    return true;
}

void Documents::showError(const FileError& error) {
    m_services.prompts.message(MessageKind::Error, error.message(), Buttons::Ok);
}

bool Documents::saveAs() {
    const platform::SaveFileRequest request{
        {}, QStringLiteral("txt"), Filter, m_saveFilterIndex, {}};
    const std::optional<platform::FileChoice> choice = m_services.dialogs.saveFile(request);
    if (!choice || choice->fileName.trimmed().isEmpty())
        return false;
    m_saveFilterIndex = choice->filterIndex;
    saveText(choice->fileName);
    m_window.mainMemo().setModified(false);
    setNamed(choice->fileName);
    return true;
}

void Documents::open() {
    if (QuerySaveChanges() == sqCancelled)
        return;
    const platform::OpenFileRequest request{QStringLiteral("Open File"),
                                            QStringLiteral("txt"),
                                            Filter,
                                            m_openFilterIndex,
                                            m_history,
                                            m_openFileName};
    const std::optional<platform::FileChoice> choice = m_services.dialogs.openFile(request);
    if (!choice)
        return;
    m_openFileName = choice->fileName;
    m_openFilterIndex = choice->filterIndex;
    m_window.processPendingEvents();
    if (openAsDocument(choice->fileName, History::Add))
        m_openFileName.clear();
}

void Documents::mnuNewClick() {
    if (saveChangesMayProceed()) {
        platform::EditControl& memo = m_window.mainMemo();
        memo.setText(QString());
        memo.setModified(false);
        SetUntitled();
    }
    m_window.focusMainMemo();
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
        saveText(m_currentFilePath);
    } catch (const FileError& error) {
        showError(error);
        return false;
    }
    m_window.mainMemo().setModified(false);
    return true;
}

void Documents::mnuSaveClick() {
    // The Modified flag is cleared before the wait, so that typing during it still counts.
    if (m_currentFilePath.trimmed().isEmpty() || !saveToCurrentFile())
        return;
    m_window.setBusyCursor(true);
    PumpWait(SaveWaitMs);
    m_window.setBusyCursor(false);
}

void Documents::mnuSaveAsClick() {
    try {
        saveAs();
    } catch (const FileError& error) {
        showError(error);
    }
}

void Documents::mnuOpenAllFilesClick(bool checked) {
    m_openFilterIndex = checked ? 2 : 1;
}

void Documents::mnuExitSaveClick() {
    if (!m_currentFilePath.trimmed().isEmpty()) {
        if (saveToCurrentFile())
            m_window.closeWindow();
    } else if (Modified()) {
        m_services.prompts.message(MessageKind::Warning,
                                   QStringLiteral("Text must be given a filename."), Buttons::Ok);
    } else {
        m_window.closeWindow();
    }
}

bool Documents::saveChangesMayProceed() {
    try {
        return QuerySaveChanges() != sqCancelled;
    } catch (const FileError& error) {
        showError(error);
        return false;
    }
}
