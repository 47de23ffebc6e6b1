#pragma once

#include <QApplication>
#include <functional>

namespace platform {
class Prompts;
}

namespace app {

// Delivers an event through `deliver`; an exception that escapes a handler is shown in an error box
// with its own text and the program goes on. Returns what `deliver` returned, or false.
bool deliverReportingFailures(platform::Prompts* prompts, const std::function<bool()>& deliver);

// The application object: its general handler reports a failure that reaches the top of a command.
// Its style is the one Qt chose, with the icons the first paint does not need read later; Alt and
// a letter is a mnemonic only, pressing its button at once and never typing the letter.
class QuelmApplication : public QApplication {
    Q_OBJECT
public:
    QuelmApplication(int& argc, char** argv);

    void setPrompts(platform::Prompts* prompts) { prompts_ = prompts; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    platform::Prompts* prompts_ = nullptr;
};

} // namespace app
