// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QPlainTextEdit>

/// A multi-line plain-text box that drags its selected text and takes
/// dropped text by itself, and stays calm after a drag of its own.
///
/// A drag of the selection runs inside the move that started it and takes
/// the button's release with it, so the box never sees the release. When
/// that move already left the visible text (a quick pull upwards from the
/// first line), the box would go on scrolling as if the button were still
/// held, and its next scroll step would start a second drag that follows
/// the pointer with no button held. The box is handed the release it
/// missed as soon as its drag is over.
///
/// Like any plain-text box it gives plain text only, to a drag and to the
/// clipboard: a plain QPlainTextEdit would also offer its selection as
/// HTML, Markdown and an office document, in the box's own font.
class DragDropTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DragDropTextBox(QWidget *parent = nullptr);

    /// The selection as the data of a drag or a copy: plain text alone.
    QMimeData *createMimeDataFromSelection() const override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};
