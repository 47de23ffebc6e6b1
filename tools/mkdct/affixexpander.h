#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Affixes on one form at most: a prefix and two suffixes.
inline constexpr int MaxAffixes = 3;

// One word form a Hunspell dictionary accepts on its own, and how many affixes made it.
struct ExpandedForm {
    QString text;
    int affixes = 0;
};

// The forms of one stem, in no particular order, possibly repeated.
using StemVisitor = std::function<void(const std::vector<ExpandedForm>&)>;

struct ExpandResult {
    int stems = 0;
    std::vector<QString> forbidden; // stems flagged as forbidden: no list may keep them
};

// Expands a Hunspell .aff/.dic pair (UTF-8) into the words it accepts without compounding: each
// stem, its suffixed and prefixed forms, a second suffix where a suffix allows one, and prefix
// with suffix where both allow cross products. Stems and affixes marked compound-only, or
// needing a further affix, give no form of their own. The output conversion (OCONV) of the
// .aff is applied. Forms made by more than `maxAffixes` affixes are left out. Throws
// std::runtime_error on an affix condition it cannot read.
ExpandResult expandAffixes(const QByteArray& aff, const QByteArray& dic, const StemVisitor& visit,
                           int maxAffixes = MaxAffixes);
