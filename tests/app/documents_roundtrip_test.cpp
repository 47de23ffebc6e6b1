/*
 * Opens files of many encodings and line-end styles, edits them, saves them and compares the bytes
 * on disk, so that a save changes no more than the user did. A table of rows drives two
 * parameterized tests, one saving an untouched text and one saving after a single insertion. The
 * other tests cover typed line ends, characters the encoding lacks, the size limit, files changed
 * behind the program's back and new texts. Expected boxes are queued before the command, in the
 * order in which the save asks.
 */
#include "documents_fixture.h"
#include "support/core/utf16bytes.h"
#include <ostream>

#include <QTextBlock>

using document::TextEncoding;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {
namespace {

struct FileRow {
    const char* name;
    // Built from a plain literal, a QByteArray stops at the first NUL. A row with a NUL inside
    // must therefore give its length: "before", NUL, "after", CR LF and "end" make 6 + 1 + 5 + 2 +
    // 3 = 17 bytes, and 18 with the "+".
    QByteArray bytes;
    // The file after typing "+" at the end of its first line.
    QByteArray edited;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileRow. It prints the row's name in place of the raw bytes.
void PrintTo(const FileRow& row, std::ostream* os) {
    *os << row.name;
}

class DocumentRoundTrip : public DocumentsTest, public testing::WithParamInterface<FileRow> {
protected:
    // The text goes in before the first line end, whatever kind that is. In the row with U+2028
    // the first block likewise ends after "one", so the "+" lands there.
    void typeAtEndOfFirstLine(const QString& text) {
        QTextCursor cursor(window.memo.document()->firstBlock());
        cursor.movePosition(QTextCursor::EndOfBlock);
        window.memo.setTextCursor(cursor);
        window.memo.insertPlainText(text);
    }
};

TEST_P(DocumentRoundTrip, openingAndSavingWithoutEditingGivesBackTheSameBytes) {
    writeFile("doc.txt", GetParam().bytes);
    open("doc.txt");
    documents.mnuSaveClick();
    // Compared as spaced hex, so a failure shows control bytes and line ends that would be
    // invisible as text.
    EXPECT_EQ(fileBytes("doc.txt").toHex(' '), GetParam().bytes.toHex(' '));
}

TEST_P(DocumentRoundTrip, anEditChangesOnlyTheEditedBytes) {
    writeFile("doc.txt", GetParam().bytes);
    open("doc.txt");
    typeAtEndOfFirstLine("+");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("doc.txt").toHex(' '), GetParam().edited.toHex(' '));
    // Saved again, the text stays as it is.
    typeAtEndOfFirstLine("");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("doc.txt").toHex(' '), GetParam().edited.toHex(' '));
}

// Some literals are split because a hex escape takes in as many hex digits as follow: "\xA0"
// directly before "br" would swallow the b, and "\xE9" before "e" the e. Several rows hold bytes
// that have no proper meaning in their encoding, such as 0x81 in Windows-1252 or a lone 0xC3 at
// the end of UTF-8, and these must come back unchanged. The lambda makes the row's name part of
// the test's name, so names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, DocumentRoundTrip,
    testing::Values(FileRow{"Utf8WithBom",
                            "\xEF\xBB\xBFna\xC3\xAFve caf\xC3\xA9\r\n\xE2\x82\xAC 5\r\n",
                            "\xEF\xBB\xBFna\xC3\xAFve caf\xC3\xA9+\r\n\xE2\x82\xAC 5\r\n"},
                    FileRow{"Windows1252Accents",
                            "Caf\xE9 cr\xE8me\xA0"
                            "br\xFBl\xE9"
                            "e \x80 5\r\n\x93ok\x94\x81",
                            "Caf\xE9 cr\xE8me\xA0"
                            "br\xFBl\xE9"
                            "e \x80 5+\r\n\x93ok\x94\x81"},
                    FileRow{"LfOnly", "one\ntwo\n\nfour\n", "one+\ntwo\n\nfour\n"},
                    FileRow{"NulByte", QByteArray("before\0after\r\nend", 17),
                            QByteArray("before\0after+\r\nend", 18)},
                    FileRow{"NoFinalLineEnd", "last line\r\nno end", "last line+\r\nno end"},
                    FileRow{"Utf16LeWithBom", utf16(u"ko\u010Dka\r\nline two\r\n", true),
                            utf16(u"ko\u010Dka+\r\nline two\r\n", true)},
                    FileRow{"Utf16BeWithBom", utf16(u"ko\u010Dka\nline \U0001F600\n", false),
                            utf16(u"ko\u010Dka+\nline \U0001F600\n", false)},
                    FileRow{"Utf8WithInvalidBytes",
                            "caf\xC3\xA9 \xFF\r\nna\xC3\xAFve cr\xC3\xA8me \xE9\r\n\xC3",
                            "caf\xC3\xA9 \xFF+\r\nna\xC3\xAFve cr\xC3\xA8me \xE9\r\n\xC3"},
                    FileRow{"MixedLineEnds", "one\ntwo\r\nthree\nfour\rfive\r\n",
                            "one+\ntwo\r\nthree\nfour\rfive\r\n"},
                    // Both became CR LF, and the odd byte made the file Windows-1252.
                    FileRow{"LineAndParagraphSeparators", "one\xE2\x80\xA8two\xE2\x80\xA9three\n",
                            "one+\xE2\x80\xA8two\xE2\x80\xA9three\n"},
                    FileRow{"Utf16LeWithAnOddLastByte", utf16(u"ko\u010Dka\nend", true) + "\x07",
                            utf16(u"ko\u010Dka+\nend", true) + "\x07"}),
    [](const testing::TestParamInfo<FileRow>& info) { return std::string(info.param.name); });

TEST_F(DocumentsTest, anEditedFileKeepsItsEncodingAndLineEnds) {
    writeFile("lf.txt", "caf\xE9\nsecond\n");
    open("lf.txt");
    // The CR LF typed here must reach the disk as LF, the line end the file already uses, and the
    // accent must stay the single byte 0xE9.
    type("third\r\n");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("lf.txt"), "caf\xE9\nsecond\nthird\n");
}

TEST_F(DocumentsTest, regressionMostlyLfWithOneCrLfIsNotSavedAllCrLf) {
    writeFile("mixed.txt", "a\nb\r\nc\nd\n");
    open("mixed.txt");
    // Three LF against one CR LF: the new line end follows the majority and becomes LF, while the
    // CR LF after "b" stays as it was.
    type("e\r\n");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("mixed.txt"), "a\nb\r\nc\nd\ne\n");
}

TEST_F(DocumentsTest, aCharacterWindows1252LacksMakesTheFileUtf8OnlyWhenTheUserSaysSo) {
    writeFile("old.txt", "caf\xE9\r\n");
    open("old.txt");
    type(QStringView(u"\u03A9").toString());
    const QString question = "OLD.TXT was read as Windows-1252, which cannot hold every character "
                             "of the text now.\n\nSave it as UTF-8?";
    expectBox(MessageKind::Confirmation, question, Buttons::YesNo, Answer::No);
    documents.mnuSaveClick();
    // Declining must leave the file, the modified mark and the encoding untouched, so that the
    // next save can put the same question again.
    EXPECT_EQ(fileBytes("old.txt"), "caf\xE9\r\n");
    EXPECT_TRUE(documents.Modified());
    EXPECT_EQ(documents.format().encoding, TextEncoding::Windows1252);

    expectBox(MessageKind::Confirmation, question, Buttons::YesNo, Answer::Yes);
    documents.mnuSaveClick();
    // Accepting converts the whole file, not just the new character: the old 0xE9 becomes C3 A9,
    // and the omega is written as CE A9.
    EXPECT_EQ(fileBytes("old.txt"), "caf\xC3\xA9\r\n\xCE\xA9");
    EXPECT_FALSE(documents.Modified());
    EXPECT_EQ(documents.format().encoding, TextEncoding::Utf8);
}

TEST_F(DocumentsTest, aSaveTooLargeToOpenAgainIsAskedAbout) {
    // As Windows-1252 this is 500000 bytes, within the limit for opening. In UTF-8 each of these
    // characters takes two bytes, and the omega typed below adds two more: 500000 * 2 + 2 =
    // 1000002, just over 1000000.
    writeFile("big.txt", QByteArray(500000, '\xE9'));
    open("big.txt");
    type(QStringView(u"\u03A9").toString());
    expectBox(MessageKind::Confirmation,
              "COPY.TXT was read as Windows-1252, which cannot hold every character of the text "
              "now.\n\nSave it as UTF-8?",
              Buttons::YesNo, Answer::Yes);
    // The size question comes second because the size depends on the encoding agreed to in the
    // first.
    expectBox(MessageKind::Confirmation,
              "COPY.TXT would be 1000002 bytes, more than the 1000000 bytes that Quelm97 can open "
              "again.\n\nSave it anyway?",
              Buttons::YesNo, Answer::No);
    dialogs.expectSaveFile(platform::FileChoice{path("copy.txt"), 1});
    documents.mnuSaveAsClick();
    EXPECT_FALSE(QFile::exists(path("copy.txt")));
    EXPECT_TRUE(documents.Modified());
    // A refused Save As must not move the document to the new name.
    EXPECT_EQ(window.caption, "Quelm97 - BIG.TXT");
}

// The order of the set-up matters: the file is rewritten after it was opened and edited, so the
// disk holds neither what was read nor what is in the window. A save then has to ask before it
// overwrites.
class ChangedOnDisk : public DocumentsTest {
protected:
    void SetUp() override {
        writeFile("doc.txt", "mine");
        open("doc.txt");
        type(" and more");
        writeFile("doc.txt", "changed by another program");
    }
    const QString question = "DOC.TXT has been changed by another program since it was opened "
                             "or saved.\n\nOverwrite it with this text?";
};

TEST_F(ChangedOnDisk, noLeavesTheFileAndTheTextAsTheyAre) {
    expectBox(MessageKind::Confirmation, question, Buttons::YesNo, Answer::No);
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("doc.txt"), "changed by another program");
    EXPECT_EQ(window.memo.text(), "mine and more");
    EXPECT_TRUE(documents.Modified());

    // Closing asks again and stops there too.
    expectBox(MessageKind::Confirmation, "Save changes to DOC.TXT file?", Buttons::YesNoCancel,
              Answer::Yes);
    expectBox(MessageKind::Confirmation, question, Buttons::YesNo, Answer::No);
    // Yes to saving followed by No to overwriting means nothing was saved, so closing may not go
    // on.
    EXPECT_FALSE(documents.saveChangesMayProceed());
    EXPECT_EQ(fileBytes("doc.txt"), "changed by another program");
}

TEST_F(ChangedOnDisk, yesOverwritesItAndTheNextSaveAsksNoMore) {
    expectBox(MessageKind::Confirmation, question, Buttons::YesNo, Answer::Yes);
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("doc.txt"), "mine and more");
    // No box is queued for this second save. It passes only if the document took note of the
    // file's state after its own overwrite.
    type("!");
    documents.mnuSaveClick();
    EXPECT_EQ(fileBytes("doc.txt"), "mine and more!");
}

TEST_F(ChangedOnDisk, aSameSizeChangeIsSeenByItsTime) {
    // "mind" has four bytes like the "mine" that was opened, so the size gives nothing away.
    writeFile("doc.txt", "mind");
    QFile file(path("doc.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moved a minute ahead because two writes in quick succession can get the same time stamp on a
    // file system with coarse times.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    file.close();
    expectBox(MessageKind::Confirmation, question, Buttons::YesNo, Answer::No);
    documents.mnuExitSaveClick();
    EXPECT_EQ(fileBytes("doc.txt"), "mind");
    EXPECT_EQ(window.closeRequests, 0);
}

TEST_F(DocumentsTest, aNewTextIsSavedWithThePlatformsLineEndAndEncoding) {
    // A CR LF file is opened first to show that a new text does not inherit the line ends of the
    // document before it.
    writeFile("crlf.txt", "a\r\nb\r\n");
    open("crlf.txt");
    documents.mnuNewClick();
    type(QStringView(u"caf\u00E9\r\nline").toString());
    dialogs.expectSaveFile(platform::FileChoice{path("new.txt"), 1});
    documents.mnuSaveAsClick();
#ifdef Q_OS_WIN
    // On Windows a new text gets Windows-1252 and CR LF, with the accent as one byte.
    EXPECT_EQ(fileBytes("new.txt"), "caf\xE9\r\nline");
#else
    // Elsewhere it gets UTF-8 and LF, so the typed CR LF shrinks to one byte and the accent takes
    // two.
    EXPECT_EQ(fileBytes("new.txt"), "caf\xC3\xA9\nline");
#endif
}

} // namespace
} // namespace testsupport
