// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Every hostile file of tests/pictures/hostile put through what the
// program does with it, each in a process of its own: a picture is
// loaded, then made into what a disabled button shows (the image at its
// drawn size, masked and embossed); the custom-colours file is read as
// the colour chooser reads it. Prints for each file the outcome, the time
// it took and the process's peak memory, beside the same for a small
// valid bitmap as the baseline.
//   bench_hostile_pictures            all files
//   bench_hostile_pictures --one <f>  one file, in this process (a name in
//                                     that folder, or an absolute path)

#include "CustomColorStore.h"
#include "HostileFiles.h"
#include "PictureEffects.h"
#include "PictureLoader.h"
#include "ProcessMemory.h"
#include "RuntimeError.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/// What a disabled button makes of a picture.
QString showOnDisabledButton(const QByteArray &bytes, const QString &name)
{
    const Picture picture = PictureLoader::loadData(bytes, name);
    QImage image = picture.image();
    if (picture.kind() == Picture::Kind::Bitmap)
        image = QuillonCtl::PictureEffects::masked(image, qRgb(255, 0, 255));
    const QImage disabled = QuillonCtl::PictureEffects::embossed(image, Qt::white, Qt::gray);
    return QStringLiteral("loaded, %1 × %2").arg(picture.pixelSize().width()).arg(picture.pixelSize().height());
}

QString readColors(const QByteArray &bytes)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir(home.path()).mkpath(QStringLiteral("Veltor"));
    QFile file(home.filePath(QStringLiteral("Veltor/%1.conf").arg(CustomColorStore::applicationName())));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write the settings");
    file.close();
    const CustomColorStore::Table table = CustomColorStore::read();
    return QStringLiteral("read, colour 0 = %1").arg(table[0]);
}

int runOne(const QString &name)
{
    QByteArray bytes;
    if (QDir::isAbsolutePath(name)) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    } else if (name != QLatin1String("baseline")) {
        bytes = HostileFiles::content(name);
    }
    QString outcome;
    QElapsedTimer clock;
    clock.start();
    try {
        if (name == QLatin1String("baseline")) {
            QImage small(32, 32, QImage::Format_RGB32);
            small.fill(Qt::red);
            QByteArray bmp;
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            small.save(&buffer, "BMP");
            outcome = showOnDisabledButton(bmp, name);
        } else if (name.contains(QLatin1String(".conf"))) {
            outcome = readColors(bytes);
        } else {
            outcome = showOnDisabledButton(bytes, HostileFiles::plainName(name));
        }
    } catch (const RuntimeError &error) {
        outcome = QStringLiteral("refused (%1): %2").arg(error.number()).arg(error.description().section(u' ', 3));
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("%s\t%.1f\t%lld\n", qPrintable(outcome), ms, ProcessMemory::peakKiB());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--one") == 0)
        return runOne(QString::fromLocal8Bit(argv[2]));

    std::printf("Each file in a process of its own; time from the bytes in memory to the disabled\n"
                "button's picture (or the refusal); peak memory of the whole process.\n\n");
    std::printf("%-40s %9s %10s  %s\n", "file", "time ms", "peak MiB", "outcome");
    QStringList names = HostileFiles::names();
    names.prepend(QStringLiteral("baseline"));
    for (const QString &name : std::as_const(names)) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), name});
        if (!child.waitForFinished(600000)) {
            child.kill();
            child.waitForFinished();
        }
        const QStringList fields = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u'\t');
        if (child.exitStatus() != QProcess::NormalExit || fields.size() != 3) {
            std::printf("%-40s %9s %10s  %s\n", qPrintable(HostileFiles::plainName(name)), "-", "-",
                        child.exitStatus() == QProcess::NormalExit ? "no answer" : "crashed");
            continue;
        }
        std::printf("%-40s %9s %10.1f  %s\n", qPrintable(HostileFiles::plainName(name)), qPrintable(fields.at(1)),
                    ProcessMemory::mib(fields.at(2).toLongLong()), qPrintable(fields.at(0)));
    }
    return 0;
}
