#include "quelmfile.h"

#include "app/documents.h"
#include "app/program.h"

#include <QDir>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

QuelmFile::QuelmFile(Documents& documents, platform::Prompts& prompts, const QString& programDir)
    : m_documents(documents), m_prompts(prompts),
      m_quelmFilePath(programDir + ProgramTitle + QStringLiteral(".txt")) {}

QString QuelmFile::QuelmFileName() {
    return (ProgramTitle + QStringLiteral(".TXT")).toUpper();
}

bool QuelmFile::openStartupDocument(bool autoload, const QStringList& arguments) {
    QString path = autoload ? m_quelmFilePath : QString();
    if (!arguments.isEmpty()) {
        // Made absolute now, so that the document stays where it was found.
        const QString& argument = arguments.first();
        path = argument.isEmpty()
                   ? QString()
                   : QDir::toNativeSeparators(QDir::current().absoluteFilePath(argument));
    }
    if (documentNameOf(path).isEmpty()) {
        m_documents.SetUntitled();
        return true;
    }
    if (!Documents::PathExists(path)) {
        offerToCreate(path);
        return true;
    }
    const TLoadResult result = m_documents.LoadDocument(path);
    if (result.Launched)
        return false;
    if (result.Failed)
        m_documents.SetUntitled();
    else
        m_documents.setNamed(path);
    return true;
}

void QuelmFile::offerToCreate(const QString& path) {
    m_prompts.message(MessageKind::Warning,
                      QStringLiteral("Unable to locate ") + path + QStringLiteral(" file."),
                      Buttons::Ok);
    const Answer answer = m_prompts.message(
        MessageKind::Confirmation, QStringLiteral("Create new file ") + path + QStringLiteral("?"),
        Buttons::OkCancel);
    if (answer != Answer::Ok) {
        m_documents.SetUntitled();
        return;
    }
    try {
        m_documents.saveText(path);
        m_documents.setNamed(path);
    } catch (const FileError& error) {
        m_documents.showError(error);
        m_documents.SetUntitled();
    }
}

void QuelmFile::OpenQuelmFileClick() {
    const bool exists = Documents::PathExists(m_quelmFilePath);
    if (exists && m_documents.CurrentFilePath() == m_quelmFilePath) {
        m_prompts.message(MessageKind::Information, QStringLiteral("QuelmFile is already loaded."),
                          Buttons::Ok);
        return;
    }
    if (!exists) {
        m_prompts.message(MessageKind::Warning,
                          QStringLiteral("Unable to locate ") + m_quelmFilePath.toUpper(),
                          Buttons::Ok);
        return;
    }
    if (!m_documents.saveChangesMayProceed())
        return;
    m_documents.openAsDocument(m_quelmFilePath, Documents::History::Leave);
}
