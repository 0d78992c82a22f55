#pragma once

#include "appwindow.h"
#include "chaptercatalogue.h"
#include "practicerun.h"

#include <QList>

class PracticeContent;
class QLabel;
class QPushButton;
class QuestionArea;

// What sets one practice page apart: its id and kind, its size, where its bottom row
// stands and the names and fonts of the controls that differ from page to page. Places
// are in twips.
struct PracticePageDesign
{
    // How a page answers "上一题"/"下一题" at the ends of its set.
    enum class Ends { MessageBox, HintWindow };

    QString id;
    SectionKind kind = SectionKind::SingleChoice;
    int clientWidth = 0;
    int clientHeight = 0;
    int areaTop = 1200;   // the question frame's top
    int bottomTop = 6000; // the bottom row's top
    bool questionLabel = false; // the question is a label, not a text box
    QString questionName;
    QString optionName; // an option's control array, numbered from firstOption
    int firstOption = 0;
    QString prompt; // the caption in front of the verdict line, if any
    QString feedbackFont;
    qreal feedbackPoints = 12;
    Ends ends = Ends::MessageBox;
    // Where the answer rows stand when the page places them: 255 twips high, this far
    // apart, the first at the options' top; 0 lets them stack.
    int rowStep = 0;
};

namespace PracticePages {

const QList<PracticePageDesign> &designs();
const PracticePageDesign &design(SectionKind kind);
QString idOf(SectionKind kind);

// The four type buttons along the top of every page, in order.
struct TypeButton {
    SectionKind kind;
    QString name;
    QString caption;
    int left;
};
const QList<TypeButton> &typeButtons();

} // namespace PracticePages

// A key-point practice page: one question of the section's set of the page's type at a
// time, judged at once, with the way to the other types, to the explanation and back to
// the chapter window that started the practice.
class PracticePage : public AppWindow
{
    Q_OBJECT

public:
    // The sets come from content, which the wiring hands every window of the road.
    PracticePage(AppContext &context, const PracticeContent &content, const PracticePageDesign &design);

    // Opens the page of the kind on the first question of the section's set; the way back
    // leads to chapterWindow.
    static void open(AppContext &context, SectionKind kind, const PracticeSelection &selection,
                     const QString &chapterWindow);

    void start(const PracticeSelection &selection, const QString &chapterWindow);

    const PracticePageDesign &design() const { return m_design; }
    const PracticeRun &run() const { return m_run; }
    PracticeSelection selection() const { return m_selection; }
    QuestionArea *area() const { return m_area; }
    QPushButton *typeButton(SectionKind kind) const;

    void previous();
    void next();
    void switchTo(SectionKind kind);
    void goBack();

    // The line a page shows in place of a question where its section has no set.
    static QString noQuestionsLine(SectionKind kind);

protected:
    void closeByBox() override { goBack(); }

private:
    void buildTopBand();
    void buildArea();
    void showQuestion();
    void answer(const QString &answer);
    void atEnd(PracticeRun::Step step);
    void showAnalysis();

    const PracticeContent &m_content;
    const PracticePageDesign m_design;
    PracticeSelection m_selection;
    QString m_chapterWindow;
    PracticeRun m_run;
    QuestionArea *m_area = nullptr;
    QList<QPushButton *> m_typeButtons;
};
