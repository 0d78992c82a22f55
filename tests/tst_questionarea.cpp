// The question area on its own, as a window without an examination holds it.
#include "answerpanel.h"
#include "guardedtextbox.h"
#include "questionarea.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QuestionArea::Design practiceLike(SectionKind kind, QuestionArea::TextBox textBox)
{
    QuestionArea::Design design;
    design.kind = kind;
    design.textBox = textBox;
    design.places = {{"text", {0, 0, 9000, 1500}}, {"options", {0, 1600, 9000, 2000}},
                     {"previous", {0, 3700, 855, 375}}, {"next", {900, 3700, 855, 375}},
                     {"feedback", {2000, 3700, 4000, 375}}};
    design.names = {{"previous", "cmd_0"}, {"next", "cmd_1"}, {"feedback", "Label3"}};
    return design;
}

} // namespace

class QuestionAreaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtFromItsDesign_data();
    void builtFromItsDesign();
    void passesTheCandidatesActionsOn();
    void answerControlsTakeTheDesignsNames();
};

void QuestionAreaTest::builtFromItsDesign_data()
{
    QTest::addColumn<QuestionArea::TextBox>("textBox");
    QTest::addColumn<bool>("guarded");
    QTest::newRow("guarded") << QuestionArea::TextBox::Guarded << true;
    QTest::newRow("editable") << QuestionArea::TextBox::Editable << false;
}

void QuestionAreaTest::builtFromItsDesign()
{
    QFETCH(QuestionArea::TextBox, textBox);
    QFETCH(bool, guarded);
    QuestionArea area(practiceLike(SectionKind::SingleChoice, textBox));
    QCOMPARE(qobject_cast<GuardedTextBox *>(area.textBox()) != nullptr, guarded);
    QCOMPARE(area.textBox()->isReadOnly(), guarded);
    // Roles without a place are not built; the others carry the design's names and places.
    QVERIFY(!area.markBox());
    QVERIFY(!area.analysisButton());
    QCOMPARE(area.nextButton()->objectName(), QStringLiteral("cmd_1"));
    QCOMPARE(area.nextButton()->geometry(), QRect(60, 247, 57, 25));
    QCOMPARE(area.feedback()->objectName(), QStringLiteral("Label3"));
    QCOMPARE(area.textBox()->objectName(), QStringLiteral("text"));
}

void QuestionAreaTest::passesTheCandidatesActionsOn()
{
    QuestionArea area(practiceLike(SectionKind::MultipleChoice, QuestionArea::TextBox::Editable));
    QSignalSpy answered(&area, &QuestionArea::answered);
    QSignalSpy next(&area, &QuestionArea::nextClicked);
    QSignalSpy previous(&area, &QuestionArea::previousClicked);

    area.showQuestion(QStringLiteral("1.题干"), {"(A) 甲", "(B) 乙", "(C) 丙", "(D) 丁"}, QStringLiteral("BD"));
    QCOMPARE(area.textBox()->toPlainText(), QStringLiteral("1.题干"));
    QCOMPARE(area.answers()->optionText(2)->text(), QStringLiteral("(C) 丙"));
    QCOMPARE(area.answers()->answer(), QStringLiteral("BD"));
    QVERIFY(answered.isEmpty());

    area.answers()->button(0)->click();
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered.first().first().toString(), QStringLiteral("ABD"));
    area.setVerdict(QStringLiteral("您的选择不正确，请重新选择！"));
    area.nextButton()->click();
    area.previousButton()->click();
    QCOMPARE(next.size(), 1);
    QCOMPARE(previous.size(), 1);

    // A new question clears the verdict and shows no answer of its own.
    area.showQuestion(QStringLiteral("2.题干"), {"", "", "", ""});
    QCOMPARE(area.feedback()->text(), QString());
    QCOMPARE(area.answers()->answer(), QString());
}

// The area names the answer buttons and letters as its design says, and by their roles
// where it says nothing: it has no names of its own for any page.
void QuestionAreaTest::answerControlsTakeTheDesignsNames()
{
    QuestionArea::Design design = practiceLike(SectionKind::SingleChoice, QuestionArea::TextBox::Editable);
    design.names.insert("option0", "Pick_0");
    design.names.insert("letter1", "Letter_1");
    QuestionArea area(design);
    AnswerPanel *answers = area.answers();
    QCOMPARE(answers->button(0)->objectName(), QStringLiteral("Pick_0"));
    QCOMPARE(answers->optionText(0)->objectName(), QStringLiteral("Pick_0_text"));
    QCOMPARE(answers->row(0)->objectName(), QStringLiteral("Pick_0_row"));
    QCOMPARE(answers->button(1)->objectName(), QStringLiteral("option1"));
    QCOMPARE(answers->letter(0)->objectName(), QStringLiteral("letter0"));
    QCOMPARE(answers->letter(1)->objectName(), QStringLiteral("Letter_1"));
}

QTEST_MAIN(QuestionAreaTest)
#include "tst_questionarea.moc"
