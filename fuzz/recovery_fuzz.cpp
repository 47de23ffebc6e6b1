// libFuzzer target: a recovery record either decodes to exactly what was encoded or is refused.
// The input is read twice: as a recovery file found on disk, and as the makings of a record.
#include "document/recoveryfile.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

using namespace document;

namespace {

template <typename T> T takeFrom(QByteArrayView& bytes) {
    T value{};
    const size_t n = std::min(sizeof value, size_t(bytes.size()));
    std::memcpy(&value, bytes.data(), n);
    bytes = bytes.sliced(qsizetype(n));
    return value;
}

// From the year 1 to the year 9999, which ISO 8601 text holds.
QDateTime timeFrom(std::uint64_t bits) {
    constexpr qint64 first = -62135596800000;
    constexpr qint64 span = 253402300799999 - first + 1;
    if (bits % 7 == 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(first + qint64(bits % std::uint64_t(span)), Qt::UTC);
}

RecoveryRecord recordFrom(QByteArrayView bytes) {
    const auto choice = takeFrom<std::uint8_t>(bytes);
    const auto caret = takeFrom<std::uint32_t>(bytes);
    const auto written = takeFrom<std::uint64_t>(bytes);
    const auto modified = takeFrom<std::uint64_t>(bytes);
    const auto size = takeFrom<std::uint64_t>(bytes);
    const auto pathLength = takeFrom<std::uint8_t>(bytes);
    RecoveryRecord record;
    // A path is text as file names give it; the text is any UTF-16 units, lone surrogates too.
    const QByteArrayView path = bytes.first(qMin<qsizetype>(pathLength, bytes.size()));
    record.documentPath = QString::fromUtf8(path);
    bytes = bytes.sliced(path.size());
    record.text = QString(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
    record.format.encoding = TextEncoding(choice % 5);
    record.format.lineEnds = LineEnds(choice / 5 % 3);
    record.caret = int(caret % std::uint32_t(record.text.size() + 1));
    record.written = timeFrom(written);
    record.diskModified = timeFrom(modified);
    // File sizes as a file system gives them, or -1 for none.
    record.diskSize = qint64(size % (std::uint64_t(1) << 53)) - 1;
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RecoveryReading found = decodeRecovery(bytes);
    fuzzCheck(found.record.has_value() != !found.error.isEmpty(), "a record or a reason, not both");
    if (found.record) {
        const RecoveryReading again = decodeRecovery(encodeRecovery(*found.record));
        fuzzCheck(again.record == found.record, "a record read back is written the same way");
    }

    const RecoveryRecord made = recordFrom(bytes);
    const QByteArray encoded = encodeRecovery(made);
    const RecoveryReading read = decodeRecovery(encoded);
    fuzzCheck(read.record == made, "a record decodes to exactly what was encoded");
    // A file cut short anywhere is refused, never read as another record.
    if (!encoded.isEmpty()) {
        const QByteArray cut = encoded.left(qsizetype(size % std::uint64_t(encoded.size())));
        const RecoveryReading partial = decodeRecovery(cut);
        fuzzCheck(!partial.record, "a truncated record is refused");
    }
    return 0;
}
