#pragma once

#include <QString>

// A text of exactly `length` characters, CR LF counted as two, in lines of 50 as a real document
// would have them (one huge line or a block per character would be slow to lay out).
inline QString textOfLength(int length) {
    const QString line = QString(48, 'x') + "\r\n";
    return line.repeated(length / 50) + QString(length % 50, 'y');
}
