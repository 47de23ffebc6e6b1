// libFuzzer target: the input is a help file name, a zero byte, then the file's bytes. The file is
// found by its name in any case, as the help commands ask for it in capitals, and its bytes are
// read as the help window reads it and laid out as its browser lays out an HTML page.
#include "fuzzcheck.h"
#include "platform/core/helpfile.h"
#include "platform/core/regularfile.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdint>

namespace {

// The offscreen platform: fonts and layout without a display.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz_help";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// A name the file system takes as one file in a folder.
bool isFileName(const QByteArray& bytes, const QString& name) {
    return !name.isEmpty() && bytes.size() <= 255 && !name.contains(u'/') && name != "." &&
           name != ".." && QFile::encodeName(name) == bytes;
}

void findByName(const QByteArray& nameBytes, const QByteArray& content) {
    const QString name = QFile::decodeName(nameBytes);
    if (!isFileName(nameBytes, name))
        return;
    static QTemporaryDir root;
    static int run = 0;
    const QString folder = root.filePath(QString::number(++run));
    fuzzCheck(QDir().mkpath(folder), "the help folder can be made");
    const QString path = folder + u'/' + name;
    {
        QFile file(path);
        fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
                  "the help file can be made");
    }
    const QString asked = folder + u'/' + name.toUpper();
    const QString found = platform::resolveHelpFile(asked);
    if (name.compare(name.toUpper(), Qt::CaseInsensitive) == 0) {
        fuzzCheck(QFileInfo(found) == QFileInfo(path), "the help file is found in any case");
        fuzzCheck(platform::readRegularFile(found, {}).bytes == content,
                  "the help window reads the file found whole");
    } else {
        fuzzCheck(found == asked, "a name that is not the file's is given back as it was");
    }
    fuzzCheck(platform::resolveHelpFile(path) == path, "a file that exists is itself");
    QDir(folder).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ensureApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype zero = input.indexOf('\0');
    const QByteArray content = zero < 0 ? input : input.sliced(zero + 1);
    if (zero >= 0)
        findByName(input.first(zero), content);

    QStringDecoder decoder = QStringDecoder::decoderForHtml(content);
    QTextDocument document;
    document.setHtml(decoder.decode(content));
    document.metaInformation(QTextDocument::DocumentTitle);
    for (QTextCursor at = document.find(QStringLiteral("index")); !at.isNull();
         at = document.find(QStringLiteral("index"), at))
        ;
    document.setTextWidth(600);
    document.documentLayout()->documentSize();
    return 0;
}
