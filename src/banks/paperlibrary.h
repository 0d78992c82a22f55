#pragma once

#include "paper.h"

#include <QHash>

class QuestionStore;

// The papers compiled into the program. A paper is read from its resource the first time
// it is asked for and kept; each start still writes every element of the chosen paper.
class PaperLibrary
{
public:
    explicit PaperLibrary(QString root = QStringLiteral(":/data/papers"));

    enum class LoadResult { Loaded, NotFound };

    // Writes the named paper of the subject into the store: questions 1-61, every field
    // of their section (true/false options are left as they are). A name that no bank of
    // the subject holds, or whose paper is not in the build, writes nothing.
    LoadResult loadPaper(QuestionStore &store, Subject subject, const QString &name);

    // The paper, or nullptr when it is not in the build or cannot be read.
    const Paper *paper(Subject subject, const QString &name);
    QString lastError() const { return m_lastError; }

    // The resource file of a catalogue name.
    QString filePath(Subject subject, const QString &name) const;
    // Every catalogue paper of the subject that the build carries.
    QStringList availableNames(Subject subject) const;

private:
    QString m_root;
    QHash<QString, Paper> m_papers;
    QStringList m_reading; // guards against papers that refer to each other
    QString m_lastError;
};

void writePaper(QuestionStore &store, const Paper &paper);
