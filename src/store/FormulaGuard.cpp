/*
 * Adds or strips one leading apostrophe. Both directions share startsLikeAFormula(), differing in
 * how many apostrophes must already be there.
 */
#include "store/FormulaGuard.h"

#include <QRegularExpression>

namespace FormulaGuard {

namespace {

constexpr QChar apostrophe = u'\'';

bool isFormulaMark(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// True when the text is apostrophes (none or more) followed by a formula mark.
bool startsLikeAFormula(const QString &text, qsizetype leadingApostrophes)
{
    qsizetype position = 0;
    while (position < text.size() && text.at(position) == apostrophe)
        ++position;
    return position >= leadingApostrophes && position < text.size() && isFormulaMark(text.at(position));
}

bool isPlainNumber(const QString &text)
{
    // The whole text must match: "-5" is a number, but "-5+A1" is not and gets guarded.
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?")));
    return number.match(text).hasMatch();
}

} // namespace

QString guarded(const QString &text)
{
    if (!startsLikeAFormula(text, 0) || isPlainNumber(text))
        return text;
    return apostrophe + text;
}

QString unguarded(const QString &text)
{
    // At least one apostrophe is required, so "'=A1" loses its own while a bare "-5.00" stays
    // whole.
    return startsLikeAFormula(text, 1) ? text.mid(1) : text;
}

} // namespace FormulaGuard
