// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogModel.h"

#include <cstring>

namespace {

bool isLatin1(const QString &line)
{
    for (const QChar c : line) {
        // Any UTF-16 code unit above 0xff, surrogates included, makes the line wide.
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

} // namespace

EventLogModel::EventLogModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int EventLogModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : m_count;
}

QVariant EventLogModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return line(index.row());
    return {};
}

Qt::ItemFlags EventLogModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void EventLogModel::append(const QString &line)
{
    // The oldest row's removal is signalled and done before the insert, so views see the count
    // drop to MaxLines - 1 and then rise again.
    if (m_count >= MaxLines) {
        beginRemoveRows(QModelIndex(), 0, 0);
        dropOldest();
        endRemoveRows();
    }
    Block &block = blockWithRoom();
    beginInsertRows(QModelIndex(), m_count, m_count);
    const bool wide = !isLatin1(line);
    if (wide)
        block.text.append(reinterpret_cast<const char *>(line.utf16()), line.size() * qsizetype(sizeof(char16_t)));
    else
        block.text.append(line.toLatin1());
    // Ends are cumulative offsets within the block, so a line starts where the previous line ends,
    // or at 0.
    block.ends.push_back(block.text.size());
    block.wide.push_back(wide);
    ++m_count;
    endInsertRows();
}

void EventLogModel::dropOldest()
{
    --m_count;
    // Dropped lines keep their bytes in the front block until all 512 are dropped, and then the
    // whole block goes at once.
    if (++m_dropped == BlockLines) {
        m_blocks.pop_front();
        m_dropped = 0;
    }
}

EventLogModel::Block &EventLogModel::blockWithRoom()
{
    if (!m_blocks.empty() && m_blocks.back().ends.size() < size_t(BlockLines))
        return m_blocks.back();
    // A full block keeps exactly the bytes of its lines.
    if (!m_blocks.empty())
        m_blocks.back().text.squeeze();
    Block &block = m_blocks.emplace_back();
    block.ends.reserve(BlockLines);
    block.wide.reserve(BlockLines);
    return block;
}

void EventLogModel::clear()
{
    // An empty log emits no reset.
    if (m_count == 0)
        return;
    beginResetModel();
    m_blocks.clear();
    m_dropped = 0;
    m_count = 0;
    endResetModel();
}

QString EventLogModel::line(int row) const
{
    if (row < 0 || row >= m_count)
        return {};
    // Example: with 100 dropped lines, row 600 is position 700, which is block 1, index 188,
    // starting at ends[187].
    const int position = row + m_dropped;
    const Block &block = m_blocks[size_t(position / BlockLines)];
    const size_t index = size_t(position % BlockLines);
    const qsizetype start = index == 0 ? 0 : block.ends[index - 1];
    const char *text = block.text.constData() + start;
    const qsizetype bytes = block.ends[index] - start;
    if (!block.wide[index])
        return QString::fromLatin1(text, bytes);
    // bytes is always even here, since wide lines store two bytes per code unit.
    QString wide(bytes / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(wide.data(), text, size_t(bytes));
    return wide;
}
