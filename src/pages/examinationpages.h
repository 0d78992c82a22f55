#pragma once

#include "pagedesign.h"
#include "pageset.h"

// The eight pages of the mock examination, two subjects of four sections each, as designs
// of the one page class.
namespace ExaminationPages {

// Every examination page's design, each subject's four in section order.
QList<PageDesign> designs();

// The subject's four examination pages as the page set of a run; the ways out are the
// starter's to fill in.
PageSet pageSet(Subject subject);

} // namespace ExaminationPages
