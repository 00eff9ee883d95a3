// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PropertyAccess.h"

#include "NumberText.h"
#include "OleColor.h"
#include "Picture.h"
#include "PropertyTable.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "SharedFont.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QMetaProperty>
#include <QPixmap>

#include <atomic>
#include <cmath>
#include <limits>

namespace QuillonCtl {
namespace {

// Error 91 is what both entry points raise for a null target.
RuntimeError objectNotSet()
{
    return RuntimeError(91, QStringLiteral("Object variable or With block variable not set"));
}

// The numeric meta types count as numbers here, and so does Qt::CheckState, which has its own meta
// type. Bool and strings do not count.
bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return value.metaType() == QMetaType::fromType<Qt::CheckState>();
    }
}

/// A text that is a number and nothing else (blanks around it allowed).
bool numberFromText(const QString &text, double &out)
{
    bool ok = false;
    // The C locale makes parsing independent of the user's settings. " 12 " gives 12, while "1,5"
    // and an empty text fail.
    out = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

/// The numeric value of a variant the classic way: True is -1, a check
/// state is its number, a numeric text its value; anything else is a type
/// mismatch.
double numericValue(const QVariant &value)
{
    // Booleans are handled before anything else because True must come out as -1, the classic
    // value.
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    // Check states are tested before isNumber(), which also accepts them, so they always take this
    // path.
    if (value.metaType() == QMetaType::fromType<Qt::CheckState>())
        return double(value.value<Qt::CheckState>());
    if (isNumber(value))
        return value.toDouble();
    if (value.metaType().id() == QMetaType::QString) {
        double number = 0;
        if (numberFromText(value.toString(), number))
            return number;
    }
    throw RuntimeError::typeMismatch();
}

bool booleanValue(const QVariant &value)
{
    // "True" and "False" are matched in any case, with surrounding blanks ignored. Any other text
    // goes through numericValue(), so "0" is False and "abc" is a type mismatch.
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    const double number = numericValue(value);
    // A NaN is reported as a type mismatch instead of being treated as non-zero, which would make
    // it True.
    if (std::isnan(number))
        throw RuntimeError::typeMismatch();
    return number != 0;
}

/// A whole number for a property that takes [minimum, maximum] and is
/// stored in a type of [typeMinimum, typeMaximum]. A value beyond a bound
/// of the property that is tighter than its type's is an invalid value
/// (380): a negative size, a border too wide to draw. Beyond the type it
/// is an overflow (6).
qint64 wholeValue(const QVariant &value, qint64 minimum, qint64 maximum, qint64 typeMinimum, qint64 typeMaximum)
{
    // Rounding happens before the bounds are checked, so the bounds apply to the rounded number:
    // 2.5 gives 2 and 3.5 gives 4. For BorderWidth (0 to 100), 100.4 rounds to 100 and passes.
    const double rounded = NumberText::roundHalfEven(numericValue(value));
    if (std::isnan(rounded))
        throw RuntimeError::overflow();
    // A property bound is checked only when it is tighter than its type's bound. BorderWidth with
    // 101, or even 40000, gives 380 because this test runs first. CaptionOffsetX (-32768 to 32767)
    // with 40000 gives 6.
    if ((minimum > typeMinimum && rounded < double(minimum)) || (maximum < typeMaximum && rounded > double(maximum)))
        throw RuntimeError::invalidPropertyValue();
    // Infinities fail this test as well, so they raise overflow.
    if (rounded < double(typeMinimum) || rounded > double(typeMaximum))
        throw RuntimeError::overflow();
    return qint64(rounded);
}

// A QColor is converted directly. A Boolean is refused outright, even though numericValue() would
// accept it as -1.
OleColor::Value colorValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QColor)
        return OleColor::fromQColor(value.value<QColor>());
    if (value.metaType().id() == QMetaType::Bool)
        throw RuntimeError::typeMismatch();
    // Colour values arrive signed (&H8000000F is negative as a Long) or
    // unsigned; both name the same 32 bits.
    const qint64 whole = wholeValue(value, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max(),
                                    std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max());
    // Only the low 32 bits are kept, so a signed value and its unsigned twin become the same
    // colour; for example, -1 becomes 0xFFFFFFFF.
    const auto color = OleColor::Value(quint32(whole & 0xFFFFFFFF));
    // A value that OleColor::translate cannot resolve raises 380, and the property is not touched.
    PropertyTable::checkColor(color);
    return color;
}

QString textValue(const QVariant &value)
{
    // An empty variant gives an empty text. Double and Float go through NumberText rather than
    // QVariant's own text form. Any other type is used only if it is numeric or convertible to a
    // string; otherwise it is error 13.
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return NumberText::doubleText(value.toDouble());
    case QMetaType::Float:
        return NumberText::singleText(value.toFloat());
    default:
        if (isNumber(value) || value.canConvert<QString>())
            return value.toString();
        throw RuntimeError::typeMismatch();
    }
}

FontRef fontValue(const QVariant &value)
{
    // Only an actual FontRef passes this test. A null FontRef is an invalid value (380), not a
    // type mismatch.
    if (value.canConvert<FontRef>() && value.metaType() == QMetaType::fromType<FontRef>()) {
        FontRef font = value.value<FontRef>();
        if (!font)
            throw RuntimeError::invalidPropertyValue();
        return font;
    }
    // A plain QFont is wrapped in a new shared font.
    if (value.metaType().id() == QMetaType::QFont)
        return SharedFont::fromQFont(value.value<QFont>());
    throw RuntimeError::typeMismatch();
}

::Picture pictureValue(const QVariant &value)
{
    // An empty variant clears the picture.
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<::Picture>())
        return value.value<::Picture>();
    // QImage and QPixmap values are wrapped as pictures of the Bitmap kind.
    if (value.metaType().id() == QMetaType::QImage)
        return ::Picture::fromImage(value.value<QImage>(), ::Picture::Kind::Bitmap);
    if (value.metaType().id() == QMetaType::QPixmap)
        return ::Picture::fromImage(value.value<QPixmap>().toImage(), ::Picture::Kind::Bitmap);
    throw RuntimeError::typeMismatch();
}

/// The button's own conversion, by the kind of the property.
QVariant convertForButton(const PropertyInfo &info, const QVariant &value)
{
    // Enumerations are checked against the table's range inside int bounds, and Integers inside
    // qint16 bounds. A table range tighter than the type therefore gives 380, and the type's own
    // limits give 6.
    switch (info.kind) {
    case PropertyKind::Boolean:
        return QVariant(booleanValue(value));
    case PropertyKind::Color:
        return QVariant::fromValue<OleColor::Value>(colorValue(value));
    case PropertyKind::Font:
        return QVariant::fromValue(fontValue(value));
    case PropertyKind::Picture:
        return QVariant::fromValue(pictureValue(value));
    case PropertyKind::Enumeration:
        return QVariant(int(wholeValue(value, info.minimum, info.maximum, std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max())));
    case PropertyKind::Integer:
        return QVariant::fromValue<qint16>(qint16(wholeValue(value, info.minimum, info.maximum,
                                                             std::numeric_limits<qint16>::min(),
                                                             std::numeric_limits<qint16>::max())));
    case PropertyKind::Text:
        return QVariant(textValue(value));
    // Handle properties have no conversion and end in 438. The read-only check in
    // setPropertyByName already stops hWnd before this point.
    case PropertyKind::Handle:
        break;
    }
    throw RuntimeError::noSuchMember();
}

// The property's bounds here are its type's own bounds, so a value out of range always raises
// overflow (6) and never 380.
template<typename T>
QVariant wholeOf(const QVariant &value)
{
    return QVariant::fromValue<T>(T(wholeValue(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                               std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
}

/// Conversion for a property of any other class, by its meta type.
QVariant convertForProperty(const QMetaProperty &property, const QVariant &value)
{
    // Text is tried first as key names; keysToValue also accepts "A|B" for flags. When that fails,
    // the value is read as a number.
    if (property.isEnumType()) {
        const QMetaEnum enumeration = property.enumerator();
        if (value.metaType().id() == QMetaType::QString) {
            bool ok = false;
            const int keyed = enumeration.keysToValue(value.toString().toLatin1().constData(), &ok);
            if (ok)
                return QVariant(keyed);
        }
        const auto number = int(wholeValue(value, std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max()));
        // A flag value passes when valueToKeys finds at least one key for it, or when it is 0. A
        // plain enumeration needs an exact key; anything else is 380.
        const bool known = enumeration.isFlag() ? enumeration.valueToKeys(number).size() > 0 || number == 0
                                                : enumeration.valueToKey(number) != nullptr;
        if (!known)
            throw RuntimeError::invalidPropertyValue();
        return QVariant(number);
    }
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return QVariant(booleanValue(value));
    case QMetaType::Short:
        return wholeOf<qint16>(value);
    case QMetaType::UShort:
        return wholeOf<quint16>(value);
    case QMetaType::Int:
        return wholeOf<qint32>(value);
    case QMetaType::UInt:
        return wholeOf<quint32>(value);
    case QMetaType::LongLong:
        return wholeOf<qint64>(value);
    case QMetaType::Double:
        return QVariant(numericValue(value));
    case QMetaType::Float:
        return QVariant(float(numericValue(value)));
    case QMetaType::QString:
        return QVariant(textValue(value));
    case QMetaType::QColor:
        // A QColor passes unchanged. Anything else is read as a colour value and then turned into
        // a QColor.
        if (value.metaType().id() == QMetaType::QColor)
            return value;
        return QVariant(OleColor::toQColor(colorValue(value)));
    case QMetaType::QFont:
        if (value.metaType().id() == QMetaType::QFont)
            return value;
        return QVariant(fontValue(value)->toQFont());
    default:
        break;
    }
    // For any other meta type, a value of the exact type passes, otherwise QVariant::convert is
    // tried. An empty variant is never converted and raises 13.
    if (value.metaType() == property.metaType())
        return value;
    QVariant converted = value;
    if (value.isValid() && converted.convert(property.metaType()))
        return converted;
    throw RuntimeError::typeMismatch();
}

/// The most derived class's property of that name wins over inherited
/// ones (a button's "Enabled" over QWidget's "enabled").
QMetaProperty findProperty(const QMetaObject *metaObject, const QString &name)
{
    // The walk goes from the most derived class upward, scanning only each class's own properties
    // from propertyOffset(). The first case-insensitive match wins.
    for (const QMetaObject *m = metaObject; m; m = m->superClass()) {
        for (int i = m->propertyOffset(); i < m->propertyCount(); ++i) {
            const QMetaProperty property = m->property(i);
            if (name.compare(QLatin1StringView(property.name()), Qt::CaseInsensitive) == 0)
                return property;
        }
    }
    return {};
}

QByteArray findDynamicProperty(const QObject *target, const QString &name)
{
    // The stored spelling is returned, so setProperty() updates the existing dynamic property
    // instead of adding one with a different case.
    const QList<QByteArray> names = target->dynamicPropertyNames();
    for (const QByteArray &dynamicName : names) {
        if (name.compare(QString::fromLatin1(dynamicName), Qt::CaseInsensitive) == 0)
            return dynamicName;
    }
    return {};
}

} // namespace

void setPropertyByName(QObject *target, const QString &name, const QVariant &value)
{
    if (!target)
        throw objectNotSet();
    // For the button, names listed in the table get the table's conversion and range checks. Names
    // missing from the table fall through to the generic search.
    if (qobject_cast<Quillon *>(target)) {
        if (const PropertyInfo *info = PropertyTable::find(name)) {
            if (info->readOnly)
                throw RuntimeError::noSuchMember();
            const QVariant converted = convertForButton(*info, value);
            const QMetaObject *metaObject = target->metaObject();
            // The meta property is looked up by the table's exact spelling, because
            // indexOfProperty() is case-sensitive.
            const QMetaProperty property = metaObject->property(metaObject->indexOfProperty(info->name));
            // Every conversion error is thrown before write() is called, so a failure leaves the
            // property as it was.
            if (!property.write(target, converted))
                throw RuntimeError::typeMismatch();
            return;
        }
    }
    const QMetaProperty property = findProperty(target->metaObject(), name);
    if (property.isValid()) {
        if (!property.isWritable())
            throw RuntimeError::noSuchMember();
        const QVariant converted = convertForProperty(property, value);
        if (!property.write(target, converted))
            throw RuntimeError::typeMismatch();
        return;
    }
    // Only an existing dynamic property is set, and its value is stored unconverted. An unknown
    // name raises 438, so no new property is ever created here.
    const QByteArray dynamicName = findDynamicProperty(target, name);
    if (dynamicName.isEmpty())
        throw RuntimeError::noSuchMember();
    target->setProperty(dynamicName.constData(), value);
}

QVariant propertyByName(const QObject *target, const QString &name)
{
    if (!target)
        throw objectNotSet();
    // Reading uses the same case-insensitive meta-property search as writing, but it does not
    // consult the button's table.
    const QMetaProperty property = findProperty(target->metaObject(), name);
    if (property.isValid() && property.isReadable()) {
        const QVariant value = property.read(target);
        // Enumerations are returned as a plain int rather than as the enum type.
        if (property.isEnumType())
            return QVariant(value.toInt());
        return value;
    }
    const QByteArray dynamicName = findDynamicProperty(target, name);
    if (dynamicName.isEmpty())
        throw RuntimeError::noSuchMember();
    return target->property(dynamicName.constData());
}

qint32 nextWindowHandle()
{
    // Spaced like real handles; starts well clear of zero.
    static std::atomic<qint32> next{0x00010010};
    // fetch_add hands each caller a distinct value even across threads. Successive handles step by
    // 4: 0x00010010, 0x00010014 and so on.
    return next.fetch_add(4);
}

} // namespace QuillonCtl
