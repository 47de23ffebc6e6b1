#pragma once

#include <QString>

// The program's version as the build names it (the project version in CMake).
QString programVersion();
