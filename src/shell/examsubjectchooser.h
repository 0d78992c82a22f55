#pragma once

#include "appwindow.h"
#include "types.h"

// The examination road's first window: the candidate picks the subject, and the simulated
// login and the candidate notice follow.
class ExamSubjectChooser : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form70");

    explicit ExamSubjectChooser(AppContext &context);

    void choose(Subject subject);
    void goBack();

protected:
    void closeByBox() override { goBack(); }
};
