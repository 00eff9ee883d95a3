// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ErrorOf.h"
#include "PropertyAccess.h"
#include "PropertyTable.h"
#include "Picture.h"
#include "Quillon.h"
#include "RuntimeError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>

using QuillonCtl::PropertyInfo;
using QuillonCtl::Quillon;
using QuillonCtl::propertyByName;
using QuillonCtl::setPropertyByName;
namespace PropertyTable = QuillonCtl::PropertyTable;

// Data-driven tests of Quillon's property layer: defaults, the PropertyTable that maps names and
// dispatch ids, reading and writing by name on Quillon and on plain Qt widgets, error codes, and
// change notification.
class TestQuillonProperties : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults_data();
    void defaults();
    void defaultFontPerInstance();
    void tableMatchesTheClass();
    void dispatchIds_data();
    void dispatchIds();
    void setByName_data();
    void setByName();
    void setByNameErrors_data();
    void setByNameErrors();
    void settersRejectBadValues_data();
    void settersRejectBadValues();
    void ownPropertiesWinOverInherited();
    void readByName();
    void otherObjects_data();
    void otherObjects();
    void handlesAreUnique();
    void everyPropertyNotifiesItsChanges_data();
    void everyPropertyNotifiesItsChanges();
};

// Gives the expected default of each property as read back through propertyByName; colours are
// listed as unsigned 32-bit values and enumerations as plain ints, not as the control's own types.
void TestQuillonProperties::defaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("Enabled") << "Enabled" << QVariant(true);
    QTest::newRow("DefaultHighlight") << "DefaultHighlight" << QVariant(true);
    QTest::newRow("FireDblClick") << "FireDblClick" << QVariant(true);
    QTest::newRow("Checked") << "Checked" << QVariant(false);
    QTest::newRow("ActiveBorder") << "ActiveBorder" << QVariant(false);
    QTest::newRow("FirePushTimer") << "FirePushTimer" << QVariant(false);
    QTest::newRow("WordWrap") << "WordWrap" << QVariant(false);
    QTest::newRow("Transparent") << "Transparent" << QVariant(false);
    QTest::newRow("Redraw") << "Redraw" << QVariant(true);
    QTest::newRow("Style") << "Style" << QVariant(0);
    QTest::newRow("BorderStyle") << "BorderStyle" << QVariant(2);
    QTest::newRow("BorderWidth") << "BorderWidth" << QVariant(1);
    QTest::newRow("FocusStyle") << "FocusStyle" << QVariant(1);
    QTest::newRow("Alignment") << "Alignment" << QVariant(2);
    QTest::newRow("CaptionAlignment") << "CaptionAlignment" << QVariant(4);
    QTest::newRow("PictureAlignment") << "PictureAlignment" << QVariant(4);
    QTest::newRow("CaptionOffsetX") << "CaptionOffsetX" << QVariant(0);
    QTest::newRow("PictureOffsetY") << "PictureOffsetY" << QVariant(0);
    QTest::newRow("DropDownSize") << "DropDownSize" << QVariant(12);
    QTest::newRow("DropDownStyle") << "DropDownStyle" << QVariant(0);
    QTest::newRow("OLEDropMode") << "OLEDropMode" << QVariant(0);
    QTest::newRow("PushTimerInterval") << "PushTimerInterval" << QVariant(100);
    QTest::newRow("ForeColor") << "ForeColor" << QVariant(0x80000012u);
    QTest::newRow("BackColor") << "BackColor" << QVariant(0x8000000Fu);
    QTest::newRow("HighlightColor") << "HighlightColor" << QVariant(0x80000014u);
    QTest::newRow("HighlightDkColor") << "HighlightDkColor" << QVariant(0x80000016u);
    QTest::newRow("ShadowColor") << "ShadowColor" << QVariant(0x80000010u);
    QTest::newRow("ShadowDkColor") << "ShadowDkColor" << QVariant(0x80000015u);
    QTest::newRow("BorderColor") << "BorderColor" << QVariant(0x80000012u);
    QTest::newRow("AlternateBackColor") << "AlternateBackColor" << QVariant(0x80000016u);
    QTest::newRow("MaskColor") << "MaskColor" << QVariant(0xFF00FFu);
    QTest::newRow("Caption") << "Caption" << QVariant(QString());
    QTest::newRow("Tag") << "Tag" << QVariant(QString());
}

void TestQuillonProperties::defaults()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    Quillon button;
    const QVariant value = propertyByName(&button, name);
    // The read variant may carry the property's own type, such as an enumeration or colour type,
    // rather than int or uint. Numeric rows are therefore compared after conversion, and only
    // non-numeric rows compare whole variants.
    if (expected.metaType().id() == QMetaType::UInt)
        QCOMPARE(value.toUInt(), expected.toUInt());
    else if (expected.metaType().id() == QMetaType::Int)
        QCOMPARE(value.toInt(), expected.toInt());
    else
        QCOMPARE(value, expected);
}

void TestQuillonProperties::defaultFontPerInstance()
{
    // Two buttons are needed to show that each instance gets its own shared font object rather
    // than one default shared by all.
    Quillon a;
    Quillon b;
    QVERIFY(a.sharedFont());
    QVERIFY(a.sharedFont() != b.sharedFont());
    // The shared font's 8.25-point size and the widget QFont's pixel size of 11 are checked
    // separately, so both the shared object and the QFont the widget paints with must be set up.
    QCOMPARE(a.sharedFont()->Name(), QStringLiteral("Tahoma"));
    QCOMPARE(a.sharedFont()->Size(), 8.25);
    QCOMPARE(a.font().pixelSize(), 11);
    // A new button starts with no picture and no drop-down picture.
    QVERIFY(a.picture().isNull());
    QVERIFY(a.dropDownPicture().isNull());
}

void TestQuillonProperties::tableMatchesTheClass()
{
    // The check runs both ways: every table entry must be a property Quillon declares itself, and
    // every such property must be in the table.
    const QMetaObject &meta = Quillon::staticMetaObject;
    for (const PropertyInfo &info : PropertyTable::entries()) {
        // indexOfProperty returns -1 for a missing name, and any index below propertyOffset
        // belongs to an inherited class. Either case fails the VERIFY, with the entry's name as
        // the message.
        const int index = meta.indexOfProperty(info.name);
        QVERIFY2(index >= meta.propertyOffset(), info.name);
        // readOnly in the table must be exactly the opposite of the property's writability.
        QCOMPARE(meta.property(index).isWritable(), !info.readOnly);
    }
    // In the reverse direction, a Q_PROPERTY added to Quillon without a table entry fails here.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        QVERIFY2(PropertyTable::find(QString::fromLatin1(meta.property(i).name())), meta.property(i).name());
}

// Dispatch ids are looked up through PropertyTable::findById; one row uses a negative standard id
// instead of the 0x6803xxxx form.
void TestQuillonProperties::dispatchIds_data()
{
    QTest::addColumn<qint32>("dispId");
    QTest::addColumn<QString>("name");
    QTest::newRow("Redraw 02") << qint32(0x68030002) << "Redraw";
    QTest::newRow("Font 09") << qint32(0x68030009) << "Font";
    QTest::newRow("BorderWidth 17") << qint32(0x68030017) << "BorderWidth";
    QTest::newRow("Checked 21") << qint32(0x68030021) << "Checked";
    QTest::newRow("DropDownPicture 2F") << qint32(0x6803002F) << "DropDownPicture";
    QTest::newRow("the Boolean at 32") << qint32(0x68030032) << "Transparent";
    QTest::newRow("PushTimerInterval 35") << qint32(0x68030035) << "PushTimerInterval";
    QTest::newRow("Caption, standard id") << qint32(-518) << "Caption";
}

void TestQuillonProperties::dispatchIds()
{
    QFETCH(qint32, dispId);
    QFETCH(QString, name);
    // A null result means no entry has that id; QVERIFY ends the row before the dereference below.
    const PropertyInfo *info = PropertyTable::findById(dispId);
    QVERIFY(info);
    QCOMPARE(QString::fromLatin1(info->name), name);
}

// Each row writes `value` under `name` and reads it back under `readAs`. This lets a row show both
// a differently cased name and a conversion from the given variant type to the property's type.
void TestQuillonProperties::setByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("readAs");
    QTest::addColumn<QVariant>("expected");

    // Names match in any case: "bOrDeRwIdTh" and "PictureOffsety" reach BorderWidth and
    // PictureOffsetY.
    QTest::newRow("any case") << "bOrDeRwIdTh" << QVariant(3.0) << "BorderWidth" << QVariant(3);
    QTest::newRow("PictureOffsety sets PictureOffsetY") << "PictureOffsety" << QVariant(7.0) << "PictureOffsetY"
                                                        << QVariant(7);
    // Doubles are rounded half to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, never half
    // away from zero.
    QTest::newRow("2.5 rounds to 2") << "CaptionOffsetX" << QVariant(2.5) << "CaptionOffsetX" << QVariant(2);
    QTest::newRow("3.5 rounds to 4") << "CaptionOffsetX" << QVariant(3.5) << "CaptionOffsetX" << QVariant(4);
    QTest::newRow("-2.5 rounds to -2") << "CaptionOffsetY" << QVariant(-2.5) << "CaptionOffsetY" << QVariant(-2);
    QTest::newRow("16-bit index to an enumeration") << "Style" << QVariant::fromValue<qint16>(2) << "Style"
                                                    << QVariant(2);
    QTest::newRow("double to an enumeration") << "BorderStyle" << QVariant(5.0) << "BorderStyle" << QVariant(5);
    // Boolean properties accept Qt::CheckState and the plain ints 0 and 1 as well as bool.
    QTest::newRow("unchecked box to Boolean") << "Enabled" << QVariant::fromValue(Qt::Unchecked) << "Enabled"
                                              << QVariant(false);
    QTest::newRow("checked box to Boolean") << "WordWrap" << QVariant::fromValue(Qt::Checked) << "WordWrap"
                                            << QVariant(true);
    QTest::newRow("box state 1 to Boolean") << "ActiveBorder" << QVariant(1) << "ActiveBorder" << QVariant(true);
    QTest::newRow("box state 0 to Boolean") << "DefaultHighlight" << QVariant(0) << "DefaultHighlight"
                                            << QVariant(false);
    QTest::newRow("Boolean") << "firepushtimer" << QVariant(true) << "FirePushTimer" << QVariant(true);
    // A colour may arrive as a signed 32-bit int. -2147483633 is 2^31 + 15 as unsigned, which is
    // 0x8000000F, the BackColor default.
    QTest::newRow("colour as a negative Long") << "BackColor" << QVariant(qint32(-2147483633)) << "BackColor"
                                               << QVariant(0x8000000Fu);
    QTest::newRow("colour as unsigned") << "ForeColor" << QVariant(0x8000000Du) << "ForeColor"
                                        << QVariant(0x8000000Du);
    QTest::newRow("RGB colour as double") << "MaskColor" << QVariant(255.0) << "MaskColor" << QVariant(255u);
    QTest::newRow("caption text") << "caption" << QVariant(QStringLiteral("Quillon\r\nVersion 5.0")) << "Caption"
                                  << QVariant(QStringLiteral("Quillon\r\nVersion 5.0"));
    // A number written to a string property is stored as its text, so 12 becomes "12".
    QTest::newRow("number as caption") << "Caption" << QVariant(12) << "Caption" << QVariant(QStringLiteral("12"));
    QTest::newRow("Tag") << "TAG" << QVariant(QStringLiteral("help")) << "Tag" << QVariant(QStringLiteral("help"));
    // These are boundary rows: 100 is the largest BorderWidth accepted (101 fails in
    // setByNameErrors), 0 is an accepted interval and -32768 is the smallest offset.
    QTest::newRow("largest border") << "BorderWidth" << QVariant(100) << "BorderWidth" << QVariant(100);
    QTest::newRow("zero interval") << "PushTimerInterval" << QVariant(0.0) << "PushTimerInterval" << QVariant(0);
    QTest::newRow("most negative offset") << "PictureOffsetX" << QVariant(-32768.0) << "PictureOffsetX"
                                          << QVariant(-32768);
    // Text holding a number, even with surrounding spaces, converts to an integer property.
    QTest::newRow("numeric text") << "DropDownSize" << QVariant(QStringLiteral(" 20 ")) << "DropDownSize"
                                  << QVariant(20);
}

void TestQuillonProperties::setByName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, readAs);
    QFETCH(QVariant, expected);
    Quillon button;
    // These rows must all succeed; rejected writes are covered by setByNameErrors.
    setPropertyByName(&button, name, value);
    const QVariant read = propertyByName(&button, readAs);
    if (expected.metaType().id() == QMetaType::UInt)
        QCOMPARE(read.toUInt(), expected.toUInt());
    else if (expected.metaType().id() == QMetaType::Int)
        QCOMPARE(read.toInt(), expected.toInt());
    else
        QCOMPARE(read, expected);
}

// Gives the expected error code per failing write. In these rows, unknown or read-only names give
// 438 and a value of the wrong kind gives 13. A value outside the property's allowed set gives
// 380. A number too large for the property's storage gives 6, except for enumerations, which give
// 380 even at 1e12.
void TestQuillonProperties::setByNameErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("error");

    QTest::newRow("unknown name") << "BorderWidht" << QVariant(1) << 438;
    QTest::newRow("read-only handle") << "hWnd" << QVariant(5) << 438;
    QTest::newRow("text to a number") << "BorderWidth" << QVariant(QStringLiteral("abc")) << 13;
    QTest::newRow("text to a Boolean") << "Enabled" << QVariant(QStringLiteral("maybe")) << 13;
    QTest::newRow("number to the font") << "Font" << QVariant(42) << 13;
    QTest::newRow("text to a picture") << "Picture" << QVariant(QStringLiteral("c:\\a.bmp")) << 13;
    QTest::newRow("no font") << "Font" << QVariant::fromValue(FontRef()) << 380;
    QTest::newRow("Style 4") << "Style" << QVariant(4) << 380;
    QTest::newRow("BorderStyle -1") << "BorderStyle" << QVariant(-1) << 380;
    QTest::newRow("PictureAlignment 9") << "PictureAlignment" << QVariant(9.0) << 380;
    QTest::newRow("enumeration beyond 32 bits") << "Alignment" << QVariant(1e12) << 380;
    // Offsets accept -32768 (see setByName) but reject 32768 and -32769 with 6, so they behave as
    // 16-bit values; PushTimerInterval 40000 fails with the same code.
    QTest::newRow("offset 32768") << "CaptionOffsetX" << QVariant(32768.0) << 6;
    QTest::newRow("offset -32769") << "PictureOffsetY" << QVariant(-32769) << 6;
    QTest::newRow("negative BorderWidth") << "BorderWidth" << QVariant(-1.0) << 380;
    QTest::newRow("absurd BorderWidth") << "BorderWidth" << QVariant(99999.0) << 380;
    QTest::newRow("BorderWidth 101") << "BorderWidth" << QVariant(101) << 380;
    QTest::newRow("negative DropDownSize") << "DropDownSize" << QVariant(-3) << 380;
    QTest::newRow("negative PushTimerInterval") << "PushTimerInterval" << QVariant(-1) << 380;
    QTest::newRow("PushTimerInterval 40000") << "PushTimerInterval" << QVariant(40000) << 6;
    QTest::newRow("not a colour") << "BackColor" << QVariant(0x81000000u) << 380;
    QTest::newRow("unknown system colour") << "ForeColor" << QVariant(0x800000FFu) << 380;
    QTest::newRow("colour beyond 32 bits") << "BorderColor" << QVariant(1e12) << 6;
    QTest::newRow("Boolean to a colour") << "BorderColor" << QVariant(true) << 13;
}

void TestQuillonProperties::setByNameErrors()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(int, error);
    Quillon button;
    // The lookup tells whether the name is known. For unknown names there is nothing to read back,
    // so `before` stays invalid and the value check below is skipped.
    const PropertyInfo *info = PropertyTable::find(name);
    const QVariant before = info ? propertyByName(&button, name) : QVariant();
    // errorOf runs the write and yields the error code it raised, or 0 when it raised none.
    QCOMPARE(errorOf([&] { setPropertyByName(&button, name, value); }), error);
    // A rejected write must leave the property's value as it was. Font variants are not compared;
    // for Font the test only requires that the button still holds a font afterwards.
    if (info && info->kind != QuillonCtl::PropertyKind::Font)
        QCOMPARE(propertyByName(&button, name), before);
    if (info && info->kind == QuillonCtl::PropertyKind::Font)
        QVERIFY(button.sharedFont());
}

void TestQuillonProperties::settersRejectBadValues_data()
{
    // Each row holds a lambda that calls a typed setter directly, bypassing the by-name path, plus
    // the property name used to read the value before and after.
    QTest::addColumn<std::function<void(Quillon &)>>("set");
    QTest::addColumn<QString>("name");
    using Set = std::function<void(Quillon &)>;
    QTest::newRow("BorderWidth -1") << Set([](Quillon &b) { b.setBorderWidth(-1); }) << "BorderWidth";
    QTest::newRow("BorderWidth 1000") << Set([](Quillon &b) { b.setBorderWidth(1000); }) << "BorderWidth";
    QTest::newRow("DropDownSize -1") << Set([](Quillon &b) { b.setDropDownSize(-1); }) << "DropDownSize";
    QTest::newRow("PushTimerInterval -5") << Set([](Quillon &b) { b.setPushTimerInterval(-5); })
                                          << "PushTimerInterval";
    // Casting 9 and -1 to the enum types forces values outside the declared constants through the
    // setter.
    QTest::newRow("Style 9") << Set([](Quillon &b) { b.setStyle(Quillon::StyleConstants(9)); }) << "Style";
    QTest::newRow("FocusStyle -1") << Set([](Quillon &b) { b.setFocusStyle(Quillon::FocusStyleConstants(-1)); })
                                   << "FocusStyle";
    QTest::newRow("BackColor invalid") << Set([](Quillon &b) { b.setBackColor(0x7F000000u); }) << "BackColor";
    // An empty FontRef must be refused like any other bad value.
    QTest::newRow("no font") << Set([](Quillon &b) { b.setSharedFont({}); }) << "Font";
}

void TestQuillonProperties::settersRejectBadValues()
{
    QFETCH(std::function<void(Quillon &)>, set);
    QFETCH(QString, name);
    Quillon button;
    const QVariant before = propertyByName(&button, name);
    // Typed setters raise the same 380 as the by-name path for out-of-range values, and must not
    // change the stored value.
    QCOMPARE(errorOf([&] { set(button); }), 380);
    QCOMPARE(propertyByName(&button, name), before);
}

// QWidget already has font and enabled properties; by-name access must resolve these names to
// Quillon's own properties whatever their case.
void TestQuillonProperties::ownPropertiesWinOverInherited()
{
    Quillon button;
    // Reading "font" yields a FontRef, the type of Quillon's Font property, not the QFont of
    // QWidget::font.
    QCOMPARE(propertyByName(&button, QStringLiteral("font")).metaType(), QMetaType::fromType<FontRef>());
    FontRef font = SharedFont::create(QStringLiteral("Tahoma"), 12, true);
    // Setting the shared font also updates the widget's QFont, which is why bold shows on
    // button.font().
    setPropertyByName(&button, QStringLiteral("FONT"), QVariant::fromValue(font));
    QCOMPARE(button.sharedFont(), font);
    QVERIFY(button.font().bold());

    // Enabled takes an int 0 and Checked takes a Qt::CheckState here, through the same conversions
    // as in setByName.
    setPropertyByName(&button, QStringLiteral("enabled"), QVariant(0));
    QVERIFY(!button.isEnabled());
    setPropertyByName(&button, QStringLiteral("CHECKED"), QVariant::fromValue(Qt::Checked));
    QVERIFY(button.isChecked());
}

void TestQuillonProperties::readByName()
{
    Quillon button;
    button.setTag(QStringLiteral("Quillon features a DropDownClick event"));
    QCOMPARE(propertyByName(&button, QStringLiteral("tag")).toString(), button.tag());
    // hWnd is read-only but readable by name in any case, and it matches the getter.
    QCOMPARE(propertyByName(&button, QStringLiteral("HWND")).toInt(), button.hWnd());

    QLineEdit edit;
    // A QLineEdit has no hWnd until one is added as a dynamic property. After setProperty, dynamic
    // properties are also found case-insensitively.
    QCOMPARE(errorOf([&] { propertyByName(&edit, QStringLiteral("hWnd")); }), 438);
    edit.setProperty("hWnd", 1234);
    edit.setProperty("Tag", QStringLiteral("help text"));
    QCOMPARE(propertyByName(&edit, QStringLiteral("hwnd")).toInt(), 1234);
    QCOMPARE(propertyByName(&edit, QStringLiteral("TAG")).toString(), QStringLiteral("help text"));
    // A null object gives error 91 rather than a crash.
    QCOMPARE(errorOf([&] { propertyByName(nullptr, QStringLiteral("Tag")); }), 91);
}

// These rows run by-name access on stock Qt widgets. An `error` of 0 means the write must succeed
// and read back as `expected`.
void TestQuillonProperties::otherObjects_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("error");
    QTest::newRow("check box state") << "checkbox" << "CHECKED" << QVariant::fromValue(Qt::Checked)
                                     << QVariant(true) << 0;
    QTest::newRow("line edit text") << "lineedit" << "text" << QVariant(QStringLiteral("abc"))
                                    << QVariant(QStringLiteral("abc")) << 0;
    // QSpinBox::value is an int, so 2.5 is rounded half to even to 2, as for Quillon.
    QTest::newRow("spin box rounds half to even") << "spinbox" << "Value" << QVariant(2.5) << QVariant(2) << 0;
    QTest::newRow("widget disabled by 0") << "lineedit" << "Enabled" << QVariant(0) << QVariant(false) << 0;
    QTest::newRow("dynamic Tag, any case") << "combobox" << "tag" << QVariant(QStringLiteral("new"))
                                           << QVariant(QStringLiteral("new")) << 0;
    QTest::newRow("unknown name") << "lineedit" << "Caption" << QVariant(QStringLiteral("x")) << QVariant() << 438;
    // QLineEdit's echoMode enum has no value 7, so it is rejected with 380; 1e10 does not fit an
    // int and gives 6.
    QTest::newRow("enumeration out of range") << "lineedit" << "echoMode" << QVariant(7) << QVariant() << 380;
    QTest::newRow("int overflow") << "spinbox" << "value" << QVariant(1e10) << QVariant() << 6;
    QTest::newRow("text to an int") << "spinbox" << "value" << QVariant(QStringLiteral("x")) << QVariant() << 13;
}

void TestQuillonProperties::otherObjects()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(int, error);
    std::unique_ptr<QWidget> widget;
    if (kind == u"checkbox")
        widget = std::make_unique<QCheckBox>();
    else if (kind == u"spinbox")
        widget = std::make_unique<QSpinBox>();
    else if (kind == u"combobox")
        widget = std::make_unique<QComboBox>();
    else
        widget = std::make_unique<QLineEdit>();
    // Every widget gets a dynamic Tag first. The "tag" row therefore writes an existing dynamic
    // property, while the "Caption" row still finds no match.
    widget->setProperty("Tag", QStringLiteral("old"));
    QCOMPARE(errorOf([&] { setPropertyByName(widget.get(), name, value); }), error);
    if (error == 0) {
        QVariant read = propertyByName(widget.get(), name);
        // Integer expectations are compared after converting the read value to int, so the
        // variant's exact numeric type does not decide the result.
        if (expected.metaType().id() == QMetaType::Int)
            read = read.toInt();
        QCOMPARE(read, expected);
    }
}

void TestQuillonProperties::handlesAreUnique()
{
    // Each button is destroyed at the end of its iteration. Twenty distinct values therefore show
    // that no handle is taken over from an earlier button, and each must be nonzero.
    QSet<qint32> handles;
    for (int i = 0; i < 20; ++i) {
        Quillon button;
        QVERIFY(button.hWnd() != 0);
        handles.insert(button.hWnd());
    }
    QCOMPARE(handles.size(), 20);
    // hWnd must be available without the widget becoming a native window.
    QVERIFY(!Quillon().testAttribute(Qt::WA_NativeWindow));
}

// Builds one row per writable property Quillon declares itself. The value chosen differs from the
// default, picked by name suffix first and then by type.
void TestQuillonProperties::everyPropertyNotifiesItsChanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QVariant picture = QVariant::fromValue(Picture::fromImage(image, Picture::Kind::Bitmap));
    const QVariant red = QVariant::fromValue(OleColor::Value(0x0000FF));
    const QMetaObject &meta = Quillon::staticMetaObject;
    // One value unlike the default for every writable property.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isWritable())
            continue;
        const QString name = QString::fromLatin1(property.name());
        QVariant value;
        // Name suffixes are checked first, so colour and picture properties get suitably typed
        // values whatever their metatype.
        if (name.endsWith(QLatin1String("Color")))
            value = red;
        else if (name.endsWith(QLatin1String("Picture")))
            value = picture;
        else if (name == QLatin1String("Font"))
            value = QVariant::fromValue(SharedFont::create());
        else if (property.isEnumType())
            value = Quillon().property(property.name()).toInt() == 1 ? 0 : 1;
        else if (property.metaType().id() == QMetaType::Bool)
            value = !Quillon().property(property.name()).toBool();
        else if (property.metaType().id() == QMetaType::Short)
            value = QVariant::fromValue(qint16(7));
        else if (property.metaType().id() == QMetaType::QString)
            value = QStringLiteral("Changed");
        // A writable property of a type no branch covers leaves `value` invalid and fails here
        // under its name, so a new property type needs a new branch.
        QVERIFY2(value.isValid(), property.name());
        QTest::newRow(property.name()) << name << value;
    }
}

// For one property, a single write must emit its notify signal exactly once, and writing the same
// value again must emit nothing.
void TestQuillonProperties::everyPropertyNotifiesItsChanges()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    Quillon button;
    const QMetaObject &meta = Quillon::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty(qPrintable(name)));
    // Every writable own property must have a NOTIFY signal; the spy is attached to it before the
    // write.
    QVERIFY(property.hasNotifySignal());
    QSignalSpy changes(&button, property.notifySignal());
    QVERIFY(changes.isValid());

    // QMetaProperty::write returns false when the variant cannot be converted to the property's
    // type.
    QVERIFY(property.write(&button, value));
    QCOMPARE(changes.size(), 1);
    // The signal carries the value the property now reads.
    QCOMPARE(changes.first().first(), property.read(&button));
    // The same value again changes nothing and tells nobody.
    QVERIFY(property.write(&button, property.read(&button)));
    // A count still at 1 means the setter compares with the current value before emitting.
    QCOMPARE(changes.size(), 1);
}

QTEST_MAIN(TestQuillonProperties)
#include "tst_quillon_properties.moc"
