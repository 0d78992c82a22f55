#include "examinationpages.h"

#include "sectionpages.h"

namespace ExaminationPages {

QList<PageDesign> designs()
{
    QList<PageDesign> designs;
    for (Subject subject : allSubjects) {
        for (SectionKind kind : allSections)
            designs << sectionPage(subject, kind);
    }
    return designs;
}

PageSet pageSet(Subject subject)
{
    PageSet pages;
    for (SectionKind kind : allSections)
        pages.sections[static_cast<int>(kind)] = sectionPage(subject, kind).id;
    return pages;
}

} // namespace ExaminationPages
