#include "paperlibrary.h"

#include "bakedpaper.h"
#include "papercatalogue.h"
#include "paperlayout.h"
#include "paperreader.h"
#include "questionstore.h"

#include <QFile>

PaperLibrary::PaperLibrary(QString root)
    : m_root(std::move(root))
{
}

QString PaperLibrary::filePath(Subject subject, const QString &name) const
{
    const QString stem = PaperCatalogue::fileStem(name);
    if (stem.isEmpty())
        return {};
    const QString dir = subject == Subject::AccountingPractice ? QStringLiteral("accounting")
                                                               : QStringLiteral("law");
    const QString base = m_root + QLatin1Char('/') + dir + QLatin1Char('/') + stem;
    // The build's form where there is one (the shipped papers), JSON otherwise (the sources,
    // the test fixtures).
    const QString baked = base + QLatin1String(BakedPaper::Suffix);
    return QFile::exists(baked) ? baked : base + QStringLiteral(".json");
}

QStringList PaperLibrary::availableNames(Subject subject) const
{
    QStringList result;
    for (const QString &name : PaperCatalogue::names()) {
        if (QFile::exists(filePath(subject, name)))
            result << name;
    }
    return result;
}

std::optional<Paper> PaperLibrary::paper(Subject subject, const QString &name)
{
    const QString path = filePath(subject, name);
    if (path.isEmpty())
        return std::nullopt;
    if (m_reading.contains(path)) {
        m_lastError = path + QStringLiteral(": refers back to itself");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = path + QStringLiteral(": not in the build");
        return std::nullopt;
    }
    PaperReadResult result;
    if (path.endsWith(QLatin1String(BakedPaper::Suffix))) {
        result.paper = BakedPaper::read(file.readAll());
        if (!result.paper)
            result.error = QStringLiteral("the build could not read this paper's source");
    } else {
        m_reading << path;
        result = readPaper(file.readAll(), [this](Subject s, const QString &other, int n) {
            return sharedRecord(s, other, n);
        });
        m_reading.removeOne(path);
        if (m_reading.isEmpty())
            m_referenced.clear();
    }
    if (!result.paper) {
        m_lastError = path + QStringLiteral(": ") + result.error;
        return std::nullopt;
    }
    if (result.paper->subject != subject || result.paper->name != name) {
        m_lastError = path + QStringLiteral(": holds another paper");
        return std::nullopt;
    }
    return std::move(result.paper);
}

const QuestionRecord *PaperLibrary::sharedRecord(Subject subject, const QString &name, int n)
{
    const QString path = filePath(subject, name);
    if (path.isEmpty())
        return nullptr;
    if (const auto file = m_shared.constFind(path); file != m_shared.cend()) {
        if (const auto it = file->constFind(n); it != file->cend())
            return &*it;
    }
    auto other = m_referenced.constFind(path);
    if (other == m_referenced.cend()) {
        // Reading it may resolve references of its own, adding to both tables.
        std::optional<Paper> read = paper(subject, name);
        if (!read)
            return nullptr;
        other = m_referenced.insert(path, std::move(*read));
    }
    return &*m_shared[path].insert(n, other->question(n));
}

PaperLibrary::LoadResult PaperLibrary::loadPaper(QuestionStore &store, Subject subject, const QString &name)
{
    // Only catalogue names count, compared exactly: any other name has no file.
    const std::optional<Paper> found = paper(subject, name);
    if (!found)
        return LoadResult::NotFound;
    writePaper(store, *found);
    return LoadResult::Loaded;
}

void writePaper(QuestionStore &store, const Paper &paper)
{
    for (int n = 1; n <= PaperLayout::QuestionCount; ++n) {
        const QuestionRecord &record = paper.question(n);
        store.write(QuestionStore::Stem, n, record.stem);
        if (PaperLayout::hasOptions(paper.subject, n)) {
            for (int i = 0; i < 4; ++i)
                store.write(QuestionStore::Field(QuestionStore::OptionA + i), n, record.options[i]);
        }
        store.write(QuestionStore::Key, n, record.key);
        store.write(QuestionStore::Analysis, n, record.analysis);
    }
}
