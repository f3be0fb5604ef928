#include "store/NumberReading.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int skipDigits(const std::string &text, int pos)
{
    while (pos < int(text.size()) && isDigit(text[pos]))
        ++pos;
    return pos;
}

// The length of the decimal number that starts at `start`, 0 when none does.
int numberLength(const std::string &text, int start)
{
    int pos = start;
    if (pos < int(text.size()) && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const int integerEnd = skipDigits(text, pos);
    int end = integerEnd;
    bool digits = integerEnd > pos;
    if (end < int(text.size()) && text[end] == '.') {
        const int fractionEnd = skipDigits(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return 0;
    if (end < int(text.size()) && (text[end] == 'e' || text[end] == 'E')) {
        int exponent = end + 1;
        if (exponent < int(text.size()) && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const int exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;   // an "e" without digits is not part of the number
    }
    return end - start;
}

// Converts a text that numberLength() accepted in full, in the "C" locale whatever
// the user's, with strtof's rounding, overflow and underflow.
float convert(const std::string &number)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return strtof_l(number.c_str(), nullptr, cLocale);
}

// Only ASCII can take part in a number, so the Latin-1 bytes are enough
// (anything else ends the number).
std::string narrow(const QString &text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    return bytes;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

namespace NumberReading {

float strict(const QString &text)
{
    const std::string bytes = narrow(text);
    const int length = numberLength(bytes, 0);
    if (length == 0 || length != int(bytes.size()))
        return 0;
    return convert(bytes);
}

float lenient(const QString &text)
{
    const std::string bytes = narrow(text);
    int start = 0;
    while (start < int(bytes.size()) && isBlank(bytes[start]))
        ++start;
    const int length = numberLength(bytes, start);
    if (length == 0)
        return 0;
    return convert(bytes.substr(start, length));
}

} // namespace NumberReading
