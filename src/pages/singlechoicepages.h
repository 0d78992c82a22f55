#pragma once

#include "pagedesign.h"

namespace ExaminationPages {

// The single-choice page of the subject; the section pages start from it.
PageDesign singleChoice(Subject subject);

// A run of the question-number grid: questions first to last under the labels numbered
// from firstLabel, nine to a row and 480 twips apart from left and top. The section pages
// lay out their grids the same way.
struct GridRun {
    int first;
    int last;
    int firstLabel;
    int left;
    int top;
};
QList<NumberGrid::Cell> gridCells(const GridRun &run);

} // namespace ExaminationPages
