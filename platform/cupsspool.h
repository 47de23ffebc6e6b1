#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// A CUPS queue as printing needs it. Qt's own CUPS printing hands the document over when the
// painter ends, also after an abort, and drops the scheduler's answer: so a cancelled job still
// printed and a refused one vanished without a word. Printing to a queue therefore writes the
// document into a file of its own and hands it over here only once the job is complete.
namespace cups {

using Options = QList<QPair<QByteArray, QByteArray>>;

struct QueueState {
    bool known = false;
    bool accepting = false;
    // Disabled (cupsdisable) or halted by a failing device: jobs wait in the queue.
    bool stopped = false;
    QString reason;
};

// `queue` may name an instance ("Queue/instance"); the scheduler knows the queue.
QueueState queueState(const QString& queue);

struct Sent {
    int jobId = 0;
    // The scheduler's own words when the job was refused.
    QString error;
};

Sent printFile(const QString& queue, const QString& file, const QString& title,
               const Options& options);

} // namespace cups
} // namespace platform
