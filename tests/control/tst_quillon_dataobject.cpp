// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ErrorOf.h"
#include "DataObject.h"
#include "RuntimeError.h"

#include <QImage>
#include <QMimeData>
#include <QtTest>

#include <functional>

using QuillonCtl::DataObject;

class TestQuillonDataObject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setAndGet_data();
    void setAndGet();
    void textIsPlainTextMime();
    void missingFormat();
    void declaredFormatIsFilledOnRequest();
    void clear();
    void dropDataIsReadOnly();
    void invalidCalls();
};

void TestQuillonDataObject::setAndGet_data()
{
    // Each row writes data in one format and reads it back in a given format, expecting the given
    // value.
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("readFormat");
    QTest::addColumn<QVariant>("expected");
    const QString text = QStringLiteral("Veltor Quillon Control 5");
    QTest::newRow("text in format 1") << QVariant(text) << 1 << 1 << QVariant(text);
    // Format 0 lets the object pick the format from the data: a string lands in format 1, where
    // this row reads it.
    QTest::newRow("format from the data: text") << QVariant(text) << 0 << 1 << QVariant(text);
    // A number written as text is stored as its string form, "5".
    QTest::newRow("number as text") << QVariant(5) << 1 << 1 << QVariant(QStringLiteral("5"));
    QTest::newRow("files") << QVariant(QStringList{"/tmp/a.txt", "/tmp/b c.bmp"}) << 15 << 15
                           << QVariant(QStringList{"/tmp/a.txt", "/tmp/b c.bmp"});
    QTest::newRow("rich text") << QVariant(QStringLiteral("{\\rtf1 x}")) << -16639 << -16639
                               << QVariant(QStringLiteral("{\\rtf1 x}"));
    // 49300 lies above the qint16 range, so it is written as 49300 − 65536 = −16236, the same 16
    // bits; the raw bytes come back unchanged.
    QTest::newRow("private format") << QVariant(QByteArray("\x01\x02")) << 49300 - 65536 << 49300 - 65536
                                    << QVariant(QByteArray("\x01\x02"));
}

void TestQuillonDataObject::setAndGet()
{
    QFETCH(QVariant, data);
    QFETCH(int, format);
    QFETCH(int, readFormat);
    QFETCH(QVariant, expected);
    DataObject object;
    object.SetData(data, qint16(format));
    QVERIFY(object.GetFormat(qint16(readFormat)));
    QCOMPARE(object.GetData(qint16(readFormat)), expected);
}

void TestQuillonDataObject::textIsPlainTextMime()
{
    DataObject object;
    // Text set through SetData appears to Qt as the text/plain entry of mimeData().
    object.SetData(QStringLiteral("abc"), DataObject::vbCFText);
    QCOMPARE(object.mimeData()->data(QStringLiteral("text/plain")), QByteArray("abc"));

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // An image written with no format can be asked for as vbCFBitmap and read as vbCFDIB, giving
    // the same pixels.
    object.SetData(image);
    QVERIFY(object.GetFormat(DataObject::vbCFBitmap));
    QCOMPARE(object.GetData(DataObject::vbCFDIB).value<QImage>().pixelColor(1, 1), QColor(Qt::red));
}

void TestQuillonDataObject::missingFormat()
{
    DataObject object;
    QVERIFY(!object.GetFormat(DataObject::vbCFText));
    // Reading a format never set raises error 461, and so does writing text under the bitmap
    // format.
    QCOMPARE(errorOf([&] { object.GetData(DataObject::vbCFText); }), 461);
    QCOMPARE(errorOf([&] { object.SetData(QStringLiteral("text"), DataObject::vbCFBitmap); }), 461);
}

void TestQuillonDataObject::declaredFormatIsFilledOnRequest()
{
    DataObject object;
    // Empty data declares the format: it already shows in GetFormat and in the MIME data before
    // any content exists.
    object.SetData({}, DataObject::vbCFText);
    QVERIFY(object.GetFormat(DataObject::vbCFText));
    QVERIFY(object.mimeData()->hasText());
    QList<qint16> requests;
    // The handler fills the format when asked; the second read finds the stored text, so the
    // handler runs just once, for format 1.
    object.setDataRequestHandler([&](qint16 format) {
        requests.append(format);
        object.SetData(QStringLiteral("late"), format);
    });
    // A drop target reading the text asks for it once.
    QCOMPARE(object.mimeData()->text(), QStringLiteral("late"));
    QCOMPARE(object.mimeData()->text(), QStringLiteral("late"));
    QCOMPARE(requests, QList<qint16>{1});
}

void TestQuillonDataObject::clear()
{
    DataObject object;
    object.SetData(QStringLiteral("a"));
    object.SetData({}, DataObject::vbCFFiles);
    // Clear removes formats that hold data as well as those only declared, and empties the MIME
    // data.
    object.Clear();
    QVERIFY(!object.GetFormat(DataObject::vbCFText));
    QVERIFY(!object.GetFormat(DataObject::vbCFFiles));
    QVERIFY(object.mimeData()->formats().isEmpty());
}

void TestQuillonDataObject::dropDataIsReadOnly()
{
    QMimeData mime;
    mime.setText(QStringLiteral("dropped"));
    // Wrapping existing MIME data, as a drop does, gives a read-only object: reads work, while
    // SetData and Clear raise error 5 and leave the MIME data as it was.
    DataObject object(&mime, nullptr);
    QCOMPARE(object.GetData(DataObject::vbCFText), QVariant(QStringLiteral("dropped")));
    QCOMPARE(errorOf([&] { object.SetData(QStringLiteral("x")); }), 5);
    QCOMPARE(errorOf([&] { object.Clear(); }), 5);
    QCOMPARE(mime.text(), QStringLiteral("dropped"));
}

void TestQuillonDataObject::invalidCalls()
{
    DataObject object;
    // SetData with no arguments raises error 5.
    QCOMPARE(errorOf([&] { object.SetData(); }), 5);
    // The wrapped MIME data can go away (a drop is over): reading fails cleanly.
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("gone"));
    DataObject view(mime, nullptr);
    delete mime;
    // Once the wrapped data is deleted the view reports no format, and GetData raises the same 461
    // as for a format never set.
    QVERIFY(!view.GetFormat(DataObject::vbCFText));
    QCOMPARE(errorOf([&] { view.GetData(DataObject::vbCFText); }), 461);
}

QTEST_MAIN(TestQuillonDataObject)
#include "tst_quillon_dataobject.moc"
