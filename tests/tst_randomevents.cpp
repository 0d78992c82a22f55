// Random candidate input against the whole program (see campaign.h). Without settings it
// runs the short campaign CI runs, over fixed seeds; TESSIVO_CAMPAIGN_SEEDS ("7,12" to
// replay those seeds, "random:24" for 24 fresh ones) and TESSIVO_CAMPAIGN_EVENTS (events
// per seed) run a long one.
#include "application.h"
#include "campaign.h"
#include "screen.h"

#include <QApplication>
#include <QTest>

namespace {

constexpr int ShortCampaignEvents = 3000;
const QList<quint32> ShortCampaignSeeds{1, 2, 3, 4};

struct Options
{
    QList<quint32> seeds = ShortCampaignSeeds;
    int events = ShortCampaignEvents;
    // Chosen seeds replay a failure and need not reach every window.
    bool replay = false;
};

QtMessageHandler qtTestHandler = nullptr;

// The headless platform says so each time a window is raised or a menu grabs the
// keyboard; a campaign does both thousands of times, and neither matters here.
void dropHeadlessNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        qtTestHandler(type, context, message);
}

Options options()
{
    Options o;
    bool ok = false;
    if (const int events = qEnvironmentVariableIntValue("TESSIVO_CAMPAIGN_EVENTS", &ok); ok && events > 0)
        o.events = events;
    const QString seeds = qEnvironmentVariable("TESSIVO_CAMPAIGN_SEEDS");
    if (seeds.startsWith(QLatin1String("random:"))) {
        o.seeds.clear();
        for (int i = seeds.mid(7).toInt(); i > 0; --i)
            o.seeds << QRandomGenerator::system()->generate();
    } else if (!seeds.isEmpty()) {
        o.seeds.clear();
        for (const QString &seed : seeds.split(QLatin1Char(','), Qt::SkipEmptyParts))
            o.seeds << seed.trimmed().toUInt();
        o.replay = true;
    }
    return o;
}

} // namespace

class RandomEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void campaign_data();
    void campaign();
    void everyWindowAndEveryCheckAreReached();

private:
    const Options m_options = options();
    QSet<QString> m_reached;
    int m_timeUps = 0;
    int m_reviewSteps = 0;
    int m_practiceFirstClicks = 0;
    int m_practiceLastClicks = 0;
    QStringList m_known;
};

void RandomEventsTest::initTestCase()
{
    // What main sets up for the whole application before the first window.
    nameProgram();
    Screen::installFonts();
    Screen::installTranslations(*qApp);
    qtTestHandler = qInstallMessageHandler(dropHeadlessNotes);
}

void RandomEventsTest::campaign_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : m_options.seeds)
        QTest::addRow("seed %u", seed) << seed;
}

void RandomEventsTest::campaign()
{
    QFETCH(quint32, seed);
    qInfo("seed %u, %d events", seed, m_options.events);
    Campaign campaign(seed, m_options.events);
    campaign.run();
    m_reached += campaign.reachedWindows();
    m_timeUps += campaign.timeUps();
    m_reviewSteps += campaign.reviewSteps();
    m_practiceFirstClicks += campaign.practiceFirstClicks();
    m_practiceLastClicks += campaign.practiceLastClicks();
    m_known = campaign.knownWindows();
    QStringList missed;
    for (const QString &id : campaign.knownWindows()) {
        if (!campaign.reachedWindows().contains(id))
            missed << id;
    }
    qInfo("seed %u: %d program starts, %d time-ups, %d steps after time-up (%d with a page on screen), "
          "%d clicks on “上一题” at a practice set's first question and %d on “下一题” at its last, "
          "slowest step %lld ms, not reached: %s",
          seed, campaign.programStarts(), campaign.timeUps(), campaign.stepsAfterTimeUp(), campaign.reviewSteps(),
          campaign.practiceFirstClicks(), campaign.practiceLastClicks(), campaign.slowestStepMs(),
          missed.isEmpty() ? "none" : qPrintable(missed.join(QLatin1Char(' '))));
    if (campaign.failed()) {
        // Qt Test shortens long failure messages; the steps are the point of this one.
        qInfo().noquote() << campaign.report();
        QFAIL(qPrintable(campaign.failure()));
    }

    // "退出" ends the program whatever windows are open.
    QCOMPARE(campaign.quitsThatDidNotEnd(), 0);
}

void RandomEventsTest::everyWindowAndEveryCheckAreReached()
{
    if (m_options.replay)
        QSKIP("a replay of chosen seeds need not reach every window");
    QStringList missed;
    for (const QString &id : std::as_const(m_known)) {
        if (!m_reached.contains(id))
            missed << id;
    }
    QVERIFY2(!m_known.isEmpty(), "no campaign ran");
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("never on screen: ") + missed.join(QStringLiteral(", "))));
    // The checks of a finished time and of a practice set's ends act only where the
    // candidate gets to.
    QVERIFY2(m_timeUps > 0, "the time was never up");
    QVERIFY2(m_reviewSteps > 0, "no page of a paper was on screen after its time was up");
    QVERIFY2(m_practiceFirstClicks > 0, "“上一题” was never clicked at the first question of a practice set");
    QVERIFY2(m_practiceLastClicks > 0, "“下一题” was never clicked at the last question of a practice set");
}

QTEST_MAIN(RandomEventsTest)
#include "tst_randomevents.moc"
