// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// How long the General window takes from being opened to its first paint,
// against a plain dialog with the same number of plain Qt widgets at the
// same places, measured in the same run. Prints averages and their ratio.
#include "GuardedApplication.h"
#include "PairedRounds.h"
#include "frmGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int WarmUpRounds = 3;
constexpr int MeasuredRounds = 40;

/// Notices the first paint of a window.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

/// Milliseconds from creating a window to its first paint on screen.
double openToFirstPaint(const std::function<QDialog *()> &create)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> window(create());
    FirstPaint watch;
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    window->removeEventFilter(&watch);
    window.reset();
    QCoreApplication::processEvents();
    return elapsed;
}

/// A plain widget of the same kind as `control`, at the same place.
QWidget *plainCounterpart(QWidget *control, QWidget *parent)
{
    QWidget *plain = nullptr;
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        plain = new QGroupBox(frame->title(), parent);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        plain = new QLabel(label->text(), parent);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        auto *combo = new QComboBox(parent);
        for (int i = 0; i < list->count(); ++i)
            combo->addItem(list->itemText(i));
        plain = combo;
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        plain = new QCheckBox(box->text(), parent);
    } else if (qobject_cast<QLineEdit *>(control)) {
        plain = new QLineEdit(parent);
    } else if (qobject_cast<QPlainTextEdit *>(control)) {
        plain = new QPlainTextEdit(parent);
    } else {
        // The demonstrated buttons and the custom widgets.
        plain = new QPushButton(control->objectName(), parent);
    }
    plain->setGeometry(control->geometry());
    return plain;
}

/// Copies the window's own controls, those inside frames included, but not
/// the parts inside the custom widgets and the control. Returns how many.
int copyControls(QWidget *from, QWidget *to)
{
    int copied = 0;
    for (QWidget *control : from->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QWidget *plain = plainCounterpart(control, to);
        ++copied;
        if (qobject_cast<QGroupBox *>(control))
            copied += copyControls(control, plain);
    }
    return copied;
}

int countWidgets(QWidget *root)
{
    return int(root->findChildren<QWidget *>().size());
}

double average(const std::vector<double> &values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / double(values.size());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);

    // The plain dialog mirrors the General window's controls one for one.
    frmGeneral model;
    QDialog probe;
    const int controls = copyControls(&model, &probe);
    auto createGeneral = [] { return static_cast<QDialog *>(new frmGeneral); };
    auto createPlain = [&model] {
        auto *dialog = new QDialog;
        dialog->setFixedSize(model.size());
        copyControls(&model, dialog);
        return dialog;
    };

    for (int i = 0; i < WarmUpRounds; ++i) {
        openToFirstPaint(createGeneral);
        openToFirstPaint(createPlain);
    }
    // Interleaved, so that both see the same state of the machine.
    std::vector<double> general;
    std::vector<double> plain;
    for (int i = 0; i < MeasuredRounds; ++i) {
        general.push_back(openToFirstPaint(createGeneral));
        plain.push_back(openToFirstPaint(createPlain));
    }

    QTextStream out(stdout);
    out << "Opening the General window to its first paint (" << MeasuredRounds << " rounds, platform "
        << QGuiApplication::platformName() << ")\n";
    out << "  controls on the window: " << controls << "; widgets in all: " << countWidgets(&model)
        << " on the window, " << countWidgets(&probe) << " on the plain dialog\n";
    out << QStringLiteral("  General window: average %1 ms, median %2 ms\n")
               .arg(average(general), 0, 'f', 2)
               .arg(median(general), 0, 'f', 2);
    out << QStringLiteral("  plain dialog:   average %1 ms, median %2 ms\n")
               .arg(average(plain), 0, 'f', 2)
               .arg(median(plain), 0, 'f', 2);
    PairedRounds rounds;
    for (size_t i = 0; i < general.size(); ++i)
        rounds.add(general[i], plain[i]);
    out << QStringLiteral("  ratio of the medians: %1   goal <= 1.15\n").arg(rounds.ratioText());
    out << QStringLiteral("  ratio of the averages: %1\n").arg(average(general) / average(plain), 0, 'f', 2);
    return 0;
}
