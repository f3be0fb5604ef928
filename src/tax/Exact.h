// Exact: an exact rational number for the withholding arithmetic, so that an exact half cent is rounded away from zero.
#pragma once

#include <QString>
#include <QStringView>

#include <concepts>

// A figure worked out in binary floating point misses an exact half cent by a
// hair and rounds the wrong way (214.495 came out as 214.49). The engine
// therefore works out each tax from the exact decimals of its inputs in this
// type and rounds once: a double counts as its shortest decimal (the text that
// reads back to it, which is what was typed or stored), a table or
// year-to-date cell as its stored text, a constant as written
// (0.4615384_exact). A money result is cents() (see tax/Money.h).
//
// Sums, differences, products and quotients are exact. A number that would
// need more than 38 digits above or below its point is carried on to 18
// decimal places instead (far below a cent); one beyond that range, a value
// that is not finite and a division by 0 give an unusable number, which every
// operation passes on and which converts to 0 (no figure is ever worked out
// from garbage).
class Exact
{
public:
    Exact() = default;
    template <std::integral Whole>
    Exact(Whole whole)
        : m_numerator(whole)
    { }

    // The shortest decimal of a double; unusable when it is not finite.
    static Exact of(double value);
    // No figure of the engine is single precision: a float would count as the
    // decimal of its binary value widened to double, not as what was typed.
    static Exact of(float value) = delete;
    // The number at the start of a text, read as NumberReading::lenient reads
    // it but exactly: "2082.2916666666665", "52", " 5.75%"; 0 when there is none.
    static Exact ofText(QStringView text);

    bool isUsable() const { return m_usable; }
    int sign() const;

    Exact operator-() const;
    friend Exact operator+(const Exact &a, const Exact &b);
    friend Exact operator-(const Exact &a, const Exact &b);
    friend Exact operator*(const Exact &a, const Exact &b);
    friend Exact operator/(const Exact &a, const Exact &b);
    Exact &operator+=(const Exact &b) { return *this = *this + b; }
    Exact &operator-=(const Exact &b) { return *this = *this - b; }

    // Comparisons; an unusable number is neither less, greater nor equal.
    friend bool operator==(const Exact &a, const Exact &b) { return a.compare(b) == 0; }
    friend bool operator<(const Exact &a, const Exact &b) { return a.compare(b) == -1; }
    friend bool operator>(const Exact &a, const Exact &b) { return b < a; }
    friend bool operator<=(const Exact &a, const Exact &b) { return a.compare(b) == -1 || a.compare(b) == 0; }
    friend bool operator>=(const Exact &a, const Exact &b) { return b <= a; }

    // Whole units, cut toward zero.
    Exact truncated() const;
    // To `decimals` places, halves away from zero (2: cents, 0: whole dollars).
    Exact rounded(int decimals) const;

    // The nearest double; 0 when unusable.
    double toDouble() const;
    // Rounded to cents (halves away from zero), as the double nearest to those
    // cents, whose shortest decimal is exactly the cents; 0 when unusable.
    double cents() const;

    // The value as a fraction "n/d" or "unusable", for test messages.
    QString describe() const;

private:
    using Int = __int128;
    Exact(Int numerator, Int denominator, bool usable)
        : m_numerator(numerator)
        , m_denominator(denominator)
        , m_usable(usable)
    { }
    static Exact unusable() { return Exact(0, 1, false); }
    // A usable number in lowest terms, or unusable when the denominator is 0.
    static Exact fraction(Int numerator, Int denominator);
    // The same number on the denominator 10^18, rounded; unusable when too large.
    Exact carried() const;
    // a/b and c/d into n/d exactly, or false when the result does not fit.
    using Operation = bool (*)(Int a, Int b, Int c, Int d, Int *numerator, Int *denominator);
    // The operation on the two numbers, or on both carried when it does not fit.
    static Exact combine(const Exact &a, const Exact &b, Operation operation);
    // -1, 0 or 1; 2 when either number is unusable.
    int compare(const Exact &other) const;
    long double approximate() const;

    Int m_numerator = 0;
    Int m_denominator = 1; // always above 0
    bool m_usable = true;
};

// A decimal constant, exactly as written: 0.4615384_exact, 91500_exact.
Exact operator""_exact(const char *literal);

// The larger and the smaller of two numbers (the first when they are equal or unusable).
inline Exact larger(const Exact &a, const Exact &b)
{
    return a < b ? b : a;
}

inline Exact smaller(const Exact &a, const Exact &b)
{
    return b < a ? b : a;
}
