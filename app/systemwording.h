#pragma once

#include <QString>
#include <span>

namespace app {

// A text of the program that names Windows, and what it says on other systems.
struct SystemWording {
    const char* windows;
    const char* elsewhere;
};

// Every such text, in one place.
std::span<const SystemWording> systemWordings();
// `text` as this system words it: the text itself on Windows or when it names no system.
QString onThisSystem(const QString& text);

} // namespace app
