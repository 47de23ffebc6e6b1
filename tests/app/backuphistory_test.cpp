#include "app/backuphistory.h"
#include "app/historyfile.h"
#include "app/historylimits.h"
#include "support/core/fakesystem.h"
#include "support/core/smalltmpfs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace app;

namespace {

QDateTime at(int minute) {
    return QDateTime(QDate(2026, 12, 31), QTime(10, 0)).addSecs(qint64(60) * minute);
}

// Each row: the copies as (document, minute, text bytes), the limits, and the copies left.
TEST(HistoryLimits, keepTheNewestWithinBothLimitsAndTheLastFullVersion) {
    struct Copy {
        const char* document;
        int minute;
        qint64 bytes;
    };
    struct Row {
        const char* why;
        std::vector<Copy> copies;
        HistoryLimits limits;
        std::vector<int> left;
    };
    const HistoryLimits three{3, 1 << 30};
    const std::vector<Row> rows{
        {"the oldest go past the count",
         {{"a", 1, 10}, {"a", 2, 11}, {"a", 3, 12}, {"a", 4, 13}, {"a", 5, 14}},
         three,
         {2, 3, 4}},
        {"each document counts alone",
         {{"a", 1, 10}, {"b", 2, 10}, {"a", 3, 10}, {"b", 4, 10}},
         {1, 1 << 30},
         {2, 3}},
        {"a text cut to nothing and typed on keeps its last full version past the count",
         {{"a", 1, 900}, {"a", 2, 1000}, {"a", 3, 5}, {"a", 4, 0}, {"a", 5, 2}, {"a", 6, 0}},
         three,
         {1, 3, 4, 5}},
        {"a growing text has no full version to keep",
         {{"a", 1, 100}, {"a", 2, 150}, {"a", 3, 200}, {"a", 4, 250}},
         three,
         {1, 2, 3}},
        {"a copy at most twice the later ones is not kept past the count",
         {{"a", 1, 200}, {"a", 2, 100}, {"a", 3, 100}, {"a", 4, 100}},
         {2, 1 << 30},
         {2, 3}},
        {"the total limit takes the oldest of all documents first",
         {{"a", 1, 100}, {"b", 2, 100}, {"a", 3, 100}, {"b", 4, 100}},
         {20, 250},
         {2, 3}},
        {"the last full version stays past the total limit too",
         {{"a", 1, 1000}, {"b", 2, 100}, {"a", 3, 10}, {"b", 4, 100}},
         {20, 150},
         {0, 2, 3}},
        {"an empty text has no full version", {{"a", 1, 0}, {"a", 2, 0}}, {1, 1 << 30}, {1}},
    };
    for (const Row& row : rows) {
        std::vector<KeptCopyFacts> facts;
        for (const Copy& c : row.copies)
            facts.push_back(
                {c.document, at(c.minute), QString::number(c.minute), c.bytes, c.bytes});
        const std::vector<std::size_t> removed = copiesToRemove(facts, row.limits);
        std::vector<int> left;
        for (std::size_t i = 0; i < facts.size(); ++i)
            if (std::find(removed.begin(), removed.end(), i) == removed.end())
                left.push_back(int(i));
        EXPECT_EQ(left, row.left) << row.why;
    }
}

TEST(HistoryFile, givesBackEveryTextExactlyAndRefusesDamage) {
    const QString lone = QString(QChar(0xD800)) + "x";
    for (const QString& text :
         {QString(), QStringLiteral("one\r\ntwo"), QStringLiteral("caf\u00e9"),
          QString(QChar(0xDC80)) + "raw byte", lone}) {
        const HistoryCopy copy{"/notes/a.txt", at(1), text};
        const QByteArray bytes = encodeHistoryCopy(copy);
        const std::optional<HistoryCopy> back = decodeHistoryCopy(bytes);
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_EQ(back->text, text);
        EXPECT_EQ(back->documentPath, copy.documentPath);
        EXPECT_EQ(back->written, copy.written);
        EXPECT_TRUE(readHistoryHeader(bytes.left(HistoryHeaderMaxBytes)));
    }
    const QByteArray good = encodeHistoryCopy({"/notes/a.txt", at(1), "some text"});
    QByteArray flipped = good;
    flipped[flipped.size() - 1] = 'X';
    for (const QByteArray& bad : {good.chopped(1), flipped, good + "more", QByteArray("garbage"),
                                  QByteArray("Quelm97 recovery 1\n{}\n")})
        EXPECT_FALSE(decodeHistoryCopy(bad)) << bad.left(40).toStdString();
}

// A history over a scratch folder, written by a worker thread of its own.
class BackupHistoryTest : public testing::Test {
protected:
    BackupHistoryTest() { system.setNow(at(0)); }
    ~BackupHistoryTest() override { pool.waitForDone(); }

    QString folder() const { return BackupHistory::folderIn(data.path() + '/'); }
    std::unique_ptr<BackupHistory> make(HistoryLimits limits = {}) {
        pool.setMaxThreadCount(1);
        return std::make_unique<BackupHistory>(
            folder(), limits, system, [this](std::function<void()> task) { pool.start(task); });
    }
    // Keeps a copy a minute after the last and waits for the worker.
    bool keep(BackupHistory& history, const QString& document, const QString& text) {
        system.setNow(system.now().addSecs(60));
        QSignalSpy spy(&history, &BackupHistory::stored);
        history.keep(document, text);
        EXPECT_TRUE(spy.wait(5000));
        return !spy.isEmpty() && spy.first().first().toBool();
    }
    QStringList texts(const BackupHistory& history, const QString& document) const {
        QStringList out;
        for (const HistoryCopy& copy : history.copiesOf(document))
            out << copy.text;
        return out;
    }
    QString doc(const char* name) const { return data.filePath(QString::fromLatin1(name)); }
    static int modeOf(const QString& path) {
        struct stat facts {};
        return ::lstat(QFile::encodeName(path).constData(), &facts) == 0 ? int(facts.st_mode & 0777)
                                                                         : -1;
    }

    QTemporaryDir data;
    testsupport::FakeSystem system;
    QThreadPool pool;
};

TEST_F(BackupHistoryTest, keepsACopyOnlyWhenTheTextDiffersFromTheNewest) {
    auto history = make();
    EXPECT_TRUE(keep(*history, doc("a.txt"), "first"));
    EXPECT_FALSE(keep(*history, doc("a.txt"), "first"));
    EXPECT_TRUE(keep(*history, doc("b.txt"), "first"));
    EXPECT_TRUE(keep(*history, doc("a.txt"), "second"));
    EXPECT_TRUE(keep(*history, doc("a.txt"), "first"));
    EXPECT_EQ(texts(*history, doc("a.txt")), QStringList({"first", "second", "first"}));
    EXPECT_EQ(texts(*history, doc("b.txt")), QStringList({"first"}));
    // Found by the full path, however it was written.
    EXPECT_EQ(texts(*history, data.path() + "/./sub/../a.txt").size(), 3);
    EXPECT_TRUE(texts(*history, doc("c.txt")).isEmpty());
}

TEST_F(BackupHistoryTest, isPrivateAndNeverWritesThroughALink) {
    auto history = make();
    ASSERT_TRUE(keep(*history, doc("a.txt"), "secret"));
    EXPECT_EQ(modeOf(folder()), 0700);
    const QStringList files = QDir(folder()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(modeOf(folder() + files.first()), 0600);

    // A folder opened up by hand is closed again at the next copy.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    ASSERT_TRUE(keep(*history, doc("a.txt"), "secret 2"));
    EXPECT_EQ(modeOf(folder()), 0700);

    // A history folder that is a link to another place is not used.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder().chopped(1)));
    EXPECT_FALSE(keep(*history, doc("a.txt"), "secret 3"));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(BackupHistoryTest, skipsDamagedAndForeignFiles) {
    auto history = make();
    ASSERT_TRUE(keep(*history, doc("a.txt"), "good"));
    const QString good = folder() + QDir(folder()).entryList(QDir::Files).first();
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString prefix = QDir(folder()).entryList(QDir::Files).first().left(17);
    QByteArray damaged = bytes;
    damaged[damaged.size() - 2] = '?';
    QTemporaryDir outside;
    const QString outsideCopy = outside.filePath("copy.history");
    QFile::copy(good, outsideCopy);
    const std::vector<std::pair<const char*, QByteArray>> planted{
        {"truncated", bytes.chopped(2)},
        {"damaged", damaged},
        {"foreign", "not a copy of anything\n"},
        {"empty", ""},
        {"other document",
         encodeHistoryCopy({BackupHistory::keyOf(doc("b.txt")), at(99), "other"})},
    };
    for (const auto& [name, content] : planted) {
        QFile out(folder() + prefix + "29990101T000000000-" + name + ".history");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    ASSERT_TRUE(QFile::link(outsideCopy, folder() + prefix + "29990101T000000000-link.history"));
    EXPECT_EQ(texts(*history, doc("a.txt")), QStringList({"good"}));
    // The newest good copy is still what a new text is compared with.
    EXPECT_FALSE(keep(*history, doc("a.txt"), "good"));
}

TEST_F(BackupHistoryTest, fillingItPastItsLimitsKeepsTheLastFullVersion) {
    auto history = make({3, qint64(64) * 1024});
    // Another document fills the folder past its total first.
    const QString other = QString("other document line\r\n").repeated(1500);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(keep(*history, doc("other.txt"), other + QString::number(i)));
    const QString full = QString("A long paragraph of notes worth keeping.\r\n").repeated(200);
    ASSERT_TRUE(keep(*history, doc("notes.txt"), "draft"));
    ASSERT_TRUE(keep(*history, doc("notes.txt"), full));
    // The text cut down, then typed on in small steps far past the count.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(keep(*history, doc("notes.txt"), QString("x").repeated(i)));

    const std::vector<HistoryCopy> copies = history->copiesOf(doc("notes.txt"));
    QStringList kept;
    for (const HistoryCopy& copy : copies)
        kept << (copy.text == full ? QStringLiteral("full") : copy.text);
    EXPECT_EQ(kept, QStringList({QString("x").repeated(29), QString("x").repeated(28),
                                 QString("x").repeated(27), "full"}));
    qint64 total = 0;
    for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files))
        total += file.size();
    EXPECT_LE(total, 64 * 1024);
    EXPECT_GE(history->copiesOf(doc("other.txt")).size(), 1u);
}

TEST_F(BackupHistoryTest, aCopyTheDiskCannotHoldLeavesNothingBehindAndTheOthersWhole) {
    testsupport::SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted";
    pool.setMaxThreadCount(1);
    BackupHistory history(disk.path("history/"), {}, system,
                          [this](std::function<void()> task) { pool.start(task); });
    ASSERT_TRUE(keep(history, doc("a.txt"), "small"));
    EXPECT_FALSE(keep(history, doc("a.txt"), QString("too large for the disk ").repeated(5000)));
    EXPECT_EQ(QDir(disk.path("history/")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(texts(history, doc("a.txt")), QStringList({"small"}));
    pool.waitForDone();
}

TEST_F(BackupHistoryTest, zeroTurnsItOff) {
    auto history = make({0, HistoryLimits::DefaultTotalBytes});
    EXPECT_FALSE(history->isOn());
    QSignalSpy spy(history.get(), &BackupHistory::stored);
    history->keep(doc("a.txt"), "text");
    pool.waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

} // namespace
