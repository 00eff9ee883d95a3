// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "NumberText.h"
#include "RuntimeError.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class tst_NumberText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leadingValue_data();
    void leadingValue();
    void leadingValueOverflow();
    void roundHalfEven_data();
    void roundHalfEven();
    void integerConversion_data();
    void integerConversion();
    void singleText_data();
    void singleText();
    void singleTextUsesLocaleSeparator();
};

// Whitespace rules: leading blanks are skipped, and spaces, tabs and line feeds are skipped inside
// the digits, while a carriage return ends the number. Prefixes: &H and &O in either case read hex
// and octal up to the first digit outside that base. Only a point is a decimal separator, and E or
// D in either case starts an exponent, which is dropped when it has no digits. Text with no
// readable number gives 0.
void tst_NumberText::leadingValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("leading blank, unit after") << " 7px" << 7.0;
    QTest::newRow("blanks inside digits") << "1 2\t3\n4" << 1234.0;
    QTest::newRow("carriage return stops") << "12\r3" << 12.0;
    QTest::newRow("hexadecimal") << "&H10" << 16.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("hexadecimal stops at g") << "&H1G" << 1.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand, other letter") << "&X1" << 0.0;
    QTest::newRow("negative") << "-12" << -12.0;
    QTest::newRow("explicit plus") << "+3" << 3.0;
    QTest::newRow("sign with blank") << "- 5" << -5.0;
    QTest::newRow("decimals") << "12.5" << 12.5;
    QTest::newRow("leading point") << ".25" << 0.25;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma is not a separator") << "1,5" << 1.0;
    QTest::newRow("exponent E") << "1.5E3" << 1500.0;
    QTest::newRow("exponent D, negative") << "25D-1" << 2.5;
    QTest::newRow("exponent lower case") << "2e2" << 200.0;
    QTest::newRow("exponent without digits") << "4E" << 4.0;
    QTest::newRow("exponent sign without digits") << "4E+" << 4.0;
    QTest::newRow("exponent of zeros") << "4E000" << 4.0;
    // An exponent with many leading zeros still reads by its value, 2, giving 100 and no overflow.
    QTest::newRow("long exponent with leading zeros") << "1E0000000000002" << 100.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    // Underflow reads as 0 with no error, unlike the overflow checked in leadingValueOverflow.
    QTest::newRow("underflow reads zero") << "1E-999" << 0.0;
    QTest::newRow("digits then text") << "12abc" << 12.0;
}

void tst_NumberText::leadingValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumberText::leadingValue(text), value);
}

// 1E999 is beyond the largest double, about 1.8E308, so it must raise error 6, "Overflow". The
// QFAIL is reached only if nothing is thrown.
void tst_NumberText::leadingValueOverflow()
{
    try {
        NumberText::leadingValue(u"1E999");
        QFAIL("a value beyond a double's range must raise Overflow");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 6);
        QCOMPARE(error.description(), QStringLiteral("Overflow"));
    }
}

// Exact halves go to the even neighbour, for example 2.5 to 2 and 3.5 to 4, with negatives treated
// the same way. Other values round to the nearest whole number.
void tst_NumberText::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("2.5 to 2") << 2.5 << 2.0;
    QTest::newRow("3.5 to 4") << 3.5 << 4.0;
    QTest::newRow("12.5 to 12") << 12.5 << 12.0;
    QTest::newRow("13.5 to 14") << 13.5 << 14.0;
    QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
    QTest::newRow("-3.5 to -4") << -3.5 << -4.0;
    QTest::newRow("0.49 to 0") << 0.49 << 0.0;
    QTest::newRow("0.51 to 1") << 0.51 << 1.0;
    QTest::newRow("26.5 to 26") << 26.5 << 26.0;
}

void tst_NumberText::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(NumberText::roundHalfEven(value), rounded);
}

// A value fits 16 bits when it rounds half-even into -32768..32767. 32767.5 rounds to the even
// 32768 and overflows, while -32768.4 rounds to -32768 and fits. NaN and infinity overflow both
// widths.
void tst_NumberText::integerConversion_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<bool>("fits32");
    QTest::newRow("zero") << 0.0 << true << true;
    QTest::newRow("16-bit top") << 32767.0 << true << true;
    QTest::newRow("16-bit bottom") << -32768.0 << true << true;
    QTest::newRow("rounds up past 16 bits") << 32767.5 << false << true;
    QTest::newRow("rounds down into 16 bits") << -32768.4 << true << true;
    QTest::newRow("just past 16 bits") << 32768.0 << false << true;
    QTest::newRow("32-bit top") << 2147483647.0 << false << true;
    QTest::newRow("past 32 bits") << 2147483648.0 << false << false;
    QTest::newRow("not a number") << std::nan("") << false << false;
    QTest::newRow("infinity") << HUGE_VAL << false << false;
}

void tst_NumberText::integerConversion()
{
    QFETCH(double, value);
    QFETCH(bool, fits16);
    QFETCH(bool, fits32);
    // True only for a RuntimeError numbered Overflow. A call that returns, or a RuntimeError with
    // another number, counts as fitting.
    auto overflows = [](auto convert) {
        try {
            convert();
            return false;
        } catch (const RuntimeError &error) {
            return error.number() == RuntimeError::Overflow;
        }
    };
    QCOMPARE(!overflows([&] { NumberText::toInt16(value); }), fits16);
    QCOMPARE(!overflows([&] { NumberText::toInt32(value); }), fits32);
    // When the value fits, the 16-bit result must equal the half-even rounding, so the conversion
    // rounds the same way.
    if (fits16)
        QCOMPARE(double(NumberText::toInt16(value)), NumberText::roundHalfEven(value));
}

// Values are printed with up to seven significant digits, so 0.1f gives "0.1". Beyond that range
// exponent form is used, with a sign and two exponent digits, as in "1E+07".
void tst_NumberText::singleText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 45.0f << "45";
    QTest::newRow("half") << 12.5f << "12.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative") << -3.25f << "-3.25";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    QTest::newRow("rounded to seven digits") << 0.1f << "0.1";
    QTest::newRow("third") << (1.0f / 3.0f) << "0.3333333";
    QTest::newRow("exponent") << 1.0e7f << "1E+07";
    QTest::newRow("small exponent") << 1.5e-7f << "1.5E-07";
}

void tst_NumberText::singleText()
{
    // The default locale is set to C, but the expected separator is taken from the system locale,
    // so singleText must follow the system locale and not the default.
    QLocale::setDefault(QLocale::c());
    QFETCH(float, value);
    QFETCH(QString, text);
    if (QLocale::system().decimalPoint() != QStringLiteral("."))
        text.replace(u'.', QLocale::system().decimalPoint());
    QCOMPARE(NumberText::singleText(value), text);
}

// A whole number must print without the separator, and 12.5 must print with it.
void tst_NumberText::singleTextUsesLocaleSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    QVERIFY(NumberText::singleText(12.5f).contains(point));
    QVERIFY(!NumberText::singleText(45.0f).contains(point));
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
