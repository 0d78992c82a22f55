// Every examination page's design, built into its window and checked for what any page
// must hold: each role has a known name and a place inside the window, object names are
// unique, and the tabs and number cells stand where the design and the paper's layout say.
#include "examinationpages.h"
#include "numbergrid.h"
#include "paperlayout.h"
#include "questionpage.h"
#include "testcontext.h"
#include "ui.h"
#include "unitpage.h"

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
};

void PageDesignsTest::everyDesign_data()
{
    QTest::addColumn<PageDesign>("design");
    for (const PageDesign &design : PageDesigns::examinationPages() + QList<PageDesign>{UnitPage::design()})
        QTest::newRow(qPrintable(design.id)) << design;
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
            QCOMPARE(bar->geometry(), Ui::rect(design.tabBarLeft, tab.top, 4215, 495));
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

QTEST_MAIN(PageDesignsTest)
#include "tst_pagedesigns.moc"
