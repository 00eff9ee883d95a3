// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>

namespace QuillonCtl {
class Quillon;
}

/// Writes the C++ that gives a new button the look and behaviour of an
/// existing one: one setter call per property whose value differs from a
/// new control's default, in the order the control declares its
/// properties. Enumerations are written by name (`Quillon::qlxbyEllipse`),
/// system colours by name (`OleColor::ButtonFace`) and other colours as
/// `OleColor::rgb(r, g, b)`, the caption with its line breaks and access
/// key. Pictures come from files the code cannot know, so each set picture
/// is written as a comment that says what to load.
namespace QuillonCodeWriter {

/// The statements for `button`, applied to a variable named `variable`
/// (a `QuillonCtl::Quillon *`); the first line is a comment naming the
/// control, and every statement ends with a line break.
QString statementsFor(const QuillonCtl::Quillon &button, const QString &variable = QStringLiteral("button"));

/// A C++ string literal holding `text`: QStringLiteral("..."), with
/// quotes, backslashes and control characters escaped.
QString stringLiteral(const QString &text);

/// A colour value as C++: a system colour's name or OleColor::rgb(r, g, b).
QString colorExpression(quint32 value);

} // namespace QuillonCodeWriter
