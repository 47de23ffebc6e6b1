#pragma once

#include <QString>

namespace platform {
class PrintSurface;
}

namespace edit {

// Print Quick's page formatter: the whole printable area filled page by page from its top-left
// corner, each paragraph wrapped at the page width (after the last space that fits, or anywhere
// in a word wider than the page), tabs at every eighth column. The font and colour are whatever
// the surface was given. Begins and ends its own job; false when the printer fails.
bool printQuick(const QString& text, platform::PrintSurface& surface, const QString& title);

} // namespace edit
