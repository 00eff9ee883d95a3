// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ByteReader.h"

// The position starts at 0 so that a start position outside the data, which seek refuses, leaves a
// failed reader at a defined place.
ByteReader::ByteReader(QByteArrayView data, qsizetype position)
    : m_data(data)
    , m_position(0)
{
    seek(position);
}

// Only checks; each caller advances the position itself. A failed reader stays failed, so even
// take(0) then gives false.
bool ByteReader::take(qint64 count)
{
    if (!m_ok || !has(count)) {
        m_ok = false;
        return false;
    }
    return true;
}

quint8 ByteReader::u8()
{
    if (!take(1))
        return 0;
    return quint8(m_data[m_position++]);
}

quint16 ByteReader::u16()
{
    if (!take(2))
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(m_data.data() + m_position);
    m_position += 2;
    // Bytes are read as uchar so no sign spreads into the result; bytes 0x34 0x12 give 0x1234.
    return quint16(p[0] | p[1] << 8);
}

quint16 ByteReader::u16BigEndian()
{
    if (!take(2))
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(m_data.data() + m_position);
    m_position += 2;
    // The same two bytes 0x34 0x12 give 0x3412 here.
    return quint16(p[0] << 8 | p[1]);
}

qint16 ByteReader::i16()
{
    // Keeps the bits: 0xFFFF gives -1.
    return qint16(u16());
}

quint32 ByteReader::u32()
{
    if (!take(4))
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(m_data.data() + m_position);
    m_position += 4;
    // Each byte is widened to quint32 before shifting, so p[3] << 24 cannot overflow a signed int.
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

qint32 ByteReader::i32()
{
    return qint32(u32());
}

QByteArrayView ByteReader::bytes(qint64 count)
{
    if (!take(count))
        return {};
    // The view points into the reader's data, so it stays valid only as long as those bytes do.
    const QByteArrayView view = m_data.sliced(m_position, qsizetype(count));
    m_position += qsizetype(count);
    return view;
}

void ByteReader::skip(qint64 count)
{
    if (take(count))
        m_position += qsizetype(count);
}

void ByteReader::seek(qint64 position)
{
    // A position equal to the size is allowed and leaves nothing to read; seek can fail the reader
    // but never makes it ok again.
    if (position < 0 || position > m_data.size()) {
        m_ok = false;
        return;
    }
    m_position = qsizetype(position);
}
