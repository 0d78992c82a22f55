#pragma once

#include "pagedesign.h"
#include "pageset.h"

// The eight pages of the mock examination, two subjects of four sections each, as designs
// of the one page class.
namespace PageDesigns {

// The single-choice page of the subject; the section pages start from it.
PageDesign singleChoice(Subject subject);
// The page of one section of the subject's paper (the single-choice kind gives that page).
PageDesign sectionPage(Subject subject, SectionKind kind);
// Every examination page's design, each subject's four in section order.
QList<PageDesign> examinationPages();

// The subject's four examination pages as the page set of a run; the ways out are the
// starter's to fill in.
PageSet examinationPageSet(Subject subject);

} // namespace PageDesigns
