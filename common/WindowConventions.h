// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QWidget;

/// What every window of the program shares: layout in twips converted to
/// pixels, the Tahoma face at 8.25 points, the common window icon, a fixed
/// dialog border without minimise or maximise box, and a place in the
/// middle of the screen.
namespace WindowConventions {

constexpr int TwipsPerPixel = 15;

/// Twips to pixels (the layout tables are multiples of 15).
constexpr int px(int twips) { return twips / TwipsPerPixel; }
QRect twipsRect(int left, int top, int width, int height);
/// Places a widget by a twips rectangle relative to its parent.
void place(QWidget *widget, int left, int top, int width, int height);

/// Loads the bundled faces (Tahoma and MS Sans Serif from the system's
/// fonts-wine package) when present. Safe to call more than once.
void loadProgramFonts();
/// Tahoma 8.25 points (11 pixels), or the desktop's sans-serif face. The
/// bold face is drawn from its hand-made bitmaps at pixel ratio 1.
QFont tahoma(bool bold = false);
/// MS Sans Serif 8.25 points, or the desktop's sans-serif face; Tahoma on
/// a screen whose pixel ratio is not 1, where the bitmap face cannot scale.
QFont msSansSerif();
/// The program's common 16 × 16 window icon.
QIcon windowIcon();

/// Gives a dialog the program's window conventions: caption, fixed inner
/// size (in twips), title bar with a close box only, Tahoma, the common
/// icon, centred on the screen when shown.
void applyDialogConventions(QDialog *dialog, const QString &caption, int innerWidthTwips, int innerHeightTwips);
void centreOnScreen(QWidget *window);

/// The measures of a label's text that are remembered.
enum class LabelMeasure { FittedSize, SizeHint, MinimumSizeHint, HeightForWidth };

/// A measure of a label's text (at `width`, or -1 when the measure takes
/// none), taken once per text, face, width and look: `measured` runs for
/// the first label of its kind, later labels alike get the size it gave.
QSize rememberedLabelSize(const QLabel *label, LabelMeasure measure, int width,
                          const std::function<QSize()> &measured);

/// A label that sizes itself: a word-wrapping label keeps its width and
/// fits its height to the text; any other label takes the size of its text.
void sizeLabelToText(QLabel *label);

/// Moves the focus to the first widget in tab order that can take it.
void focusFirstInTabOrder(QWidget *window);

} // namespace WindowConventions
