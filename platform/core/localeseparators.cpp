#include "platform/core/localeseparators.h"

namespace platform {

QString separatorOfFormat(const QString& format, const QString& fallback) {
    // Walk past the first field, then gather everything up to the next one; quoted text counts
    // as literal characters.
    enum class State { BeforeField, InField, InSeparator };
    State state = State::BeforeField;
    QChar field;
    QString separator;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == '\'') {
            quoted = !quoted;
            if (state == State::InField)
                state = State::InSeparator;
            continue;
        }
        const bool isField = !quoted && c.isLetter();
        if (state == State::BeforeField) {
            if (isField) {
                field = c;
                state = State::InField;
            }
        } else if (state == State::InField) {
            if (isField && c == field)
                continue;
            if (isField)
                break;
            separator += c;
            state = State::InSeparator;
        } else {
            if (isField)
                break;
            separator += c;
        }
    }
    // A blank between fields ("d MMM yyyy") is spacing, not a separator anyone would type.
    const QString result = separator.trimmed();
    if (result.isEmpty())
        return fallback;
    for (const QChar c : result) {
        if (c.isLetterOrNumber())
            return fallback;
    }
    return result;
}

// The C locale is what a session without regional settings gets: it has none to offer.
QString dateSeparatorOf(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return QStringLiteral("/");
    return separatorOfFormat(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
}

QString timeSeparatorOf(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return QStringLiteral(":");
    return separatorOfFormat(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
}

} // namespace platform
