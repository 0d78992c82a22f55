#pragma once

#include "types.h"

#include <QString>

class AppContext;

// The two ways into a paper: the training start of the paper chooser and the examination
// start of the candidate notice. Both end on question 1 of the subject's single-choice page.
namespace PaperStart {

QString firstPageId(Subject subject);

// False when no paper of the subject has that exact name; nothing has changed then.
bool startTraining(AppContext &context, Subject subject, const QString &paperName);
bool startExamination(AppContext &context, Subject subject);

// Leaving the paper by any way back: its pages, answer sheet, result and analysis close.
void leavePaper(AppContext &context);

} // namespace PaperStart
