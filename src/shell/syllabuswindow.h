#pragma once

#include "appwindow.h"

class QPlainTextEdit;

// The syllabus of both subjects, opened over the main menu.
class SyllabusWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form64");

    explicit SyllabusWindow(AppContext &context);
    void load() override;

    QPlainTextEdit *textBox() const { return m_text; }

private:
    QPlainTextEdit *const m_text;
};
