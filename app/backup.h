#pragma once

#include <QString>
#include <functional>

namespace app {

class Documents;

// Every BackupInterval minutes of a named document, a copy of its text goes to a file beside it.
class AutoBackup {
public:
    static constexpr int MaxInterval = 60;

    AutoBackup(Documents& documents, quint8 interval);

    // "LIST.TXT" -> "LIST.~bk" (the last three characters replaced), "README" -> "README.~bk";
    // a name shorter than four characters gets "~bk" appended: "X.C" -> "X.C~bk".
    static QString backupPathOf(const QString& documentPath);

    // BackupTimer's tick, once a minute.
    void BackupTimerTimer();
    // Called after each backup the ticks bring, whether or not it could be written.
    void setBackedUp(std::function<void()> backedUp) { backedUp_ = std::move(backedUp); }
    void resetCounter() { counter_ = 0; }

    int counter() const { return counter_; }
    int interval() const { return interval_; }

private:
    // Writes the backup; any failure is ignored, as a backup must never get in the way.
    void writeBackup();

    Documents& documents_;
    quint8 interval_;
    int counter_ = 0;
    std::function<void()> backedUp_;
};

} // namespace app
