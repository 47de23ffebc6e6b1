/*
 * Supplies the spell checker's visible texts in the label language. The fixed texts sit in arrays
 * with one entry per language in enum order, and pick turns the language into an index and decodes
 * the entry from UTF-8. The two texts that carry a word are joined from pieces chosen by a branch
 * instead. No state is kept, so the functions can be called in any order.
 */
#include "spell/ui/spelltexts.h"

namespace spell::ui {

namespace spelltexts {

namespace {

// The parameter is a reference to an array of exactly LanguageCount pointers, so a table with an
// entry too few or too many does not compile. The language itself is the unchecked index and must
// be one of the enumerators: lgItalian is 3 and takes the fourth entry.
QString pick(TLanguages language, const char* const (&texts)[LanguageCount]) {
    return QString::fromUtf8(texts[languageIndex(language)]);
}

QString quoted(const QString& word) {
    return QLatin1Char('"') + word + QLatin1Char('"');
}

} // namespace

QString WordFoundLabel(TLanguages language) {
    static const char* const texts[] = {
        "Word found:", "Se encontro:", "Word found:", "Parola trovata", "Gevonden:"};
    return pick(language, texts);
}

QString NotFoundLabel(TLanguages language) {
    static const char* const texts[] = {
        "Not found:", "No se encontro:", "Not found:", "Non trovata", "Niet gevonden:"};
    return pick(language, texts);
}

QString NoErrorsMessage(TLanguages language) {
    static const char* const texts[] = {
        "No errors found. Spell checking complete...",
        "Se terminó de verificar la ortografía.\rNo se encontraron errores...",
        "No errors found. Spell checking complete...",
        "Controllo ortografico completato. Nessun errore...",
        "Geen spelfouten. Spellingcontrole voltooid...",
    };
    return pick(language, texts);
}

QString CompleteMessage(TLanguages language) {
    static const char* const texts[] = {
        "Spell checking complete.",     "Se terminó de verificar la ortografía.",
        "Spell checking complete.",     "Controllo ortografico completato.",
        "Spellingcontrole voltooid...",
    };
    return pick(language, texts);
}

QString EndMessage(TSpellResult result, TLanguages language) {
    // With no default case, a compiler can warn when a new result is added without a message here.
    switch (result) {
    case TSpellResult::srNoErrors:
        return NoErrorsMessage(language);
    case TSpellResult::srComplete:
        return CompleteMessage(language);
    case TSpellResult::srCancelled:
        break;
    }
    return QString();
}

QString LanguageName(TLanguages language) {
    static const char* const texts[] = {"English", "Spanish", "British", "Italian", "Dutch"};
    return pick(language, texts);
}

QString AddQuestion(TLanguages language, const QString& word) {
    if (language == TLanguages::lgSpanish || language == TLanguages::lgItalian)
        return QString::fromUtf8("¿Quieres añadir ") + quoted(word) +
               QStringLiteral(" al diccionario?");
    // The word is joined with + and not through arg(), so a word holding a percent sign stays as
    // it is.
    return QStringLiteral("Add ") + quoted(word) + QStringLiteral(" to dictionary?");
}

QString AlreadyKnownNotice(TLanguages language, const QString& word) {
    switch (language) {
    case TLanguages::lgSpanish:
        return quoted(word) + QStringLiteral(" ya esta en el diccionario.");
    case TLanguages::lgItalian:
        return quoted(word) + QString::fromUtf8(" è già nel dizionario.");
    default:
        return quoted(word) + QStringLiteral(" already in dictionary.");
    }
}

QString DialogCaption(TLanguages language) {
    // The empty strings keep the places of English and British; without them the Italian caption
    // would not be at index 3.
    static const char* const texts[] = {"", "Verificación de Ortografía.", "",
                                        "Controllo Ortografico", "Spellingcontrole"};
    return pick(language, texts);
}

} // namespace spelltexts

} // namespace spell::ui
