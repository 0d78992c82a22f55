#pragma once

#include "appwindow.h"

class ExamContext;
class NumberGrid;
class QLabel;
class QPushButton;

// The score of the latest grading and the answer sheet of the examination.
class ResultWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form71");

    explicit ResultWindow(ExamContext &context);

    QString score() const;
    NumberGrid *sheetCells() const { return m_cells; }

    void redo();
    void review();
    void quit();

protected:
    // Closing only hides it: the answers of the paper in progress stay.
    void closeByBox() override;

private:
    void paintCell(int n);
    void paintAll();

    ExamContext &m_exam;
    NumberGrid *m_cells = nullptr;
    QLabel *m_score = nullptr;
    QPushButton *m_redo = nullptr;
};
