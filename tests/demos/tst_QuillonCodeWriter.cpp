// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "OleColor.h"
#include "Picture.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "QuillonCodeWriter.h"
#include "SharedFont.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTest>

using QuillonCtl::Quillon;

namespace {

/// The system colours by the names the generated code uses, written out
/// here so the test does not take them from the code under test.
const QHash<QString, OleColor::Value> &systemColors()
{
    // Built once, on the first call; each key is the text after "OleColor::" in a generated
    // expression, so a name the writer uses but this table lacks makes evaluate return nothing and
    // the statement fail.
    static const QHash<QString, OleColor::Value> colors = {
        {QStringLiteral("ButtonFace"), OleColor::ButtonFace},     {QStringLiteral("ButtonText"), OleColor::ButtonText},
        {QStringLiteral("Highlight"), OleColor::Highlight},       {QStringLiteral("Desktop"), OleColor::Desktop},
        {QStringLiteral("InfoBackground"), OleColor::InfoBackground},
        {QStringLiteral("ButtonShadow"), OleColor::ButtonShadow}, {QStringLiteral("ButtonDarkShadow"), OleColor::ButtonDarkShadow},
        {QStringLiteral("ButtonHighlight"), OleColor::ButtonHighlight}, {QStringLiteral("ButtonLight"), OleColor::ButtonLight},
        {QStringLiteral("WindowText"), OleColor::WindowText},     {QStringLiteral("ScrollBar"), OleColor::ScrollBar},
    };
    return colors;
}

/// Reads a C++ string literal as the compiler would: QStringLiteral("...").
QString unescape(const QString &literal)
{
    // Drops the 16 characters of QStringLiteral(" and the closing "), 18 in all:
    // QStringLiteral("ab"), 20 characters long, leaves ab.
    const QString body = literal.mid(16, literal.size() - 18);
    QString text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body.at(i) != QLatin1Char('\\')) {
            text += body.at(i);
            continue;
        }
        // A backslash must have a character after it; r, n and t give their control characters, a
        // digit starts an octal escape, and any other character, such as a quote or a backslash,
        // stands for itself.
        const QChar next = body.at(++i);
        if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next.isDigit()) {
            // Exactly three octal digits are read: \0017 gives 001, which is 1; i moves past the
            // two extra digits, and the loop then reads 7 as plain text.
            text += QChar(body.mid(i, 3).toUShort(nullptr, 8));
            i += 2;
        } else
            text += next;
    }
    return text;
}

/// The value of one argument of the generated code.
QVariant evaluate(const QString &expression)
{
    static const QRegularExpression rgb(QStringLiteral(R"(^OleColor::rgb\((\d+), (\d+), (\d+)\)$)"));
    static const QRegularExpression rawColor(QStringLiteral(R"(^OleColor::Value\(0x([0-9A-F]{8})\)$)"));
    // Forms are tried in order and the first that fits gives the value; an argument that fits none
    // yields an invalid QVariant, which runStatements reports as a failure.
    if (expression == QLatin1String("true") || expression == QLatin1String("false"))
        return expression == QLatin1String("true");
    if (expression.startsWith(QLatin1String("QStringLiteral(\"")))
        return unescape(expression);
    if (expression.startsWith(QLatin1String("Quillon::"))) {
        // The key is the name after "Quillon::", nine characters, looked up in every enumeration
        // Quillon's meta-object declares; the first enumeration that knows it gives the value.
        const QByteArray key = expression.mid(9).toLatin1();
        for (int e = 0; e < Quillon::staticMetaObject.enumeratorCount(); ++e) {
            bool ok = false;
            const int value = Quillon::staticMetaObject.enumerator(e).keyToValue(key.constData(), &ok);
            if (ok)
                return value;
        }
        return {};
    }
    if (const auto match = rgb.match(expression); match.hasMatch())
        return QVariant::fromValue(OleColor::rgb(match.captured(1).toInt(), match.captured(2).toInt(),
                                                 match.captured(3).toInt()));
    // The raw form needs exactly eight upper-case hex digits, as in OleColor::Value(0x80000019).
    if (const auto match = rawColor.match(expression); match.hasMatch())
        return QVariant::fromValue(OleColor::Value(match.captured(1).toUInt(nullptr, 16)));
    if (expression.startsWith(QLatin1String("OleColor::")) && systemColors().contains(expression.mid(10)))
        return QVariant::fromValue(systemColors().value(expression.mid(10)));
    // Last, a plain integer with an optional sign, such as -12 or 250.
    bool ok = false;
    const int number = expression.toInt(&ok);
    return ok ? QVariant(number) : QVariant();
}

/// Runs the generated statements on `target`, as a compiler and the
/// program would; fails the test on a statement it cannot read.
void runStatements(const QString &code, Quillon *target)
{
    // A setter call captures the setter's name and its whole argument text; it would also match
    // the setSharedFont line, so the font patterns are tried before it.
    static const QRegularExpression call(QStringLiteral(R"(^button->(set\w+)\((.*)\);$)"));
    static const QRegularExpression fontCall(
        QStringLiteral(R"(^button->setSharedFont\(SharedFont::create\((QStringLiteral\(".*"\)), ([\d.]+), (true|false)\)\);$)"));
    static const QRegularExpression fontAttribute(QStringLiteral(R"(^button->sharedFont\(\)->(set\w+)\(true\);$)"));
    for (const QString &line : code.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("//")))
            continue;
        if (const auto match = fontCall.match(line); match.hasMatch()) {
            target->setSharedFont(SharedFont::create(unescape(match.captured(1)), match.captured(2).toDouble(),
                                                     match.captured(3) == QLatin1String("true")));
            continue;
        }
        if (const auto match = fontAttribute.match(line); match.hasMatch()) {
            // setItalic(true) sets the font's Italic property.
            QVERIFY(target->sharedFont()->setProperty(match.captured(1).mid(3).toLatin1().constData(), true));
            continue;
        }
        const auto match = call.match(line);
        // QVERIFY2 and QFAIL return from this function only, so the calling test goes on after a
        // failure here, with the failure already recorded.
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const QVariant value = evaluate(match.captured(2));
        QVERIFY2(value.isValid(), qPrintable(line));
        try {
            // The property name is the setter's name without "set", so setBorderWidth sets
            // BorderWidth; an exception for a rejected value becomes a failure that quotes the
            // line.
            QuillonCtl::setPropertyByName(target, match.captured(1).mid(3), value);
        } catch (const std::exception &error) {
            QFAIL(qPrintable(line + QStringLiteral(": ") + QString::fromUtf8(error.what())));
        }
    }
}

} // namespace

// Checks the writer both ways: the exact text it writes, and that running that text rebuilds a
// button equal to the one it came from.
class tst_QuillonCodeWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aNewButtonNeedsNoStatements();
    void generatedCodeRecreatesTheButton();
    void picturesAreNamedInComments();
    void stringLiterals_data();
    void stringLiterals();
    void colors_data();
    void colors();
};

void tst_QuillonCodeWriter::aNewButtonNeedsNoStatements()
{
    const Quillon button;
    // A button with nothing changed from its defaults gives a single non-empty line, and that line
    // is a comment.
    const QStringList lines = QuillonCodeWriter::statementsFor(button).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(QLatin1String("//")));
}

void tst_QuillonCodeWriter::generatedCodeRecreatesTheButton()
{
    Quillon original;
    // The caption holds a line break, an ampersand, quotes, a backslash and a percent sign, and
    // the tag below holds a tab, so each escape the writer makes is run back through unescape.
    original.setCaption(QStringLiteral("Quillon\r\nVersion &5 \"beta\" \\ 100%"));
    original.setBorderStyle(Quillon::qlxbyEllipse);
    original.setStyle(Quillon::qlxbsChecked);
    original.setChecked(true);
    original.setFocusStyle(Quillon::qlxfsAroundText);
    original.setCaptionAlignment(Quillon::qlxaxBottomRight);
    original.setBackColor(OleColor::rgb(255, 128, 0));
    original.setForeColor(OleColor::Highlight);
    original.setBorderColor(OleColor::ButtonDarkShadow);
    original.setBorderWidth(7);
    original.setCaptionOffsetX(-12);
    original.setPushTimerInterval(250);
    // Flipped from whatever the default is, so the value differs from a new button's and a
    // statement must be written for it.
    original.setWordWrap(!original.wordWrap());
    original.setFirePushTimer(true);
    original.setOleDropMode(Quillon::qlxOLEDropManual);
    original.setEnabled(false);
    original.setTag(QStringLiteral("Tabbed\there"));
    FontRef font = SharedFont::create(QStringLiteral("DejaVu Sans"), 12, true);
    font->setItalic(true);
    font->setUnderline(true);
    original.setSharedFont(font);

    const QString code = QuillonCodeWriter::statementsFor(original);
    QVERIFY2(code.contains(QLatin1String("button->setBorderStyle(Quillon::qlxbyEllipse);")), qPrintable(code));
    QVERIFY2(code.contains(QLatin1String("button->setForeColor(OleColor::Highlight);")), qPrintable(code));
    QVERIFY2(code.contains(QLatin1String("button->setBackColor(OleColor::rgb(255, 128, 0));")), qPrintable(code));

    Quillon copy;
    runStatements(code, &copy);
    const QMetaObject *meta = &Quillon::staticMetaObject;
    // Starting at propertyOffset compares only the properties Quillon itself declares, not those
    // it inherits; hWnd is skipped.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (qstrcmp(property.name(), "hWnd") == 0)
            continue;
        if (qstrcmp(property.name(), "Font") == 0) {
            // The font must equal the original's yet be a separate object, so the generated code
            // makes a new font rather than sharing the old one.
            QVERIFY(copy.sharedFont()->sameAs(*original.sharedFont()));
            QVERIFY(copy.sharedFont() != original.sharedFont());
            continue;
        }
        QCOMPARE(property.read(&copy), property.read(&original));
    }
}

void tst_QuillonCodeWriter::picturesAreNamedInComments()
{
    Quillon button;
    QImage image(32, 24, QImage::Format_ARGB32);
    image.fill(Qt::red);
    button.setHoverPicture(Picture::fromImage(image, Picture::Kind::Bitmap));
    const QString code = QuillonCodeWriter::statementsFor(button);
    // A picture is not written as code: it appears only as a commented-out call naming its kind
    // and size, 32 x 24 here, and the main picture, left unset, gets no line.
    QVERIFY2(code.contains(QLatin1String("// button->setHoverPicture(PictureLoader::load(path)); // a 32 x 24 bitmap")),
             qPrintable(code));
    QVERIFY(!code.contains(QLatin1String("setPicture(")));
}

void tst_QuillonCodeWriter::stringLiterals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain with access key") << QStringLiteral("&Close") << QStringLiteral("QStringLiteral(\"&Close\")");
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("QStringLiteral(\"a\\r\\nb\\rc\\nd\")");
    // The text say "\" becomes say \"\\\": each quote and the backslash get a backslash before
    // them.
    QTest::newRow("quote and backslash") << QStringLiteral("say \"\\\"") << QStringLiteral("QStringLiteral(\"say \\\"\\\\\\\"\")");
    // Character 1 followed by 7 is written with three octal digits, \001, so the 7 is not read as
    // part of the escape.
    QTest::newRow("control character") << QString(QChar(1)) + QStringLiteral("7") << QStringLiteral("QStringLiteral(\"\\0017\")");
    QTest::newRow("empty") << QString() << QStringLiteral("QStringLiteral(\"\")");
}

void tst_QuillonCodeWriter::stringLiterals()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(QuillonCodeWriter::stringLiteral(text), literal);
    // Reading the expected literal back with unescape gives the text again, so the test's own
    // reader agrees with the writer.
    QCOMPARE(unescape(literal), text);
}

void tst_QuillonCodeWriter::colors_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("expression");
    // The low byte is red: 0x0000FF is rgb(255, 0, 0) and 0xFF0000 is rgb(0, 0, 255).
    QTest::newRow("red low byte") << quint32(0x0000FF) << QStringLiteral("OleColor::rgb(255, 0, 0)");
    QTest::newRow("blue high byte") << quint32(0xFF0000) << QStringLiteral("OleColor::rgb(0, 0, 255)");
    QTest::newRow("button face") << quint32(0x8000000F) << QStringLiteral("OleColor::ButtonFace");
    // System colours start at 0x80000000 with ScrollBar; 0x8000000F is ButtonFace and 0x80000018
    // InfoBackground, while 0x80000019, past the named colours, is written raw like 0x12345678.
    QTest::newRow("first system colour") << quint32(0x80000000) << QStringLiteral("OleColor::ScrollBar");
    QTest::newRow("tooltip background") << quint32(0x80000018) << QStringLiteral("OleColor::InfoBackground");
    QTest::newRow("reference past the names") << quint32(0x80000019) << QStringLiteral("OleColor::Value(0x80000019)");
    QTest::newRow("not a colour") << quint32(0x12345678) << QStringLiteral("OleColor::Value(0x12345678)");
}

void tst_QuillonCodeWriter::colors()
{
    QFETCH(quint32, value);
    QFETCH(QString, expression);
    QCOMPARE(QuillonCodeWriter::colorExpression(value), expression);
}

// Makes the application and runs the private slots; the moc file is included because the Q_OBJECT
// class is declared in this source.
QTEST_MAIN(tst_QuillonCodeWriter)
#include "tst_QuillonCodeWriter.moc"
