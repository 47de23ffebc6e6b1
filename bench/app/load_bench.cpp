// Loading and saving a document at the size limit: 1,000,000 bytes in 20,000 lines.
// LoadDocument (read, decode, fill the control, show it) against a bare QPlainTextEdit given the
// same text in the same iterations; the goal is at most 1.5 times the bare control's time. A
// save (encode, line ends, the checked and synced write) against the same bytes through a bare
// QSaveFile.

#include "app/documents.h"
#include "app/documentwindow.h"
#include "app/qtservices.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

using namespace app;

namespace {

// A shown window holding the text control, as the main window does.
class BenchWindow : public DocumentWindow {
public:
    BenchWindow() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(&memo);
        widget.resize(675, 475);
        widget.show();
        QApplication::processEvents();
    }
    platform::EditControl& documentText() override { return memo; }
    void setCaption(const QString& caption) override { widget.setWindowTitle(caption); }
    void setSaveControlsEnabled(bool) override {}
    bool isShowing() const override { return true; }
    void showSplash() override {}
    void minimizeApplication() override {}
    void setBusyCursor(bool) override {}
    void setMainMemoVisible(bool visible) override { memo.setVisible(visible); }
    void focusMainMemo() override { memo.setFocus(); }
    void resetBackupCounter() override {}
    void MemoChange() override {}
    void closeWindow() override {}

    QWidget widget;
    platform::MemoEdit memo;
};

QByteArray limitText() {
    const QByteArray line = "The quick brown fox jumps over the lazy dog 12345\r\n";
    const QByteArray bytes = line.left(48).append("\r\n").repeated(20000);
    Q_ASSERT(bytes.size() == Documents::MaxFileSize);
    return bytes;
}

struct Fixture {
    Fixture() {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath("limit.txt");
    QByteArray bytes = limitText();
    QtServices qt{dir.filePath("Orvane.ini")};
    Services services = qt.services();
    BenchWindow window;
    Documents documents{window, services};
};

// The program's load and the yardstick's, apart so that count-instructions.sh can find them.
Q_NEVER_INLINE bool quelmLoad(Fixture& f) {
    const TLoadResult result = f.documents.LoadDocument(f.path);
    f.window.memo.repaint();
    return !result.Failed;
}

Q_NEVER_INLINE void bareLoad(QPlainTextEdit& bare, const QByteArray& bytes) {
    bare.setPlainText(QString::fromUtf8(bytes));
    QApplication::processEvents();
    bare.repaint();
}

// Each iteration loads the file into the program's control and then gives the same text to a
// bare QPlainTextEdit, both shown, so that both meet the same machine load; the reported time
// is the program's, x_bare its ratio to the bare control over all iterations.
void BM_LoadDocumentUntilShown(benchmark::State& state) {
    Fixture f;
    QPlainTextEdit bare;
    bare.resize(675, 475);
    bare.show();
    QApplication::processEvents();
    double quelm = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!quelmLoad(f))
            state.SkipWithError("load failed");
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        quelm += seconds;

        clock.restart();
        bareLoad(bare, f.bytes);
        bareTotal += double(clock.nsecsElapsed()) / 1e9;
    }
    state.counters["bare_ms"] = 1000 * bareTotal / double(state.iterations());
    state.counters["x_bare"] = quelm / bareTotal;
}
BENCHMARK(BM_LoadDocumentUntilShown)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
    Fixture f;
    f.documents.LoadDocument(f.path);
    for (auto _ : state)
        f.documents.saveText(f.path);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// The yardstick of a save: the same bytes through a bare QSaveFile, unchecked and not synced.
void BM_BareQSaveFile(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        QSaveFile file(f.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size() ||
            !file.commit())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_BareQSaveFile)->Unit(benchmark::kMillisecond);

} // namespace
