// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// PathOnly and FileOnly split any text in two at its last separator, and
// the cleaned dialog result keeps no NUL and no outer blanks.
#include "FuzzSupport.h"
#include "modFileCommonDialogs.h"

#include <cstddef>
#include <cstdint>

using namespace modFileCommonDialogs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString directory = PathOnly(path);
    const QString file = FileOnly(path);
    if (directory + file != path)
        FuzzSupport::fail("the two parts do not make the path", path);
    if (file.contains(u'/') || file.contains(u'\\'))
        FuzzSupport::fail("file part holds a separator", path);
    if (!directory.isEmpty() && !directory.endsWith(u'/') && !directory.endsWith(u'\\'))
        FuzzSupport::fail("directory part does not end with a separator", path);

    const QString clean = cleanChosenPath(path);
    if (clean.contains(QChar(0)) || clean.startsWith(u' ') || clean.endsWith(u' '))
        FuzzSupport::fail("result not cleaned", path);
    if (!path.contains(clean))
        FuzzSupport::fail("cleaning invented text", path);
    return 0;
}
