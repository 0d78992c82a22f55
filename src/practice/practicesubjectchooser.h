#pragma once

#include "appwindow.h"

class QRadioButton;

// The practice road's subject chooser. Its "返回" leads to the screen it came from, whose id
// the wiring hands down.
class PracticeSubjectChooser : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form65");

    PracticeSubjectChooser(AppContext &context, const QString &backTo);
    void load() override;

    QRadioButton *accountingOption() const { return m_accounting; }
    QRadioButton *lawOption() const { return m_law; }

    void enter();
    void goBack();

protected:
    void closeByBox() override { goBack(); }

private:
    const QString m_backTo;
    QRadioButton *const m_accounting;
    QRadioButton *const m_law;
};
