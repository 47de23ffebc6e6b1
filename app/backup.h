#pragma once

#include <QString>

class Documents;

// Every BackupInterval minutes of a named document, a copy of its text goes to a file beside it.
class AutoBackup {
public:
    static constexpr int MaxInterval = 60;

    AutoBackup(Documents& documents, quint8 interval);

    // "LIST.TXT" -> "LIST.~bk" (the last three characters replaced), "README" -> "README.~bk".
    static QString backupPathOf(const QString& documentPath);

    // BackupTimer's tick, once a minute.
    void BackupTimerTimer();
    void resetCounter() { m_counter = 0; }

    int counter() const { return m_counter; }
    int interval() const { return m_interval; }

private:
    // Writes the backup; any failure is ignored, as a backup must never get in the way.
    void writeBackup();

    Documents& m_documents;
    quint8 m_interval;
    int m_counter = 0;
};
