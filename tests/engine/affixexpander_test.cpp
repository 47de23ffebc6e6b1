#include "tools/mkdct/affixexpander.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

std::set<QString> formsOf(const QByteArray& aff, const QByteArray& dic, int maxAffixes = MaxAffixes,
                          ExpandResult* result = nullptr) {
    std::set<QString> forms;
    const ExpandResult expanded = expandAffixes(
        aff, dic,
        [&](const std::vector<ExpandedForm>& stemForms) {
            for (const ExpandedForm& form : stemForms)
                forms.insert(form.text);
        },
        maxAffixes);
    if (result)
        *result = expanded;
    return forms;
}

// Two-letter flags, a second suffix on a first, a prefix across suffixes and one that does not
// combine, a negated condition, a forbidden word, a compound-only suffix and an output
// conversion. Hunspell 1.7 accepts exactly these forms of it (and "casa-" only in compounds).
const QByteArray LongFlagsAff = R"(SET UTF-8
FLAG long
FORBIDDENWORD Fw
ONLYINCOMPOUND Cx
ICONV 1
ICONV ij ĳ
OCONV 1
OCONV ĳ ij

SFX Aa Y 3
SFX Aa r ción/Bb ar
SFX Aa er ición/Bb [^cn]er
SFX Aa 0 s [^r]

SFX Bb Y 1
SFX Bb 0 es n

SFX Cc Y 1
SFX Cc 0 -/Cx .

PFX Re Y 1
PFX Re 0 re .

PFX Un N 1
PFX Un 0 un .
)";

const QByteArray LongFlagsDic = R"(6
comunicar/AaRe
temer/Aa
vencer/Aa
casa/AaUnCc
bĳ
casas/Fw
)";

TEST(AffixExpander, GivesTheFormsHunspellAccepts) {
    ExpandResult result;
    const std::set<QString> forms = formsOf(LongFlagsAff, LongFlagsDic, MaxAffixes, &result);
    const std::set<QString> expected = {
        "bij",       "casa",        "comunicación",   "comunicaciónes",
        "comunicar", "recomunicar", "recomunicación", "recomunicaciónes",
        "temer",     "temición",    "temiciónes",     "uncasa",
        "vencer"};
    EXPECT_EQ(forms, expected);
    EXPECT_EQ(result.stems, 6);
    EXPECT_EQ(result.forbidden, std::vector<QString>{"casas"});
}

TEST(AffixExpander, LeavesOutFormsOfMoreAffixesThanAsked) {
    const std::set<QString> forms = formsOf(LongFlagsAff, LongFlagsDic, 1);
    EXPECT_TRUE(forms.contains("comunicación"));
    EXPECT_TRUE(forms.contains("recomunicar"));
    for (const char* twoAffixes : {"comunicaciónes", "recomunicación"})
        EXPECT_FALSE(forms.contains(twoAffixes)) << twoAffixes;
}

// One-character flags, counts and comments in the .dic, morphology after the flags, an escaped
// slash in a stem, and a condition longer than a stem.
TEST(AffixExpander, ReadsSingleCharacterFlagsAndDicLineVariants) {
    const QByteArray aff = "SET UTF-8\nSFX S Y 2\nSFX S y ies [^aeiou]y\nSFX S 0 s [aeiou]y\n"
                           "SFX L Y 1\nSFX L 0 ly ful\n";
    const QByteArray dic = "5\nfly/S\tpo:noun\nday/S  ts:x\nand\\/or\nhopeful/L\nul/L\n";
    EXPECT_EQ(formsOf(aff, dic), (std::set<QString>{"fly", "flies", "day", "days", "and/or",
                                                    "hopeful", "hopefully", "ul"}));
}

TEST(AffixExpander, ConditionWithoutCloseIsAnError) {
    EXPECT_THROW(formsOf("SFX S Y 1\nSFX S 0 s [ab\n", "1\nab/S\n"), std::runtime_error);
}

} // namespace
