#pragma once

#include "spell/ui/spelltypes.h"

#include <QString>

namespace spell::ui {

// The spell-check component's texts, per label language.
namespace spelltexts {

QString WordFoundLabel(TLanguages language);
QString NotFoundLabel(TLanguages language);
QString NoErrorsMessage(TLanguages language);
QString CompleteMessage(TLanguages language);
// The end message of a check, or an empty text for srCancelled.
QString EndMessage(TSpellResult result, TLanguages language);
// "English", "Spanish", … by dictionary language.
QString LanguageName(TLanguages language);
// The Add question and the already-known notice, with the word between double quotes.
QString AddQuestion(TLanguages language, const QString& word);
QString AlreadyKnownNotice(TLanguages language, const QString& word);
// The window caption for the languages that have their own; empty for English and British,
// which keep the style's caption.
QString DialogCaption(TLanguages language);

} // namespace spelltexts

} // namespace spell::ui
