#include "app/backuphistory.h"

#include "app/documents.h"
#include "app/privatefolder.h"
#include "app/program.h"
#include "platform/core/checkedfilewriter.h"
#include "platform/core/system.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace app {

namespace {

const QString Suffix = QStringLiteral(".history");

// Copies of one document share the start of their names, so a listing reads only theirs.
QString namePrefixOf(const QString& key) {
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(16)) +
           '-';
}

struct Found {
    QString path;
    QString name;
    qint64 fileBytes = 0;
    HistoryHeader header;
};

// The good headers among the files matching `pattern`; anything else in the folder is not ours.
std::vector<Found> headersIn(const QString& folder, const QString& pattern) {
    std::vector<Found> found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (file.isSymLink())
            continue;
        const std::optional<QByteArray> start =
            readPrivateFile(file.filePath(), HistoryHeaderMaxBytes);
        if (!start)
            continue;
        const std::optional<HistoryHeader> header = readHistoryHeader(*start);
        if (!header)
            continue;
        found.push_back({file.filePath(), file.fileName(), file.size(), *header});
    }
    return found;
}

bool newer(const Found& a, const Found& b) {
    if (a.header.written != b.header.written)
        return a.header.written > b.header.written;
    return a.name > b.name;
}

void prune(const QString& folder, const HistoryLimits& limits) {
    const std::vector<Found> all = headersIn(folder, QStringLiteral("*") + Suffix);
    std::vector<KeptCopyFacts> facts;
    facts.reserve(all.size());
    for (const Found& f : all)
        facts.push_back(
            {f.header.documentPath, f.header.written, f.name, f.fileBytes, f.header.textBytes});
    for (std::size_t i : copiesToRemove(facts, limits))
        QFile::remove(all[i].path);
}

// A copy that cannot be kept is no reason to interrupt the user, as with the backup beside the
// file; the reason goes to standard error.
bool notKept(const HistoryCopy& copy, const QString& why) {
    std::fprintf(stderr, "%s: no backup history copy of %s: %s\n", qPrintable(ProgramTitle),
                 qPrintable(QDir::toNativeSeparators(copy.documentPath)), qPrintable(why));
    return false;
}

// On the worker: writes the copy unless the document's newest copy holds the same text.
bool store(const QString& folder, const HistoryLimits& limits, const HistoryCopy& copy) {
    if (!ensurePrivateFolder(folder))
        return notKept(copy, QStringLiteral("the folder %1 is not a private folder of this user")
                                 .arg(QDir::toNativeSeparators(folder)));
    const QString prefix = namePrefixOf(copy.documentPath);
    std::vector<Found> own = headersIn(folder, prefix + '*' + Suffix);
    std::erase_if(own, [&](const Found& f) { return f.header.documentPath != copy.documentPath; });
    const auto newest = std::min_element(own.begin(), own.end(), newer);
    if (newest != own.end() && newest->header.textSha256 == historyChecksumOf(copy.text))
        return false;

    const QString path =
        folder + prefix + copy.written.toUTC().toString(QStringLiteral("yyyyMMddTHHmmsszzz")) +
        QStringLiteral("-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
        Suffix;
    // Made first with its final mode: the writer's new file takes the old one's permissions.
    if (!createPrivateFile(path))
        return notKept(copy, QStringLiteral("the folder %1 cannot be written to")
                                 .arg(QDir::toNativeSeparators(folder)));
    if (const std::optional<QString> failure = platform::writeFileChecked(
            path, encodeHistoryCopy(copy), platform::WriteTarget::Backup)) {
        QFile::remove(path);
        return notKept(copy, *failure);
    }
    prune(folder, limits);
    return true;
}

} // namespace

BackupHistory::BackupHistory(const QString& folder, const HistoryLimits& limits,
                             platform::System& system, Worker worker, QObject* parent)
    : QObject(parent), folder_(folder), limits_(limits), system_(system),
      worker_(std::move(worker)) {}

QString BackupHistory::folderIn(const QString& userDataFolder) {
    return userDataFolder + QStringLiteral("history/");
}

QString BackupHistory::keyOf(const QString& documentPath) {
    return platformCase(QDir::cleanPath(QFileInfo(documentPath).absoluteFilePath()));
}

void BackupHistory::keep(const QString& documentPath, const QString& text) {
    if (!isOn() || documentPath.isEmpty())
        return;
    // In UTC already: the local-time conversion reads the time zone, which is not safe to do on
    // the worker while this thread does it too.
    HistoryCopy copy{keyOf(documentPath), system_.now().toUTC(), text};
    worker_([this, folder = folder_, limits = limits_, copy = std::move(copy)] {
        const bool written = store(folder, limits, copy);
        QMetaObject::invokeMethod(
            this, [this, written] { emit stored(written); }, Qt::QueuedConnection);
    });
}

std::vector<HistoryCopy> BackupHistory::copiesOf(const QString& documentPath) const {
    const QString key = keyOf(documentPath);
    std::vector<Found> own = headersIn(folder_, namePrefixOf(key) + '*' + Suffix);
    std::sort(own.begin(), own.end(), newer);
    std::vector<HistoryCopy> copies;
    for (const Found& f : own) {
        if (f.header.documentPath != key)
            continue;
        const std::optional<QByteArray> bytes = readPrivateFile(f.path, MaxHistoryFileSize + 1);
        if (!bytes)
            continue;
        std::optional<HistoryCopy> copy = decodeHistoryCopy(*bytes);
        if (copy && copy->documentPath == key)
            copies.push_back(std::move(*copy));
    }
    return copies;
}

} // namespace app
