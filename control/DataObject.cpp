// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DataObject.h"

#include "RuntimeError.h"

#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QSet>
#include <QUrl>

namespace QuillonCtl {
namespace {

const QString TextType = QStringLiteral("text/plain");
const QString ImageType = QStringLiteral("application/x-qt-image");
const QString FilesType = QStringLiteral("text/uri-list");
const QString RtfType = QStringLiteral("text/rtf");
// Any format without a standard MIME type becomes this prefix plus its number, e.g. 42 gives
// "application/x-quillon-format-42".
const QString PrivatePrefix = QStringLiteral("application/x-quillon-format-");

RuntimeError formatMismatch()
{
    return RuntimeError(461, QStringLiteral("Specified format doesn't match format of data"));
}

/// MIME data that knows formats declared without data and asks for their
/// data when a reader first wants it.
class DeclaringMimeData : public QMimeData
{
public:
    // MIME types declared by SetData without data and not filled yet.
    QSet<QString> declared;
    std::function<void(qint16)> onRequest;

    // Asks the base class directly, so only formats that really hold data count, not declared
    // ones.
    bool holds(const QString &mimeType) const { return QMimeData::formats().contains(mimeType); }

    bool hasFormat(const QString &mimeType) const override
    {
        return declared.contains(mimeType) || QMimeData::hasFormat(mimeType);
    }

    QStringList formats() const override
    {
        QStringList list = QMimeData::formats();
        for (const QString &type : declared) {
            if (!list.contains(type))
                list.append(type);
        }
        return list;
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        // The handler is asked on every read of a declared type still without data; once it fills
        // the type through SetData, holds() turns true and later reads go straight to the base
        // class.
        if (declared.contains(mimeType) && !holds(mimeType) && onRequest) {
            // Copy the handler: it may replace itself while it runs.
            const auto request = onRequest;
            request(DataObject::formatOf(mimeType));
        }
        return QMimeData::retrieveData(mimeType, type);
    }
};

} // namespace

DataObject::DataObject(QObject *parent)
    : QObject(parent)
    , m_mime(new DeclaringMimeData)
    , m_owned(true)
{
}

// A view of a drop target's data: never owned, so the destructor leaves it alone, and every write
// raises 5.
DataObject::DataObject(const QMimeData *mimeData, QObject *parent)
    : QObject(parent)
    , m_mime(const_cast<QMimeData *>(mimeData))
    , m_readOnly(true)
{
}

DataObject::~DataObject()
{
    // After releaseMimeData the new owner deletes the data; if it already has, the QPointer is
    // null.
    if (m_owned)
        delete m_mime.data();
}

QString DataObject::mimeTypeOf(qint16 format)
{
    switch (format) {
    case vbCFText:
        return TextType;
    case vbCFBitmap:
    // Bitmap and DIB share one MIME type, so data set as 2 also reads back as 8.
    case vbCFDIB:
        return ImageType;
    case vbCFFiles:
        return FilesType;
    case vbCFRTF:
        return RtfType;
    default:
        return PrivatePrefix + QString::number(format);
    }
}

qint16 DataObject::formatOf(const QString &mimeType)
{
    // Text with parameters such as "text/plain;charset=utf-8" still maps to 1, and any "image/"
    // type to 2; anything unrecognised, or a private number outside qint16, gives 0.
    if (mimeType == TextType || mimeType.startsWith(TextType + u';'))
        return vbCFText;
    if (mimeType == ImageType || mimeType.startsWith(QStringLiteral("image/")))
        return vbCFBitmap;
    if (mimeType == FilesType)
        return vbCFFiles;
    if (mimeType == RtfType)
        return vbCFRTF;
    if (mimeType.startsWith(PrivatePrefix)) {
        bool ok = false;
        const int format = mimeType.mid(PrivatePrefix.size()).toInt(&ok);
        if (ok && format >= -32768 && format <= 32767)
            return qint16(format);
    }
    return 0;
}

void DataObject::SetData(const QVariant &data, qint16 format)
{
    if (m_readOnly || !m_mime)
        throw RuntimeError::invalidCall();
    const bool hasData = data.isValid() && !data.isNull();
    if (!hasData && format == 0)
        throw RuntimeError::invalidCall();
    if (format == 0) {
        const int type = data.metaType().id();
        // An untyped QImage or QPixmap is stored as a bitmap; every other value is treated as
        // text.
        format = (type == QMetaType::QImage || type == QMetaType::QPixmap) ? qint16(vbCFBitmap) : qint16(vbCFText);
    }
    const QString mimeType = mimeTypeOf(format);
    // Only declares the format; the data is asked for when a reader first retrieves it.
    if (!hasData) {
        if (auto *declaring = dynamic_cast<DeclaringMimeData *>(m_mime.data()))
            declaring->declared.insert(mimeType);
        return;
    }
    switch (format) {
    case vbCFBitmap:
    case vbCFDIB:
        if (data.metaType().id() == QMetaType::QImage)
            m_mime->setImageData(data.value<QImage>());
        else if (data.metaType().id() == QMetaType::QPixmap)
            m_mime->setImageData(data.value<QPixmap>().toImage());
        else
            throw formatMismatch();
        return;
    case vbCFFiles: {
        if (!data.canConvert<QStringList>())
            throw formatMismatch();
        QList<QUrl> urls;
        // Paths become file URLs, which GetData turns back into local paths.
        for (const QString &path : data.toStringList())
            urls.append(QUrl::fromLocalFile(path));
        m_mime->setUrls(urls);
        return;
    }
    default:
        break;
    }
    // A QByteArray is stored raw under the format's MIME type, even for text.
    if (data.metaType().id() == QMetaType::QByteArray) {
        m_mime->setData(mimeType, data.toByteArray());
        return;
    }
    if (!data.canConvert<QString>())
        throw formatMismatch();
    // Text goes through setText; rich text and private formats are stored as UTF-8 bytes.
    if (format == vbCFText)
        m_mime->setText(data.toString());
    else
        m_mime->setData(mimeType, data.toString().toUtf8());
}

QVariant DataObject::GetData(qint16 format) const
{
    // Reading a declared but empty format calls the request handler through retrieveData before
    // the data is returned.
    if (!m_mime || !GetFormat(format))
        throw formatMismatch();
    switch (format) {
    case vbCFText:
        return m_mime->text();
    case vbCFBitmap:
    case vbCFDIB:
        return m_mime->imageData();
    case vbCFFiles: {
        QStringList files;
        // URLs that are not local files are left out of the list.
        for (const QUrl &url : m_mime->urls()) {
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        }
        return files;
    }
    case vbCFRTF:
        return QString::fromUtf8(m_mime->data(RtfType));
    default:
        // Private formats come back as a QByteArray.
        return m_mime->data(mimeTypeOf(format));
    }
}

bool DataObject::GetFormat(qint16 format) const
{
    if (!m_mime)
        return false;
    switch (format) {
    case vbCFText:
        return m_mime->hasText();
    case vbCFBitmap:
    case vbCFDIB:
        return m_mime->hasImage();
    case vbCFFiles:
        return m_mime->hasUrls();
    default:
        // hasFormat is overridden, so a declared format counts here even before it holds data.
        return m_mime->hasFormat(mimeTypeOf(format));
    }
}

void DataObject::Clear()
{
    if (m_readOnly || !m_mime)
        throw RuntimeError::invalidCall();
    m_mime->clear();
    // Declared formats are forgotten too, so GetFormat no longer reports them.
    if (auto *declaring = dynamic_cast<DeclaringMimeData *>(m_mime.data()))
        declaring->declared.clear();
}

QMimeData *DataObject::mimeData() const
{
    return m_mime.data();
}

QMimeData *DataObject::releaseMimeData()
{
    // Only ownership passes; m_mime keeps tracking the data and becomes null when its new owner
    // deletes it.
    m_owned = false;
    return m_mime.data();
}

void DataObject::setDataRequestHandler(std::function<void(qint16)> handler)
{
    // On a read-only view the data is not a DeclaringMimeData, so the handler is dropped.
    if (auto *declaring = dynamic_cast<DeclaringMimeData *>(m_mime.data()))
        declaring->onRequest = std::move(handler);
}

} // namespace QuillonCtl
