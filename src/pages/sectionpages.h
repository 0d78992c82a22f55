#pragma once

#include "pagedesign.h"

class AppContext;

namespace PageDesigns {

// The page of one section of the subject's paper: the multiple-choice, true/false and
// indefinite-choice pages of both subjects (the single-choice kind gives that page).
PageDesign sectionPage(Subject subject, SectionKind kind);

} // namespace PageDesigns

// Teaches the registry the six section pages beyond the single-choice ones.
void registerSectionPages(AppContext &context);
