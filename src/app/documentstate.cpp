/*
 * Tracks which file holds the editor's content and derives the window title from it. The changed
 * state is not stored here but asked for and cleared through the two callbacks.
 */
#include "documentstate.h"

#include <QFileInfo>
#include <QLatin1Char>

#include <utility>

DocumentState::DocumentState(std::function<bool()> editorChanged,
                             std::function<void()> clearEditorChanged, QObject *parent)
    : QObject(parent), m_editorChanged(std::move(editorChanged)),
      m_clearEditorChanged(std::move(clearEditorChanged))
{}

bool DocumentState::hasUnsavedContent() const
{
    return m_editorChanged && m_editorChanged();
}

void DocumentState::contentInFile(const QString &path)
{
    // The file is set first, so slots on changesCleared already see the new path.
    setFile(path);
    clearChanges();
}

void DocumentState::contentReplaced()
{
    setFile(QString());
}

void DocumentState::clearChanges()
{
    if (m_clearEditorChanged)
        m_clearEditorChanged();
    emit changesCleared();
}

void DocumentState::setTitleTemplate(const QString &titleTemplate)
{
    m_titleTemplate = titleTemplate;
    emit titleChanged(title());
}

QString DocumentState::title() const
{
    QString shown = m_titleTemplate;
    // For "/tmp/a.cfg" the template "* - Editor" gives "a.cfg - Editor"; with no file the '*'
    // stays.
    if (!m_file.isEmpty())
        shown.replace(QLatin1Char('*'), QFileInfo(m_file).fileName());
    return shown;
}

void DocumentState::setFile(const QString &path)
{
    // Saving to the same file again emits neither signal.
    if (path == m_file)
        return;
    m_file = path;
    emit fileChanged(m_file);
    emit titleChanged(title());
}
