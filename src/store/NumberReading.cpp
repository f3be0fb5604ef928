#include "store/NumberReading.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <type_traits>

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
            end = exponentEnd; // an "e" without digits is not part of the number
    }
    return end - start;
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return locale;
}

// Converts a text that numberLength() accepted in full, in the "C" locale whatever
// the user's, with strtof's or strtod's rounding, overflow and underflow.
template <typename Number> Number convert(const std::string &number)
{
    if constexpr (std::is_same_v<Number, float>)
        return strtof_l(number.c_str(), nullptr, cLocale());
    else
        return strtod_l(number.c_str(), nullptr, cLocale());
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

template <typename Number> Number strictReading(const QString &text)
{
    const std::string bytes = narrow(text);
    const int length = numberLength(bytes, 0);
    if (length == 0 || length != int(bytes.size()))
        return 0;
    return convert<Number>(bytes);
}

template <typename Number> Number lenientReading(const QString &text)
{
    const std::string bytes = narrow(text);
    int start = 0;
    while (start < int(bytes.size()) && isBlank(bytes[start]))
        ++start;
    const int length = numberLength(bytes, start);
    if (length == 0)
        return 0;
    return convert<Number>(bytes.substr(start, length));
}

} // namespace

namespace NumberReading {

float strict(const QString &text)
{
    return strictReading<float>(text);
}

float lenient(const QString &text)
{
    return lenientReading<float>(text);
}

double strictDouble(const QString &text)
{
    return strictReading<double>(text);
}

double lenientDouble(const QString &text)
{
    return lenientReading<double>(text);
}

} // namespace NumberReading
