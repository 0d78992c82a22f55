#pragma once

#include "appwindow.h"

class QLabel;

// The hint at either end of a true/false or indefinite-choice set. It belongs to no page:
// moving on or leaving a page leaves it open with its text.
class HintWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form58");

    // "上一题" on the first question, and "下一题" past the last one.
    static const QString StartHint;
    static const QString EndHint;

    explicit HintWindow(AppContext &context);

    QString text() const;
    // Shows the hint window with the text, loading it first when it is not open.
    static void showHint(AppContext &context, const QString &text);

private:
    void setText(const QString &text);

    QLabel *const m_label;
};
