#pragma once

#include "pagedesign.h"

namespace ExaminationPages {

// The page of one section of the subject's paper (the single-choice kind gives that page).
PageDesign sectionPage(Subject subject, SectionKind kind);

} // namespace ExaminationPages
