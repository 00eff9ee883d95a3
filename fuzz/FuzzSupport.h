// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#pragma once

#include <QString>

class Picture;

/// What the fuzz targets share: a headless application for the parts
/// that need one (fonts, painting), and a check that ends the run loudly.
namespace FuzzSupport {

/// Creates the application once, on the offscreen platform.
void ensureApplication();

/// Draws a loaded picture scaled into a small image, as a widget would,
/// so that playing it back is exercised too.
void renderSmall(const Picture &picture);

/// Reports a broken promise of the code under test and aborts.
[[noreturn]] void fail(const char *what, const QString &detail = {});

} // namespace FuzzSupport
