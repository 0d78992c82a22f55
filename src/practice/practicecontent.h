#pragma once

#include "chaptercatalogue.h"
#include "paper.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPair>

#include <optional>

// A section's key in the content files: (chapter, position).
using SectionKey = QPair<int, int>;

inline SectionKey keyOf(const PracticeSelection &selection)
{
    return {selection.chapter, selection.position};
}

// A practice set: questions numbered 1 to N.
using PracticeSet = QList<QuestionRecord>;

// Reading the practice content files: the overview records of a subject and the practice
// sets of one page. Structural faults are errors; what the content must hold beyond that
// is for the data test to judge.
namespace PracticeReader {

// The folder of a subject and the file of a page under the content root.
QString subjectDir(Subject subject);
QString pageFile(SectionKind kind);

template<class T>
struct Result {
    std::optional<T> value;
    QString error; // set when value is empty
};

// The lines of every overview record, by section.
using Overviews = QMap<SectionKey, QStringList>;
Result<Overviews> readOverviews(const QByteArray &json, Subject subject);

using Sets = QMap<SectionKey, PracticeSet>;
Result<Sets> readSets(const QByteArray &json, Subject subject, SectionKind kind);

} // namespace PracticeReader

// The practice content under one root (":/data/practice" in the program), read on first
// use. A file that is missing or cannot be read gives no overviews or no sets, so the
// windows show the sections without them as having none.
class PracticeContent
{
public:
    static inline const QString DefaultRoot = QStringLiteral(":/data/practice");

    explicit PracticeContent(QString root = DefaultRoot);

    // The composed overview text of the section (lines joined with CR LF), empty when the
    // section has none.
    QString overview(const PracticeSelection &selection) const;
    // The section's set of the page's kind, empty when it has none.
    PracticeSet set(SectionKind kind, const PracticeSelection &selection) const;

private:
    QString path(Subject subject, const QString &file) const;

    QString m_root;
    mutable QHash<QString, PracticeReader::Overviews> m_overviews;
    mutable QHash<QString, PracticeReader::Sets> m_sets;
};
