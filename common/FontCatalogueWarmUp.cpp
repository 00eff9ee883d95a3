// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FontCatalogueWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace {

// Joined by waitUntilReady(), or at exit should the program end before it
// asks for a font.
std::jthread &reader()
{
    static std::jthread thread;
    return thread;
}

std::mutex &readerMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool started = false;

} // namespace

void FontCatalogueWarmUp::start()
{
    const std::lock_guard lock(readerMutex());
    if (started)
        return;
    started = true;
    // fontconfig keeps the configuration it loads as its current one, which
    // Qt's font database then uses; loading it is safe on any thread.
    reader() = std::jthread([] { FcInit(); });
}

void FontCatalogueWarmUp::waitUntilReady()
{
    const std::lock_guard lock(readerMutex());
    if (reader().joinable())
        reader().join();
}
