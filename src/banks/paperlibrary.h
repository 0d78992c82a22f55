#pragma once

#include "paper.h"

#include <QHash>

#include <optional>

class QuestionStore;

// The papers compiled into the program, or those of a folder. A paper is read from its file
// at every start and dropped once it is written into the store; a start writes every
// element of the chosen paper. The shipped papers are in the build's form (bakedpaper.h),
// which holds shared records already; of JSON papers (the sources, the test fixtures), the
// library keeps between starts only the records that papers take from other papers by
// reference, so that a paper's start reads its own file alone.
class PaperLibrary
{
public:
    explicit PaperLibrary(QString root = QStringLiteral(":/data/papers"));

    enum class LoadResult { Loaded, NotFound };

    // Writes the named paper of the subject into the store: questions 1-61, every field
    // of their section (true/false options are left as they are). A name outside the
    // paper catalogue (compared exactly), or whose paper is not in the build, writes nothing.
    LoadResult loadPaper(QuestionStore &store, Subject subject, const QString &name);

    // The paper, read now; empty when it is not in the build or cannot be read.
    std::optional<Paper> paper(Subject subject, const QString &name);
    QString lastError() const { return m_lastError; }

    // The file of a catalogue name: the build's form where there is one, JSON otherwise.
    QString filePath(Subject subject, const QString &name) const;
    // Every catalogue paper of the subject that the build carries.
    QStringList availableNames(Subject subject) const;

private:
    const QuestionRecord *sharedRecord(Subject subject, const QString &name, int n);

    QString m_root;
    // Records that other papers took by reference, by file and number: at most as many as
    // the build's references, however many papers are started.
    QHash<QString, QHash<int, QuestionRecord>> m_shared;
    // Papers read for the references of the load in progress, each read once; dropped
    // when that load ends.
    QHash<QString, Paper> m_referenced;
    QStringList m_reading; // guards against papers that refer to each other
    QString m_lastError;
};

void writePaper(QuestionStore &store, const Paper &paper);
