#pragma once

#include "appwindow.h"
#include "types.h"

#include <functional>

class ExamContext;
class QComboBox;
class QPushButton;
class QRadioButton;

// Where the unit road leads beyond its own windows, handed down by the wiring list.
struct UnitRoad {
    QString backTo;  // what the chooser's "返回" shows
    QString leaveTo; // what a run's "返回" shows
    QString quitTo;  // what the result window's "退出考试" shows
    // The paper name the candidate last confirmed on the paper chooser, empty before any;
    // the unit set follows it.
    std::function<QString()> paperChoice;
};

// The choice of subject and unit on the way into a unit run.
class UnitChooser : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString Id = QStringLiteral("Form4");

    UnitChooser(ExamContext &context, UnitRoad road);
    void load() override;

    QRadioButton *subjectOption(Subject subject) const;
    QComboBox *unitBox() const { return m_units; }

    void enter();
    void goBack();

protected:
    void closeByBox() override { goBack(); }

private:
    void listUnits();

    ExamContext &m_exam;
    const UnitRoad m_road;
    QRadioButton *const m_accounting;
    QRadioButton *const m_law;
    QComboBox *const m_units;
};
