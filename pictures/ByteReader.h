// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

/// Reads little-endian numbers from untrusted bytes. A read past the end
/// gives 0 and leaves the reader failed (ok() false) for good, so a parser
/// can read a whole structure and check once.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data, qsizetype position = 0);

    bool ok() const { return m_ok; }
    qsizetype position() const { return m_position; }
    qsizetype size() const { return m_data.size(); }
    qsizetype remaining() const { return m_position <= m_data.size() ? m_data.size() - m_position : 0; }
    bool has(qint64 count) const { return count >= 0 && count <= remaining(); }

    quint8 u8();
    quint16 u16();
    qint16 i16();
    quint32 u32();
    qint32 i32();
    quint16 u16BigEndian();

    /// The next `count` bytes (empty, and the reader failed, when fewer remain).
    QByteArrayView bytes(qint64 count);
    void skip(qint64 count);
    /// Moves to an absolute position; past the end fails the reader.
    void seek(qint64 position);

private:
    bool take(qint64 count);

    QByteArrayView m_data;
    qsizetype m_position;
    bool m_ok = true;
};
