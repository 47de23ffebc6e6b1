/*
 * Reads the affix rules of an .aff file into lookup tables, then runs each usable stem of the .dic
 * file through them and hands the resulting forms to the visitor, one stem at a time. Flags are
 * plain numbers, with 0 standing for no flag, and tie a stem or a rule to the affix classes it may
 * take. The .aff has to be parsed first, since it settles how flags are written in both files.
 * Forbidden stems are collected before any stem is expanded, so that they can be taken out of
 * every stem's forms.
 */
#include "tools/mkdct/affixexpander.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace {

using Flag = std::uint32_t;
using Flags = std::vector<Flag>;

enum class FlagType { Char, Long, Number };

// One position of an affix condition: any character, or one of (or none of) a set.
struct CondChar {
    QString set; // empty: any character
    bool negated = false;

    // For [^ab] the set is "ab" and negated is true: 'a' gives true != true, no match, while 'c'
    // gives false != true, a match.
    bool matches(QChar ch) const { return set.isEmpty() || set.contains(ch) != negated; }
};

// One rule line of a class: `strip` is cut from the word and `add` put in its place.
// `continuation` holds the flags written after the slash, which apply to the form the rule makes.
struct Rule {
    QString strip;
    QString add;
    std::vector<CondChar> condition;
    Flags continuation;
};

struct AffixClass {
    bool cross = false;
    std::vector<Rule> rules;
};

bool hasFlag(const Flags& flags, Flag flag) {
    // An option missing from the .aff leaves its flag at 0, which must not match anything.
    return flag != 0 && std::find(flags.begin(), flags.end(), flag) != flags.end();
}

struct Affixes {
    FlagType flagType = FlagType::Char;
    std::unordered_map<Flag, AffixClass> prefixes;
    std::unordered_map<Flag, AffixClass> suffixes;
    Flag forbidden = 0;
    Flag onlyInCompound = 0;
    Flag needAffix = 0;
    std::vector<std::pair<QString, QString>> outputConversion;

    Flags parseFlags(QStringView text) const {
        Flags flags;
        switch (flagType) {
        case FlagType::Char:
            for (const QChar ch : text)
                flags.push_back(ch.unicode());
            break;
        case FlagType::Long:
            // Two characters make one flag, the first in the upper 16 bits: "ab" gives 0x00610062.
            // An odd character at the end is ignored.
            for (qsizetype i = 0; i + 1 < text.size(); i += 2)
                flags.push_back(Flag(text[i].unicode()) << 16 | text[i + 1].unicode());
            break;
        case FlagType::Number:
            // A part that is not a number, or too large for one, converts to 0 and is skipped, as
            // 0 means no flag.
            for (const auto part : text.split(u','))
                if (const uint n = part.toUInt(); n != 0)
                    flags.push_back(n);
            break;
        }
        return flags;
    }

    Flag parseFlag(QStringView text) const {
        const Flags flags = parseFlags(text);
        return flags.empty() ? 0 : flags.front();
    }

    // Whether a form with these flags stands on its own.
    bool standsAlone(const Flags& flags) const {
        return !hasFlag(flags, onlyInCompound) && !hasFlag(flags, needAffix) &&
               !hasFlag(flags, forbidden);
    }
};

std::vector<CondChar> parseCondition(QStringView text) {
    std::vector<CondChar> condition;
    // An empty condition tests no characters, so the rule is limited only by its strip text.
    if (text == u".")
        return condition;
    for (qsizetype i = 0; i < text.size(); ++i) {
        CondChar c;
        if (text[i] == u'[') {
            const qsizetype close = text.indexOf(u']', i);
            if (close < 0)
                throw std::runtime_error("affix condition without ]");
            QStringView inside = text.mid(i + 1, close - i - 1);
            if (inside.startsWith(u'^')) {
                c.negated = true;
                inside = inside.mid(1);
            }
            c.set = inside.toString();
            i = close;
        } else if (text[i] != u'.') {
            // A '.' inside a longer condition keeps the empty set, which matches any character but
            // still takes up one position.
            c.set = text[i];
        }
        condition.push_back(c);
    }
    return condition;
}

QString zeroIsEmpty(const QString& text) {
    return text == u"0" ? QString() : text;
}

QStringList fieldsOf(const QString& line) {
    return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

Affixes parseAff(const QByteArray& aff) {
    Affixes affixes;
    std::unordered_map<Flag, int> pending; // rules still to come for an affix class header
    for (const QByteArray& raw : aff.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = fieldsOf(line);
        const QString& key = f[0];
        if (key == u"FLAG" && f.size() > 1) {
            // Flags are split by this setting as soon as they are read, so the FLAG line has to
            // come before the lines that use flags.
            affixes.flagType = f[1] == u"long"  ? FlagType::Long
                               : f[1] == u"num" ? FlagType::Number
                                                : FlagType::Char;
        } else if (key == u"FORBIDDENWORD" && f.size() > 1) {
            affixes.forbidden = affixes.parseFlag(f[1]);
        } else if (key == u"ONLYINCOMPOUND" && f.size() > 1) {
            affixes.onlyInCompound = affixes.parseFlag(f[1]);
        } else if ((key == u"NEEDAFFIX" || key == u"PSEUDOROOT") && f.size() > 1) {
            affixes.needAffix = affixes.parseFlag(f[1]);
        } else if (key == u"OCONV" && f.size() > 2) {
            affixes.outputConversion.emplace_back(f[1], f[2]);
        } else if ((key == u"PFX" || key == u"SFX") && f.size() >= 4) {
            auto& classes = key == u"PFX" ? affixes.prefixes : affixes.suffixes;
            const Flag flag = affixes.parseFlag(f[1]);
            // A prefix class and a suffix class may share a flag. Flipping the top bit for
            // prefixes keeps their two counts apart.
            const Flag pendingKey = flag ^ (key == u"PFX" ? 0x80000000u : 0u);
            int& left = pending[pendingKey];
            // With no rules outstanding, the line is a class header: "SFX A Y 2" allows cross
            // products and sets the count to 2, so the next two SFX lines for A are read as rules.
            if (left == 0) {
                classes[flag].cross = f[2] == u"Y";
                left = f[3].toInt();
                continue;
            }
            --left;
            Rule rule;
            rule.strip = zeroIsEmpty(f[2]);
            // In "SFX A y ies/B [^aeiou]y" the strip text is "y", the added text "ies" and the
            // continuation flag B.
            const qsizetype slash = f[3].indexOf(u'/');
            rule.add = zeroIsEmpty(slash < 0 ? f[3] : f[3].left(slash));
            if (slash >= 0)
                rule.continuation = affixes.parseFlags(QStringView(f[3]).mid(slash + 1));
            rule.condition = parseCondition(f.size() > 4 ? QStringView(f[4]) : u".");
            classes[flag].rules.push_back(std::move(rule));
        }
    }
    return affixes;
}

// The condition is laid over the last n characters of the word, before stripping. For "carry" and
// [^aeiou]y, n is 2 and the characters tested are word[3] = 'r' and word[4] = 'y'. The word has to
// be longer than the strip text, so a rule cannot replace all of it.
bool suffixFits(const Rule& rule, const QString& word) {
    const auto n = qsizetype(rule.condition.size());
    if (word.size() <= rule.strip.size() || word.size() < n || !word.endsWith(rule.strip))
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (!rule.condition[size_t(i)].matches(word[word.size() - n + i]))
            return false;
    return true;
}

// As suffixFits, but the condition is laid over the first n characters.
bool prefixFits(const Rule& rule, const QString& word) {
    const auto n = qsizetype(rule.condition.size());
    if (word.size() <= rule.strip.size() || word.size() < n || !word.startsWith(rule.strip))
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (!rule.condition[size_t(i)].matches(word[i]))
            return false;
    return true;
}

// Expands one stem into `out`.
class StemExpander {
public:
    StemExpander(const Affixes& affixes, int maxAffixes, std::vector<ExpandedForm>& out)
        : affixes_(affixes), maxAffixes_(maxAffixes), out_(out) {}

    // Appends to the output without clearing it or removing repeats. A stem that cannot stand
    // alone is not kept itself, but its affixed forms still are.
    void expand(const QString& stem, const Flags& flags) {
        if (affixes_.standsAlone(flags))
            keep(stem, 0);
        // Suffixed forms (with a second suffix where the first allows one), each also under
        // the stem's cross-product prefixes.
        for (const Flag flag : flags) {
            const auto found = affixes_.suffixes.find(flag);
            if (found == affixes_.suffixes.end())
                continue;
            for (const Rule& rule : found->second.rules) {
                // A compound-only suffix is passed over together with whatever could follow it.
                // One that needs a further affix goes on: it only fails `alone` below, and a
                // second suffix may complete it.
                if (!suffixFits(rule, stem) || hasFlag(rule.continuation, affixes_.onlyInCompound))
                    continue;
                // "carry" with strip "y" and add "ies" becomes "carr" + "ies" = "carries".
                const QString once = stem.left(stem.size() - rule.strip.size()) + rule.add;
                const bool alone = affixes_.standsAlone(rule.continuation);
                if (alone)
                    keep(once, 1);
                if (maxAffixes_ < 2)
                    continue;
                const bool cross = found->second.cross;
                // A prefix does not make up for a suffix that cannot stand alone, so `alone` is
                // required here too.
                if (cross && alone)
                    prefixed(once, flags, 2);
                for (const Flag second : rule.continuation) {
                    const auto twice = affixes_.suffixes.find(second);
                    if (twice == affixes_.suffixes.end())
                        continue;
                    for (const Rule& rule2 : twice->second.rules) {
                        // The second rule is tested against the form the first one made, not
                        // against the stem. No third suffix follows, so this form has to stand
                        // alone.
                        if (!suffixFits(rule2, once) || !affixes_.standsAlone(rule2.continuation))
                            continue;
                        const QString form =
                            once.left(once.size() - rule2.strip.size()) + rule2.add;
                        keep(form, 2);
                        // Both suffix classes have to allow cross products, and the prefix makes
                        // the third affix.
                        if (cross && twice->second.cross && maxAffixes_ >= 3)
                            prefixed(form, flags, 3);
                    }
                }
            }
        }
        // Without a suffix there is no cross product, so prefix classes that forbid one are let in
        // as well.
        prefixed(stem, flags, 1, false);
    }

private:
    // The prefixed forms of `word` by the prefix classes in `flags`; only those allowing cross
    // products when `word` carries a suffix.
    void prefixed(const QString& word, const Flags& flags, int affixes, bool crossOnly = true) {
        for (const Flag flag : flags) {
            const auto found = affixes_.prefixes.find(flag);
            if (found == affixes_.prefixes.end() || (crossOnly && !found->second.cross))
                continue;
            for (const Rule& rule : found->second.rules)
                if (prefixFits(rule, word) && affixes_.standsAlone(rule.continuation))
                    keep(rule.add + word.mid(rule.strip.size()), affixes);
        }
    }

    void keep(QString form, int affixes) {
        // Conversions run in the order of the .aff, each on the result of the one before: with a
        // to b and then b to c, an "a" ends up as "c".
        for (const auto& [from, to] : affixes_.outputConversion)
            form.replace(from, to);
        out_.push_back({std::move(form), affixes});
    }

    const Affixes& affixes_;
    const int maxAffixes_;
    std::vector<ExpandedForm>& out_;
};

// The stem and flags of a .dic line: the word ends at an unescaped '/' or a tab, its flags at
// white space (morphological fields follow).
std::pair<QString, QString> stemAndFlags(const QString& line) {
    QString stem;
    qsizetype i = 0;
    for (; i < line.size() && line[i] != u'/' && line[i] != u'\t'; ++i) {
        // An escaped slash loses its backslash and joins the stem: "a\/b/X" gives the stem "a/b"
        // and the flags "X".
        if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'/')
            ++i;
        stem += line[i];
    }
    QString flags;
    // A carriage return counts as white space, so it ends the flags here and is trimmed off a stem
    // without flags.
    if (i < line.size() && line[i] == u'/')
        for (++i; i < line.size() && !line[i].isSpace(); ++i)
            flags += line[i];
    return {stem.trimmed(), flags};
}

} // namespace

ExpandResult expandAffixes(const QByteArray& aff, const QByteArray& dic, const StemVisitor& visit,
                           int maxAffixes) {
    const Affixes affixes = parseAff(aff);
    ExpandResult result;
    std::vector<std::pair<QString, Flags>> stems;
    std::unordered_set<QString> forbidden;
    bool first = true;
    for (const QByteArray& raw : dic.split('\n')) {
        if (first) { // the first line gives the number of stems
            first = false;
            continue;
        }
        const auto [stem, flagText] = stemAndFlags(QString::fromUtf8(raw).remove(QChar(0xFEFF)));
        if (stem.isEmpty())
            continue;
        Flags flags = affixes.parseFlags(flagText);
        if (hasFlag(flags, affixes.forbidden)) {
            result.forbidden.push_back(stem);
            // The whole .dic is read before any expansion, so a forbidden entry near its end also
            // removes forms of stems above it.
            forbidden.insert(stem);
        } else if (!hasFlag(flags, affixes.onlyInCompound)) {
            stems.emplace_back(stem, std::move(flags));
        }
    }
    // Forbidden stems are counted, compound-only ones are not.
    result.stems = int(stems.size() + result.forbidden.size());
    std::vector<ExpandedForm> forms;
    StemExpander expander(affixes, maxAffixes, forms);
    for (const auto& [stem, flags] : stems) {
        // The same vector serves every stem, so a visitor has to copy what it wants to keep after
        // it returns.
        forms.clear();
        expander.expand(stem, flags);
        // The forms have been through the output conversion by now and are compared in that shape
        // with the stems as written in the .dic.
        if (!forbidden.empty())
            std::erase_if(forms,
                          [&](const ExpandedForm& form) { return forbidden.contains(form.text); });
        if (!forms.empty())
            visit(forms);
    }
    return result;
}
