// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "RuntimeError.h"

#include <QString>
#include <exception>
#include <functional>

class QWidget;

/// The one place where an error that no handler trapped is shown to the
/// user. The program goes on afterwards with nothing else changed.
namespace ErrorBoundary {

/// Text of the message box for an unhandled error.
QString messageText(const RuntimeError &error);

/// Shows the error in a critical message box captioned with the program's
/// title. Blocks until the user closes it.
void report(const RuntimeError &error);

/// Reports any exception the same way (a std::exception becomes error 0
/// with its what() text).
void reportCurrentException();

/// Runs a handler; an exception it raises is reported instead of
/// unwinding into the toolkit. Returns false when the handler failed.
bool guard(const std::function<void()> &handler);

} // namespace ErrorBoundary
