// Every examination page's design, built into its window and checked for what any page
// must hold: each role has a known name and a place inside the window, object names are
// unique, and the tabs and number cells stand where the design and the paper's layout say.
#include "answerpanel.h"
#include "numbergrid.h"
#include "paperlayout.h"
#include "questionpage.h"
#include "testcontext.h"
#include "screen.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// Where a child stands, measured from the window.
QRect inWindow(const QWidget *window, const QWidget *child)
{
    return QRect(child->mapTo(window, QPoint(0, 0)), child->size());
}

// The roles a page builds from its design, given the parts it has.
QStringList rolesBuilt(const PageDesign &design)
{
    QStringList roles = {"handIn", "background", "reminder", "legend0", "legend1", "legend2", "legend3",
                         "frame", "frameBar", "frameHeading", "text", "options", "mark", "previous", "next",
                         "analysis", "feedback"};
    if (design.parts.header) {
        roles << "header";
        for (const PageDesign::HeaderLine &line : design.headerLines)
            roles << line.role;
    }
    if (design.parts.clock)
        roles << QStringList{"clockBox", "clockCaption", "hours", "colon1", "minutes", "colon2", "seconds"};
    return roles;
}

} // namespace

class PageDesignsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDesign_data();
    void everyDesign();
    void placesThePagesGive_data();
    void placesThePagesGive();
    void aLongOptionMovesOnlyTheRowsBelowIt();
    void answerControlsCarryThePagesNames_data();
    void answerControlsCarryThePagesNames();
};

void PageDesignsTest::everyDesign_data()
{
    // Every question page of the program's wiring list, with the design it was built from.
    QTest::addColumn<PageDesign>("design");
    TestContext t;
    for (const QString &id : t.windows.ids()) {
        if (auto *page = qobject_cast<QuestionPage *>(t.windows.touch(id)))
            QTest::newRow(qPrintable(id)) << page->design();
    }
}

void PageDesignsTest::everyDesign()
{
    QFETCH(PageDesign, design);
    TestContext t;
    const auto page = std::make_unique<QuestionPage>(t.context, design);
    const QRect client = page->rect();
    QCOMPARE(page->objectName(), design.id);

    // Every place belongs to a role the page knows, and every role it builds has a place.
    for (auto it = design.places.cbegin(); it != design.places.cend(); ++it)
        QVERIFY2(PageDesign::roles().contains(it.key()), qPrintable(QStringLiteral("unknown role ") + it.key()));
    for (const QString &role : rolesBuilt(design)) {
        QVERIFY2(design.places.contains(role), qPrintable(QStringLiteral("no place for ") + role));
        auto *widget = page->findChild<QWidget *>(design.name(role));
        QVERIFY2(widget, qPrintable(QStringLiteral("nothing built for ") + role));
        const QRect place = inWindow(page.get(), widget);
        // Bands may run past an edge, as the header does; their middle lies inside.
        QVERIFY2(!place.isEmpty() && client.contains(place.center()),
                 qPrintable(role + QStringLiteral(" stands outside the window")));
    }

    // Object names are unique within the window.
    QSet<QString> names;
    for (const QObject *child : page->findChildren<QObject *>()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("two children named ") + name));
        names.insert(name);
    }

    // One tab per section, each on the left column, where the design puts it.
    if (design.parts.tabs) {
        QSet<SectionKind> sections;
        const QRect column = inWindow(page.get(), page->findChild<QWidget *>(design.name(QStringLiteral("background"))));
        for (const PageDesign::Tab &tab : design.tabs) {
            sections.insert(tab.section);
            auto *bar = page->findChild<QLabel *>(tab.barName);
            auto *caption = page->findChild<QLabel *>(tab.captionName);
            QVERIFY2(bar && caption, qPrintable(sectionName(tab.section)));
            QCOMPARE(bar->geometry(), Screen::rect(design.tabBarLeft, tab.top, 4215, 495));
            QVERIFY2(column.contains(bar->geometry().topLeft()), qPrintable(tab.barName));
            QCOMPARE(caption->text(), sectionName(tab.section));
        }
        QCOMPARE(sections.size(), 4);
    }

    // One number cell for every question of the page's section, inside the window and
    // apart from each other.
    if (design.parts.grid) {
        const PaperLayout::Section &section = PaperLayout::section(design.subject, design.kind);
        QList<int> expected;
        for (int n = section.first; n <= section.last; ++n)
            expected << n;
        QCOMPARE(page->grid()->numbers(), expected);
        QList<QRect> taken;
        for (const NumberGrid::Cell &cell : design.cells) {
            QLabel *label = page->grid()->cell(cell.number);
            QCOMPARE(label->geometry(), cell.geometry);
            QVERIFY(client.contains(cell.geometry));
            for (const QRect &other : taken)
                QVERIFY2(!other.intersects(cell.geometry), qPrintable(cell.objectName));
            taken << cell.geometry;
        }
    }
}

void PageDesignsTest::placesThePagesGive_data()
{
    // In twips, as the pages are measured: answer rows and letters from the question frame,
    // the photo box from the window (the law indefinite-choice page's from the frame that holds
    // the page, at 0, 0).
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("rowTops");
    QTest::addColumn<QList<int>>("letterTops");
    QTest::addColumn<int>("minutesAlignment");
    QTest::addColumn<int>("photoLeft"); // -1: no photo box, and no rule under the heading
    QTest::addColumn<QPoint>("screenPosition"); // (-1, -1): the window system's choice
    QTest::addColumn<bool>("outerFrame");
    const QList<int> singleRows{3120, 3960, 4800, 5640}, singleLetters{3360, 4200, 5040, 5880};
    const QList<int> multipleRows{840, 1680, 2520, 3360}, multipleLetters{1080, 1920, 2760, 3600};
    const QList<int> trueFalseRows{3360, 3840};
    const QList<int> indefiniteRows{960, 1920, 2880, 3720}, indefiniteLetters{1200, 2160, 3120, 3960};
    const int right = Qt::AlignRight, left = Qt::AlignLeft;
    const QPoint none(-1, -1);
    const auto acc = Subject::AccountingPractice;
    const auto law = Subject::EconomicLaw;
    QTest::newRow("accounting single") << examPage(acc) << singleRows << singleLetters << right << -1 << none << false;
    QTest::newRow("law single") << examPage(law) << singleRows << singleLetters << right << -1 << none << false;
    QTest::newRow("accounting multiple") << examPage(acc, SectionKind::MultipleChoice) << multipleRows << multipleLetters
                                         << left << 120 << QPoint(255, 540) << false;
    QTest::newRow("law multiple") << examPage(law, SectionKind::MultipleChoice) << multipleRows << multipleLetters << left
                                  << 120 << none << false;
    QTest::newRow("accounting true/false") << examPage(acc, SectionKind::TrueFalse) << trueFalseRows << QList<int>{}
                                           << left << 120 << none << false;
    QTest::newRow("law true/false") << examPage(law, SectionKind::TrueFalse) << trueFalseRows << QList<int>{} << left
                                    << 120 << none << false;
    QTest::newRow("accounting indefinite") << examPage(acc, SectionKind::IndefiniteChoice) << indefiniteRows
                                           << indefiniteLetters << left << 120 << none << false;
    QTest::newRow("law indefinite") << examPage(law, SectionKind::IndefiniteChoice) << indefiniteRows
                                    << indefiniteLetters << left << 0 << none << true;
}

void PageDesignsTest::placesThePagesGive()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, rowTops);
    QFETCH(QList<int>, letterTops);
    QFETCH(int, minutesAlignment);
    QFETCH(int, photoLeft);
    QFETCH(QPoint, screenPosition);
    QFETCH(bool, outerFrame);
    TestContext t;
    auto *page = qobject_cast<QuestionPage *>(t.windows.touch(id));
    QVERIFY(page);
    page->show();
    QCoreApplication::processEvents();
    QuestionArea *frame = page->area();
    AnswerPanel *answers = page->answers();

    QCOMPARE(answers->buttonCount(), rowTops.size());
    for (int i = 0; i < rowTops.size(); ++i) {
        QCOMPARE(answers->row(i)->mapTo(frame, QPoint(0, 0)).y(), Screen::px(rowTops.at(i)));
        QCOMPARE(answers->row(i)->height(), Screen::px(rowTops.size() == 2 ? 375 : 735));
    }
    for (int i = 0; i < 4; ++i) {
        QLabel *letter = answers->letter(i);
        QCOMPARE(letter != nullptr, !letterTops.isEmpty());
        if (letter) {
            QCOMPARE(letter->text(), QStringLiteral("%1.").arg(QChar(u'A' + i)));
            QCOMPARE(letter->mapTo(frame, QPoint(0, 0)).y(), Screen::px(letterTops.at(i)));
        }
    }
    if (rowTops.size() == 2) {
        QCOMPARE(answers->optionText(0)->text(), QStringLiteral("\u221A"));
        QCOMPARE(answers->optionText(1)->text(), QStringLiteral("\u00D7"));
        // "×" is as easy to see as "√": as large, and beside the middle of its row too.
        const QRect right = drawnBox(answers->optionText(0));
        const QRect wrong = drawnBox(answers->optionText(1));
        QVERIFY(right.isValid() && wrong.isValid());
        QVERIFY2(wrong.width() >= right.width() * 0.8 && wrong.height() >= right.height() * 0.8,
                 qPrintable(QStringLiteral("√ %1×%2, × %3×%4").arg(right.width()).arg(right.height())
                                .arg(wrong.width()).arg(wrong.height())));
        QVERIFY(qAbs(wrong.center().y() - right.center().y()) <= 2);
    }

    auto *minutes = page->findChild<QLabel *>(page->design().name(QStringLiteral("minutes")));
    QCOMPARE(int(minutes->alignment() & Qt::AlignHorizontal_Mask), minutesAlignment);

    auto *photo = page->findChild<QLabel *>(QStringLiteral("Image1"));
    auto *rule = frame->findChild<QLabel *>(QStringLiteral("Line1"));
    QCOMPARE(photo != nullptr, photoLeft >= 0);
    QCOMPARE(rule != nullptr, photoLeft >= 0);
    if (photo) {
        QCOMPARE(photo->geometry(), Screen::rect(photoLeft, 600, 1335, 1455));
        QVERIFY(photo->text().isEmpty() && photo->pixmap().isNull());
        // The rule runs from 2400, 600 to 9960, 600 in the heading's colour.
        QCOMPARE(rule->geometry().topLeft(), QPoint(Screen::px(2400), Screen::px(600)));
        QCOMPARE(rule->geometry().right() + 1, Screen::px(9960));
        QCOMPARE(rule->palette().color(QPalette::Window), Screen::color(0x00FF8080));
    }

    if (screenPosition.x() >= 0)
        QCOMPARE(page->geometry().topLeft(), QPoint(Screen::px(screenPosition.x()), Screen::px(screenPosition.y())));

    auto *holder = page->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QCOMPARE(holder != nullptr, outerFrame);
    if (holder) {
        QCOMPARE(holder->title(), QStringLiteral("Frame1"));
        QCOMPARE(holder->geometry(), Screen::rect(0, 0, 15135, 9735));
        for (const char *name : {"Label1", "Label2", "Command1", "Label56", "Frame2"})
            QCOMPARE(page->findChild<QWidget *>(QLatin1String(name))->parentWidget(), holder);
    }
}

void PageDesignsTest::aLongOptionMovesOnlyTheRowsBelowIt()
{
    TestContext t;
    auto *page = qobject_cast<QuestionPage *>(t.windows.touch(examPage(Subject::AccountingPractice)));
    page->show();
    AnswerPanel *answers = page->answers();
    QStringList lines;
    for (int i = 0; i < 8; ++i)
        lines << QStringLiteral("借：应收账款——甲公司  117 000");
    answers->setOptionTexts({QStringLiteral("甲"), lines.join(QLatin1Char('\n')), QStringLiteral("丙"), QStringLiteral("丁")});
    QCoreApplication::processEvents();
    const auto top = [&](int i) { return answers->row(i)->mapTo(page->area(), QPoint(0, 0)).y(); };
    QCOMPARE(top(0), Screen::px(3120));
    QCOMPARE(top(1), Screen::px(3960));
    const int growth = answers->row(1)->height() - Screen::px(735);
    QVERIFY(growth > 0);
    QVERIFY(answers->optionText(1)->height() >= answers->optionText(1)->heightForWidth(answers->optionText(1)->width()));
    QCOMPARE(top(2), Screen::px(4800) + growth);
    QCOMPARE(top(3), Screen::px(5640) + growth);
    // The letter stays beside the middle of its row.
    const QLabel *letter = answers->letter(1);
    QCOMPARE(letter->geometry().center().y(), answers->row(1)->geometry().center().y());
}

void PageDesignsTest::answerControlsCarryThePagesNames_data()
{
    QTest::addColumn<PageDesign>("design");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("letters");
    const QStringList letters = {"Label83", "Label84", "Label85", "Label86"};
    TestContext t;
    for (const QString &id : t.windows.ids()) {
        auto *page = qobject_cast<QuestionPage *>(t.windows.touch(id));
        if (!page)
            continue;
        const PageDesign &design = page->design();
        QStringList buttons;
        switch (design.kind) {
        case SectionKind::SingleChoice:
            buttons = {"Option1_1", "Option1_2", "Option1_3", "Option1_4"};
            break;
        case SectionKind::MultipleChoice:
        case SectionKind::IndefiniteChoice:
            buttons = {"Check2_1", "Check2_2", "Check2_3", "Check2_4"};
            break;
        case SectionKind::TrueFalse:
            buttons = {"Option1_0", "Option1_1"};
            break;
        }
        QTest::newRow(qPrintable(design.id)) << design << buttons
                                             << (design.kind == SectionKind::TrueFalse ? QStringList() : letters);
    }
}

// The answer buttons, their rows and texts and the option letters are named by the page.
void PageDesignsTest::answerControlsCarryThePagesNames()
{
    QFETCH(PageDesign, design);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, letters);
    TestContext t;
    const auto page = std::make_unique<QuestionPage>(t.context, design);
    AnswerPanel *answers = page->answers();
    QCOMPARE(answers->buttonCount(), buttons.size());
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(answers->button(i)->objectName(), buttons.at(i));
        QCOMPARE(answers->row(i)->objectName(), buttons.at(i) + QStringLiteral("_row"));
        QCOMPARE(answers->optionText(i)->objectName(), buttons.at(i) + QStringLiteral("_text"));
        QCOMPARE(answers->letter(i) ? answers->letter(i)->objectName() : QString(), letters.value(i));
    }
}

QTEST_MAIN(PageDesignsTest)
#include "tst_pagedesigns.moc"
