#pragma once

#include "app/historyfile.h"
#include "app/historylimits.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace platform {
class System;
}

namespace app {

// Earlier versions of each named document, kept in a private folder of the per-user data folder
// so that a text damaged by the user's own edits can be brought back after the backup beside it
// holds the damage too. A copy is kept only when it differs from the newest copy of its document;
// the folder is trimmed to the limits after each one. Copies are written through the checked
// writer on a worker thread: the caller's thread only hands over the text.
class BackupHistory : public QObject {
    Q_OBJECT
public:
    // Runs a task on the worker thread; it must run every task it was given before the history
    // is destroyed.
    using Worker = std::function<void(std::function<void()>)>;

    // `folder`: the history folder with its trailing separator.
    BackupHistory(const QString& folder, const HistoryLimits& limits, platform::System& system,
                  Worker worker, QObject* parent = nullptr);

    // `userDataFolder` + "history/".
    static QString folderIn(const QString& userDataFolder);
    // The full path by which a document's copies are found.
    static QString keyOf(const QString& documentPath);

    bool isOn() const { return limits_.perDocument > 0; }
    const QString& folder() const { return folder_; }

    // Keeps `text` as the newest copy of the document at `documentPath` unless the newest copy
    // already holds it. Returns at once; `stored` follows when the worker is done.
    void keep(const QString& documentPath, const QString& text);

    // The document's good copies, newest first; damaged and foreign files are left out.
    std::vector<HistoryCopy> copiesOf(const QString& documentPath) const;

signals:
    // A keep finished on the worker, whether or not it wrote a copy.
    void stored(bool written);

private:
    QString folder_;
    HistoryLimits limits_;
    platform::System& system_;
    Worker worker_;
};

} // namespace app
