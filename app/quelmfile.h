#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Prompts;
}

namespace app {

class Documents;

// The default notes file, and the choice of the document to open at start-up.
class QuelmFile {
public:
    // `folder`: where the notes file lives (platform::userDataFolder), with its trailing separator.
    QuelmFile(Documents& documents, platform::Prompts& prompts, const QString& folder);

    // folder + "Quelm97.txt".
    const QString& QuelmFilePath() const { return quelmFilePath_; }
    // "QUELM97.TXT".
    static QString QuelmFileName();

    // Opens the first of `arguments` (the command line without the program), else the QuelmFile
    // when `autoload`, else nothing. Returns false when the file went to the word processor:
    // the process must then end at once, without showing the window or writing settings.
    [[nodiscard]] bool openStartupDocument(bool autoload, const QStringList& arguments);

    // F2, Open QuelmFile.
    void OpenQuelmFileClick();

private:
    // The start-up document does not exist: warn, and offer to create it empty.
    void offerToCreate(const QString& path);

    Documents& documents_;
    platform::Prompts& prompts_;
    QString quelmFilePath_;
};

} // namespace app
