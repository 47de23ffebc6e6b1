// Runs the fuzz target's entry point once on each file named on the command line, as libFuzzer
// replays a corpus, in a build without libFuzzer: a known hostile input becomes a plain test.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s INPUT...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                               size_t(input.size()));
        std::printf("%s: %lld bytes replayed\n", argv[i], static_cast<long long>(input.size()));
    }
    return 0;
}
