#pragma once

#include "types.h"

#include <QList>
#include <QString>
#include <QStringList>

// The chapter and section a candidate studies: the chapter by its 1-based place in the
// subject's list of chapters, the section by its 0-based place in the chapter's list.
struct PracticeSelection
{
    Subject subject = Subject::AccountingPractice;
    int chapter = 1;
    int position = 0;

    bool operator==(const PracticeSelection &) const = default;
};

// The chapters and sections of each subject, in the order the chapter windows list them.
namespace ChapterCatalogue {

struct Chapter {
    QString name;
    QStringList sections;
};

const QList<Chapter> &chapters(Subject subject);
bool contains(const PracticeSelection &selection);
QString chapterName(const PracticeSelection &selection);
QString sectionName(const PracticeSelection &selection);

// The practice pages' title: "考点练习：" + chapter + "-" + section ("考点练习" for a
// selection the catalogue does not hold).
QString caption(const PracticeSelection &selection);

} // namespace ChapterCatalogue
