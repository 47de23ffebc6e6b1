/*
 * Tests the path from file bytes to editable text and back. decodeText picks an encoding and a
 * line end and yields text whose breaks are CR LF; encodeText turns text back into bytes in a
 * given format. Given the earlier decoded result as well, encodeText can restore what the format
 * alone cannot express, such as mixed line ends. The last tests cover reading and writing whole
 * files in a temporary folder, where failures arrive as FileError.
 */
#include "document/textfile.h"
#include "support/core/utf16bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace document;
using testsupport::utf16;

namespace {

struct RoundTrip {
    const char* name;
    QByteArray bytes;
    TextFormat format;
};

// gtest finds this by argument lookup and prints the name in failures instead of a dump of the
// row's raw bytes.
void PrintTo(const RoundTrip& row, std::ostream* os) {
    *os << row.name;
}

QByteArray everyByte() {
    QByteArray bytes;
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

class TextFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(TextFileRoundTrip, decodingAndEncodingGivesTheSameBytes) {
    const RoundTrip& row = GetParam();
    const DecodedText decoded = decodeText(row.bytes);
    EXPECT_EQ(decoded.format, row.format);
    // The format names one line end for the whole file, so the decoded result must go along:
    // without it the one CR LF in MostlyLfWithOneCrLf would come back as LF.
    const EncodedText encoded = encodeText(decoded.text, decoded.format, &decoded);
    EXPECT_EQ(encoded.bytes, row.bytes);
    EXPECT_EQ(encoded.format, row.format);
}

const TextFormat Utf8CrLf{TextEncoding::Utf8, LineEnds::CrLf};
// A file without line breaks gives new ones the platform's line end.
const LineEnds NoLines = TextFormat::platformLineEnds();

// The most frequent line end wins, and the ties here go to CR LF: CrBeforeCrLf has two lone CRs
// against one CR LF and counts as CR, while LfAndCrLfTied has one of each. Unicode separators are
// characters, not breaks. NulByte passes its length of 14 because a plain literal would stop at
// the NUL. The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, TextFileRoundTrip,
    testing::Values(
        RoundTrip{"Utf8WithBom",
                  "\xEF\xBB\xBFna\xC3\xAFve caf\xC3\xA9\r\nline two\r\n",
                  {TextEncoding::Utf8WithBom, LineEnds::CrLf}},
        RoundTrip{
            "Utf8WithTwoBoms", "\xEF\xBB\xBF\xEF\xBB\xBFx", {TextEncoding::Utf8WithBom, NoLines}},
        RoundTrip{"Windows1252Accents",
                  "Caf\xE9 cr\xE8me \x80 5\r\nna\xEFve \x93quoted\x94\r\n",
                  {TextEncoding::Windows1252, LineEnds::CrLf}},
        RoundTrip{"Windows1252UndefinedBytes",
                  "\x81\x8D\x8F\x90\x9D",
                  {TextEncoding::Windows1252, NoLines}},
        // One lone LF and one lone CR: a tie.
        RoundTrip{"EveryByte", everyByte(), {TextEncoding::Windows1252, LineEnds::CrLf}},
        RoundTrip{"LfOnly", "one\ntwo\n\nfour\n", {TextEncoding::Utf8, LineEnds::Lf}},
        RoundTrip{"CrOnly", "one\rtwo\r", {TextEncoding::Utf8, LineEnds::Cr}},
        RoundTrip{
            "MostlyLfWithOneCrLf", "one\ntwo\r\nthree\nfour\n", {TextEncoding::Utf8, LineEnds::Lf}},
        RoundTrip{"LfAndCrLfTied", "one\ntwo\r\n", {TextEncoding::Utf8, LineEnds::CrLf}},
        RoundTrip{"CrBeforeCrLf", "one\r\r\ntwo\r", {TextEncoding::Utf8, LineEnds::Cr}},
        // Breaks on both sides of the 32-character blocks the search passes whole.
        RoundTrip{"LongLinesOfEachEnd",
                  QByteArray(40, 'a') + "\n" + QByteArray(31, 'b') + "\r\n" + QByteArray(64, 'c') +
                      "\r" + QByteArray(32, 'd') + "\n\n",
                  {TextEncoding::Utf8, LineEnds::Lf}},
        RoundTrip{"NulByte", QByteArray("before\0after\r\n", 14), Utf8CrLf},
        RoundTrip{"BomOnly", "\xEF\xBB\xBF", {TextEncoding::Utf8WithBom, NoLines}},
        RoundTrip{
            "EncodedSurrogateIsNotUtf8", "\xED\xA0\x80", {TextEncoding::Windows1252, NoLines}},
        RoundTrip{"OverlongIsNotUtf8", "\xC0\xAF", {TextEncoding::Windows1252, NoLines}},
        RoundTrip{"Utf8WithInvalidBytes",
                  "ko\xC4\x8Dka caf\xC3\xA9 \xE9\xFF na\xC3\xAFve cr\xC3\xA8me\r\n\xC3", Utf8CrLf},
        RoundTrip{"Utf8WithBomAndOnlyInvalidBytes",
                  "\xEF\xBB\xBF\xE9t\xE9\n",
                  {TextEncoding::Utf8WithBom, LineEnds::Lf}},
        RoundTrip{"Utf16LeWithBom",
                  utf16(u"ko\u010Dka\r\nline \U0001F600\r\n", true),
                  {TextEncoding::Utf16Le, LineEnds::CrLf}},
        RoundTrip{"Utf16BeWithBom",
                  utf16(u"ko\u010Dka\nline\n", false),
                  {TextEncoding::Utf16Be, LineEnds::Lf}},
        RoundTrip{"Utf16LoneSurrogate",
                  utf16(u"a\xD800"
                        u"b\xDC80",
                        true),
                  {TextEncoding::Utf16Le, NoLines}},
        // Read as Windows-1252 before ("\xFF\xFEh\0e\0..." as "ÿþh□e□").
        RoundTrip{"Utf16LeWithAnOddLastByte",
                  utf16(u"h\u00E9\n", true) + "x",
                  {TextEncoding::Utf16Le, LineEnds::Lf}},
        RoundTrip{"Utf16BeWithAnOddLastByte",
                  utf16(u"h\u00E9", false) + "\xFF",
                  {TextEncoding::Utf16Be, NoLines}},
        RoundTrip{"Utf16MarkAndOneByte", "\xFF\xFEx", {TextEncoding::Utf16Le, NoLines}},
        // Saved back as CR LF before.
        RoundTrip{"LineAndParagraphSeparators",
                  "one\xE2\x80\xA8two\xE2\x80\xA9three\nfour\xE2\x80\xA8",
                  {TextEncoding::Utf8, LineEnds::Lf}},
        RoundTrip{"OnlySeparators",
                  "a\xE2\x80\xA9"
                  "b",
                  {TextEncoding::Utf8, NoLines}},
        RoundTrip{"Empty", "", {TextEncoding::Utf8, NoLines}}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(TextFile, windows1252IsDecodedByteForByte) {
    // 0x80 is the euro sign in Windows-1252, while 0x81 has no character there and maps to the
    // code of the same number, which keeps it reversible.
    EXPECT_EQ(decodeText("\x80\x81\xE9\xFF").text,
              QStringView(u"\u20AC\u0081\u00E9\u00FF").toString());
}

TEST(TextFile, utf16IsReadAsItsCharactersWithCrLfBreaks) {
    const DecodedText decoded = decodeText(utf16(u"ko\u010Dka\r\nx\ny", true));
    // The lone LF between x and y has become CR LF, the break used in decoded text whatever the
    // file has.
    EXPECT_EQ(decoded.text, QStringView(u"ko\u010Dka\r\nx\r\ny").toString());
    EXPECT_EQ(decodeText(utf16(u"ko\u010Dka", false)).text, QStringView(u"ko\u010Dka").toString());
}

TEST(TextFile, utf8WithAFewInvalidBytesShowsItsValidCharacters) {
    // Two valid multi-byte characters outweigh one stray byte, so the text stays UTF-8. In the
    // last case one valid character stands against two stray bytes.
    const DecodedText decoded = decodeText("caf\xC3\xA9 cr\xC3\xA8me \xE9");
    EXPECT_EQ(decoded.format.encoding, TextEncoding::Utf8);
    EXPECT_EQ(decoded.text.left(10), QStringView(u"caf\u00E9 cr\u00E8me").toString());
    // More invalid bytes than valid characters: Windows-1252 after all.
    EXPECT_EQ(decodeText("caf\xC3\xA9 \xE9t\xE9").format.encoding, TextEncoding::Windows1252);
}

TEST(TextFile, anEditedUtf8FileWritesItsInvalidBytesBackUnchanged) {
    const DecodedText decoded = decodeText("caf\xC3\xA9 \xFF\xC3\xA9");
    // The appended omega is ordinary new text and becomes CE A9, while FF must come back as that
    // single byte.
    const QString edited = decoded.text + QStringView(u" \u03A9").toString();
    EXPECT_EQ(encodeText(edited, decoded.format, &decoded).bytes,
              "caf\xC3\xA9 \xFF\xC3\xA9 \xCE\xA9");
}

TEST(TextFile, newLineBreaksGetTheStyleMostLinesUseAndOldOnesKeepTheirs) {
    // One CR LF against two LFs makes LF the style for new breaks.
    const DecodedText decoded = decodeText("a\r\nb\nc\nd");
    ASSERT_EQ(decoded.format.lineEnds, LineEnds::Lf);
    // Typed in the middle: the lines before and after keep their own line ends.
    EXPECT_EQ(encodeText("a\r\nb\r\nnew\r\nc\r\nd", decoded.format, &decoded).bytes,
              "a\r\nb\nnew\nc\nd");
    EXPECT_EQ(encodeText("x\r\na\r\nb\r\nc\r\nd", decoded.format, &decoded).bytes,
              "x\na\r\nb\nc\nd");
    EXPECT_EQ(encodeText("a\r\nb\r\nc\r\nd\r\n", decoded.format, &decoded).bytes, "a\r\nb\nc\nd\n");
}

TEST(TextFile, deletingLinesKeepsTheLineEndsOfTheLinesLeft) {
    // Three different line ends in a row make a shift by one line visible in the output.
    const DecodedText decoded = decodeText("one\ntwo\r\nthree\rfour");
    const struct {
        QString edited;
        QByteArray bytes;
    } rows[] = {
        {"one\r\ntwo\r\nthree", "one\ntwo\r\nthree"},
        {"one\r\ntwo", "one\ntwo"},
        {"one", "one"},
        {"one\r\ntwo\r\n", "one\ntwo\r\n"},
        // A whole line deleted takes its own line end, the lines around keep theirs.
        {"one\r\nthree\r\nfour", "one\nthree\rfour"},
        {"two\r\nthree\r\nfour", "two\r\nthree\rfour"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(encodeText(row.edited, decoded.format, &decoded).bytes, row.bytes)
            << row.edited.toStdString();
}

TEST(TextFile, unchangedLinesBetweenTwoEditsKeepTheirOwnLineEnds) {
    // The first and last lines both change, so matching a common start and end of the text would
    // find nothing; the lines between must be matched on their own.
    const DecodedText decoded = decodeText("top\nkeep\r\nmid\nmore\r\nlast\nend");
    EXPECT_EQ(
        encodeText("TOP\r\nkeep\r\nmid\r\nmore\r\nnew\r\nlast\r\nEND", decoded.format, &decoded)
            .bytes,
        "TOP\nkeep\r\nmid\nmore\r\nnew\nlast\nEND");
}

TEST(TextFile, aLineLikeAnOldOneNextToTheLastLinesLeavesTheirLineEndAlone) {
    // The lines are x, b, an empty one ended by a lone CR, and z. Since z is unchanged, the break
    // before it stays CR, although the line b now in front of it once ended in CR LF.
    const DecodedText decoded = decodeText("x\nb\r\n\rz");
    EXPECT_EQ(encodeText("x\r\nba\r\nb\r\nz", decoded.format, &decoded).bytes, "x\nba\r\nb\rz");
}

TEST(TextFile, editedTextKeepsTheFileLineEnds) {
    const QString edited = "one\r\ntwo\r\nthree";
    EXPECT_EQ(encodeText(edited, {TextEncoding::Utf8, LineEnds::Lf}).bytes, "one\ntwo\nthree");
    EXPECT_EQ(encodeText(edited, {TextEncoding::Utf8, LineEnds::Cr}).bytes, "one\rtwo\rthree");
    EXPECT_EQ(encodeText(edited, {TextEncoding::Windows1252, LineEnds::CrLf}).bytes,
              "one\r\ntwo\r\nthree");
}

TEST(TextFile, aCharacterWindows1252LacksTurnsTheFileIntoUtf8) {
    const EncodedText encoded = encodeText(QStringView(u"caf\u00E9 \u03A9").toString(),
                                           {TextEncoding::Windows1252, LineEnds::Lf});
    // The result carries the format really used, so a caller can see the change. The line end
    // style is kept, and the accented e grows from one byte to two.
    EXPECT_EQ(encoded.format, (TextFormat{TextEncoding::Utf8, LineEnds::Lf}));
    EXPECT_EQ(encoded.bytes, "caf\xC3\xA9 \xCE\xA9");
}

TEST(TextFile, aC1ControlWithoutItsOwnByteTurnsTheFileIntoUtf8) {
    // U+0080 is not the byte 0x80 (that is the euro sign), so the file cannot stay 1252.
    EXPECT_EQ(
        encodeText(QStringView(u"\u0080").toString(), {TextEncoding::Windows1252}).format.encoding,
        TextEncoding::Utf8);
}

// Gives each test its own temporary folder, removed with its contents when the fixture is
// destroyed.
class TextFileWrite : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        // An ASSERT would not compile here, because it returns without a value.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static void writeRaw(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // A failure leaves this helper, not the test that called it. The file is closed, and so
        // flushed, by the destructor before the caller goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(TextFileWrite, replacesTheWholeFile) {
    writeRaw(path("a.txt"), "a much longer old text");
    writeFileBytes(path("a.txt"), "new");
    EXPECT_EQ(contents(path("a.txt")), "new");
    // The limit is inclusive: three bytes pass a limit of 3 and fail one of 2.
    EXPECT_EQ(readFileBytes(path("a.txt"), 3), "new");
    EXPECT_THROW(readFileBytes(path("a.txt"), 2), FileError);
}

TEST_F(TextFileWrite, aReadOnlyFileIsLeftWholeAndTheErrorSaysWhy) {
    writeRaw(path("ro.txt"), "old text");
    QFile::setPermissions(path("ro.txt"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    try {
        writeFileBytes(path("ro.txt"), "new text");
        // FAIL returns from the test rather than throwing, so the handler below cannot swallow it.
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
        // The system's wording varies, so the test asks just for a message longer than the path,
        // which leaves room for a reason.
        EXPECT_GT(error.message().size(), QDir::toNativeSeparators(path("missing/a.txt")).size());
    }
    EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(TextFileWrite, readingAFolderFails) {
    EXPECT_THROW(readFileBytes(dir.path(), 100), FileError);
    EXPECT_THROW(readFileBytes(path("nothing.txt"), 100), FileError);
}

} // namespace
