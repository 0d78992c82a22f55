#include "screen.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// A caption is Chinese when, its accelerator "(&X)" and shortcut aside, it holds no Latin letter.
bool isChinese(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return !text.isEmpty() && !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

} // namespace

class LocalisationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void standardButtons();
    void editMenu();
    void songKeepsColumns_data();
    void songKeepsColumns();
};

void LocalisationTest::initTestCase()
{
    Screen::installFontSubstitutions();
    Screen::installTranslations(*qApp);
}

void LocalisationTest::standardButtons()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    for (QAbstractButton *button : box.buttons())
        QVERIFY2(isChinese(button->text()), qPrintable(button->text()));
}

void LocalisationTest::editMenu()
{
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    int captions = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++captions;
        QVERIFY2(isChinese(action->text()), qPrintable(action->text()));
    }
    QVERIFY(captions > 0);
}

void LocalisationTest::songKeepsColumns_data()
{
    QTest::addColumn<QString>("latin");
    QTest::newRow("blanks") << "  ";
    QTest::newRow("digits") << "10";
    QTest::newRow("rule") << "--";
    QTest::newRow("wide letters") << "WM";
    QTest::newRow("narrow letters") << "il";
}

// Columns drawn with blanks line up only if every Latin glyph is half a Chinese character.
void LocalisationTest::songKeepsColumns()
{
    QFETCH(QString, latin);
    const QFontMetricsF metrics(Screen::font(Screen::Song, 12));
    QCOMPARE(metrics.horizontalAdvance(latin), metrics.horizontalAdvance(QStringLiteral("中")));
}

QTEST_MAIN(LocalisationTest)
#include "tst_localisation.moc"
