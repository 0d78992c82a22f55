// Turns the JSON papers of a folder into the form the program loads (see bakedpaper.h).
//   tessivo_paperbake <folder of JSON papers> <output folder> <subject dir/file.json>...
// A file that cannot be read, or whose name no catalogue paper has, stops the build with the
// reason: a paper that is not sound must never be shipped in silence.
#include "bakedpaper.h"
#include "papercatalogue.h"
#include "paperlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// The catalogue name of a file, or an empty string.
QString nameOf(const QString &file)
{
    const QString stem = QFileInfo(file).completeBaseName();
    for (const QString &name : PaperCatalogue::names()) {
        if (PaperCatalogue::fileStem(name) == stem)
            return name;
    }
    return {};
}

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tessivo_paperbake <JSON papers> <output folder> <subject dir/file.json>...\n");
        return 2;
    }
    // One library for all: a paper that others take records from is read once.
    PaperLibrary sources(args.at(1));
    const QDir output(args.at(2));
    int status = 0;
    for (const QString &file : args.mid(3)) {
        const QString dir = QFileInfo(file).path();
        const QString name = nameOf(file);
        std::optional<Paper> paper;
        QString fault;
        if (dir != QLatin1String("accounting") && dir != QLatin1String("law"))
            fault = QStringLiteral("no subject has this folder");
        else if (name.isEmpty())
            fault = QStringLiteral("no catalogue paper has this name");
        else if (!(paper = sources.paper(dir == QLatin1String("law") ? Subject::EconomicLaw : Subject::AccountingPractice, name)))
            fault = sources.lastError();
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "tessivo_paperbake: %s: %s\n", qPrintable(file), qPrintable(fault));
            status = 1;
            continue;
        }
        const QString out = output.filePath(dir + QLatin1Char('/') + QFileInfo(file).completeBaseName()
                                            + QLatin1String(BakedPaper::Suffix));
        if (!write(out, BakedPaper::write(*paper))) {
            std::fprintf(stderr, "tessivo_paperbake: cannot write %s\n", qPrintable(out));
            status = 1;
        }
    }
    return status;
}
