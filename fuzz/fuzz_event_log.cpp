// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// The event log writes texts that come from outside the program, such as
// the text another program drops on the button. Any text is written
// unchanged between double quotes on a line of its own number, and the
// log never holds more than its limit of lines.
#include "EventLogModel.h"
#include "FuzzSupport.h"
#include "pucEventList.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {
pucEventList *eventLog = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // lives for the whole run
    eventLog = new pucEventList;
    eventLog->resize(445, 109);
    eventLog->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    eventLog->Add(QStringLiteral("OLEDragDrop"), text, qint16(1));

    const QString expected = QStringLiteral("%1\tOLEDragDrop(\"%2\", 1)").arg(QString::number(eventLog->lineCounter()), text);
    if (eventLog->lineCount() < 1 || eventLog->lineCount() > EventLogModel::MaxLines)
        FuzzSupport::fail("line count out of bounds");
    if (eventLog->lineText(eventLog->lineCount() - 1) != expected)
        FuzzSupport::fail("line not written as given", text);
    if (eventLog->horizontalExtent() < 0)
        FuzzSupport::fail("negative sideways extent", text);
    return 0;
}
