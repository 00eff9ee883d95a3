// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// The hostile files kept beside the picture tests (tests/pictures/hostile):
/// files that once crashed the program, stalled it, took far too much
/// memory or passed for good pictures. The larger ones are kept
/// gzip-compressed; what counts is their content.
namespace HostileFiles {

/// The folder that holds them.
QString folder();

/// Names of every hostile file in the folder, sorted, ".gz" included.
QStringList names();

/// A file's content, decompressed when its name ends in ".gz" (empty
/// when it cannot be read).
QByteArray content(const QString &name);

/// The name without ".gz".
QString plainName(const QString &name);

} // namespace HostileFiles
