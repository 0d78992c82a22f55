#include "bakedpaper.h"

#include "paperlayout.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace BakedPaper {

namespace {

constexpr quint32 Magic = 0x54505052; // "TPPR"
constexpr quint32 Version = 1;

void setUp(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_6_4);
    // The order of the machines the program runs on: the texts are copied as they lie.
    stream.setByteOrder(QDataStream::LittleEndian);
}

} // namespace

QByteArray write(const Paper &paper)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    setUp(stream);
    stream << Magic << Version << qint32(paper.subject) << paper.name << qint32(paper.cases.size());
    for (const auto &[first, last] : paper.cases)
        stream << qint32(first) << qint32(last);
    for (std::size_t n = 1; n < paper.questions.size(); ++n) {
        const QuestionRecord &record = paper.questions[n];
        stream << record.stem << record.options[0] << record.options[1] << record.options[2] << record.options[3]
               << record.key << record.analysis;
    }
    return bytes;
}

std::optional<Paper> read(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    setUp(stream);
    quint32 magic = 0;
    quint32 version = 0;
    qint32 subject = 0;
    qint32 caseCount = 0;
    Paper paper;
    stream >> magic >> version >> subject >> paper.name >> caseCount;
    if (magic != Magic || version != Version || caseCount < 0 || caseCount > PaperLayout::QuestionCount
        || std::find(std::cbegin(allSubjects), std::cend(allSubjects), Subject(subject)) == std::cend(allSubjects))
        return std::nullopt;
    paper.subject = Subject(subject);
    for (qint32 i = 0; i < caseCount; ++i) {
        qint32 first = 0;
        qint32 last = 0;
        stream >> first >> last;
        paper.cases.append({first, last});
    }
    for (std::size_t n = 1; n < paper.questions.size(); ++n) {
        QuestionRecord &record = paper.questions[n];
        record.number = int(n);
        stream >> record.stem >> record.options[0] >> record.options[1] >> record.options[2] >> record.options[3]
            >> record.key >> record.analysis;
    }
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return paper;
}

} // namespace BakedPaper
