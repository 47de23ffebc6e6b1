#include "support/core/fakeshell.h"

namespace testsupport {

bool FakeShell::launchWordProcessor(const QString& path, const QString& workingDir) {
    launches_.push_back({Program::WordProcessor, path, workingDir});
    return wordProcessorResult_;
}

bool FakeShell::launchDialer() {
    launches_.push_back({Program::Dialer, {}, {}});
    return dialerResult_;
}

bool FakeShell::launchFileManager() {
    launches_.push_back({Program::FileManager, {}, {}});
    return fileManagerResult_;
}

} // namespace testsupport
