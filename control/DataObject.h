// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QMimeData;

namespace QuillonCtl {

/// The data of a drag: values kept by clipboard format number over Qt's
/// MIME data. Format 1 is plain text (text/plain), 2 and 8 an image, 15 a
/// list of files (text/uri-list) and -16639 rich text; any other number is
/// kept under a private MIME type so that it round-trips in this program.
///
/// A drag source may declare a format with SetData and no data; the data
/// is then asked for (the button's OLESetData event) when a drop target
/// first reads that format. The data object that a drop target receives is
/// read-only.
class DataObject : public QObject
{
    Q_OBJECT
public:
    enum ClipboardFormat : qint16 {
        vbCFText = 1,
        vbCFBitmap = 2,
        vbCFDIB = 8,
        vbCFFiles = 15,
        vbCFRTF = -16639,
    };
    Q_ENUM(ClipboardFormat)

    /// An empty, writable data object with MIME data of its own.
    explicit DataObject(QObject *parent = nullptr);
    /// A view of someone else's MIME data (a drop target's), read-only.
    DataObject(const QMimeData *mimeData, QObject *parent);
    ~DataObject() override;

    /// Stores `data` in `format`. Without a format the data's own type
    /// decides (text → 1, image → 2); without data the format is only
    /// declared, to be filled when a target asks for it. Raises 461 when
    /// the data does not suit the format, 5 when neither is given or the
    /// object is read-only.
    Q_INVOKABLE void SetData(const QVariant &data = {}, qint16 format = 0);
    /// The data held in `format`; raises 461 when the object holds none.
    Q_INVOKABLE QVariant GetData(qint16 format) const;
    /// True when the object holds, or has declared, `format`.
    Q_INVOKABLE bool GetFormat(qint16 format) const;
    /// Removes every format.
    Q_INVOKABLE void Clear();

    /// The MIME data underneath (null once it is gone).
    QMimeData *mimeData() const;
    /// Hands the MIME data over to a new owner (a QDrag); the object keeps
    /// using it for as long as it lives.
    QMimeData *releaseMimeData();

    /// Called when a target reads a declared format that holds no data yet;
    /// the handler may fill it with SetData.
    void setDataRequestHandler(std::function<void(qint16 format)> handler);

    static QString mimeTypeOf(qint16 format);
    static qint16 formatOf(const QString &mimeType);

private:
    QPointer<QMimeData> m_mime;
    bool m_owned = false;
    bool m_readOnly = false;
};

} // namespace QuillonCtl
