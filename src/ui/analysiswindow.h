#pragma once

#include "appwindow.h"

class GuardedTextBox;

// The key and explanation of the question on screen.
class AnalysisWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form9");

    explicit AnalysisWindow(AppContext &context);

    QString text() const;
    void setText(const QString &text);
    GuardedTextBox *textBox() const { return m_text; }

    // The pages' ways of using the one analysis window.
    static void write(AppContext &context, const QString &text);
    static void writeQuestion(AppContext &context, int n);
    static void open(AppContext &context);
    static void close(AppContext &context);

private:
    GuardedTextBox *const m_text;
};
