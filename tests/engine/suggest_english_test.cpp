/*
 * Compares the full result of GetSuggestions with stored lists, for misspelt words looked up in a
 * dictionary built from a fixed word list. SetUp turns the text list into dictionary bytes and
 * opens them, and the one test then walks a table of words against that open dictionary. The
 * entries of a row are joined into one string, so a changed order, a lost entry and an additional
 * one each fail it. A change in ranking therefore shows even when the best suggestion stays the
 * same.
 */
#include "engine/dictionary_fixture.h"
#include "spell/engine/suggest.h"
#include "support/core/scriptedprompts.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dictionarytest;

namespace {

// English words from Debian's wamerican, kept in the tree so that an update of the package
// changes nothing here: every word of every list below, and the next fifty or so candidates of
// each misspelling, which compete for the places.
class EnglishSuggestions : public testing::Test {
protected:
    // The dictionary is made from the text list at run time, so the expected lists rest on
    // readWordList and buildDct as well as on the search itself.
    void SetUp() override {
        QFile words(QUELM_FIXTURES "/english_suggest_words.txt");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a word list that cannot
        // be opened gives one clear error and not a mismatch in each row.
        ASSERT_TRUE(words.open(QIODevice::ReadOnly));
        openBytes(dictionary, buildDct(readWordList(words.readAll()).words).file);
    }
    // Members are built in the order they are declared and destroyed in reverse. The dictionary's
    // initialiser uses prompts, so prompts has to stay above it, and it is still there while the
    // dictionary is destroyed.
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary{prompts};
};

// Whole lists, entries and order, of real misspellings: a faster search must give every one of
// them as it is.
TEST_F(EnglishSuggestions, ListsOfTypicalMisspellingsStayAsTheyAre) {
    // The number max is a ceiling, not a count to be reached: "neccessary" gets 6 entries with max
    // 10, and "alot" gets 40 with max 255. The larger max extends the list and leaves its start
    // alone: the first ten for "alot" are those of "ALOT" in small letters. The case of the typed
    // word carries over, so "Wendsday" gets capitalised entries. An entry may hold a space, as in
    // "a lot", where the word was split in two.
    const struct {
        const char* word;
        int max;
        const char* expected;
    } rows[] = {
        {"recieve", 10,
         "recife | recipe | receive | recesses | reese | recessive | recess | reggie | rescue | "
         "reaches"},
        {"teh", 10, "t eh | tea | tee | tex | the | tho | thy | tie | toe | take"},
        {"definately", 10,
         "definitely | defiantly | definitively | definite | definitive | defendant | definiteness "
         "| defamatory | defendants | definition"},
        {"seperate", 10,
         "separator | suppurate | separating | separation | separatism | separatist | separators | "
         "severed | severer | spiraea"},
        {"occured", 10,
         "occur ed | occurred | occur | ochre | ocher | oscar | oases | ochoa | oozes | osage"},
        {"acommodate", 10,
         "accommodate | accommodated | accommodates | aconites | ascendant | axiomatic | "
         "accentuate | accountant | ascendants | accentuates"},
        {"wierd", 10,
         "weird | wrier | warier | weirdo | wirier | ward | wear | wearier | weer | were"},
        {"untill", 10,
         "un till | until l | until | untie | untitled | untidy | untied | untold | unit | unto"},
        {"beleive", 10,
         "believe | belie | belle | belief | bolivia | belau | belay | bella | belly | below"},
        {"freind", 10,
         "friend | friends | freon | frond | friended | friendly | farina | fronds | ferment | "
         "forwent"},
        {"goverment", 10,
         "government | governments | governs | governed | governor | governess | governing | "
         "governors | governable | governance"},
        {"thier", 10,
         "thicker | there | thieu | tiger | tie | ticker | tackier | teacher | thai | thar"},
        {"Wendsday", 10,
         "Wends day | Wended | Weaned | Winded | Wounds | Windshield | Windsurfed | Windows | "
         "Windsor | Wounded"},
        {"ALOT", 10, "A LOT | AL OT | ALLOT | ALDO | ALIT | ALOE | ALTA | ALTO | AL | ALEUT"},
        {"embarass", 10,
         "embarrass | embarks | embark | embargoes | embargo | embryos | empress | embarked | "
         "embraces | embroils"},
        {"neccessary", 10, "necessary | naysayer | nagasaki | nauseous | newsweek | nosegays"},
        {"publically", 10,
         "public ally | publican | publicly | publicans | publicity | publication | publishable | "
         "publications | publicist | publicize"},
        {"tommorow", 10,
         "tomorrow | tommie | tamara | tamera | tammie | tonier | tammany | taiwan | tanner | "
         "tawney"},
        {"alot", 255,
         "a lot | al ot | allot | aldo | alit | aloe | alta | alto | al | aleut | allow | alloy | "
         "aloud | altai | ail | ala | ale | ali | all | alt | aol | awl | ally | awol | ailed | "
         "allay | alley | allie | ayala | allied | allude | aa | ai | au | aw | ay | aaa | awe | "
         "aye | away"},
        {"speling", 255,
         "spelling | spieling | spellings | sapling | saplings | spilling | splaying | spoiling | "
         "spooling | splint | supplying | swiveling | sibling | splints | siblings | spell | spiel "
         "| spelunker | splinting | subliming | suppliant | spleen | spleens | splendid | splendor "
         "| supplant | sepal | sepia | spill | splay | splenetic | spoil | spool | supplants | "
         "swipe | safely | spiffy | spline | supple | supply | swivel | seville | splines | "
         "suavely | sublime | seaplane | sibilant | spillane | spillway | splinted | splinter | "
         "sublimed | sublimer | sublimes | seaplanes | sibilants | splinters | sublimate | "
         "sublimely | sublimest | sublimity | sable | sappy | sepoy | sibyl | sieve | soapy | "
         "soave | sofia | soppy | soupy | spoof | suave | sweep | swoop | sybil | seaway | safeway "
         "| soufflé | savoy | savvy | subway"},
        {"zzzx", 10, "zigzag | zoe | zoo | zeke | zeus | zoos | ziggy"},
        {"x", 10, "xe | xi | xii"},
        {"aardvarx", 10,
         "aardvark | aardvarks | airier | ararat | arroyo | aerated | aridity | arrayed | awarded "
         "| arrowroot"},
        {"nieghbour", 10,
         "neighbors | neighbored | neighborly | neighbor | neighboring | newsboy | nicobar | "
         "noxious | nauseous | nexuses"},
        {"Ghandi", 10,
         "Ghanian | Ghana | Ghanaian | Gaia | Gigantic | Ghent | Geisha | Guzman | Gascony | "
         "Gauguin"},
        {"jist", 10,
         "joist | jest | jigs | just | joust | jested | jewish | jigsaw | juices | jig"},
        {"cant", 10, "c ant | ca nt | can t | cant | canto | cantu | can | canted | cain | cane"},
        {"mispelt", 255,
         "mi spelt | misspelt | misspell | misspells | misplay | misapply | misplace | misplays | "
         "misplaced | misplaces | misplayed | miscue | mishap | misses | misuse | miscues | "
         "missive | misuses | mischief | maize | masefield | massively | mikes | missy | mixes | "
         "moses | mosey | muses | macias | magics | maisie | maizes | mashes | mashup | masque | "
         "masses | massey | meshes | messes | miaows | mickey | mickie | moises | moseys | mosque "
         "| mosses | mouses | mousey | mousse | mushes | musics | musses | masques | massage | "
         "massive | mawkish | message | mickeys | mosaics | mosques | mousses | massages | "
         "masseuse | messages | messiahs | moiseyev | muskogee | masseuses | maces | magic | makes "
         "| masai | masks | maxes | mayas | mazes | mcgee | mckee | mecca | megos | meiji | mejia "
         "| meows | mesas | messy | meuse | miaow | micah | micky | mocks | moose | mossy | mouse "
         "| mousy | mucks | mucus | mujib | mushy | music | musky | mussy | macaws | maggie | "
         "magpie | makeup | meccas | mesabi | mexico | mochas | mohacs | mojave | mosaic | moscow "
         "| mucous | mugabe | messiah | mohawks | mooches | muawiya | muscovy | mcguffey | "
         "mesozoic | magsaysay | macao | macaw | macho | magog | magoo | mccoy | mckay | mocha | "
         "mooch | mucky | muggy | muzak | mohawk"},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzab", 10, ""},
        {"naïve", 10, "nave | naive | nape | navy | nab | nap | nay | nba | neo | nev"},
        {"thhe", 3, "th he | thea | thee"},
    };
    // One open dictionary serves the whole table, so the result of a row must not depend on the
    // searches made before it. The check is an EXPECT, so a mismatch in one row still lets the
    // later rows run and report.
    for (const auto& row : rows) {
        // Joining an empty list gives an empty string, which is how the 54-letter row states that
        // nothing is suggested. Both sides are decoded as UTF-8 because "naïve" is a typed word
        // and "soufflé" an expected one. The separator is a bar with a space on either side; where
        // a literal in the table is broken across lines, that space has to survive at the break or
        // the row fails.
        EXPECT_EQ(GetSuggestions(dictionary, QString::fromUtf8(row.word), row.max).join(" | "),
                  QString::fromUtf8(row.expected))
            << row.word << " max " << row.max;
    }
}

} // namespace
