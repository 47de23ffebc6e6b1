#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace app {

// How much the backup history keeps.
struct HistoryLimits {
    static constexpr int DefaultPerDocument = 20;
    static constexpr qint64 DefaultTotalBytes = 50LL * 1024 * 1024;
    // Copies of one document; 0 keeps none.
    int perDocument = DefaultPerDocument;
    // Bytes of all files together.
    qint64 totalBytes = DefaultTotalBytes;
};

// What pruning needs to know of one kept copy.
struct KeptCopyFacts {
    QString document;
    QDateTime written;
    // Breaks ties of `written`: the file's name.
    QString name;
    qint64 fileBytes = 0;
    qint64 textBytes = 0;
};

// The copies to remove, as indexes into `copies`, so that each document keeps at most
// `perDocument` copies and all together at most `totalBytes`, the oldest going first. One copy per
// document stays outside both limits, its last full version: the oldest copy that is more than
// twice the size of every later copy, so that a text cut down cannot push it out.
std::vector<std::size_t> copiesToRemove(const std::vector<KeptCopyFacts>& copies,
                                        const HistoryLimits& limits);

} // namespace app
