#include "unitchooser.h"

#include "examcontext.h"
#include "listrows.h"
#include "messageservice.h"
#include "questionpage.h"
#include "screen.h"
#include "unitbank.h"
#include "unitcatalogue.h"
#include "unitpage.h"
#include "unitrun.h"
#include "windowregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

UnitChooser::UnitChooser(ExamContext &context, UnitRoad road)
    : AppWindow(context, Id)
    , m_exam(context)
    , m_road(std::move(road))
    , m_accounting(new QRadioButton(subjectName(Subject::AccountingPractice)))
    , m_law(new QRadioButton(subjectName(Subject::EconomicLaw)))
    , m_units(new QComboBox)
{
    setWindowTitle(QStringLiteral("单元通关"));
    Screen::setClientSize(this, 7590, 4470);

    auto *panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Frame2"));
    panel->setGeometry(Screen::rect(360, 240, 6855, 3135));

    auto *subjects = new QGroupBox(QStringLiteral("请选择科目"), panel);
    subjects->setObjectName(QStringLiteral("Frame1"));
    subjects->setFont(Screen::font(Screen::Kai, 14.25));
    subjects->setGeometry(Screen::rect(480, 240, 5895, 1335));
    // The options keep their designed middle line but are as tall as their lettering.
    m_accounting->setParent(subjects);
    m_accounting->setObjectName(QStringLiteral("Option1_0"));
    m_accounting->setGeometry(Screen::rect(600, 540, 2415, 375));
    m_law->setParent(subjects);
    m_law->setObjectName(QStringLiteral("Option1_1"));
    m_law->setGeometry(Screen::rect(3000, 540, 1935, 375));
    connect(m_accounting, &QRadioButton::toggled, this, &UnitChooser::listUnits);

    auto *units = new QGroupBox(QStringLiteral("请选择单元"), panel);
    units->setObjectName(QStringLiteral("Frame3"));
    units->setFont(Screen::font(Screen::Kai, 14.25));
    units->setGeometry(Screen::rect(480, 1800, 5895, 975));
    m_units->setParent(units);
    m_units->setObjectName(QStringLiteral("Combo1"));
    m_units->setFont(Screen::font(Screen::Song, 9));
    m_units->setEditable(true);
    m_units->setInsertPolicy(QComboBox::NoInsert);
    m_units->setGeometry(Screen::rect(720, 480, 4095, 300));
    ListRows::install(m_units);
    m_units->setEditText(QStringLiteral("Combo1"));

    auto *enter = Screen::button(this, QStringLiteral("Command4"), QStringLiteral("进入单元通关系统"),
                                 Screen::rect(2520, 3600, 2535, 375), Screen::font(Screen::Kai, 12), 0x00C0FFFF);
    connect(enter, &QPushButton::clicked, this, &UnitChooser::enter);

    auto *back = Screen::backButton(this, QStringLiteral("Command3"), Screen::rect(6600, 3840, 615, 375),
                                    Screen::font(Screen::Kai, 12));
    connect(back, &QPushButton::clicked, this, &UnitChooser::goBack);
}

void UnitChooser::load()
{
    // Selecting the first subject lists its units.
    m_accounting->setChecked(true);
}

QRadioButton *UnitChooser::subjectOption(Subject subject) const
{
    return subject == Subject::AccountingPractice ? m_accounting : m_law;
}

void UnitChooser::listUnits()
{
    // Rebuilt from nothing on every change of subject, back on the subject's first unit.
    const Subject subject = m_accounting->isChecked() ? Subject::AccountingPractice : Subject::EconomicLaw;
    m_units->clear();
    m_units->addItems(UnitCatalogue::units(subject));
    m_units->setEditText(UnitCatalogue::units(subject).constFirst());
}

void UnitChooser::enter()
{
    // The unit sets are 初级会计实务's: an economic-law unit would show accounting
    // questions under an economic-law name.
    if (m_law->isChecked()) {
        m_context.messages->show(this, QStringLiteral("提示"),
                                 QStringLiteral("经济法基础暂无单元通关题目，请选择初级会计实务。"));
        return;
    }
    if (UnitRun::isRunning(m_exam)) {
        // The run goes on where the candidate left it; only the unit's name changes.
        UnitRun::resume(m_exam);
    } else if (!UnitRun::start(m_exam, UnitBank::select(m_road.paperChoice ? m_road.paperChoice() : QString()),
                               UnitPage::pageSet(m_road.leaveTo, m_road.quitTo))) {
        m_context.messages->show(this, QStringLiteral("提示"), QStringLiteral("没有找到这套试题，请从列表中选择试卷！"));
        return;
    }
    if (auto *page = m_context.windows->findAs<QuestionPage>(UnitPage::Id))
        page->setHeaderText(UnitPage::UnitNameRole, m_units->currentText());
    hide();
}

void UnitChooser::goBack()
{
    m_context.windows->show(m_road.backTo);
    unloadSelf();
}
