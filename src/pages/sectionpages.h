#pragma once

#include "pagespec.h"

class AppContext;

namespace PageSpecs {

// The page of one section of the subject's paper: the multiple-choice, true/false and
// indefinite-choice pages of both subjects (the single-choice kind gives that page).
PageSpec sectionPage(Subject subject, SectionKind kind);

} // namespace PageSpecs

// Teaches the registry the six section pages beyond the single-choice ones.
void registerSectionPages(AppContext &context);
