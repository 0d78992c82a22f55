#pragma once

#include "appwindow.h"
#include "chaptercatalogue.h"

#include <QList>

class PracticeContent;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The chapter study window of a subject: the chapters, the sections of the chosen chapter,
// the chosen section's overview and the start of its practice. It stays loaded, hidden,
// while the candidate practises, so the way back finds it as it was.
class ChapterWindow : public AppWindow
{
    Q_OBJECT

public:
    static inline const QString AccountingId = QStringLiteral("Form2");
    static inline const QString LawId = QStringLiteral("Form66");
    static QString idOf(Subject subject);

    // The overviews come from content, which the wiring hands every window of the road.
    ChapterWindow(AppContext &context, const PracticeContent &content, Subject subject);
    void load() override;

    PracticeSelection selection() const { return m_selection; }
    QRadioButton *chapterOption(int chapter) const { return m_chapters.at(chapter - 1); }
    QListWidget *sectionList() const { return m_sections; }
    QPlainTextEdit *overviewBox() const { return m_overview; }
    // The overview on show, lines joined with CR LF.
    QString overviewText() const { return m_overviewText; }

    void chooseChapter(int chapter);
    void chooseSection(int position);
    void startPractice();
    void goBack();

protected:
    void closeByBox() override { goBack(); }

private:
    void showOverview(const QString &text);

    const PracticeContent &m_content;
    PracticeSelection m_selection;
    QString m_overviewText;
    QList<QRadioButton *> m_chapters;
    QListWidget *const m_sections;
    QPlainTextEdit *const m_overview;
};
