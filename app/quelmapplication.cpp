/*
 * Sets up the application's style and mnemonic filter, and delivers events through one handler
 * that turns standard exceptions into error boxes.
 */
#include "app/quelmapplication.h"

#include "app/deferrediconstyle.h"
#include "app/mnemonickeys.h"
#include "platform/core/prompts.h"

namespace app {

bool deliverReportingFailures(platform::Prompts* prompts, const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        // Before setPrompts() there is nothing to show a box with; the event then just counts as
        // not handled.
        if (prompts)
            prompts->message(platform::MessageKind::Error, QString::fromStdString(e.what()),
                             platform::Buttons::Ok);
    }
    return false;
}

QuelmApplication::QuelmApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new DeferredIconStyle(style()->name()));
    // Installed on the application, the filter sees events before the objects they are sent to.
    installEventFilter(new MnemonicKeys(this));
}

bool QuelmApplication::notify(QObject* receiver, QEvent* event) {
    return deliverReportingFailures(prompts_,
                                    [&] { return QApplication::notify(receiver, event); });
}

} // namespace app
