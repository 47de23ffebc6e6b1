/*
 * Checks how file bytes become text and text becomes bytes again, and how files are read and
 * written whole. The table-driven part sends bytes through decodeText, then hands the resulting
 * text and format to encodeText, which must give the same bytes back. Separate tests cover edited
 * text, where the line ends or the encoding have to be settled on the way out. The last group
 * works on real files in a temporary folder and expects failures to arrive as FileError.
 */
#include "app/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct RoundTrip {
    const char* name;
    QByteArray bytes;
    TextFormat format;
};

// GoogleTest finds this by argument lookup, so a failing row is reported by its name, not as a
// dump of its fields.
void PrintTo(const RoundTrip& row, std::ostream* os) {
    *os << row.name;
}

// Holds 0x00 to 0xFF in order, so 0x0A and 0x0D both occur but never as a pair. 0x80 follows 0x7F
// with no lead byte, which rules out UTF-8.
QByteArray everyByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

class TextFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(TextFileRoundTrip, decodingAndEncodingGivesTheSameBytes) {
    const RoundTrip& row = GetParam();
    const DecodedText decoded = decodeText(row.bytes);
    EXPECT_EQ(decoded.format, row.format);
    const EncodedText encoded = encodeText(decoded.text, decoded.format);
    EXPECT_EQ(encoded.bytes, row.bytes);
    // Equal bytes alone would not reveal a switch of encoding: plain ASCII text has the same bytes
    // in UTF-8 and Windows-1252.
    EXPECT_EQ(encoded.format, row.format);
}

const TextFormat Utf8CrLf{TextEncoding::Utf8, LineEnds::CrLf};

// Bytes that are not valid UTF-8 are expected as Windows-1252: ED A0 80 would be the surrogate
// U+D800, and C0 AF a two-byte form of the slash. Rows without any line end expect CrLf. With two
// byte-order marks only the first may count as the format; the second has to stay in the text, or
// the encoded bytes would come out three short. NulByte passes its length, 6 + 1 + 5 + 2 = 14,
// because a plain literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Files, TextFileRoundTrip,
    testing::Values(
        RoundTrip{"Utf8WithBom",
                  "\xEF\xBB\xBFna\xC3\xAFve caf\xC3\xA9\r\nline two\r\n",
                  {TextEncoding::Utf8WithBom, LineEnds::CrLf}},
        RoundTrip{"Utf8WithTwoBoms",
                  "\xEF\xBB\xBF\xEF\xBB\xBFx",
                  {TextEncoding::Utf8WithBom, LineEnds::CrLf}},
        RoundTrip{"Windows1252Accents",
                  "Caf\xE9 cr\xE8me \x80 5\r\nna\xEFve \x93quoted\x94\r\n",
                  {TextEncoding::Windows1252, LineEnds::CrLf}},
        RoundTrip{"Windows1252UndefinedBytes",
                  "\x81\x8D\x8F\x90\x9D",
                  {TextEncoding::Windows1252, LineEnds::CrLf}},
        RoundTrip{"EveryByte", everyByte(), {TextEncoding::Windows1252, LineEnds::Lf}},
        RoundTrip{"LfOnly", "one\ntwo\n\nfour\n", {TextEncoding::Utf8, LineEnds::Lf}},
        RoundTrip{"CrOnly", "one\rtwo\r", {TextEncoding::Utf8, LineEnds::Cr}},
        RoundTrip{"NulByte", QByteArray("before\0after\r\n", 14), Utf8CrLf},
        RoundTrip{"BomOnly", "\xEF\xBB\xBF", {TextEncoding::Utf8WithBom, LineEnds::CrLf}},
        RoundTrip{"EncodedSurrogateIsNotUtf8",
                  "\xED\xA0\x80",
                  {TextEncoding::Windows1252, LineEnds::CrLf}},
        RoundTrip{"OverlongIsNotUtf8", "\xC0\xAF", {TextEncoding::Windows1252, LineEnds::CrLf}},
        RoundTrip{"Empty", "", Utf8CrLf}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// 0x80 maps to the euro sign, while 0x81, which has no character in Windows-1252, becomes the
// control of the same number, so it can be written back.
TEST(TextFile, windows1252IsDecodedByteForByte) {
    EXPECT_EQ(decodeText("\x80\x81\xE9\xFF").text,
              QStringView(u"\u20AC\u0081\u00E9\u00FF").toString());
}

TEST(TextFile, editedTextKeepsTheFileLineEnds) {
    const QString edited = "one\r\ntwo\r\nthree";
    EXPECT_EQ(encodeText(edited, {TextEncoding::Utf8, LineEnds::Lf}).bytes, "one\ntwo\nthree");
    EXPECT_EQ(encodeText(edited, {TextEncoding::Utf8, LineEnds::Cr}).bytes, "one\rtwo\rthree");
    EXPECT_EQ(encodeText(edited, {TextEncoding::Windows1252, LineEnds::CrLf}).bytes,
              "one\r\ntwo\r\nthree");
}

TEST(TextFile, aCharacterWindows1252LacksTurnsTheFileIntoUtf8) {
    // Only the omega has no Windows-1252 byte, yet the whole text changes encoding: the e-acute is
    // written as C3 A9, not E9. The line ends asked for are kept.
    const EncodedText encoded = encodeText(QStringView(u"caf\u00E9 \u03A9").toString(),
                                           {TextEncoding::Windows1252, LineEnds::Lf});
    EXPECT_EQ(encoded.format, (TextFormat{TextEncoding::Utf8, LineEnds::Lf}));
    EXPECT_EQ(encoded.bytes, "caf\xC3\xA9 \xCE\xA9");
}

TEST(TextFile, aC1ControlWithoutItsOwnByteTurnsTheFileIntoUtf8) {
    // U+0080 is not the byte 0x80 (that is the euro sign), so the file cannot stay 1252.
    EXPECT_EQ(
        encodeText(QStringView(u"\u0080").toString(), {TextEncoding::Windows1252}).format.encoding,
        TextEncoding::Utf8);
}

class TextFileWrite : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Returns a value, so it can only use EXPECT here: ASSERT needs a function returning void.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The file object closes at the end of the call, so the bytes are flushed before a test reads
    // them.
    static void writeRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Made anew for each test and deleted with its contents afterwards.
    QTemporaryDir dir;
};

TEST_F(TextFileWrite, replacesTheWholeFile) {
    // The old text is longer than the new, so a write that did not cut the file would leave a tail
    // behind.
    writeRaw(path("a.txt"), "a much longer old text");
    writeFileBytes(path("a.txt"), "new");
    EXPECT_EQ(contents(path("a.txt")), "new");
    // The second argument is the largest size accepted: three bytes pass a limit of 3 and throw at
    // 2.
    EXPECT_EQ(readFileBytes(path("a.txt"), 3), "new");
    EXPECT_THROW(readFileBytes(path("a.txt"), 2), FileError);
}

TEST_F(TextFileWrite, aReadOnlyFileIsLeftWholeAndTheErrorSaysWhy) {
    writeRaw(path("ro.txt"), "old text");
    QFile::setPermissions(path("ro.txt"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    try {
        writeFileBytes(path("ro.txt"), "new text");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), "Cannot save " + QDir::toNativeSeparators(path("ro.txt")) +
                                       ": the file is read-only");
    }
    EXPECT_EQ(contents(path("ro.txt")), "old text");
}

TEST_F(TextFileWrite, aMissingFolderGivesTheSystemsReason) {
    try {
        writeFileBytes(path("missing/a.txt"), "text");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.message().contains("missing")) << error.what();
        // The system's wording varies, so the test only asks for more text than the path itself.
        EXPECT_GT(error.message().size(), QDir::toNativeSeparators(path("missing/a.txt")).size());
    }
    EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(TextFileWrite, readingAFolderFails) {
    EXPECT_THROW(readFileBytes(dir.path(), 100), FileError);
    EXPECT_THROW(readFileBytes(path("nothing.txt"), 100), FileError);
}

} // namespace
