/*
 * Runs mkdct and quelm-spell as real processes and compares exit status, output and error text
 * with exact expectations. Each test starts in a temporary folder of its own, where the fixture
 * first has mkdct build a dictionary from a word list; quelm-spell then checks a text against it
 * in list mode (-l) or in the ispell-style pipe mode (-a). A second fixture builds on the first
 * and adds an English and a Spanish dictionary for longer notes. The expected results rest on
 * which words the fixture lists hold, so a word added to a list can break a test that counts on it
 * being unknown.
 */
#include "engine/quelmspell_fixture.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace quelmspelltest;

namespace {

// A dictionary that mkdct makes of the fixture word list, in a folder of its own.
class QuelmSpell : public testing::Test {
protected:
    // A fatal failure here keeps googletest from running the test body, so the tests can take it
    // that the dictionary exists. mkdct gets its sources first and the file to build as the last
    // argument.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const ToolRun made =
            run(QStringLiteral("mkdct"),
                {QStringLiteral(QUELM_FIXTURES "/../engine/quelmspell_words.txt"), dictionary});
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
    }

    // Hands the test's own folder to runTool along with the input. The Emacs test relies on this:
    // it gives no -p and afterwards looks for the saved words under that same folder.
    ToolRun run(const QString& program, const QStringList& arguments,
                const QByteArray& input = {}) {
        return runTool(program, arguments, input, folder.path());
    }
    // Puts -d with the fixture dictionary before the caller's options. A further -d in the
    // arguments would add a second dictionary instead of replacing this one, so tests that need
    // another dictionary call run() directly.
    ToolRun spell(const QStringList& arguments, const QByteArray& input) {
        return run(QStringLiteral("quelm-spell"),
                   QStringList{QStringLiteral("-d"), dictionary} + arguments, input);
    }

    // Must stay the first of the three members: they are initialised in the order of declaration,
    // and the two paths below are made from this folder. Its destructor removes the folder with
    // all that a test wrote there.
    QTemporaryDir folder;
    const QString dictionary = folder.filePath(QStringLiteral("TEST.DCT"));
    // SetUp builds only the dictionary, so this file is absent until a test writes it or a session
    // saves to it.
    const QString userDictionary = folder.filePath(QStringLiteral("USERDCT.TXT"));
};

// Empty parts are kept, since an empty line is itself an answer in pipe mode. Output that ends in
// a line break therefore gives one more, empty, entry: eleven printed lines make a list of twelve.
QStringList lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

} // namespace

// Unknown words come out once for each occurrence, hence hat twice, and as they are written, hence
// the capital in Cafe. The hyphen splits wrld-word, so wrld alone is listed, while the closing
// apostrophe stays with dont’. The number 1996 and the single letters are not reported. The last
// hat has no line break after it and must still be checked.
TEST_F(QuelmSpell, ListsUnknownWordsAsTheCheckMeetsThem) {
    const ToolRun result =
        spell({QStringLiteral("-l")}, QString::fromUtf8("The cat's hat sat\non the mat 1996 x a\r\n"
                                                        "Cafe café wrld-word dont’ hat")
                                          .toUtf8());
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("hat\nCafe\nwrld\ndont’\nhat\n"));
}

// mkdct takes several sources; a .dic brings its forms, a plain list the words it adds.
TEST_F(QuelmSpell, DictionaryFromHunspellFilesAndAWordList) {
    // The assertion leaves only the lambda when the file cannot be opened; the test goes on with
    // the failure recorded. The QFile is closed at the end of each call, so the bytes are on disk
    // before mkdct starts.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Both rules strip "er". The first adds ió after any "er": comer gives comió and vencer gives
    // venció. The second adds e only where no c stands before "er", so comer gives come but vencer
    // does not give vence.
    write("es.aff", "SET UTF-8\nSFX A Y 2\nSFX A er i\xc3\xb3 er\nSFX A er e [^c]er\n");
    write("es.dic", "2\ncomer/A\nvencer/A\n");
    write("extra.txt", "gato\n");
    const QString built = folder.filePath(QStringLiteral("ES.DCT"));
    // The .aff file is not named on the command line; mkdct has to find it from es.dic beside it.
    // Without its rules comió, come and venció would be listed as unknown too.
    const ToolRun made =
        run(QStringLiteral("mkdct"), {folder.filePath(QStringLiteral("es.dic")),
                                      folder.filePath(QStringLiteral("extra.txt")), built});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    const ToolRun result = run(
        QStringLiteral("quelm-spell"), {QStringLiteral("-d"), built, QStringLiteral("-l")},
        QString::fromUtf8("comer comi\u00f3 come vencer venci\u00f3 vence gato perro").toUtf8());
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // vence is ruled out by the [^c] condition and perro is in neither source. gato is missing
    // from the list because extra.txt brought it in.
    EXPECT_EQ(result.out, QStringLiteral("vence\nperro\n"));
}

// No ASCII separator for far longer than one read of the input: no-break spaces between words.
TEST_F(QuelmSpell, ListCarriesAWordAcrossItsReadBoundary) {
    // One pair takes 13 bytes in UTF-8: 5 for café, 4 for wrld and 2 for each no-break space,
    // 130000 bytes in all. As 32768 is 2520 times 13 plus 8, a cut at 32 KiB falls after the w of
    // a wrld. Words torn there would show up as fragments or change the count of exactly 10000
    // lines.
    const QString pair = QString::fromUtf8("café\u00a0wrld\u00a0");
    const ToolRun result = spell({QStringLiteral("-l")}, pair.repeated(10000).toUtf8());
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("wrld\n").repeated(10000));
}

// Without -p the word hat is unknown to this dictionary, as the first test shows; here it is
// missing from the list, so it came from the user file. and and bat stay unknown, which shows that
// the check itself still works.
TEST_F(QuelmSpell, UserDictionaryWordsAreKnown) {
    QFile user(userDictionary);
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("hat\r\n");
    // quelm-spell is another process and sees only what has left QFile's buffer, so the file has
    // to be closed before the run.
    user.close();
    const ToolRun result = spell({QStringLiteral("-l"), QStringLiteral("-p"), userDictionary},
                                 "the hat and the bat\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, QStringLiteral("and\nbat\n"));
}

// The input mixes text with commands: * adds a word, @ accepts one for the session, ! turns terse
// mode on, % turns it off and # saves. Commands print nothing; a line of text gets its answers and
// then an empty line.
TEST_F(QuelmSpell, PipeModeReportsEveryCheckedWord) {
    const ToolRun result =
        spell({QStringLiteral("-a"), QStringLiteral("-p"), userDictionary}, "the wrld\n"
                                                                            "\n"
                                                                            "^wrld\n"
                                                                            "*zyx\n"
                                                                            "zyx\n"
                                                                            "@qq\n"
                                                                            "!\n"
                                                                            "qq the zzzz\n"
                                                                            "%\n"
                                                                            "#\n");
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList out = lines(result.out);
    // Banner, three lines for "the wrld", one for the empty line, two each for ^wrld, zyx and the
    // terse line, and the empty entry after the last line break make 12. The assertion also guards
    // the fixed indexes below.
    ASSERT_EQ(out.size(), 12) << result.out.toStdString();
    EXPECT_TRUE(out[0].startsWith(QStringLiteral("@(#) International Ispell Version 3.1.20")));
    EXPECT_EQ(out[1], QStringLiteral("*"));
    EXPECT_TRUE(out[2].startsWith(QStringLiteral("& wrld "))) << out[2].toStdString();
    // The number before the colon is the word's offset in its line, counted from 0: "the " takes
    // up 0 to 3, so wrld starts at 4.
    EXPECT_TRUE(out[2].contains(QStringLiteral(" 4: "))) << out[2].toStdString();
    EXPECT_TRUE(out[2].contains(QStringLiteral("world"))) << out[2].toStdString();
    EXPECT_EQ(out[3], QString());
    EXPECT_EQ(out[4], QString()); // the empty line
    // The caret counts in the offset, as ispell clients expect.
    EXPECT_TRUE(out[5].startsWith(QStringLiteral("& wrld "))) << out[5].toStdString();
    EXPECT_TRUE(out[5].contains(QStringLiteral(" 1: "))) << out[5].toStdString();
    EXPECT_EQ(out[6], QString());
    EXPECT_EQ(out[7], QStringLiteral("*")); // zyx, added
    EXPECT_EQ(out[8], QString());
    // Terse: only the unknown word, with no suggestion to offer.
    EXPECT_TRUE(out[9].startsWith(QStringLiteral("# zzzz 7")) ||
                out[9].startsWith(QStringLiteral("& zzzz ")))
        << out[9].toStdString();
    EXPECT_EQ(out[10], QString());
    QFile user(userDictionary);
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    // Only the word added with * reaches the file, with a CR LF ending; qq was accepted for the
    // session and is not written. The file did not exist before the # command.
    EXPECT_EQ(user.readAll(), QByteArray("zyx\r\n"));
}

// With -n 0 an unknown word is reported in the # form, which has an offset but no suggestions.
// Offsets count characters: café and a space put cafés at 5, where UTF-8 bytes would give 6. The
// emoji at 11 and the space after it put wrld at 13, where UTF-16 units would give 14. The emoji
// itself gets no answer.
TEST_F(QuelmSpell, PipeModeWithoutSuggestionsAndWithAccents) {
    const ToolRun result = spell({QStringLiteral("-a"), QStringLiteral("-n"), QStringLiteral("0")},
                                 QString::fromUtf8("café cafés 😀 wrld\n").toUtf8());
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList out = lines(result.out);
    ASSERT_GE(out.size(), 4);
    EXPECT_EQ(out[1], QStringLiteral("*"));
    EXPECT_EQ(out[2], QString::fromUtf8("# cafés 5"));
    // The emoji is one character, two UTF-16 units.
    EXPECT_EQ(out[3], QStringLiteral("# wrld 13")) << out[3].toStdString();
}

// Faults in the arguments or dictionaries end with status 2, apart from the 1 that a failed save
// gives. Nothing may reach standard output, not even the pipe mode's banner, so the files have to
// be checked before a session starts.
TEST_F(QuelmSpell, BadDictionaryOrArgumentsExitWithStatusTwo) {
    QFile garbage(folder.filePath(QStringLiteral("BAD.DCT")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(300, 'x'));
    garbage.close();
    QFile empty(folder.filePath(QStringLiteral("EMPTY.DCT")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // A FIFO with no writer blocked the read of the user dictionary for good.
    const QString fifo = folder.filePath(QStringLiteral("FIFO.TXT"));
    // Opening a FIFO for reading waits for a writer, and none comes here. The program has to look
    // at the file type first, or the two rows that use the FIFO would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Each message is a part that the error text must contain, not the whole text. The name tells
    // on a failure which row it was.
    const struct {
        const char* name;
        QStringList arguments;
        QString message;
    } rows[] = {
        {"missing dictionary",
         {QStringLiteral("-d"), folder.filePath(QStringLiteral("NONE.DCT")), QStringLiteral("-l")},
         QStringLiteral("cannot open dictionary")},
        {"corrupt dictionary",
         {QStringLiteral("-d"), garbage.fileName(), QStringLiteral("-l")},
         QStringLiteral("Dictionary Corrupt.")},
        {"empty dictionary",
         {QStringLiteral("-d"), empty.fileName(), QStringLiteral("-a")},
         QStringLiteral("EMPTY.DCT")},
        {"no dictionary of that name",
         {QStringLiteral("-d"), QStringLiteral("NOSUCH"), QStringLiteral("-l")},
         QStringLiteral("cannot open dictionary NOSUCH: no such file")},
        {"folder for a dictionary",
         {QStringLiteral("-d"), folder.path(), QStringLiteral("-l")},
         QStringLiteral("it is a folder")},
        {"folder for a user dictionary",
         {QStringLiteral("-d"), dictionary, QStringLiteral("-l"), QStringLiteral("-p"),
          folder.path()},
         folder.path() + QStringLiteral(" is not a regular file")},
        {"FIFO for a dictionary",
         {QStringLiteral("-d"), fifo, QStringLiteral("-l")},
         QStringLiteral("cannot open dictionary %1: it is not a regular file").arg(fifo)},
        {"FIFO for a user dictionary",
         {QStringLiteral("-d"), dictionary, QStringLiteral("-a"), QStringLiteral("-p"), fifo},
         fifo + QStringLiteral(" is not a regular file")},
        {"no mode", {QStringLiteral("-d"), dictionary}, QStringLiteral("one of -l and -a")},
        {"bad count",
         {QStringLiteral("-d"), dictionary, QStringLiteral("-a"), QStringLiteral("-n"),
          QStringLiteral("many")},
         QStringLiteral("-n wants a number")},
    };
    // The checks in the loop are EXPECTs, so one bad row does not hide the ones after it.
    for (const auto& row : rows) {
        const ToolRun result = run(QStringLiteral("quelm-spell"), row.arguments, "word\n");
        EXPECT_EQ(result.status, 2) << row.name;
        EXPECT_TRUE(result.err.contains(row.message))
            << row.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << row.name;
    }
}

// The dictionary cut short by another program while a session has it open: an error and status 2.
TEST_F(QuelmSpell, DictionaryCutShortDuringASessionEndsWithStatusTwo) {
    // Works on a copy, because the test truncates the file and the other tests still need the
    // dictionary kept beside the tools.
    const QString english = folder.filePath(QStringLiteral("ENGLISH.DCT"));
    ASSERT_TRUE(QFile::copy(ToolDir + QStringLiteral("/ENGLISH.DCT"), english));
    QProcess process;
    useHome(process, folder.path());
    // Started by hand and not through spell(), because the file has to be cut between two lines of
    // input to the same running process.
    process.start(ToolDir + QStringLiteral("/quelm-spell"),
                  {QStringLiteral("-a"), QStringLiteral("-d"), english});
    ASSERT_TRUE(process.waitForStarted());
    // The * in answer to this known word shows that the dictionary is open and in use before it is
    // cut. The loop also ends when the process stops running, so an early exit does not leave the
    // test waiting here.
    process.write("the\n");
    while (process.state() == QProcess::Running && !process.readAllStandardOutput().contains("*"))
        process.waitForReadyRead(10000);
    ASSERT_TRUE(QFile::resize(english, 600));
    // These words were not looked up before the cut, so an answer kept from the first line cannot
    // serve for them and the dictionary has to be read again.
    process.write("zebra quietly juggling xylophones beyond mountains\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    // Death by a signal, as from touching a mapped page beyond the new end of a file, would count
    // as CrashExit. The program has to notice the damage itself and leave with its own status.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("ENGLISH.DCT: Dictionary Corrupt."));
}

// The one word listed tells which dictionary was opened: the English one does not know colour, the
// British one does not know color. The rows also show that neither the case of the name nor the
// .DCT ending matters.
TEST_F(QuelmSpell, BareDictionaryNameIsFoundWhereTheProgramKeepsItsDictionaries) {
    const struct {
        const char* given;
        const char* listed;
    } rows[] = {
        {"ENGLISH", "colour\n"},    {"english", "colour\n"}, {"ENGLISH.DCT", "colour\n"},
        {"BRITISH.DCT", "color\n"}, {"british", "color\n"},
    };
    // run() and not spell(), which would put the fixture dictionary in front as a first -d.
    for (const auto& row : rows) {
        const ToolRun result =
            run(QStringLiteral("quelm-spell"),
                {QStringLiteral("-l"), QStringLiteral("-d"), QString::fromLatin1(row.given)},
                "colour color\n");
        EXPECT_EQ(result.status, 0) << row.given << ": " << result.err.toStdString();
        EXPECT_EQ(result.out, QString::fromLatin1(row.listed)) << row.given;
    }
}

// What Emacs's ispell.el and flyspell.el send, in their order: the version check, the pipe with
// the options they add, the buffer's parsing set-up, a word checked (ispell-word, flyspell),
// "i" (insert, then save), "a" (accept for the session), "u" (insert in lower case, not saved),
// a line checked in terse mode (ispell-region), and the large-region list.
TEST_F(QuelmSpell, EmacsSessionAsIspellElSpeaksIt) {
    const ToolRun version = run(QStringLiteral("quelm-spell"), {QStringLiteral("-vv")});
    ASSERT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(
        QStringLiteral("@(#) International Ispell Version 3.1.20 (but really quelm-spell ")))
        << version.out.toStdString();

    // No -p is given, so additions go to the user dictionary in the editor's data folder. wrld is
    // added and saved with #; zorblat is added after that and no further # follows, so it lives
    // only as long as this session.
    const ToolRun session = run(QStringLiteral("quelm-spell"),
                                {QStringLiteral("-a"), QStringLiteral("-m"), QStringLiteral("-d"),
                                 QStringLiteral("ENGLISH"), QStringLiteral("-B")},
                                "!\n"
                                "-\n"
                                "%\n"
                                "^wrld\n"
                                "%\n"
                                "^the\n"
                                "*wrld\n"
                                "#\n"
                                "%\n"
                                "^wrld\n"
                                "@Qzzx\n"
                                "%\n"
                                "^Qzzx\n"
                                "*zorblat\n"
                                "!\n"
                                "^the wrld Qzzx zorblat cta\n");
    ASSERT_EQ(session.status, 0) << session.err.toStdString();
    const QStringList out = lines(session.out);
    // Banner, two lines for each of the four words checked singly, two for the terse line and the
    // empty entry at the end make 12.
    ASSERT_EQ(out.size(), 12) << session.out.toStdString();
    EXPECT_EQ(version.out.section(QLatin1Char('\n'), 0, 0), out[0]);
    EXPECT_TRUE(out[1].startsWith(QStringLiteral("& wrld "))) << out[1].toStdString();
    EXPECT_TRUE(out[1].contains(QStringLiteral(" 1: world, "))) << out[1].toStdString();
    // Entries 2 to 8: the blank that closes the first wrld, then a * and a blank each for the, for
    // wrld now that it is added, and for the accepted Qzzx.
    EXPECT_EQ(out.mid(2, 7), (QStringList{"", "*", "", "*", "", "*", ""}))
        << session.out.toStdString();
    // Terse: only the unknown word; the caret counts in the offset.
    EXPECT_TRUE(out[9].startsWith(QStringLiteral("& cta "))) << out[9].toStdString();
    // In "^the wrld Qzzx zorblat cta" the caret is 0, the starts at 1, wrld at 5, Qzzx at 10,
    // zorblat at 15 and cta at 23.
    EXPECT_TRUE(out[9].contains(QStringLiteral(" 23: "))) << out[9].toStdString();
    EXPECT_EQ(out[10], QString());
    QFile saved(editorUserDictionary(folder.path()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "saved on # in the editor's data folder";
    EXPECT_EQ(saved.readAll(), QByteArray("wrld\r\n")) << "zorblat was never saved";

    // A new process, so only what was saved can carry over: wrld is known from the file, while
    // zorblat is unknown again.
    const ToolRun region = run(QStringLiteral("quelm-spell"),
                               {QStringLiteral("-l"), QStringLiteral("-d"),
                                QStringLiteral("ENGLISH"), QStringLiteral("-B")},
                               "The wrld and the cta and zorblat\n");
    EXPECT_EQ(region.status, 0) << region.err.toStdString();
    EXPECT_EQ(region.out, QStringLiteral("cta\nzorblat\n")) << "the saved word is known";
}

namespace {

// Dictionaries of the note word lists, made by mkdct, for the notes of real text.
class QuelmSpellNotes : public QuelmSpell {
protected:
    // Runs the base set-up first, since it checks that the folder is usable before more
    // dictionaries are built in it.
    void SetUp() override {
        QuelmSpell::SetUp();
        for (const auto& [list, dct] : {std::pair{"note_english_words.txt", english},
                                        std::pair{"note_spanish_words.txt", spanish}}) {
            const ToolRun made =
                run(QStringLiteral("mkdct"),
                    {QStringLiteral(QUELM_FIXTURES "/") + QString::fromLatin1(list), dct});
            ASSERT_EQ(made.status, 0) << made.err.toStdString();
        }
    }
    static QByteArray note(const char* name) {
        QFile file(QStringLiteral(QUELM_FIXTURES "/") + QString::fromLatin1(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Takes the list by value so that it can append -p, which points the run at the test's own
    // user dictionary. It calls run(), not spell(): the fixture dictionary would otherwise count
    // towards the two that quelm-spell accepts.
    ToolRun check(QStringList arguments, const char* noteName) {
        arguments << QStringLiteral("-p") << userDictionary;
        return run(QStringLiteral("quelm-spell"), arguments, note(noteName));
    }
    // The words of the pipe's report that it does not know.
    static QStringList unknownInPipe(const QString& out) {
        QStringList words;
        for (const QString& line : lines(out)) {
            if (line.startsWith('&') || line.startsWith('#'))
                words << line.section(' ', 1, 1);
        }
        return words;
    }

    // Passed to -d as full paths, so these small dictionaries are used and not the ones of the
    // same name that a bare ENGLISH would find.
    const QString english = folder.filePath(QStringLiteral("ENGLISH.DCT"));
    const QString spanish = folder.filePath(QStringLiteral("SPANISH.DCT"));
};

// With English alone each Spanish word is listed, la twice because it occurs twice. With both
// dictionaries a word counts as known when either has it, in list and pipe mode alike.
TEST_F(QuelmSpellNotes, TwoDictionariesKnowAnEnglishNoteWithASpanishSentence) {
    const ToolRun alone = check({"-l", "-d", english}, "note_bilingual.txt");
    EXPECT_EQ(alone.status, 0) << alone.err.toStdString();
    EXPECT_EQ(alone.out, QString::fromUtf8("Nos\nvemos\nen\nla\nestación\nlas\ndiez\nde\nla\n"
                                           "mañana\n"));
    const ToolRun both = check({"-l", "-d", english, "-d", spanish}, "note_bilingual.txt");
    EXPECT_EQ(both.status, 0) << both.err.toStdString();
    EXPECT_EQ(both.out, QString());
    const ToolRun pipe = check({"-a", "-d", english, "-d", spanish}, "note_bilingual.txt");
    EXPECT_EQ(unknownInPipe(pipe.out), QStringList());

    // The third -d names a file already given, yet the run fails: the limit counts the options,
    // not the different files.
    const ToolRun three =
        check({"-l", "-d", english, "-d", spanish, "-d", english}, "note_bilingual.txt");
    EXPECT_EQ(three.status, 2);
    EXPECT_TRUE(three.err.contains("at most twice")) << three.err.toStdString();
    // One readable dictionary is not enough to go on with; a missing second one ends the run, and
    // the message names its path.
    const ToolRun missing =
        check({"-l", "-d", english, "-d", folder.filePath("DUTCH.DCT")}, "note_bilingual.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.contains(folder.filePath("DUTCH.DCT"))) << missing.err.toStdString();
}

// The switch brings back more than addresses: 3rd, mp3 and utf8 are words with digits, which are
// skipped by default as well. Both modes must report the same pieces in the same order.
TEST_F(QuelmSpellNotes, AddressesAreSkippedUnlessCheckAddressesIsGiven) {
    const QStringList pieces = {"https", "example", "org",   "nmae",    "www", "exampel",
                                "com",   "first",   "last",  "exampel", "com", "usr",
                                "share", "nmae",    "Users", "3rd",     "mp3", "utf8"};
    const ToolRun skipped = check({"-a", "-d", english}, "note_addresses.txt");
    EXPECT_EQ(skipped.status, 0) << skipped.err.toStdString();
    EXPECT_EQ(unknownInPipe(skipped.out), QStringList());
    const ToolRun checked = check({"-a", "-d", english, "--check-addresses"}, "note_addresses.txt");
    EXPECT_EQ(unknownInPipe(checked.out), pieces);
    const ToolRun listed = check({"-l", "-d", english, "--check-addresses"}, "note_addresses.txt");
    // mid() cuts off the empty entry that lines() leaves after the last line break.
    EXPECT_EQ(lines(listed.out).mid(0, pieces.size()), pieces);
    EXPECT_EQ(check({"-l", "-d", english}, "note_addresses.txt").out, QString());
}

// Longer than a read of the input, the address lies across the reads' boundary.
TEST_F(QuelmSpellNotes, ListSeesAnAddressWholeAcrossItsReadBoundary) {
    QByteArray text;
    while (text.size() < 32 * 1024 - 10)
        text += "the notes ";
    text += "https://example.org/nmae/zzzq the notes\n";
    const ToolRun result =
        run(QStringLiteral("quelm-spell"), {"-l", "-d", english, "-p", userDictionary}, text);
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QString());
}

// Read as code page 437, the two bytes of è would be two other characters and crème would stay
// unknown. The plain creme must still be listed, so accents count in the comparison. The lines
// here end in LF alone, unlike the CR LF of saved files.
TEST_F(QuelmSpellNotes, AUtf8UserDictionaryIsReadAsUtf8) {
    QFile user(userDictionary);
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write(QString::fromUtf8("crème\nbrûlée\n").toUtf8());
    user.close();
    const ToolRun result =
        run(QStringLiteral("quelm-spell"), {"-l", "-d", english, "-p", userDictionary},
            QString::fromUtf8("the crème brûlée and the creme\n").toUtf8());
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("creme\n"));
}

TEST_F(QuelmSpellNotes, HelpTellsOfTheSecondDictionaryAddressesAndTheUserDictionary) {
    const ToolRun help = run(QStringLiteral("quelm-spell"), {"--help"});
    EXPECT_EQ(help.status, 0);
    // Checks for telling phrases and not the full text, so the help can be reworded around them.
    for (const char* told : {"Given twice", "--check-addresses", "e-mail", "code page 437", "UTF-8",
                             "USERDCT.TXT.utf8", "3rd"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(told))) << told;
}

} // namespace
