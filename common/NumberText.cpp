// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "NumberText.h"

#include "RuntimeError.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace NumberText {
namespace {

// Only blank, tab and line feed are skipped; a carriage return or any other whitespace ends the
// number.
bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Reads digits of the given radix; returns the value, or raises Overflow
/// once it no longer fits in a double.
double readRadix(QStringView text, qsizetype pos, int radix)
{
    double value = 0;
    // Blanks between digits are ignored, so "&H 1 F" reads as 1 × 16 + 15 = 31.
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (isSkipped(c))
            continue;
        int digit = -1;
        if (isDigit(c))
            digit = c.unicode() - u'0';
        else if (radix == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
            digit = c.toLower().unicode() - u'a' + 10;
        // An 8 or 9 ends an octal number, and a letter past f ends a hexadecimal one.
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        // The check runs after each digit because a long run of digits can grow past the largest
        // double.
        if (!std::isfinite(value))
            throw RuntimeError::overflow();
    }
    return value;
}

} // namespace

double leadingValue(QStringView text)
{
    qsizetype pos = 0;
    auto skip = [&] {
        while (pos < text.size() && isSkipped(text.at(pos)))
            ++pos;
    };
    skip();
    if (pos + 1 < text.size() && text.at(pos) == u'&') {
        qsizetype letter = pos + 1;
        while (letter < text.size() && isSkipped(text.at(letter)))
            ++letter;
        if (letter < text.size()) {
            const QChar kind = text.at(letter).toUpper();
            if (kind == u'H')
                return readRadix(text, letter + 1, 16);
            if (kind == u'O')
                return readRadix(text, letter + 1, 8);
        }
        // An ampersand followed by any other letter, or by nothing but blanks, gives 0 rather than
        // being read as a decimal number.
        return 0;
    }

    // Collect the number without its blanks, then convert it in one go.
    std::string number;
    // A plus sign is dropped and only a minus is copied, because std::from_chars does not accept a
    // leading plus.
    if (pos < text.size() && (text.at(pos) == u'-' || text.at(pos) == u'+')) {
        if (text.at(pos) == u'-')
            number += '-';
        ++pos;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    // Only the first full stop is taken; a second one ends the reading, so "1.2.3" gives 1.2.
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (isSkipped(c))
            continue;
        if (isDigit(c)) {
            number += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    // A sign or point with no digit, as in "-.", gives 0 before any exponent is looked at.
    if (!anyDigit)
        return 0;

    // An exponent counts only when at least one digit follows it.
    if (pos < text.size() && (text.at(pos).toUpper() == u'E' || text.at(pos).toUpper() == u'D')) {
        std::string exponent = "e";
        qsizetype p = pos + 1;
        while (p < text.size() && isSkipped(text.at(p)))
            ++p;
        if (p < text.size() && (text.at(p) == u'-' || text.at(p) == u'+')) {
            exponent += char(text.at(p).unicode());
            ++p;
        }
        bool expDigit = false;
        for (; p < text.size(); ++p) {
            const QChar c = text.at(p);
            if (isSkipped(c))
                continue;
            if (!isDigit(c))
                break;
            // Leading zeros say nothing, and beyond a few digits the
            // exponent is out of any double's range anyway.
            const bool leadingZero = c == u'0' && (exponent.size() == 1 || exponent.back() == '-' || exponent.back() == '+');
            if (!leadingZero && exponent.size() < 12)
                exponent += char(c.unicode());
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }

    // When every exponent digit was a dropped zero, as in "5E00" or "5E-0", the text ends in e or
    // a sign, and a 0 completes it.
    if (number.back() == 'e' || number.back() == '-' || number.back() == '+')
        number += '0'; // an exponent of zeros only
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    const std::errc ec = result.ec;
    // from_chars reports out of range for both overflow and underflow; a minus right after the e
    // marks underflow, so "1E-400" gives 0 while "1E400" raises Overflow.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error.
        const auto e = number.find('e');
        const bool negativeExponent = e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        if (negativeExponent)
            return 0;
        throw RuntimeError::overflow();
    }
    if (ec != std::errc())
        return 0;
    return value;
}

double roundHalfEven(double value)
{
    // Infinities and NaN pass through unchanged, so toInteger is the one that rejects them.
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    if (fraction > 0.5)
        return floorValue + 1;
    if (fraction < 0.5)
        return floorValue;
    // At an exact half the even neighbour wins: 2.5 has floor 2, even, giving 2; 3.5 gives 4; -2.5
    // has floor -3, odd, giving -2.
    return std::fmod(floorValue, 2.0) == 0 ? floorValue : floorValue + 1;
}

namespace {
template<typename Int>
Int toInteger(double value)
{
    const double rounded = roundHalfEven(value);
    // The negated test also fails for NaN, so NaN raises Overflow; for qint16, 32767.5 rounds to
    // 32768 and overflows, while -32768.5 rounds to -32768 and fits.
    if (!(rounded >= double(std::numeric_limits<Int>::min()) && rounded <= double(std::numeric_limits<Int>::max())))
        throw RuntimeError::overflow();
    return Int(rounded);
}
} // namespace

qint16 toInt16(double value)
{
    return toInteger<qint16>(value);
}

qint32 toInt32(double value)
{
    return toInteger<qint32>(value);
}

namespace {
QString significantText(double value, int digits)
{
    // Negative zero also compares equal to 0, so it is written as 0 with no sign.
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', digits);
    // 'g' gives 1e+07; the classic form is 1E+07, with the locale's point.
    text.replace(u'e', u'E');
    // Only the decimal point is localised; no group separators are ever added.
    const QString point = QLocale::system().decimalPoint();
    if (point != QStringLiteral("."))
        text.replace(u'.', point);
    return text;
}
} // namespace

QString singleText(float value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // The float widens exactly to double, and seven significant digits keep its text short: 0.1f
    // gives 0.1, not its longer double expansion.
    return significantText(double(value), 7);
}

QString doubleText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Fifteen significant digits, the same as singleText but with a longer mantissa.
    return significantText(value, 15);
}

} // namespace NumberText
