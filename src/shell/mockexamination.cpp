#include "mockexamination.h"

#include "examinationpages.h"
#include "examsubjectchooser.h"
#include "paperchooser.h"

PageSet mockExaminationPages(Subject subject)
{
    PageSet pages = ExaminationPages::pageSet(subject);
    pages.leaveTo = PaperChooser::Id;
    pages.quitTo = ExamSubjectChooser::Id;
    return pages;
}
