#include "edit/commandstate.h"
#include "edit/editwindow_fixture.h"
#include "platform/core/system.h"
#include "support/core/fakeclipboard.h"

#include <benchmark/benchmark.h>

namespace {

// The refresh never asks the machine anything; the rules only need a System to be built.
class IdleSystem : public platform::System {
public:
    int startShowState() const override { return platform::ShowNormal; }
    QSize screenSize() const override { return {1024, 768}; }
    void beep() override {}
    qint64 tickCount() const override { return 0; }
    QString windowsDirectory() const override { return {}; }
    QString executablePath() const override { return {}; }
    QDateTime now() const override { return {}; }
    QString dateSeparator() const override { return QStringLiteral("/"); }
    QString timeSeparator() const override { return QStringLiteral(":"); }
};

// A text at the control's limit: 1,000,000 characters in lines of 80 (78 and CR LF).
QString millionCharacters() {
    const QString line = QString(78, QLatin1Char('x')) + QStringLiteral("\r\n");
    return line.repeated(12500);
}

// UpdateSpeedButtons runs on every mouse move: with the caret near the end and with a selection
// in the middle; the buttons keep their state.
void BM_UpdateSpeedButtons(benchmark::State& s) {
    testsupport::FakeClipboard clipboard;
    IdleSystem system;
    EditWindow window;
    window.memo->setText(millionCharacters());
    const int length = window.memo->textLength();
    if (s.range(0) == 0)
        window.memo->setSelection(length - 10, length - 10);
    else
        window.memo->setSelection(length / 2, length / 2 + 400);
    edit::CommandState state(window.controls(), clipboard, system);
    for (auto _ : s)
        state.UpdateSpeedButtons();
    s.counters["textLength"] = length;
}
BENCHMARK(BM_UpdateSpeedButtons)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The clipboard changing on every call: the Paste button flips, so its setEnabled is paid each
// time.
void BM_UpdateSpeedButtonsFlipping(benchmark::State& s) {
    testsupport::FakeClipboard clipboard;
    IdleSystem system;
    EditWindow window;
    window.memo->setText(millionCharacters());
    window.memo->setSelection(500000, 500010);
    edit::CommandState state(window.controls(), clipboard, system);
    bool text = false;
    for (auto _ : s) {
        text = !text;
        if (text)
            clipboard.setText(QStringLiteral("x"));
        else
            clipboard.clear();
        state.UpdateSpeedButtons();
    }
}
BENCHMARK(BM_UpdateSpeedButtonsFlipping)->Unit(benchmark::kNanosecond);

} // namespace
