// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "QuillonCodeWriter.h"

#include "OleColor.h"
#include "Picture.h"
#include "Quillon.h"
#include "SharedFont.h"

#include <QMetaEnum>
#include <QMetaProperty>

using QuillonCtl::Quillon;

namespace {

/// The classic names of the system colours, by index.
constexpr const char *SystemColorNames[] = {
    "ScrollBar",        "Desktop",         "ActiveTitleBar",       "InactiveTitleBar",     "MenuBar",
    "WindowBackground", "WindowFrame",     "MenuText",             "WindowText",           "TitleBarText",
    "ActiveBorder",     "InactiveBorder",  "ApplicationWorkspace", "Highlight",            "HighlightText",
    "ButtonFace",       "ButtonShadow",    "GrayText",             "ButtonText",           "InactiveTitleBarText",
    "ButtonHighlight",  "ButtonDarkShadow", "ButtonLight",         "InfoText",             "InfoBackground",
};

/// Properties that are state or identity rather than settings.
bool isSkipped(const char *name)
{
    return qstrcmp(name, "Redraw") == 0 || qstrcmp(name, "hWnd") == 0;
}

/// The setter of a property: "set" and the name, but for the two whose
/// C++ names differ from their property names.
QString setterOf(const char *property)
{
    // Every other property maps straight to "set" plus its name, so BackColor gives setBackColor.
    if (qstrcmp(property, "Font") == 0)
        return QStringLiteral("setSharedFont");
    if (qstrcmp(property, "OLEDropMode") == 0)
        return QStringLiteral("setOleDropMode");
    return QStringLiteral("set") + QLatin1String(property);
}

QString statement(const QString &variable, const QString &setter, const QString &argument)
{
    // For example, ("button", "setCaption", "x") gives "button->setCaption(x);" and a line break.
    return QStringLiteral("%1->%2(%3);\n").arg(variable, setter, argument);
}

QString pictureKind(Picture::Kind kind)
{
    switch (kind) {
    case Picture::Kind::Bitmap:
        return QStringLiteral("bitmap");
    case Picture::Kind::Icon:
        return QStringLiteral("icon");
    case Picture::Kind::Metafile:
        return QStringLiteral("metafile");
    case Picture::Kind::Gif:
        return QStringLiteral("GIF picture");
    case Picture::Kind::Jpeg:
        return QStringLiteral("JPEG picture");
    case Picture::Kind::None:
        break;
    }
    // Kind::None, and any value the switch does not name, falls through to the generic word.
    return QStringLiteral("picture");
}

QString pictureComment(const QString &variable, const QString &setter, const Picture &picture)
{
    const QSize size = picture.pixelSize();
    // A 32 by 32 icon set through setPicture gives "//
    // button->setPicture(PictureLoader::load(path)); // a 32 x 32 icon".
    return QStringLiteral("// %1->%2(PictureLoader::load(path)); // a %3 x %4 %5\n")
        .arg(variable, setter)
        .arg(size.width())
        .arg(size.height())
        .arg(pictureKind(picture.kind()));
}

QString fontStatements(const QString &variable, const SharedFont &font)
{
    // Name, size and bold go into the one create call. Italic, underline and strikethrough each
    // add a line only when true, and a false one writes nothing.
    QString code = statement(variable, QStringLiteral("setSharedFont"),
                             QStringLiteral("SharedFont::create(%1, %2, %3)")
                                 .arg(QuillonCodeWriter::stringLiteral(font.Name()))
                                 .arg(font.Size())
                                 .arg(font.Bold() ? QStringLiteral("true") : QStringLiteral("false")));
    // The later setters act on the font the create call just attached, written as
    // "button->sharedFont()".
    const QString holder = variable + QStringLiteral("->sharedFont()");
    if (font.Italic())
        code += statement(holder, QStringLiteral("setItalic"), QStringLiteral("true"));
    if (font.Underline())
        code += statement(holder, QStringLiteral("setUnderline"), QStringLiteral("true"));
    if (font.Strikethrough())
        code += statement(holder, QStringLiteral("setStrikethrough"), QStringLiteral("true"));
    return code;
}

/// The C++ of one property's value, or an empty text for a type this
/// writer does not know.
QString valueExpression(const QMetaProperty &property, const QVariant &value)
{
    if (property.isEnumType()) {
        const QMetaEnum enumeration = property.enumerator();
        return QStringLiteral("Quillon::") + QLatin1String(enumeration.valueToKey(value.toInt()));
    }
    // Colour values are plain 32-bit numbers to the meta-object system;
    // every colour property of the control is named ...Color.
    if (QByteArray(property.name()).endsWith("Color"))
        return QuillonCodeWriter::colorExpression(value.value<OleColor::Value>());
    // Short, Int and UInt all pass through toLongLong, so an unsigned value above the int range,
    // such as 4000000000, is written as that positive number.
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UInt:
        return QString::number(value.toLongLong());
    case QMetaType::QString:
        return QuillonCodeWriter::stringLiteral(value.toString());
    default:
        // The empty text makes propertyStatements write no line at all for that property.
        return QString();
    }
}

QString propertyStatements(const QString &variable, const QMetaProperty &property, const QVariant &value)
{
    const QString setter = setterOf(property.name());
    // The name is checked as well, so that only Font goes through fontStatements. A null font
    // writes nothing.
    if (value.canConvert<FontRef>() && qstrcmp(property.name(), "Font") == 0) {
        const FontRef font = value.value<FontRef>();
        return font ? fontStatements(variable, *font) : QString();
    }
    if (value.metaType() == QMetaType::fromType<Picture>())
        return pictureComment(variable, setter, value.value<Picture>());
    const QString expression = valueExpression(property, value);
    return expression.isEmpty() ? QString() : statement(variable, setter, expression);
}

bool sameValue(const QMetaProperty &property, const QVariant &value, const QVariant &fallback)
{
    if (qstrcmp(property.name(), "Font") == 0) {
        const FontRef font = value.value<FontRef>();
        const FontRef other = fallback.value<FontRef>();
        // Fonts are compared by content, not by reference. A null font on either side counts as
        // different, so the property is passed on to propertyStatements.
        return font && other && font->sameAs(*other);
    }
    return value == fallback;
}

} // namespace

namespace QuillonCodeWriter {

QString statementsFor(const Quillon &button, const QString &variable)
{
    // A default-constructed control supplies each property's default, so the defaults always come
    // from the control itself.
    const Quillon fresh;
    const QMetaObject *meta = &Quillon::staticMetaObject;
    QString code = QStringLiteral("// %1, as it stands (using QuillonCtl::Quillon)\n")
                       .arg(button.objectName().isEmpty() ? QStringLiteral("Quillon button") : button.objectName());
    // Starting at propertyOffset covers only the properties Quillon declares itself, not those
    // inherited from QWidget and its bases.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Read-only properties could not be set by the written code.
        if (!property.isWritable() || isSkipped(property.name()))
            continue;
        const QVariant value = property.read(&button);
        // Unchanged values are left out, so the output holds only what differs from a new control.
        if (sameValue(property, value, property.read(&fresh)))
            continue;
        code += propertyStatements(variable, property, value);
    }
    return code;
}

QString stringLiteral(const QString &text)
{
    QString body;
    body.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            body += QStringLiteral("\\\\");
            break;
        case '"':
            body += QStringLiteral("\\\"");
            break;
        case '\r':
            body += QStringLiteral("\\r");
            break;
        case '\n':
            body += QStringLiteral("\\n");
            break;
        case '\t':
            body += QStringLiteral("\\t");
            break;
        default:
            // Other control characters and DEL become three-digit octal escapes, so U+0001 gives
            // "\001". With the full three digits, a digit that follows in the text cannot be read
            // as part of the escape.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                body += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
            else
                body += c;
        }
    }
    return QStringLiteral("QStringLiteral(\"%1\")").arg(body);
}

QString colorExpression(quint32 value)
{
    // For a system-colour reference, the low byte is the index into SystemColorNames.
    const quint32 index = value & 0xFFu;
    // A reference is named only when no bits lie between the top bit and the low byte, and its
    // index is one of the 25 names. For example, 0x8000000F has index 15 and gives
    // "OleColor::ButtonFace".
    if (OleColor::isSystemReference(value) && value <= 0x800000FFu && index < std::size(SystemColorNames))
        return QStringLiteral("OleColor::") + QLatin1String(SystemColorNames[index]);
    // Other references and values with bits above the low 24 are written raw as eight hex digits,
    // so 0x1000000 gives "OleColor::Value(0x01000000)".
    if (OleColor::isSystemReference(value) || value > 0xFFFFFFu)
        return QStringLiteral("OleColor::Value(0x%1)")
            .arg(QString::number(value, 16).toUpper().rightJustified(8, QLatin1Char('0')));
    // The low byte is red, then green, then blue, so 0x00FF8000 gives "OleColor::rgb(0, 128,
    // 255)".
    return QStringLiteral("OleColor::rgb(%1, %2, %3)").arg(value & 0xFF).arg((value >> 8) & 0xFF).arg((value >> 16) & 0xFF);
}

} // namespace QuillonCodeWriter
