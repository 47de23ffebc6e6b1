/*
 * Chooses the document shown at start-up and opens the default notes file on request. Both paths
 * work through Documents, which holds the text and its name, and ask the user through Prompts.
 * Unless the file was launched elsewhere, start-up ends with the file found, a newly created one,
 * or an untitled text.
 */
#include "quelmfile.h"

#include "app/documents.h"
#include "app/program.h"

#include <QDir>

namespace app {

using document::FileError;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

QuelmFile::QuelmFile(Documents& documents, platform::Prompts& prompts, const QString& folder)
    : documents_(documents), prompts_(prompts),
      quelmFilePath_(folder + ProgramTitle + QStringLiteral(".txt")) {}

QString QuelmFile::QuelmFileName() {
    return (ProgramTitle + QStringLiteral(".TXT")).toUpper();
}

// A command-line argument overrides autoload, even an empty one: with autoload on and an empty
// first argument, the path becomes empty instead of the notes file's.
bool QuelmFile::openStartupDocument(bool autoload, const QStringList& arguments) {
    QString path = autoload ? quelmFilePath_ : QString();
    if (!arguments.isEmpty()) {
        // Made absolute now, so that the document stays where it was found.
        const QString& argument = arguments.first();
        path = argument.isEmpty()
                   ? QString()
                   : QDir::toNativeSeparators(QDir::current().absoluteFilePath(argument));
    }
    if (documentNameOf(path).isEmpty()) {
        documents_.SetUntitled();
        return true;
    }
    if (!Documents::PathExists(path)) {
        offerToCreate(path);
        return true;
    }
    const TLoadResult result = documents_.LoadDocument(path);
    if (result.Launched)
        return false;
    // The name is given only after a successful load, so a failed one does not leave the window
    // bound to a file it could not read.
    if (result.Failed)
        documents_.SetUntitled();
    else
        documents_.setNamed(path);
    return true;
}

void QuelmFile::offerToCreate(const QString& path) {
    prompts_.message(MessageKind::Warning,
                     QStringLiteral("Unable to locate ") + path + QStringLiteral(" file."),
                     Buttons::Ok);
    const Answer answer = prompts_.message(
        MessageKind::Confirmation, QStringLiteral("Create new file ") + path + QStringLiteral("?"),
        Buttons::OkCancel);
    if (answer != Answer::Ok) {
        documents_.SetUntitled();
        return;
    }
    try {
        // Starts as a new text does (format, count panel), then bears the new file's name.
        documents_.SetUntitled();
        // A save that returns false and one that throws FileError both end at the last
        // SetUntitled() below; only a completed save gets the name.
        if (documents_.saveText(path)) {
            documents_.setNamed(path);
            return;
        }
    } catch (const FileError& error) {
        documents_.showError(error);
    }
    documents_.SetUntitled();
}

void QuelmFile::OpenQuelmFileClick() {
    const bool exists = Documents::PathExists(quelmFilePath_);
    if (exists && documents_.CurrentFilePath() == quelmFilePath_) {
        prompts_.message(MessageKind::Information, QStringLiteral("QuelmFile is already loaded."),
                         Buttons::Ok);
        return;
    }
    if (!exists) {
        prompts_.message(MessageKind::Warning,
                         QStringLiteral("Unable to locate ") + platformCase(quelmFilePath_),
                         Buttons::Ok);
        return;
    }
    // Asked last, so the user is not troubled about unsaved changes when the file is missing or
    // already open.
    if (!documents_.saveChangesMayProceed())
        return;
    documents_.openAsDocument(quelmFilePath_, Documents::History::Leave);
}

} // namespace app
