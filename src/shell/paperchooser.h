#pragma once

#include "appwindow.h"
#include "types.h"

class QComboBox;
class ShellContext;
class QPlainTextEdit;
class QRadioButton;

// The training road's choice of subject and paper.
class PaperChooser : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form10");

    explicit PaperChooser(ShellContext &context);
    void load() override;

    QComboBox *paperBox() const { return m_papers; }
    QRadioButton *subjectOption(Subject subject) const;
    QPlainTextEdit *introduction() const { return m_introduction; }

    QString paperName() const;
    void setPaperName(const QString &name);
    Subject subject() const;

    void confirm();
    void goBack();

protected:
    void closeByBox() override { goBack(); }

private:
    ShellContext &m_shell;
    QPlainTextEdit *const m_introduction;
    QRadioButton *const m_accounting;
    QRadioButton *const m_law;
    QComboBox *const m_papers;
};
