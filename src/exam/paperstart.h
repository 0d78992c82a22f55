#pragma once

#include "pageset.h"
#include "types.h"

#include <QString>

class ExamContext;

// The two ways into a paper: the training start of the paper chooser and the examination
// start of the candidate notice. Both end on question 1, on the first page of the given set.
namespace PaperStart {

// False when no paper of the subject has that exact name; nothing has changed then.
bool startTraining(ExamContext &context, Subject subject, const QString &paperName, const PageSet &pages);
bool startExamination(ExamContext &context, Subject subject, const PageSet &pages);

// Leaving the paper by any way back: its pages, answer sheet, result and analysis close.
void leavePaper(ExamContext &context);

} // namespace PaperStart
