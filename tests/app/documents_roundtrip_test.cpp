#include "documents_fixture.h"
#include <ostream>

namespace testsupport {
namespace {

struct FileRow {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const FileRow& row, std::ostream* os) {
    *os << row.name;
}

class DocumentRoundTrip : public DocumentsTest, public testing::WithParamInterface<FileRow> {};

TEST_P(DocumentRoundTrip, openingAndSavingWithoutEditingGivesBackTheSameBytes) {
    writeFile("doc.txt", GetParam().bytes);
    open("doc.txt");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("doc.txt").toHex(' '), GetParam().bytes.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DocumentRoundTrip,
    testing::Values(FileRow{"Utf8WithBom",
                            "\xEF\xBB\xBFna\xC3\xAFve caf\xC3\xA9\r\n\xE2\x82\xAC 5\r\n"},
                    FileRow{"Windows1252Accents", "Caf\xE9 cr\xE8me\xA0"
                                                  "br\xFBl\xE9"
                                                  "e \x80 5\r\n\x93ok\x94\x81"},
                    FileRow{"LfOnly", "one\ntwo\n\nfour\n"},
                    FileRow{"NulByte", QByteArray("before\0after\r\nend", 17)},
                    FileRow{"NoFinalLineEnd", "last line\r\nno end"}),
    [](const testing::TestParamInfo<FileRow>& info) { return std::string(info.param.name); });

TEST_F(DocumentsTest, anEditedFileKeepsItsEncodingAndLineEnds) {
    writeFile("lf.txt", "caf\xE9\nsecond\n");
    open("lf.txt");
    type("third\r\n");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("lf.txt"), "caf\xE9\nsecond\nthird\n");
}

TEST_F(DocumentsTest, aCharacterWindows1252LacksMakesTheFileUtf8) {
    writeFile("old.txt", "caf\xE9\r\n");
    open("old.txt");
    type(QStringView(u"\u03A9").toString());
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("old.txt"), "caf\xC3\xA9\r\n\xCE\xA9");
    EXPECT_EQ(documents.format().encoding, TextEncoding::Utf8);
}

TEST_F(DocumentsTest, aNewTextIsSavedWithCrLfInThePlatformsEncoding) {
    writeFile("lf.txt", "a\nb\n");
    open("lf.txt");
    documents.mnuNewClick();
    type(QStringView(u"caf\u00E9\r\nline").toString());
    dialogs.expectSaveFile(platform::FileChoice{path("new.txt"), 1});
    documents.mnuSaveAsClick();
    EXPECT_EQ(fileBytes("new.txt"), TextFormat::platformEncoding() == TextEncoding::Utf8
                                        ? QByteArray("caf\xC3\xA9\r\nline")
                                        : QByteArray("caf\xE9\r\nline"));
}

} // namespace
} // namespace testsupport
