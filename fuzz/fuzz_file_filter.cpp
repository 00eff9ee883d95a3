// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// Filter text of the file dialog: any text converts into name filters
// that Qt can take, with no "|" left and a valid start position.
#include "FileDialogFilter.h"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList filters = FileDialogFilter::toNameFilters(text);
    if (filters.isEmpty())
        FuzzSupport::fail("no filter at all", text);
    for (const QString &filter : filters) {
        if (!filter.endsWith(u')'))
            FuzzSupport::fail("filter without its patterns", filter);
    }
    for (const FileDialogFilter::Pair &pair : FileDialogFilter::parse(text)) {
        if (pair.patterns.isEmpty())
            FuzzSupport::fail("pair without patterns", pair.displayName);
        for (const QString &pattern : pair.patterns) {
            if (pattern.isEmpty() || pattern.contains(u'|') || pattern.contains(u';'))
                FuzzSupport::fail("bad pattern", pattern);
        }
    }
    const int index = size > 0 ? int(data[0]) - 64 : 0;
    const int position = FileDialogFilter::startPosition(index, filters.size());
    if (position < 0 || position >= filters.size())
        FuzzSupport::fail("start position outside the list");
    return 0;
}
