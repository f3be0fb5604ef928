#include "tax/Exact.h"

#include <charconv>
#include <cmath>

namespace {

using Int = __int128;

// 10^n for n from 0 to 38; 0 beyond.
Int powerOfTen(int n)
{
    if (n < 0 || n > 38)
        return 0;
    Int power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

Int magnitude(Int value)
{
    return value < 0 ? -value : value;
}

Int greatestCommonDivisor(Int a, Int b)
{
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

bool multiply(Int a, Int b, Int *product)
{
    return !__builtin_mul_overflow(a, b, product);
}

bool add(Int a, Int b, Int *sum)
{
    return !__builtin_add_overflow(a, b, sum);
}

// The carried denominator: 18 decimal places, far below a cent.
const Int carriedDenominator = powerOfTen(18);

// The digits of a decimal number, its point and its exponent, parsed from text.
struct DecimalText {
    bool negative = false;
    Int digits = 0;
    int scale = 0;        // decimal places of `digits`
    bool tooLong = false; // more digits than fit
    bool found = false;
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The white space a number may follow, as strtof skips it.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

// Appends the digits starting at `pos`; fractional ones raise the scale.
int readDigits(QStringView text, int pos, bool fraction, DecimalText *number)
{
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        number->found = true;
        Int next = 0;
        if (!multiply(number->digits, 10, &next) || !add(next, text[pos].unicode() - '0', &next)) {
            // Digits past what fits change nothing below 18 places; drop fractional ones.
            if (!fraction)
                number->tooLong = true;
            continue;
        }
        number->digits = next;
        if (fraction)
            ++number->scale;
    }
    return pos;
}

} // namespace

Exact Exact::fraction(Int numerator, Int denominator)
{
    if (denominator == 0)
        return unusable();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Int divisor = greatestCommonDivisor(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    return Exact(numerator, denominator, true);
}

Exact Exact::of(double value)
{
    if (!std::isfinite(value))
        return unusable();
    char buffer[400]; // the longest fixed text of a double
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return unusable();
    return ofText(QString::fromLatin1(buffer, int(result.ptr - buffer)));
}

Exact Exact::ofText(QStringView text)
{
    int pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    DecimalText number;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        number.negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    pos = readDigits(text, pos, false, &number);
    if (pos < text.size() && text[pos] == QLatin1Char('.'))
        pos = readDigits(text, pos + 1, true, &number);
    if (!number.found)
        return Exact();
    if (number.tooLong)
        return unusable();
    int exponent = 0;
    if (pos < text.size() && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        int at = pos + 1;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))) {
            negativeExponent = text[at] == QLatin1Char('-');
            ++at;
        }
        for (; at < text.size() && isDigit(text[at]); ++at)
            exponent = std::min(exponent * 10 + (text[at].unicode() - '0'), 1000);
        if (negativeExponent)
            exponent = -exponent;
    }
    const Int digits = number.negative ? -number.digits : number.digits;
    const int scale = number.scale - exponent;
    if (scale >= 0) {
        if (scale > 38)
            return Exact(); // far below anything the engine counts
        return fraction(digits, powerOfTen(scale));
    }
    Int value = 0;
    if (-scale > 38 || !multiply(digits, powerOfTen(-scale), &value))
        return unusable();
    return Exact(value, 1, true);
}

int Exact::sign() const
{
    return m_numerator > 0 ? 1 : (m_numerator < 0 ? -1 : 0);
}

Exact Exact::operator-() const
{
    return Exact(-m_numerator, m_denominator, m_usable);
}

long double Exact::approximate() const
{
    return static_cast<long double>(m_numerator) / static_cast<long double>(m_denominator);
}

Exact Exact::carried() const
{
    if (!m_usable)
        return unusable();
    const Int whole = m_numerator / m_denominator;
    const Int rest = m_numerator % m_denominator;
    Int scaled = 0;
    if (!multiply(whole, carriedDenominator, &scaled))
        return unusable();
    const long double part = std::roundl(static_cast<long double>(rest) / static_cast<long double>(m_denominator)
                                         * static_cast<long double>(carriedDenominator));
    if (!add(scaled, static_cast<Int>(part), &scaled))
        return unusable();
    return fraction(scaled, carriedDenominator);
}

namespace {

// a/b + c/d exactly, or false when it does not fit.
bool exactSum(Int a, Int b, Int c, Int d, Int *numerator, Int *denominator)
{
    if (b == d) {
        *denominator = b;
        return add(a, c, numerator);
    }
    const Int common = greatestCommonDivisor(b, d);
    Int left = 0;
    Int right = 0;
    return multiply(a, d / common, &left) && multiply(c, b / common, &right) && add(left, right, numerator)
        && multiply(b, d / common, denominator);
}

// (a/b) × (c/d) exactly, or false when it does not fit.
bool exactProduct(Int a, Int b, Int c, Int d, Int *numerator, Int *denominator)
{
    const Int first = greatestCommonDivisor(a, d);
    const Int second = greatestCommonDivisor(c, b);
    if (first > 1) {
        a /= first;
        d /= first;
    }
    if (second > 1) {
        c /= second;
        b /= second;
    }
    return multiply(a, c, numerator) && multiply(b, d, denominator);
}

} // namespace

Exact Exact::combine(const Exact &a, const Exact &b, Operation operation)
{
    if (!a.m_usable || !b.m_usable)
        return unusable();
    Int numerator = 0;
    Int denominator = 1;
    if (operation(a.m_numerator, a.m_denominator, b.m_numerator, b.m_denominator, &numerator, &denominator))
        return Exact(numerator, denominator, true);
    const Exact x = a.carried();
    const Exact y = b.carried();
    if (x.m_usable && y.m_usable
        && operation(x.m_numerator, x.m_denominator, y.m_numerator, y.m_denominator, &numerator, &denominator))
        return fraction(numerator, denominator).carried();
    return unusable();
}

Exact operator+(const Exact &a, const Exact &b)
{
    return Exact::combine(a, b, exactSum);
}

Exact operator-(const Exact &a, const Exact &b)
{
    return a + -b;
}

Exact operator*(const Exact &a, const Exact &b)
{
    return Exact::combine(a, b, exactProduct);
}

Exact operator/(const Exact &a, const Exact &b)
{
    if (!b.m_usable || b.m_numerator == 0)
        return Exact::unusable();
    const Exact reciprocal = b.m_numerator < 0 ? Exact(-b.m_denominator, -b.m_numerator, true)
                                               : Exact(b.m_denominator, b.m_numerator, true);
    return a * reciprocal;
}

int Exact::compare(const Exact &other) const
{
    if (!m_usable || !other.m_usable)
        return 2;
    Int left = 0;
    Int right = 0;
    if (multiply(m_numerator, other.m_denominator, &left) && multiply(other.m_numerator, m_denominator, &right))
        return left < right ? -1 : (left > right ? 1 : 0);
    const long double x = approximate();
    const long double y = other.approximate();
    return x < y ? -1 : (x > y ? 1 : 0);
}

Exact Exact::truncated() const
{
    if (!m_usable)
        return unusable();
    return Exact(m_numerator / m_denominator, 1, true);
}

Exact Exact::rounded(int decimals) const
{
    if (!m_usable)
        return unusable();
    const Int scale = powerOfTen(decimals);
    const Exact number = m_denominator > carriedDenominator ? carried() : *this;
    Int scaled = 0;
    if (!number.m_usable || scale == 0 || !multiply(number.m_numerator, scale, &scaled))
        return unusable();
    Int whole = scaled / number.m_denominator;
    const Int rest = magnitude(scaled % number.m_denominator);
    // Halves away from zero: a rest of at least half the denominator goes up.
    if (rest >= number.m_denominator - rest)
        whole += scaled < 0 ? -1 : 1;
    return fraction(whole, scale);
}

double Exact::toDouble() const
{
    return m_usable ? static_cast<double>(approximate()) : 0.0;
}

double Exact::cents() const
{
    const Exact value = rounded(2);
    if (!value.m_usable)
        return 0.0;
    // A whole number of cents divided by 100 in one correctly rounded step:
    // exact below 2^53 cents, far above any amount a paycheck holds.
    const Int cents = value.m_numerator * (100 / value.m_denominator);
    return static_cast<double>(cents) / 100.0;
}

QString Exact::describe() const
{
    if (!m_usable)
        return QStringLiteral("unusable");
    const auto text = [](Int value) {
        const bool negative = value < 0;
        QString digits;
        do {
            digits.prepend(QLatin1Char(char('0' + int(magnitude(value % 10)))));
            value /= 10;
        } while (value != 0);
        return negative ? QLatin1Char('-') + digits : digits;
    };
    return text(m_numerator) + QLatin1Char('/') + text(m_denominator);
}

Exact operator""_exact(const char *literal)
{
    return Exact::ofText(QString::fromLatin1(literal));
}
