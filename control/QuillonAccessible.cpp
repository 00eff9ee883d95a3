// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "QuillonAccessible.h"

#include "CaptionLayout.h"
#include "Quillon.h"

#include <QTimer>

namespace QuillonCtl {
namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(Quillon::staticMetaObject.className()) && object && object->isWidgetType())
        return new QuillonAccessible(static_cast<Quillon *>(object));
    return nullptr;
}

} // namespace

QuillonAccessible::QuillonAccessible(Quillon *button)
    : QAccessibleWidget(button, QAccessible::PushButton)
{
}

void QuillonAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

Quillon *QuillonAccessible::button() const
{
    return static_cast<Quillon *>(widget());
}

QString QuillonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // A name the host gives wins: a button with a picture and no
        // caption would have none.
        if (!button()->accessibleName().isEmpty())
            return button()->accessibleName();
        QString name = CaptionLayout::plainText(button()->caption());
        name.replace(u'\n', u' ');
        return name.simplified();
    }
    case QAccessible::Accelerator: {
        const QChar key = CaptionLayout::accessKey(button()->caption());
        return key.isNull() ? QString() : QStringLiteral("Alt+") + key.toUpper();
    }
    case QAccessible::Description:
    case QAccessible::Help:
        return button()->tag();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::Role QuillonAccessible::role() const
{
    // Qt's own checkable buttons present themselves as check boxes, the
    // role of a button that toggles; screen readers then read its state.
    return button()->style() == Quillon::qlxbsChecked ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State QuillonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const Quillon *b = button();
    s.pressed = b->isDown();
    s.checkable = b->style() == Quillon::qlxbsChecked;
    s.checked = b->isChecked();
    s.hasPopup = b->style() == Quillon::qlxbsDropDown && b->borderStyle() != Quillon::qlxbyEllipse;
    return s;
}

QStringList QuillonAccessible::actionNames() const
{
    QStringList names;
    if (!button()->isEnabled())
        return names;
    names << (button()->style() == Quillon::qlxbsChecked ? toggleAction() : pressAction());
    if (state().hasPopup)
        names << showMenuAction();
    names << QAccessibleWidget::actionNames();
    return names;
}

void QuillonAccessible::doAction(const QString &actionName)
{
    Quillon *b = button();
    if (!b->isEnabled())
        return;
    // The call returns at once and the button clicks shortly after, as
    // Qt's own buttons do: a Click handler that opens a modal window must
    // not keep the screen reader waiting inside this call.
    if (actionName == pressAction() || actionName == toggleAction())
        b->animateClick();
    else if (actionName == showMenuAction() && state().hasPopup)
        QTimer::singleShot(0, b, [b] { b->dropDown(); });
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList QuillonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() || actionName == toggleAction()) {
        const QString accelerator = text(QAccessible::Accelerator);
        if (!accelerator.isEmpty())
            return {accelerator};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace QuillonCtl
