// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>

class Picture;

/// What the fuzz targets share: a headless application for the parts
/// that need one (fonts, painting), and a check that ends the run loudly.
namespace FuzzSupport {

/// Creates the application once, on the offscreen platform, and keeps
/// Qt's harmless complaints about seeks past the end of an image's bytes
/// (one per odd input, hundreds of megabytes of log in minutes) out of
/// the run's output.
void ensureApplication();

/// Draws a loaded picture scaled into a small image, as a widget would,
/// so that playing it back is exercised too.
void renderSmall(const Picture &picture);

/// What a disabled button makes of a picture: the image at the size it
/// is drawn, with its mask colour taken out (bitmaps), then embossed.
void showOnDisabledButton(const Picture &picture);

/// Reports a broken promise of the code under test and aborts.
[[noreturn]] void fail(const char *what, const QString &detail = {});

} // namespace FuzzSupport
